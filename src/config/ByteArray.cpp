/*
 * Reads and writes binary data at a moving cursor, over either borrowed bytes or a buffer of its
 * own. Reads work on data_ and size_ from pos_ on, and raise ResReadError for broken strings or
 * data that ends too early. Writes all end in Put, which overwrites or extends the own buffer and
 * refuses borrowed bytes. Texts are checked as UTF-8 before they are returned.
 */
#include "config/ByteArray.h"

#include <algorithm>
#include <bit>

#include <fmt/core.h>

#include "hotfix/Hook.h"

// Borrows the bytes without copying, so they must outlive the result and anything it is moved
// into.
ByteArray ByteArray::View(std::span<const uint8_t> bytes) {
    CORV_HOTFIX_HOOK(ByteArray, "__ByteArray__View_List_ByteArray__Delegate", nullptr, bytes);
    ByteArray b;
    b.data_ = bytes.data();
    b.size_ = bytes.size();
    b.view_ = true;
    return b;
}

ByteArray::ByteArray(ByteArray&& o) noexcept { *this = std::move(o); }

// A view takes over the borrowed pointer, while an owned buffer is rebound to this object's own_.
// The source ends up empty with its cursor at 0.
ByteArray& ByteArray::operator=(ByteArray&& o) noexcept {
    // Without this check, moving an object onto itself would clear its own buffer below.
    if (this == &o) return *this;
    own_ = std::move(o.own_);
    view_ = o.view_;
    if (view_) {
        data_ = o.data_;
        size_ = o.size_;
    } else {
        Rebind();
    }
    pos_ = o.pos_;
    o.own_.clear();
    o.data_ = nullptr;
    o.size_ = o.pos_ = 0;
    return *this;
}

// Clamps instead of failing: with 100 bytes, -5 becomes 0 and 500 becomes 100. The negative case
// comes first because the cast to size_t would turn it into a huge offset.
void ByteArray::SetPosition(int32_t p) {
    CORV_HOTFIX_HOOK(void, "__ByteArray__SetPosition_Int32_Void__Delegate", this, p);
    if (p < 0) p = 0;
    pos_ = std::min(static_cast<size_t>(p), size_);
}

void ByteArray::PastEnd(size_t want, size_t at) const {
    throw config::ResReadError(
        fmt::format("read of {} bytes at offset {} runs past the end of the data ({} bytes)", want, at, size_));
}

uint8_t ByteArray::ReadByte() {
    CORV_HOTFIX_HOOK(uint8_t, "__ByteArray__ReadByte_Byte__Delegate", this);
    return *Take(1);
}

// Reinterprets the 32 bits instead of converting a number, so each bit pattern, NaN included,
// arrives unchanged.
float ByteArray::ReadFloat() {
    CORV_HOTFIX_HOOK(float, "__ByteArray__ReadFloat_Single__Delegate", this);
    return std::bit_cast<float>(ReadBE<uint32_t>());
}

double ByteArray::ReadDouble() {
    CORV_HOTFIX_HOOK(double, "__ByteArray__ReadDouble_Double__Delegate", this);
    return std::bit_cast<double>(ReadBE<uint64_t>());
}

// Accepts only well-formed UTF-8: a sequence that is cut off, overlong, a surrogate or above
// U+10FFFF fails the whole text. Zero bytes count as valid.
bool ByteArray::IsValidUtf8(const uint8_t* p, size_t n) {
    CORV_HOTFIX_HOOK(bool, "__ByteArray__IsValidUtf8_Byte_Int32_Boolean__Delegate", nullptr, p, n);
    size_t i = 0;
    while (i < n) {
        // ASCII runs dominate table texts: check eight bytes at a time.
        while (i + 8 <= n) {
            uint64_t w;
            // memcpy, because p + i need not be aligned for a 64-bit read.
            std::memcpy(&w, p + i, 8);
            // The mask picks the top bit of each of the eight bytes, which is clear in ASCII; byte
            // order does not matter for this.
            if (w & 0x8080808080808080ull) break;
            i += 8;
        }
        while (i < n) {
            uint8_t c = p[i];
            if (c < 0x80) {
                ++i;
                break;  // back to the word-wise ASCII scan
            }
            size_t left = n - i;
            if (c < 0xE0) {
                // Lead bytes below 0xC2 are either stray continuation bytes (0x80 to 0xBF) or 0xC0
                // and 0xC1, which could only start overlong forms.
                if (c < 0xC2 || left < 2 || (p[i + 1] & 0xC0) != 0x80) return false;
                i += 2;
            } else if (c < 0xF0) {
                if (left < 3) return false;
                uint8_t c1 = p[i + 1], c2 = p[i + 2];
                if ((c1 & 0xC0) != 0x80 || (c2 & 0xC0) != 0x80) return false;
                if ((c == 0xE0 && c1 < 0xA0) || (c == 0xED && c1 >= 0xA0)) return false;  // overlong, surrogate
                i += 3;
            } else {
                if (c > 0xF4 || left < 4) return false;
                uint8_t c1 = p[i + 1], c2 = p[i + 2], c3 = p[i + 3];
                if ((c1 & 0xC0) != 0x80 || (c2 & 0xC0) != 0x80 || (c3 & 0xC0) != 0x80) return false;
                if ((c == 0xF0 && c1 < 0x90) || (c == 0xF4 && c1 >= 0x90)) return false;  // overlong, past U+10FFFF
                i += 4;
            }
        }
    }
    return true;
}

