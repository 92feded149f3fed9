#pragma once
// The first-recharge panel: the gift's rewards (common reward 3), the first reward's name and one
// button that goes charging, claims, or tells that the reward was received.
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PadBase.h"

class GuiBagItem;
class UILabel;
class UITexture;

class Pad_FirstCharge : public PadBase {
public:
    // The common reward that holds the gift.
    static constexpr int kGiftReward = 3;

    void Awake() override;
    void OnEnable() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void ShowPad(bool isShow) override;
    using PadBase::ShowPad;

    void InitFirstData();
    void UpdateBtn();
    void OnClickFunBtn();
    void OnClickCloseBtn();

    engine::Ref<UITexture> Bg;
    std::vector<engine::Ref<GuiBagItem>> Rewards;
    engine::Ref<UILabel> SpecialName;
    engine::Ref<UILabel> FunBtnLab;
    engine::Ref<UILabel> PriceLab;
    engine::Ref<UILabel> PriceValueLab;
};
