/*
 * Turns plain arguments into the protobuf requests about pets and sends them on the shared client
 * handle. No state is kept between calls, no argument is range-checked and nothing is returned;
 * PetData changes its pets when the server's messages reach its own handlers. The two food senders
 * build on FeedMessage, and SendExpedition chooses its fields by type, while the other senders
 * copy each argument into its field.
 */
#include "features/pet/CServicesPet.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/mount.pb.h"
#include "protocol/proto/pet.pb.h"
#include "protocol/proto/pet_home.pb.h"

namespace {

// The feed requests share one message; a pet id of 0 or below stays off the wire.
Com::Message::C_PET_UPGRADE FeedMessage(int32_t id, int32_t petId, int32_t type) {
    // The message has no food items yet; both callers append theirs before sending.
    Com::Message::C_PET_UPGRADE msg;
    msg.set_id(id);
    if (petId > 0) msg.set_petid(petId);
    msg.set_type(type);
    return msg;
}

}  // namespace

// PetData::GetRandomList passes the owned pet's Id and the PET_ID of the drawn evolution row, so
// Chose is a row's id there and not a list index.
void CServicesPet::SendChosePet(int32_t ID, int32_t Chose) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendChosePet_Int32_Int32_Void__Delegate", nullptr, ID, Chose);
    Com::Message::C_PET_CHOSE msg;
    msg.set_id(ID);
    msg.set_chose(Chose);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesPet::SendPetInitMsg() {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendPetInitMsg_Void__Delegate", nullptr);
    Com::Message::C_PET_INIT msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Despite the name this sends C_PET_PUTON; food goes out in C_PET_UPGRADE through the two senders
// further down.
void CServicesPet::SendPutFeedMsg(int32_t Type, int32_t ID) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendPutFeedMsg_Int32_Int32_Void__Delegate", nullptr, Type, ID);
    Com::Message::C_PET_PUTON msg;
    msg.set_type(Type);
    msg.set_id(ID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesPet::SendWashPet(int32_t Type, int32_t ID, const std::vector<Com::Message::recProValue>& LockIdx) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendWashPet_Int32_Int32_List_Void__Delegate", nullptr, Type, ID, LockIdx);
    Com::Message::C_PET_RECOMBINE msg;
    msg.set_type(Type);
    msg.set_id(ID);
    // Each record is copied into the message, so the caller keeps its list. An empty list sends
    // the request with no lock entries.
    for (const auto& v : LockIdx) *msg.add_lockidx() = v;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesPet::SendChangePetSkill(int32_t Type, int32_t SkillID, int32_t Idx) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendChangePetSkill_Int32_Int32_Int32_Void__Delegate", nullptr, Type, SkillID, Idx);
    Com::Message::C_PET_SKILL_INFO msg;
    msg.set_type(Type);
    msg.set_skillid(SkillID);
    msg.set_idx(Idx);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The matching S_PET_TRANSFORMATION message is applied by the second overload of
// PetData::GetPetUpStarRes, which is worth knowing when tracing a transformation.
void CServicesPet::SendPetTransfromMsg(int32_t ID) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendPetTransfromMsg_Int32_Void__Delegate", nullptr, ID);
    Com::Message::C_PET_TRANSFORMATION msg;
    msg.set_id(ID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesPet::SendFeedPetMsg(int32_t id, int32_t petId, int32_t type, int32_t foodItemId, int32_t foofItemCnt,
                                  bool isBestFood) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendFeedPetMsg_Int32_Int32_Int32_Int32_Int32_Boolean_Void__Delegate", nullptr,
                     id, petId, type, foodItemId, foofItemCnt, isBestFood);
    Com::Message::C_PET_UPGRADE msg = FeedMessage(id, petId, type);
    // The new record belongs to msg, so it is filled in place and must not be deleted here. This
    // request carries exactly one record.
    Com::Message::FoodItem* food = msg.add_fooditem();
    food->set_itemid(foodItemId);
    food->set_cnt(foofItemCnt);
    food->set_isbestfood(isBestFood);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesPet::SendOnekEyFeedPetMsg(int32_t id, int32_t petId, const std::vector<Com::Message::FoodItem>& list) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendOnekEyFeedPetMsg_Int32_Int32_List_Void__Delegate", nullptr, id, petId, list);
    // The type is fixed at 1, so callers cannot choose it as they can in SendFeedPetMsg. An empty
    // list still sends a request, with no food in it.
    Com::Message::C_PET_UPGRADE msg = FeedMessage(id, petId, 1);
    for (const auto& v : list) *msg.add_fooditem() = v;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Changes no pet locally: the level and experience change when PetData::GetPetUpLevelRes applies
// an S_PET_UPGRADE_LEVEL message.
void CServicesPet::SendUpGradeLevelMsg(int32_t ID, int32_t Type, int32_t ItemID, int32_t Cnt) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendUpGradeLevelMsg_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, ID, Type, ItemID, Cnt);
    Com::Message::C_PET_UPGRADE_LEVEL msg;
    msg.set_id(ID);
    msg.set_type(Type);
    msg.set_itemid(ItemID);
    msg.set_cnt(Cnt);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesPet::SendPetUpStarMsg(int32_t ID, int32_t Type, int32_t CostItemCnt, int32_t CostUnItemCnt) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendPetUpStarMsg_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, ID, Type, CostItemCnt, CostUnItemCnt);
    Com::Message::C_PET_UPGRADE_STAR msg;
    msg.set_id(ID);
    msg.set_type(Type);
    msg.set_costitemcnt(CostItemCnt);
    msg.set_costunitemcnt(CostUnItemCnt);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The new values arrive in S_PET_UPGRADE_ZZ, and PetData::GetPetZzRes then writes the level,
