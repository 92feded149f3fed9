/*
 * Sends the star-gem requests to the server. Each sender is static and keeps no state: it runs its
 * hotfix hook, fills a local protobuf message from its arguments as given, and passes it to the
 * network manager's client handle. Nothing comes back to the caller, since the senders return
 * void. The type registration at the end publishes the same functions by name, so native callers
 * and scripts share one path.
 */
#include "features/stargem/CServicesStarEquip.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/star_gem.pb.h"

// Takes a StarpreciousID and fills starpreciousid, while the other senders that name a gem fill
// playerstarpreciousid. Both ids are int32_t, so the compiler does not notice when one is passed
// for the other.
void CServicesStarEquip::SendActiveStarEquip(int32_t StarpreciousID) {
    CORV_HOTFIX_HOOK(void, "__CServicesStarEquip__SendActiveStarEquip_Int32_Void__Delegate", nullptr, StarpreciousID);
    Com::Message::C_ACTIVE_STAR_PRECIOUS msg;
    msg.set_starpreciousid(StarpreciousID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesStarEquip::SendDressStarEquip(int32_t PlayerStarpreciousID) {
    CORV_HOTFIX_HOOK(void, "__CServicesStarEquip__SendDressStarEquip_Int32_Void__Delegate", nullptr, PlayerStarpreciousID);
    Com::Message::C_DRESS_STAR_PRECIOUS msg;
    msg.set_playerstarpreciousid(PlayerStarpreciousID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Three int32_t arguments are told apart only by position: a call with (7, 2, 31) sends
// playerstarpreciousid 7, sppos 2 and palyerbackbagid 31. The setter's spelling comes from the
// proto field name, so it can only change together with the proto file.
void CServicesStarEquip::SendInlayStarEquip(int32_t PlayerStarpreciousID, int32_t SpPos, int32_t PalyerBackBagID) {
    CORV_HOTFIX_HOOK(void, "__CServicesStarEquip__SendInlayStarEquip_Int32_Int32_Int32_Void__Delegate", nullptr, PlayerStarpreciousID, SpPos, PalyerBackBagID);
    Com::Message::C_INLAY_STAR_PRECIOUS msg;
    msg.set_playerstarpreciousid(PlayerStarpreciousID);
    msg.set_sppos(SpPos);
    msg.set_palyerbackbagid(PalyerBackBagID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Needs no bag id, unlike SendInlayStarEquip: the gem and the position are enough. The position
// field is called pos in this message and sppos in the inlay one.
void CServicesStarEquip::SendInlayStarEquipClear(int32_t PlayerStarpreciousID, int32_t Pos) {
    CORV_HOTFIX_HOOK(void, "__CServicesStarEquip__SendInlayStarEquipClear_Int32_Int32_Void__Delegate", nullptr, PlayerStarpreciousID, Pos);
    Com::Message::C_INLAY_STAR_PRECIOUS_CLEAR msg;
    msg.set_playerstarpreciousid(PlayerStarpreciousID);
    msg.set_pos(Pos);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The counterpart of SendDressStarEquip, with the same id, but its message is named PUT_DOWN
// rather than after the method.
void CServicesStarEquip::SendOffDressStarEquip(int32_t PlayerStarpreciousID) {
    CORV_HOTFIX_HOOK(void, "__CServicesStarEquip__SendOffDressStarEquip_Int32_Void__Delegate", nullptr, PlayerStarpreciousID);
    Com::Message::C_PUT_DOWN_STAR_PRECIOUS msg;
    msg.set_playerstarpreciousid(PlayerStarpreciousID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesStarEquip::SendShowStarEquipInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesStarEquip__SendShowStarEquipInfo_Void__Delegate", nullptr);
    // No field is set, so the message type alone is the request.
    Com::Message::C_SHOW_STAR_PRECIOUS_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesStarEquip::SendComposeStarEquipItem(int32_t PlayerStarpreciousID, int32_t ComposeID, int32_t Pos, const std::vector<int32_t>& ItemList) {
    CORV_HOTFIX_HOOK(void, "__CServicesStarEquip__SendComposeStarEquipItem_Int32_Int32_Int32_List_Void__Delegate", nullptr, PlayerStarpreciousID, ComposeID, Pos, ItemList);
    Com::Message::C_STARPRECIOUS_COMPOSE msg;
    msg.set_playerstarpreciousid(PlayerStarpreciousID);
    msg.set_composeid(ComposeID);
    msg.set_pos(Pos);
    // Copies the ids in list order and keeps duplicates: {5, 5, 9} adds three entries. An empty
    // list adds none, and the message is still sent.
    for (const auto& v : ItemList) msg.add_itemlist(v);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The gem comes first among the arguments, though the skill comes first on the wire.
void CServicesStarEquip::SendStarEquipUpgradeSkill(int32_t playerstarequipID, int32_t skilid) {
    CORV_HOTFIX_HOOK(void, "__CServicesStarEquip__SendStarEquipUpgradeSkill_Int32_Int32_Void__Delegate", nullptr,
                     playerstarequipID, skilid);
    Com::Message::C_STARPRECIOUS_SKILL_UPGRADE msg;
    // Protobuf setters work by field, so the order of these two calls does not alter what is sent.
    // What matters is the pairing: a call with (40, 3) must give skillid 3 and
    // playerstarpreciousid 40, and swapped arguments would still compile.
    msg.set_skillid(skilid);
    msg.set_playerstarpreciousid(playerstarequipID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Names a bag entry besides the gem, whereas SendUpStepStarEquip sends the gem's id alone.
void CServicesStarEquip::SendUpLevelStarEquip(int32_t PlayerStarpreciousID, int32_t PalyerBackBagID) {
    CORV_HOTFIX_HOOK(void, "__CServicesStarEquip__SendUpLevelStarEquip_Int32_Int32_Void__Delegate", nullptr, PlayerStarpreciousID, PalyerBackBagID);
    Com::Message::C_UPLV_STAR_PRECIOUS msg;
    msg.set_playerstarpreciousid(PlayerStarpreciousID);
    msg.set_palyerbackbagid(PalyerBackBagID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesStarEquip::SendUpStepStarEquip(int32_t PlayerStarpreciousID) {
    CORV_HOTFIX_HOOK(void, "__CServicesStarEquip__SendUpStepStarEquip_Int32_Void__Delegate", nullptr, PlayerStarpreciousID);
    Com::Message::C_UPSTEP_STAR_PRECIOUS msg;
    msg.set_playerstarpreciousid(PlayerStarpreciousID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

namespace {
// The star-gem panels are the downloaded scripts'; they reach these senders through the
// static-call door of a type of the senders' name (no object of it is ever made).
class CServicesStarEquipDoor : public engine::Object {};
}  // namespace

// CServicesStarEquip does not derive from engine::Object, so the door class is registered in its
// place under that name. The strings are what scripts look up: renaming a C++ sender must leave
// its string alone, and a new sender needs its own row here to be reachable by name.
CORV_TYPE_NAMED(CServicesStarEquipDoor, engine::Object, "CServicesStarEquip",
                engine::StaticMethod("SendActiveStarEquip", &CServicesStarEquip::SendActiveStarEquip),
                engine::StaticMethod("SendDressStarEquip", &CServicesStarEquip::SendDressStarEquip),
                engine::StaticMethod("SendInlayStarEquip", &CServicesStarEquip::SendInlayStarEquip),
                engine::StaticMethod("SendInlayStarEquipClear", &CServicesStarEquip::SendInlayStarEquipClear),
                engine::StaticMethod("SendOffDressStarEquip", &CServicesStarEquip::SendOffDressStarEquip),
                engine::StaticMethod("SendShowStarEquipInfo", &CServicesStarEquip::SendShowStarEquipInfo),
                engine::StaticMethod("SendComposeStarEquipItem", &CServicesStarEquip::SendComposeStarEquipItem),
                engine::StaticMethod("SendStarEquipUpgradeSkill", &CServicesStarEquip::SendStarEquipUpgradeSkill),
                engine::StaticMethod("SendUpLevelStarEquip", &CServicesStarEquip::SendUpLevelStarEquip),
                engine::StaticMethod("SendUpStepStarEquip", &CServicesStarEquip::SendUpStepStarEquip));
