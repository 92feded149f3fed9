/*
 * Sends the request for a challenge award by id; the call returns nothing and does not wait for an
 * answer.
 */
#include "features/trial/CServicesWarLetter.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/achievement.pb.h"

void CServicesWarLetter::SendGetChallengeAwdMsg(int32_t Id) {
    CORV_HOTFIX_HOOK(void, "__CServicesWarLetter__SendGetChallengeAwdMsg_Int32_Void__Delegate", nullptr, Id);
    Com::Message::C_GET_CHALLENGE_AWD msg;
    msg.set_id(Id);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
