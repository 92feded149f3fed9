/*
 * Decodes an atlas description from JSON into named sprites, a texture of the declared size and,
 * on first request, a material that draws with it. Sprites sit in a list in the order they were
 * added, with an index from name to position beside it; the two must change together. Unload drops
 * all of this along with the asset's own data.
 */
#include "uikit/UIAtlas.h"

#include "engine/asset/JsonAsset.h"
#include "engine/asset/Texture2D.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "uikit/UIDescriptionFields.h"

using namespace engine;
using nlohmann::json;

UIAtlas::UIAtlas(std::string name, Bytes bytes) : Asset(std::move(name), AssetKind::Atlas, std::move(bytes)) {}

std::shared_ptr<UIAtlas> UIAtlas::Decode(std::string name, Bytes bytes, std::string& error) {
    auto doc = JsonAsset::Parse(bytes, error);
    if (!doc) return nullptr;
    if (!doc->is_object()) {
        error = "atlas description is not an object";
        return nullptr;
    }
    // Parse has to run before this line, which moves the bytes into the asset.
    auto a = std::make_shared<UIAtlas>(std::move(name), std::move(bytes));
    std::string n;
    if (!UIDescriptionFields::Str(*doc, "name", n, error)) return nullptr;
    if (!n.empty()) a->SetName(n);
    // Zero is accepted for either side and means that no texture is made further down.
    if (!UIDescriptionFields::Int(*doc, "width", a->textureWidth, error, 0) || !UIDescriptionFields::Int(*doc, "height", a->textureHeight, error, 0))
        return nullptr;
    auto it = doc->find("sprites");
    if (it != doc->end()) {
        if (!it->is_array()) {
            error = "\"sprites\" is not a list";
            return nullptr;
        }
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
            // Reads stop at the first field that fails, and the whole atlas is then refused. Only
            // width and height have a lower limit of 0; offsets, borders and paddings may be
            // negative.
            if (!UIDescriptionFields::Str(s, "name", d.name, error) || !UIDescriptionFields::Int(s, "x", d.x, error) || !UIDescriptionFields::Int(s, "y", d.y, error) ||
                !UIDescriptionFields::Int(s, "width", d.width, error, 0) || !UIDescriptionFields::Int(s, "height", d.height, error, 0) ||
                !UIDescriptionFields::Int(s, "borderLeft", d.borderLeft, error) || !UIDescriptionFields::Int(s, "borderRight", d.borderRight, error) ||
                !UIDescriptionFields::Int(s, "borderTop", d.borderTop, error) || !UIDescriptionFields::Int(s, "borderBottom", d.borderBottom, error) ||
                !UIDescriptionFields::Int(s, "paddingLeft", d.paddingLeft, error) ||
                !UIDescriptionFields::Int(s, "paddingRight", d.paddingRight, error) ||
                !UIDescriptionFields::Int(s, "paddingTop", d.paddingTop, error) ||
                !UIDescriptionFields::Int(s, "paddingBottom", d.paddingBottom, error))
                return nullptr;
            a->AddSprite(std::move(d));
        }
    }
    // The picture the bundle carries beside its description: a texture of the declared size, so
    // a loaded atlas is usable (its material has a main texture) wherever that is checked.
    if (a->textureWidth > 0 && a->textureHeight > 0) {
        // Checked before the texture is created, so a description cannot ask for one beyond the
        // limit.
        if (a->textureWidth > kMaxTextureSide || a->textureHeight > kMaxTextureSide) {
            error = "atlas texture larger than " + std::to_string(kMaxTextureSide) + " pixels a side";
            return nullptr;
        }
        // Uses a->name(), which by now is the description's own name if it gave one. Both sides
        // are above 0 here, so the unsigned casts keep their values.
        a->texture = std::make_shared<Texture2D>(a->name(), uint32_t(a->textureWidth), uint32_t(a->textureHeight));
    }
    return a;
}

// The result points into sprites_ and is null for an unknown name; look it up again after sprites
// are added, cleared or unloaded.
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

// Empties the list and the index together, since positions left in the index would point past the
// end. The texture and the material stay.
void UIAtlas::ClearSprites() {
    sprites_.clear();
    index_.clear();
}

// Names are unique: a second sprite of the same name overwrites the first and keeps its position,
// so the other index entries remain right.
void UIAtlas::AddSprite(UISpriteData s) {
    auto it = index_.find(s.name);
    if (it != index_.end()) {
        sprites_[it->second] = std::move(s);
        return;
    }
    // Done before the push, while s still holds its name and the size equals the new position.
    index_.emplace(s.name, sprites_.size());
    sprites_.push_back(std::move(s));
}

void UIAtlas::Unload() {
    Asset::Unload();
    sprites_.clear();
    index_.clear();
    texture.reset();
    // Dropped with the texture, because the material was given that texture and would keep using
    // it.
    spriteMaterial_.reset();
}

// Creates the material at the first call and hands out the same one until Unload. It takes the
// texture as it stands at that first call. The result refers to the member itself, so copy the
// pointer to keep the material beyond an Unload.
const std::shared_ptr<engine::Material>& UIAtlas::spriteMaterial() {
    if (!spriteMaterial_) {
        spriteMaterial_ = std::make_shared<engine::Material>(engine::Shader::FindOrCreate("Unlit/Transparent Colored"), name());
        spriteMaterial_->SetMainTexture(texture);
    }
    return spriteMaterial_;
}

