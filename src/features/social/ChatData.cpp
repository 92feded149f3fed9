/*
 * Keeps the player's chat state: the message lists per channel, the quiz state, chat bubbles,
 * emoji packs and channel switches. A server message or a locally made line becomes a ChatMessage
 * and goes through FileLine, which stamps it with a sequence number, puts one shared object into
 * each list its type calls for, and then posts the UI events. Quiz results come back into the same
 * path as local clan lines through SendMsg. Bubble and emoji end times are merged from server
 * messages and compared with the server clock when asked. Timed local notices are scheduled from a
 * config table and reach the handler owned by this object.
 */
#include "features/social/ChatData.h"

#include <iterator>

#include "common/CorvEventFrame/PostUi.h"
#include "common/CultureText.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerHeap.h"
#include "common/TimerManager.h"
#include "common/Utf16.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_chat_emotion.h"
#include "config/tables/T_base_message_personal.h"
#include "engine/Log.h"
#include "features/bag/BagPacks.h"
#include "features/role/RoleInfo.h"
#include "features/social/SocialHandlers.h"
#include "hotfix/Hook.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/social.pb.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/BaseAttrInfo.h"

namespace {
// FireLocalNotice looks the object up under this same name, so the two strings must stay equal.
const PadDataManager::Registration<ChatData> kRegistration("chatData");

// The chat panel's, main screen's and question view's messages of a filed line.
constexpr uint16_t kUpdateChatContent = 39341;
constexpr uint16_t kUpdateBubble = 39342;
constexpr uint16_t kUpdateQuestion = 39344;
constexpr auto kUpdateMainChat = MainGuiEvents::UpdateChat;
constexpr auto kShowClanChatTip = MainGuiEvents::ShowClanChatTip;
constexpr uint16_t kQuestionRefrshHorn = 39955;
constexpr uint16_t kQuestionChat = 39956;
constexpr int kChargeBubble = 1028;
constexpr int kQuestionKind = 900;

// Without a GUIManager the panel counts as hidden, so clan and team lines then raise their red
// flags.
bool ChatPanelShown() {
    GUIManager* ui = GUIManager::Instance();
    return ui && ui->GetPanelIsShowByName("pad_chat");
}

int64_t ServerNow() { return TimerManager::Main().GetServerSeconds(); }
}  // namespace

ChatData::ChatData(std::string padName, std::string padMemu)
    : PadData_base(std::move(padName), std::move(padMemu)),
      localNoticeHandler(std::make_unique<NetSocket::Handler::SWorldNoticeInfoHandler>()) {}

// Defined here, where SocialHandlers.h is included, because destroying the unique_ptr needs the
// handler's complete type.
ChatData::~ChatData() = default;

ChatMessage ChatMessage::From(const Com::Message::S_SEND_CHAT& msg, bool islocal) {
    CORV_HOTFIX_HOOK(ChatMessage, "__ChatMessage__From_Object_Boolean_ChatMessage__Delegate", nullptr, &msg, islocal);
    ChatMessage m;
    m.MessageType = msg.chattype();
    m.MessageId = msg.messageid();
    m.SenderVipType = msg.viplevel();
    m.SenderId = msg.sendplayerid();
    m.SenderName = msg.playername();
    m.SendPlayerType = msg.sendplayertype();
    m.ReceiId = msg.receiveplayerid();
    m.Condition = msg.content();
    m.Camp = msg.camp();
    m.Sex = msg.sex();
    m.Carr = msg.carr();
    m.Lvl = msg.playerlevel();
    m.IsLink = msg.islink();
    m.isLocal = islocal;
    m.BubbleID = msg.bubbleid();
    // Only the value 1 means a custom head; other numbers count as none.
    m.IsCustom = msg.playercustomheadshow() == 1;
    m.HeadID = msg.wearheadshowid();
    m.HeadFrameID = msg.wearheadshowframid();
    m.TitleID = msg.wuxunid();
    m.ChatID = msg.chatid();
    return m;
}

int32_t ChatMessage::SenderId32() const {
    CORV_HOTFIX_HOOK(int32_t, "__ChatMessage__SenderId32_Int32__Delegate", this);
    // Keeps the low 32 bits and reads them as signed: 4294967301 (2^32 + 5) gives 5, and
    // 3000000000 gives -1294967296.
    return int32_t(uint32_t(uint64_t(SenderId)));
}

