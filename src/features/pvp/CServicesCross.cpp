#include "features/pvp/CServicesCross.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/rank.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesCross::SendGetPvpRank(int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesCross__SendGetPvpRank_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_GET_PVP_RANK msg;
    msg.set_type(type);
    Send(msg);
}
