#pragma once
// The mount panel's UI messages, posted by the mount data object after each change.
#include <cstdint>

enum class PadMountEvents : uint16_t {
    Initial = 40097,
    ActiveMountRes = 40098,
    UpStarMountRes = 40099,
    WashItemRes = 40100,
    WashSaveRes = 40101,
    WashAddNumRes = 40102,
    ActiveTransfromRes = 40103,
    TransfromMountRes = 40104,
    UpGradeSkillRes = 40105,
    ChangeUseSkill = 40106,
    MaxValue = 40111,
};
