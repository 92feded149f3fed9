#pragma once
// Writes values as a list of byte pieces and reads values from a byte array at a moving
// read position; big-endian when bool_ is set, little-endian otherwise. Texts are UTF-8.
// Reads check the data length and throw std::out_of_range when a value does not fit.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "hotfix/Hook.h"

namespace NetSocket {

class MsgStream {
public:
    using Bytes = std::vector<uint8_t>;

    bool bool_ = false;
    // Texts in the platform's default encoding instead of UTF-8 (set by scripts). The
    // platform encoding here is UTF-8 as well.
    static inline bool is_default_char = false;

    // Writing.
    void WriteBytes(bool v) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_Boolean_Void__Delegate", this, v);
        Append({uint8_t(v ? 1 : 0)});
    }
    // A character is a 16-bit code; the stream keeps its low 8 bits.
    void WriteBytes(char16_t v) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_Char_Void__Delegate", this, v);
        Append({uint8_t(v & 0xFF)});
    }
    void WriteBytes(uint8_t v) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_Byte_Void__Delegate", this, v);
        Append({v});
    }
    void WriteByte(int v) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteByte_Int32_Void__Delegate", this, v);
        Append({uint8_t(v)});
    }
    // A negative value is refused (std::overflow_error) and nothing is appended.
    void WriteBytes(int8_t v);
    void WriteBytes(int16_t v) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_Int16_Void__Delegate", this, v);
        AppendNumber(uint64_t(uint16_t(v)), 2);
    }
    void WriteBytes(uint16_t v) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_UInt16_Void__Delegate", this, v);
        AppendNumber(v, 2);
    }
    void WriteBytes(int32_t v) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_Int32_Void__Delegate", this, v);
        AppendNumber(uint64_t(uint32_t(v)), 4);
    }
    void WriteBytes(uint32_t v) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_UInt32_Void__Delegate", this, v);
        AppendNumber(v, 4);
    }
    void WriteBytes(float v);
    void WriteBytes(int64_t v) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_Int64_Void__Delegate", this, v);
        AppendNumber(uint64_t(v), 8);
    }
    void WriteBytes(uint64_t v) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_UInt64_Void__Delegate", this, v);
        AppendNumber(v, 8);
    }
    void strWriteBytes(uint64_t v) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__strWriteBytes_UInt64_Void__Delegate", this, v);
        AppendNumber(v, 8);
    }
    void WriteBytes(double v);
    // 16-bit header ((n + 1) << 4 | 3, or 3 from 4095 bytes on), the text, one 0 byte.
    void WriteBytes(std::string_view text);
    void WriteBytes(const char* text) { WriteBytes(std::string_view(text)); }
    void WriteBytesText(std::string_view text) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytesText_String_Void__Delegate", this, text);
        Append(Bytes(text.begin(), text.end()));
    }
    void WriteBlock() {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBlock_Void__Delegate", this);
        Append({0});
    }
    void WriteBytes(std::span<const uint8_t> bytes) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__WriteBytes_Byte_arr__Void__Delegate", this, bytes);
        Append(Bytes(bytes.begin(), bytes.end()));
    }
    // Replaces the piece at index by the value's two bytes.
    void InsertBytes(int16_t value, int index);

    Bytes OutByte();
    uint32_t GetPosition() const;
    void Dispose() {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Dispose_Void__Delegate", this);
        list_.clear();
    }

    // Byte order helpers: reversed when bool_ is set.
    int16_t ntoh16(int16_t v) const;
    int32_t ntoh32(int32_t v) const;
    float ntoh32(float v) const;
    // Named as the 32-bit one but reverses all eight bytes of the double.
    double ntoh32(double v) const;
    int64_t ntoh64(int64_t v) const;
    uint64_t ntohu64(uint64_t v) const;

    // Reading.
    int64_t GetCanRead(std::span<const uint8_t> msg) const {
        CORV_HOTFIX_HOOK(int64_t, "__NetSocket_MsgStream__GetCanRead_List_Int64__Delegate", this, msg);
        return int64_t(msg.size()) - _readindex;
    }
    int64_t bytesAvailable(int64_t length) const {
        CORV_HOTFIX_HOOK(int64_t, "__NetSocket_MsgStream__bytesAvailable_Int64_Int64__Delegate", this, length);
        return length - _readindex;
    }
    bool IsAvailable(int64_t length) const {
        CORV_HOTFIX_HOOK(bool, "__NetSocket_MsgStream__IsAvailable_Int64_Boolean__Delegate", this, length);
        return _readindex != 0 && _readindex < length;
    }
    void setReadIndex(int32_t index) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__setReadIndex_Int32_Void__Delegate", this, index);
        _readindex = index;
    }
    uint32_t position() const {
        CORV_HOTFIX_HOOK(uint32_t, "__NetSocket_MsgStream__position_UInt32__Delegate", this);
        return uint32_t(_readindex);
    }
    void set_position(uint32_t p) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__set_position_UInt32_Void__Delegate", this, p);
        _readindex = int32_t(p);
    }

    void Read(std::span<const uint8_t> msg, bool& v);
    void Read(std::span<const uint8_t> msg, char16_t& v);  // the byte as a code 0 to 255
    void Read(std::span<const uint8_t> msg, uint8_t& v);
    void Read(std::span<const uint8_t> msg, int8_t& v);
    void Read(std::span<const uint8_t> msg, int16_t& v);
    void Read(std::span<const uint8_t> msg, uint16_t& v);
    void Read(std::span<const uint8_t> msg, int startindex, int16_t& v);
    void Read(std::span<const uint8_t> msg, int32_t& v);
    void Read(std::span<const uint8_t> msg, uint32_t& v);
    void Read(std::span<const uint8_t> msg, float& v);
    void Read(std::span<const uint8_t> msg, int64_t& v);
    void Read(std::span<const uint8_t> msg, uint64_t& v);
    void Read(std::span<const uint8_t> msg, double& v);
    void Read(std::span<const uint8_t> msg, int length, Bytes& out);
    void Read(std::span<const uint8_t> msg, int offset, int length, Bytes& out);
    // The rest of msg as text.
    void Read(std::span<const uint8_t> msg, std::string& v);
    // Up to the next 0 byte; without one, v and the position stay as they were.
    void ReadStr(std::span<const uint8_t> msg, std::string& v);
    // A fixed-width text field: the bytes before the first 0 inside it.
    void Read(std::span<const uint8_t> msg, uint32_t bytesize, std::string& v);

private:
    void Append(Bytes piece) {
        CORV_HOTFIX_HOOK(void, "__NetSocket_MsgStream__Append_List_Void__Delegate", this, piece);
        list_.push_back(std::move(piece));
    }
    void AppendNumber(uint64_t v, int width);
    uint64_t ReadNumber(std::span<const uint8_t> msg, int64_t at, int width) const;
    uint64_t Take(std::span<const uint8_t> msg, int width);
    void Need(std::span<const uint8_t> msg, int64_t at, int64_t n) const;

    int32_t _readindex = 0;
    std::vector<Bytes> list_;
};

}  // namespace NetSocket
