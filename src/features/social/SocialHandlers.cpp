#include "features/social/SocialHandlers.h"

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

void SBiaoqingHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SBiaoqingHandler__action_Void__Delegate", this);
    if (_msg) Pad_EmoticonData::ReceiveEmoticonMsg(*_msg);
}

void SGetPhotoInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPhotoInfoHandler__action_Void__Delegate", this);
}

void SGetPhotoIdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetPhotoIdHandler__action_Void__Delegate", this);
}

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

void SActiveMemesHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SActiveMemesHandler__action_Void__Delegate", this);
}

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

void SWorldNoticeInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWorldNoticeInfoHandler__action_Void__Delegate", this);
}

void SSystemPromptInfoHandler::BeFriendRes() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSystemPromptInfoHandler__BeFriendRes_Void__Delegate", this);
    if (_msg->id() != 7) return;
    SocialData* social = PadDataManager::Get<SocialData>("_socialData");
    std::vector<msg_buddy>* friends = social ? social->getBuddyList(1) : nullptr;
    if (!friends) return;
    for (msg_buddy& b : *friends)
        if (b.name == _msg->promptinfo()) {
            b.flag = 1;
            return;
        }
}

std::string SSystemPromptInfoHandler::FillPrompt(std::string_view text, std::string_view values) {
    // Each value fills the next "%s" as it is: a server-sent name is never a substitution pattern.
    std::string out(text);
    size_t from = 0;
    size_t start = 0;
    for (;;) {
        size_t comma = values.find(',', start);
        std::string_view value = values.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        size_t at = out.find("%s", from);
        if (at == std::string::npos) break;
        out.replace(at, 2, value);
        from = at + value.size();
        if (comma == std::string_view::npos) break;
        start = comma + 1;
    }
    return out;
}

void SSystemPromptInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSystemPromptInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    BeFriendRes();
    std::string text = FillPrompt(common::GameTexts::Language("PromptInfo", std::to_string(_msg->id())), _msg->promptinfo());
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    else
        engine::LogWarningF("prompt {} arrived before the tips layer: \"{}\"", _msg->id(), text);
}

void SRelationGetListHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationGetListHandler__action_Void__Delegate", this);
}

void SRelationDeleteHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationDeleteHandler__action_Void__Delegate", this);
}

void SRelationSynAddHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationSynAddHandler__action_Void__Delegate", this);
}

void SRelationRecommendFriendHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationRecommendFriendHandler__action_Void__Delegate", this);
}

void SRelationNoticeAddHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationNoticeAddHandler__action_Void__Delegate", this);
}

void SRelationChatHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationChatHandler__action_Void__Delegate", this);
}

void SRelationSearchHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationSearchHandler__action_Void__Delegate", this);
}

void SRelationDeleteContactHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationDeleteContactHandler__action_Void__Delegate", this);
}

void SGiveFlowerBackHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGiveFlowerBackHandler__action_Void__Delegate", this);
}

namespace {

constexpr HandlerEntry kEntries[] = {
    {3101, "SBiaoqingHandler", &MakeHandler<SBiaoqingHandler>},
    {3103, "SGetPhotoInfoHandler", &MakeHandler<SGetPhotoInfoHandler>},
    {3105, "SGetPhotoIdHandler", &MakeHandler<SGetPhotoIdHandler>},
    {7002, "SSendChatHandler", &MakeHandler<SSendChatHandler>},
    {7004, "SSendBubbleWearHandler", &MakeHandler<SSendBubbleWearHandler>},
    {7005, "SSynBubbleWearHandler", &MakeHandler<SSynBubbleWearHandler>},
    {7006, "SActiveMemesHandler", &MakeHandler<SActiveMemesHandler>},
    {8303, "SGetInboxPageHandler", &MakeHandler<SGetInboxPageHandler>},
    {8306, "SDelMailByIdHandler", &MakeHandler<SDelMailByIdHandler>},
    {8307, "SNoticeHaveNewMailHandler", &MakeHandler<SNoticeHaveNewMailHandler>},
    {8308, "SSynInboxUpdateHandler", &MakeHandler<SSynInboxUpdateHandler>},
    {8401, "SWorldNoticeInfoHandler", &MakeHandler<SWorldNoticeInfoHandler>},
    {8402, "SSystemPromptInfoHandler", &MakeHandler<SSystemPromptInfoHandler>},
    {8702, "SRelationGetListHandler", &MakeHandler<SRelationGetListHandler>},
    {8706, "SRelationDeleteHandler", &MakeHandler<SRelationDeleteHandler>},
    {8707, "SRelationSynAddHandler", &MakeHandler<SRelationSynAddHandler>},
    {8709, "SRelationRecommendFriendHandler", &MakeHandler<SRelationRecommendFriendHandler>},
    {8711, "SRelationNoticeAddHandler", &MakeHandler<SRelationNoticeAddHandler>},
    {8713, "SRelationChatHandler", &MakeHandler<SRelationChatHandler>},
    {8715, "SRelationSearchHandler", &MakeHandler<SRelationSearchHandler>},
    {8718, "SRelationDeleteContactHandler", &MakeHandler<SRelationDeleteContactHandler>},
    {8932, "SGiveFlowerBackHandler", &MakeHandler<SGiveFlowerBackHandler>},
};

}  // namespace

std::span<const HandlerEntry> SocialHandlerEntries() { return kEntries; }

namespace {
const HandlerEntryList kRegistered{kEntries};
}  // namespace

}  // namespace NetSocket::Handler
