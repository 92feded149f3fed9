#pragma once
// The team-instance ready check: instance and players ready. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToolEnterTeamTip : public engine::Behaviour, public EnterTeamTipCalls {
public:
    void Show(bool isShow, int id, int num) override;

    bool shown = false;
    int instanceId = 0;
    int readyNum = 0;
};
