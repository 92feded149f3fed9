#pragma once
// The hub's consumption page (tab 14): tiers for the diamonds spent during the event, claimable
// ones first, with the amount spent and the event's time left.
#include <functional>

#include "engine/object/Ref.h"
#include "features/haoli/pages/HaoliTierPage.h"

class UIButton;
class UILabel;

class Haoli_xiaohao : public HaoliTierPage {
public:
    // The link-table row the spend button follows.
    static constexpr int kCostLink = 15004;

    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;
    void Update() override;

    void UpdateCost();
    void OnClickChargeBtn();

    engine::Ref<UILabel> ChargeTitle;
    engine::Ref<UILabel> ChargeDes;
    engine::Ref<UILabel> ChargeDes2;
    engine::Ref<UILabel> ChargeBtnLab;
    engine::Ref<UILabel> CurChargeValue;
    engine::Ref<UILabel> ChargeLeftTime;
    engine::Ref<UIButton> ChargeBtn;
};
