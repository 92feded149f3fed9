/*
 * Runs a daily divination: the player draws on the write page, and the result page then shows
 * words and a reward picked from the configuration row for the role's level. ShowPad leads to
 * CheckOpen, which asks CheckTime for a result saved today; if there is one, RestoreDivine shows
 * it again, otherwise the write page opens. OnClickSendDivice leads through OpenGetAwdObj to
 * SetSuit, which picks, shows and saves a new result. Saved results live in engine::Settings under
 * a key for each character, while the reward items are placed in GameDataManager::awardData.
 */
#include "features/lottery/panels/Pad_Divine.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <utility>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/PostUi.h"
#include "common/DateTime.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_divination.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "features/lottery/panels/LotteryWidgets.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/AwardData.h"
#include "features/welfare/CServicesOpenActivity.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"
#include "world/effects/overlay/DrawLine.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(Pad_Divine, PadBase, Field("CloseBtn", &Pad_Divine::CloseBtn), Field("WriteObj", &Pad_Divine::WriteObj),
          Field("WriteAreaLab", &Pad_Divine::WriteAreaLab), Field("DrawLineObj", &Pad_Divine::DrawLineObj),
          Field("DivineBtn", &Pad_Divine::DivineBtn), Field("DivineLab", &Pad_Divine::DivineLab), Field("DivineObj", &Pad_Divine::DivineObj),
          Field("YearAndMonthLab", &Pad_Divine::YearAndMonthLab), Field("DayLab", &Pad_Divine::DayLab), Field("WeekLab", &Pad_Divine::WeekLab),
          Field("SutitLab", &Pad_Divine::SutitLab), Field("SutitNameLab", &Pad_Divine::SutitNameLab), Field("GetAwdBtn", &Pad_Divine::GetAwdBtn),
          Field("GetAwdLab", &Pad_Divine::GetAwdLab), Field("Title1", &Pad_Divine::Title1), Field("Title2", &Pad_Divine::Title2));

namespace divinepanel {

constexpr auto kCheckLevelOrMission = MainGuiEvents::CheckLevelOrMission;
// The parts are key1, key2, the reward text and the indexes b, a and c. SetSuit writes them and
// RestoreDivine reads them by position, so the three places must change together.
constexpr size_t kPayloadParts = 6;

std::string DivineText(std::string_view key) { return common::GameTexts::Language("Divine", key); }
std::string CommonText(std::string_view key) { return common::GameTexts::Language("common", key); }
int32_t DivinationState() {
    const RoleInfo* role = PlayerManager::characterInfo;
    // Without a role the state is -1, which differs from the 0 that CheckOpen and OnClickGetAwd
    // require, so neither of them goes on.
    return role ? role->divinationState : -1;
}
// The word at index of a word list; an index outside it shows no word.
std::string WordAt(const std::vector<std::string>& words, int index, const std::string& key) {
    // The index may come from a saved result and the list from the present texts, so the two need
    // not fit; an empty list also ends up here with index 0.
    if (index >= 0 && size_t(index) < words.size()) return words[size_t(index)];
    engine::LogWarning("Pad_Divine: word " + std::to_string(index) + " is outside the list " + key +
                       " of " + std::to_string(words.size()));
    return "";
}
std::vector<std::string> Words(const std::string& key) { return ExtensionMethods::StringSplit(DivineText(key), "_"); }
void SetDivineItems(std::vector<BagItemPtr> items) {
    // Without award data the reward is dropped with a warning, but the callers still go on to show
    // the words.
    if (!GameDataManager::awardData) {
        engine::LogWarning("Pad_Divine: no award data to hold the divined reward");
        return;
    }
    GameDataManager::awardData->DivineItems = std::move(items);
}

}  // namespace divinepanel

void Pad_Divine::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_divine";
    // StoreDivine puts this between date and payload, and SplitStored looks for the literal "add"
    // in any case; a different value here would make saved results unreadable.
    addStr = "add";
}

void Pad_Divine::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__InitGameObject_Void__Delegate", this);
    PadBase::InitGameObject();
}

