#pragma once
// Requests of CServicesSkill: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesSkill {
public:
    static void SendRecommendPoint();
    static void SendSaveRecommendPoint();
    static void SendAddTalentSkill(int32_t SkillID, int32_t Type);
};
