#pragma once
// The chapter-opening tip. Partial: its feature completes it; the tips layer calls it through
// ui/tips/FeatureTipCalls.h.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolOpenChapter : public engine::Behaviour, public OpenChapterTipCalls {
public:
    void Show(int taskid, bool isShow) override;

    bool shown = false;
    int taskid = 0;
};