void Pad_Divine::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    lotterywidgets::SetText(Title1, divinepanel::DivineText("Title1"));
    lotterywidgets::SetText(Title2, divinepanel::DivineText("Title2"));
    lotterywidgets::SetText(DivineLab, divinepanel::DivineText("DivineLab"));
    lotterywidgets::SetText(GetAwdLab, divinepanel::DivineText("GetAwd"));
    // The first two captions belong to the two words from key1 and the others to the word from
    // key2, matching the label order in ShowWords.
    for (size_t n = 0; n < SutitLab.size(); ++n) lotterywidgets::SetText(SutitLab[n], divinepanel::DivineText(n < 2 ? "Suit" : "Luck"));
}

void Pad_Divine::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__InitUiEvents_Void__Delegate", this);
    PadBase::InitUiEvents();
    lotteryclicks::OnTap(CloseBtn, this, &Pad_Divine::Close);
    lotteryclicks::OnTap(DivineBtn, this, &Pad_Divine::OnClickSendDivice);
    lotteryclicks::OnTap(GetAwdBtn, this, &Pad_Divine::OnClickGetAwd);
}

void Pad_Divine::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__Start_Void__Delegate", this);
    PadBase::Start();
}
void Pad_Divine::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
}
void Pad_Divine::HandleDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__HandleDisable_Void__Delegate", this);
    PadBase::HandleDisable();
}
void Pad_Divine::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
}

void Pad_Divine::ShowPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__ShowPad_Boolean_Void__Delegate", this, isShow);
    BaseShowPad(isShow);
    if (isShow) CheckOpen();
    else PostUi(divinepanel::kCheckLevelOrMission);
}

void Pad_Divine::CheckOpen() {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__CheckOpen_Void__Delegate", this);
    // Any state other than 0 leaves both pages as they are.
    if (divinepanel::DivinationState() != 0) return;
    std::string info;
    // A result saved today is shown again instead of letting the player draw once more, so
    // reopening the panel does not change the words or the reward.
    if (CheckTime(info)) {
        lotterywidgets::SetActive(WriteObj, false);
        OpenGetAwdObj(true, info, true);
    } else {
        OpenWriteObj(true);
        OpenGetAwdObj(false, "", false);
    }
}

std::string Pad_Divine::StoreKey() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Divine__StoreKey_String__Delegate", nullptr);
    const RoleInfo* role = PlayerManager::characterInfo;
    // The character's cid is part of the key, so characters on one device don't share a result:
    // cid 12 uses "divine12", and no role gives "divine0".
    return "divine" + std::to_string(role ? role->cid : 0u);
}

std::string Pad_Divine::TodayText() {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Divine__TodayText_String__Delegate", nullptr);
    const common::DateTime now = TimerManager::Main().GetServerTime();
    // Month and day are not padded, so 5 March ends in ":3:5". StoreDivine writes this text and
    // CheckTime compares it as a whole, so a new format would make results saved earlier that day
    // count as outdated.
    return std::to_string(now.Year()) + ":" + std::to_string(now.Month()) + ":" + std::to_string(now.Day());
}

std::optional<std::pair<std::string, std::string>> Pad_Divine::SplitStored(const std::string& stored) {
    using Result = std::optional<std::pair<std::string, std::string>>;
    CORV_HOTFIX_HOOK(Result, "__Pad_Divine__SplitStored_String_KeyValuePair__Delegate", nullptr, stored);
    // The date holds digits and colons only, so the first separator, in any case, ends it; a key or
    // reward that holds the letters too stays in the payload.
    std::string lower(stored);
    // Only the search uses the lowered copy; its length is unchanged, so the position found also
    // fits the original text. The unsigned char parameter matters because std::tolower is
    // undefined for negative values other than EOF.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return char(std::tolower(ch)); });
    const size_t at = lower.find("add");
    if (at == std::string::npos) return std::nullopt;
    // The 3 is the length of "add": "7:3:5addK1_K2" splits into "7:3:5" and "K1_K2".
    return std::make_pair(stored.substr(0, at), stored.substr(at + 3));
}

