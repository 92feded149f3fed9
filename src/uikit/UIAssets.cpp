// Atlas and font descriptions: decoders for the engine's asset kinds.
#include <nlohmann/json.hpp>

#include "engine/asset/AssetDecoders.h"
#include "engine/asset/JsonAsset.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIFont.h"

using namespace engine;
using nlohmann::json;

namespace {
// Reads an optional whole number. A missing key counts as success and leaves out untouched, so the
// caller's default stands; false means error has been filled. Both lo and hi are allowed values.
bool IntField(const json& o, const char* key, int& out, std::string& error, int lo = -1000000, int hi = 1000000) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    // A value written as 12.0 is parsed as a float and is refused here, as is null.
    if (!it->is_number_integer()) {
        error = std::string("\"") + key + "\" is not an integer";
        return false;
    }
    // Checked as 64 bits before narrowing: 4294967301 cut to 32 bits first would pass as 5.
    int64_t v = it->get<int64_t>();
    if (v < lo || v > hi) {
        error = std::string("\"") + key + "\" out of range";
        return false;
    }
    out = int(v);
    return true;
}
// The text counterpart of IntField: a missing key succeeds and keeps out as it was, while a value
// of another type fails.
bool StrField(const json& o, const char* key, std::string& out, std::string& error) {
    auto it = o.find(key);
    if (it == o.end()) return true;
    if (!it->is_string()) {
        error = std::string("\"") + key + "\" is not a text";
        return false;
    }
    out = it->get<std::string>();
    return true;
}

// The flag exists for its initialiser, which registers both decoders during static initialisation,
// so no other code has to call a set-up function.
const bool kRegistered = [] {
    assets::RegisterDecoder(AssetKind::Atlas, [](std::string name, Asset::Bytes bytes, std::string& error) -> AssetPtr {
        return UIAtlas::Decode(std::move(name), std::move(bytes), error);
    });
    assets::RegisterDecoder(AssetKind::Font, [](std::string name, Asset::Bytes bytes, std::string& error) -> AssetPtr {
        return UIFont::Decode(std::move(name), std::move(bytes), error);
    });
    return true;
}();
}  // namespace

UIAtlas::UIAtlas(std::string name, Bytes bytes) : Asset(std::move(name), AssetKind::Atlas, std::move(bytes)) {}

// Builds an atlas from its JSON text. The first problem found ends the work with null and a
// message in error, so a caller never gets a half-filled atlas.
std::shared_ptr<UIAtlas> UIAtlas::Decode(std::string name, Bytes bytes, std::string& error) {
    auto doc = JsonAsset::Parse(bytes, error);
    if (!doc) return nullptr;
    if (!doc->is_object()) {
        error = "atlas description is not an object";
        return nullptr;
    }
    // The bytes are moved into the asset only now, after Parse has read them.
    auto a = std::make_shared<UIAtlas>(std::move(name), std::move(bytes));
    std::string n;
    if (!StrField(*doc, "name", n, error)) return nullptr;
    // A name in the description replaces the one passed in; a missing or empty one does not.
    if (!n.empty()) a->SetName(n);
    if (!IntField(*doc, "width", a->textureWidth, error, 0) || !IntField(*doc, "height", a->textureHeight, error, 0))
        return nullptr;
    auto it = doc->find("sprites");
    if (it != doc->end()) {
        if (!it->is_array()) {
            error = "\"sprites\" is not a list";
            return nullptr;
        }
        // Tested before the loop, so an oversized list is refused without building a single
        // sprite.
        if (it->size() > kMaxSprites) {
            error = "too many sprites";
            return nullptr;
        }
        for (const json& s : *it) {
            if (!s.is_object()) {
                error = "a sprite is not an object";
                return nullptr;
            }
            UISpriteData d;
            // Sizes may not be negative, but positions, borders and paddings may. The chain stops
            // at the first bad field, so error names that one, and fields left out keep the
            // defaults of UISpriteData.
            if (!StrField(s, "name", d.name, error) || !IntField(s, "x", d.x, error) || !IntField(s, "y", d.y, error) ||
                !IntField(s, "width", d.width, error, 0) || !IntField(s, "height", d.height, error, 0) ||
                !IntField(s, "borderLeft", d.borderLeft, error) || !IntField(s, "borderRight", d.borderRight, error) ||
                !IntField(s, "borderTop", d.borderTop, error) || !IntField(s, "borderBottom", d.borderBottom, error) ||
                !IntField(s, "paddingLeft", d.paddingLeft, error) ||
                !IntField(s, "paddingRight", d.paddingRight, error) ||
                !IntField(s, "paddingTop", d.paddingTop, error) ||
                !IntField(s, "paddingBottom", d.paddingBottom, error))
                return nullptr;
            a->AddSprite(std::move(d));
        }
    }
    return a;
}

