/*
 * Builds the pet play request from an operation type, a list of types and copies of the play
 * records in the caller's order, then sends it through the network manager's client handle.
 */
#include "features/pet/CServicesJct.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/pet_home.pb.h"

void CServicesJct::SendPetPlay(int32_t OpType, const std::vector<int32_t>& Type, const std::vector<Com::Message::PetPlayMsg>& PetPlayList) {
    CORV_HOTFIX_HOOK(void, "__CServicesJct__SendPetPlay_Int32_List_List_Void__Delegate", nullptr, OpType, Type, PetPlayList);
    Com::Message::C_PETPLAY msg;
    msg.set_optype(OpType);
    for (const auto& v : Type) msg.add_type(v);
    for (const auto& v : PetPlayList) *msg.add_petplaylist() = v;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
