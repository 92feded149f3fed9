/*
 * Drives the one-against-one battle page: both fighters' names, fight values and health, the
 * battle clock, the horn messages and the hand-over to the result. Work common to matched pages is
 * left to calls such as InitMatchedPage and BeginCountDown. For each side the full UpdateData has
 * to come before the health-only one, because it stores the maximum health that SetHp measures
 * against.
 */
#include "features/pvp/panel/GS_PVP1V1.h"

#include <algorithm>
#include <functional>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "engine/Clock.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "session/GameSteps.h"
#include "session/LoginSession.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UILabel.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UITexture.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIWidget.h"
#include "world/entity/PlayerManager.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

// Lists only the widgets this class adds; MatchedPvpPage is named as the base type.
CORV_TYPE(GS_PVP1V1, MatchedPvpPage, Field("MyName", &GS_PVP1V1::MyName), Field("MyFight", &GS_PVP1V1::MyFight),
          Field("MyBlood", &GS_PVP1V1::MyBlood), Field("MyBloodLab", &GS_PVP1V1::MyBloodLab),
          Field("OtherName", &GS_PVP1V1::OtherName), Field("OtherFight", &GS_PVP1V1::OtherFight),
          Field("OtherBlood", &GS_PVP1V1::OtherBlood), Field("OtherBloodLab", &GS_PVP1V1::OtherBloodLab));

namespace {

// Event id posted together with a BattleResultMsg, so its receivers must expect that payload type.
constexpr uint16_t kShowPvp1v1Result = 39599;

}  // namespace

void GS_PVP1V1::Awake() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__Awake_Void__Delegate", this);
    // This override replaces the base's Awake, so the base step is called explicitly, ahead of the
    // page setup.
    PageBase::Awake();
    Ref<GS_PVP1V1> self(this);
    InitMatchedPage(Text("pvp_1v1", "title"), [self] {
        if (self) self->OnClickExit();
    });
}

void GS_PVP1V1::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__Start_Void__Delegate", this);
    ApplyNotch();
}

// Hiding returns early: endtime counts only when the page is shown, and a hide does not restart
// the clock.
void GS_PVP1V1::Show(bool isshow, int endtime) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__Show_Boolean_Int32_Void__Delegate", this, isshow, endtime);
    ShowPage(isshow);
    if (!isshow) return;
    StartFightClock(endtime);
    GetOffShownBed();
}

// The flag goes to ShowInfo as it is, not negated.
void GS_PVP1V1::SetDiable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__SetDiable_Boolean_Void__Delegate", this, dis);
    ShowInfo(dis);
}

// IsSelf alone picks the side: any id other than the own one writes to the Other widgets, so the
// page has room for a single opponent, and a second one would overwrite the first.
void GS_PVP1V1::UpdateData(int playerid, const std::string& name, int hp, int maxhp, int fight) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__UpdateData_Int32_String_Int32_Int32_Int32_Void__Delegate", this, playerid,
                     name, hp, maxhp, fight);
    engine::LogDebug(fmt::format("playerid: {}  name: {}  hp: {}  maxhp: {}  fight: {}", playerid, name, hp, maxhp, fight));
    const bool self = IsSelf(playerid);
    SetLabel(self ? MyName : OtherName,
             WithServer(playerid, common::StringFormat::Format(Text("pvp_1v1", self ? "myname" : "othername"), name)));
    SetLabel(self ? MyFight : OtherFight, common::StringFormat::Format(Text("pvp_1v1", "fight"), fight));
    (self ? _selfMaxHp : _otherMaxHp) = maxhp;
    // Must follow the store of maxhp: SetHp reads the maximum back from the field, and in the
    // other order the bar would be measured against the previous one.
    SetHp(self, hp);
}

void GS_PVP1V1::UpdateData(int playerid, int hp) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__UpdateData_Int32_Int32_Void__Delegate", this, playerid, hp);
    SetHp(IsSelf(playerid), hp);
}

void GS_PVP1V1::SetHp(bool self, int32_t hp) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__SetHp_Boolean_Int32_Void__Delegate", this, self, hp);
    // Bar and label take the same rate, so they cannot disagree; the label shows a percentage and
    // not the health value itself.
    const float rate = HpRate(hp, self ? _selfMaxHp : _otherMaxHp);
    if (const Ref<UIProgressBar>& bar = self ? MyBlood : OtherBlood) bar->SetValue(rate);
    SetLabel(self ? MyBloodLab : OtherBloodLab, Percent(rate));
}

void GS_PVP1V1::SetCountDown(int horntype, const Com::Message::BattleResultMsg* msg) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__SetCountDown_Int32_BattleResultMsg_Void__Delegate", this, horntype, msg);
    engine::LogDebug(fmt::format("SetCountDown: horntype: {}", horntype));
    BeginCountDown(horntype, msg);
}

void GS_PVP1V1::ShowHorn(bool isshow, const std::string& content, bool needmask) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__ShowHorn_Boolean_String_Boolean_Void__Delegate", this, isshow, content, needmask);
    ShowHornView(isshow, content, needmask);
}

void GS_PVP1V1::SetTexture(const std::string& txtName) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__SetTexture_String_Void__Delegate", this, txtName);
    LoadHornTexture(txtName);
}

void GS_PVP1V1::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__Update_Void__Delegate", this);
    // Unscaled time keeps the clock and the horn running at real speed even when the game's time
    // scale is changed or zero.
    ClockAndHornStep(engine::Time().unscaledDeltaTime());
}

void GS_PVP1V1::Pvp1v1Result(const Com::Message::BattleResultMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__Pvp1v1Result_BattleResultMsg_Void__Delegate", this, &msg);
    engine::LogDebug("Pvp1v1Result: ");
    // The message is copied: closing the panels may destroy this page and its kept result.
    const Com::Message::BattleResultMsg result = msg;
    // The lambda refers to the local copy, so HandOver has to run it before returning; a deferred
    // call would need the result captured by value.
    HandOver([&result] { PostUi(kShowPvp1v1Result, result); });
}

// LeavePvpBattle is handed over as the action to take and is not called here.
void GS_PVP1V1::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__OnClickExit_Void__Delegate", this);
    ConfirmExit(&LeavePvpBattle);
}