bool ChatMessage::SentByPlayer() const {
    CORV_HOTFIX_HOOK(bool, "__ChatMessage__SentByPlayer_Boolean__Delegate", this);
    int64_t s = SenderId32();
    if (MessageType == ChatData::Cross) s %= BaseAttrInfo::CrossNumber();  // the remainder keeps the sign
    const RoleInfo* role = PlayerManager::characterInfo;
    // The sign test must come before the cast, since a negative id would turn into a huge unsigned
    // number. Without a role no line counts as the player's own.
    return role && s >= 0 && uint64_t(s) == role->cid;
}

// RankClan is left alone here; UpdateRankClan overwrites each of its slots when the next results
// arrive.
void ChatData::QuestionData::Reset() {
    ID = Index = State = GuildPoint = TotalCorrectNum = 0;
    EndTime = 0;
    CorrectPlayer.clear();
    CorrectMostPlayer.clear();
}

// Splits the text at commas into the fixed slots, using npos to mark that the text has run out.
// "A,B" gives "A", "B" and empty for the rest, "A,,C" keeps the empty middle slot, and names
// beyond the last slot are ignored.
void ChatData::QuestionData::UpdateRankClan(const std::string& value) {
    size_t start = 0;
    for (size_t k = 0; k < RankClan.size(); ++k) {
        if (start == std::string::npos) {
            RankClan[k].clear();
            continue;
        }
        const size_t comma = value.find(',', start);
        RankClan[k] = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // After a trailing comma start equals the text's length, which substr still accepts, so
        // the next slot becomes empty without an exception.
        start = comma == std::string::npos ? std::string::npos : comma + 1;
    }
}

// The lists hold shared pointers, so a line pushed out of one list lives on in the others that
// still hold it.
void ChatData::SetMessageLimit(ChatMessageList& messageList, std::shared_ptr<ChatMessage> newMsg) {
    CORV_HOTFIX_HOOK(void, "__ChatData__SetMessageLimit_List_ChatMessage_ChatMessage_Void__Delegate", this, &messageList, newMsg);
    // 31 lines at most: the oldest goes first.
    if (messageList.size() >= kMessageLimit) messageList.erase(messageList.begin());
    messageList.push_back(std::move(newMsg));
}

// Puts a line into the main list alone and posts no event. It draws from the same counter as
// FileLine, so sequence numbers stay increasing across both ways in.
void ChatData::AddMainMessage(ChatMessage m) {
    CORV_HOTFIX_HOOK(void, "__ChatData__AddMainMessage_ChatMessage_Void__Delegate", this, m);
    m.Seq = ++lastSeq_;
    SetMessageLimit(_message_Main, std::make_shared<ChatMessage>(std::move(m)));
}

void ChatData::OnGetNewChatMessage(const Com::Message::S_SEND_CHAT& msg, bool islocal, bool ischarge) {
    CORV_HOTFIX_HOOK(void, "__ChatData__OnGetNewChatMessage_S_SEND_CHAT_Boolean_Boolean_Void__Delegate", this, &msg, islocal, ischarge);
    FileLine(ChatMessage::From(msg, islocal), ischarge);
}

