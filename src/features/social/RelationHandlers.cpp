/*
 * Runs the server's relation, chat and prompt messages on arrival. A relation or chat action looks
 * up the social data and calls the one update method for its message, which changes the stored
 * lists; when the message or the social data is missing, the reply is dropped, not queued. The
 * prompt action differs: it first lets the prompt mark a friend, then fills the prompt's text and
 * shows it.
 */
#include "features/social/SocialHandlers.h"
// The relation lists, private chats and the system prompts from the server: each hands its
// message whole to the social data.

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

namespace {

// Looked up afresh for each message, since a new role brings a new object. A null result has
// already been logged, so the callers just stop.
SocialData* Social() {
    SocialData* social = PadDataManager::Get<SocialData>("_socialData");
    if (!social) engine::LogError("a relation reply arrived before the social data exists");
    return social;
}

}  // namespace

// Prompt 7 carries a friend's name, and the first friend of exactly that name gets flag 1, which
// SocialData::CheckFriendFlag then reports. Any other prompt, or a name not in the list, changes
// nothing.
void SSystemPromptInfoHandler::BeFriendRes() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSystemPromptInfoHandler__BeFriendRes_Void__Delegate", this);
    if (_msg->id() != 7) return;
    SocialData* social = Social();
    if (!social) return;
    // The friends in the order the list shows them (sorted first), as a scripted list may be.
    BuddyList* friends = social->getBuddyList(SocialData::kFriendList);
    if (!friends) return;
    for (const BuddyPtr& b : *friends)
        if (b->name == _msg->promptinfo()) {
            b->flag = 1;
            return;
        }
}

// Walks the text and the comma-separated values side by side and stops when either runs out: spare
// values are dropped and spare "%s" stay in the text. Empty values still fill the first "%s" with
// nothing.
std::string SSystemPromptInfoHandler::FillPrompt(std::string_view text, std::string_view values) {
    CORV_HOTFIX_HOOK(std::string,
                     "__NetSocket_Handler_SSystemPromptInfoHandler__FillPrompt_String_String_String__Delegate", nullptr,
                     text, values);
    // Each value fills the next "%s" as it is: a server-sent name is never a substitution pattern.
    std::string out(text);
    // The search resumes behind the value just put in. With "%s beat %s" and "A%s,Bo" the first
    // step gives "A%s beat %s" and from = 3, so the next hit is the last "%s" and the result is
    // "A%s beat Bo".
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
    // BeFriendRes reads the message without a test of its own, so this one has to come first.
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
    if (_msg)
        if (SocialData* social = Social()) social->OnGetAllFriends(*_msg);
}

void SRelationDeleteHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationDeleteHandler__action_Void__Delegate", this);
    if (_msg)
        if (SocialData* social = Social()) social->OnRelationDelete(*_msg);
}

void SRelationSynAddHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationSynAddHandler__action_Void__Delegate", this);
    if (_msg)
        if (SocialData* social = Social()) social->OnAddFriends(*_msg);
}

void SRelationRecommendFriendHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationRecommendFriendHandler__action_Void__Delegate", this);
    if (_msg)
        if (SocialData* social = Social()) social->OnGetRecommendFriend(*_msg);
}

void SRelationNoticeAddHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationNoticeAddHandler__action_Void__Delegate", this);
    if (_msg)
        if (SocialData* social = Social()) social->OnOtherAddMe(*_msg);
}

void SRelationChatHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationChatHandler__action_Void__Delegate", this);
    if (_msg)
        if (SocialData* social = Social()) social->SaveChatData(*_msg);
}

void SRelationSearchHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationSearchHandler__action_Void__Delegate", this);
    if (_msg)
        if (SocialData* social = Social()) social->SearchFriendsList(*_msg);
}

void SRelationDeleteContactHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SRelationDeleteContactHandler__action_Void__Delegate", this);
    if (_msg)
        if (SocialData* social = Social()) social->DeleteContact(*_msg);
}

}  // namespace NetSocket::Handler