// experience and PetId along with the Zz fields.
void CServicesPet::SendPetZzMsg(int32_t ID, int32_t Type) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendPetZzMsg_Int32_Int32_Void__Delegate", nullptr, ID, Type);
    Com::Message::C_PET_UPGRADE_ZZ msg;
    msg.set_id(ID);
    msg.set_type(Type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesPet::SendExpedition(int32_t Type, int32_t ExpeditionID, int32_t PutPetID, int32_t Id, int32_t Cnt) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendExpedition_Int32_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, Type, ExpeditionID, PutPetID, Id, Cnt);
    Com::Message::C_PET_EXPEDITION msg;
    msg.set_type(Type);
    // Arguments that the type does not use are dropped, so their values do not matter.
    // SendExpedition(4, 9, 12, 30, 2) sends type 4, id 30 and count 2, and leaves out the 9 and
    // the 12.
    switch (Type) {
    case 1:
        msg.set_expeditionid(ExpeditionID);
        msg.set_putpetid(PutPetID);
        msg.set_id(Id);
        break;
    case 3:
    case 5: msg.set_id(Id); break;
    case 4:
        msg.set_id(Id);
        msg.set_cnt(Cnt);
        break;
    // A type without a case is still sent, with nothing but its type.
    default: break;
    }
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesPet::SendHandBookMsg(int32_t Type, int32_t HandBookID) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendHandBookMsg_Int32_Int32_Void__Delegate", nullptr, Type, HandBookID);
    Com::Message::C_PET_HANDBOOK msg;
    msg.set_type(Type);
    msg.set_handbookid(HandBookID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// C_PET_HOME carries the home request and C_PET_PUTON_HOME the one below; the names are close, but
// the messages are different.
void CServicesPet::SendUpPetHomeMsg(int32_t ID) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendUpPetHomeMsg_Int32_Void__Delegate", nullptr, ID);
    Com::Message::C_PET_HOME msg;
    msg.set_id(ID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesPet::SendPutIntoHomeMsg(int32_t Type, int32_t ID, int32_t PlayerBackpackID) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendPutIntoHomeMsg_Int32_Int32_Int32_Void__Delegate", nullptr, Type, ID, PlayerBackpackID);
    Com::Message::C_PET_PUTON_HOME msg;
    msg.set_type(Type);
    msg.set_id(ID);
    msg.set_playerbackpackid(PlayerBackpackID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Goes out as C_OTHER_SKILL_UPGRADE and not as a message with a pet name, so search for that name
// when tracing the request.
void CServicesPet::SendPetSkillUp(int32_t Type, int32_t ID, int32_t SkillID) {
    CORV_HOTFIX_HOOK(void, "__CServicesPet__SendPetSkillUp_Int32_Int32_Int32_Void__Delegate", nullptr, Type, ID, SkillID);
    Com::Message::C_OTHER_SKILL_UPGRADE msg;
    msg.set_type(Type);
    msg.set_id(ID);
    msg.set_skillid(SkillID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
