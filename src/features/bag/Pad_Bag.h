#pragma once
// The bag panel, supplied with the UI root. So far: opening on a page and its 3D model.
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

class Pad_Bag : public PadBase, public BagModelCalls {
public:
    using PadBase::ShowPad;
    // Shows or hides with the world mask; when shown, opens page type with its tab on.
    void ShowPad(bool isShow, int type) override;
    // Shows or hides the child "Model" (the role's model in the bag).
    void ShowModel(bool isShow) override;
    // The panel fully shown or see-through (a cutscene hides the UI without closing it).
    void ChangeAlpha(bool isShow);
    // A level change: the attribute page redraws from the role record (the bag holds no
    // attribute page yet, so only a script gives it work).
    void RefreshWhenLevelUp();
};