// Null for an unknown name. The pointer leads into sprites_, so do not hold it across AddSprite or
// Unload.
const UISpriteData* UIAtlas::GetSprite(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &sprites_[it->second];
}

std::vector<std::string> UIAtlas::GetListOfSprites() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (auto& s : sprites_) out.push_back(s.name);
    return out;
}

// A repeated name replaces the earlier sprite in its old place: adding A, B, A leaves two sprites,
// with the last A at position 0.
void UIAtlas::AddSprite(UISpriteData s) {
    auto it = index_.find(s.name);
    if (it != index_.end()) {
        sprites_[it->second] = std::move(s);
        return;
    }
    // The index entry comes first: it needs the name before s is moved away, and the size before
    // the push is the new sprite's position.
    index_.emplace(s.name, sprites_.size());
    sprites_.push_back(std::move(s));
}

void UIAtlas::Unload() {
    Asset::Unload();
    sprites_.clear();
    index_.clear();
    texture.reset();
}

UIFont::UIFont(std::string name, Bytes bytes) : Asset(std::move(name), AssetKind::Font, std::move(bytes)) {}

// Follows the same course as the atlas decoder: missing fields keep their defaults, and one bad
// field or symbol fails the whole font.
std::shared_ptr<UIFont> UIFont::Decode(std::string name, Bytes bytes, std::string& error) {
    auto doc = JsonAsset::Parse(bytes, error);
    if (!doc) return nullptr;
    if (!doc->is_object()) {
        error = "font description is not an object";
        return nullptr;
    }
    auto f = std::make_shared<UIFont>(std::move(name), std::move(bytes));
    std::string n;
    if (!StrField(*doc, "name", n, error)) return nullptr;
    if (!n.empty()) f->SetName(n);
    // The size must lie between 1 and 1000, so zero is an error and not a request for the default.
    if (!IntField(*doc, "size", f->defaultSize, error, 1, 1000)) return nullptr;
    if (!StrField(*doc, "atlas", f->atlasName, error)) return nullptr;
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
            if (!StrField(s, "sequence", sym.sequence, error) || !StrField(s, "spriteName", sym.spriteName, error) ||
                !IntField(s, "advance", sym.advance, error, 0, 10000))
                return nullptr;
            // An empty sequence would compare equal at every position in MatchSymbol, so it is
            // refused here.
            if (sym.sequence.empty()) {
                error = "a symbol has an empty sequence";
                return nullptr;
            }
            f->symbols.push_back(std::move(sym));
        }
    }
    return f;
}

// Finds the longest symbol that starts at pos, or null. With :) and :)) both listed, the text :))
// matches the second; among equal lengths the first listed wins. pos may equal the text's length
// but not exceed it, or compare throws.
const UIFont::Symbol* UIFont::MatchSymbol(const std::string& text, size_t pos) const {
    const Symbol* best = nullptr;
    for (const Symbol& s : symbols)
        if (text.compare(pos, s.sequence.size(), s.sequence) == 0 && (!best || s.sequence.size() > best->sequence.size()))
            best = &s;
    return best;
}

// Non-dynamic fonts that name the same atlas share a key; others get one of their own. The
// prefixes keep an atlas and a font of the same name apart.
std::string UIFont::materialKey() const {
    if (!isDynamic && !atlasName.empty()) return "atlas:" + atlasName;
    return "font:" + name();
}
