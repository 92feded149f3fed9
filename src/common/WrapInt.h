#pragma once
// Integer arithmetic that wraps the way the game's unchecked integer code does, and the
// runtime's conversions of floating values to integers (truncation; NaN and out-of-range
// values give the integer's minimum, as the original hardware conversion does).
#include <cmath>
#include <cstdint>
#include "hotfix/Hook.h"

namespace common {

class WrapInt {
public:
    static constexpr int32_t Add(int32_t a, int32_t b) { return int32_t(uint32_t(a) + uint32_t(b)); }
    static constexpr int32_t Sub(int32_t a, int32_t b) { return int32_t(uint32_t(a) - uint32_t(b)); }
    static constexpr int32_t Mul(int32_t a, int32_t b) { return int32_t(uint32_t(a) * uint32_t(b)); }
    static constexpr int32_t Neg(int32_t a) { return int32_t(0u - uint32_t(a)); }
    static constexpr int64_t Add(int64_t a, int64_t b) { return int64_t(uint64_t(a) + uint64_t(b)); }
    static constexpr int64_t Sub(int64_t a, int64_t b) { return int64_t(uint64_t(a) - uint64_t(b)); }
    static constexpr int64_t Mul(int64_t a, int64_t b) { return int64_t(uint64_t(a) * uint64_t(b)); }
    // Division that does not trap: x / 0 is refused by the caller, MinValue / -1 wraps.
    static constexpr int32_t Div(int32_t a, int32_t b) { return (b == -1) ? Neg(a) : a / b; }

    // Unchecked narrowing casts.
    static constexpr int32_t ToInt32(int64_t v) { return int32_t(uint32_t(uint64_t(v))); }
    static constexpr uint32_t ToUInt32(int64_t v) { return uint32_t(uint64_t(v)); }
    static constexpr int16_t ToInt16(int64_t v) { return int16_t(uint16_t(uint64_t(v))); }
    static constexpr uint16_t ToUInt16(int64_t v) { return uint16_t(uint64_t(v)); }

    // (int)x for a floating x.
    static int32_t CastToInt32(double v) {
        CORV_HOTFIX_HOOK(int32_t, "__WrapInt__CastToInt32_Double_Int32__Delegate", nullptr, v);
        if (!(v > -2147483649.0 && v < 2147483648.0)) return INT32_MIN;
        return int32_t(v);
    }
    static int64_t CastToInt64(double v) {
        CORV_HOTFIX_HOOK(int64_t, "__WrapInt__CastToInt64_Double_Int64__Delegate", nullptr, v);
        if (!(v >= -9223372036854775808.0 && v < 9223372036854775808.0)) return INT64_MIN;
        return int64_t(v);
    }
    // (uint)x: values in the uint range truncate; others follow the 64-bit conversion.
    static uint32_t CastToUInt32(double v) {
        CORV_HOTFIX_HOOK(uint32_t, "__WrapInt__CastToUInt32_Double_UInt32__Delegate", nullptr, v);
        if (v > -1.0 && v < 4294967296.0) return uint32_t(v);
        return uint32_t(uint64_t(CastToInt64(v)));
    }
};

}  // namespace common
