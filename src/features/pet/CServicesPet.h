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
    // One food record built for this request; PetID goes out only above 0.
    static void SendFeedPetMsg(int32_t id, int32_t petId, int32_t type, int32_t foodItemId, int32_t foofItemCnt,
                               bool isBestFood);
    // Type 1 with the records of the list in order.
    static void SendOnekEyFeedPetMsg(int32_t id, int32_t petId, const std::vector<Com::Message::FoodItem>& list);
    static void SendUpGradeLevelMsg(int32_t ID, int32_t Type, int32_t ItemID, int32_t Cnt);
    static void SendPetUpStarMsg(int32_t ID, int32_t Type, int32_t CostItemCnt, int32_t CostUnItemCnt);
    static void SendPetZzMsg(int32_t ID, int32_t Type);
    // Only the fields of the type: 1 start (map row, pet, id), 3 and 5 the run's id, 4 its id and count;
    // 2 (collect) carries the type alone.
    static void SendExpedition(int32_t Type, int32_t ExpeditionID, int32_t PutPetID, int32_t Id, int32_t Cnt);
    static void SendHandBookMsg(int32_t Type, int32_t HandBookID);
    static void SendUpPetHomeMsg(int32_t ID);
    static void SendPutIntoHomeMsg(int32_t Type, int32_t ID, int32_t PlayerBackpackID);
    static void SendPetSkillUp(int32_t Type, int32_t ID, int32_t SkillID);
};
