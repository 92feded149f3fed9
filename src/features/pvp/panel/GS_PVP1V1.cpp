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
#include "world/entity/controller/BaseController.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(GS_PVP1V1, PageBase, Field("Info", &GS_PVP1V1::Info), Field("LeftTogWgt", &GS_PVP1V1::LeftTogWgt),
          Field("Title", &GS_PVP1V1::Title), Field("MyName", &GS_PVP1V1::MyName), Field("MyFight", &GS_PVP1V1::MyFight),
          Field("MyBlood", &GS_PVP1V1::MyBlood), Field("MyBloodLab", &GS_PVP1V1::MyBloodLab),
          Field("OtherName", &GS_PVP1V1::OtherName), Field("OtherFight", &GS_PVP1V1::OtherFight),
          Field("OtherBlood", &GS_PVP1V1::OtherBlood), Field("OtherBloodLab", &GS_PVP1V1::OtherBloodLab),
          Field("TimeLab", &GS_PVP1V1::TimeLab), Field("Horn", &GS_PVP1V1::Horn), Field("HornTex", &GS_PVP1V1::HornTex),
          Field("HornCont", &GS_PVP1V1::HornCont), Field("HornMask", &GS_PVP1V1::HornMask),
          Field("LeaveBtnLab", &GS_PVP1V1::LeaveBtnLab), Field("LeaveBtn", &GS_PVP1V1::LeaveBtn));

namespace {

constexpr uint16_t kUiAutoGame = 39145, kUiChangeAlpha = 39126, kShowPvp1v1Result = 39599;

// Shows or hides an object only when its state differs.
void Toggle(const Ref<engine::GameObject>& go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}

}  // namespace

bool GS_PVP1V1::IsSelf(int64_t playerid) {
    const RoleInfo* role = Role();
    if (!role) return false;
    return playerid > PvpData::CrossNum ? playerid == role->splayerid() : playerid == role->playerid;
}

float GS_PVP1V1::HpRate(int32_t hp, int32_t maxhp) {
    if (maxhp <= 0) {
        engine::LogWarning(fmt::format("1v1 page: a maximum HP of {} shows an empty bar", maxhp));
        return 0.f;
    }
    return float(hp) / float(maxhp);
}

std::string GS_PVP1V1::Percent(float rate) { return std::to_string(int(rate * 100)) + "%"; }

void GS_PVP1V1::Awake() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__Awake_Void__Delegate", this);
    PageBase::Awake();
    SetLabel(Title, Text("pvp_1v1", "title"));
    SetLabel(LeaveBtnLab, Text("common", "leave"));
    Ref<GS_PVP1V1> self(this);
    if (LeaveBtn)
        UIEventListener::Get(LeaveBtn)->onClick = [self](Ref<engine::GameObject>) {
            if (self) self->OnClickExit();
        };
}

void GS_PVP1V1::Start() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__Start_Void__Delegate", this);
    // A notched screen moves the left group in.
    if (PadHost::isAppleX && LeftTogWgt) LeftTogWgt->leftAnchor.absolute += 100;
}

void GS_PVP1V1::Show(bool isshow, int endtime) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__Show_Boolean_Int32_Void__Delegate", this, isshow, endtime);
    ShowPage(isshow);
    if (!isshow) return;
    _endTime = endtime + config::GeneralValues::GetCommonConstant(kEndCountKey);
    // A player resting on a hall bed gets up for the fight.
    if (BaseController* bc = BaseController::MainCharacter) bc->CloseBed_ShengDian();
}

void GS_PVP1V1::SetDiable(bool dis) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__SetDiable_Boolean_Void__Delegate", this, dis);
    SetVisible(Info, !dis);
}

void GS_PVP1V1::UpdateData(int playerid, const std::string& name, int hp, int maxhp, int fight) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__UpdateData_Int32_String_Int32_Int32_Int32_Void__Delegate", this, playerid,
                     name, hp, maxhp, fight);
    engine::LogDebug(fmt::format("playerid: {}  name: {}  hp: {}  maxhp: {}  fight: {}", playerid, name, hp, maxhp, fight));
    const bool self = IsSelf(playerid);
    std::string shown = common::StringFormat::Format(Text("pvp_1v1", self ? "myname" : "othername"), name);
    const std::string server = LoginSession::GetServerName(playerid / PvpData::CrossNum);
    if (!server.empty()) shown = server + "-" + shown;
    SetLabel(self ? MyName : OtherName, shown);
    SetLabel(self ? MyFight : OtherFight, common::StringFormat::Format(Text("pvp_1v1", "fight"), fight));
    (self ? _selfMaxHp : _otherMaxHp) = maxhp;
    SetHp(self, hp);
}

