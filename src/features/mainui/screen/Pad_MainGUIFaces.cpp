// The main screen's two faces: the portrait tap between the part groups and the head menu, the
// watchdog that brings the main screen back when nothing else is on screen, the anchors that
// follow the moving groups and the selected-player bar.
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/mainui/TitleShow.h"
#include "features/pet/ToolInstancePetTip.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "ui/GUIManager.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIWidget.h"
#include "world/effects/audio/AudioManager.h"
#include "world/entity/PlayerManager.h"

namespace {
constexpr int kCorpsBattle = 24;
constexpr float kEmptyScreenSeconds = 1.0f;
constexpr int kMovedGroups[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};

// The portrait's one-time record points: "OpenInlandPost" must be "True". (Not named RecordPoint:
// inside the panel's members that names the panel's record-point row.)
void ReportLevelPoint(int level, const char* key, const char* value) {
    const T_base_general* post = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    const RoleInfo* role = PlayerManager::characterInfo;
    PlatformSdkManager* sdk = PlatformSdkManager::Instance();
    if (!post || post->VALUE != "True" || !sdk || !role || int64_t(role->level) != level) return;
    sdk->InlandGameRecordPoint(std::to_string(role->playerid), key, value);
}

// The title bar's main-screen mode goes off when its money row shows.
void TitleOff(TitleShow* title) {
    if (title && title->RightBg && title->RightBg->activeSelf()) title->ShowTitleMainGUI(false);
}
}  // namespace

void Pad_MainGUI::OnClickAppHead() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickAppHead_Void__Delegate", this);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
    const bool opening = appOpen;
    if (opening) {
        ReportLevelPoint(26, "Level26", "2");
        ReportLevelPoint(19, "Level19", "3");
        const RoleInfo* role = PlayerManager::characterInfo;
        // A corps battle or any cross-server play keeps the head menu shut.
        if (role && (role->PlayerBattleType == kCorpsBattle || role->IsInCrossServer())) {
            if (UIToolTipManager* tips = UIToolTipManager::Instance())
                tips->ShowPopTipMessage(common::GameTexts::Language("challenge", "CannotOpenMenu"),
                                        UIToolTipManager::SYSMSG_TYPE_MIDMSG, UIToolTipManager::TYPE_NONE, 0);
            return;
        }
        HideAppHead();
        SetIsShowApp(true);
    } else {
        ReportLevelPoint(26, "Level26", "6");
        ShowAppHead();
        SetIsShowApp(false);
    }
    SendSetDisable(opening);
    ShowInstancePetHelp(!opening);
}

void Pad_MainGUI::HideAppHead() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HideAppHead_Void__Delegate", this);
    if (!appOpen) return;  // the head menu is up already
    OnMainGuiHideBegin();
    PadHost::MainGuiIsShow = false;
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(false);
    appOpen = false;
    SetHeadMenu(true);
    for (int g : kMovedGroups) {
        if (g >= int(AllGUIPanel.size()) || !AllGUIPanel[g]) continue;
        if (engine::Ref<TweenPosition> tw = AllGUIPanel[g]->GetComponent<TweenPosition>()) tw->SetEnabled(false);
        AllGUIPanel[g]->transform()->SetLocalPosition(GroupHiddenPos(g, false));
    }
    HideHeadModel();
    OnMainGuiHideEnd();
}

void Pad_MainGUI::loadResPanelAction_ClosePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__loadResPanelAction_ClosePanel_Void__Delegate", this);
    appOpen = false;
    isShowAllBtn = false;
    if (SmallFunctionMask) SmallFunctionMask->SetActive(false);
    ShowAppHead();
}

void Pad_MainGUI::SetNeedUpdateAnchors(int anchor) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetNeedUpdateAnchors_Int32_Void__Delegate", this, anchor);
    for (const auto& go : needUpdateAnchors)
        if (go)
            if (engine::Ref<UIWidget> w = go->GetComponent<UIWidget>()) w->updateAnchors = UIRect::AnchorUpdate(anchor);
}

void Pad_MainGUI::CheckMainPanelShow() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckMainPanelShow_Void__Delegate", this);
    const engine::Clock& clock = engine::Time();
    const bool loading = LoadingShown && LoadingShown();
    if (MainGuiIsShow() || PadBase::CurrentPad() || HeadMenuIsShow() || loading) {
        CheckTime = 0;
    } else {
        CheckTime += clock.deltaTime();
        const bool inInstance = PadHost::CheckInInstance && PadHost::CheckInInstance();
        if (CheckTime > kEmptyScreenSeconds && !inInstance) {
            SetHeadMenu(false);
            const std::vector<int> none;
            ShowMainGuiParts(true, &none);
            if (GUIManager* ui = GUIManager::Instance()) TitleOff(dynamic_cast<TitleShow*>(ui->TitleDisplay()));
            TitleOff(titleShow.get());
            needCallBackUrl.clear();
            CheckTime = 0;
        }
    }
    if (_closeAppTipTime > 0) {
        _closeAppTipTime -= clock.unscaledDeltaTime();
        if (_closeAppTipTime <= 0) CloseAppTip();
    }
}

void Pad_MainGUI::CloseOtherPlayerIcon() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CloseOtherPlayerIcon_Void__Delegate", this);
    if (OtherPlayerHp && !UtilityTools::isMoveOutOrInActive(OtherPlayerHp)) OtherPlayerHp->SetActive(false);
}

// The instance pet-help tip slides in only with the top-right icons packed and the screen's
// own face chosen; only a tip that is on in the scene moves.
void Pad_MainGUI::ShowInstancePetHelp(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowInstancePetHelp_Boolean_Void__Delegate", this, show);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    auto* tip = tips ? dynamic_cast<ToolInstancePetTip*>(tips->InstancePetTip.get()) : nullptr;
    if (!tip || !tip->gameObject()->activeInHierarchy()) return;
    tip->ShowOrHide(show && !isUpAppShow && !PadHost::IsShowApp);
}
