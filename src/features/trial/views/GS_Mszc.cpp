/*
 * Runs the guide page of an event that has a waiting room and stepped battle rooms. Entering the
 * waiting room works out the seconds to the event's end and starts the overall clock; entering a
 * room or a step message picks a row of kMszcSteps for the tip and the status labels. Monster and
 * player counts are remembered so that the goal line can be rewritten when one of them changes.
 * Update ticks both clocks about once a second: the overall clock ends by asking to leave the map,
 * and the tip clock closes the tip and, in the waiting room, opens the portals.
 */
#include "features/trial/views/GS_Mszc.h"

#include <functional>
#include <string>

#include "common/DateTime.h"
#include "common/GameTexts.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_general.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/Pad_ActiveData.h"
#include "features/trial/views/TrialViewKit.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "uikit/UITweener.h"
#include "uikit/UIWidget.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

using engine::Field;
using engine::Method;
using engine::Ref;

// The quoted names are the registered keys and do not follow a renamed member. Clocks, counts and
// the current step are left out, as they are set while the page runs.
CORV_TYPE(GS_Mszc, PageBase, Field("TipsDes", &GS_Mszc::TipsDes), Field("TipsTween", &GS_Mszc::TipsTween),
          Field("InfobgObj", &GS_Mszc::InfobgObj), Field("TimeLabel", &GS_Mszc::TimeLabel),
          Field("WaitInfoObj", &GS_Mszc::WaitInfoObj), Field("HomeInfoObj", &GS_Mszc::HomeInfoObj),
          Field("MuBiaoDes", &GS_Mszc::MuBiaoDes), Field("PkModeDes", &GS_Mszc::PkModeDes),
          Field("DoorStateDes", &GS_Mszc::DoorStateDes), Field("BossStateDes", &GS_Mszc::BossStateDes),
          Field("BagItem", &GS_Mszc::BagItem), Field("RewardGrid", &GS_Mszc::RewardGrid),
          Field("ZhuiTitle", &GS_Mszc::ZhuiTitle), Field("LeaveBtn", &GS_Mszc::LeaveBtn), Field("HelpObj", &GS_Mszc::HelpObj),
          Field("newLeftInfoTween", &GS_Mszc::newLeftInfoTween), Field("LeftTogWgt", &GS_Mszc::LeftTogWgt),
          Field("TipTexture", &GS_Mszc::TipTexture), Method("OnClickExit", &GS_Mszc::OnClickExit));

namespace {

// Tip lengths in seconds. kMszcEndTip is also the remaining event time at which the closing tip
// appears, so changing it moves both together.
constexpr int32_t kMszcLongTip = 3600, kMszcShortTip = 8, kMszcEndTip = 30;

std::string Active(std::string_view key) { return common::GameTexts::Language("activetips", key); }
std::string BossState(std::string_view key) { return common::GameTexts::Language("boss", key); }
int32_t MszcNow() { return TimerManager::Main().GetServerSeconds(); }

// One step's tip and labels; a step without a tip leaves the shown tip alone.
struct MszcStep {
    int32_t step;
    const char* tip;      // nullptr: no tip
    int32_t tipLength;    // 0: the step's end less now
    bool showTime;
    const char* pk;       // group "activetips"; nullptr: cleared
    const char* boss;     // group "boss"
    const char* door;     // group "activetips"
};
// States without a row, such as 5, 6 and 7, clear the three status labels in UpdateStep and leave
// the tip as it is. Step numbers must stay unique, since the search keeps the last match.
constexpr MszcStep kMszcSteps[] = {
    {1, "commandertalk_1", 0, true, "pkModeHePing", "killstate_1", nullptr},
    {2, "commandertalk_2", 0, true, "pkModeJunTuan", "killstate_1", nullptr},
    {3, "commandertalk_3", kMszcShortTip, false, "pkModeJunTuan", "killstate_0", nullptr},
    {4, "commandertalk_4", kMszcLongTip, false, "pkModeHePing", "killstate_2", "doorDesOpen"},
    {8, "commandertalk_8", kMszcLongTip, false, "pkModeJunTuan", "killstate_2", "doorDesOut"},
};

}  // namespace

