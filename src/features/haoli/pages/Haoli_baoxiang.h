#pragma once
// The hub's money-box page (tab 3): a box of rewards claimable once today's charge reaches the
// box's amount, with a countdown to midnight.
#include <functional>
#include <vector>

#include "common/TimeData.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UIButton;
class UILabel;

class Haoli_baoxiang : public PageBase {
public:
    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;
    void Update() override;

    void UpdateBaoxiang();
    void OnClickBoxChargeBtn();

    engine::Ref<UILabel> BoxTitle;
    engine::Ref<UILabel> BoxLefttime;
    engine::Ref<UILabel> BoxLeftTime;
    std::vector<engine::Ref<GuiBagItem>> BoxRewards;
    engine::Ref<UILabel> BoxPro;
    engine::Ref<UIButton> BoxBtn;
    engine::Ref<UILabel> BoxBtnLab;
    TimeData _boxLeftTime;
    int32_t _requestMoney = 0;
    float _time = 0;

private:
    bool Reached() const;
};
