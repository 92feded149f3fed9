/*
 * Moves values in and out of a byte vector through a bit cursor. The write_ methods reserve room
 * with enlarge and then go through _write_flag or _write_u32, while text is copied as whole bytes;
 * the read_ methods mirror them. Neither types nor widths are stored, so a reader must repeat the
 * writer's calls in the same order with the same bit counts. Writing advances byte_size_ and
 * reading advances read_byte_pos_, but both move bit_pos_.
 */
#include "common/BitsArray.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "hotfix/Hook.h"

namespace NetSocket {

namespace {
// Largest value that fits in the given bits, 255 for 8. Working in double keeps 32 bits exact,
// where shifting a 32-bit one by 32 would be undefined.
double MaxOf(uint32_t bits) { return std::ldexp(1.0, int(bits)) - 1.0; }
}  // namespace

void BitsArray::set_byte_ary(std::span<const uint8_t> ary) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_BitsArray__set_byte_ary_List_Void__Delegate", this, ary);
    byte_ary_.assign(ary.begin(), ary.end());
    // The write position goes to the end of the data while the read position returns to the start.
    byte_size_ = uint32_t(ary.size());
    read_byte_pos_ = 0;
    bit_pos_ = 0;
}

void BitsArray::enlarge(uint32_t add_size) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_BitsArray__enlarge_UInt32_Void__Delegate", this, add_size);
    // The sum is widened so it cannot wrap. The extra byte covers an unaligned start: 32 bits
    // written from bit 7 touch five bytes, though callers ask for four.
    if (uint64_t(byte_size_) + add_size >= byte_ary_.size()) byte_ary_.resize(size_t(byte_size_) + add_size + 1, 0);
}

bool BitsArray::_write_flag(bool b) {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_BitsArray___write_flag_Boolean_Boolean__Delegate", this, b);
    if (byte_size_ >= byte_ary_.size()) throw std::out_of_range("BitsArray: bit write outside the array");
    uint8_t& byte = byte_ary_[byte_size_];
    if (b)
        byte = uint8_t(byte | (1u << bit_pos_));
    else
        byte = uint8_t(byte & ~(1u << bit_pos_));
    if (++bit_pos_ == 8) {
        bit_pos_ = 0;
        ++byte_size_;
    }
    return b;
}

void BitsArray::_write_u32(uint32_t i, uint32_t bits) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_BitsArray___write_u32_UInt32_UInt32_Void__Delegate", this, i, bits);
    bits = std::min(bits, 32u);
    uint32_t done = 0;
    while (done < bits) {
        if (byte_size_ >= byte_ary_.size()) throw std::out_of_range("BitsArray: bit write outside the array");
        // Takes what still fits in the current byte. Six bits of 0x2D (101101) starting at bit 5
        // go as 101 into bits 5 to 7, then 101 into bits 0 to 2 of the next byte.
        const uint32_t chunk = std::min(bits - done, 8 - bit_pos_);
        const uint32_t mask = (1u << chunk) - 1;
        const uint32_t value = (i >> done) & mask;
        uint8_t& byte = byte_ary_[byte_size_];
        // Keep the bits below bit_pos, clear those above the chunk.
        byte = uint8_t((byte & ((1u << bit_pos_) - 1)) | (value << bit_pos_));
        bit_pos_ += chunk;
        done += chunk;
        if (bit_pos_ == 8) {
            bit_pos_ = 0;
            ++byte_size_;
        }
    }
}

void BitsArray::write_bool(bool b) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_BitsArray__write_bool_Boolean_Void__Delegate", this, b);
    enlarge(1);
    _write_flag(b);
}

// Stores the sign first, then the magnitude in bits - 1 bits, so the width includes the sign: 8
// bits hold -127 to 127. For example, -5 in 4 bits from an empty byte gives 1 + (5 << 1) = 11.
void BitsArray::write_int(int32_t i, uint32_t bits) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_BitsArray__write_int_Int32_UInt32_Void__Delegate", this, i, bits);
    if (bits == 0) return;
    enlarge(4);
    _write_flag(i < 0);
    // Negated as unsigned because negating the smallest int32_t would overflow.
    const uint32_t magnitude = i < 0 ? uint32_t(0) - uint32_t(i) : uint32_t(i);
    _write_u32(magnitude, bits - 1);
}

void BitsArray::write_uint(uint32_t i, uint32_t bits) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_BitsArray__write_uint_UInt32_UInt32_Void__Delegate", this, i, bits);
    enlarge(4);
    _write_u32(i, bits);
}

void BitsArray::write_decimal(float f, uint32_t bits) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_BitsArray__write_decimal_Single_UInt32_Void__Delegate", this, f, bits);
    enlarge(4);
    // Maps -1..1 onto 0..MaxOf(bits) and drops the fraction: 0 in 8 bits becomes 127.5, stored as
    // 127, and reads back as about -0.004.
    _write_u32(uint32_t((double(f) + 1.0) * 0.5 * MaxOf(bits)), bits);
}

