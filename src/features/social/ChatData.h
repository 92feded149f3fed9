#pragma once
// The chat data object. Partial: the chat feature completes it; so far the chat bubbles of the
// login data.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "ui/PadData_base.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace Com::Message {
class IntIntMapMsg;
}

// One chat message as the main screen's strip shows it. Seq grows with every message stored.
struct ChatMessage {
    int MessageType = 0;  // the channel
    std::string SenderName;
    std::string Content;
    int64_t Seq = 0;
};

class ChatData : public PadData_base {
public:
    ChatData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // Each entry sets or replaces the valid time (server seconds, -1 for ever) of its bubble id.
    void SetBubbleVaildTime(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list);
    // Each entry sets or replaces the end time of its emoji id.
    void UpdateEmojiEndTime(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list);
    std::map<int32_t, int64_t> EmojiEndTime;

    // The main chat strip's messages, oldest first; the channels the player shows (all by
    // default).
    std::vector<ChatMessage> message_Main;
    // The guild channel's history (emptied when the player leaves the guild).
    std::vector<ChatMessage> message_Clan;
    // The team channel's lines (emptied when the player's team ends).
    std::vector<ChatMessage> _message_Team;
    std::map<int, bool> channelSwitch;
    bool GetChannelSwitch(int channel) const {
        auto it = channelSwitch.find(channel);
        return it == channelSwitch.end() || it->second;
    }
    void AddMainMessage(ChatMessage m) {
        m.Seq = ++lastSeq_;
        // A list keeps 31 lines at most: the oldest goes first.
        if (message_Main.size() >= kMessageLimit) message_Main.erase(message_Main.begin());
        message_Main.push_back(std::move(m));
    }
    static constexpr size_t kMessageLimit = 31;
    // The filter switch of channel k (on when never set) and the filter's confirm: switch k
    // takes value k.
    bool ChannelSettingOf(int k) const { return GetChannelSwitch(k); }
    void UpdateChannelSetting(const std::vector<bool>& values) {
        for (size_t k = 0; k < values.size(); ++k) channelSwitch[int(k)] = values[k];
    }
    // A chat line of the client itself: stored on the main strip under channel type, with no
    // sender. Partial: only the local line (toServer false) is built; a line meant for the
    // server is logged and kept local.
    void SendMsg(int type, const std::string& text, bool toServer, bool isLink);
    // The chat panel's page that shows a channel.
    static int GetChatToggleIndex(int chatType);

    // The chat bubble in use, 0 for none.
    int32_t CurBubbleID = 0;
    std::map<int32_t, int64_t> BubbleValidTime;

private:
    int64_t lastSeq_ = 0;
};