void ChatData::FileLine(ChatMessage message, bool ischarge) {
    CORV_HOTFIX_HOOK(void, "__ChatData__FileLine_ChatMessage_Boolean_Void__Delegate", this, message, ischarge);
    // A blank line is dropped unless it carries a message id. This happens before numbering, so a
    // dropped line uses up no sequence number and posts nothing.
    if (common::TrimWhiteSpace(message.Condition).empty() && message.MessageId == 0) return;
    // One object is shared by all the lists below, so a later change to it shows in each of them.
    // The sequence number and bubble are set before it is filed.
    auto line = std::make_shared<ChatMessage>(std::move(message));
    line->Seq = ++lastSeq_;
    if (ischarge && line->MessageType == System) line->BubbleID = kChargeBubble;
    const int type = line->MessageType;
    // Read once, so that the red flag set in the switch and the clan tip posted at the end rest on
    // the same answer.
    const bool panelShown = ChatPanelShown();
    switch (type) {
        case System:
            SetMessageLimit(_message_Syst, line);
            // A local system line stays in the system list. No other case looks at isLocal, so the
            // local clan lines made by HandleQuestionMsg still reach the clan, full and main
            // lists.
            if (!line->isLocal) {
                SetMessageLimit(_message_All, line);
                SetMessageLimit(_message_Main, line);
            }
            break;
        case World:
            SetMessageLimit(_message_World, line);
            SetMessageLimit(_message_All, line);
            SetMessageLimit(_message_Main, line);
            break;
        case Clan:
            SetMessageLimit(_message_Clan, line);
            SetMessageLimit(_message_All, line);
            SetMessageLimit(_message_Main, line);
            if (!panelShown) ClanRed = true;
            break;
        case Team:
            SetMessageLimit(_message_Team, line);
            SetMessageLimit(_message_All, line);
            SetMessageLimit(_message_Main, line);
            if (!panelShown) TeamRed = true;
            break;
        case Horn:
            SetMessageLimit(_message_Horn, line);
            SetMessageLimit(_message_All, line);
            SetMessageLimit(_message_Main, line);
            if (ShowHorn) ShowHorn(line->ChatID, line->SenderName, line->Condition);
            break;
        case RedPack:
            SetMessageLimit(_message_RedPack, line);
            SetMessageLimit(_message_All, line);
            SetMessageLimit(_message_Main, line);
            break;
        case Question:
            SetMessageLimit(_message_Question, line);
            // Quiz lines are filed under World as well, so they also count towards that list's
            // limit and can push out older world lines.
            SetMessageLimit(_message_World, line);
            SetMessageLimit(_message_All, line);
            SetMessageLimit(_message_Main, line);
            PostUi(kQuestionRefrshHorn);
            // Passes the address of the member list, not a copy: a receiver that keeps the pointer
            // sees later lines and must not outlive this object.
            PostUi<const ChatMessageList*>(kQuestionChat, &_message_Question);
            break;
        case Cross:
            // Cross lines, like the Employ lines below, skip the full list and go only to their
            // own and the main list.
            SetMessageLimit(_message_Cross, line);
            SetMessageLimit(_message_Main, line);
            break;
        case Employ:
            SetMessageLimit(_message_Employ, line);
            SetMessageLimit(_message_Main, line);
            break;
        default:  // 6, 7 and every type above 10 (negative ones too: they are shown nowhere else)
            SetMessageLimit(_message_All, line);
            SetMessageLimit(_message_Main, line);
            break;
    }
    // Posted after the filing, so a receiver that reads the lists finds the new line in them.
    PostUi<int>(kUpdateChatContent, type);
    PostUi(kUpdateMainChat);
    if (BagPacksHooks::CheckChatRed) BagPacksHooks::CheckChatRed();
    if (type == Clan && !panelShown) PostUi<bool>(kShowClanChatTip, true);
}

// Only type and text are set; the other fields keep their protobuf defaults. The message id is
// therefore 0, and FileLine drops a blank text.
void ChatData::SendMsg(int type, const std::string& str, bool islocal, bool isCharge) {
    CORV_HOTFIX_HOOK(void, "__ChatData__SendMsg_Int32_String_Boolean_Boolean_Void__Delegate", this, type, str, islocal, isCharge);
    Com::Message::S_SEND_CHAT msg;
    msg.set_chattype(type);
    msg.set_content(str);
    OnGetNewChatMessage(msg, islocal, isCharge);
}

void ChatData::SendMsg2(int type, const std::string& str, int64_t playerid) {
    CORV_HOTFIX_HOOK(void, "__ChatData__SendMsg2_Int32_String_Int64_Void__Delegate", this, type, str, playerid);
    Com::Message::S_SEND_CHAT msg;
    msg.set_chattype(type);
    msg.set_content(str);
    if (const RoleInfo* role = PlayerManager::characterInfo) {
        // The remainder matches the player's own id even when playerid has a multiple of
        // CrossNumber added to it. Such an id gets the name, level, head and bubble, but not the
        // VIP level, which needs the full id to be equal. For another player's id these fields
        // stay at their defaults.
        if (playerid % BaseAttrInfo::CrossNumber() == role->playerid) {
            msg.set_bubbleid(CurBubbleID);
            msg.set_playername(role->name);
            msg.set_playerlevel(int32_t(role->level));
            msg.set_carr(role->CAREER);
            msg.set_playercustomheadshow(role->HaveCustomHead ? 1 : 0);
            msg.set_wearheadshowframid(Pad_SystemSetData::Instance().CurHeadFrame);
            msg.set_wearheadshowid(Pad_SystemSetData::Instance().CurHeadIcon);
            msg.set_sex(int32_t(role->sex));
        }
        if (playerid == role->playerid) msg.set_viplevel(role->viplvl);
    }
    // The message's sender field is 32 bits wide: the line takes the id as given.
    ChatMessage line = ChatMessage::From(msg, false);
    line.SenderId = playerid;
    FileLine(std::move(line), false);
}

