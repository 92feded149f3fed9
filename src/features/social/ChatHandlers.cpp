/*
 * Passes chat and bubble messages on to the chat data and turns world notices into displayed text.
 * A notice starts as the language text of its message table row; action appends extra data for
 * some ids, lets ProcessMessageInfoOneParam fill the placeholders named in PARAM_TYPE, and puts
 * raw data strings into those left. ProcessMessageInfoStrMsg then has GetContext finish the text
 * and picks the display by the row's TYPE. The steps share strMsg, the flag array and the boss
 * position, so their order counts.
 */
#include "features/social/SocialHandlers.h"
// The chat lines, bubbles and world notices from the server.

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/CorvEventFrame/PostUi.h"
#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_give_flowers.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_map.h"
#include "config/tables/T_base_marry_schedule_time.h"
#include "config/tables/T_base_message.h"
#include "config/tables/T_base_zldt.h"
#include "engine/Log.h"
#include "engine/object/Object.h"
#include "engine/object/TypeRegistry.h"
#include "features/guild/ClanData.h"
#include "features/pvp/PvpData.h"
#include "features/social/ChatData.h"
#include "features/social/SocialData.h"
#include "features/social/Pad_EmoticonData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadDataManager.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"

namespace NetSocket::Handler {

namespace {

constexpr int kQuestionKind = 900;
constexpr int kLocalKind = 800;
constexpr uint16_t kLoadShowEffect = 39979;
constexpr auto kShowHideFlowerBtn = MainGuiEvents::ShowHideFlowerBtn;
constexpr uint16_t kShowCrossBossTip = 39670;
constexpr uint16_t kShowFuyinJindiHorn = 39668;

// May be null; the callers below test it, and a notice can still reach its other displays without
// it.
ChatData* Chat() { return PadDataManager::Get<ChatData>("chatData"); }

// int.Parse: a text that is not a whole number throws, so one bad parameter is logged and
// skipped by its caller.
int ParseInt(std::string_view s) {
    // from_chars accepts neither blanks nor a "+", so both are stripped first: " +12 " gives 12.
    size_t b = 0, e = s.size();
    while (b < e && (s[b] == ' ' || s[b] == '\t')) ++b;
    while (e > b && (s[e - 1] == ' ' || s[e - 1] == '\t')) --e;
    if (b < e && s[b] == '+') ++b;
    int v = 0;
    auto [p, ec] = std::from_chars(s.data() + b, s.data() + e, v);
    // Empty text, a leftover tail such as "12a" and a value beyond int all end in the same
    // exception.
    if (b == e || ec != std::errc() || p != s.data() + e)
        throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(s) + "\"");
    return v;
}

// Empty fields are kept: "a,,b" gives three pieces and empty text gives one empty piece, so the
// result always has an element 0. Callers that index further check the size first.
std::vector<std::string> Split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        const size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    // Empty text is found at every position, so the loop below would never end.
    if (from.empty()) return;
    // The search resumes behind the inserted text. Otherwise replacing "[/url]" by "{0}[/url]", as
    // the link parameter does, would find its own result again for ever.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

std::string Placeholder(int index) { return "{" + std::to_string(index) + "}"; }

std::string Lang(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

std::string ItemName(int id) { return Lang("ItemName", std::to_string(id)); }

// A missing table or row is coloured as quality 0 instead of failing the parameter.
std::string ItemColour(int id) {
    const auto* items = LoadConfigManager::ItemContainer;
    const T_base_item* row = items ? items->dict.Get(std::to_string(id)) : nullptr;
    return UIUtility::GetItemColorbyQual(row ? row->QUALITY : 0);
}

// The map row of an id; false (logged) when the map or its table is missing.
bool MapKnown(int mapId) {
    // Parameter kinds 7, 8 and 10 turn a false from here into the end of the whole notice, not
    // just of their own placeholder.
    const auto* maps = LoadConfigManager::MapContainer;
    if (!maps) {
        engine::LogError("t_base_map表为空");
        return false;
    }
    if (!maps->dict.Get(mapId)) {
        engine::LogError(common::StringFormat::Format("t_base_map表不包含{0}", mapId));
        return false;
    }
    return true;
}

}  // namespace

void SSendChatHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSendChatHandler__action_Void__Delegate", this);
    // The filtered text replaces the content inside the message before the branch below, so
    // question events and ordinary lines both go on with it.
    if (const DataBase* db = LoadConfigManager::languageDatabase) _msg->set_content(db->ShieldString(_msg->content()));
    ChatData* chat = Chat();
    if (!chat) {
        engine::LogWarning("chat: no chat data, line dropped");
        return;
    }
    // Tested before the local mark: kinds from 900 up go to the question handling and are not
    // filed by this method, while 800 travels on as the islocal argument.
    if (_msg->sendplayertype() >= kQuestionKind) {
        chat->HandleQuestionMsg(*_msg);
        return;
    }
    chat->OnGetNewChatMessage(*_msg, _msg->sendplayertype() == kLocalKind, false);
}

void SSendBubbleWearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSendBubbleWearHandler__action_Void__Delegate", this);
    if (ChatData* chat = Chat()) chat->BubbleWearHandler(*_msg);
}

void SSynBubbleWearHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSynBubbleWearHandler__action_Void__Delegate", this);
    if (ChatData* chat = Chat()) chat->SynBubbleWear(*_msg);
}

// The notice is copied into a message the handler owns, created on the first call and reused
// afterwards, so the caller may drop its own once this returns. Call it before action, which does
// nothing without a message.
void SWorldNoticeInfoHandler::SetMessage(const Com::Message::S_WORLD_NOTICE_INFO& msg) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWorldNoticeInfoHandler__SetMessage_Object_Void__Delegate", this, &msg);
    if (!_msg) _msg = std::make_unique<Com::Message::S_WORLD_NOTICE_INFO>();
    _msg->CopyFrom(msg);
}

// The reference points into the notice itself and lasts only as long as that message is unchanged.
// _msg must be set; action checks this before it processes a parameter.
const std::string& SWorldNoticeInfoHandler::Data(int index) const {
    CORV_HOTFIX_HOOK(const std::string&, "__NetSocket_Handler_SWorldNoticeInfoHandler__Data_Int32_String__Delegate",
                     this, index);
    // A data string the notice lacks fails its parameter alone (logged there, the placeholder
    // kept), so the rest of the notice still shows; local notices carry none at all.
    if (index < 0 || index >= _msg->noticedata_size())
        throw std::out_of_range(common::StringFormat::Format("no data string {0} (the notice has {1})", index,
                                                             _msg->noticedata_size()));
    return _msg->noticedata(index);
}

void SWorldNoticeInfoHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWorldNoticeInfoHandler__action_Void__Delegate", this);
    if (!_msg) return;
    const auto* table = LoadConfigManager::MessageContainer;
    if (!table || table->dict.empty()) {
        engine::LogError("Message表为空");
        return;
    }
    const T_base_message* row = table->dict.Get(std::to_string(_msg->id()));
    if (!row) {
        engine::LogError(common::StringFormat::Format("Message表不包含{0}", _msg->id()));
        return;
    }
    // Kept in a member because ProcessMessageInfoOneParam edits it in place, one placeholder at a
    // time. The exits after this point clear it, so no half-built text is left behind.
    strMsg = Lang("TBaseMessage", std::to_string(row->ID));
    // Ids whose text is cut at "&&" later carry one data string appended.
    struct FixedAppend {
        int id, data;
    };
    // Pairs of notice id and zero-based data index: {64, 2} appends the third data string to
    // notice 64. An id added here also needs an entry in kCutIds and a case in GetContext, or its
    // text is shown uncut.
    static constexpr FixedAppend kAppends[] = {{64, 2},  {164, 2}, {114, 4}, {750, 3}, {751, 2}, {752, 2},
                                               {753, 2}, {886, 4}, {911, 3}, {912, 3}, {917, 4}};
    for (const FixedAppend& a : kAppends) {
        if (a.id != _msg->id()) continue;
        // Outside the parameters a missing data string ends the notice (nothing is shown).
        if (a.data >= _msg->noticedata_size()) {
            engine::LogError(common::StringFormat::Format("notice {0}: no data string {1} to append, not shown",
                                                          _msg->id(), a.data));
            strMsg.clear();
            return;
        }
        // No separator is added, so the table text must bring the "&&" itself: "text&&" and the
        // data "12" become "text&&12", which GetContext splits into "text" and "12".
        strMsg += _msg->noticedata(a.data);
    }
    if (!row->PARAM_TYPE.empty()) {
        // PARAM_TYPE lists pieces of placeholder index, kind and optional extras. "0,1;1,2" fills
        // {0} by kind 1 and {1} by kind 2; the empty piece after a trailing ";" has one field and
        // is skipped.
        for (const std::string& piece : Split(row->PARAM_TYPE, ';')) {
            const std::vector<std::string> values = Split(piece, ',');
            if (values.size() < 2) continue;
            // False drops the whole notice. A parameter that merely failed returns true, so the
            // ones after it still run.
            if (!ProcessMessageInfoOneParam(piece, values, row->PARAM_TYPE)) {
                strMsg.clear();
                return;
            }
        }
    }
    // Placeholders without a successful parameter get their data string unchanged. That includes
    // one whose parameter threw: its raw data is shown if the notice has it, otherwise the braces
    // stay.
    for (int i = 0; i < 5; ++i)
        if (!flag[i] && i < _msg->noticedata_size()) ReplaceAll(strMsg, Placeholder(i), _msg->noticedata(i));
    ProcessMessageInfoStrMsg(*row, strMsg);
    strMsg.clear();
}

