#pragma once
// A label font. Bitmap fonts draw from a sprite atlas and may name symbols (short letter
// sequences drawn as one sprite, e.g. digits of money pops); dynamic fonts are named font
// resources. Sizes follow the deterministic metric of UITextLayout. Loaded from a font
// description asset:
//   {"name": "NumFont", "size": 24, "dynamic": false, "atlas": "Num_Atlas",
//    "symbols": [{"sequence": "a", "spriteName": "num_a", "advance": 20, "shows": "1"}]}
// "shows" is what the symbol's picture reads as (a digit picture's digit), for the screen dump.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/asset/Asset.h"

class UIAtlas;

class UIFont : public engine::Asset {
public:
    struct Symbol {
        std::string sequence;
        std::string spriteName;
        int advance = 0;  // pixels at the font's default size (0: from the metric)
        std::string shows;  // what the picture reads as ("" when not given)
    };

    explicit UIFont(std::string name, Bytes bytes = {});

    static constexpr size_t kMaxSymbols = 4096;
    static std::shared_ptr<UIFont> Decode(std::string name, Bytes bytes, std::string& error);

    int defaultSize = 20;
    bool isDynamic = false;
    std::string atlasName;
    std::shared_ptr<UIAtlas> atlas;
    std::vector<Symbol> symbols;
    // A stand-in font a scene may assign (null for none); labels do not follow it yet.
    std::shared_ptr<UIFont> replacement;

    // The longest symbol whose sequence starts text at pos (null when none).
    const Symbol* MatchSymbol(const std::string& text, size_t pos) const;
    // The text as a player reads it: markup dropped (when encoding), each symbol replaced by
    // what its picture shows ("{spriteName}" when the font does not say); matched counts the
    // symbols found.
    std::string ReadSymbols(std::string_view text, bool encoding, int* matched = nullptr) const;
    // What labels of this font batch by.
    std::string materialKey() const {
        std::string key;
        MaterialKeyInto(key);
        return key;
    }
    // The same into out (replaced, its room kept).
    void MaterialKeyInto(std::string& out) const;
};
