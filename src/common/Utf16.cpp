/*
 * Walks UTF-8 text one character at a time, keeping a byte position and a count of UTF-16 units
 * side by side. SeqLen decodes one sequence and StepAt turns it into a step in both measures,
 * which the counting and cutting functions share; ToUtf16 calls SeqLen directly because it needs
 * the code point. Each call starts again from the beginning of the text, so its cost grows with
 * the position asked for.
 */
#include "common/Utf16.h"
#include "hotfix/Hook.h"

namespace common {

namespace {

// Length in bytes of the well-formed sequence at s[i], or 0 when malformed.
size_t SeqLen(std::string_view s, size_t i, char32_t& cp) {
    // The lead byte gives the length and the top bits, and each following byte adds six more: E4
    // BD A0 goes 4, 13D, 4F60. cp is meaningful only when the result is not 0.
    unsigned char c = (unsigned char)s[i];
    size_t n;
    if (c < 0x80) {
        cp = c;
        return 1;
    } else if ((c & 0xE0) == 0xC0) {
        n = 2;
        cp = c & 0x1F;
    } else if ((c & 0xF0) == 0xE0) {
        n = 3;
        cp = c & 0x0F;
    } else if ((c & 0xF8) == 0xF0) {
        n = 4;
        cp = c & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed; without this test the loop
    // would read past the end.
    if (i + n > s.size()) return 0;
    for (size_t k = 1; k < n; ++k) {
        unsigned char t = (unsigned char)s[i + k];
        if ((t & 0xC0) != 0x80) return 0;
        cp = (cp << 6) | (t & 0x3F);
    }
    return n;
}

struct Step {
    size_t bytes;
    size_t units;
};

// Moves at least one byte even on malformed input, so the loops built on it always end. Code
// points from 0x10000 up take a surrogate pair, hence two units.
Step StepAt(std::string_view s, size_t i) {
    char32_t cp;
    size_t n = SeqLen(s, i, cp);
    if (n == 0) return {1, 1};
    return {n, cp >= 0x10000 ? size_t(2) : size_t(1)};
}

}  // namespace

size_t Utf16::Length(std::string_view s) {
    CORV_HOTFIX_HOOK(size_t, "__Utf16__Length_String_Int32__Delegate", nullptr, s);
    size_t units = 0;
    for (size_t i = 0; i < s.size();) {
        Step st = StepAt(s, i);
        i += st.bytes;
        units += st.units;
    }
    return units;
}

size_t Utf16::ByteOffset(std::string_view s, size_t unitIndex) {
    CORV_HOTFIX_HOOK(size_t, "__Utf16__ByteOffset_String_Int32_Int32__Delegate", nullptr, s, unitIndex);
    size_t units = 0, i = 0;
    while (i < s.size() && units < unitIndex) {
        Step st = StepAt(s, i);
        if (units + st.units > unitIndex) break;  // inside a pair: stop before it
        i += st.bytes;
        units += st.units;
    }
    return i;
}

size_t Utf16::UnitIndex(std::string_view s, size_t byteOffset) {
    CORV_HOTFIX_HOOK(size_t, "__Utf16__UnitIndex_String_Int32_Int32__Delegate", nullptr, s, byteOffset);
    size_t units = 0;
    for (size_t i = 0; i < s.size() && i < byteOffset;) {
        Step st = StepAt(s, i);
        // An offset inside a sequence yields the index of that character: offset 2 in a three-byte
        // character at the start gives 0.
        if (i + st.bytes > byteOffset) break;
        i += st.bytes;
        units += st.units;
    }
    return units;
}

std::string Utf16::Substring(std::string_view s, size_t start, size_t length) {
    CORV_HOTFIX_HOOK(std::string, "__Utf16__Substring_String_Int32_Int32_String__Delegate", nullptr, s, start, length);
    size_t units = 0, i = 0;
    // Skip `start` units; a pair split by the start is dropped whole.
    while (i < s.size() && units < start) {
        Step st = StepAt(s, i);
        i += st.bytes;
        units += st.units;
    }
    size_t begin = i;
    if (length == std::string_view::npos) return std::string(s.substr(begin));
    // If the start split a pair, the dropped half still uses up one unit of the length. For
    // U+1F600 followed by "bc", start 1 and length 2 give "b".
    size_t taken = units > start ? units - start : 0;
    while (i < s.size() && taken < length) {
        Step st = StepAt(s, i);
        if (taken + st.units > length) break;
        i += st.bytes;
        taken += st.units;
    }
    return std::string(s.substr(begin, i - begin));
}

// The search itself runs on bytes; only the start and the result are converted. A startUnit inside
// a pair begins the search at that pair.
size_t Utf16::IndexOf(std::string_view s, std::string_view needle, size_t startUnit) {
    CORV_HOTFIX_HOOK(size_t, "__Utf16__IndexOf_String_String_Int32_Int32__Delegate", nullptr, s, needle, startUnit);
    size_t from = ByteOffset(s, startUnit);
    size_t pos = s.find(needle, from);
    if (pos == std::string_view::npos) return pos;
    return UnitIndex(s, pos);
}

std::u16string Utf16::ToUtf16(std::string_view s) {
    CORV_HOTFIX_HOOK(std::u16string, "__Utf16__ToUtf16_String_String__Delegate", nullptr, s);
    std::u16string out;
    // No sequence gives more units than it has bytes, so this room is enough.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        char32_t cp;
        size_t n = SeqLen(s, i, cp);
        if (n == 0) {
            out.push_back(u'\uFFFD');
            i += 1;
            continue;
        }
        i += n;
        if (cp >= 0x10000) {
            // U+1F600 becomes 0xF600, whose upper ten bits give D83D and lower ten DE00.
            cp -= 0x10000;
            out.push_back(char16_t(0xD800 + (cp >> 10)));
            out.push_back(char16_t(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(char16_t(cp));
        }
    }
    return out;
}

std::string Utf16::FromUtf16(std::u16string_view s) {
    CORV_HOTFIX_HOOK(std::string, "__Utf16__FromUtf16_Object_String__Delegate", nullptr, s);
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        char32_t cp = s[i];
        if (cp >= 0xD800 && cp <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
            // The reverse of the split in ToUtf16: D83D DE00 gives 10000 + F400 + 200 = 1F600 in
            // hex. The low half is skipped as well, or the next round would take it for a lone
            // one.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (s[i + 1] - 0xDC00);
            ++i;
        } else if (cp >= 0xD800 && cp <= 0xDFFF) {
            continue;  // a lone half of a pair has no UTF-8 form
        }
        if (cp < 0x80) {
            out.push_back(char(cp));
        } else if (cp < 0x800) {
            out.push_back(char(0xC0 | (cp >> 6)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(char(0xE0 | (cp >> 12)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (cp >> 18)));
            out.push_back(char(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(char(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

}  // namespace common
