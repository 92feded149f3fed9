#pragma once
// The set-equipment data object (registry field "_ShengZhuangData"). Partial: the set-equipment
// feature completes it; so far the amount the owned-item checks read.
#include <cstdint>
#include <map>
#include <string>

#include "ui/PadData_base.h"

class Pad_ShengZhuangData : public PadData_base {
public:
    using PadData_base::PadData_base;

    // The player's ShengYuan (item 142130), as the server last reported it.
    int ShengYuanNum = 0;
    // Holy-soul counts by key (numbered property 240); a change tells the holy panels (40368).
    std::map<int32_t, int32_t> shengHunNum;
    void UpdateShengHunNum(const std::string& value);
};
