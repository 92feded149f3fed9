#pragma once
// Requests of CServicesPet: each fills its message from the arguments, in field order, and sends it.
// Fields the caller leaves at their defaults stay off the wire.
#include <cstdint>
#include <string>
#include <vector>

namespace Com::Message {
class FoodItem;
class recProValue;
}  // namespace Com::Message

class CServicesPet {
public:
    static void SendChosePet(int32_t ID, int32_t Chose);
    static void SendPetInitMsg();
    static void SendPutFeedMsg(int32_t Type, int32_t ID);
    static void SendWashPet(int32_t Type, int32_t ID, const std::vector<Com::Message::recProValue>& LockIdx);
    static void SendChangePetSkill(int32_t Type, int32_t SkillID, int32_t Idx);
    static void SendPetTransfromMsg(int32_t ID);
    static void SendFeedPetMsg(int32_t ID, int32_t PetID, int32_t Type, const std::vector<Com::Message::FoodItem>& FoodItem);
    static void SendOnekEyFeedPetMsg(int32_t ID, int32_t PetID, int32_t Type, const std::vector<Com::Message::FoodItem>& FoodItem);
    static void SendUpGradeLevelMsg(int32_t ID, int32_t Type, int32_t ItemID, int32_t Cnt);
    static void SendPetUpStarMsg(int32_t ID, int32_t Type, int32_t CostItemCnt, int32_t CostUnItemCnt);
    static void SendPetZzMsg(int32_t ID, int32_t Type);
    static void SendExpedition(int32_t Type, int32_t ExpeditionID, int32_t PutPetID, int32_t Id, int32_t Cnt);
    static void SendHandBookMsg(int32_t Type, int32_t HandBookID);
    static void SendUpPetHomeMsg(int32_t ID);
    static void SendPutIntoHomeMsg(int32_t Type, int32_t ID, int32_t PlayerBackpackID);
    static void SendPetSkillUp(int32_t Type, int32_t ID, int32_t SkillID);
};
