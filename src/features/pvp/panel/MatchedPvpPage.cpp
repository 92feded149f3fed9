/*
 * Runs the fight clock and the two countdowns that the matched fight pages share. StartFightClock
 * and BeginCountDown only store state (the end second, the countdown kind, the seconds left, a
 * copy of the result); the labels and pictures change when the page calls ClockAndHornStep on its
 * frames. That step reaches the page through its virtual ShowHorn and SetTexture, and at the end
 * of the end countdown through EndCountdownOver. The static helpers turn player ids and HP into
 * what labels and bars show.
 */
#include "features/pvp/panel/MatchedPvpPage.h"

#include <algorithm>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/StringFormat.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "session/GameSteps.h"
#include "session/LoginSession.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/tips/UIToolDialogTip.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "uikit/UIWidget.h"
#include "world/entity/controller/BaseController.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(MatchedPvpPage, PageBase, Field("Info", &MatchedPvpPage::Info),
          Field("LeftTogWgt", &MatchedPvpPage::LeftTogWgt), Field("Title", &MatchedPvpPage::Title),
          Field("TimeLab", &MatchedPvpPage::TimeLab), Field("Horn", &MatchedPvpPage::Horn),
          Field("HornTex", &MatchedPvpPage::HornTex), Field("HornCont", &MatchedPvpPage::HornCont),
          Field("HornMask", &MatchedPvpPage::HornMask), Field("LeaveBtnLab", &MatchedPvpPage::LeaveBtnLab),
          Field("LeaveBtn", &MatchedPvpPage::LeaveBtn));

