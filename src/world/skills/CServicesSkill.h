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
    static void SendGetSkillData();
    static void SendGetSkillPosData();
    static void SendPutOnSkillPos(int32_t pos, int32_t targetID, int32_t type);
    static void SendDownSkillPos(int32_t pos);
    static void SendPutOnBdSkil(int32_t targetId, int32_t changeId, int32_t type);
    static void SendZdSkillUpgrade(int32_t id, int32_t type);
    static void SendFzSkillUpgrade(int32_t id, int32_t type);
    static void SendBdSkillUpgrade(int32_t id);
    static void SendSkillReset(int32_t type);
    static void SendUpSkillAmbit(int32_t ambitId, int32_t baseSkillId);
};
