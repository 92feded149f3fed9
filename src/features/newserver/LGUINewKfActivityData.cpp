/*
 * Keeps the investment and recharge pages' selection, item text and red-tip counters, and turns
 * page events into requests and dialogs. An event enters through evtCallBack, which first stores
 * the amount and the tiers it maps to, then dispatches by the event's index; the claim methods
 * read those stored tiers, so the order matters. Dialog callbacks may run after this object has
 * been replaced, so they test life_ before touching it. The hook at the top of a method can hand
 * the call to a script, and several methods consist of that hook alone.
 */
#include "features/newserver/LGUINewKfActivityData.h"

#include <memory>
#include <string_view>
#include <utility>

#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "features/haoli/CardData.h"
#include "features/haoli/CservicesRebateHall.h"
#include "features/role/RoleInfo.h"
#include "features/welfare/WelfareScriptRecords.h"
#include "hotfix/Hook.h"
#include "net/Connection.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "world/entity/PlayerManager.h"

namespace kfactivity {

// The event types, by their index in the game's table.
constexpr std::string_view kEvents[] = {"meiri",   "danbi",         "kaifu",        "onRadio",  "clkpay",
                                        "buyWeek", "getWeekAwd",    "overTouziHelp", "outTouziHelp", "investYb",
                                        "SltInvChg", "toBybShop",   "onClose",      "askInvestYb"};
// Diamonds a week investment needs: evtCallBack sends a balance of 99 to NotEnough and one of 100
// to Buytouzi.
constexpr int64_t kWeekInvestPrice = 100;

// The case numbers in evtCallBack are positions in kEvents, so a new event belongs at the end; put
// in the middle, it would shift the later ones onto other cases. "buyWeek" gives 5 and
// "askInvestYb" gives 13.
int Index(std::string_view type) {
    for (size_t i = 0; i < std::size(kEvents); ++i)
        if (kEvents[i] == type) return int(i);
    // An unknown type gives -1, which falls to the default case of evtCallBack.
    return -1;
}

// Before the role exists the balance counts as 0, so a purchase check leads to NotEnough rather
// than to a null access.
int64_t Diamonds() {
    const RoleInfo* role = PlayerManager::characterInfo;
    return role ? role->yb : 0;
}

// A missing word becomes an empty string, so a duration still shows its number, without the unit.
std::string Word(const char* key) { return common::GameTexts::TextHint(key).value_or(""); }

}  // namespace kfactivity

using namespace kfactivity;

// Whole seconds: the division drops the rest, so 1999 ms gives 1.
int64_t LGUINewKfActivityData::getServerTime() const {
    CORV_HOTFIX_HOOK(int64_t, "__LGUINewKfActivityData__getServerTime_Int64__Delegate", this);
    return NetSocket::Connection::cur_server_tm() / 1000;
}

// With isNeedYear the stamp is a moment and is formatted as a date; without it the same number is
// read as a length of time.
std::string LGUINewKfActivityData::TimeStampToTime(int64_t stamp, bool isNeedYear) const {
    CORV_HOTFIX_HOOK(std::string, "__LGUINewKfActivityData__TimeStampToTime_Int64_Boolean_String__Delegate", this,
                     stamp, isNeedYear);
    if (isNeedYear) return UIUtility::strGetFormatTime(TimerManager::Main().ConvertIntDateTime(double(stamp)));
    // Each remainder is taken before the next division, so the units don't overlap: 93784 gives 1
    // day, 2 hours, 3 minutes and 4 seconds.
    const int64_t days = stamp / 86400, hours = stamp % 86400 / 3600, mins = stamp % 3600 / 60, secs = stamp % 60;
    std::string out;
    // Parts that are zero are left out, so 3605 shows just the hour and the 5 seconds. A stamp of
    // zero or below gives an empty text.
    if (days > 0) out += std::to_string(days) + Word("day");
    if (hours > 0) out += std::to_string(hours) + Word("hour");
    if (mins > 0) out += std::to_string(mins) + Word("min");
    if (secs > 0) out += std::to_string(secs) + Word("sec");
    return out;
}

// Forwards to RefreshActivityInfo but has a hook of its own, so a script can replace this entry
// without changing the other.
void LGUINewKfActivityData::SendTitleMessage(uint32_t mode, const std::string& type, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__SendTitleMessage_UInt32_String_Int32_Void__Delegate", this, mode,
                     type, id);
    RefreshActivityInfo(mode, type, id);
}

