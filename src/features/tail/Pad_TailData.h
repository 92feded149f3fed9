#pragma once
// The tail data object (registry field "TailData"). Partial: the tail feature completes it;
// so far the model of a tail level.
#include <cstdint>
#include <utility>
#include <vector>

#include "ui/PadData_base.h"

class Pad_TailData : public PadData_base {
public:
    using PadData_base::PadData_base;

    // MODEL_ID of the tail row of that level; 0 without one.
    int32_t GetTailModel(int32_t taillvl);

    // Base skill id -> levels the worn tail adds to that skill, in the server's order.
    std::vector<std::pair<int32_t, int32_t>> CurSkills;
};
