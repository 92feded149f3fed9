#pragma once
// The menu of actions on another player: one button per entry. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToolCheckInfoTip : public engine::Behaviour, public CheckInfoTipCalls {
public:
    void Show(const std::vector<int>* BtnName, const std::string& name, uint32_t cid, bool IsShow, std::function<void()> OnClose, uint32_t lvl, uint32_t carr, uint32_t sex) override;

    bool shown = false;
    std::vector<int> buttons;
    std::string playerName;
    uint32_t playerId = 0, level = 0, career = 0, sex = 0;
    std::function<void()> onClose;
};
