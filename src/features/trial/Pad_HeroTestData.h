#pragma once
// The hero-trial data object (registry field "HeroTestData"). Partial: the entry count the
// mystery-realm link checks; the trials feature completes it.
#include <cstdint>
#include <string>
#include <utility>

#include "ui/PadData_base.h"

class Pad_HeroTestData : public PadData_base {
public:
    Pad_HeroTestData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}
    static Pad_HeroTestData* Get();

    int32_t EnterCnt = 0;  // hero-trial entries made today
    int32_t BuyCnt = 0;    // hero-trial entries bought today
};
