#include "common/CultureCompare.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <mutex>

namespace common {

int CultureCompare(std::string_view a, std::string_view b) {
    static std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale::getDefault(), status));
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
