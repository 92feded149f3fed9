#pragma once
// Small text helpers of the config readers: splitting with empty pieces kept (into lists, or
// walked in place for the texts read on every refresh), ASCII lower case.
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

// f(piece) for each piece between separators, empty ones included, without building a list.
template <class F>
void ForEachPiece(std::string_view text, char sep, F&& f) {
    size_t start = 0;
    for (;;) {
        const size_t p = text.find(sep, start);
        f(text.substr(start, p == std::string_view::npos ? std::string_view::npos : p - start));
        if (p == std::string_view::npos) return;
        start = p + 1;
    }
}

// The piece at index of a "," entry; empty when the entry is shorter.
inline std::string_view PieceAt(std::string_view entry, int index, char sep = ',') {
    std::string_view out;
    int i = 0;
    bool found = false;
    ForEachPiece(entry, sep, [&](std::string_view piece) {
        if (!found && i++ == index) {
            out = piece;
            found = true;
        }
    });
    return out;
}

inline int PieceCount(std::string_view entry, char sep = ',') {
    int n = 0;
    ForEachPiece(entry, sep, [&](std::string_view) { ++n; });
    return n;
}

inline std::string ToLowerAscii(std::string_view s) {
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

}  // namespace config
