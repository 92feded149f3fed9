/*
 * Builds outgoing messages from numbers and text, and decodes incoming ones. Writes gather as
 * separate pieces in list_, which OutByte joins and empties. Reads never touch those pieces: the
 * caller passes the message to every call and the object keeps only _readindex, so fields have to
 * be read from the same message in the order they lie in it. bool_ selects the byte order of both
 * directions, high byte first when true. Reads past the end throw through Need, except in ReadStr,
 * which returns quietly.
 */
#include "common/MsgStream.h"
#include "hotfix/Hook.h"

#include <bit>
#include <cstring>
#include <stdexcept>

#include <fmt/core.h>

namespace NetSocket {

void MsgStream::WriteBytes(int8_t v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_SByte_Void__Delegate", this, v);
    // Only 0 to 127 pass; a negative value throws before anything is appended.
    if (v < 0) throw std::overflow_error("MsgStream: negative value for an unsigned byte");
    Append({uint8_t(v)});
}

// The bit pattern is sent as an integer, so floating-point values follow the same byte order as
// whole numbers.
void MsgStream::WriteBytes(float v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_Single_Void__Delegate", this, v);
    AppendNumber(std::bit_cast<uint32_t>(v), 4);
}
void MsgStream::WriteBytes(double v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_Double_Void__Delegate", this, v);
    AppendNumber(std::bit_cast<uint64_t>(v), 8);
}

// Text goes out as a two-byte header, the characters and a closing zero.
void MsgStream::WriteBytes(std::string_view text) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_String_Void__Delegate", this, text);
    const size_t n = text.size();
    // The upper 12 bits hold the length including the closing zero, the low 4 bits are 3. "abc"
    // gives (4 << 4) | 3 = 67. The length fits up to 4094 characters; for longer text the header
    // is just 3, with a zero length, though all the characters still follow.
    const uint16_t header = n + 1 < 4096 ? uint16_t(((n + 1) << 4) | 3) : uint16_t(3);
    AppendNumber(header, 2);
    Append(Bytes(text.begin(), text.end()));
    Append({0});
}

// Replaces a piece rather than shifting the later ones; index counts pieces in list_, not bytes.
// This lets a value such as a length be filled in once the rest is written, provided a piece was
// put there beforehand.
void MsgStream::InsertBytes(int16_t value, int index) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__InsertBytes_Int16_Int32_Void__Delegate", this, value, index);
    if (index < 0 || size_t(index) >= list_.size()) throw std::out_of_range("MsgStream::InsertBytes: no such piece");
    MsgStream tmp;
    // The temporary stream needs the same byte order, or the replacement would be encoded
    // differently from its neighbours.
    tmp.bool_ = bool_;
    tmp.WriteBytes(value);
    list_[size_t(index)] = std::move(tmp.list_.front());
}

MsgStream::Bytes MsgStream::OutByte() {
    CORV_HOTFIX_HOOK(MsgStream::Bytes, "__NetSocket_MsgStream__OutByte_List__Delegate", this);
    Bytes out;
    out.reserve(GetPosition());
    for (const auto& p : list_) out.insert(out.end(), p.begin(), p.end());
    // The pieces are gone after this, so a second call returns nothing until something new is
    // written. _readindex is left alone.
    list_.clear();
    return out;
}

// Counts the bytes written and not yet taken by OutByte; it has nothing to do with the read
// position.
uint32_t MsgStream::GetPosition() const {
    CORV_HOTFIX_HOOK(uint32_t, "__NetSocket_MsgStream__GetPosition_UInt32__Delegate", this);
    uint32_t n = 0;
    for (const auto& p : list_) n += uint32_t(p.size());
    return n;
}

void MsgStream::AppendNumber(uint64_t v, int width) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__AppendNumber_UInt64_Int32_Void__Delegate", this, v, width);
    Bytes b(static_cast<size_t>(width));
    for (int i = 0; i < width; ++i) {
        // For width 2 and the value 0x1234, the shifts are 8 then 0 when bool_ is set, giving 12
        // 34, and 0 then 8 otherwise, giving 34 12. Shifting makes the result independent of the
        // machine's own byte order.
        const int shift = bool_ ? (width - 1 - i) * 8 : i * 8;
        b[size_t(i)] = uint8_t(v >> shift);
    }
    Append(std::move(b));
}