void LGUINewKfActivityData::RefreshActivityInfo(uint32_t mode, const std::string& type, int32_t id) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__RefreshActivityInfo_UInt32_String_Int32_Void__Delegate", this,
                     mode, type, id);
    // The three values are taken together or not at all, so the stored selection can't mix parts
    // of two activities.
    if (mode == 0 || id == 0 || type.empty()) return;
    _curSelectActMode = mode;
    _curSelectActType = type;
    _curSelectActId = id;
}

void LGUINewKfActivityData::_setItemStr(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData___setItemStr_String_Void__Delegate", this, text);
    ItemsStr = text;
}
// The reference is to the member itself and shows a later _setItemStr; a caller that needs the
// present text must copy it.
const std::string& LGUINewKfActivityData::GetItemStr() const {
    CORV_HOTFIX_HOOK(const std::string&, "__LGUINewKfActivityData__GetItemStr_String__Delegate", this);
    return ItemsStr;
}

// The amount is stored for every event, even an empty or unknown type, because the claim methods
// take no arguments and read these fields.
void LGUINewKfActivityData::evtCallBack(const std::string& type, int32_t amount) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__evtCallBack_String_Int32_Void__Delegate", this, type, amount);
    canInvest = nowLevel = meiri = amount;
    // Maps an amount to the tier ids of the two claim requests. 5000 sets danbi to 24 and kaifu to
    // 2, while 500 sets danbi alone and 20000 kaifu alone. A field the amount doesn't map to keeps
    // its earlier value.
    switch (amount) {
        case 500: danbi = 21; break;
        case 1000: danbi = 22; break;
        case 2000: danbi = 23; kaifu = 1; break;
        case 5000: danbi = 24; kaifu = 2; break;
        case 10000: danbi = 25; kaifu = 3; break;
        case 20000: kaifu = 4; break;
        case 50000: kaifu = 5; break;
        case 88888: kaifu = 6; break;
        case 150000: kaifu = 7; break;
        default: break;
    }
    if (type.empty()) return;
    switch (Index(type)) {
        case 0: GetMeiri(); break;
        case 1: GetDanbi(); break;
        case 2: GetKaifu(); break;
        case 3:
            // Current is itself a callable that may be unset, so it is tested before the call, and
            // its result is tested again.
            if (CardData* cards = CardData::Current ? CardData::Current() : nullptr) cards->onRadioClk(amount);
            else engine::LogWarning("LGUINewKfActivityData: no recharge-card data to switch to tab " + std::to_string(amount));
            break;
        case 5:
            if (Diamonds() < kWeekInvestPrice) NotEnough();
            else Buytouzi();
            break;
        case 6: GetWeekAward(); break;
        case 9:
            if (Diamonds() < amount) NotEnough();
            break;
        case 13:
            // The question is asked first, and the events below run from the dialog's callback,
            // after this call may have returned. The amount is captured by value so that another
            // event in between can't change what was confirmed.
            if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
                const std::string title =
                    common::StringFormat::Format("确认花费[ffff00]{0}元宝[-]做升级投资？", amount);
                // A dialog confirmed after this data object was replaced does nothing.
                tips->ShowDialogTip(title, [this, life = std::weak_ptr<const int>(life_), amount] {
                    // The captured weak pointer is checked before the first use of this, which
                    // would otherwise dangle once the object is gone.
                    if (life.expired()) return;
                    // Two events in a row: "SltInvChg" has no case and just records the amount,
                    // then "investYb" compares the balance with that same amount.
                    evtCallBack("SltInvChg", amount);
                    evtCallBack("investYb", amount);
                }, nullptr);
            }
            break;
        default: break;  // the page events with nothing more to do, and unknown ones
    }
}

// Without a tooltip manager nothing is shown. Otherwise the dialog's callback leads to GotoShop,
// guarded by life_ like the investment dialog.
void LGUINewKfActivityData::NotEnough() {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__NotEnough_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    tips->ShowDialogTip(common::GameTexts::Language("ui_text", "noYB"), [this, life = std::weak_ptr<const int>(life_)] {
        if (!life.expired()) GotoShop();
    }, nullptr);
}

