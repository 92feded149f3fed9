#pragma once
// Lengths, indices and cuts of UTF-8 text counted in UTF-16 code units, as the game counts
// characters. A cut that would split a surrogate pair drops the half pair (UTF-8 cannot hold
// it). Malformed UTF-8 bytes count as one unit each and are kept as they are.
#include <cstddef>
#include <string>
#include <string_view>
#include "hotfix/Hook.h"

namespace common {

class Utf16 {
public:
    static size_t Length(std::string_view s);
    // Byte offset of the unit index (clamped to the text).
    static size_t ByteOffset(std::string_view s, size_t unitIndex);
    // Unit index of a byte offset (the start of the character holding it).
    static size_t UnitIndex(std::string_view s, size_t byteOffset);
    // Substring(start, length) in units, clamped to the text (never throws).
    static std::string Substring(std::string_view s, size_t start, size_t length = std::string_view::npos);
    // The first maxUnits units.
    static std::string Left(std::string_view s, size_t maxUnits) {
        CORV_HOTFIX_HOOK(std::string, "__Utf16__Left_String_Int32_String__Delegate", nullptr, s, maxUnits);
        return Substring(s, 0, maxUnits);
    }
    // IndexOf in units; npos when absent.
    static size_t IndexOf(std::string_view s, std::string_view needle, size_t startUnit = 0);
    static std::u16string ToUtf16(std::string_view s);
    static std::string FromUtf16(std::u16string_view s);
};

}  // namespace common
