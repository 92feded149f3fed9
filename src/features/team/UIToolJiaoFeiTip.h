#pragma once
// The JiaoFei activity tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToolJiaoFeiTip : public engine::Behaviour, public TipShowCalls {
public:
    void Show(bool isShow) override;

    bool shown = false;
};
