#pragma once
// Culture-aware, case-sensitive comparison of texts in the current locale (ICU collation);
// byte order when no collator is available. Returns <0, 0 or >0.
#include <string_view>

namespace common {

int CultureCompare(std::string_view a, std::string_view b);

}  // namespace common