// Copies the text but drops each @ with the five units after it, unless they spell a known emoji
// code. With row 7 in the table, "hi@ef007!" comes back unchanged, while "a@bcdefgh" becomes
// "agh".
std::string ChatData::FilterChatContent2(const std::string& cont) {
    CORV_HOTFIX_HOOK(std::string, "__ChatData__FilterChatContent2_String_String__Delegate", this, cont);
    // A length of 1 is the sign that the codes are not built yet, so the table is read on first
    // use and not again once it has given two or more codes.
    if (EmojiArray2.size() == 1) {
        if (const auto* table = LoadConfigManager::ChatEmotionContainer) {
            std::vector<std::string> codes;
            codes.reserve(table->list.size());
            for (const T_base_chat_emotion& row : table->list) {
                std::string code = "f";
                // Pads the id to three digits: 7 gives "f007", 42 gives "f042", 123 gives "f123".
                // An id of 1000 or more gives five characters and can never equal the four units
                // compared below.
                if (row.ID < 100) code += '0';
                if (row.ID < 10) code += '0';
                codes.push_back(code + std::to_string(row.ID));
            }
            // A one-row table keeps the length 1 and is rebuilt each time, as before.
            if (!codes.empty()) EmojiArray2 = std::move(codes);
        } else {
            engine::LogWarning("ChatData.FilterChatContent2: no chat_emotion table; no emoji code passes");
        }
    }
    if (cont.find('@') == std::string::npos) return cont;
    // The "five characters after" rule counts UTF-16 units, as the game's strings do.
    std::u16string text = common::Utf16::ToUtf16(cont);
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        if (text[i] != u'@') {
            out += text[i++];
            continue;
        }
        // i is a valid index here, so the subtraction cannot wrap. Requiring five more units
        // ensures that substr below yields a full four-unit code.
        if (text.size() - i - 1 >= 5 && text[i + 1] == u'e' && text[i + 2] == u'f') {
            const std::string code = common::Utf16::FromUtf16(text.substr(i + 2, 4));
            for (const std::string& known : EmojiArray2)
                if (!known.empty() && known == code) {
                    out += u"@e";
                    out += text.substr(i + 2, 4);
                    break;
                }
        }
        // Six units are skipped whether or not the code was known. Near the end this passes the
        // text's length and ends the loop, so "ok@ef" becomes "ok".
        i += 6;
    }
    return common::Utf16::FromUtf16(out);
}

