#pragma once
// A count-reward row of a lottery wheel: the reward for reaching a number of draws, claimable
// once. The owning panel decides its state, claimed mark and red dot; the two wheels' rows differ
// only in the claim they send (the operator lottery's, or the server lottery's in
// LotteryNormalCntRank).
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"

class GuiBagItem;
class PadBase;
class UIButton;
class UILabel;
class UITexture;

class LotteryCntRank : public engine::Behaviour {
public:
    void Init();
    void SetItem(BagItemPtr item, int32_t cnt);
    void SetState(bool state);
    void SetGot(bool show);
    void SetRed(bool show);
    void OnClickGet();
    // The tap on the row's item: the claim when claimable, else the item's tip.
    void OnClickBagitem();

    // Set by the row template.
    engine::Ref<PadBase> Father;
    engine::Ref<UILabel> CntLab;
    engine::Ref<GuiBagItem> Item;
    engine::Ref<engine::GameObject> Effect, Red;
    engine::Ref<UITexture> Got;
    engine::Ref<UIButton> GetBtn;

    bool State = false;
    int32_t Cnt = 0;
    bool first = true;

protected:
    virtual void SendClaim();

private:
    BagItemPtr item_;
};

class LotteryNormalCntRank : public LotteryCntRank {
protected:
    void SendClaim() override;
};
