// The main screen's auto-play toggle and its mode buttons: mount, PK mode, camera reset, the
// small function panel and the camera mode.
#include <string>

#include "common/GameEvents.h"
#include "config/GeneralValues.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/mainui/Pad_MainGUI.h"
#include "common/CorvEventFrame/PostUi.h"
#include "features/role/RoleInfo.h"
#include "features/social/CServicesPhoto.h"
#include "features/team/CServicesTeam.h"
#include "session/GameSteps.h"
#include "ui/GUIManager.h"
#include "world/entity/PlayerManager.h"
#include "world/scene/CServicesMap.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "ui/UIUtility.h"
#include "platform/SystemSettingController.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenPosition.h"
#include "uikit/UISprite.h"
#include "world/ai/AImgr.h"
#include "world/effects/audio/AudioManager.h"
#include "world/player/FreeLookCam.h"
#include "world/scene/MapManager.h"
#include "session/GameServices.h"
#include "common/GameTexts.h"
#include "world/entity/controller/FighterRegistryHooks.h"
#include "world/player/PlayController.h"
#include "features/mainui/screen/Pad_MainGUIShared.h"

using namespace mainscreen;

namespace {
// Stays silent when no audio manager exists, so click handlers can call it without a check of
// their own.
void UISound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
// Key of the common constant whose text CheckShowOnlineExpMap searches for the current map's id.
constexpr int kOnlineExpMaps = 118;
}  // namespace

// Sets a wanted state where OnClickAutoGame flips the present one. Passing false while auto-play
// is off does nothing, as StopAutoGame returns early; passing true runs AutoGame again even if it
// is already on.
void Pad_MainGUI::SetAutoGame(bool _isAuto) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetAutoGame_Boolean_Void__Delegate", this, _isAuto);
    if (_isAuto)
        AutoGame();
    else
        StopAutoGame();
}

// The unconditional start. It looks neither at a running map change nor at an escort; AutoGame
// does both checks first, so callers that can't rule these out should go through AutoGame.
void Pad_MainGUI::StartAutoGame() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__StartAutoGame_Void__Delegate", this);
    if (AImgr* ai = AImgr::MajorAI()) ai->AutoGame();
    ChangeAutoGameState(true);
    // Auto-play and following the leader exclude each other.
    Pad_TeamData& team = Pad_TeamData::Instance();
    if (team.isFollowState()) CServicesTeam::SendFollowSelf(0);
}

// The choice rests on isAuto, which a start put off by a map change has not set yet, so a second
// tap during the change asks for the start again.
void Pad_MainGUI::OnClickAutoGame() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickAutoGame_Void__Delegate", this);
    if (isAuto)
        StopAutoGame();
    else
        AutoGame();
    UISound();
}

bool Pad_MainGUI::CheckShowOnlineExpMap() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__CheckShowOnlineExpMap_Boolean__Delegate", this);
    // A missing constant means no map counts, rather than every map.
    if (!config::GeneralValues::HasCommonConstantExt(kOnlineExpMaps)) return false;
    // A plain text search, as the table lists the maps.
    return config::GeneralValues::GetCommonConstantExt(kOnlineExpMaps).find(
               std::to_string(MapManager::ServerCurrentMapID)) != std::string::npos;
}

// Only the end of auto-play matters here; a start leaves the counter and the box as they are.
void Pad_MainGUI::OnAutoGameChange(bool bAuto) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnAutoGameChange_Boolean_Void__Delegate", this, bAuto);
    if (bAuto) return;
    // The stretch of auto-fighting ends: its experience starts again from 0.
    if (RoleInfo* role = PlayerManager::characterInfo) role->Online_Exp = 0;
    if (Online_ExpObj) Online_ExpObj->SetActive(false);
}

void Pad_MainGUI::OnClickRideUPorDown() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickRideUPorDown_Void__Delegate", this);
    // A tap that closed the NPC dialog a moment ago must not also mount.
    if (PadBase::isOldCloseNpc) return;
    // The mount change is only announced here; nothing in this method checks whether it is allowed
    // or has happened.
    GameEvents::TriggerEvent(eGameEventTypes::MainPlayerChangeMountState);
    UISound();
}

void Pad_MainGUI::OnClickState() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickState_Void__Delegate", this);
    UIToolTipManager::ShowPK();
    UISound();
}

void Pad_MainGUI::OnResetCamera() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnResetCamera_Void__Delegate", this);
    if (FreeLookCam* cam = FreeLookCam::Instance()) cam->SmoothToDefalt(1);
}

// This flips the panel, so a caller that means to close it must know that it is open; the
// background tap in BindBarNodes tests isShowAllBtn first. From closed, the flag turns true, the
// panel slides to x 105, the mask appears and the joystick hides; the next call slides it to x -80
// and undoes the rest.
void Pad_MainGUI::OnShowAllBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnShowAllBtn_Void__Delegate", this);
    isShowAllBtn = !isShowAllBtn;
    const engine::Vector3 to = isShowAllBtn ? engine::Vector3(105, -532, 0) : engine::Vector3(-80, -532, 0);
    if (SmallFunctionPanle) TweenPosition::Begin(SmallFunctionPanle, 0.05f, to);
    if (SmallFunctionMask) SmallFunctionMask->SetActive(isShowAllBtn);
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(!isShowAllBtn);
}

void Pad_MainGUI::OnClickMode() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickMode_Void__Delegate", this);
    Pad_SystemSetData& set = Pad_SystemSetData::Instance();
    // The flag is flipped before the sprite and the camera are handled, as both read the new
    // value. From false, the tap stores true, shows 模式02 and locks the camera; the next tap stores
    // false, shows 模式01 and leaves the camera alone.
    set.RegularView = !set.RegularView;
    if (ModeBtn) ModeBtn->SetSpriteName(set.RegularView ? "模式02" : "模式01");
    // Regular view brings the camera back to its default view (the settings' camera lock).
    if (set.RegularView && GameServices::settingController) GameServices::settingController->LockCamera();
}