// Without a map manager the answer is 0, which GetStrByHomeId treats like the first group.
int32_t GS_Mszc::HomeId() {
    CORV_HOTFIX_HOOK(int32_t, "__GS_Mszc__HomeId_Int32__Delegate", nullptr);
    const MapManager* map = MapManager::Instance();
    return map ? map->homeId : 0;
}

// Maps a room id to the Chinese numeral used in the goal line: 7 to 9 give two, 10 gives three,
// and any other id gives one. Room 8 therefore reads as two.
std::string GS_Mszc::GetStrByHomeId(int32_t homeId) {
    CORV_HOTFIX_HOOK(std::string, "__GS_Mszc__GetStrByHomeId_Int32_String__Delegate", nullptr, homeId);
    if (homeId >= 7 && homeId <= 9) return "二";
    if (homeId == 10) return "三";
    return "一";
}

// Reached in two ways: at once on entering the waiting room when no door time is left, or from
// Update when the tip that counts down to the door runs out.
void GS_Mszc::OpenPortals() {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__OpenPortals_Void__Delegate", nullptr);
    if (MapManager* map = MapManager::Instance()) map->AddHomeEntry(kWaitRoom);
    else engine::LogWarning("Mszc page: no map manager to open the waiting room's portals");
}

void GS_Mszc::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__OnEnable_Void__Delegate", this);
    PageBase::OnEnable();
    // Passes the same value as SetDisable(false), so a page enabled again after being disabled
    // starts with its leave button in the usual state.
    if (LeaveBtn) UtilityTools::MoveOutOrBack(LeaveBtn, true);
}

void GS_Mszc::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__Start_Void__Delegate", this);
    PageBase::Start();
    // Added to the current anchor value, so this must run once per widget.
    if (PadHost::isAppleX && LeftTogWgt) LeftTogWgt->leftAnchor.absolute += 100;
    trialviews::SetText(WaitInfoObj, Active("lefttipsWait"));
    if (HelpObj) {
        // The listener belongs to HelpObj and may be called when the page is gone, so it tests its
        // Ref before calling back.
        Ref<GS_Mszc> self(this);
        UIEventListener::Get(HelpObj)->onClick = [self](Ref<engine::GameObject> go) {
            if (self) self->OnClickHelp(go);
        };
    }
}

// Sets up the overall clock, switches from the room's info to the waiting text, and then either
// opens the portals or starts the tip that leads to their opening.
void GS_Mszc::OnEnterMszcWaitRoom() {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__OnEnterMszcWaitRoom_Void__Delegate", this);
    const auto* activities = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* row = activities ? activities->dict.Get(kMszcActivity) : nullptr;
    if (row) {
        // The end is the server's current date plus the row's hour and minute: 20:30 is 73800
        // seconds after midnight, so entering at 20:00 leaves 1800. After the end the result is
        // negative, and the next tick of Update asks to leave the map.
        const common::DateTime end = TimerManager::Main().GetServerTime().Date().AddSeconds(
            double(row->END_HOUR) * 3600 + double(row->END_MIN) * 60);
        _remainTime = float(int64_t(TimerManager::ConvertDateTimeInt(end)) - MszcNow());
    } else {
        // Without the event's row there is no end to count to; the client does not leave by itself.
        engine::LogWarning("Mszc page: daily activity 28 is missing; no event time shown");
        _remainTime = 0;
    }
    isAllCounting = row != nullptr;
    _State = 0;
    trialviews::SetText(TimeLabel, UtilityTools::ConvertIntToTimeFormat(int32_t(_remainTime), 1));
    trialviews::SetText(WaitInfoObj, Active("lefttipsWait"));
    trialviews::Show(HomeInfoObj, false);
    Pad_ActiveData* active = PadDataManager::Get<Pad_ActiveData>("_activeData");
    // A missing activity object counts as a door time of 0, the same as a door that is due
    // already.
    const int32_t door = active ? active->CloseDoorTimeByActiveId(kMszcActivity) : 0;
    if (door < 1 && HomeId() == kWaitRoom) OpenPortals();
    // The tip's countdown doubles as the door timer: when it expires, Update opens the portals if
    // the player is still in the waiting room.
    if (door > 0) SetTips(Active("commandertalk_0"), door, true);
    trialviews::SetText(ZhuiTitle, Active("leftname_wait"));
    if (config::GeneralValues::Has("mishizhicheng_showitem") && BagItem)
        UtilityTools::AddRewardToGrid(BagItem, config::GeneralValues::GetStringValue("mishizhicheng_showitem"), RewardGrid, false,
                                      false, "", false);
}