std::string ByteArray::Decode(const uint8_t* p, size_t n) {
    CORV_HOTFIX_HOOK(std::string, "__ByteArray__Decode_Byte_Int32_String__Delegate", nullptr, p, n);
    if (!IsValidUtf8(p, n)) throw config::ResReadError("string is not valid UTF-8");
    return std::string(reinterpret_cast<const char*>(p), n);
}

// Reads a length and then that many bytes into out. If a check fails, out keeps its old text, but
// the cursor already stands behind the length.
void ByteArray::ReadUTFInto(std::string& out) {
    CORV_HOTFIX_HOOK(void, "__ByteArray__ReadUTFInto_String_Void__Delegate", this, out);
    // The cast turns a negative length into 2147483648 or more, so the upper limits below apply to
    // it too.
    uint32_t n = static_cast<uint32_t>(ReadInt());
    if (n == 0) {
        out.clear();
        return;
    }
    if (n > kMaxStringBytes) throw config::ResReadError(kBadStringCount);
    // The count is also bounded by what the data holds, so a cut file never reads as a short
    // string and nothing is allocated beyond the file's own size.
    if (n > Remaining()) {
        throw config::ResReadError(
            fmt::format("string of {} bytes at offset {} runs past the end of the data ({} bytes)", n, pos_, size_));
    }
    const uint8_t* p = data_ + pos_;
    if (!IsValidUtf8(p, n)) throw config::ResReadError("string is not valid UTF-8");
    out.assign(reinterpret_cast<const char*>(p), n);
    pos_ += n;
}

std::string ByteArray::ReadUTF() {
    CORV_HOTFIX_HOOK(std::string, "__ByteArray__ReadUTF_String__Delegate", this);
    std::string s;
    ReadUTFInto(s);
    return s;
}

// Takes at most what is left, so the text can be shorter than length. A cut inside a character
// fails in Decode, and the cursor then stays where it was.
std::string ByteArray::ReadUTFBytes(uint32_t length) {
    CORV_HOTFIX_HOOK(std::string, "__ByteArray__ReadUTFBytes_UInt32_String__Delegate", this, length);
    if (length == 0) return {};
    size_t n = std::min<size_t>(length, Remaining());
    const uint8_t* p = data_ + pos_;
    std::string s = Decode(p, n);
    pos_ += n;
    return s;
}

// The length comes in groups of seven bits, lowest first, and a set top bit means another byte
// follows. The bytes AC 02 give 44 + (2 << 7) = 300.
std::string ByteArray::ReadUTF8Bytes() {
    CORV_HOTFIX_HOOK(std::string, "__ByteArray__ReadUTF8Bytes_String__Delegate", this);
    uint32_t n = 0;
    for (int shift = 0;; shift += 7) {
        // Allows five length bytes, at shifts 0 to 28, which is enough for 32 bits.
        if (shift > 28) throw config::ResReadError("string length prefix is too long");
        uint8_t b = ReadByte();
        n |= static_cast<uint32_t>(b & 0x7F) << shift;
        if (!(b & 0x80)) break;
    }
    // As for ReadUTF: a cut file must not read as a short string, so a count past the end fails
    // where the plain byte read would return what is left.
    if (n > Remaining()) {
        throw config::ResReadError(fmt::format("string of {} bytes runs past the end of the data", n));
    }
    return ReadUTFBytes(n);
}