// Returns true only for a result saved on the current server day. infoStr is cleared first, so it
// is empty when nothing is saved, the separator is missing or the date differs.
bool Pad_Divine::CheckTime(std::string& infoStr) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_Divine__CheckTime_String_Boolean__Delegate", this, infoStr);
    infoStr.clear();
    const std::string stored = engine::Settings::GetString(StoreKey());
    if (stored.empty()) return false;
    const auto parts = SplitStored(stored);
    if (!parts || parts->first != TodayText()) return false;
    infoStr = parts->second;
    return true;
}

void Pad_Divine::OpenWriteObj(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__OpenWriteObj_Boolean_Void__Delegate", this, show);
    lotterywidgets::SetActive(WriteObj, show);
    if (!show) return;
    lotterywidgets::SetText(WriteAreaLab, divinepanel::DivineText("DrawArea"));
    if (DrawLineObj) {
        // The callback captures the label and not the panel, and clears the hint when DrawLineObj
        // calls it. Assigning it again on each opening replaces the earlier callback.
        Ref<UILabel> hint = WriteAreaLab;
        DrawLineObj->DrawAct = [hint] { lotterywidgets::SetText(hint, ""); };
    }
}

void Pad_Divine::OpenGetAwdObj(bool show, const std::string& str, bool showlast) {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__OpenGetAwdObj_Boolean_String_Boolean_Void__Delegate", this, show, str,
                     showlast);
    lotterywidgets::SetActive(DivineObj, show);
    if (!show) return;
    GetCurDay();
    // Restoring needs both the flag and a non-empty text. Otherwise a new result is picked and
    // saved, so this call is not a plain redraw; without a role it picks for level 0.
    if (showlast && !str.empty()) RestoreDivine(str);
    else {
        const RoleInfo* role = PlayerManager::characterInfo;
        SetSuit(role ? int(role->level) : 0);
    }
}

void Pad_Divine::GetCurDay() {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__GetCurDay_Void__Delegate", this);
    const common::DateTime now = TimerManager::Main().GetServerTime();
    lotterywidgets::SetText(YearAndMonthLab,
            std::to_string(now.Year()) + divinepanel::CommonText("Year") + std::to_string(now.Month()) + divinepanel::CommonText("Month"));
    // Days below 10 get a leading zero: 5 shows as "05", 12 as "12".
    lotterywidgets::SetText(DayLab, (now.Day() < 10 ? "0" : "") + std::to_string(now.Day()));
    lotterywidgets::SetText(WeekLab, GetWeekStr(now.DayOfWeek()));
}

std::string Pad_Divine::GetWeekStr(int day) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_Divine__GetWeekStr_Int32_String__Delegate", nullptr, day);
    static const char* const kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // Day 0 is Sunday and 6 is Saturday; a number outside that range gives an empty text.
    return day >= 0 && day < 7 ? divinepanel::CommonText(kDays[day]) : "";
}

// The indexes come in the order b, a, c: b and a choose two words from key1's list for the first
// two labels, c one from key2's list for the third. The saved payload uses the same order.
void Pad_Divine::ShowWords(const std::string& key1, const std::string& key2, int b, int a, int c) {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__ShowWords_String_String_Int32_Int32_Int32_Void__Delegate", this, key1, key2,
                     b, a, c);
    const std::vector<std::string> words1 = divinepanel::Words(key1), words2 = divinepanel::Words(key2);
    if (SutitNameLab.size() > 0) lotterywidgets::SetText(SutitNameLab[0], divinepanel::WordAt(words1, b, key1));
    if (SutitNameLab.size() > 1) lotterywidgets::SetText(SutitNameLab[1], divinepanel::WordAt(words1, a, key1));
    if (SutitNameLab.size() > 2) lotterywidgets::SetText(SutitNameLab[2], divinepanel::WordAt(words2, c, key2));
}