// Sorts quiz messages by sendplayertype: 900 opens a question, 901 brings the final results, 902
// the outcome of one question. The general chat fields are reused, so the same field means
// different things per kind; messageparam is the index, the total of correct answers or the guild
// points.
void ChatData::HandleQuestionMsg(const Com::Message::S_SEND_CHAT& msg) {
    CORV_HOTFIX_HOOK(void, "__ChatData__HandleQuestionMsg_S_SEND_CHAT_Void__Delegate", this, &msg);
    switch (msg.sendplayertype()) {
        case kQuestionKind:
            QuesData.ID = msg.messageid();
            QuesData.Index = msg.messageparam();
            // For an opening message the camp field carries the question's end time.
            QuesData.EndTime = msg.camp();
            QuesData.State = 1;
            break;
        case kQuestionKind + 1:
            QuesData.State = 0;
            QuesData.CorrectMostPlayer = msg.playername();
            QuesData.TotalCorrectNum = msg.messageparam();
            // The ranking has to be split before the text below is formatted, because that text
            // reads the first three slots.
            QuesData.UpdateRankClan(msg.content());
            QuesData.EndTime = 0;
            // Filed as a local clan line, so it also updates the lists, the clan red flag and the
            // tip in FileLine before the quiz event goes out.
            SendMsg(Clan,
                    common::StringFormat::Format(common::GameTexts::Language("chat", "allend"), QuesData.CorrectMostPlayer,
                                                 QuesData.TotalCorrectNum, QuesData.RankClan[0], QuesData.RankClan[1],
                                                 QuesData.RankClan[2]),
                    true, false);
            break;
        case kQuestionKind + 2:
            QuesData.CorrectPlayer = msg.playername();
            QuesData.GuildPoint = msg.messageparam();
            QuesData.EndTime = 0;
            // Message id 1 sets state 3 and 0 sets state 2. With another id the state stays as it
            // was and no clan line is made, though name, points and end time have already been
            // updated.
            if (msg.messageid() == 1) {
                QuesData.State = 3;
                SendMsg(Clan,
                        common::StringFormat::Format(common::GameTexts::Language("chat", "succ"), QuesData.CorrectPlayer,
                                                     QuesData.GuildPoint),
                        true, false);
            } else if (msg.messageid() == 0) {
                QuesData.State = 2;
                SendMsg(Clan, common::GameTexts::Language("chat", "fail"), true, false);
            }
            break;
        default: break;
    }
    // Posted for unknown kinds too. The receiver gets a pointer to the live data, not a snapshot.
    PostUi<QuestionData*>(kUpdateQuestion, &QuesData);
}

void ChatData::BubbleWearHandler(const Com::Message::S_BUBBLE_WEAR& msg) {
    CORV_HOTFIX_HOOK(void, "__ChatData__BubbleWearHandler_S_BUBBLE_WEAR_Void__Delegate", this, &msg);
    CurBubbleID = msg.bubbleid();
    SetBubbleVaildTime(msg.bubblemsg());
    PostUi(kUpdateBubble);
}

void ChatData::SynBubbleWear(const Com::Message::S_SYN_BUBBLE_USE& msg) {
    CORV_HOTFIX_HOOK(void, "__ChatData__SynBubbleWear_S_SYN_BUBBLE_USE_Void__Delegate", this, &msg);
    SetBubbleVaildTime(msg.bubblemsg());
    PostUi(kUpdateBubble);
}

void ChatData::SetBubbleVaildTime(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__ChatData__SetBubbleVaildTime_RepeatedField_Void__Delegate", this, list);
    // Merges into the map: a bubble missing from the list keeps its earlier end time.
    for (const auto& e : list) BubbleValidTime[e.key()] = e.value();
}

// Takes off the worn bubble once its end time is reached. An end of -1 never expires, and a bubble
// with no known end time is left on; 0 means none is worn.
void ChatData::CheckCurBubbleValid() {
    CORV_HOTFIX_HOOK(void, "__ChatData__CheckCurBubbleValid_Void__Delegate", this);
    if (CurBubbleID == 0) return;
    auto it = BubbleValidTime.find(CurBubbleID);
    if (it == BubbleValidTime.end() || it->second == -1) return;
    if (ServerNow() >= it->second) CurBubbleID = 0;
}

// True only while no bubble is worn and at least one is still usable. An end equal to now counts
// as expired, in line with CheckCurBubbleValid.
bool ChatData::CheckBubbleRed() const {
    CORV_HOTFIX_HOOK(bool, "__ChatData__CheckBubbleRed_Boolean__Delegate", this);
    if (CurBubbleID > 0 || BubbleValidTime.empty()) return false;
    const int64_t now = ServerNow();
    for (const auto& [id, end] : BubbleValidTime)
        if (end == -1 || end > now) return true;
    return false;
}

void ChatData::InitChatData() {
    CORV_HOTFIX_HOOK(void, "__ChatData__InitChatData_Void__Delegate", this);
    for (int k = 0; k <= 9; ++k) ChannelSetting[k] = true;
    InitEmojiData();
}

