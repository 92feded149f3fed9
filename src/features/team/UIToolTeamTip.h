#pragma once
// A team request tip: the invite text, its actions, a count and the switch that asks for no more such dialogs. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToolTeamTip : public engine::Behaviour, public TeamTipCalls {
public:
    void ClearSwitch() override;
    void SetData(const std::string& title, std::function<void()> sure, std::function<void()> cancel, int time, bool openSwitch, int type) override;
    bool ShowTips() const override { return ShowTips_; }

    bool shown = false;
    // Cleared by the player's switch: no more dialogs of this kind.
    bool ShowTips_ = true;
    bool switchShown = false;
    int time = 0;
    int titleType = 0;
    std::string inviteText;
    std::function<void()> sure_, cancel_;
};