void Pad_Divine::SetSuit(int level) {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__SetSuit_Int32_Void__Delegate", this, level);
    const auto* rows = LoadConfigManager::DivinationContainer;
    if (!rows) return;
    for (const T_base_divination& row : rows->list) {
        // Both ends of the level range are included, so a row for 10 to 20 matches level 10 and
        // level 20.
        if (level < row.NEED_LEVEL_MIN || level > row.NEED_LEVEL_MAX) continue;
        divinepanel::SetDivineItems(UIUtility::GetRechargeInfo(row.REWARD_INFO));
        // "K1,K2" gives the keys K1 and K2. Without a comma, substr(0, npos) takes the whole text
        // as key1 and key2 stays empty.
        const size_t comma = row.PARAM.find(',');
        const std::string key1 = row.PARAM.substr(0, comma);
        const std::string key2 = comma == std::string::npos ? "" : row.PARAM.substr(comma + 1);
        const int count1 = int(divinepanel::Words(key1).size());
        int a = 0, b = 0;
        // The loop draws a again until it differs from b, which could never end with a single
        // word, so it needs at least two. With fewer, both indexes stay 0.
        if (count1 >= 2) {
            b = engine::Random::Range(0, count1);
            do a = engine::Random::Range(0, count1);
            while (a == b);
        }
        // The lower limit of 1 keeps the range from being empty: with no words this draws 0, and
        // WordAt then shows nothing.
        const int c = engine::Random::Range(0, std::max(1, int(divinepanel::Words(key2).size())));
        ShowWords(key1, key2, b, a, c);
        // Saves text keys and indexes rather than the words, so a restored result is looked up in
        // the present texts. With indexes 2, 0 and 1 the payload reads "K1_K2_reward_2_0_1"; none
        // of the first three parts may contain "_", or the count of six no longer holds.
        StoreDivine(key1 + "_" + key2 + "_" + row.REWARD_INFO + "_" + std::to_string(b) + "_" + std::to_string(a) +
                    "_" + std::to_string(c));
        // Reported for a newly picked result; RestoreDivine does not report again.
        PlatformSdkManager::SDKEventPoint("custom_active", "divination", "1");
    }
}

void Pad_Divine::StoreDivine(const std::string& payload) const {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__StoreDivine_String_Void__Delegate", this, payload);
    engine::Settings::SetString(StoreKey(), TodayText() + addStr + payload);
}

void Pad_Divine::RestoreDivine(const std::string& payload) {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__RestoreDivine_String_Void__Delegate", this, payload);
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(payload, "_");
    // The count is checked before parts are read by index; a payload that does not fit leaves the
    // words and the reward items as they were.
    if (parts.size() != divinepanel::kPayloadParts) {
        engine::LogWarning("Pad_Divine: a stored result of " + std::to_string(parts.size()) + " parts is not restored");
        return;
    }
    divinepanel::SetDivineItems(UIUtility::GetRechargeInfo(parts[2]));
    ShowWords(parts[0], parts[1], ExtensionMethods::ToInt(parts[3]), ExtensionMethods::ToInt(parts[4]),
              ExtensionMethods::ToInt(parts[5]));
}

void Pad_Divine::OnClickSendDivice() {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__OnClickSendDivice_Void__Delegate", this);
    lotterywidgets::ClickSound();
    // Drawed must be set before a result is given. The empty text and false passed below make
    // OpenGetAwdObj pick a new result instead of restoring one.
    if (DrawLineObj && DrawLineObj->Drawed) {
        lotterywidgets::SetActive(WriteObj, false);
        OpenGetAwdObj(true, "", false);
        return;
    }
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(divinepanel::DivineText("NoDraw"), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
}

void Pad_Divine::OnClickGetAwd() {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__OnClickGetAwd_Void__Delegate", this);
    // The request is sent only in state 0, while the click sound plays either way; the state
    // itself is not changed here.
    if (divinepanel::DivinationState() == 0) CServicesOpenActivity::SendGetDivineAwd();
    lotterywidgets::ClickSound();
}

void Pad_Divine::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_Divine__Close_Void__Delegate", this);
    // Going through ShowPad also posts CheckLevelOrMission, which hiding the pad must do.
    ShowPad(false);
}
