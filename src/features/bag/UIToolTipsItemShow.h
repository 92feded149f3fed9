#pragma once
// The item list tip with one action button. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class UIToolTipsItemShow : public engine::Behaviour, public ItemsShowTipCalls {
public:
    void Show(bool show, const std::vector<BagItemPtr>* items, std::function<void()> act, const std::string& title, const std::string& desc, const std::string& button, bool gray) override;

    bool shown = false;
    std::vector<BagItemPtr> items;
    std::function<void()> action;
    std::string title, desc, button;
    bool gray = false;
};
