/*
 * Lower-cases UTF-8 text through ICU's UTF-16 strings under one cached locale, and trims white
 * space on the bytes themselves, with no copy and no locale.
 */
#include "common/CultureText.h"

#include <unicode/locid.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/utf8.h>

namespace common {

namespace {

// The culture the runtime would use: the process locale, or the root one under "C" (ICU's POSIX).
const icu::Locale& Culture() {
    // Read once, at the first call: a later change of ICU's default locale has no effect here.
    static const icu::Locale culture = [] {
        const icu::Locale& current = icu::Locale::getDefault();
        const bool posix =
            std::string_view(current.getVariant()) == "POSIX" || std::string_view(current.getName()).empty();
        return posix ? icu::Locale::getRoot() : current;
    }();
    return culture;
}

}  // namespace

std::string ToLowerCulture(std::string_view s) {
    icu::UnicodeString u = icu::UnicodeString::fromUTF8(icu::StringPiece(s.data(), int32_t(s.size())));
    u.toLower(Culture());
    std::string out;
    u.toUTF8String(out);
    return out;
}

std::string_view TrimWhiteSpace(std::string_view s) {
    const auto* p = reinterpret_cast<const uint8_t*>(s.data());
    int32_t begin = 0;
    const int32_t length = int32_t(s.size());
    while (begin < length) {
        int32_t next = begin;
        UChar32 c = 0;
        U8_NEXT(p, next, length, c);
        // A malformed sequence (negative c) counts as text, so it stops the trimming and stays in
        // the result.
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        begin = next;
    }
    int32_t end = length;
    // The backward walk stops at begin; a text of white space alone already has begin at length
    // and gives an empty view.
    while (end > begin) {
        int32_t prev = end;
        UChar32 c = 0;
        U8_PREV(p, begin, prev, c);
        if (c < 0 || !u_isUWhiteSpace(c)) break;
        end = prev;
    }
    return s.substr(size_t(begin), size_t(end - begin));
}

}  // namespace common
