#pragma once
// Requests of CServicesTransform: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesTransform {
public:
    static void SendBianShenAdvance(int32_t BianshenID, int32_t ItemID, int32_t ItemNum, int32_t Type);
    static void SendBianShenBuyTalent(int32_t BianshenId);
    static void SendBianShenEquip(int32_t BianshenID);
    static void SendBianshenShulianGetAwd(int32_t BianshenID);
    static void SendBianShenSkillUpLvl(int32_t BianshenID, int32_t SkillId, int32_t Type);
    static void SendBianShenUpLevel(int32_t BianshenID);
    static void SendBianShenResetTalent(int32_t BianshenID);
    static void SendSynBianShenShulian();
};
