#pragma once
// Cursor over a byte buffer with big-endian numbers and length-prefixed UTF-8 strings: the
// reader of the config table files (and of other big-endian inputs). Every read checks the
// bytes left before it touches them and raises ResReadError when they do not fit.
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "hotfix/Hook.h"

namespace config {

// A table file that does not read: truncated, a bad string count, malformed UTF-8.
class ResReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace config

class ByteArray {
public:
    // Strings longer than this are refused (the count as unsigned 32-bit).
    static constexpr uint32_t kMaxStringBytes = 10'000'000;
    // Message of the string-count error, as the game logs it.
    static constexpr const char* kBadStringCount = "检查下res表结构";

    // A new empty growable buffer.
    ByteArray() = default;
    // Owns a copy (or the moved bytes), cursor 0; growable.
    explicit ByteArray(std::vector<uint8_t> bytes) : own_(std::move(bytes)) { Rebind(); }
    // Reads the caller's bytes in place (they must outlive this object); not writable.
    static ByteArray View(std::span<const uint8_t> bytes);

    ByteArray(const ByteArray&) = delete;
    ByteArray& operator=(const ByteArray&) = delete;
    ByteArray(ByteArray&& o) noexcept;
    ByteArray& operator=(ByteArray&& o) noexcept;

    int32_t Length() const {
        CORV_HOTFIX_HOOK(int32_t, "__ByteArray__Length_Int32__Delegate", this);
        return static_cast<int32_t>(size_);
    }
    int32_t Position() const {
        CORV_HOTFIX_HOOK(int32_t, "__ByteArray__Position_Int32__Delegate", this);
        return static_cast<int32_t>(pos_);
    }
    // Clamped to 0..Length.
    void SetPosition(int32_t p);
    size_t Remaining() const {
        CORV_HOTFIX_HOOK(size_t, "__ByteArray__Remaining_Int32__Delegate", this);
        return size_ - pos_;
    }
    std::span<const uint8_t> buffer() const {
        CORV_HOTFIX_HOOK(std::span<const uint8_t>, "__ByteArray__buffer_List__Delegate", this);
        return {data_, size_};
    }

    uint8_t ReadByte();
    uint8_t ReadUnsignedByte() {
        CORV_HOTFIX_HOOK(uint8_t, "__ByteArray__ReadUnsignedByte_Byte__Delegate", this);
        return ReadByte();
    }
    bool ReadBoolean() {
        CORV_HOTFIX_HOOK(bool, "__ByteArray__ReadBoolean_Boolean__Delegate", this);
        return ReadByte() != 0;
    }
    int16_t ReadShort() {
        CORV_HOTFIX_HOOK(int16_t, "__ByteArray__ReadShort_Int16__Delegate", this);
        return static_cast<int16_t>(ReadBE<uint16_t>());
    }
    int32_t ReadInt() {
        CORV_HOTFIX_HOOK(int32_t, "__ByteArray__ReadInt_Int32__Delegate", this);
        return static_cast<int32_t>(ReadBE<uint32_t>());
    }
    int64_t ReadLong() {
        CORV_HOTFIX_HOOK(int64_t, "__ByteArray__ReadLong_Int64__Delegate", this);
        return static_cast<int64_t>(ReadBE<uint64_t>());
    }
    float ReadFloat();
    double ReadDouble();
    // int32 byte count then UTF-8. A count of 0 is "", above kMaxStringBytes (so also a
    // negative one) raises kBadStringCount, and a count past the end of the data raises too.
    std::string ReadUTF();
    // Same as ReadUTF into an existing string (keeps its capacity).
    void ReadUTFInto(std::string& out);
    // `length` bytes (fewer when the data ends first) as strict UTF-8.
    std::string ReadUTFBytes(uint32_t length);
    // 7-bit variable-length byte count, least significant group first, then UTF-8.
    std::string ReadUTF8Bytes();
    // Copies up to `length` bytes into dst[offset...]; returns how many were copied.
    int32_t ReadBytes(std::span<uint8_t> dst, int32_t offset, int32_t length);
    // Skips n bytes; raises when fewer are left.
    void Skip(size_t n);

