#pragma once
// A widget showing one whole texture (portraits, photos, loaded pictures).
#include <memory>

#include "engine/math/Rect.h"
#include "uikit/UIBasicSprite.h"

class UITexture : public UIBasicSprite {
public:
    std::shared_ptr<engine::Texture2D> mainTexture() const override { return mTexture; }
    void SetMainTexture(std::shared_ptr<engine::Texture2D> t) override;
    engine::Rect uvRect() const { return mRect; }
    void SetUvRect(engine::Rect r);

    // Native size of the texture.
    void MakePixelPerfect() override;
    std::string DumpDetails() const override;

    std::shared_ptr<engine::Texture2D> mTexture;
    engine::Rect mRect{0, 0, 1, 1};
    std::string mShaderName;
};