void GS_PVP1V1::UpdateData(int playerid, int hp) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__UpdateData_Int32_Int32_Void__Delegate", this, playerid, hp);
    SetHp(IsSelf(playerid), hp);
}

void GS_PVP1V1::SetHp(bool self, int32_t hp) {
    const float rate = HpRate(hp, self ? _selfMaxHp : _otherMaxHp);
    if (const Ref<UIProgressBar>& bar = self ? MyBlood : OtherBlood) bar->SetValue(rate);
    SetLabel(self ? MyBloodLab : OtherBloodLab, Percent(rate));
}

void GS_PVP1V1::SetCountDown(int horntype, const Com::Message::BattleResultMsg* msg) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__SetCountDown_Int32_BattleResultMsg_Void__Delegate", this, horntype, msg);
    engine::LogDebug(fmt::format("SetCountDown: horntype: {}", horntype));
    _hornType = horntype;
    if (msg) _result = *msg;
    if (horntype == kEndHorn) {
        _hornTime = float(config::GeneralValues::GetCommonConstant(kEndCountKey)) - 0.001f;
    } else if (horntype == kStartHorn) {
        _hornTime = float(config::GeneralValues::GetCommonConstant(kStartCountKey)) - 0.001f;
        _hornCount.clear();
    }
}

void GS_PVP1V1::ShowHorn(bool isshow, const std::string& content, bool needmask) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__ShowHorn_Boolean_String_Boolean_Void__Delegate", this, isshow, content, needmask);
    if (!isshow) {
        Toggle(Horn, false);
        Toggle(HornMask, false);
        if (HornTex) Toggle(HornTex->gameObject(), false);
        return;
    }
    Toggle(Horn, !needmask);
    if (HornTex) Toggle(HornTex->gameObject(), needmask);
    Toggle(HornMask, needmask);
    SetLabel(HornCont, content);
}

void GS_PVP1V1::SetTexture(const std::string& txtName) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__SetTexture_String_Void__Delegate", this, txtName);
    LoadTextureUi(HornTex, txtName, true, {});
}

void GS_PVP1V1::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__Update_Void__Delegate", this);
    const int32_t remaining = _endTime - TimerManager::Main().GetServerSeconds();
    _timeOffset = remaining;
    if (remaining < 1) {
        SetLabel(TimeLab, "00:00");
    } else {
        _timeData.SetTime(remaining);
        SetLabel(TimeLab, _timeData.ToFormatString(2, false, true));
    }
    HornStep(engine::Time().unscaledDeltaTime());
}

void GS_PVP1V1::HornStep(float dt) {
    if (GameSteps* steps = GameSteps::Current(); steps && steps->CurGameStepState == eGameStepState::MapToMap) {
        ShowHorn(false, "", false);
        return;
    }
    if (_hornType <= kNoHorn || _hornTime <= 0) {
        ShowHorn(false, "", false);
        return;
    }
    _hornTime -= dt;
    if (_hornTime > 0) {
        const int n = int(_hornTime + 1);
        ShowHorn(true,
                 common::StringFormat::Format(Text("pvp_1v1", "countdown" + std::to_string(_hornType)), n),
                 _hornType == kStartHorn);
        if (_hornType == kStartHorn && n >= 1 &&
            std::find(_hornCount.begin(), _hornCount.end(), n) == _hornCount.end()) {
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
        Pvp1v1Result(_result);
    }
}

void GS_PVP1V1::Pvp1v1Result(const Com::Message::BattleResultMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__Pvp1v1Result_BattleResultMsg_Void__Delegate", this, &msg);
    engine::LogDebug("Pvp1v1Result: ");
    // The message is copied: closing the panels may destroy this page and its kept result.
    const Com::Message::BattleResultMsg result = msg;
    PadBase::CloseAllPanel(true);
    if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolDialogTip) tips->ToolDialogTip->Show(false);
    PostUi(PvpOtherUi::ShowPadCopyGuide, false, false, std::function<void()>());
    PostUi<bool>(PvpOtherUi::ShowPadEndCopy, true);
    PostUi<bool>(kUiChangeAlpha, false);
    PostUi(kShowPvp1v1Result, result);
}

void GS_PVP1V1::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_PVP1V1__OnClickExit_Void__Delegate", this);
    PlayClick();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) {
        engine::LogError("1v1 page: no dialog to confirm leaving");
        return;
    }
    tips->ShowDialogTip(
        Text("Pvp", "ExitCopyMap"),
        &LeavePvpBattle,
        {}, false, false);
}