void SWorldNoticeInfoHandler::PrecessMonsterKillData(const std::string& actionID, const std::string& killInfo) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SWorldNoticeInfoHandler__PrecessMonsterKillData_String_String_Void__Delegate",
                     this, actionID, killInfo);
    int actionId = 0;
    try {
        actionId = ParseInt(actionID);
    } catch (const std::exception& e) {
        engine::LogError(std::string("monster kill data: ") + e.what());
        return;
    }
    // Without a comma find gives npos and the whole text is taken as the id.
    const std::string fighterId = killInfo.substr(0, killInfo.find(','));
    // The callback is optional; while none is set the kill is logged and dropped.
    if (!HandleMonsterAIAction) {
        engine::LogErrorF("monster kill data: no monster manager for action {} of {}", actionId, fighterId);
        return;
    }
    HandleMonsterAIAction(actionId, fighterId);
}

// Builds the value for one placeholder: values[0] is its index, values[1] the kind, and further
// fields are extras from the table. A break leads to the replacement at the end, a return false
// abandons the notice, and an exception is logged and leaves the placeholder to the raw fill in
// action.
bool SWorldNoticeInfoHandler::ProcessMessageInfoOneParam(const std::string& par, const std::vector<std::string>& values,
                                                         const std::string& messsage) {
    CORV_HOTFIX_HOOK(
        bool,
        "__NetSocket_Handler_SWorldNoticeInfoHandler__ProcessMessageInfoOneParam_String_List_String_Boolean__Delegate",
        this, par, values, messsage);
    (void)par;
    try {
        const int index = ParseInt(values[0]);
        const int kind = ParseInt(values[1]);
        // flag has one slot for each of the five placeholders, so an index outside 0 to 4 must
        // stop here, before it is written.
        if (index < 0 || index >= 5) throw std::out_of_range("Index was outside the bounds of the array: " + std::to_string(index));
        std::string value;
        switch (kind) {
            case 1: {
                // "12,Fox" becomes "[url=openui_checkTip_12]Fox[/url]". A lone field is taken as
                // the name with id 0; three or more fields leave the id 0 and the name empty.
                const std::vector<std::string> f = Split(Data(index), ',');
                int id = 0;
                std::string name;
                if (f.size() == 1) {
                    name = f[0];
                } else if (f.size() == 2) {
                    id = ParseInt(f[0]);
                    name = f[1];
                }
                value = common::StringFormat::Format("[url=openui_checkTip_{0}]{1}[/url]", id, name);
                break;
            }
            case 2: {
                const auto* items = LoadConfigManager::ItemContainer;
                // One link per item id, joined without a separator. Empty fields and ids missing
                // from the table are passed over, but a field that is not a number throws and
                // loses the links already built.
                for (const std::string& f : Split(Data(index), ',')) {
                    if (f.empty() || !items) continue;
                    const T_base_item* item = items->dict.Get(std::to_string(ParseInt(f)));
                    if (!item) continue;
                    value += common::StringFormat::Format("[url=openui_ShowItem_{0}]{2}【{1}】[-][/url]", item->ITEM_ID,
                                                          ItemName(item->ITEM_ID),
                                                          UIUtility::GetItemColorbyQual(item->QUALITY));
                }
                break;
            }
            case 3: {
                // The first two numbers go into the link and the third picks the displayed name:
                // "8,9,1001" gives "[url=showitem_8_9]" around the name of item 1001.
                const std::vector<std::string> f = Split(Data(index), ',');
                if (f.size() < 3) throw std::out_of_range("item link needs three fields");
                value = common::StringFormat::Format("[url=showitem_{0}_{1}]{2}[/url]", ParseInt(f[0]), ParseInt(f[1]),
                                                     ItemName(ParseInt(f[2])));
                break;
            }
            case 4: {
                // Label and link come from the table, so this kind needs no data string and also
                // works for local notices. Without a label it returns with the flag unset, leaving
                // the placeholder to the raw fill.
                if (values.size() < 3) return true;
                const std::string& label = values[2];
                const std::string link = values.size() > 3 ? values[3] : std::string();
                // This label links to the stored boss position instead of a table link, so the
                // parameter that sets the position (kind 7 or 10) must stand earlier in
                // PARAM_TYPE.
                if (label == "前往击杀") {
                    value = common::StringFormat::Format("[url=MoveToBoss_{0}_{1}_{2}]{3}[/url]", bossMapId, bossPosx,
                                                         bossPosy, label);
                    break;
                }
                int key = 0;
                try {
                    key = ParseInt(link);
                } catch (const std::exception&) {
                    key = 0;  // a text that is not a number names link 0
                }
                const auto* links = LoadConfigManager::LinkContainer;
                const T_base_link* row = links ? links->Dic.Get(key) : nullptr;
                if (!row) throw std::out_of_range("The given key '" + std::to_string(key) + "' was not present in the dictionary.");
                std::string pattern = row->LINK;
                // Makes room for the label inside the link: "[url=x][/url]" becomes
                // "[url=x]{0}[/url]", and the label then takes the place of {0}.
                ReplaceAll(pattern, "[/url]", "{0}[/url]");
                // The table's link text is used as a format string, so stray braces in it would
                // break the call below; it is tried with one argument first.
                if (!common::StringFormat::Formats(pattern, 1)) {
                    // Shown as it is, the player would read the link's braces: the notice goes.
                    engine::LogError(common::StringFormat::Format("notice {0}: link {1} \"{2}\" does not format, not shown",
                                                                  _msg ? _msg->id() : 0, key, row->LINK));
                    return false;
                }
                value = common::StringFormat::Format(pattern, label);
                break;
            }
            case 5: {
                // The data string is read first: one the notice lacks is the logged, non-fatal path.
                const std::string& key = Data(index);
                const auto* rewards = LoadConfigManager::CommonRewardContainer;
                if (!rewards) {
                    engine::LogError("t_base_common_reward表为空");
                    return false;
                }
                const T_base_common_reward* row = rewards->dict.Get(key);
                if (!row) {
                    engine::LogError(common::StringFormat::Format("t_base_common_reward表不包含{0}", key));
                    return false;
                }
                // An empty reward still counts as handled: the placeholder is replaced by nothing
                // rather than by the raw key.
                if (row->REWARD.empty()) break;
                for (const std::string& entry : Split(row->REWARD, ';')) {
                    BagItemPtr item = ClanData::GetBagItem(Split(entry, ','), false);
                    if (!item) continue;
                    value += common::StringFormat::Format("[url=openui_ShowItem_{0}]{3}【{1}*{2}】[-][/url]", item->ItemId,
                                                          ItemName(item->ItemId), item->Num, ItemColour(item->ItemId));
                    // The item is given back once its text is built, so its id and count must be
                    // read before this line.
                    BagItemEntity::Release(item);
                }
                break;
            }
            case 7: {
                // "12,30,45" sets map 12 and position 30, 45. The placeholder gets just the map
                // name; the numbers stay in the members for a later link parameter.
                strsplite = Split(Data(index), ',');
                if (strsplite.size() < 3) throw std::out_of_range("map position needs three fields");
                bossMapId = ParseInt(strsplite[0]);
                bossPosx = ParseInt(strsplite[1]);
                bossPosy = ParseInt(strsplite[2]);
                if (!MapKnown(bossMapId)) return false;
                value = Lang("MapName", std::to_string(bossMapId));
                break;
            }
            case 8: {
                const std::string& key = Data(index);
                const auto* zldt = LoadConfigManager::ZldtContainer;
                if (!zldt) {
                    engine::LogError("t_base_zldt表为空");
                    return false;
                }
                // The data string is a key into this table, not a map id; the map comes from the
                // row. The stored boss position is left alone.
                const T_base_zldt* row = zldt->dict.Get(key);
                if (!row) {
                    engine::LogError(common::StringFormat::Format("t_base_zldt表不包含{0}", key));
                    return false;
                }
                if (!MapKnown(row->MAP_ID)) return false;
                value = Lang("MapName", std::to_string(row->MAP_ID));
                break;
            }
            case 9:
                if (!Data(index).empty()) value = Lang("PetName", Data(index));
                break;
            case 10: {
                // Reads the position as kind 7 does, but the value is itself a walk link, with the
                // label taken from the table. A missing label leaves the link text empty.
                const std::string label = values.size() > 2 ? values[2] : std::string();
                strsplite = Split(Data(index), ',');
                if (strsplite.size() < 3) throw std::out_of_range("map position needs three fields");
                bossMapId = ParseInt(strsplite[0]);
                bossPosx = ParseInt(strsplite[1]);
                bossPosy = ParseInt(strsplite[2]);
                if (!MapKnown(bossMapId)) return false;
                value = common::StringFormat::Format("[url=MoveToPos_{0}_{1}_{2}]{3}[/url]", bossMapId, bossPosx, bossPosy, label);
                break;
            }
            case 11:
                if (!Data(index).empty()) {
                    // Takes just the first field, so "12,30,45" and "12" both name map 12. It
                    // replaces the stored map id but not the position, and looks the name up
                    // without the map table check.
                    bossMapId = ParseInt(Split(Data(index), ',')[0]);
                    value = Lang("mapname", "mapid_" + std::to_string(bossMapId));
                }
                break;
            case 12:
                if (!Data(index).empty()) {
                    const auto* tasks = LoadConfigManager::GameTaskContainer;
                    const T_base_game_task* task = tasks ? tasks->dict.Get(ExtensionMethods::ToInt(Data(index))) : nullptr;
                    // An unknown task leaves the value empty, and the placeholder then disappears
                    // from the text.
                    if (task) value = "[url=openui_card]" + Lang("MissionName", task->NAME) + "[/url]";
                }
                break;
            case 13: value = Data(index); break;
            case 14:
                if (!Data(index).empty()) value = Lang("crossserver", "roomname" + Data(index));
                break;
            case 15:
                if (!Data(index).empty()) {
                    const std::vector<std::string> f = Split(Data(index), ',');
                    // "2,5" looks up "name_2_5"; with fewer than two fields both numbers fall back
                    // to 0 and the key is "name_0_0".
                    const int a = f.size() < 2 ? 0 : ParseInt(f[0]);
                    const int b = f.size() < 2 ? 0 : ParseInt(f[1]);
                    value = Lang("glove", common::StringFormat::Format("name_{0}_{1}", a, b));
                }
                break;
            case 16: value = Lang("RewardIdName", Data(index)); break;
            default: break;  // 6, 0, negative and unknown kinds give the empty value
        }
        // Set only once the value exists, so an exception above leaves the placeholder open for
        // the raw fill. An empty value sets it too, which keeps raw data out of the text.
        flag[index] = true;
        ReplaceAll(strMsg, Placeholder(index), value);
        return true;
    } catch (const std::exception& e) {
        engine::LogError("SWorldNoticeInfoHandler   " + std::string(e.what()) + " Message Has Error Message ID " +
                         std::to_string(_msg ? _msg->id() : 0) + " Message Content" + messsage);
        return true;
    }
}

