#pragma once
// The sweep reward tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <functional>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToolSaoDangTip : public engine::Behaviour, public SaoDangTipCalls {
public:
    // One row per sweep of awards (filled by the instance feature); closeAc runs at its close.
    void ShowAwardItemWindow(const std::vector<SaoDangData>* awards, std::function<void()> closeAc) override;
    void Show(bool isShow) override;

    bool shown = false;
    std::function<void()> closeAc;
};
