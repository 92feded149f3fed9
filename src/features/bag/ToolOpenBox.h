#pragma once
// The bag-slot unlock tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolOpenBox : public engine::Behaviour, public OpenBoxTipCalls {
public:
    void Show(bool isShow, int num, int leftMax, int eachPrice, bool bag, bool useyb) override;

    bool shown = false;
    int num = 0, leftMax = 0, eachPrice = 0;
    bool bag = false, useyb = false;
};
