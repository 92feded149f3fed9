/*
 * Runs the page of a ladder arena fight from the start pictures to the end of its clock. SetTip
 * stops the player's AI, prepares the main interface, fixes the end time and starts a routine that
 * shows the pictures and then calls StartFight. Meanwhile Update drives ClockStep, which refreshes
 * the remaining time and gives the fight up when it runs out. The exit button can send the same
 * request earlier, after a confirmation. Both take the opponent from PvpData and send nothing when
 * its id is empty.
 */
#include "features/pvp/panel/GS_Pvp.h"

#include <string>
#include <utility>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/pvp/CServicesPvp.h"
#include "features/pvp/PvpConst.h"
#include "features/pvp/PvpData.h"
#include "features/pvp/panel/FightStartPictures.h"
#include "features/pvp/panel/PvpPanelTools.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "session/LoginSession.h"
#include "ui/GUIManager.h"
#include "ui/MainGuiEvents.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"
#include "uikit/UITexture.h"
#include "world/ai/AImgr.h"
#include "world/entity/CharacterGene.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"

using engine::Field;
using engine::Ref;
using namespace pvppanel;

CORV_TYPE(GS_Pvp, PageBase, Field("Box", &GS_Pvp::Box), Field("TipTexture", &GS_Pvp::TipTexture),
          Field("CloseBtn", &GS_Pvp::CloseBtn), Field("OpenTime", &GS_Pvp::OpenTime),
          Field("CloseTimeLab", &GS_Pvp::CloseTimeLab), Field("CloseBtnLab", &GS_Pvp::CloseBtnLab));

namespace ladderpage {

constexpr auto kShowMainGuiParts = MainGuiEvents::ShowMainGuiParts;
constexpr auto kSetPlayerCamera = MainGuiEvents::SetPlayerCamera;
constexpr auto kShowUpAppObj = MainGuiEvents::ShowUpAppObj;
constexpr auto kSetHeadMenu = MainGuiEvents::SetHeadMenu;
constexpr auto kHideAllexceptBase = MainGuiEvents::HideAllexceptBase;
constexpr auto kSetModeState = MainGuiEvents::SetModeState;

// Looks the player's own fighter up by id among the manager's Recipients. Find returns a pointer
// to the stored pointer, hence the second dereference; the result is null if the role, the manager
// or the entry is absent, so callers must test it.
BaseController* MainController() {
    const RoleInfo* role = Role();
    PlayerManager* pm = PlayerManager::Instance();
    BaseController* const* bc = role && pm ? pm->Recipients.Find(role->fighterId) : nullptr;
    return bc ? *bc : nullptr;
}

}  // namespace ladderpage

using namespace ladderpage;

void GS_Pvp::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__GS_Pvp__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    // InitUiEvents connects the box tap through BoxBtn, so this has to run before it.
    if (Box) BoxBtn = Box->GetComponent<UIButton>();
}

void GS_Pvp::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__GS_Pvp__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Ref<GS_Pvp> self(this);
    if (BoxBtn) OnTap(BoxBtn->gameObject(), [self] {
            if (self) self->OnClickShowBoxTip();
        });
    if (CloseBtn) OnTap(CloseBtn->gameObject(), [self] {
            if (self) self->OnClickExit();
        });
}

void GS_Pvp::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__GS_Pvp__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    SetLabel(CloseTimeLab, Text("Pvp", "ClosePvpTime"));
    SetLabel(CloseBtnLab, Text("Pvp", "AwayFormPvp"));
}

void GS_Pvp::Disable() {
    CORV_HOTFIX_HOOK(void, "__GS_Pvp__Disable_Void__Delegate", this);
    PageBase::Disable();
    ShowPage(false);
}

