/*
 * Registers the fields that say how a picture fills its rectangle and gives each a setter that
 * stores a new value and then calls MarkAsChanged; setting the value already held returns early
 * and marks nothing.
 */
#include "uikit/UIBasicSprite.h"

#include <fmt/format.h>

#include "engine/dump/DumpWriter.h"
#include "engine/object/TypeRegistry.h"

using namespace engine;

CORV_TYPE(UIBasicSprite, UIWidget, Field("mType", &UIBasicSprite::mType),
          Field("mFillDirection", &UIBasicSprite::mFillDirection), Field("mFillAmount", &UIBasicSprite::mFillAmount),
          Field("mInvert", &UIBasicSprite::mInvert), Field("mFlip", &UIBasicSprite::mFlip));

void UIBasicSprite::SetType(Type t) {
    if (t == mType) return;
    mType = t;
    MarkAsChanged();
}
void UIBasicSprite::SetFillDirection(FillDirection d) {
    if (d == mFillDirection) return;
    mFillDirection = d;
    MarkAsChanged();
}
void UIBasicSprite::SetFillAmount(float f) {
    // Clamping comes before the comparison, so setting 1.7 on a sprite already at 1 counts as no
    // change.
    f = Mathf::Clamp01(f);
    if (f == mFillAmount) return;
    mFillAmount = f;
    MarkAsChanged();
}
void UIBasicSprite::SetInvert(bool v) {
    if (v == mInvert) return;
    mInvert = v;
    MarkAsChanged();
}
void UIBasicSprite::SetFlip(Flip f) {
    if (f == mFlip) return;
    mFlip = f;
    MarkAsChanged();
}

std::string UIBasicSprite::DumpDetails() const {
    if (mType == Type::Filled) return "fill=" + DumpWriter::Num(mFillAmount);
    return {};
}
