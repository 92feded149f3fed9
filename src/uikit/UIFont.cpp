/*
 * Builds a font from its JSON description and answers questions about the symbols in a label's
 * text. Decode checks the fields and fills the symbol list; MatchSymbol searches that list at one
 * position, and ReadSymbols steps through a whole text with it. MaterialKeyInto gives the key that
 * labels batch by.
 */
#include "uikit/UIFont.h"

#include "engine/asset/JsonAsset.h"
#include "uikit/UIDescriptionFields.h"
#include "uikit/UITextLayout.h"

using namespace engine;
using nlohmann::json;

UIFont::UIFont(std::string name, Bytes bytes) : Asset(std::move(name), AssetKind::Font, std::move(bytes)) {}

// Any bad field gives null with the reason in error, so a half-filled font never gets out. The
// bytes are parsed before they are moved into the font.
std::shared_ptr<UIFont> UIFont::Decode(std::string name, Bytes bytes, std::string& error) {
    auto doc = JsonAsset::Parse(bytes, error);
    if (!doc) return nullptr;
    if (!doc->is_object()) {
        error = "font description is not an object";
        return nullptr;
    }
    auto f = std::make_shared<UIFont>(std::move(name), std::move(bytes));
    std::string n;
    // A name in the description replaces the asset name passed in; without one that name stays.
    if (!UIDescriptionFields::Str(*doc, "name", n, error)) return nullptr;
    if (!n.empty()) f->SetName(n);
    if (!UIDescriptionFields::Int(*doc, "size", f->defaultSize, error, 1, 1000)) return nullptr;
    if (!UIDescriptionFields::Str(*doc, "atlas", f->atlasName, error)) return nullptr;
    if (auto it = doc->find("dynamic"); it != doc->end()) {
        if (!it->is_boolean()) {
            error = "\"dynamic\" is not true or false";
            return nullptr;
        }
        f->isDynamic = it->get<bool>();
    }
    if (auto it = doc->find("symbols"); it != doc->end()) {
        if (!it->is_array() || it->size() > kMaxSymbols) {
            error = "\"symbols\" is not a list of at most 4096 entries";
            return nullptr;
        }
        for (const json& s : *it) {
            if (!s.is_object()) {
                error = "a symbol is not an object";
                return nullptr;
            }
            Symbol sym;
            if (!UIDescriptionFields::Str(s, "sequence", sym.sequence, error) || !UIDescriptionFields::Str(s, "spriteName", sym.spriteName, error) ||
                !UIDescriptionFields::Int(s, "advance", sym.advance, error, 0, 10000) ||
                !UIDescriptionFields::Str(s, "shows", sym.shows, error))
                return nullptr;
            // An empty sequence would match at any position and advance ReadSymbols by zero bytes,
            // which would loop forever.
            if (sym.sequence.empty()) {
                error = "a symbol has an empty sequence";
                return nullptr;
            }
            f->symbols.push_back(std::move(sym));
        }
    }
    return f;
}

// With symbols "a" and "ab", the text "abc" at 0 gives "ab". Of two equal sequences the earlier
// listed one wins. pos must not exceed the text's size, or compare throws.
const UIFont::Symbol* UIFont::MatchSymbol(const std::string& text, size_t pos) const {
    const Symbol* best = nullptr;
    for (const Symbol& s : symbols)
        if (text.compare(pos, s.sequence.size(), s.sequence) == 0 && (!best || s.sequence.size() > best->sequence.size()))
            best = &s;
    return best;
}

std::string UIFont::ReadSymbols(std::string_view text, bool encoding, int* matched) const {
    std::string out;
    int found = 0;
    const std::string owned(text);
    for (size_t pos = 0; pos < owned.size();) {
        // Markup is read before symbols, as the layout does.
        if (encoding && owned[pos] == '[') {
            // A length of 0 means the bracket opens no markup; it then goes on as ordinary text
            // and may still start a symbol.
            if (size_t n = UITextLayout::ParseSymbolLength(owned, pos)) {
                pos += n;
                continue;
            }
        }
        // A line break is copied as it is, so no symbol can start at one.
        if (owned[pos] != '\n') {
            if (const Symbol* sym = MatchSymbol(owned, pos)) {
                out += sym->shows.empty() ? "{" + sym->spriteName + "}" : sym->shows;
                ++found;
                pos += sym->sequence.size();
                continue;
            }
        }
        out.push_back(owned[pos++]);
    }
    if (matched) *matched = found;
    return out;
}

// Bitmap fonts of one atlas share a key and can batch together; a dynamic font, or one without an
// atlas name, is keyed by its own name.
void UIFont::MaterialKeyInto(std::string& out) const {
    if (!isDynamic && !atlasName.empty())
        out.assign("atlas:").append(atlasName);
    else
        out.assign("font:").append(name());
}