// Finishes the text of a notice. Ids outside kCutIds are just converted to label markup; the
// others are cut at "&&", and the second part is turned into a name, a time or an effect. It can
// also post UI events, so call it once per notice.
std::string SWorldNoticeInfoHandler::GetContext(const T_base_message& messageInfo, const std::string& text) {
    CORV_HOTFIX_HOOK(std::string,
                     "__NetSocket_Handler_SWorldNoticeInfoHandler__GetContext_Object_String_String__Delegate", this,
                     &messageInfo, text);
    // Holds the ids of kAppends in action plus 568, which gets no appended string and must carry
    // both parts in its own text.
    static constexpr int kCutIds[] = {568, 64, 164, 114, 750, 751, 752, 753, 886, 911, 912, 917};
    const int id = messageInfo.ID;
    bool cut = false;
    for (int k : kCutIds) cut = cut || k == id;
    if (!cut) return ExtensionMethods::HtmlToQorxLabel(text);
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(text, "&&");
    // Exactly two parts are needed. With no "&&", or with a second one coming from a filled-in
    // value, the text is shown whole.
    if (parts.size() != 2) return ExtensionMethods::HtmlToQorxLabel(text);
    const std::string& first = parts[0];
    const std::string& second = parts[1];
    auto fill = [&first](const std::string& x) { return DebugTrace::Printf(first, {x}); };
    switch (id) {
        case 568: {
            std::string result = ExtensionMethods::HtmlToQorxLabel(first);
            if (!Pad_SystemSetData::Instance().HideFlower) {
                if (const auto* flowers = LoadConfigManager::GiveFlowersContainer) {
                    // The second part is the flower's item id, and the first row with that id
                    // supplies the effect. The HideFlower setting suppresses the effect and the
                    // button, but not the text returned below.
                    const int item = ExtensionMethods::ToInt(second);
                    for (const T_base_give_flowers& row : flowers->list)
                        if (row.ITEM_ID == item) {
                            PostUi<std::string>(kLoadShowEffect, row.EFFECTS);
                            break;
                        }
                }
                PostUi<bool>(kShowHideFlowerBtn, true);
            }
            return result;
        }
        case 64:
        case 164: return fill(Lang("fashionName", second));
        case 114: {
            const std::vector<std::string> f = Split(second, ',');
            if (f.size() != 2) return ExtensionMethods::HtmlToQorxLabel(first);
            // The second part holds two numbers, such as "3,7", which are handed to a callback;
            // while none is set, the text is filled with an empty string.
            const std::string att = GetHelpPetAtt ? GetHelpPetAtt(ParseInt(f[0]), ParseInt(f[1])) : std::string();
            return fill(att);
        }
        case 750: {
            const auto* times = LoadConfigManager::MarryScheduleTimeContainer;
            const T_base_marry_schedule_time* row = times ? times->dict.Get(second) : nullptr;
            if (!row) return std::string();
            return fill(std::to_string(row->START_HOUR) + ":" + std::to_string(row->START_MIN));
        }
        case 751:
        case 752: return fill(second);
        case 753: return fill(Lang("PartnerName", second));
        case 886: return fill(Lang("FlashSale", "itemTitle" + second));
        case 911:
        case 912: return fill(Lang("misequipment", "pos_" + second));
        case 917: return fill(Lang("copymap", "type_" + second));
        default: return ExtensionMethods::HtmlToQorxLabel(text);
    }
}