void ChatData::UpdateChannelSetting(const std::vector<bool>& togs) {
    CORV_HOTFIX_HOOK(void, "__ChatData__UpdateChannelSetting_List_Void__Delegate", this, togs);
    // The position in the list is the switch's key, so a list shorter than ten leaves the
    // remaining switches as they were.
    for (size_t k = 0; k < togs.size(); ++k) ChannelSetting[int(k)] = togs[k];
}

bool ChatData::ChannelSettingOf(int k) const {
    CORV_HOTFIX_HOOK(bool, "__ChatData__ChannelSettingOf_Int32_Boolean__Delegate", this, k);
    auto it = ChannelSetting.find(k);
    // A key with no entry counts as switched on.
    return it == ChannelSetting.end() || it->second;
}

bool ChatData::GetChannelSwitch(int messagetype) {
    CORV_HOTFIX_HOOK(bool, "__ChatData__GetChannelSwitch_Int32_Boolean__Delegate", this, messagetype);
    // Fills in the ten defaults if nothing has set the switches yet, which is why this getter is
    // not const.
    if (ChannelSetting.empty())
        for (int k = 0; k <= 9; ++k) ChannelSetting[k] = true;
    // Switch keys follow their own order, not the type numbers: World reads switch 0 and System
    // switch 4. Cross and Employ have no switch and are always on; types without a case, such as 6
    // and 7, are always off. The starting -1 therefore never reaches the lookup.
    int key = -1;
    switch (messagetype) {
        case System: key = 4; break;
        case World: key = 0; break;
        case Clan: key = 1; break;
        case Team: key = 2; break;
        case Horn: key = 3; break;
        case RedPack: key = 5; break;
        case Question: key = 6; break;
        case Cross:
        case Employ: return true;
        default: return false;
    }
    return ChannelSettingOf(key);
}

void ChatData::InitEmojiData() {
    CORV_HOTFIX_HOOK(void, "__ChatData__InitEmojiData_Void__Delegate", this);
    // Cleared first, since the loop appends and a second call would otherwise list each id twice.
    // Within a type the ids keep the table's row order.
    EmotionData.clear();
    if (const auto* table = LoadConfigManager::ChatEmotionContainer)
        for (const T_base_chat_emotion& row : table->list) EmotionData[row.TYPE].push_back(row.ID);
}

void ChatData::UpdateEmojiEndTime(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__ChatData__UpdateEmojiEndTime_RepeatedField_Void__Delegate", this, list);
    for (const auto& e : list) EmojiEndTime[e.key()] = e.value();
}

void ChatData::HandleActiveMemes(const Com::Message::S_ACTIVE_MEMES& msg) {
    CORV_HOTFIX_HOOK(void, "__ChatData__HandleActiveMemes_S_ACTIVE_MEMES_Void__Delegate", this, &msg);
    EmojiEndTime[msg.id()] = msg.endtime();
}

// Gives 0 for a pack with no known end time, -999 for one whose stored end is 0, meaning it does
// not expire, and otherwise the seconds left. With the clock at 1000, an end of 1060 gives 60 and
// an end of 990 gives -10.
int ChatData::GetEmojiLeftTime(int type) const {
    CORV_HOTFIX_HOOK(int, "__ChatData__GetEmojiLeftTime_Int32_Int32__Delegate", this, type);
    auto it = EmojiEndTime.find(type);
    if (it == EmojiEndTime.end()) return 0;
    if (it->second == 0) return -999;
    return int(it->second - ServerNow());
}

bool ChatData::EmojiIsActive(int type) const {
    CORV_HOTFIX_HOOK(bool, "__ChatData__EmojiIsActive_Int32_Boolean__Delegate", this, type);
    const int left = GetEmojiLeftTime(type);
    return left > 0 || left == -999;
}

bool ChatData::EmojiIsActiveByID(int id) const {
    CORV_HOTFIX_HOOK(bool, "__ChatData__EmojiIsActiveByID_Int32_Boolean__Delegate", this, id);
    // An id missing from the table has type -1, which reads as inactive unless an end time was
    // stored under that key.
    return EmojiIsActive(GetEmojiTypeById(id));
}

int ChatData::GetEmojiTypeById(int id) {
    CORV_HOTFIX_HOOK(int, "__ChatData__GetEmojiTypeById_Int32_Int32__Delegate", nullptr, id);
    const auto* table = LoadConfigManager::ChatEmotionContainer;
    const T_base_chat_emotion* row = table ? table->dict.Get(std::to_string(id)) : nullptr;
    return row ? row->TYPE : -1;
}

