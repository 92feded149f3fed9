#pragma once
// Walks of the forging config texts without building piece lists: the scores and red dots run
// over every worn piece on each panel refresh, so they read the texts in place.
#include <cstdint>
#include <string_view>

#include "common/ExtensionMethods.h"

namespace forge_text {

// f(piece) for each piece between separators, empty ones included (C#'s Split).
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
inline std::string_view Field(std::string_view entry, int index) {
    std::string_view out;
    int i = 0;
    bool found = false;
    ForEachPiece(entry, ',', [&](std::string_view piece) {
        if (!found && i++ == index) {
            out = piece;
            found = true;
        }
    });
    return out;
}

inline int FieldCount(std::string_view entry) {
    int n = 0;
    ForEachPiece(entry, ',', [&](std::string_view) { ++n; });
    return n;
}

// ExtensionMethods::ToInt, with plain decimal digits read in place (the common case of config
// numbers); anything else (spaces, signs, overflow, not a number) takes the lenient reader.
inline int32_t Int(std::string_view piece) {
    const bool neg = !piece.empty() && piece[0] == '-';
    const size_t first = neg ? 1 : 0;
    if (piece.size() > first && piece.size() - first <= 9) {
        int32_t v = 0;
        size_t i = first;
        for (; i < piece.size(); ++i) {
            const char c = piece[i];
            if (c < '0' || c > '9') break;
            v = v * 10 + (c - '0');
        }
        if (i == piece.size()) return neg ? -v : v;
    }
    return ExtensionMethods::ToInt(piece);
}

}  // namespace forge_text
