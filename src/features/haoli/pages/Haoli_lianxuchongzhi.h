#pragma once
// The hub's continuous-charge page (tab 9): tiers by the number of days charged in the role's
// first seven days, with the event's dates and today's progress.
#include <functional>

#include "engine/object/Ref.h"
#include "features/haoli/pages/HaoliTierPage.h"

class UIButton;
class UILabel;

class Haoli_lianxuchongzhi : public HaoliTierPage {
public:
    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;

    void InitLastCharge();
    void UpdateLastCharge();
    void OnClickChargeBtn();

    // The grid and the row list are the base's (LastChargeGrid, _lastChargeList in the template).
    engine::Ref<UILabel> LastChargeTime;
    engine::Ref<UILabel> LastChargeDay;
    engine::Ref<UILabel> LastChargeDes;
    engine::Ref<UILabel> LastChargeBtnLab;
    engine::Ref<UIButton> LastChargeBtn;
};
