#pragma once
// Number parsing and formatting with the rules of the game's original runtime: the
// invariant culture, 15 significant digits for double and 7 for float before rounding,
// half-away-from-zero rounding of formatted digits and half-to-even rounding in Round.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include "hotfix/Hook.h"

namespace common {

class NumberFormat {
public:
    // Integer style: optional white space around, optional sign, decimal digits only.
    static std::optional<int32_t> ParseInt32(std::string_view s);
    static std::optional<uint32_t> ParseUInt32(std::string_view s);
    static std::optional<int64_t> ParseInt64(std::string_view s);
    static std::optional<uint64_t> ParseUInt64(std::string_view s);
    // Float style with thousands: white space, sign, digits grouped with ",", ".", exponent.
    // Values outside the type's range are refused.
    static std::optional<double> ParseDouble(std::string_view s);
    static std::optional<float> ParseFloat(std::string_view s);

    // Default text of a number ("G15" for double, "G7" for float; "1E+15" style exponents).
    static std::string ToString(double v);
    static std::string ToString(float v);
    static std::string ToString(int64_t v) {
        CORV_HOTFIX_HOOK(std::string, "__NumberFormat__ToString_Int64_String__Delegate", nullptr, v);
        return std::to_string(v);
    }
    static std::string ToString(int32_t v) {
        CORV_HOTFIX_HOOK(std::string, "__NumberFormat__ToString_Int32_String__Delegate", nullptr, v);
        return std::to_string(v);
    }
    static std::string ToString(uint32_t v) {
        CORV_HOTFIX_HOOK(std::string, "__NumberFormat__ToString_UInt32_String__Delegate", nullptr, v);
        return std::to_string(v);
    }
    static std::string ToString(uint64_t v) {
        CORV_HOTFIX_HOOK(std::string, "__NumberFormat__ToString_UInt64_String__Delegate", nullptr, v);
        return std::to_string(v);
    }

    // Standard or custom format string applied to a floating value: "F2", "N0", "G", "P1",
    // "E3", "R", or a custom pattern such as "0.##", "#,##0.00", "00", "0%".
    // `precision` is the number of significant digits the value carries (15 or 7).
    static std::string Format(double v, std::string_view pattern, int precision = 15);
    static std::string Format(float v, std::string_view pattern) {
        CORV_HOTFIX_HOOK(std::string, "__NumberFormat__Format_Single_String_String__Delegate", nullptr, v, pattern);
        return Format(double(v), pattern, 7);
    }
    // Integer formats: "D2", "X4", "x", "N0", "F1", custom patterns ("0#", "00").
    static std::string Format(int64_t v, std::string_view pattern);

    static std::string FormatFixed(double v, int decimals, int precision = 15);
    static std::string FormatCustom(double v, std::string_view pattern, int precision = 15);
    static std::string FormatInteger(int64_t v, int minDigits);

    // Math.Round: half to even, at `digits` decimals.
    static double Round(double v, int digits = 0);
    // Mathf.RoundToInt: half to even, then the runtime's float-to-int conversion.
    static int32_t RoundToInt(float v);
    // Math.Ceiling / Floor to int with the runtime's conversion of out-of-range values.
    static int32_t CeilToInt(float v);
    static int32_t FloorToInt(float v);
};

}  // namespace common
