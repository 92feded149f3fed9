#pragma once
// The embrace buffs of a task, one per sex. Partial: the task code completes it.
#include <cstdint>

class TaskEmbraceNpcInfo {
public:
    TaskEmbraceNpcInfo() = default;
    TaskEmbraceNpcInfo(int32_t taskid, int32_t buffid_man, int32_t buffid_nv)
        : TaskID(taskid), BuffID_Man(buffid_man), BuffID_Nv(buffid_nv) {}

    int32_t TaskID = 0;
    int32_t BuffID_Man = 0;
    int32_t BuffID_Nv = 0;
};