// Copies what fits and returns the count instead of throwing: for a dst of 10 bytes, offset 8 and
// length 5, at most 2 bytes are copied. An unusable offset or length gives 0.
int32_t ByteArray::ReadBytes(std::span<uint8_t> dst, int32_t offset, int32_t length) {
    CORV_HOTFIX_HOOK(int32_t, "__ByteArray__ReadBytes_Byte_arr__Int32_Int32_Int32__Delegate", this, dst, offset,
                     length);
    if (offset < 0 || length <= 0 || static_cast<size_t>(offset) >= dst.size()) return 0;
    size_t n = std::min({static_cast<size_t>(length), dst.size() - static_cast<size_t>(offset), Remaining()});
    std::memcpy(dst.data() + offset, data_ + pos_, n);
    pos_ += n;
    return static_cast<int32_t>(n);
}

void ByteArray::Skip(size_t n) {
    CORV_HOTFIX_HOOK(void, "__ByteArray__Skip_Int32_Void__Delegate", this, n);
    Take(n);
}

// Overwrites from the cursor on and grows the buffer only by what is missing: with 10 bytes and
// the cursor at 8, writing 4 replaces 2 and adds 2. p must not point into own_, since resize can
// move the storage.
void ByteArray::Put(const void* p, size_t n) {
    CORV_HOTFIX_HOOK(void, "__ByteArray__Put_Void_Int32_Void__Delegate", this, p, n);
    if (n == 0) return;
    if (view_) throw std::logic_error("ByteArray over borrowed bytes is read-only");
    if (pos_ + n > own_.size()) own_.resize(pos_ + n);
    std::memcpy(own_.data() + pos_, p, n);
    pos_ += n;
    // Needed after each write, because resize may have moved the bytes that reads go through.
    Rebind();
}

void ByteArray::WriteFloat(float v) {
    CORV_HOTFIX_HOOK(void, "__ByteArray__WriteFloat_Single_Void__Delegate", this, v);
    WriteBE<uint32_t>(std::bit_cast<uint32_t>(v));
}
void ByteArray::WriteDouble(double v) {
    CORV_HOTFIX_HOOK(void, "__ByteArray__WriteDouble_Double_Void__Delegate", this, v);
    WriteBE<uint64_t>(std::bit_cast<uint64_t>(v));
}

// Cuts length to what the span holds from offset on; an unusable range writes nothing.
void ByteArray::WriteBytes(std::span<const uint8_t> bytes, int32_t offset, int32_t length) {
    CORV_HOTFIX_HOOK(void, "__ByteArray__WriteBytes_Byte_arr__Int32_Int32_Void__Delegate", this, bytes, offset, length);
    if (length <= 0 || offset < 0 || static_cast<size_t>(offset) >= bytes.size()) return;
    size_t n = std::min(static_cast<size_t>(length), bytes.size() - static_cast<size_t>(offset));
    Put(bytes.data() + offset, n);
}

// Reverses the caller's bytes in place before writing, so 01 02 03 04 goes out as 04 03 02 01 and
// the span stays reversed afterwards.
void ByteArray::WriteBigEndian(std::span<uint8_t> bytes) {
    CORV_HOTFIX_HOOK(void, "__ByteArray__WriteBigEndian_Byte_arr__Void__Delegate", this, bytes);
    std::reverse(bytes.begin(), bytes.end());
    Put(bytes.data(), bytes.size());
}

// The length counts bytes, not characters. An empty text still writes its zero length, which
// ReadUTF needs.
void ByteArray::WriteUTF(std::string_view s) {
    CORV_HOTFIX_HOOK(void, "__ByteArray__WriteUTF_String_Void__Delegate", this, s);
    WriteInt32(static_cast<int32_t>(s.size()));
    Put(s.data(), s.size());
}

// Writes a four-byte length, lowest byte first, so 300 becomes 2C 01 00 00. Unlike WriteUTF, an
// empty text writes nothing at all, not even a length.
void ByteArray::WriteStringBytes(std::string_view s) {
    CORV_HOTFIX_HOOK(void, "__ByteArray__WriteStringBytes_String_Void__Delegate", this, s);
    if (s.empty()) return;
    uint32_t n = static_cast<uint32_t>(s.size());
    uint8_t le[4] = {uint8_t(n), uint8_t(n >> 8), uint8_t(n >> 16), uint8_t(n >> 24)};
    Put(le, 4);
    Put(s.data(), s.size());
}
