/*
 * Shows one named entry of an atlas. The setters mark the widget as changed only when a value
 * differs, so setting the same value again costs nothing. Size and border look the entry up by
 * name on each call and keep no pointer to it, so a missing atlas, name or entry is handled at the
 * time of use.
 */
#include "uikit/UISprite.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/dump/DumpWriter.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "uikit/UIAtlas.h"

using namespace engine;

CORV_TYPE(UISprite, UIBasicSprite, Field("mAtlas", &UISprite::mAtlas), Field("mSpriteName", &UISprite::mSpriteName),
          Field("mGray", &UISprite::mGray));

void UISprite::SetAtlas(std::shared_ptr<UIAtlas> a) {
    if (a == mAtlas) return;
    mAtlas = std::move(a);
    MarkAsChanged();
}

void UISprite::SetSpriteName(std::string name) {
    if (name == mSpriteName) return;
    mSpriteName = std::move(name);
    MarkAsChanged();
}

const UISpriteData* UISprite::GetAtlasSprite() const {
    if (!mAtlas || mSpriteName.empty()) return nullptr;
    return mAtlas->GetSprite(mSpriteName);
}

void UISprite::SetGray(bool gray) {
    if (gray == mGray) return;
    mGray = gray;
    MarkAsChanged();
}

void UISprite::MakePixelPerfect() {
    UIWidget::MakePixelPerfect();
    if (mType == Type::Sliced || mType == Type::Tiled) return;
    const UISpriteData* sp = GetAtlasSprite();
    if (!sp) return;
    int w = sp->width + sp->paddingLeft + sp->paddingRight;
    int h = sp->height + sp->paddingTop + sp->paddingBottom;
    // Odd sides grow by one, so both end up even: 31 pixels with 2 of padding make 33, then 34.
    if (w & 1) ++w;
    if (h & 1) ++h;
    SetDimensions(w, h);
}

void UISprite::MaterialKeyInto(std::string& out) const {
    out.clear();
    if (!mAtlas) return;
    // Grey sprites draw with a second material of the atlas.
    out.append("atlas:").append(mAtlas->name());
    // The suffix keeps grey and coloured sprites of one atlas from sharing a material key.
    if (mGray) out.append("#gray");
}

std::shared_ptr<Texture2D> UISprite::mainTexture() const { return mAtlas ? mAtlas->texture : nullptr; }

Vector4 UISprite::border() const {
    const UISpriteData* sp = GetAtlasSprite();
    if (!sp) return {};
    // The order is left, bottom, right, top.
    return Vector4(float(sp->borderLeft), float(sp->borderBottom), float(sp->borderRight), float(sp->borderTop));
}

std::string UISprite::DumpDetails() const {
    std::string s = "sprite " + DumpWriter::Quote(mSpriteName);
    if (mAtlas) s += " atlas=" + mAtlas->name();
    if (mGray) s += " grey";
    std::string base = UIBasicSprite::DumpDetails();
    if (!base.empty()) s += " " + base;
    return s;
}