namespace matchedpvp {

constexpr auto kUiAutoGame = MainGuiEvents::AutoGame;
constexpr auto kUiChangeAlpha = MainGuiEvents::ChangeAlpha;

// Shows or hides an object only when its state differs.
void Toggle(const Ref<engine::GameObject>& go, bool on) {
    // The step asks for the display on each frame, even with no countdown on, so an unchanged
    // state must cost no SetActive call. An unset reference is skipped.
    if (go && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace matchedpvp

using namespace matchedpvp;

bool MatchedPvpPage::IsSelf(int64_t playerid) {
    CORV_HOTFIX_HOOK(bool, "__MatchedPvpPage__IsSelf_Int64_Boolean__Delegate", nullptr, playerid);
    const RoleInfo* role = Role();
    if (!role) return false;
    // An id up to and including CrossNum is a plain one and is compared with playerid; only a
    // larger one carries a server part and needs splayerid().
    return playerid > PvpData::CrossNum ? playerid == role->splayerid() : playerid == role->playerid;
}

std::string MatchedPvpPage::WithServer(int64_t playerid, const std::string& name) {
    CORV_HOTFIX_HOOK(std::string, "__MatchedPvpPage__WithServer_Int64_String_String__Delegate", nullptr, playerid,
                     name);
    // The whole-number division drops the player part of the id and leaves the server number. If
    // no name is found for it, the player's name is returned without the dash.
    const std::string server = LoginSession::GetServerName(int32_t(playerid / PvpData::CrossNum));
    return server.empty() ? name : server + "-" + name;
}

float MatchedPvpPage::HpRate(int32_t hp, int32_t maxhp) {
    CORV_HOTFIX_HOOK(float, "__MatchedPvpPage__HpRate_Int32_Int32_Single__Delegate", nullptr, hp, maxhp);
    // Without this test 0 of 0 would give NaN, which Percent's clamp lets through to its cast to
    // int.
    if (maxhp <= 0) {
        engine::LogWarning(fmt::format("PvP page: a maximum HP of {} shows an empty bar", maxhp));
        return 0.f;
    }
    // Both sides are cast first, as whole-number division would turn 50 of 200 into 0 and not
    // 0.25. The result is not capped here: 120 of 100 gives 1.2.
    return float(hp) / float(maxhp);
}

// The label reads as the bar does, and the bar keeps its value within 0..1: HP above the maximum given at entry
// (a buff) reads 100%, never 120%.
std::string MatchedPvpPage::Percent(float rate) {
    CORV_HOTFIX_HOOK(std::string, "__MatchedPvpPage__Percent_Single_String__Delegate", nullptr, rate);
    // Whole percents, cut: the share's float may lie a hair below an exact percent (53 of 100 is
    // 0.5299999), which must not read one too low.
    return std::to_string(int(std::clamp(rate, 0.f, 1.f) * 100 + 1e-4f)) + "%";
}

void MatchedPvpPage::InitMatchedPage(const std::string& title, std::function<void()> onExit) {
    CORV_HOTFIX_HOOK(void, "__MatchedPvpPage__InitMatchedPage_String_Action_Void__Delegate", this, title, onExit);
    SetLabel(Title, title);
    SetLabel(LeaveBtnLab, Text("common", "leave"));
    // Assigning replaces an earlier tap handler, so a second call does not make one tap leave
    // twice. The closure keeps its own copy of onExit, which must hold a callable.
    if (LeaveBtn) UIEventListener::Get(LeaveBtn)->onClick = [onExit](Ref<engine::GameObject>) { onExit(); };
}

// The offset is added to the current anchor, so each further call would move the group another 100
// units: call it once per page.
void MatchedPvpPage::ApplyNotch() {
    CORV_HOTFIX_HOOK(void, "__MatchedPvpPage__ApplyNotch_Void__Delegate", this);
    // A notched screen moves the left group in.
    if (PadHost::isAppleX && LeftTogWgt) LeftTogWgt->leftAnchor.absolute += 100;
}

void MatchedPvpPage::StartFightClock(int endtime) {
    CORV_HOTFIX_HOOK(void, "__MatchedPvpPage__StartFightClock_Int32_Void__Delegate", this, endtime);
    // The clock runs on past the given end by the length of the end countdown. With endtime 1000
    // and a constant of 5, it reaches 00:00 at server second 1005.
    _endTime = endtime + config::GeneralValues::GetCommonConstant(kEndCountKey);
}

void MatchedPvpPage::GetOffShownBed() {
    CORV_HOTFIX_HOOK(void, "__MatchedPvpPage__GetOffShownBed_Void__Delegate", nullptr);
    BaseController* bc = BaseController::MainCharacter;
    // Getting up rebuilds the model in its own clothes: only for a bed actually shown.
    if (bc && bc->components && bc->IsShowBedModel()) bc->CloseBed_ShengDian();
}

void MatchedPvpPage::ShowInfo(bool dis) {
    CORV_HOTFIX_HOOK(void, "__MatchedPvpPage__ShowInfo_Boolean_Void__Delegate", this, dis);
    // The flag is inverted: true hides the info part.
    SetVisible(Info, !dis);
}

void MatchedPvpPage::BeginCountDown(int horntype, const Com::Message::BattleResultMsg* msg) {
    CORV_HOTFIX_HOOK(void, "__MatchedPvpPage__BeginCountDown_Int32_BattleResultMsg_Void__Delegate", this, horntype,
                     msg);
    _hornType = horntype;
    // The result is copied, so the caller's message need not outlive the countdown. A null msg
    // keeps the result stored before.
    if (msg) _result = *msg;
    if (horntype == kEndHorn) {
        // The thousandth keeps the first number right even if the first step has a dt of 0: with 5
        // seconds, 4.999 + 1 is cut to 5, while an exact 5 would show 6.
        _hornTime = float(config::GeneralValues::GetCommonConstant(kEndCountKey)) - 0.001f;
    } else if (horntype == kStartHorn) {
        _hornTime = float(config::GeneralValues::GetCommonConstant(kStartCountKey)) - 0.001f;
        // An empty list marks the first picture of a countdown, so a repeated start countdown must
        // begin with it cleared.
        _hornCount.clear();
    }
}

void MatchedPvpPage::ShowHornView(bool isshow, const std::string& content, bool needmask) {
    CORV_HOTFIX_HOOK(void, "__MatchedPvpPage__ShowHornView_Boolean_String_Boolean_Void__Delegate", this, isshow,
                     content, needmask);
    if (!isshow) {
        Toggle(Horn, false);
        Toggle(HornMask, false);
        if (HornTex) Toggle(HornTex->gameObject(), false);
        return;
    }
    // The banner and the masked picture exclude each other; needmask selects the picture. The text
    // is set in both cases.
    Toggle(Horn, !needmask);
    if (HornTex) Toggle(HornTex->gameObject(), needmask);
    Toggle(HornMask, needmask);
    SetLabel(HornCont, content);
}

void MatchedPvpPage::LoadHornTexture(const std::string& txtName) {
    CORV_HOTFIX_HOOK(void, "__MatchedPvpPage__LoadHornTexture_String_Void__Delegate", this, txtName);
    LoadTextureUi(HornTex, txtName, true, {});
}

void MatchedPvpPage::ClockAndHornStep(float dt) {
    CORV_HOTFIX_HOOK(void, "__MatchedPvpPage__ClockAndHornStep_Single_Void__Delegate", this, dt);
    const int32_t remaining = _endTime - TimerManager::Main().GetServerSeconds();
    // This keeps the signed rest, which goes below zero once the end has passed, while the label
    // stays at 00:00.
    _timeOffset = remaining;
    if (remaining < 1) {
        SetLabel(TimeLab, "00:00");
    } else {
        _timeData.SetTime(remaining);
        SetLabel(TimeLab, _timeData.ToFormatString(2, false, true));
    }
    // Returning before dt is taken off pauses the countdown during a map change; the clock above
    // runs on, as it follows server time.
    if (GameSteps* steps = GameSteps::Current(); steps && steps->CurGameStepState == eGameStepState::MapToMap) {
        ShowHorn(false, "", false);
        return;
    }
    // The kind is not reset when a countdown runs out. The time left at or below 0 is what keeps
    // the closing events below from being posted again on the next frame.
    if (_hornType <= kNoHorn || _hornTime <= 0) {
        ShowHorn(false, "", false);
        return;
    }
    _hornTime -= dt;
    if (_hornTime > 0) {
        // Part seconds count as a whole one: 2.4 left shows 3, and 0.3 left still shows 1.
        const int n = int(_hornTime + 1);
        ShowHorn(true, common::StringFormat::Format(Text("pvp_1v1", "countdown" + std::to_string(_hornType)), n),
                 _hornType == kStartHorn);
        // The list of numbers already handled makes each picture load once and not on every frame
        // of its second.
        if (_hornType == kStartHorn && n >= 1 &&
            std::find(_hornCount.begin(), _hornCount.end(), n) == _hornCount.end()) {
            // A start from 5 gives PVP_TIP5, pvp_num3, pvp_num2, pvp_num1 and PVP_TIP4. The
            // empty-list test comes first, so a countdown starting at 1 shows PVP_TIP5 only.
            const std::string pic = _hornCount.empty() ? PvpConst::PVP_TIP5
                                    : n == 1           ? PvpConst::PVP_TIP4
                                                       : "pvp_num" + std::to_string(n - 1);
            SetTexture(pic);
            _hornCount.push_back(n);
        }
        return;
    }
    ShowHorn(false, "", false);
    if (_hornType == kStartHorn) {
        PostUi(kUiAutoGame);
    } else if (_hornType == kEndHorn) {
        PostUi(PvpOtherUi::StopAutoGame);
        EndCountdownOver();
    }
}

void MatchedPvpPage::HandOver(const std::function<void()>& post) {
    CORV_HOTFIX_HOOK(void, "__MatchedPvpPage__HandOver_Action_Void__Delegate", nullptr, post);
    // Closing comes first and post last, so a panel opened by these events is not among those
    // closed here.
    PadBase::CloseAllPanel(true);
    if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolDialogTip) tips->ToolDialogTip->Show(false);
    PostUi(PvpOtherUi::ShowPadCopyGuide, false, false, std::function<void()>());
    PostUi<bool>(PvpOtherUi::ShowPadEndCopy, true);
    PostUi<bool>(kUiChangeAlpha, false);
    post();
}

void MatchedPvpPage::ConfirmExit(std::function<void()> confirm) {
    CORV_HOTFIX_HOOK(void, "__MatchedPvpPage__ConfirmExit_Action_Void__Delegate", nullptr, confirm);
    PlayClick();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    // Leaving needs the player's answer: with no dialog, confirm is not run and the player stays
    // in the fight.
    if (!tips) {
        engine::LogError("PvP page: no dialog to confirm leaving");
        return;
    }
    tips->ShowDialogTip(Text("Pvp", "ExitCopyMap"), std::move(confirm), {}, false, false);
}
