#pragma once
// The new-title tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolShowGetNewTitleTip : public engine::Behaviour, public NewTitleTipCalls {
public:
    void Show(bool isShow, const void* title, std::function<void()> DoneAct) override;

    bool shown = false;
    std::function<void()> done;
};