// The counts are stored before UpdateInfo, which reads them from the page. The room info replaces
// the waiting text here, the reverse of what OnEnterMszcWaitRoom does.
void GS_Mszc::OnEnterMszcRoom(int32_t state, int32_t monstCount, int32_t playerCount, int32_t, int32_t time) {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__OnEnterMszcRoom_Int32_Int32_Int32_Int32_Int32_Void__Delegate", this, state, monstCount,
                     playerCount, 0, time);
    _State = state;
    const int32_t home = HomeId();
    // The room id serves twice, in the key and as the format argument: room 3 reads "leftname_3"
    // and fills its placeholder with 3.
    trialviews::SetText(ZhuiTitle, common::StringFormat::Format(Active("leftname_" + std::to_string(home)), home));
    _curMonstCount = monstCount;
    _curPlayerCount = playerCount;
    trialviews::Show(HomeInfoObj, true);
    trialviews::SetText(WaitInfoObj, "");
    UpdateStep(_State, time);
    UpdateInfo();
}

// A step change inside a room touches the tip and the status labels; the goal line stays, because
// the step does not enter into it.
void GS_Mszc::OnUpdateMszcRoomStep(int32_t state, int32_t time, const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__OnUpdateMszcRoomStep_Int32_Int32_String_Void__Delegate", this, state, time, text);
    _State = state;
    UpdateStep(state, time);
}

// The goal line holds both counts in one text, so it is rewritten whole with the remembered player
// count; UpdatePlayerNum does the same the other way round.
void GS_Mszc::UpdateMonstNum(int32_t monstCount) {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__UpdateMonstNum_Int32_Void__Delegate", this, monstCount);
    _curMonstCount = monstCount;
    UpdateInfo();
}

void GS_Mszc::UpdatePlayerNum(int32_t playerCount) {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__UpdatePlayerNum_Int32_Void__Delegate", this, playerCount);
    _curPlayerCount = playerCount;
    UpdateInfo();
}

// time is the step's end in server seconds, not a length. It matters only for rows whose tipLength
// is 0.
void GS_Mszc::UpdateStep(int32_t state, int32_t time) {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__UpdateStep_Int32_Int32_Void__Delegate", this, state, time);
    const MszcStep* step = nullptr;
    for (const MszcStep& s : kMszcSteps)
        if (s.step == state) step = &s;
    // An unknown state blanks the labels but returns before SetTips, so a tip already counting
    // runs on to its own end.
    if (!step) {
        UpdateState("", "", "");
        return;
    }
    // Steps 1 and 2 count to the step's end: with an end of 1000 and a server time of 940 the tip
    // lasts 60 seconds. Step 3 takes its fixed 8 whatever the end is.
    _curStepTime = step->tipLength > 0 ? step->tipLength : time - MszcNow();
    SetTips(Active(step->tip), _curStepTime, step->showTime);
    // A null key becomes an empty text, which clears what the previous step left; steps 1 to 3
    // clear the door label this way.
    UpdateState(step->pk ? Active(step->pk) : "", step->boss ? BossState(step->boss) : "", step->door ? Active(step->door) : "");
}

void GS_Mszc::UpdateState(const std::string& pk, const std::string& boss, const std::string& door) {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__UpdateState_String_String_String_Void__Delegate", this, pk, boss, door);
    trialviews::SetText(PkModeDes, pk);
    trialviews::SetText(BossStateDes, boss);
    trialviews::SetText(DoorStateDes, door);
}

// The format receives players, monsters and the room numeral in that order. The room id is read
// afresh at each call, so the line follows the map manager's current room.
void GS_Mszc::UpdateInfo() {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__UpdateInfo_Void__Delegate", this);
    trialviews::SetText(MuBiaoDes, common::StringFormat::Format(Active("lefttipsInfo"), _curPlayerCount, _curMonstCount,
                                                                GetStrByHomeId(HomeId())));
}

