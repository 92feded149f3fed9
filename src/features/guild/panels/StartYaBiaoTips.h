#pragma once
// The escort start dialog: the insurance toggle with its price and the sure and cancel buttons.
// Its callbacks are replaced at each showing; a missing one is skipped.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class UILabel;
class UIToggle;

class StartYaBiaoTips : public engine::Behaviour {
public:
    void Awake() override;

    void ShowTip(int moneyNum, std::function<void()> sure, std::function<void()> cancel,
                 std::function<void(bool)> toggle);
    void OnClickSure();
    void OnClickCancel();
    void OnClickToggle();
    void Disable();

    std::vector<engine::Ref<UILabel>> TextDes;
    engine::Ref<UILabel> NeedMoneyNum;
    engine::Ref<UIToggle> Toggle;

    std::function<void()> ActionOnSure, ActionOnCancel;
    std::function<void(bool)> ActionOnToggle;
};
