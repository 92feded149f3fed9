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
    // So far the line goes to the main screen's strip only (the chat panel's channel lists
    // come with the chat feature).
    const std::string& text = _msg->content();
    const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
    if (blank && _msg->messageid() == 0) return;
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    if (!chat) {
        engine::LogWarning("chat: no chat data, line dropped");
        return;
    }
    ChatMessage line;
    line.MessageType = _msg->chattype();
    line.SenderName = _msg->playername();
    line.Content = text;
    chat->AddMainMessage(std::move(line));
    constexpr uint16_t kUpdateMainChat = 39122;
    CorvEventFrame::MsgBase msg(kUpdateMainChat);
    CorvEventFrame::UIBase::SendMsg(msg);
}

void SSendBubbleWearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSendBubbleWearHandler__action_Void__Delegate", this);
}

void SSynBubbleWearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynBubbleWearHandler__action_Void__Delegate", this);
}

void SWorldNoticeInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWorldNoticeInfoHandler__action_Void__Delegate", this);
}

}  // namespace NetSocket::Handler
