/*
 * Turns calls about equipment, gems and composing into protobuf requests and hands them to the
 * client's network connection. A call first meets the script hook, which may take it over;
 * otherwise a fresh local message is filled from the arguments and sent. Nothing is remembered
 * between calls and nothing is returned, so a caller can't learn here whether the server accepted
 * a request. Two senders have no native body and one sends its message unfilled. The registration
 * at the end opens a chosen set of them to scripts under the senders' own class name.
 */
#include "features/equip/CServicesBlackSmith.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/equip_refine.pb.h"
#include "protocol/proto/equip_socket.pb.h"
#include "protocol/proto/equip_strengthen.pb.h"

// With no script behind the hook, the call returns having sent nothing. The function of the same
// name in CServicesBuildEquip does build a request, but takes its arguments in another order:
// slot, hole, bag id there, against bag id, location, hole here. All are int32_t, so a mix-up
// compiles.
void CServicesBlackSmith::SendBlackSmithBesetClear(int32_t playerBackpackID_, int32_t location, int32_t hole) {
    // The hook has to stay the first statement, ahead of any message work, so that a script
    // replacement runs instead of the native send. A static method passes nullptr where a member
    // function passes this. The key spells out class, method, parameter types and return type, so
    // it has to stay distinct for each overload.
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBlackSmithBesetClear_Int32_Int32_Int32_Void__Delegate", nullptr,
                     playerBackpackID_, location, hole);
    // Only the script layer gives this request a body.
}

// The four arguments reach only the hook; the native path reads none of them.
// CServicesBuildEquip::SendBlackSmithbeset sends the same message type with slot, hole and gem
// filled in.
void CServicesBlackSmith::SendBlackSmithbeset(int32_t equipPlayerBackbacjId_, int32_t pos0_, int32_t pos_, int32_t gemId_) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBlackSmithbeset_Int32_Int32_Int32_Int32_Void__Delegate", nullptr,
                     equipPlayerBackbacjId_, pos0_, pos_, gemId_);
    // The item form has no fields of its own in the inlay request: it goes out empty unless a
    // script replaces it.
    NetSocket::NetworkManager::ClientHandle().Send(Com::Message::C_BLACKSMITH_BESET());
}

// Four int32_t values in a row give the compiler no way to notice a swap. A change of order has to
// be made in the declaration, the hook arguments and the script callers together.
void CServicesBlackSmith::SendBlackSmithbesetReplace(int32_t PlayerBackpackID, int32_t Location, int32_t Pos, int32_t TargetItemID) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBlackSmithbesetReplace_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, Location, Pos, TargetItemID);
    Com::Message::C_BLACKSMITH_BESET_REPLACE msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    msg.set_location(Location);
    msg.set_pos(Pos);
    msg.set_targetitemid(TargetItemID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The three ascription senders carry the same two fields, so the message type alone tells the
// server whether to ascribe, clear or raise the level.
void CServicesBlackSmith::SendBlackSmithAscription(int32_t PlayerBackpackID, int32_t Location) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBlackSmithAscription_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, Location);
    Com::Message::C_BLACK_SMITH_ASCRIPTIOIN msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    msg.set_location(Location);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBlackSmith::SendBlackSmithAscriptionClear(int32_t PlayerBackpackID, int32_t Location) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBlackSmithAscriptionClear_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, Location);
    Com::Message::C_BLACK_SMITH_ASCRIPTIOIN_CLEAR msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    msg.set_location(Location);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBlackSmith::SendBlackSmithAscriptionUpLevel(int32_t PlayerBackpackID, int32_t Location) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBlackSmithAscriptionUpLevel_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, Location);
    Com::Message::C_BLACK_SMITH_ASCRIPTIOIN_UPLEVEL msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    msg.set_location(Location);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Enchanting and clearing an enchantment also differ by message type only; bag id and location are
// filled alike in both.
void CServicesBlackSmith::SendBlackSmithEnchant(int32_t PlayerBackpackID, int32_t Location) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBlackSmithEnchant_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, Location);
    Com::Message::C_BLACK_SMITH_ENCHANT msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    msg.set_location(Location);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBlackSmith::SendBlackSmithEnchantClear(int32_t PlayerBackpackID, int32_t Location) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBlackSmithEnchantClear_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, Location);
    Com::Message::C_BLACK_SMITH_ENCHANT_CLEAR msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    msg.set_location(Location);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Carries no option index, unlike SendWashEquipMsg: bag id and location are all the server
// receives to tell which piece is being confirmed.
void CServicesBlackSmith::SendWashEquipConfirmMsg(int32_t PlayerBackpackID, int32_t Location) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendWashEquipConfirmMsg_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, Location);
    Com::Message::C_BLACK_SMITH_CONFIRMXILIAN msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    msg.set_location(Location);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The message names only the piece, by bag id and location. No target job goes with it, so a
// caller has no way to pass one through this sender.
void CServicesBlackSmith::SendBlackSmithPetChangeJob(int32_t PlayerBackpackID, int32_t Location) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBlackSmithPetChangeJob_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, Location);
    Com::Message::C_BLACK_SMITH_PET_CHANGEJOB msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    msg.set_location(Location);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Idx goes out exactly as given; what its values mean is settled by the calling script, not here.
void CServicesBlackSmith::SendWashEquipMsg(int32_t PlayerBackpackID, int32_t Location, int32_t Idx) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendWashEquipMsg_Int32_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, Location, Idx);
    Com::Message::C_BLACK_SMITH_XILIAN msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    msg.set_location(Location);
    msg.set_idx(Idx);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// This overload composes, while the one taking a list of pairs decomposes. Neither is in the
