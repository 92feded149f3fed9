#pragma once
// The skill information tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <functional>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolShowSkillInfoTip : public engine::Behaviour, public SkillInfoTipCalls {
public:
    // Takes DoneAct as its close action when given, moves to pos, then shows (for skillID) or hides.
    void Show(bool isShow, int skillID, std::function<void()> DoneAct, engine::Vector3 pos) override;

    bool shown = false;
    int skillID = 0;
    std::function<void()> DoneAct;
};
