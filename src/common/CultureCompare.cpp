#include "common/CultureCompare.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>
#include <string_view>

namespace common {

int CultureCompare(std::string_view a, std::string_view b) {
    static std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        // Without a set locale ("C", ICU's POSIX locale, which orders by code) the game's runtime
        // compares by the invariant culture: the root collation.
        const icu::Locale& current = icu::Locale::getDefault();
        const bool posix = std::string_view(current.getVariant()) == "POSIX" || std::string_view(current.getName()).empty();
        std::unique_ptr<icu::Collator> c(
            icu::Collator::createInstance(posix ? icu::Locale::getRoot() : current, status));
        return U_SUCCESS(status) ? std::move(c) : nullptr;
    }();
    static std::mutex m;  // a collator is not safe for concurrent use
    if (collator) {
        std::lock_guard lk(m);
        UErrorCode status = U_ZERO_ERROR;
        UCollationResult r = collator->compare(icu::UnicodeString::fromUTF8(icu::StringPiece(a.data(), int32_t(a.size()))),
                                               icu::UnicodeString::fromUTF8(icu::StringPiece(b.data(), int32_t(b.size()))),
                                               status);
        if (U_SUCCESS(status)) return int(r);
    }
    int c = a.compare(b);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

}  // namespace common
