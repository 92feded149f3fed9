/*
 * Holds the fill mode, direction, amount, inversion and flip that picture-drawing widgets have in
 * common, read through accessors and changed through setters.
 */
#pragma once
// Shared state of sprites and textures: how the picture fills the rectangle.
#include "uikit/UIWidget.h"

class UIBasicSprite : public UIWidget {
public:
    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3, Advanced = 4 };
    enum class FillDirection { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
    enum class Flip { Nothing = 0, Horizontally = 1, Vertically = 2, Both = 3 };

    Type type() const { return mType; }
    void SetType(Type t);
    FillDirection fillDirection() const { return mFillDirection; }
    void SetFillDirection(FillDirection d);
    // 0..1, for filled sprites.
    float fillAmount() const { return mFillAmount; }
    void SetFillAmount(float f);
    bool invert() const { return mInvert; }
    void SetInvert(bool v);
    Flip flip() const { return mFlip; }
    void SetFlip(Flip f);

    // The fields are public, which lets the type registration take pointers to them; a direct
    // write skips the clamp and the change mark of the setters.
    Type mType = Type::Simple;
    FillDirection mFillDirection = FillDirection::Radial360;
    float mFillAmount = 1;
    bool mInvert = false;
    Flip mFlip = Flip::Nothing;

    std::string DumpDetails() const override;
};
