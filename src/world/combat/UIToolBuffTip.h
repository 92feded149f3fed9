#pragma once
// The buff description tip with its anchor `pos`. Partial: its feature completes it; the tips layer calls it
// through ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "ui/tips/FeatureTipCalls.h"

namespace engine {
class Transform;
}

class UIToolBuffTip : public engine::Behaviour, public BuffTipCalls {
public:
    // Without flag hides the tip; with it keeps desc and the moment (seconds since 1970-01-01)
    // the tip counts down to, or shows desc as it is for 0 or less.
    void ShowData(bool flag, const std::string& desc, int64_t endtime) override;
    engine::Ref<engine::Transform> Anchor() override { return pos; }

    engine::Ref<engine::Transform> pos;
    bool shown = false;
    std::string desc;
    int64_t endtime = 0;
};