int ChatData::GetEmojiShopID(int type) {
    CORV_HOTFIX_HOOK(int, "__ChatData__GetEmojiShopID_Int32_Int32__Delegate", nullptr, type);
    // Only types 2 and 3 have a shop entry; 0 stands for none.
    return type == 2 ? 132 : type == 3 ? 190 : 0;
}

namespace {
// Runs when a notice timer fires. ChatData is looked up at that moment instead of being captured,
// so if it is gone the notice is skipped. The message is built here with just the id and handed to
// the handler, which must have it set before action runs.
void FireLocalNotice(int32_t id) {
    ChatData* chat = PadDataManager::Get<ChatData>("chatData");
    if (!chat || !chat->localNoticeHandler) return;
    Com::Message::S_WORLD_NOTICE_INFO msg;
    msg.set_id(id);
    chat->localNoticeHandler->SetMessage(msg);
    chat->localNoticeHandler->action();
}
}  // namespace

// Adds timers for each table row that fits the player. VIP level and role level are read once,
// here, so a later level-up does not change which rows are scheduled, and each call adds its
// timers anew. A START_TIME of 2 becomes a first delay of 120000 milliseconds.
void ChatData::InitLocalNotice() {
    CORV_HOTFIX_HOOK(void, "__ChatData__InitLocalNotice_Void__Delegate", this);
    const auto* table = LoadConfigManager::MessagePersonalContainer;
    if (!table || table->list.empty()) {
        engine::LogError("MessagePersonal表为空");
        return;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role both levels count as 0, so rows with no limits still pass, as do those whose
    // range includes 0.
    const int64_t vip = role ? role->viplvl : 0;
    const int64_t level = role ? int64_t(role->level) : 0;
    for (const T_base_message_personal& row : table->list) {
        // Both bounds are inclusive, and 0 for both means no limit. A range of 10 to 20 admits
        // level 20 but not 21, while a minimum of 5 with a maximum of 0 admits nobody.
        const bool vipOk = (row.MIN_VIP_LV <= vip && vip <= row.MAX_VIP_LV) || (row.MIN_VIP_LV == 0 && row.MAX_VIP_LV == 0);
        const bool levelOk = (int64_t(row.MIN_LEVEL) <= level && level <= int64_t(row.MAX_LEVEL)) ||
                             (row.MIN_LEVEL == 0 && row.MAX_LEVEL == 0);
        if (!vipOk || !levelOk) continue;
        // The table gives minutes.
        Tavik::Util::TimerHeap::AddTimer<int32_t>(uint32_t(row.START_TIME) * 60000u, row.INTERVAL_TIME * 60000, &FireLocalNotice, row.ID);
    }
}

int ChatData::GetChatToggleIndex(int chatType) {
    CORV_HOTFIX_HOOK(int, "__ChatData__GetChatToggleIndex_Int32_Int32__Delegate", nullptr, chatType);
    // System, World, Clan, Team, Horn, RedPack, 6, 7, Question, Cross, Employ.
    static constexpr int kPage[] = {5, 1, 2, 3, 4, 1, 1, 1, 2, 7, 8};
    // The range test covers negative types and those past the table, which get page 1, the same as
    // World. Cross, at position 9, gives 7. A new chat type needs its entry at the matching
    // position.
    return chatType >= 0 && chatType < int(std::size(kPage)) ? kPage[chatType] : 1;
}

std::string ChatData::GetNameByType(int type) {
    CORV_HOTFIX_HOOK(std::string, "__ChatData__GetNameByType_Int32_String__Delegate", nullptr, type);
    // Indexed by chat type in the same order as kPage above. Question at 8 shares World's name,
    // and types 6 and 7 share System's, which is also the fallback for a type out of range.
    static constexpr const char* kName[] = {"chat_xitong", "chat_shijie", "chat_juntuan", "chat_duiwu",
                                            "chat_laba",   "chat_huodong", "chat_xitong", "chat_xitong",
                                            "chat_shijie", "chat_kuafu",   "chat_zhaomu"};
    return type >= 0 && type < int(std::size(kName)) ? kName[type] : "chat_xitong";
}
