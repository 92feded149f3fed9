#pragma once
#include "hotfix/Hook.h"
// The red dots of one gem hole of a worn slot.
class InlayItemRed {
public:
    bool CanRed() const {
        CORV_HOTFIX_HOOK(bool, "__InlayItemRed__CanRed_Boolean__Delegate", this);
        return CanInlayStone || CanUpLevelStone || CanExtraction;
    }

    bool CanInlayStone = false;
    bool CanUpLevelStone = false;
    bool CanExtraction = false;
};