namespace {

// The walk link to the cross room's boss of notice 274; empty when the player has no room.
std::string CrossRoomLink() {
    const auto* daily = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* row = daily ? daily->dict.Get(93) : nullptr;
    if (!row) throw std::runtime_error("t_base_daily_activity has no row 93");
    // Rooms are separated by ";" and their fields by ",", and CrossRoomID counts from 1. With
    // "101,1;102,1" and room 2 the link goes to map 102; room 0 or 3 gives no link.
    const std::vector<std::string> rooms = Split(row->MAP_ID_MULT, ';');
    PvpData& pvp = PvpData::Instance();
    const int r = pvp.CrossRoomID;
    if (r < 1 || r > int(rooms.size())) return std::string();
    const std::vector<std::string> f = Split(rooms[size_t(r - 1)], ',');
    if (f.empty() || f[0].empty()) return std::string();
    const int a = ParseInt(f[0]);
    if (a < 1) return std::string();
    // The target position comes from PvpData, not from the table, and its coordinates are cut to
    // whole numbers for the link.
    const auto [x, y] = pvp.GetCurTransferPo();
    return "[url=MoveToPos_" + std::to_string(a) + "_" + std::to_string(int(x)) + "_" + std::to_string(int(y)) + "]" +
           Lang("common", "gonow") + "[/url]";
}

void RollTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowRollTipMessage(text, 1, "");
}

}  // namespace