void Pad_MainGUI::OnClickPhoto() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickPhoto_Void__Delegate", this);
    CServicesPhoto::SendRequestPhotoInfo();
    // Through the UI manager's event, so that whoever listens on the bus opens it.
    constexpr uint16_t kShowPadScreenCapture = 39046;
    PostUi(kShowPadScreenCapture, true);
    // The instance guide's battle page steps aside while the picture is taken.
    constexpr uint16_t kCopyGuideSetDisable = 39705;
    PostUi(kCopyGuideSetDisable, true);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowTipPanel(false);
}

void Pad_MainGUI::OnClickPingBi() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickPingBi_Void__Delegate", this);
}

void Pad_MainGUI::OnClickFree() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickFree_Void__Delegate", this);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // Either answer closes the small function panel again.
    engine::Ref<Pad_MainGUI> self(this);
    // The dialog is answered later, so both answers test the captured reference before they touch
    // the screen.
    tips->ShowDialogTip(
        common::GameTexts::Language("setting", "leavedelay"),
        [self] {
            // The role is read when the player answers, not when the dialog opens, so the transfer
            // uses the map id held at that moment. With no role nothing is sent, but the panel is
            // still flipped.
            if (const RoleInfo* role = PlayerManager::characterInfo) CServicesMap::Transfer(int(role->map_id), 1, 0, 0, 0);
            if (self) self->OnShowAllBtn();
        },
        [self] {
            if (self) self->OnShowAllBtn();
        });
}

bool Pad_MainGUI::isAutoFight() const {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__isAutoFight_Boolean__Delegate", this);
    return isAuto;
}

// Redraws from isAuto without changing it, so it can be called alone to refresh the button, as
// AutoGame does during an automatic escort.
void Pad_MainGUI::SetAutoStateUI() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetAutoStateUI_Void__Delegate", this);
    SetText(PlayerAutoLab, common::GameTexts::Language("maingui", isAuto ? "extautotext" : "autotext"));
    SetText(AutoTogLab, common::GameTexts::Language("maingui", isAuto ? "tuoguanzhong" : "tuoguan"));
    if (AutoTogLab) UIUtility::ChangeFontStyle(*AutoTogLab, isAuto ? "a4" : "a5");
    if (OnAutoStateChange) {
        // The callback runs once per registration. It is moved out and the field cleared before
        // the call, so a callback that registers a new one keeps it, and one that leads back here
        // is not run twice.
        common::Delegate<bool> f = std::move(OnAutoStateChange);
        OnAutoStateChange = {};
        f(isAuto);
    }
    MoveOutOrBack(AutoTog, isAuto);
}

void Pad_MainGUI::ChangeAutoGameState(bool auto_) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ChangeAutoGameState_Boolean_Void__Delegate", this, auto_);
    // Set before the event and the redraw: SetAutoStateUI reads it, and a listener that asks
    // isAutoFight must get the new state.
    isAuto = auto_;
    GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::MainPlayerClickAutoGame, auto_);
    SetAutoStateUI();
}

// Starts at once, waits for the end of a map change, or gives up with a warning when there is no
// step machine to wait on.
void Pad_MainGUI::AutoGame() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__AutoGame_Void__Delegate", this);
    // A cart escorted automatically keeps its own drive: the button only shows the state.
    const auto start = [](Pad_MainGUI& gui) {
        PlayController* player = PlayController::Instance();
        // This branch leaves isAuto and the AI untouched.
        if (player && player->IsAutoDatcar) gui.SetAutoStateUI();
        else gui.StartAutoGame();
    };
    // An unset hook counts as no map change, so the start goes ahead.
    if (!(WorldObjectHooks::IsChangingMap && WorldObjectHooks::IsChangingMap())) {
        start(*this);
        return;
    }
    // During a map change the start waits for its end, told by the step machine (also while a
    // cut scene hides this screen).
    GameSteps* steps = GameSteps::Current();
    if (!steps) {
        engine::LogWarning("main screen: auto-play asked for during a map change with no step machine; not started");
        return;
    }
    const engine::Ref<Pad_MainGUI> self(this);
    // The escort test sits inside start, so it is made when the map change ends and not when the
    // button was tapped. Until then isAuto keeps its old value.
    steps->SetMapChangeOverCallBack([self, start](int) {
        if (self) start(*self);
    });
}

// The same toggle as OnClickAutoGame, but without the click sound.
void Pad_MainGUI::OnClickAutoBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickAutoBtn_Void__Delegate", this);
    if (isAuto)
        StopAutoGame();
    else
        AutoGame();
}

void Pad_MainGUI::StopAutoGame() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__StopAutoGame_Void__Delegate", this);
    // Repeated calls neither stop the AI again nor raise the state event again.
    if (!isAuto) return;
    if (AImgr* ai = AImgr::MajorAI()) ai->stop();
    // The AI and the escort drive are ended before the state change is announced, so listeners to
    // the event find both already told to stop.
    if (PlayController* player = PlayController::Instance(); player && player->IsAutoDatcar) player->EndDartcar();
    ChangeAutoGameState(false);
}

// A pause is not a stop: isAuto and the AI are left alone here. The transfer icon is switched off
// both for a pause and for a resume.
void Pad_MainGUI::OnPauseAutoGame(bool pause) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnPauseAutoGame_Boolean_Void__Delegate", this, pause);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowPauseAutoGameTip(pause);
    SetMissionTransferIconState(false, nullptr, nullptr, nullptr);
}
