#pragma once
// A sprite of an atlas. A grey sprite keeps its picture and is marked to draw without colour.
#include <memory>
#include <string>

#include "uikit/UIBasicSprite.h"

class UIAtlas;
struct UISpriteData;

class UISprite : public UIBasicSprite {
public:
    std::shared_ptr<UIAtlas> atlas() const { return mAtlas; }
    void SetAtlas(std::shared_ptr<UIAtlas> a);
    const std::string& spriteName() const { return mSpriteName; }
    void SetSpriteName(std::string name);
    // The atlas entry of the sprite (null when the atlas or the name is missing).
    const UISpriteData* GetAtlasSprite() const;
    bool isValid() const { return GetAtlasSprite() != nullptr; }

    bool isGray() const { return mGray; }
    void SetGray(bool gray);

    // Native size of the atlas entry (sliced and tiled sprites keep their size).
    void MakePixelPerfect() override;
    void MaterialKeyInto(std::string& out) const override;
    std::shared_ptr<engine::Texture2D> mainTexture() const override;
    engine::Vector4 border() const;
    std::string DumpDetails() const override;

    std::shared_ptr<UIAtlas> mAtlas;
    std::string mSpriteName;
    bool mGray = false;
};
