/*
 * Sends the two secret-treasure requests, a bare query and an award claim, using messages from the
 * lucky treasury's protocol header; both run their hook, then go through the local Send and return
 * nothing.
 */
#include "features/activity/CServicesTreasure.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/lucky_treasury.pb.h"

namespace {

void Send(const google::protobuf::Message& msg) { NetSocket::NetworkManager::ClientHandle().Send(msg); }

}  // namespace

void CServicesTreasure::SendGetPlayerSecretTreasure() {
    CORV_HOTFIX_HOOK(void, "__CServicesTreasure__SendGetPlayerSecretTreasure_Void__Delegate", nullptr);
    Send(Com::Message::C_GET_PLAYER_SECRET_TREASURE());
}

// tp and type are separate fields but share one integer type, so swapped arguments would still
// compile.
void CServicesTreasure::SendGetPlayerSecretTreasureAwd(int tp, int id, int type) {
    CORV_HOTFIX_HOOK(void, "__CServicesTreasure__SendGetPlayerSecretTreasureAwd_Int32_Int32_Int32_Void__Delegate", nullptr, tp, id, type);
    Com::Message::C_GET_PLAYER_SECRET_TREASURE_AWD msg;
    msg.set_tp(tp);
    msg.set_id(id);
    msg.set_type(type);
    Send(msg);
}
