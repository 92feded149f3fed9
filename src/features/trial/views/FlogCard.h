#pragma once
// One face-down reward card of an instance or hero-trial result page: its price (the first flip
// of a row is free), the tap that asks the server which reward lies under it, the turn to the
// reward when the answer comes and back again on a tap of the reward side.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "hotfix/Hook.h"

class GuiBagItem;
class TweenRotation;
class UILabel;

class FlogCard : public engine::Behaviour, public FlogCardCalls {
public:
    void Start() override;

    void SetPos(int32_t pos) override;
    void SetCost(int32_t cost) override;
    void SetReward(int32_t itemid, int32_t num) override;
    void PlayPositive() override;
    void PlayReverse();
    void ClickPositive() override;
    bool HaveClick() const override {
        CORV_HOTFIX_HOOK(bool, "__FlogCard__get_HaveClick_Boolean__Delegate", this);
        return HaveClick_;
    }
    void ResetCard();
    void ClickUIButton(engine::Ref<engine::GameObject> click);

    // ---- set by the template ----
    int32_t Type = 0;  // CopyType: 0 an instance result, 1 a hero-trial result
    engine::Ref<engine::GameObject> positive, reverse, YbIcon;
    engine::Ref<GuiBagItem> Reward;
    // The owning result page (it answers CanFlog and SetAutoFlog).
    engine::Ref<engine::Behaviour> parent, parent2;
    engine::Ref<UILabel> CostLab, HaveClickLab;
    float duration = 0.3f;

    // ---- state ----
    engine::Ref<TweenRotation> mPositiveTween, mReverseTween;
    int32_t CardPos = 0;
    int32_t Cost = 0;
    bool HaveClick_ = false;
    engine::Ref<engine::GameObject> mNowDown;

private:
    FlogCardHostCalls* Host() const;
    void Flip();
    void OnPositiveFinished();
    void OnReverseFinished();
};
