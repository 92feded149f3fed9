/*
 * Builds the requests that address equipment mainly by worn slot, where CServicesBlackSmith mostly
 * uses a bag id and a location. Control runs straight through: the hook may replace the call,
 * otherwise a local message is filled and given to the network client. Nothing is stored and
 * nothing is returned, so the effect of a request has to be picked up elsewhere. Requests without
 * arguments are sent as bare messages, their type being the whole content. One sender is also
 * registered for scripts at the end.
 */
#include "features/equip/CServicesBuildEquip.h"

#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/equip_refine.pb.h"
#include "protocol/proto/equip_signet.pb.h"
#include "protocol/proto/equip_socket.pb.h"
#include "protocol/proto/equip_strengthen.pb.h"

// Pos is the slot and Gezi the hole within it, a pairing that the other gem senders here repeat.
void CServicesBuildEquip::SendBlackSmithbeset(int32_t Pos, int32_t Gezi, int32_t GemID) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendBlackSmithbeset_Int32_Int32_Int32_Void__Delegate", nullptr, Pos, Gezi, GemID);
    Com::Message::C_BLACKSMITH_BESET msg;
    msg.set_pos(Pos);
    msg.set_gezi(Gezi);
    msg.set_gemid(GemID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The bag id comes last here but first in the CServicesBlackSmith function of the same name. A
// call with (3, 1, 57) sends slot 3, hole 1 and bag id 57.
void CServicesBuildEquip::SendBlackSmithBesetClear(int32_t Pos, int32_t Gezi, int32_t PlayerBackpackID) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendBlackSmithBesetClear_Int32_Int32_Int32_Void__Delegate", nullptr, Pos, Gezi, PlayerBackpackID);
    Com::Message::C_BLACK_SMITH_BESET_CLEAR msg;
    msg.set_pos(Pos);
    msg.set_gezi(Gezi);
    msg.set_playerbackpackid(PlayerBackpackID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBuildEquip::SendBlackSmithAvgLevelupInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendBlackSmithAvgLevelupInfo_Void__Delegate", nullptr);
    Com::Message::C_BLACKSMITH_AVG_LEVELUP msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Type travels unchanged beside the slot; this sender attaches no meaning to its values.
void CServicesBuildEquip::SendBlackSmithLevelupInfo(int32_t Pos, int32_t Type) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendBlackSmithLevelupInfo_Int32_Int32_Void__Delegate", nullptr, Pos, Type);
    Com::Message::C_BLACK_SMITH_LEVELUP msg;
    msg.set_pos(Pos);
    msg.set_type(Type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The slot and item id come with a list of extra items, which may be empty: the request is then
// sent without any entries.
void CServicesBuildEquip::SendEquipMentG(int32_t Pos, int32_t ItemID, const std::vector<Com::Message::IntIntMapMsg>& ItemList) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendEquipMentG_Int32_Int32_List_Void__Delegate", nullptr, Pos, ItemID, ItemList);
    Com::Message::C_EQUIPMENT_G msg;
    msg.set_pos(Pos);
    msg.set_itemid(ItemID);
    // Each entry is copied into a new element owned by the message, so the caller's list may
    // change or go away once the call returns.
    for (const auto& v : ItemList) *msg.add_itemlist() = v;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBuildEquip::SendPlayerposInfo() {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendPlayerposInfo_Void__Delegate", nullptr);
    Com::Message::C_GET_PLAYERPOS_INFO msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Names the slot only, so the server has to know from its own state what is being confirmed there.
void CServicesBuildEquip::SendEquipMentGComfirm(int32_t Pos) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendEquipMentGComfirm_Int32_Void__Delegate", nullptr, Pos);
    Com::Message::C_G_COMFIRM msg;
    msg.set_pos(Pos);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBuildEquip::SendStoneCuiQu(int32_t Pos, int32_t Gezi) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendStoneCuiQu_Int32_Int32_Void__Delegate", nullptr, Pos, Gezi);
    Com::Message::C_STONE_CUIQU msg;
    msg.set_pos(Pos);
    msg.set_gezi(Gezi);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBuildEquip::SendStoneUpLevel(int32_t Pos, int32_t Gezi, int32_t Type) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendStoneUpLevel_Int32_Int32_Int32_Void__Delegate", nullptr, Pos, Gezi, Type);
    Com::Message::C_STONE_LEVELUP msg;
    msg.set_pos(Pos);
    msg.set_gezi(Gezi);
    msg.set_type(Type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// The parameters start with the kind, but the message is filled slot first. A call with (2, 5, 1)
// sends pos 5, type 2 and strongtype 1. All three are int32_t, so passing the slot first would
// compile and strengthen by the wrong values.
void CServicesBuildEquip::SendBlacksmithStrong(int32_t Type, int32_t Pos, int32_t StrongType) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendBlacksmithStrong_Int32_Int32_Int32_Void__Delegate", nullptr, Type, Pos, StrongType);
    Com::Message::C_BLACKSMITH_STRONG msg;
    msg.set_pos(Pos);
    msg.set_type(Type);
    msg.set_strongtype(StrongType);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBuildEquip::SendActivatePos(int32_t Pos) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendActivatePos_Int32_Void__Delegate", nullptr, Pos);
    Com::Message::C_ACTIVATE_POS msg;
    msg.set_pos(Pos);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// PlayerbackIDList holds bag ids, not item ids. They are appended in the caller's order, with
// duplicates kept, and an empty list leaves the field empty.
void CServicesBuildEquip::SendEquipHuanCai(int32_t Pos, int32_t HuancaiID, const std::vector<int32_t>& PlayerbackIDList) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendEquipHuanCai_Int32_Int32_List_Void__Delegate", nullptr, Pos, HuancaiID, PlayerbackIDList);
    Com::Message::C_EQUIPMENT_HUANCAI msg;
    msg.set_pos(Pos);
    msg.set_huancaiid(HuancaiID);
    for (const auto& v : PlayerbackIDList) msg.add_playerbackidlist(v);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Works on a piece by its bag id, with no slot, unlike SendEquipHuanCai above.
void CServicesBuildEquip::SendEquipHuanCaiDecompose(int32_t PlayerBackID) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendEquipHuanCaiDecompose_Int32_Void__Delegate", nullptr, PlayerBackID);
    Com::Message::C_EQUIPMENT_HUANCAI_DECOMPOSE msg;
    msg.set_playerbackid(PlayerBackID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBuildEquip::SendFuYinChaiFen(int32_t PlayerBackpackID) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendFuYinChaiFen_Int32_Void__Delegate", nullptr, PlayerBackpackID);
    Com::Message::C_FUYIN_CHAIFEN msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBuildEquip::SendFuYinDescompose(const std::vector<std::pair<int32_t, int32_t>>& playerPackId) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendFuYinDescompose_Dictionary_Void__Delegate", nullptr, playerPackId);
    // The page's chosen signets: only their bag keys go out, in the page's order.
    Com::Message::C_FUYIN_DESCOMPOSE msg;
    // Only the first of each pair is used: {{12, 3}, {15, 4}} sends 12 and 15, and the values 3
    // and 4 are dropped. They still reach a script through the hook, which gets the whole list.
    for (const auto& entry : playerPackId) msg.add_playerbackidlist(entry.first);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBuildEquip::SendSuccinctHighPro(int32_t Pos, int32_t SelcetCost) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendSuccinctHighPro_Int32_Int32_Void__Delegate", nullptr, Pos, SelcetCost);
    Com::Message::C_SUCCINCT_HIGH_PRO msg;
    msg.set_pos(Pos);
    msg.set_selcetcost(SelcetCost);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesBuildEquip::SendSuccinctOpenHole(int32_t Pos) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendSuccinctOpenHole_Int32_Void__Delegate", nullptr, Pos);
    Com::Message::C_SUCCINCT_OPEN_HOLE msg;
    msg.set_pos(Pos);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// LockProList is copied in order after the slot and the selection. With no locks the list is empty
// and the request is sent all the same.
void CServicesBuildEquip::SendSuccinctPro(int32_t Pos, int32_t Select, const std::vector<int32_t>& LockProList) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendSuccinctPro_Int32_Int32_List_Void__Delegate", nullptr, Pos, Select, LockProList);
    Com::Message::C_SUCCINCT_PRO msg;
    msg.set_pos(Pos);
    msg.set_select(Select);
    for (const auto& v : LockProList) msg.add_lockprolist(v);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Shares its message type with CServicesBlackSmith::SendBlackSmithOpenHole but fills other fields.
// Slot 3, hole 1 goes out here as pos 3 and gezi 1; there it would be location 3 and pos 1, with a
// bag id besides.
void CServicesBuildEquip::SendBlackSmithOpenHole(int32_t pos, int32_t index) {
    CORV_HOTFIX_HOOK(void, "__CServicesBuildEquip__SendBlackSmithOpenHole_Int32_Int32_Void__Delegate", nullptr, pos, index);
    Com::Message::C_BLACKSMITH_OPEN_HOLE msg;
    msg.set_pos(pos);
    msg.set_gezi(index);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

namespace {
// Only the downloaded scripts confirm a G book (no screen of the client does): the one sender
// they call gets the static-call door of a type of the senders' name.
class CServicesBuildEquipDoor : public engine::Object {};
}  // namespace

// A further sender becomes callable from scripts by adding a StaticMethod entry here. The call
// still enters the native function, so its hook applies as well.
CORV_TYPE_NAMED(CServicesBuildEquipDoor, engine::Object, "CServicesBuildEquip",
                engine::StaticMethod("SendEquipMentGComfirm", &CServicesBuildEquip::SendEquipMentGComfirm));
