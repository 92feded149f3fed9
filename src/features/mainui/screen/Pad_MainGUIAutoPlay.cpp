// The main screen's auto-play toggle and its mode buttons: mount, PK mode, camera reset, the
// small function panel and the camera mode.
#include <string>

#include "common/GameEvents.h"
#include "config/GeneralValues.h"
#include "engine/object/GameObject.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/team/CServicesTeam.h"
#include "features/team/Pad_TeamData.h"
#include "hotfix/Hook.h"
#include "platform/settings/Pad_SystemSetData.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenPosition.h"
#include "uikit/UISprite.h"
#include "world/ai/AImgr.h"
#include "world/effects/audio/AudioManager.h"
#include "world/player/FreeLookCam.h"
#include "world/scene/MapManager.h"

namespace {
void UISound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}
constexpr int kOnlineExpMaps = 118;
}  // namespace

void Pad_MainGUI::SetAutoGame(bool _isAuto) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetAutoGame_Boolean_Void__Delegate", this, _isAuto);
    if (_isAuto)
        AutoGame();
    else
        StopAutoGame();
}

void Pad_MainGUI::StartAutoGame() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__StartAutoGame_Void__Delegate", this);
    if (AImgr* ai = AImgr::MajorAI()) ai->AutoGame();
    ChangeAutoGameState(true);
    // Auto-play and following the leader exclude each other.
    Pad_TeamData& team = Pad_TeamData::Instance();
    if (team.isFollowState) CServicesTeam::SendFollowSelf(0);
}

void Pad_MainGUI::OnClickAutoGame() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickAutoGame_Void__Delegate", this);
    if (isAuto)
        StopAutoGame();
    else
        AutoGame();
    UISound();
}

bool Pad_MainGUI::CheckShowOnlineExpMap() const {
    if (!config::GeneralValues::HasCommonConstantExt(kOnlineExpMaps)) return false;
    // A plain text search, as the table lists the maps.
    return config::GeneralValues::GetCommonConstantExt(kOnlineExpMaps).find(
               std::to_string(MapManager::ServerCurrentMapID)) != std::string::npos;
}

void Pad_MainGUI::OnAutoGameChange(bool bAuto) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnAutoGameChange_Boolean_Void__Delegate", this, bAuto);
    if (bAuto) return;
    if (Online_ExpObj) Online_ExpObj->SetActive(false);
}

void Pad_MainGUI::OnClickRideUPorDown() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickRideUPorDown_Void__Delegate", this);
    // A tap that closed the NPC dialog a moment ago must not also mount.
    if (PadBase::isOldCloseNpc) return;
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

void Pad_MainGUI::OnShowAllBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnShowAllBtn_Void__Delegate", this);
    isShowAllBtn = !isShowAllBtn;
    const engine::Vector3 to = isShowAllBtn ? engine::Vector3(105, -532, 0) : engine::Vector3(-80, -532, 0);
    if (SmallFunctionPanle) TweenPosition::Begin(SmallFunctionPanle, 0.05f, to);
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(!isShowAllBtn);
}

void Pad_MainGUI::OnClickMode() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickMode_Void__Delegate", this);
    Pad_SystemSetData& set = Pad_SystemSetData::Instance();
    set.RegularView = !set.RegularView;
    if (ModeBtn) ModeBtn->SetSpriteName(set.RegularView ? "模式02" : "模式01");
    // Regular view brings the camera back to its default view.
    if (set.RegularView)
        if (FreeLookCam* cam = FreeLookCam::Instance()) cam->SmoothToDefalt(1);
}
