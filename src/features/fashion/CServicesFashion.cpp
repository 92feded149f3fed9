#include "features/fashion/CServicesFashion.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/fashion.pb.h"

void CServicesFashion::SendFashionActivate(int32_t FashionID) {
    CORV_HOTFIX_HOOK(void, "__CServicesFashion__SendFashionActivate_Int32_Void__Delegate", nullptr, FashionID);
    Com::Message::C_FASHION_ACTIVATE msg;
    msg.set_fashionid(FashionID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesFashion::SendFashionChuGui(int32_t Type, int32_t PlayerFashionID, int32_t PutState, int32_t Index) {
    CORV_HOTFIX_HOOK(void, "__CServicesFashion__SendFashionChuGui_Int32_Int32_Int32_Int32_Void__Delegate", nullptr, Type, PlayerFashionID, PutState, Index);
    Com::Message::C_FASHION_CUPBOARD msg;
    msg.set_type(Type);
    msg.set_playerfashionid(PlayerFashionID);
    msg.set_putstate(PutState);
    msg.set_index(Index);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesFashion::SendFashionDressUndress(int32_t PlayerFashionID, int32_t State) {
    CORV_HOTFIX_HOOK(void, "__CServicesFashion__SendFashionDressUndress_Int32_Int32_Void__Delegate", nullptr, PlayerFashionID, State);
    Com::Message::C_FASHION_DRESS_UNDRESS msg;
    msg.set_playerfashionid(PlayerFashionID);
    msg.set_state(State);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesFashion::SendFashionDue(const std::vector<int32_t>& PlayerFashionID) {
    CORV_HOTFIX_HOOK(void, "__CServicesFashion__SendFashionDue_List_Void__Delegate", nullptr, PlayerFashionID);
    Com::Message::C_FASHION_DUE msg;
    for (const auto& v : PlayerFashionID) msg.add_playerfashionid(v);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesFashion::SendFashionGetList() {
    CORV_HOTFIX_HOOK(void, "__CServicesFashion__SendFashionGetList_Void__Delegate", nullptr);
    Com::Message::C_FASHION_GET_LIST msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesFashion::SendFashionUplevel(int32_t PlayerFashionID) {
    CORV_HOTFIX_HOOK(void, "__CServicesFashion__SendFashionUplevel_Int32_Void__Delegate", nullptr, PlayerFashionID);
    Com::Message::C_FASHION_UPLEVEL msg;
    msg.set_playerfashionid(PlayerFashionID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
