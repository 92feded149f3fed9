#include "features/social/ChatData.h"

#include <iterator>

#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "protocol/proto/map_records.pb.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<ChatData> kRegistration("chatData");
}  // namespace

void ChatData::SetBubbleVaildTime(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    for (const auto& e : list) BubbleValidTime[e.key()] = e.value();
}

void ChatData::UpdateEmojiEndTime(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    for (const auto& e : list) EmojiEndTime[e.key()] = e.value();
}

int ChatData::GetChatToggleIndex(int chatType) {
    // System, World, Clan, Team, Horn, RedPack, 6, 7, Question, Cross, Employ.
    static constexpr int kPage[] = {5, 1, 2, 3, 4, 1, 1, 1, 2, 7, 8};
    return chatType >= 0 && chatType < int(std::size(kPage)) ? kPage[chatType] : 1;
}

void ChatData::SendMsg(int type, const std::string& text, bool toServer, bool isLink) {
    CORV_HOTFIX_HOOK(void, "__ChatData__SendMsg_Int32_String_Boolean_Boolean_Void__Delegate", this, type, text, toServer, isLink);
    if (toServer) engine::LogWarning("ChatData.SendMsg: a line for the server is not sent here; kept as a local line");
    ChatMessage m;
    m.MessageType = type;
    m.Content = text;
    AddMainMessage(std::move(m));
}
