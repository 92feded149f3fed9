#pragma once
// The marriage dialog. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolMarryTip : public engine::Behaviour, public TipShowCalls, public MarryTipCalls {
public:
    void Show(bool isShow) override;
    void Show(const std::string& desc, const std::string& second, const std::string& btn_ok, const std::string& btn_cancel, std::function<void()> sure, std::function<void()> cancel, bool oneBtn, int alignment) override;

    bool shown = false;
    std::string desc, second, okText, cancelText;
    std::function<void()> sure_, cancel_;
    bool oneBtn = false;
    int alignment = 0;
};
