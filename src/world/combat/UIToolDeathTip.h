#pragma once
// The death dialog. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToolDeathTip : public engine::Behaviour, public DeathTipCalls {
public:
    // Takes the given confirm and cancel actions (each only when given) and shows the dialog of
    // that type naming the killer.
    void Show(std::function<void()> sure, std::function<void()> cancel, const std::string& atkerName,
              int type) override;

    bool shown = false;
    std::function<void()> sure;
    std::function<void()> cancel;
    std::string atkerName;
    int type = 0;
};
