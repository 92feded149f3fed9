#pragma once
// The hub's charge-reward page (tab 2): tiers unlocked by the diamonds charged during the charge
// event, claimable ones first, with the amount charged and the event's time left.
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "features/haoli/pages/HaoliTierPage.h"

class UIButton;
class UIGrid;
class UILabel;
class tempChargeItem;
struct T_base_pay_reward;

class Haoli_chongzhi : public HaoliTierPage {
public:
    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;
    void Update() override;

    void UpdateCharge();
    void OnClickChargeBtn();
    // The tiers of a type in table order, the received ones moved behind the others.
    static std::vector<const T_base_pay_reward*> SortChargeList(int type);

    engine::Ref<UILabel> ChargeTitle;
    engine::Ref<UILabel> ChargeDes;
    engine::Ref<UILabel> ChargeBtnLab;
    engine::Ref<UILabel> CurChargeValue;
    engine::Ref<UILabel> ChargeLeftTime;
    engine::Ref<UIButton> ChargeBtn;
};
