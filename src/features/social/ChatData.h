#pragma once
// The chat data object: the public channels' bounded histories, the chat red flags, bubbles, emoji
// packs, the display switches, the guild question game and the timed local notices.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hotfix/Hook.h"
#include "ui/PadData_base.h"

namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace Com::Message {
class IntIntMapMsg;
class S_SEND_CHAT;
class S_BUBBLE_WEAR;
class S_SYN_BUBBLE_USE;
class S_ACTIVE_MEMES;
}  // namespace Com::Message
namespace NetSocket::Handler {
class SWorldNoticeInfoHandler;
}

// One chat line. The first four fields stay in this order so that local lines can be written
// as {type, sender, text}. Seq grows with every line filed (the main strip counts unread lines
// by it).
struct ChatMessage {
    int MessageType = 0;       // the channel, a ChatData::ChatType value
    std::string SenderName;    // PlayerName
    std::string Condition;     // Content: the line's text
    int64_t Seq = 0;
    int MessageId = 0;         // MessageID: when not 0 the text is "MessageText"/"messageId_<id>"
    int SenderVipType = 0;     // VipLevel
    int64_t SenderId = 0;      // SendPlayerID, sign-extended; cross lines carry the server too
    int SendPlayerType = 0;    // 800 a local line, 900-902 question events
    int64_t ReceiId = 0;       // ReceivePlayerID, sign-extended
    int Camp = 0;
    int Sex = 0;
    int Carr = 0;
    int Lvl = 0;               // PlayerLevel
    int IsLink = 0;
    bool isLocal = false;      // made on this client, or marked 800 by the server
    int BubbleID = 0;          // 1028 for a system line added with the charge flag
    bool IsCustom = false;     // PlayerCustomHeadShow == 1
    int HeadID = 0;            // WearHeadShowID
    int HeadFrameID = 0;       // WearHeadShowFramID
    int TitleID = 0;           // WuxunID
    int ChatID = 0;            // the horn style of a horn line

    // The line of a server message (or a local one made like it).
    static ChatMessage From(const Com::Message::S_SEND_CHAT& msg, bool islocal);
    // The sender's role id: the low 32 bits of SenderId, signed (a cross line's server rides above).
    int32_t SenderId32() const;
    // Whether the player sent the line: a cross line's id carries the server times the cross factor.
    bool SentByPlayer() const;
};

// Every list a line is filed in holds the same object.
using ChatMessageList = std::vector<std::shared_ptr<ChatMessage>>;

class ChatData : public PadData_base {
public:
    enum ChatType { System = 0, World = 1, Clan = 2, Team = 3, Horn = 4, RedPack = 5, Question = 8, Cross = 9, Employ = 10 };

    // The guild chat question game.
    struct QuestionData {
        int ID = 0;
        int Index = 0;
        int64_t EndTime = 0;  // server seconds; 0 while no question is open
        int State = 0;        // 0 over, 1 open, 2 last unanswered, 3 last answered
        std::string CorrectPlayer;
        int GuildPoint = 0;
        std::string CorrectMostPlayer;
        int TotalCorrectNum = 0;
        std::array<std::string, 3> RankClan;
        void Reset();
        void UpdateRankClan(const std::string& value);
    };

    ChatData(std::string padName, std::string padMemu);
    ~ChatData() override;

    static constexpr size_t kMessageLimit = 31;

    ChatMessageList _message_All;     // all but cross, recruit and local system lines
    // The main strip (the game's message_Main): all but local system lines.
    ChatMessageList _message_Main;
    ChatMessageList _message_World;   // world and question lines
    ChatMessageList _message_Clan;    // guild lines; the guild pages call it message_Clan
    ChatMessageList _message_Team;
    ChatMessageList _message_Horn;
    ChatMessageList _message_Syst;
    ChatMessageList _message_Cross;
    ChatMessageList _message_Employ;
    ChatMessageList _message_Question;
    ChatMessageList _message_RedPack;

    int32_t CurBubbleID = 0;
    std::map<int32_t, int64_t> BubbleValidTime;  // bubble id to end time (server s), -1 for ever
    std::map<int, bool> ChannelSetting;            // switch key (0 world ... 6 question) to on
    bool ClanRed = false;
    bool TeamRed = false;
    std::vector<std::string> EmojiArray2{std::string()};  // built on first filter
    std::map<int, std::vector<int>> EmotionData;          // emoji type to chat_emotion ids, table order
    std::map<int32_t, int64_t> EmojiEndTime;              // emoji type to end time (server s), 0 for ever
    QuestionData QuesData;
    std::unique_ptr<NetSocket::Handler::SWorldNoticeInfoHandler> localNoticeHandler;

    // Filing.
    void OnGetNewChatMessage(const Com::Message::S_SEND_CHAT& msg, bool islocal, bool ischarge);
    void SendMsg(int type, const std::string& str, bool islocal, bool isCharge);
    // A line shown as if the player had sent it, by the given sender id (a cross-server id keeps
    // its full width).
    void SendMsg2(int type, const std::string& str, int64_t playerid);
    void SetMessageLimit(ChatMessageList& messageList, std::shared_ptr<ChatMessage> newMsg);
    // A line for the main strip only (kept for the strip's own tests and tools).
    void AddMainMessage(ChatMessage m);

    // The outgoing-text filter: only "@e" plus a known emoji code survives of an "@".
    std::string FilterChatContent2(const std::string& cont);

    // Question events (sender kinds 900 and above).
    void HandleQuestionMsg(const Com::Message::S_SEND_CHAT& msg);
    void ClearQuestionList() {
        CORV_HOTFIX_HOOK(void, "__ChatData__ClearQuestionList_Void__Delegate", this);
        _message_Question.clear();
    }

    // Bubbles.
    void BubbleWearHandler(const Com::Message::S_BUBBLE_WEAR& msg);
    void SynBubbleWear(const Com::Message::S_SYN_BUBBLE_USE& msg);
    void SetBubbleVaildTime(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list);
    void CheckCurBubbleValid();
    bool CheckBubbleRed() const;

    // Switches.
    void InitChatData();
    void UpdateChannelSetting(const std::vector<bool>& togs);
    bool GetChannelSwitch(int messagetype);
    // The switch of key k as the settings panel shows it (on when never set).
    bool ChannelSettingOf(int k) const;

    // Emoji.
    void InitEmojiData();
    void UpdateEmojiEndTime(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list);
    void HandleActiveMemes(const Com::Message::S_ACTIVE_MEMES& msg);
    int GetEmojiLeftTime(int type) const;
    bool EmojiIsActive(int type) const;
    bool EmojiIsActiveByID(int id) const;
    static int GetEmojiTypeById(int id);
    static int GetEmojiShopID(int type);

    // The timed notices of the personal-message table (first map entry).
    void InitLocalNotice();

    static int GetChatToggleIndex(int chatType);
    static std::string GetNameByType(int type);

    // The horn banner's show (frame id, sender, text); set by the banner's home.
    static inline std::function<void(int, const std::string&, const std::string&)> ShowHorn;

private:
    // Files a line in its channel's lists and tells the views.
    void FileLine(ChatMessage message, bool ischarge);

    int64_t lastSeq_ = 0;
};
