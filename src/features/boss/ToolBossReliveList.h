#pragma once
// The boss revival list. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolBossReliveList : public engine::Behaviour, public BossReliveListCalls {
public:
    void Show(bool isShow) override;
    // Opens the list for a boss type (the boss feature asks the death times and fills it).
    void ShowBoss(int bossType) override;

    bool shown = false;
    int bossType = 0;
};