void BitsArray::write_udecimal(float f, uint32_t bits) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_BitsArray__write_udecimal_Single_UInt32_Void__Delegate", this, f, bits);
    enlarge(4);
    // Expects f in 0..1. In 8 bits, 0.25 becomes 63.75, is stored as 63 and reads back as about
    // 0.247.
    _write_u32(uint32_t(MaxOf(bits) * double(f)), bits);
}

void BitsArray::write_str(std::string_view str) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_BitsArray__write_str_String_Void__Delegate", this, str);
    // Text starts on a byte boundary, so the rest of a partly used byte is skipped; read_str makes
    // the same step.
    if (bit_pos_ != 0) {
        ++byte_size_;
        bit_pos_ = 0;
    }
    enlarge(uint32_t(str.size() + 1));
    std::memcpy(byte_ary_.data() + byte_size_, str.data(), str.size());
    // The zero marks the end for read_str, so text that itself contains a zero byte reads back
    // only up to it.
    byte_ary_[byte_size_ + str.size()] = 0;
    byte_size_ += uint32_t(str.size() + 1);
}

bool BitsArray::_read_flag() {
    CORV_HOTFIX_HOOK(bool, "__NetSocket_BitsArray___read_flag_Boolean__Delegate", this);
    // Past the end the cursor stays put, unlike _read_u32, which keeps advancing while it supplies
    // zero bits.
    if (read_byte_pos_ >= byte_ary_.size()) return false;
    const bool b = (byte_ary_[read_byte_pos_] >> bit_pos_) & 1u;
    if (++bit_pos_ == 8) {
        bit_pos_ = 0;
        ++read_byte_pos_;
    }
    return b;
}

uint32_t BitsArray::_read_u32(uint32_t bits) {
    CORV_HOTFIX_HOOK(uint32_t, "__NetSocket_BitsArray___read_u32_UInt32_UInt32__Delegate", this, bits);
    bits = std::min(bits, 32u);
    uint32_t result = 0, done = 0;
    while (done < bits) {
        const uint32_t chunk = std::min(bits - done, 8 - bit_pos_);
        const uint32_t mask = (1u << chunk) - 1;
        const uint32_t byte = read_byte_pos_ < byte_ary_.size() ? byte_ary_[read_byte_pos_] : 0u;
        // Chunks arrive lowest bits first, so each is shifted up by the number of bits already
        // gathered.
        result |= ((byte >> bit_pos_) & mask) << done;
        bit_pos_ += chunk;
        done += chunk;
        if (bit_pos_ == 8) {
            bit_pos_ = 0;
            ++read_byte_pos_;
        }
    }
    return result;
}

int32_t BitsArray::read_int(uint32_t bits) {
    CORV_HOTFIX_HOOK(int32_t, "__NetSocket_BitsArray__read_int_UInt32_Int32__Delegate", this, bits);
    if (bits == 0) return 0;
    const bool negative = _read_flag();
    const uint32_t magnitude = _read_u32(bits - 1);
    return negative ? int32_t(uint32_t(0) - magnitude) : int32_t(magnitude);
}

float BitsArray::read_decimal(uint32_t bits) {
    CORV_HOTFIX_HOOK(float, "__NetSocket_BitsArray__read_decimal_UInt32_Single__Delegate", this, bits);
    return float(double(_read_u32(bits)) * 2.0 / MaxOf(bits) - 1.0);
}

float BitsArray::read_udecimal(uint32_t bits) {
    CORV_HOTFIX_HOOK(float, "__NetSocket_BitsArray__read_udecimal_UInt32_Single__Delegate", this, bits);
    return float(double(_read_u32(bits)) / MaxOf(bits));
}

std::string BitsArray::read_str() {
    CORV_HOTFIX_HOOK(std::string, "__NetSocket_BitsArray__read_str_String__Delegate", this);
    if (bit_pos_ != 0) {
        ++read_byte_pos_;
        bit_pos_ = 0;
    }
    // The vector may hold spare bytes from enlarge, so the search stops at byte_size_.
    const size_t end = std::min<size_t>(byte_size_, byte_ary_.size());
    for (size_t i = read_byte_pos_; i < end; ++i) {
        if (byte_ary_[i] == 0) {
            std::string s(reinterpret_cast<const char*>(byte_ary_.data()) + read_byte_pos_, i - read_byte_pos_);
            // Continues after the terminator, ready for the next value.
            read_byte_pos_ = uint32_t(i + 1);
            return s;
        }
    }
    // With no terminator found the result is empty and the read position stays at the start of the
    // text.
    return {};
}

}  // namespace NetSocket
