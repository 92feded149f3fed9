#pragma once
// Packs booleans, integers of up to 32 bits, scaled fractions and zero-terminated texts bit
// by bit (least significant bit first) and reads them back. One instance is either written
// or read: both share bit_pos. Reads past the data give 0 bits rather than reading outside.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>
#include "hotfix/Hook.h"

namespace NetSocket {

class BitsArray {
public:
    void set_byte_ary(std::span<const uint8_t> ary);
    void enlarge(uint32_t add_size);
    // The game's byte_size property.
    uint32_t get_byte_size() const {
        CORV_HOTFIX_HOOK(uint32_t, "__NetSocket_BitsArray__get_byte_size_UInt32__Delegate", this);
        return byte_size_ + (bit_pos_ != 0 ? 1 : 0);
    }
    uint32_t length() const {
        CORV_HOTFIX_HOOK(uint32_t, "__NetSocket_BitsArray__length_UInt32__Delegate", this);
        return byte_size_;
    }
    uint32_t position() const {
        CORV_HOTFIX_HOOK(uint32_t, "__NetSocket_BitsArray__position_UInt32__Delegate", this);
        return read_byte_pos_;
    }
    int64_t read_bits_available() const {
        CORV_HOTFIX_HOOK(int64_t, "__NetSocket_BitsArray__read_bits_available_Int64__Delegate", this);
        return (int64_t(byte_size_) - read_byte_pos_) * 8 - bit_pos_;
    }
    const std::vector<uint8_t>& bytes() const {
        CORV_HOTFIX_HOOK(const std::vector<uint8_t>&, "__NetSocket_BitsArray__bytes_List__Delegate", this);
        return byte_ary_;
    }

    void write_bool(bool b);
    void write_int(int32_t i, uint32_t bits);
    void write_uint(uint32_t i, uint32_t bits);
    void write_decimal(float f, uint32_t bits);
    void write_udecimal(float f, uint32_t bits);
    void write_str(std::string_view str);

    bool read_bool() {
        CORV_HOTFIX_HOOK(bool, "__NetSocket_BitsArray__read_bool_Boolean__Delegate", this);
        return _read_flag();
    }
    int32_t read_int(uint32_t bits);
    uint32_t read_uint(uint32_t bits) {
        CORV_HOTFIX_HOOK(uint32_t, "__NetSocket_BitsArray__read_uint_UInt32_UInt32__Delegate", this, bits);
        return _read_u32(bits);
    }
    float read_decimal(uint32_t bits);
    float read_udecimal(uint32_t bits);
    std::string read_str();

    bool _write_flag(bool b);
    void _write_u32(uint32_t i, uint32_t bits);
    bool _read_flag();
    uint32_t _read_u32(uint32_t bits);

private:
    std::vector<uint8_t> byte_ary_;
    uint32_t byte_size_ = 0;
    uint32_t read_byte_pos_ = 0;
    uint32_t bit_pos_ = 0;
};

}  // namespace NetSocket