// Playing the tween forward opens the tip, the opposite sense to newLeftInfoTween, where forward
// hides. A new tip replaces the text and the count of the one before.
void GS_Mszc::SetTips(const std::string& des, int32_t time, bool isShowTime) {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__SetTips_String_Int32_Boolean_Void__Delegate", this, des, time, isShowTime);
    if (TipsTween) TipsTween->PlayForward();
    countDown = float(time);
    _tipIsShowTime = isShowTime;
    // A time of zero or less starts no count but does not stop a running one. If none is running,
    // the tip stays open until another call replaces it.
    if (time > 0) isTipCounting = true;
    // Kept apart from the label because Update writes the remaining time in front of it on each
    // tick.
    _curnTipDes = des;
    trialviews::SetText(TipsDes, des);
}

void GS_Mszc::ShowBattleInfo(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__ShowBattleInfo_Boolean_Void__Delegate", this, isShow);
    trialviews::Show(InfobgObj, isShow);
}

// The panel follows the latest call of this method or ShowBattleInfo; no earlier choice is
// remembered.
void GS_Mszc::SetDisable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__SetDisable_Boolean_Void__Delegate", this, dis);
    trialviews::Show(InfobgObj, !dis);
    if (LeaveBtn) UtilityTools::MoveOutOrBack(LeaveBtn, !dis);
}

void GS_Mszc::TweenPos(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__TweenPos_Boolean_Void__Delegate", this, isShow);
    if (!newLeftInfoTween) return;
    if (isShow) newLeftInfoTween->PlayReverse();
    else newLeftInfoTween->PlayForward();
}

void GS_Mszc::OnClickHelp(Ref<engine::GameObject> arg0) {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__OnClickHelp_Object_Void__Delegate", this, arg0);
    helpTip = common::GameTexts::Language("helptips", "mszcHelp");
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowHelpTip(helpTip, true, engine::Vector3{});
}

void GS_Mszc::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__OnClickExit_Void__Delegate", this);
    // The callback captures nothing from the page, so one static copy serves every click and can
    // run after the page is gone.
    static const std::function<void()> confirm = [] { CServicesMap::SendQuitMap(); };
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(common::GameTexts::Language("copybattle", "quitmap"), confirm, nullptr, false, false);
}

void GS_Mszc::SetTexture(const std::string& txtName) {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__SetTexture_String_Void__Delegate", this, txtName);
    if (TipTexture) LoadTextureUi(TipTexture, txtName, true, {});
}

void GS_Mszc::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_Mszc__Update_Void__Delegate", this);
    const float now = engine::Time().realtimeSinceStartup();
    // Both clocks lose one per tick and are not read again from the server, so this limit is what
    // makes their units seconds.
    if (now - cacheTime < 1.0f) return;
    if (isAllCounting) {
        // The exact comparison works because _remainTime starts as a whole number and falls by 1,
        // so a clock that starts at 30 or more meets 30 once. The tip is set before the tip block
        // below, so its first countdown text appears in the same tick.
        if (_remainTime == float(kMszcEndTip)) SetTips(Active("commandertalk_out"), kMszcEndTip, true);
        if (_remainTime > 0) {
            trialviews::SetText(TimeLabel, UtilityTools::ConvertIntToTimeFormat(int32_t(_remainTime), 1));
        } else {
            // Clearing isAllCounting makes this a single request. For the closing tip it goes out
            // when countDown is 0, one tick before the tip would close.
            CServicesMap::SendQuitMap();
            isAllCounting = false;
        }
        _remainTime -= 1;
    }
    if (isTipCounting) {
        if (countDown > 0 && _tipIsShowTime)
            trialviews::SetText(TipsDes, common::StringFormat::Format("{0}{1}",
                                                                      UtilityTools::ConvertIntToTimeFormat(int32_t(countDown), 1),
                                                                      _curnTipDes));
        // Strictly below zero: a tip of 8 ticks through 8 down to 0 and closes at -1, on the tenth
        // tick. At 0 the label keeps the text of the tick before.
        if (countDown < 0) {
            if (TipsTween) TipsTween->PlayReverse();
            countDown = 0;
            // The room is checked at expiry, not when the tip was set, so a player who has already
            // moved on does not trigger the portals.
            if (HomeId() == kWaitRoom) OpenPortals();
            isTipCounting = false;
        }
        countDown -= 1;
    }
    cacheTime = now;
}
