/*
 * Sends the requests for listing, wearing, taking off and upgrading equipment. Each sender lets
 * the script hook take over first, then fills a local message and passes it to the network client.
 * No result comes back to the caller and no state is held here. Unlike the two blacksmith sender
 * classes, this one registers nothing for scripts.
 */
#include "features/equip/CServicesEquipment.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/equip.pb.h"

void CServicesEquipment::SendEquipmentDevelop() {
    CORV_HOTFIX_HOOK(void, "__CServicesEquipment__SendEquipmentDevelop_Void__Delegate", nullptr);
    Com::Message::C_EQUIPMENT_DEVELOP msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Takes several bag ids despite the singular name. They are sent in the given order, and an empty
// list still produces a request.
void CServicesEquipment::SendEquipmentDue(const std::vector<int32_t>& PlayerBackpackID) {
    CORV_HOTFIX_HOOK(void, "__CServicesEquipment__SendEquipmentDue_List_Void__Delegate", nullptr, PlayerBackpackID);
    Com::Message::C_EQUIPMENT_DUE msg;
    for (const auto& v : PlayerBackpackID) msg.add_playerbackpackid(v);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesEquipment::SendEquipmentGetList() {
    CORV_HOTFIX_HOOK(void, "__CServicesEquipment__SendEquipmentGetList_Void__Delegate", nullptr);
    Com::Message::C_EQUIPMENT_GET_LIST msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesEquipment::SendEquipmentPutDown(int32_t PlayerBackpackID) {
    CORV_HOTFIX_HOOK(void, "__CServicesEquipment__SendEquipmentPutDown_Int32_Void__Delegate", nullptr, PlayerBackpackID);
    Com::Message::C_EQUIPMENT_PUT_DOWN msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Needs the target slot and a type besides the bag id, while SendEquipmentPutDown gets by with the
// bag id alone.
void CServicesEquipment::SendEquipmentPutOn(int32_t PlayerBackpackID, int32_t Pos, int32_t Type) {
    CORV_HOTFIX_HOOK(void, "__CServicesEquipment__SendEquipmentPutOn_Int32_Int32_Int32_Void__Delegate", nullptr, PlayerBackpackID, Pos, Type);
    Com::Message::C_EQUIPMENT_PUT_ON msg;
    msg.set_playerbackpackid(PlayerBackpackID);
    msg.set_pos(Pos);
    msg.set_type(Type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesEquipment::SendEquipmentUpLevel(int32_t PreLevel) {
    CORV_HOTFIX_HOOK(void, "__CServicesEquipment__SendEquipmentUpLevel_Int32_Void__Delegate", nullptr, PreLevel);
    Com::Message::C_EQUIPMENT_UPLEVEL msg;
    msg.set_prelevel(PreLevel);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