// script registration below, where the bare name of an overloaded function would not say which of
// the two is meant.
void CServicesBlackSmith::SendBlacksmithCompose(int32_t ComposeID, int32_t Types_, const std::vector<Com::Message::IntIntMapMsg>& ItemList, int32_t Num, int32_t IsBind) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBlacksmithCompose_Int32_Int32_List_Int32_Int32_Void__Delegate", nullptr, ComposeID, Types_, ItemList, Num, IsBind);
    Com::Message::C_BLACKSMITH_COMPOSE msg;
    msg.set_composeid(ComposeID);
    msg.set_types_(Types_);
    // add_itemlist() appends an empty element owned by the message and returns a pointer to it,
    // and the assignment copies the caller's entry into it. Order and duplicates are kept, the
    // caller's list is left untouched, and an empty list still sends a request, just without
    // items.
    for (const auto& v : ItemList) *msg.add_itemlist() = v;
    msg.set_num(Num);
    msg.set_isbind(IsBind);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBlackSmith::SendBuyComposeEnergy(int32_t Cnt) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBuyComposeEnergy_Int32_Void__Delegate", nullptr, Cnt);
    Com::Message::C_BUY_COMPOSE_ENERGY msg;
    msg.set_cnt(Cnt);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The slot goes into location and the hole into pos. CServicesBuildEquip sends the same message
// type but fills pos and gezi instead, so a pos value can't be read without knowing which sender
// made it.
void CServicesBlackSmith::SendBlackSmithOpenHole(int32_t playerBackpackID_, int32_t pos0_, int32_t pos_) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBlackSmithOpenHole_Int32_Int32_Int32_Void__Delegate", nullptr, playerBackpackID_, pos0_, pos_);
    Com::Message::C_BLACKSMITH_OPEN_HOLE msg;
    msg.set_playerbackpackid(playerBackpackID_);
    msg.set_location(pos0_);
    msg.set_pos(pos_);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Does nothing unless a script fills the hook. The native strengthen request is
// CServicesBuildEquip::SendBlacksmithStrong, which takes three arguments and starts with the kind,
// not a bag id.
void CServicesBlackSmith::SendBlacksmithStrong(int32_t playerBackpackId_, int32_t pos_) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBlacksmithStrong_Int32_Int32_Void__Delegate", nullptr, playerBackpackId_, pos_);
    // Only the script layer gives this request a body.
}

// Sends a decompose request, although it shares its name with the compose sender; the argument
// type picks the overload. An empty list still goes out, as a message without entries.
void CServicesBlackSmith::SendBlacksmithCompose(const std::vector<std::pair<int32_t, int32_t>>& dics) {
    CORV_HOTFIX_HOOK(void, "__CServicesBlackSmith__SendBlacksmithCompose_Dictionary_Void__Delegate", nullptr, dics);
    // Bag key to decompose id, in the order the page collected them.
    Com::Message::C_BLACKSMITH_DECOMPOSE msg;
    // For {{12, 3}, {15, 4}} the message gets two entries, key 12 with value 3 and then key 15
    // with value 4. The vector does not merge equal keys, so a repeated key would go out twice.
    for (const auto& [key, value] : dics) {
        // The entry belongs to msg, so it must not be deleted and is valid only while msg lives.
        auto* entry = msg.add_decomposeitem();
        entry->set_key(key);
        entry->set_value(value);
    }
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

namespace {
// The pet change-job and the wash of an item are sent by the downloaded scripts only (which screen,
// which place and which cost option is theirs), as are the item-form hole, inlay, replace,
// ascription and enchant requests no page sends: the static-call door of a type of the senders' name.
class CServicesBlackSmithDoor : public engine::Object {};
}  // namespace

// The door class supplies the engine::Object base that the plain sender class lacks, and is
// registered under the senders' name. The pointers lead to the same functions that C++ callers
// use, so a script call passes through the hooks too. Each quoted method name is what scripts
// call, so renaming a C++ function should leave its string alone.
CORV_TYPE_NAMED(CServicesBlackSmithDoor, engine::Object, "CServicesBlackSmith",
                engine::StaticMethod("SendBlackSmithPetChangeJob", &CServicesBlackSmith::SendBlackSmithPetChangeJob),
                engine::StaticMethod("SendWashEquipMsg", &CServicesBlackSmith::SendWashEquipMsg),
                engine::StaticMethod("SendWashEquipConfirmMsg", &CServicesBlackSmith::SendWashEquipConfirmMsg),
                engine::StaticMethod("SendBlackSmithAscription", &CServicesBlackSmith::SendBlackSmithAscription),
                engine::StaticMethod("SendBlackSmithAscriptionClear", &CServicesBlackSmith::SendBlackSmithAscriptionClear),
                engine::StaticMethod("SendBlackSmithAscriptionUpLevel",
                                     &CServicesBlackSmith::SendBlackSmithAscriptionUpLevel),
                engine::StaticMethod("SendBlackSmithEnchant", &CServicesBlackSmith::SendBlackSmithEnchant),
                engine::StaticMethod("SendBlackSmithEnchantClear", &CServicesBlackSmith::SendBlackSmithEnchantClear),
                engine::StaticMethod("SendBlackSmithOpenHole", &CServicesBlackSmith::SendBlackSmithOpenHole),
                engine::StaticMethod("SendBlackSmithbeset", &CServicesBlackSmith::SendBlackSmithbeset),
                engine::StaticMethod("SendBlackSmithbesetReplace", &CServicesBlackSmith::SendBlackSmithbesetReplace),
                // No body of their own: a script gives them one and calls them.
                engine::StaticMethod("SendBlacksmithStrong", &CServicesBlackSmith::SendBlacksmithStrong),
                engine::StaticMethod("SendBlackSmithBesetClear", &CServicesBlackSmith::SendBlackSmithBesetClear));
