#pragma once
// Small text helpers of the config readers: splitting with empty pieces kept, ASCII lower case.
#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

namespace config {

// The pieces of s between every sep; empty pieces are kept ("" gives one empty piece).
inline void SplitKeep(std::string_view s, char sep, std::vector<std::string>& out) {
    out.clear();
    size_t start = 0;
    for (;;) {
        size_t p = s.find(sep, start);
        if (p == std::string_view::npos) {
            out.emplace_back(s.substr(start));
            return;
        }
        out.emplace_back(s.substr(start, p - start));
        start = p + 1;
    }
}
inline std::vector<std::string> SplitKeep(std::string_view s, char sep) {
    std::vector<std::string> out;
    SplitKeep(s, sep, out);
    return out;
}

inline std::string ToLowerAscii(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace config
