#pragma once
// The NPCs that follow the player during a task. Partial: the task code completes it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/NumberFormat.h"
#include "hotfix/Hook.h"

class TaskFollowNpcInfo {
public:
    int32_t TaskID = 0;
    std::vector<int32_t> NpcFollowerIDs;

    // "task,npc,npc...". Parts that are not numbers are skipped (a task id that is not a
    // number leaves TaskID as it was).
    void ReadInfo(std::string_view text) {
        CORV_HOTFIX_HOOK(void, "__TaskFollowNpcInfo__ReadInfo_String_Void__Delegate", this, text);
        size_t comma = text.find(',');
        if (auto task = common::NumberFormat::ParseInt32(text.substr(0, comma))) TaskID = *task;
        while (comma != std::string_view::npos) {
            size_t start = comma + 1;
            comma = text.find(',', start);
            auto id = common::NumberFormat::ParseInt32(text.substr(start, comma == std::string_view::npos ? comma : comma - start));
            if (id) NpcFollowerIDs.push_back(*id);
        }
    }
};
