#pragma once
// The chapter data (the registry's "Pad_ChapterData"). Partial: which chapter tasks have had
// their reward, from the login data; the chapter feature completes it (its panel, the reward
// requests and their replies).
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/PadData_base.h"

class Pad_ChapterData : public PadData_base {
public:
    Pad_ChapterData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // Chapter type -> its task ids in table order, built from the chapter-reward table on
    // first use.
    std::map<int32_t, std::vector<int32_t>> ChapterTasks;
    // Task id -> its reward has been taken.
    std::map<int32_t, bool> Rewarded;

    // The rewards taken (task id, value pairs): each task id is marked rewarded.
    void OnGetRewardInfo(const std::vector<std::pair<int32_t, int32_t>>& rewards);

private:
    void BuildIndex();
    bool indexed_ = false;
};
