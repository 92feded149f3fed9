#pragma once
// The NPCs that follow the player from the acceptance of a task until the submission of one: one
// entry of the general values "taskaddfollownpc" and "taskremovefollownpc".
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A piece of an entry that is empty or not a whole number.
class TaskInfoFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TaskFollowNpcInfo {
public:
    int32_t TaskID = 0;
    std::vector<int32_t> NpcFollowerIDs;

    // "task,npc,npc...": the task id, then the followers appended in order. Strict: an empty or
    // non-numeric piece throws TaskInfoFormatError; what was read before it stays.
    void ReadInfo(std::string_view taskInfo);
};
