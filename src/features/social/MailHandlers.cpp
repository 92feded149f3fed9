/*
 * Passes the server's mail and flower replies to the data objects that keep their state. A handler
 * without a message does nothing. The mail handlers get their object through one shared helper and
 * call the method that fits the reply. The flower reply may first change the main player's charm
 * and then goes on to the flowers data.
 */
#include "features/social/SocialHandlers.h"
// The inbox and the flowers replies.

#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "features/social/FlowersData.h"
#include "features/social/MailData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace NetSocket::Handler {

namespace {

// Returns a pointer the caller does not own, or null after logging the error; each handler tests
// it before the call.
MailData* Mail() {
    if (!GameDataManager::mailData) engine::LogError("a mail reply arrived before the mail data exists");
    return GameDataManager::mailData.get();
}

}  // namespace

void SGetInboxPageHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetInboxPageHandler__action_Void__Delegate", this);
    if (_msg)
        if (MailData* mail = Mail()) mail->WhenGetInboxPageList(*_msg);
}

void SDelMailByIdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDelMailByIdHandler__action_Void__Delegate", this);
    if (_msg)
        if (MailData* mail = Mail()) mail->WhenDelInboxMailSuccess(*_msg);
}

void SNoticeHaveNewMailHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SNoticeHaveNewMailHandler__action_Void__Delegate", this);
    if (_msg)
        if (MailData* mail = Mail()) mail->WhenGetNewMail(*_msg);
}

void SSynInboxUpdateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynInboxUpdateHandler__action_Void__Delegate", this);
    if (_msg)
        if (MailData* mail = Mail()) mail->WhenUpdateMail(*_msg);
}

void SGiveFlowerBackHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGiveFlowerBackHandler__action_Void__Delegate", this);
    if (!_msg) return;
    // Charm belongs to the receiver, so it is taken over only when the main player is the target.
    if (_msg->targetid() >= 0 && _msg->targetid() == FlowersData::MainPlayerId() && PlayerManager::characterInfo)
        PlayerManager::characterInfo->charm = _msg->charm();
    // Runs whoever the target is, after the charm has been set.
    if (FlowersData* flowers = PadDataManager::Get<FlowersData>("GiveFlowersData")) flowers->UpdateLove(*_msg);
}

}  // namespace NetSocket::Handler
