#pragma once
// The panel that shows another player's information (template "Pad_LookInfo"). So far: the
// show with the player looked at and the tab.
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

class Pad_LookPlayerInfo : public PadBase, public LookInfoCalls {
public:
    using PadBase::ShowPad;
    // Shows or hides through the two-argument show, then keeps cid and switches tab type on.
    void ShowPad(bool isShow, int cid, int type) override;

    // The player being looked at.
    static inline int _cid = 0;
};
