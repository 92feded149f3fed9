#include "features/social/SocialHandlers.h"
// The chat lines, bubbles and world notices from the server.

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

void SSendChatHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSendChatHandler__action_Void__Delegate", this);
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    if (!chat) {
        engine::LogWarning("chat: no chat data, line dropped");
        return;
    }
    chat->OnGetNewChatMessage(*_msg, false, false);
}

void SSendBubbleWearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSendBubbleWearHandler__action_Void__Delegate", this);
}

void SSynBubbleWearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynBubbleWearHandler__action_Void__Delegate", this);
}

void SWorldNoticeInfoHandler::SetMessage(const Com::Message::S_WORLD_NOTICE_INFO& msg) {
    if (!_msg) _msg = std::make_unique<Com::Message::S_WORLD_NOTICE_INFO>();
    _msg->CopyFrom(msg);
}

void SWorldNoticeInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWorldNoticeInfoHandler__action_Void__Delegate", this);
}

}  // namespace NetSocket::Handler
