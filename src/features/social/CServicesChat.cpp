/*
 * Sends chat lines and the bubble choice, and runs the content check that freely typed channel
 * lines pass first. SendChatWithCheck filters the line and starts CheckChat as a coroutine on the
 * main panel; CheckChat waits over several frames and then either calls SendChat or keeps the line
 * on this client with a tip. SendChat is the single point where a chat message is built, reported
 * and sent. StartCheck and ShowProhibitTip also serve the private chat of CServicesRelation.
 */
#include "features/social/CServicesChat.h"

#include <array>
#include <exception>
#include <memory>

#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "features/social/ChatCheckRequest.h"
#include "features/social/ChatData.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "protocol/proto/social.pb.h"
#include "session/LoginSession.h"
#include "ui/GUIManager.h"
#include "ui/PadBase.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "common/GameTexts.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/BaseAttrInfo.h"

namespace {

// The platform's event points of a line, by channel; every line also reports the channel-chat point.
struct ChannelPoints {
    // Compared with the chat type of the line; a null value marks an unused slot and is skipped.
    int32_t channel;
    std::array<const char*, 2> values;
};
constexpr std::array<ChannelPoints, 4> kChannelPoints{{
    {1, {"1", "6"}},
    {2, {"2", nullptr}},
    {3, {"3", nullptr}},
    {9, {"4", nullptr}},
}};
constexpr int32_t kCrossChannel = 9;

// Without chat data the text comes back unchanged, so a missing pad does not block sending.
std::string Filter(const std::string& text) {
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    return chat ? chat->FilterChatContent2(text) : text;
}

// Called from SendChat only, so a refused line reports nothing. A line on channel 1 reports "1",
// "6" and then the channel-chat point; a line on channel 5, which has no row, reports just the
// last.
void ReportPoints(int32_t chatType) {
    for (const ChannelPoints& p : kChannelPoints) {
        if (p.channel != chatType) continue;
        for (const char* v : p.values)
            if (v) PlatformSdkManager::SDKEventPoint("custom_social", "send_msg", v);
    }
    PlatformSdkManager::SDKEventPoint("custom_active", "gamechannel_chat", "4");
}

}  // namespace

void CServicesChat::SendUseBubble(int32_t bubbleid) {
    CORV_HOTFIX_HOOK(void, "__CServicesChat__SendUseBubble_Int32_Void__Delegate", nullptr, bubbleid);
    Com::Message::C_BUBBLE_WEAR msg;
    msg.set_prebubbleid(bubbleid);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesChat::SendChat(int32_t chatType, const std::string& content, int32_t isLink, int32_t wisperTargetId,
                            int32_t CostType, int32_t FrameID, int32_t ServerType) {
    // Works on a copy, as the caller's text is const. Lines coming through SendChatWithCheck were
    // filtered before and pass the filter again here.
    std::string text = Filter(content);
    ReportPoints(chatType);
    // Line breaks go, those of a text typed elsewhere ("\r\n") too.
    std::erase_if(text, [](char c) { return c == '\n' || c == '\r'; });
    Com::Message::C_SEND_CHAT msg;
    msg.set_chattype(chatType);
    msg.set_content(text);
    msg.set_receiveplayerid(wisperTargetId);
    msg.set_islink(isLink);
    msg.set_costtype(CostType);
    msg.set_chatid(FrameID);
    msg.set_crosschat(ServerType);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

bool CServicesChat::StartCheck(engine::Routine routine) {
    GUIManager* ui = GUIManager::Instance();
    PadBase* runner = ui ? ui->MainGUIPanel() : nullptr;
    if (!runner || !runner->gameObject()->activeInHierarchy()) return false;
    // A coroutine that did not start also yields false, so callers can rely on true meaning that
    // the routine now decides about the line.
    return bool(runner->StartCoroutine(std::move(routine)));
}

void CServicesChat::SendChatWithCheck(int32_t chatType, const std::string& content, int32_t isLink, int32_t wisperTargetId,
                                      int32_t CostType, int32_t FrameID, int32_t ServerType) {
    const std::string line = Filter(content);
    // CheckChat takes its numbers in another order than SendChat: whisper target before isLink,
    // and ServerType before FrameID. All are int32_t, so a swap would compile silently.
    if (StartCheck(CheckChat(line, chatType, wisperTargetId, isLink, CostType, ServerType, FrameID))) return;
    // Without the main screen there is no runner for the check: the line goes out unjudged.
    engine::LogWarning("chat check: no main screen to run it, the line is sent unjudged");
    SendChat(chatType, line, isLink, wisperTargetId, CostType, FrameID, ServerType);
}

// The text is taken by value because the coroutine outlives the call that started it; a reference
// to the caller's local line would dangle after the first wait.
engine::Routine CServicesChat::CheckChat(std::string content, int32_t channel, int32_t wisperTargetId_, int32_t isLink_,
                                         int32_t CostType, int32_t ServerType, int32_t FrameID) {
    std::string why;
    ChatCheckRequest::NoRequest fault{};
    std::unique_ptr<ChatCheckRequest> check = ChatCheckRequest::Start(content, channel, {}, why, fault);
    // No request was started; fault and why tell the reason, and SendWithoutRequest decides from
    // them whether the line still goes out.
    if (!check) {
        if (ChatCheckRequest::SendWithoutRequest("chat check", fault, why))
            SendChat(channel, content, isLink_, wisperTargetId_, CostType, FrameID, ServerType);
        co_return;
    }
    while (check->Waiting()) co_await engine::NextFrame{};
    // An exception ends the check with a log entry instead of leaving the coroutine; if Decide
    // itself throws, the line is not sent.
    try {
        switch (check->Decide(why)) {
            case ChatCheckRequest::Verdict::TimedOut:
            case ChatCheckRequest::Verdict::Failed:
                // A slow or failing service does not silence the channels.
                engine::LogWarningF("chat check: {}; the line is sent unjudged", why);
                [[fallthrough]];
            case ChatCheckRequest::Verdict::Pass:
                SendChat(channel, content, isLink_, wisperTargetId_, CostType, FrameID, ServerType);
                break;
            case ChatCheckRequest::Verdict::Refuse: {
                const RoleInfo* role = PlayerManager::characterInfo;
                const int64_t own = role ? role->playerid : 0;
                // On the cross-server channel the id is made unique by the server number: with sid
                // 12, a CrossNumber of 1000000 and player 345 it is 12000345. Widening sid first
                // keeps the product from overflowing 32 bits.
                const int64_t playerId = channel == kCrossChannel ? int64_t(LoginSession::sid) * BaseAttrInfo::CrossNumber() + own : own;
                if (ChatData* chat = PadDataManager::Get<ChatData>("chatData"))
                    chat->SendMsg2(channel, content, playerId);
                ShowProhibitTip();
                break;
            }
        }
    } catch (const std::exception& e) {
        engine::LogWarningF("chat check: deciding failed: {}", e.what());
    }
}

void CServicesChat::ShowProhibitTip() {
    CORV_HOTFIX_HOOK(void, "__CServicesChat__ShowProhibitTip_Void__Delegate", nullptr);
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(common::GameTexts::Language("chat", "prohibit"), UIToolTipManager::SYSMSG_TYPE_MIDMSG,
                                UIToolTipManager::TYPE_NONE, 0);
}
