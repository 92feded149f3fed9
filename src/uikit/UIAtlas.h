#pragma once
// A sprite atlas as the game's UI assets describe it: named rectangles of one texture with
// borders (for sliced sprites) and paddings. Loaded from an atlas description asset:
//   {"name": "Common_Atlas", "width": 1024, "height": 1024,
//    "sprites": [{"name": "x", "x": 0, "y": 0, "width": 26, "height": 26,
//                 "borderLeft": 0, "borderRight": 0, "borderTop": 0, "borderBottom": 0,
//                 "paddingLeft": 0, "paddingRight": 0, "paddingTop": 0, "paddingBottom": 0}]}
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/asset/Asset.h"

namespace engine {
class Material;
class Texture2D;
}  // namespace engine

struct UISpriteData {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;
    int borderLeft = 0, borderRight = 0, borderTop = 0, borderBottom = 0;
    int paddingLeft = 0, paddingRight = 0, paddingTop = 0, paddingBottom = 0;
    bool hasBorder() const { return (borderLeft | borderRight | borderTop | borderBottom) != 0; }
};

class UIAtlas : public engine::Asset {
public:
    explicit UIAtlas(std::string name, Bytes bytes = {});

    // Most sprites a description may hold.
    static constexpr size_t kMaxSprites = 65536;
    // Largest side of the texture a description may declare.
    static constexpr int kMaxTextureSide = 4096;

    // Parses a description; null with the reason in error when it is malformed. A declared width
    // and height give the atlas its texture of that size.
    static std::shared_ptr<UIAtlas> Decode(std::string name, Bytes bytes, std::string& error);

    int textureWidth = 0;
    int textureHeight = 0;
    std::shared_ptr<engine::Texture2D> texture;
    // The loaded atlas whose sprites this one took in (a placeholder standing in for it).
    std::weak_ptr<UIAtlas> takenFrom;
    // The one material every mesh drawn from this atlas shares: its texture as main texture,
    // made on first use.
    const std::shared_ptr<engine::Material>& spriteMaterial();

    const std::vector<UISpriteData>& spriteList() const { return sprites_; }
    // Null when there is no sprite of that name.
    const UISpriteData* GetSprite(std::string_view name) const;
    std::vector<std::string> GetListOfSprites() const;
    void AddSprite(UISpriteData s);
    void ClearSprites();

    void Unload() override;

private:
    std::vector<UISpriteData> sprites_;
    std::unordered_map<std::string, size_t> index_;
    std::shared_ptr<engine::Material> spriteMaterial_;
};
