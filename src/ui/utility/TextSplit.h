#pragma once
// Splits a config cell on one separator into views of the cell, keeping empty pieces
// (a trailing separator gives an empty last piece), as the helpers' table readers expect.
#include <string_view>
#include <vector>

namespace ui_utility {

inline std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        out.push_back(s.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) break;
        start = p + 1;
    }
    return out;
}

}  // namespace ui_utility
