#pragma once
// Requests of CServicesAchievement: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesAchievement {
public:
    static void GetAchievementData();
    static void GetAchievementAward(int32_t AimID);
};
