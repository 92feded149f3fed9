/*
 * Sends the requests around contacts and friends, and runs the content check for private chat
 * lines. Most functions only fill one message and send it. SendFriendChat2 is the checked way for
 * a private line: it filters the text, starts CheckChat through CServicesChat::StartCheck and
 * returns, and the coroutine later calls SendFriendChat or holds the line back. SendFriendChat
 * itself neither filters nor checks.
 */
#include "features/social/CServicesRelation.h"

#include <memory>

#include "engine/Log.h"
#include "features/social/CServicesChat.h"
#include "features/social/ChatCheckRequest.h"
#include "features/social/ChatData.h"
#include "features/social/SocialData.h"
#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/social.pb.h"
#include "ui/PadDataManager.h"

void CServicesRelation::SendRelationDeleteContact(int32_t playerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesRelation__SendRelationDeleteContact_Int32_Void__Delegate", nullptr, playerID);
    Com::Message::C_DELETE_CONTACT msg;
    msg.set_playerid(playerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Names no player: the message goes out without fields, unlike SendRelationDeleteContact, which
// targets one id.
void CServicesRelation::SendRelationRefuseBatch() {
    CORV_HOTFIX_HOOK(void, "__CServicesRelation__SendRelationRefuseBatch_Void__Delegate", nullptr);
    Com::Message::C_REFUSE_FRIEND_APPLY msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesRelation::SendRelationAdd(int32_t type, int32_t playerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesRelation__SendRelationAdd_Int32_Int32_Void__Delegate", nullptr, type, playerID);
    Com::Message::C_RELATION_ADD msg;
    msg.set_type(type);
    msg.set_playerid(playerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Ids keep the order and any repeats of the list; an empty list still sends a message.
void CServicesRelation::SendRelationAddBatch(const std::vector<int32_t>& idList) {
    CORV_HOTFIX_HOOK(void, "__CServicesRelation__SendRelationAddBatch_List_Void__Delegate", nullptr, idList);
    Com::Message::C_RELATION_ADD_BATCH msg;
    for (const auto& v : idList) msg.add_idlist(v);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesRelation::SendRelationAddFriend(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__CServicesRelation__SendRelationAddFriend_String_Void__Delegate", nullptr, name);
    Com::Message::C_RELATION_ADD_FRIEND msg;
    msg.set_name(name);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Sends the text exactly as given, so a caller with typed input should come through
// SendFriendChat2. The line is marked as not being a link.
void CServicesRelation::SendFriendChat(const std::string& content, int32_t playerId_) {
    CORV_HOTFIX_HOOK(void, "__CServicesRelation__SendFriendChat_String_Int32_Void__Delegate", nullptr, content, playerId_);
    Com::Message::C_RELATION_CHAT msg;
    msg.set_content(content);
    msg.set_receiveplayerid(playerId_);
    msg.set_islink(0);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesRelation::SendFriendChat2(const std::string& content, int32_t playerId_, const std::string& username,
                                        const std::string& playername, bool checkchat) {
    (void)checkchat;
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    // Filtered once here, and the same result serves both the check and the fallback below.
    // Without chat data the text stays as typed.
    const std::string line = chat ? chat->FilterChatContent2(content) : content;
    // True means the coroutine has taken over the line; sending it here as well would deliver it
    // twice.
    if (CServicesChat::StartCheck(CheckChat(line, playerId_, username, playername))) return;
    engine::LogWarning("private chat check: no main screen to run it, the line is sent unjudged");
    SendFriendChat(line, playerId_);
}

// A private line goes out only on the service's word: one it has not judged within the wait is
// held back as refused, one whose check failed is dropped. Only while no service is set up do
// private lines go out unjudged, as channel lines do.
engine::Routine CServicesRelation::CheckChat(std::string content, int32_t playerId_, std::string username,
                                            std::string playername) {
    std::string why;
    ChatCheckRequest::NoRequest fault{};
    // The two names are moved because only the request needs them. The text is passed without a
    // move, since it is needed again after the wait to send the line or to store it.
    std::unique_ptr<ChatCheckRequest> check = ChatCheckRequest::Start(
        content, ChatCheckRequest::kPrivateChannel, {std::move(username), std::move(playername)}, why, fault);
    if (!check) {
        // With no request there is no verdict to wait for: SendWithoutRequest judges the reason,
        // and a false result drops the line without a tip.
        if (ChatCheckRequest::SendWithoutRequest("private chat check", fault, why)) SendFriendChat(content, playerId_);
        co_return;
    }
    while (check->Waiting()) co_await engine::NextFrame{};
    // Asked only after Waiting() has turned false. Unlike the channel check, a timeout here shares
    // the path of a refusal, and a failure leaves nothing but the log entry.
    switch (check->Decide(why)) {
        case ChatCheckRequest::Verdict::Failed:
            engine::LogWarningF("private chat check: {}; the line is not sent", why);
            break;
        case ChatCheckRequest::Verdict::Pass:
            SendFriendChat(content, playerId_);
            break;
        case ChatCheckRequest::Verdict::TimedOut:
            engine::LogWarningF("private chat check: {}; the line is held back as refused", why);
            [[fallthrough]];
        case ChatCheckRequest::Verdict::Refuse:
            // The refused line goes to the local social data with the receiver's id while
            // SendFriendChat is not called; the tip below appears even when that data is missing.
            if (SocialData* social = PadDataManager::Get<SocialData>("_socialData"))
                social->SendMsg(content, playerId_, nullptr);
            CServicesChat::ShowProhibitTip();
            break;
    }
}

// Takes type and player id in the same order as SendRelationAdd; both are int32_t, so a swap would
// go unnoticed by the compiler.
void CServicesRelation::SendRelationDelete(int32_t type, int32_t playerID) {
    CORV_HOTFIX_HOOK(void, "__CServicesRelation__SendRelationDelete_Int32_Int32_Void__Delegate", nullptr, type, playerID);
    Com::Message::C_RELATION_DELETE msg;
    msg.set_type(type);
    msg.set_playerid(playerID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Searches by name and sends the text unfiltered, even when it is empty.
void CServicesRelation::SendRelationSearchFriend(const std::string& playerName) {
    CORV_HOTFIX_HOOK(void, "__CServicesRelation__SendRelationSearchFriend_String_Void__Delegate", nullptr, playerName);
    Com::Message::C_RELATION_FRIEND_SEARCH msg;
    msg.set_playername(playerName);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesRelation::SendRelationGetList() {
    CORV_HOTFIX_HOOK(void, "__CServicesRelation__SendRelationGetList_Void__Delegate", nullptr);
    Com::Message::C_RELATION_GET_LIST msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Carries no fields, so the caller cannot narrow the recommendation through this request.
void CServicesRelation::SendRelationRecommendFriend() {
    CORV_HOTFIX_HOOK(void, "__CServicesRelation__SendRelationRecommendFriend_Void__Delegate", nullptr);
    Com::Message::C_RELATION_RECOMMEND_FRIEND msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