// Refuses a range that does not lie wholly inside msg, negative positions and lengths included.
// The 64-bit arguments keep at + n from overflowing when callers pass 32-bit values. An empty
// range exactly at the end is accepted.
void MsgStream::Need(std::span<const uint8_t> msg, int64_t at, int64_t n) const {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Need_List_Int64_Int64_Void__Delegate", this, msg, at, n);
    if (at < 0 || n < 0 || at + n > int64_t(msg.size()))
        throw std::out_of_range(fmt::format("MsgStream: {} bytes at {} past the end of {} bytes", n, at, msg.size()));
}

// Mirrors AppendNumber and leaves _readindex where it is. The unused upper bits stay zero, so
// signed callers cast to their own width to get the sign back: FF FE read high byte first is
// 0xFFFE, which becomes -2 as int16_t.
uint64_t MsgStream::ReadNumber(std::span<const uint8_t> msg, int64_t at, int width) const {
    CORV_HOTFIX_HOOK(uint64_t, "__NetSocket_MsgStream__ReadNumber_List_Int64_Int32_UInt64__Delegate", this, msg, at,
                     width);
    Need(msg, at, width);
    uint64_t v = 0;
    for (int i = 0; i < width; ++i) {
        const int shift = bool_ ? (width - 1 - i) * 8 : i * 8;
        // Widened before the shift, since an 8-byte number shifts by up to 56 bits.
        v |= uint64_t(msg[size_t(at + i)]) << shift;
    }
    return v;
}

// The ntoh functions swap whenever bool_ is set, without looking at the machine's byte order:
// 0x1234 becomes 0x3412. Values from the Read overloads are already decoded, so passing them
// through here would reverse them again.
int16_t MsgStream::ntoh16(int16_t v) const {
    CORV_HOTFIX_HOOK(int16_t, "__NetSocket_MsgStream__ntoh16_Int16_Int16__Delegate", this, v);
    return bool_ ? int16_t(__builtin_bswap16(uint16_t(v))) : v;
}
int32_t MsgStream::ntoh32(int32_t v) const {
    CORV_HOTFIX_HOOK(int32_t, "__NetSocket_MsgStream__ntoh32_Int32_Int32__Delegate", this, v);
    return bool_ ? int32_t(__builtin_bswap32(uint32_t(v))) : v;
}
float MsgStream::ntoh32(float v) const {
    CORV_HOTFIX_HOOK(float, "__NetSocket_MsgStream__ntoh32_Single_Single__Delegate", this, v);
    return bool_ ? std::bit_cast<float>(__builtin_bswap32(std::bit_cast<uint32_t>(v))) : v;
}
double MsgStream::ntoh32(double v) const {
    CORV_HOTFIX_HOOK(double, "__NetSocket_MsgStream__ntoh32_Double_Double__Delegate", this, v);
    return bool_ ? std::bit_cast<double>(__builtin_bswap64(std::bit_cast<uint64_t>(v))) : v;
}
int64_t MsgStream::ntoh64(int64_t v) const {
    CORV_HOTFIX_HOOK(int64_t, "__NetSocket_MsgStream__ntoh64_Int64_Int64__Delegate", this, v);
    return bool_ ? int64_t(__builtin_bswap64(uint64_t(v))) : v;
}
uint64_t MsgStream::ntohu64(uint64_t v) const {
    CORV_HOTFIX_HOOK(uint64_t, "__NetSocket_MsgStream__ntohu64_UInt64_UInt64__Delegate", this, v);
    return bool_ ? __builtin_bswap64(v) : v;
}

// Reads a width-byte number at the position and moves past it.
uint64_t MsgStream::Take(std::span<const uint8_t> msg, int width) {
    CORV_HOTFIX_HOOK(uint64_t, "__NetSocket_MsgStream__Take_List_Int32_UInt64__Delegate", this, msg, width);
    // Throws before the position moves, so a failed read leaves _readindex unchanged.
    const uint64_t v = ReadNumber(msg, _readindex, width);
    _readindex += width;
    return v;
}

