#include "features/social/SocialHandlers.h"
// The inbox and the flowers replies.

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/GameTexts.h"
#include "engine/Log.h"
#include "features/social/ChatData.h"
#include "features/social/SocialData.h"
#include "features/social/Pad_EmoticonData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"

namespace NetSocket::Handler {

void SGetInboxPageHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetInboxPageHandler__action_Void__Delegate", this);
}

void SDelMailByIdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SDelMailByIdHandler__action_Void__Delegate", this);
}

void SNoticeHaveNewMailHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SNoticeHaveNewMailHandler__action_Void__Delegate", this);
}

void SSynInboxUpdateHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynInboxUpdateHandler__action_Void__Delegate", this);
}

void SGiveFlowerBackHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGiveFlowerBackHandler__action_Void__Delegate", this);
}

}  // namespace NetSocket::Handler
