#pragma once
// Lower-casing and trimming of texts as the game's runtime does them: full Unicode case mapping in
// the current culture (the invariant one when no locale is set), and white space as the runtime's
// character test counts it (Unicode White_Space: tabs and line ends, U+0085, the space separators
// such as U+00A0 and U+3000, and the line and paragraph separators).
#include <string>
#include <string_view>

namespace common {

std::string ToLowerCulture(std::string_view s);
// The text without white space at either end (a view into s).
std::string_view TrimWhiteSpace(std::string_view s);

}  // namespace common