void LGUINewKfActivityData::GetMeiri() {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__GetMeiri_Void__Delegate", this);
    CservicesRebateHall::SendRebateHallDaySumPayReceive();
}
// Sends the tier left by the last evtCallBack that mapped one, or 0 if none has. Calling it
// directly, without the event, would claim an old tier.
void LGUINewKfActivityData::GetDanbi() {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__GetDanbi_Void__Delegate", this);
    CservicesRebateHall::SendRebateHallSinglePayReceive(danbi);
}
// Reads kaifu in the same way, so the amount must have passed through evtCallBack first.
void LGUINewKfActivityData::GetKaifu() {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__GetKaifu_Void__Delegate", this);
    CservicesRebateHall::SendRebateHallOpenSumPayReceive(kaifu);
}
void LGUINewKfActivityData::Buytouzi() {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__Buytouzi_Void__Delegate", this);
    CservicesRebateHall::SendRebateHallWeekInvest();
}

void LGUINewKfActivityData::GetWeekAward() {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__GetWeekAward_Void__Delegate", this);
    // The claimed position is the card data's week day; before the card data exists it is the unset day 0.
    const CardData* cards = CardData::Current ? CardData::Current() : nullptr;
    CservicesRebateHall::SendRebateHallWeekInvestRecieve(cards ? cards->Weekday1 : 0);
}

// The compiled body just clears counter 3; the levels and the amount are there for the hook.
void LGUINewKfActivityData::setUpLvlAwdList(const std::vector<int32_t>& arg0, int32_t arg1) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__setUpLvlAwdList_List_Int32_Void__Delegate", this, arg0, arg1);
    ChargeBackRedTips[3] = 0;
}

void LGUINewKfActivityData::_setShowData(const std::vector<msg_cards>& arg0, int32_t tab) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData___setShowData_List_Int32_Void__Delegate", this, arg0, tab);
    if (tab == 1) {
        const RoleInfo* role = PlayerManager::characterInfo;
        // The tip is on when meirileichong is 0, and also while there is no role. Tabs other than
        // 1 and 2 leave the counters as they are.
        ChargeBackRedTips[2] = role && role->meirileichong != 0 ? 0 : 1;
    } else if (tab == 2) {
        ChargeBackRedTips[4] = 0;
    }
}

// From here down the bodies are the hook alone: with no script attached a call changes nothing and
// reports nothing.
void LGUINewKfActivityData::refreshFirModeInfo(const std::vector<first_mode>& arr) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__refreshFirModeInfo_List_Void__Delegate", this, arr);
}
void LGUINewKfActivityData::SetGetBtnEnable(int32_t state, int32_t index) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__SetGetBtnEnable_Int32_Int32_Void__Delegate", this, state, index);
}
// NotEnough calls this once its dialog is confirmed, so what follows the confirmation is up to the
// script.
void LGUINewKfActivityData::GotoShop() { CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__GotoShop_Void__Delegate", this); }
void LGUINewKfActivityData::setTzBtnState(int32_t index, int32_t state) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__setTzBtnState_Int32_Int32_Void__Delegate", this, index, state);
}
void LGUINewKfActivityData::SetBuyTzBtnState(int32_t state) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__SetBuyTzBtnState_Int32_Void__Delegate", this, state);
}
void LGUINewKfActivityData::SetDay(int32_t day) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__SetDay_Int32_Void__Delegate", this, day);
}
void LGUINewKfActivityData::SetInvestInfo(int32_t invested, int32_t remaining) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__SetInvestInfo_Int32_Int32_Void__Delegate", this, invested, remaining);
}
void LGUINewKfActivityData::SetInvestNumber(const std::vector<int32_t>& amounts) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__SetInvestNumber_List_Void__Delegate", this, amounts);
}
void LGUINewKfActivityData::SetBuySjTzBtnState(bool state) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__SetBuySjTzBtnState_Boolean_Void__Delegate", this, state);
}
void LGUINewKfActivityData::hideRadio(int32_t tab) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__hideRadio_Int32_Void__Delegate", this, tab);
}
void LGUINewKfActivityData::OnGetAwardRes(const msg_cards* card) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__OnGetAwardRes_msg_cards_Void__Delegate", this, card);
}
void LGUINewKfActivityData::OpenRemind(const msg_cards* card) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__OpenRemind_msg_cards_Void__Delegate", this, card);
}
void LGUINewKfActivityData::OpenRemindOne(const std::vector<std::string>& cardIds) {
    CORV_HOTFIX_HOOK(void, "__LGUINewKfActivityData__OpenRemindOne_List_Void__Delegate", this, cardIds);
}