void GS_Pvp::SetTip(int32_t time) {
    CORV_HOTFIX_HOOK(void, "__GS_Pvp__SetTip_Int32_Void__Delegate", this, time);
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    ShowPage(true);
    isCounting = true;
    if (BaseController* bc = MainController(); bc && bc->components && bc->components->equipModelMgr) {
        // The pet entries are copied from protocol messages into plain key and value pairs, the
        // form the equipment manager is called with.
        std::vector<std::pair<int, int>> pets;
        for (const Com::Message::IntIntMapMsg& p : PvpData::Instance().ChallengingPets) pets.emplace_back(p.key(), p.value());
        bc->components->equipModelMgr->RefreshMuilityPetEqps(pets);
    }
    // The argument types are spelled out because a bare nullptr would be deduced as
    // std::nullptr_t, not as a vector pointer.
    PostUi<bool, const std::vector<int>*>(kShowMainGuiParts, true, nullptr);
    PostUi<bool>(kSetPlayerCamera, true);
    PostUi<bool>(kShowUpAppObj, false);
    PostUi<bool>(kSetHeadMenu, false);
    PostUi<bool>(kHideAllexceptBase, false);
    // The joystick stays off during the start pictures; StartFight switches it on again.
    GUIManager::SetQorxJoystickEnable(false);
    // The fight lasts its own length from here; the guide's value is not used.
    _endTime = TimerManager::Main().GetServerSeconds() + kFightSeconds;
    // The end time is already fixed here, so the start pictures use up part of the 120 seconds.
    if (LoginSession* runner = LoginSession::instance) runner->StartCoroutine(StarTimeTip(Ref<GS_Pvp>(this)));
    else engine::LogError("ladder page: no system behaviour to run the start countdown on");
}

// The page is taken by value: a coroutine keeps its own copy of such a parameter across the wait,
// where a reference could dangle.
engine::Routine GS_Pvp::StarTimeTip(Ref<GS_Pvp> page) {
    co_await ShowFightStartPictures(page);
    StartFight();
}

void GS_Pvp::StartFight() {
    // StartFight is static, so the hook gets a null object in place of a page.
    CORV_HOTFIX_HOOK(void, "__GS_Pvp__StartFight_Void__Delegate", nullptr);
    GUIManager::SetQorxJoystickEnable(true);
    // Set before the alliance update, so that the controllers are regrouped with the fight's state
    // already in place.
    if (RoleInfo* role = Role()) role->pk_state = 1;
    if (PlayerManager* pm = PlayerManager::Instance()) pm->UpdateControllersAllianceType();
    PostUi<int32_t>(kSetModeState, 1);
    GameEvents::TriggerCheckEvent<eObjectType, bool>(eGameEventTypes::MainPlayerSwitchEnemy,
                                                     eObjectType::RemoteCharacter, true);
}

void GS_Pvp::SetTexture(const std::string& txtName) {
    CORV_HOTFIX_HOOK(void, "__GS_Pvp__SetTexture_String_Void__Delegate", this, txtName);
    LoadTextureUi(TipTexture, txtName, true, {});
}

void GS_Pvp::OnClickShowBoxTip() {
    CORV_HOTFIX_HOOK(void, "__GS_Pvp__OnClickShowBoxTip_Void__Delegate", this);
    Float(Text("Pvp", "CopyMapTip"));
}

void GS_Pvp::OnClickExit() {
    CORV_HOTFIX_HOOK(void, "__GS_Pvp__OnClickExit_Void__Delegate", this);
    PlayClick();
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) {
        tips->ShowDialogTip(
            Text("Pvp", "ExitCopyMap"),
            [] {
                const PvpData& pvp = PvpData::Instance();
                if (!pvp.OtherFithtId.empty()) CServicesPvp::SendGiveUpArena(pvp.ChallengingIdx, pvp.OtherFithtId);
            },
            {}, false, false);
    } else {
        engine::LogError("ladder page: no dialog to confirm leaving");
    }
    // Recorded on the press itself, whether or not the player goes on to confirm.
    RecordLevel19("8");
}

void GS_Pvp::Update() {
    CORV_HOTFIX_HOOK(void, "__GS_Pvp__Update_Void__Delegate", this);
    ClockStep(engine::Time().realtimeSinceStartup());
}

void GS_Pvp::ClockStep(float now) {
    CORV_HOTFIX_HOOK(void, "__GS_Pvp__ClockStep_Single_Void__Delegate", this, now);
    // Lets the work through about once a second: after a step at 10.0, a call at 10.9 returns and
    // one at 11.1 runs. This local time only sets the pace; the remaining time comes from the
    // server clock.
    if (!isCounting || now - cacheTime <= 1.0f) return;
    const int32_t server = TimerManager::Main().GetServerSeconds();
    if (_endTime > server) {
        SetLabel(OpenTime, UtilityTools::ConvertIntToTimeFormat(_endTime - server, 1));
    } else {
        SetLabel(OpenTime, "00:00");
        const PvpData& pvp = PvpData::Instance();
        if (!pvp.OtherFithtId.empty()) CServicesPvp::SendGiveUpArena(pvp.ChallengingIdx, pvp.OtherFithtId);
        // Stops the clock after the give-up request, which would otherwise go out again every
        // second.
        isCounting = false;
    }
    cacheTime = now;
}