    void WriteByte(uint8_t v) {
        CORV_HOTFIX_HOOK(void, "__ByteArray__WriteByte_Byte_Void__Delegate", this, v);
        Put(&v, 1);
    }
    void WriteBoolean(bool v) {
        CORV_HOTFIX_HOOK(void, "__ByteArray__WriteBoolean_Boolean_Void__Delegate", this, v);
        WriteByte(v ? 1 : 0);
    }
    void WriteShort(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__ByteArray__WriteShort_Int32_Void__Delegate", this, v);
        WriteBE<uint16_t>(static_cast<uint16_t>(v));
    }
    void WriteInt(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__ByteArray__WriteInt_Int32_Void__Delegate", this, v);
        WriteInt32(v);
    }
    void WriteInt32(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__ByteArray__WriteInt32_Int32_Void__Delegate", this, v);
        WriteBE<uint32_t>(static_cast<uint32_t>(v));
    }
    void WriteUnsignedInt(uint32_t v) {
        CORV_HOTFIX_HOOK(void, "__ByteArray__WriteUnsignedInt_UInt32_Void__Delegate", this, v);
        WriteBE<uint32_t>(v);
    }
    void WriteLong(int64_t v) {
        CORV_HOTFIX_HOOK(void, "__ByteArray__WriteLong_Int64_Void__Delegate", this, v);
        WriteBE<uint64_t>(static_cast<uint64_t>(v));
    }
    void WriteFloat(float v);
    void WriteDouble(double v);
    void WriteBytes(std::span<const uint8_t> bytes) {
        CORV_HOTFIX_HOOK(void, "__ByteArray__WriteBytes_Byte_arr__Void__Delegate", this, bytes);
        Put(bytes.data(), bytes.size());
    }
    void WriteBytes(std::span<const uint8_t> bytes, int32_t offset, int32_t length);
    // Reverses in place, then writes.
    void WriteBigEndian(std::span<uint8_t> bytes);
    void WriteUTF(std::string_view s);
    void WriteUTF8Bytes(std::string_view s) {
        CORV_HOTFIX_HOOK(void, "__ByteArray__WriteUTF8Bytes_String_Void__Delegate", this, s);
        Put(s.data(), s.size());
    }
    // Little-endian int32 count then the bytes; the empty string writes nothing.
    void WriteStringBytes(std::string_view s);

    // True when s is well-formed UTF-8 (no overlong forms, surrogates or values past U+10FFFF).
    static bool IsValidUtf8(const uint8_t* p, size_t n);

private:
    void Rebind() {
        CORV_HOTFIX_HOOK(void, "__ByteArray__Rebind_Void__Delegate", this);
        data_ = own_.data();
        size_ = own_.size();
    }
    [[noreturn]] void PastEnd(size_t want, size_t at) const;
    const uint8_t* Take(size_t n) {
        CORV_HOTFIX_HOOK(const uint8_t*, "__ByteArray__Take_Int32_Byte__Delegate", this, n);
        if (size_ - pos_ < n) {
            const size_t at = pos_;
            pos_ = size_;  // a failed read leaves the cursor at the end
            PastEnd(n, at);
        }
        const uint8_t* p = data_ + pos_;
        pos_ += n;
        return p;
    }
    template <class U>
    U ReadBE() {
        const uint8_t* p = Take(sizeof(U));
        U v = 0;
        for (size_t i = 0; i < sizeof(U); ++i) v = static_cast<U>((v << 8) | p[i]);
        return v;
    }
    template <class U>
    void WriteBE(U v) {
        uint8_t b[sizeof(U)];
        for (size_t i = 0; i < sizeof(U); ++i) b[i] = static_cast<uint8_t>(v >> (8 * (sizeof(U) - 1 - i)));
        Put(b, sizeof(U));
    }
    void Put(const void* p, size_t n);
    static std::string Decode(const uint8_t* p, size_t n);

    std::vector<uint8_t> own_;
    const uint8_t* data_ = nullptr;
    size_t size_ = 0;
    size_t pos_ = 0;
    bool view_ = false;
};
