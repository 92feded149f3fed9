/*
 * Holds a texture and a UV rectangle whose setters call MarkAsChanged only on a real change, and
 * sizes the widget from the part of the texture that the rectangle covers.
 */
#include "uikit/UITexture.h"

#include <fmt/format.h>

#include "engine/asset/Texture2D.h"
#include "engine/dump/DumpWriter.h"
#include "engine/object/TypeRegistry.h"

using namespace engine;

CORV_TYPE(UITexture, UIBasicSprite, Field("mTexture", &UITexture::mTexture), Field("mRect", &UITexture::mRect),
          Field("mShaderName", &UITexture::mShaderName));

void UITexture::SetMainTexture(std::shared_ptr<Texture2D> t) {
    if (t == mTexture) return;
    mTexture = std::move(t);
    MarkAsChanged();
}

void UITexture::SetUvRect(Rect r) {
    if (r == mRect) return;
    mRect = r;
    MarkAsChanged();
}

void UITexture::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    if (mType == Type::Sliced || mType == Type::Tiled || !mTexture) return;
    // Only the part inside mRect counts, cut to whole pixels; odd sizes then grow by one, so a 101
    // x 64 texture with the full rectangle gives 102 x 64.
    int w = int(float(mTexture->width()) * mRect.width), h = int(float(mTexture->height()) * mRect.height);
    if (w & 1) ++w;
    if (h & 1) ++h;
    SetDimensions(w, h);
}

std::string UITexture::DumpDetails() const {
    std::string s = "texture " + (mTexture ? DumpWriter::Quote(mTexture->name()) : std::string("none"));
    std::string base = UIBasicSprite::DumpDetails();
    if (!base.empty()) s += " " + base;
    return s;
}
