#pragma once
// Requests of CServicesPartner: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

class CServicesPartner {
public:
    static void SendParnterFight(int32_t PartnerID, int32_t Status);
    static void SendParnterFUTI(int32_t PlayerBackpackID, int32_t Pos);
    static void SendParnterDetach(int32_t PlayerBackpackID, int32_t Pos);
    static void InitParnterPartnerData(int32_t Type);
    static void SendParnterChangeName(int32_t PlayerBackpackID, const std::string& PartnerName);
    static void SendParnterSkillRemove(int32_t PlayerBackpackID, int32_t SkillID);
    static void SendParnterSkillUpgrade(int32_t PlayerBackpackID, int32_t SkillID);
    static void SendParnterUpgrade(int32_t Type, int32_t PlayerPartnerID, int32_t PartnerID, int32_t Flag);
    static void SendPartnerUpZIZHI(int32_t PlayerBakcpackID);
};
