#pragma once
// The panel that shows another player's information (template "Pad_LookInfo"). So far: the
// show with the player looked at and the tab, and the note of a fresh answer.
#include "ui/FeaturePadCalls.h"
#include "ui/PadBase.h"

class Pad_LookPlayerInfo : public PadBase, public LookInfoCalls {
public:
    using PadBase::ShowPad;
    // Shows or hides through the two-argument show, then keeps cid and switches tab type on.
    void ShowPad(bool isShow, int cid, int type) override;
    // A fresh answer about cid: while the view shows cid, its model is to be rebuilt.
    void TryRefreshModel(int cid) override;
    // The player whose model waits to be rebuilt from a fresh answer (0: none).
    int modelRefreshCid = 0;

    // The player being looked at.
    static inline int _cid = 0;
};