void MsgStream::Read(std::span<const uint8_t> msg, bool& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_Boolean_Void__Delegate", this, msg, v);
    v = Take(msg, 1) != 0;
}
void MsgStream::Read(std::span<const uint8_t> msg, char16_t& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_Char_Void__Delegate", this, msg, v);
    // A character takes a single byte in the message, so the result is 0 to 255.
    v = char16_t(Take(msg, 1));
}
void MsgStream::Read(std::span<const uint8_t> msg, uint8_t& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_Byte_Void__Delegate", this, msg, v);
    v = uint8_t(Take(msg, 1));
}
void MsgStream::Read(std::span<const uint8_t> msg, int8_t& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_SByte_Void__Delegate", this, msg, v);
    v = int8_t(Take(msg, 1));
}
void MsgStream::Read(std::span<const uint8_t> msg, int16_t& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_Int16_Void__Delegate", this, msg, v);
    v = int16_t(Take(msg, 2));
}
void MsgStream::Read(std::span<const uint8_t> msg, uint16_t& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_UInt16_Void__Delegate", this, msg, v);
    v = uint16_t(Take(msg, 2));
}
// startindex is relative to the current position, and the position then advances by 2 whatever
// startindex was: at position 10 with startindex 4, bytes 14 and 15 are read and the position
// becomes 12.
void MsgStream::Read(std::span<const uint8_t> msg, int startindex, int16_t& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_Int32_Int16_Void__Delegate", this, msg, startindex, v);
    v = int16_t(ReadNumber(msg, int64_t(_readindex) + startindex, 2));
    _readindex += 2;
}
void MsgStream::Read(std::span<const uint8_t> msg, int32_t& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_Int32_Void__Delegate", this, msg, v);
    v = int32_t(Take(msg, 4));
}
void MsgStream::Read(std::span<const uint8_t> msg, uint32_t& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_UInt32_Void__Delegate", this, msg, v);
    v = uint32_t(Take(msg, 4));
}
void MsgStream::Read(std::span<const uint8_t> msg, float& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_Single_Void__Delegate", this, msg, v);
    v = std::bit_cast<float>(uint32_t(Take(msg, 4)));
}
void MsgStream::Read(std::span<const uint8_t> msg, int64_t& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_Int64_Void__Delegate", this, msg, v);
    v = int64_t(Take(msg, 8));
}
void MsgStream::Read(std::span<const uint8_t> msg, uint64_t& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_UInt64_Void__Delegate", this, msg, v);
    v = Take(msg, 8);
}
void MsgStream::Read(std::span<const uint8_t> msg, double& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_Double_Void__Delegate", this, msg, v);
    v = std::bit_cast<double>(Take(msg, 8));
}

void MsgStream::Read(std::span<const uint8_t> msg, int length, Bytes& out) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_Int32_List_Void__Delegate", this, msg, length, out);
    Need(msg, _readindex, length);
    out.assign(msg.begin() + _readindex, msg.begin() + _readindex + length);
    _readindex += length;
}

// Here offset counts from the start of msg, not from _readindex, yet the position still advances
// by length.
void MsgStream::Read(std::span<const uint8_t> msg, int offset, int length, Bytes& out) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_Int32_Int32_List_Void__Delegate", this, msg, offset,
                     length, out);
    Need(msg, offset, length);
    out.assign(msg.begin() + offset, msg.begin() + offset + length);
    _readindex += length;
}

void MsgStream::Read(std::span<const uint8_t> msg, std::string& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_String_Void__Delegate", this, msg, v);
    // A zero-length check still proves that the position is within msg, which keeps the
    // subtraction below from wrapping.
    Need(msg, _readindex, 0);
    // Takes everything left, zero bytes included; at the end of msg the result is empty.
    v.assign(reinterpret_cast<const char*>(msg.data()) + _readindex, msg.size() - size_t(_readindex));
    _readindex = int32_t(msg.size());
}

// Reads up to the next zero byte and steps over it: 'a', 'b', 0 at position 5 gives "ab" and
// position 8. With no zero ahead, or a position outside msg, both v and _readindex keep their
// values and nothing is thrown, so the caller gets no signal.
void MsgStream::ReadStr(std::span<const uint8_t> msg, std::string& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__ReadStr_List_String_Void__Delegate", this, msg, v);
    if (_readindex < 0 || size_t(_readindex) > msg.size()) return;
    for (size_t i = size_t(_readindex); i < msg.size(); ++i) {
        if (msg[i] == 0) {
            v.assign(reinterpret_cast<const char*>(msg.data()) + _readindex, i - size_t(_readindex));
            _readindex = int32_t(i + 1);
            return;
        }
    }
}

// Reads a field of fixed size whose text may end early at a zero. The size comes from the caller;
// a header written by WriteBytes is not interpreted here.
void MsgStream::Read(std::span<const uint8_t> msg, uint32_t bytesize, std::string& v) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Read_List_UInt32_String_Void__Delegate", this, msg, bytesize, v);
    Need(msg, _readindex, int64_t(bytesize));
    const char* b = reinterpret_cast<const char*>(msg.data()) + _readindex;
    const void* zero = std::memchr(b, 0, bytesize);
    v.assign(b, zero ? size_t(static_cast<const char*>(zero) - b) : size_t(bytesize));
    // Advances by the whole field, not by the text found: "abc" in an 8-byte field still moves the
    // position by 8, to the start of the next field.
    _readindex += int32_t(bytesize);
}

}  // namespace NetSocket
