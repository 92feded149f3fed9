#pragma once
// Walks of the forging config texts without building piece lists: the scores and red dots run
// over every worn piece on each panel refresh, so they read the texts in place.
#include <cstdint>
#include <string_view>

#include "common/ExtensionMethods.h"
#include "config/TextPieces.h"

namespace forge_text {

using config::ForEachPiece;

// The piece at index of a "," entry; empty when the entry is shorter.
inline std::string_view Field(std::string_view entry, int index) { return config::PieceAt(entry, index); }
inline int FieldCount(std::string_view entry) { return config::PieceCount(entry); }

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