void SWorldNoticeInfoHandler::ProcessMessageInfoStrMsg(const T_base_message& messageInfo, const std::string& text0) {
    CORV_HOTFIX_HOOK(
        void, "__NetSocket_Handler_SWorldNoticeInfoHandler__ProcessMessageInfoStrMsg_Object_String_Void__Delegate",
        this, &messageInfo, text0);
    // Runs before the switch, so the events GetContext posts go out whatever the TYPE is, even one
    // that shows nothing below.
    const std::string text = GetContext(messageInfo, text0);
    ChatData* chat = Chat();
    // Files the text as a system line from the server's side (islocal false). The charge flag is
    // true for TYPE 6 alone, and that flag is what gives such a line its own bubble.
    auto system = [chat, &text](bool charge) {
        if (chat) chat->SendMsg(ChatData::System, text, false, charge);
    };
    switch (messageInfo.TYPE) {
        case 0:
        case 2: system(false); break;
        case 1:
            RollTip(text);
            system(false);
            break;
        case 3: {
            std::string line = text;
            // The boss tip gets the text without the link; the walk link is added to the guild
            // chat line alone, and is empty when the player has no room.
            if (messageInfo.ID == 274) {
                PostUi<std::string>(kShowCrossBossTip, text);
                line += CrossRoomLink();
            }
            if (chat) chat->SendMsg(ChatData::Clan, line, true, false);
            break;
        }
        case 4: PvpData::Instance().AddPvpLog(text, true); break;
        case 5:
            PvpData::Instance().AddPvpLog(text, false);
            system(false);
            break;
        case 6:
            RollTip(text);
            system(true);
            break;
        case 7: {
            static const std::function<void()> kNothing = [] {};
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowDialogTip(text, kNothing, nullptr, false, false);
            break;
        }
        case 8: {
            int desc = 0;
            try {
                // For this TYPE the row's DESC must be a number, because it is posted along with
                // the text. Otherwise the notice is logged and not shown.
                desc = ParseInt(messageInfo.DESC);
            } catch (const std::exception&) {
                engine::LogError(common::StringFormat::Format("notice {0}: DESC \"{1}\" is not a number", messageInfo.ID,
                                                              messageInfo.DESC));
                return;
            }
            PostUi<std::string, int>(kShowFuyinJindiHorn, text, desc);
            break;
        }
        default: break;
    }
}

}  // namespace NetSocket::Handler

namespace {
// The kill report's monster action is offered to the scripts only: a static-call door of the
// handler's name runs it on a handler of its own (the operation reads no parsed notice).
class SWorldNoticeInfoHandlerDoor : public engine::Object {};
// Both arguments stay text up to the handler, which parses them itself: "7" and "55,3" lead to
// action 7 for fighter "55". An action id that is not a number is logged there instead of being
// thrown into the script.
void ScriptPrecessMonsterKillData(std::string actionID, std::string killInfo) {
    NetSocket::Handler::SWorldNoticeInfoHandler().PrecessMonsterKillData(actionID, killInfo);
}
}  // namespace

CORV_TYPE_NAMED(SWorldNoticeInfoHandlerDoor, engine::Object, "SWorldNoticeInfoHandler",
                engine::StaticMethod("PrecessMonsterKillData", &ScriptPrecessMonsterKillData));
