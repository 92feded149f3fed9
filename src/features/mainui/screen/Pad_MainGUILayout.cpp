// The main screen's layout modes: the eleven HUD groups slide between shown and hidden
// places; fading, power saving, the right-hand control group and the fixed camera view.
#include <algorithm>

#include "common/CorvEventFrame/PostUi.h"
#include "common/UtilityTools.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/mainui/Pad_MainGUI.h"
#include "hotfix/Hook.h"
#include "ui/GUIManager.h"
#include "ui/UIToolTipManager.h"
#include "engine/physics/BoxCollider.h"
#include "uikit/TweenPosition.h"
#include "uikit/UIPanel.h"
#include "uikit/UIRect.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/player/FreeLookCam.h"
#include "world/player/PlayController.h"
#include "world/scene/MapManager.h"

namespace {
constexpr uint16_t kSetDisable = 39705;  // the instance guide's input lock

// Local positions of one group and the seconds its slide-in takes. hiddenWithList applies when a
// hide names groups to keep, hiddenAll when everything goes: group 0 is parked at 421 in the first
// case and at 300 in the second.
struct GroupPlace {
    engine::Vector3 shown;
    float time;
    engine::Vector3 hiddenWithList, hiddenAll;
};
// Group 4 (the right-hand controls) moves only by HideRightControl.
constexpr GroupPlace kGroups[11] = {
    {{0, 0, 0}, 0.2f, {0, 421, 0}, {0, 300, 0}},       {{0, 0, 0}, 0.2f, {0, -333, 0}, {0, -400, 0}},
    {{0, 0, 0}, 0.15f, {357, 0, 0}, {500, 0, 0}},      {{208, 723, 0}, 0.15f, {536, 723, 0}, {536, 723, 0}},
    {{0, 0, 0}, 0, {0, 0, 0}, {0, 0, 0}},              {{0, 0, 0}, 0.05f, {-500, 0, 0}, {-500, 0, 0}},
    {{0, 0, 0}, 0.05f, {275, 0, 0}, {275, 0, 0}},      {{98, -532, 0}, 0.05f, {-80, -532, 0}, {-80, -532, 0}},
    {{4, -383, 0}, 0.05f, {-335, -383, 0}, {-335, -383, 0}}, {{0, 0, 0}, 0.05f, {0, -308, 0}, {0, -308, 0}},
    {{0, 0, 0}, 0.2f, {0, 308, 0}, {0, 308, 0}},
};
// Index 4 is left out; its row in the table only keeps the later indexes in line.
constexpr int kMovable[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10};

// A null list contains nothing.
bool Contains(const std::vector<int>* list, int v) {
    return list && std::find(list->begin(), list->end(), v) != list->end();
}
void ShowJoyStick(bool show) {
    // The callback may be unset, and then the call does nothing.
    if (PadHost::ShowJoyStick) PadHost::ShowJoyStick(show);
}
}  // namespace

// Positions come from the table; a group outside 0..10 gets the zero vector, and GroupShowTime
// gives 0 for it.
engine::Vector3 Pad_MainGUI::GroupShownPos(int group) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__Pad_MainGUI__GroupShownPos_Int32_Object__Delegate", nullptr, group);
    return group >= 0 && group < 11 ? kGroups[group].shown : engine::Vector3{};
}
engine::Vector3 Pad_MainGUI::GroupHiddenPos(int group, bool withList) {
    CORV_HOTFIX_HOOK(engine::Vector3, "__Pad_MainGUI__GroupHiddenPos_Int32_Boolean_Object__Delegate", nullptr, group,
                     withList);
    if (group < 0 || group >= 11) return {};
    return withList ? kGroups[group].hiddenWithList : kGroups[group].hiddenAll;
}
float Pad_MainGUI::GroupShowTime(int group, bool allShown) {
    CORV_HOTFIX_HOOK(float, "__Pad_MainGUI__GroupShowTime_Int32_Boolean_Single__Delegate", nullptr, group, allShown);
    // Group 10 does not use its table time: it slides for 0.2 s when all groups come back and is
    // placed at once otherwise.
    if (group == 10) return allShown ? 0.2f : 0.0f;
    return group >= 0 && group < 11 ? kGroups[group].time : 0.0f;
}

void Pad_MainGUI::SendSetDisable(bool disable) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SendSetDisable_Boolean_Void__Delegate", nullptr, disable);
    PostUi(kSetDisable, disable);
}

namespace {
void TweenGroup(const std::vector<engine::Ref<engine::GameObject>>& groups, int g, float time) {
    if (g >= int(groups.size()) || !groups[g]) return;
    if (time <= 0) {
        // A slide still running would go on moving the group after it has been placed, so it is
        // stopped first. SnapGroup does this for the same reason.
        if (engine::Ref<TweenPosition> tw = groups[g]->GetComponent<TweenPosition>()) tw->SetEnabled(false);
        groups[g]->transform()->SetLocalPosition(Pad_MainGUI::GroupShownPos(g));
        return;
    }
    TweenPosition::Begin(groups[g], time, Pad_MainGUI::GroupShownPos(g));
}
void SnapGroup(const std::vector<engine::Ref<engine::GameObject>>& groups, int g, bool withList) {
    if (g >= int(groups.size()) || !groups[g]) return;
    if (engine::Ref<TweenPosition> tw = groups[g]->GetComponent<TweenPosition>()) tw->SetEnabled(false);
    groups[g]->transform()->SetLocalPosition(Pad_MainGUI::GroupHiddenPos(g, withList));
}
}  // namespace

// Shows or hides the HUD groups. The list changes its meaning with the direction: on showing it
// names the groups to bring in, on hiding the groups to keep. With {0, 5}, a show slides in only
// those two, while a hide moves the other eight away. A null or empty list means all movable
// groups.
void Pad_MainGUI::ShowMainGuiParts(bool isShow, const std::vector<int>* args) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowMainGuiParts_Boolean_Int32_arr__Void__Delegate", this, isShow, args);
    const bool hasList = args && !args->empty();
    if (isShow) {
        PadHost::MainGuiIsShow = true;
        for (int g : kMovable) {
            if (hasList && !Contains(args, g)) continue;
            // Group 7 and the joystick take turns: with isShowAllBtn set the group comes in and
            // the joystick goes, otherwise the joystick shows and the group is left where it is.
            if (g == 7) {
                if (isShowAllBtn) {
                    ShowJoyStick(false);
                    TweenGroup(AllGUIPanel, 7, GroupShowTime(7, !hasList));
                } else {
                    ShowJoyStick(true);
                }
                continue;
            }
            TweenGroup(AllGUIPanel, g, GroupShowTime(g, !hasList));
        }
        // Only a full show counts as the normal face; ShowAppHead returns early on this flag.
        if (!hasList) appOpen = true;
        // The wait of 200 ms is as long as the slowest slide, so the model appears when the groups
        // are in place.
        DelayShowHeadModel(200);
        SendSetDisable(false);
        OnMainGuiShow();
    } else {
        PadHost::MainGuiIsShow = false;
        OnMainGuiHideBegin();
        ShowJoyStick(false);
        if (hasList) {
            for (int g : kMovable) {
                if (Contains(args, g)) continue;
                // When some groups are kept, the lock is sent only if group 9 is among those
                // leaving; a full hide below sends it in any case.
                if (g == 9) SendSetDisable(true);
                SnapGroup(AllGUIPanel, g, true);
                // The head model leaves together with group 0, and a waiting delayed show is
                // cancelled with it.
                if (g == 0) HideHeadModel();
            }
            SetNeedUpdateAnchors(int(UIRect::AnchorUpdate::OnUpdate));
        } else {
            appOpen = false;
            HideHeadModel();
            for (int g : kMovable) SnapGroup(AllGUIPanel, g, false);
            SendSetDisable(true);
        }
        OnMainGuiHideEnd();
    }
    // These two follow the direction alone, whatever the list says.
    if (FreeCollectObj) FreeCollectObj->SetActive(isShow);
    ShowInstancePetHelp(isShow);
}

// Returns all groups to their shown places and closes the head menu. Releasing the input lock and
// calling OnMainGuiShow are left to the callers. headSlides matters only for group 10: true slides
// it in, false places it at once.
void Pad_MainGUI::BringGroupsBack(bool headSlides) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__BringGroupsBack_Boolean_Void__Delegate", this, headSlides);
    PadHost::MainGuiIsShow = true;
    if (isShowAllBtn) {
        ShowJoyStick(false);
        TweenGroup(AllGUIPanel, 7, GroupShowTime(7, false));
    } else {
        ShowJoyStick(true);
    }
    appOpen = true;
    SetHeadMenu(false);
    for (int g : kMovable)
        if (g != 7) TweenGroup(AllGUIPanel, g, GroupShowTime(g, headSlides));
    DelayShowHeadModel(200);
}

void Pad_MainGUI::ResetMainGui() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ResetMainGui_Void__Delegate", this);
    BringGroupsBack();
    // The lock is released only while the copy guide is showing; in other cases a reset leaves it
    // as it was.
    if (GUIManager* gui = GUIManager::Instance(); gui && gui->_pad_CopyGuide && gui->_pad_CopyGuide->IsShow())
        SendSetDisable(false);
    OnMainGuiShow();
}

void Pad_MainGUI::HideAllexceptBase(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HideAllexceptBase_Boolean_Void__Delegate", this, show);
    for (const auto& go : HideObjects)
        if (go) go->SetActive(show);
}

void Pad_MainGUI::HideRightControl(bool hide) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HideRightControl_Boolean_Void__Delegate", this, hide);
    // The wish is recorded even when group 4 is absent. ShowMainGuiParts does not touch this
    // group, so its state outlasts hiding and showing the rest.
    rightControlHidden = hide;
    if (AllGUIPanel.size() > 4 && AllGUIPanel[4]) UtilityTools::MoveOutOrBack(AllGUIPanel[4], !hide);
}

namespace {
// The panel's own UI panel, taken from its object when the template left it empty.
engine::Ref<UIPanel> MainPanel(Pad_MainGUI& p) {
    // The panel found is stored in the field, so the lookup succeeds once and is not repeated; if
    // there is none, callers get an empty reference and a warning is logged.
    if (!p.mainuipanel) p.mainuipanel = p.gameObject()->GetComponent<UIPanel>();
    if (!p.mainuipanel) engine::LogWarning("can not get main ui panle");
    return p.mainuipanel;
}
}  // namespace

// Shown: full alpha, the touch box off, the head model back; hidden: the given alpha, the
// touch box on so that nothing behind the faded panel is touched, the head model away.
void Pad_MainGUI::FadeMainPanel(bool show, float hiddenAlpha) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__FadeMainPanel_Boolean_Single_Void__Delegate", this, show, hiddenAlpha);
    engine::Ref<UIPanel> panel = MainPanel(*this);
    if (!panel) return;
    if (show) {
        panel->SetAlpha(1);
        panel->SortWidgets();
        UIPanel::SetDirty();
        ShowHideHeadModel(true);
        if (ChangeAlphaBox) ChangeAlphaBox->SetEnabled(false);
    } else {
        panel->SetAlpha(hiddenAlpha);
        if (ChangeAlphaBox) ChangeAlphaBox->SetEnabled(true);
        // HideHeadModel rather than ShowHideHeadModel(false), because a delayed show may still be
        // waiting and would put the model over the faded screen.
        HideHeadModel();
    }
}

void Pad_MainGUI::ShowAppHead() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ShowAppHead_Void__Delegate", this);
    if (appOpen) return;  // already the normal face
    // Back from the head menu the top group slides in with the others; a reset places it.
    BringGroupsBack(true);
    OnMainGuiShow();
}

void Pad_MainGUI::ChangeAlpha(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ChangeAlpha_Boolean_Void__Delegate", this, show);
    // Leaves one percent of the alpha, where ChangeMainGuiAlpha goes down to 0; otherwise the two
    // are the same.
    FadeMainPanel(show, 0.01f);
}

void Pad_MainGUI::ChangeMainGuiAlpha(bool show) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ChangeMainGuiAlpha_Boolean_Void__Delegate", this, show);
    FadeMainPanel(show, 0);
}

// Switches the touch box alone and leaves the alpha as it is; the next fade sets the box again.
void Pad_MainGUI::SetChangeAlphaBox(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetChangeAlphaBox_Boolean_Void__Delegate", this, isShow);
    if (ChangeAlphaBox) ChangeAlphaBox->SetEnabled(isShow);
}

void Pad_MainGUI::SetModeState(int state) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetModeState_Int32_Void__Delegate", this, state);
    // A negative state makes UpdatePkShow read the role's own PK state.
    UpdatePkShow(state);
}

void Pad_MainGUI::OnSavingPowerMode(bool isEnter, bool showText) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnSavingPowerMode_Boolean_Boolean_Void__Delegate", this, isEnter, showText);
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (tips) tips->ShowSavingPowerTip(isEnter, showText);
    engine::Ref<UIPanel> joystick;
    // The joystick has a panel of its own, so dimming the main panel would leave it bright; both
    // get the same alpha.
    if (GUIManager* gui = GUIManager::Instance(); gui && gui->_pad_QorxJoyStick)
        joystick = gui->_pad_QorxJoyStick->gameObject()->GetComponent<UIPanel>();
    const float a = isEnter ? 0.02f : 1.0f;
    if (engine::Ref<UIPanel> panel = mainuipanel ? mainuipanel : gameObject()->GetComponent<UIPanel>()) panel->SetAlpha(a);
    if (joystick) joystick->SetAlpha(a);
    // An open buff pad is closed on entering; leaving the mode does not reopen it.
    if (isEnter && tips) tips->ShowBuffPad(false, "", 0);
}

// Switches between the player's own camera view and a fixed one. Showing first saves tilt, yaw,
// distance and pivot in _normalView, then moves the camera; hiding goes back to the saved view, or
// does nothing if none was saved.
void Pad_MainGUI::SetCamera(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__SetCamera_Boolean_Void__Delegate", this, isShow);
    FreeLookCam* cam = FreeLookCam::Instance();
    if (!cam) return;
    if (isShow) {
        // The present values must be read before the state changes below, since each show
        // overwrites the saved view with them.
        const float yaw = cam->gameObject()->transform()->localEulerAngles().y;
        if (!_normalView)
            _normalView = std::make_shared<CamSmChangeViewParam>(cam->m_TiltAngle, yaw, cam->CurCameraDist, 1.0f, 0.0f,
                                                                  false, cam->DefaultPivotLocalPosition);
        else
            _normalView->SetParam(cam->m_TiltAngle, yaw, cam->CurCameraDist, 1.0f, 0.0f, false,
                                  cam->DefaultPivotLocalPosition);
        const MapManager* maps = MapManager::Instance();
        const int mapId = maps ? maps->currentId : 0;
        // Maps on the list take their own view; the normal view is already saved at this point, so
        // hiding works the same for them.
        if (std::find(allLookatMap.begin(), allLookatMap.end(), mapId) != allLookatMap.end()) {
            EnterSceneSpecialCamera();
            return;
        }
        _defaltCameraView = std::make_shared<CamSmChangeViewParam>(16.0f, 36.0f, cam->CurCameraDist, 0.0f, 0.0f, false,
                                                                   cam->DefaultPivotLocalPosition);
        // Protection from walls is off for the fixed view and comes back on when the normal view
        // returns.
        cam->OpenCloseProtectFromWall(false);
        cam->ChangeFollowState(FSMCameraState::FSM_CAMERACHANGEVIEW, _defaltCameraView);
    } else if (_normalView) {
        cam->OpenCloseProtectFromWall(true);
        cam->ChangeFollowState(FSMCameraState::FSM_CAMERACHANGEVIEW, _normalView);
    }
}

// Fixed view for the listed maps: tilt 16 as in SetCamera, with the yaw chosen by place. Only
// _defaltCameraView is written, so the saved normal view stays intact for the way back.
void Pad_MainGUI::EnterSceneSpecialCamera() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__EnterSceneSpecialCamera_Void__Delegate", this);
    FreeLookCam* cam = FreeLookCam::Instance();
    if (!cam) return;
    // The role's stored place decides which way the view looks (the model may not stand yet).
    float yaw = 0;
    // Up to and including 40 units from referencePoint1 the view turns to 180; farther away, or
    // without a role, it stays at 0.
    if (const RoleInfo* role = PlayerManager::characterInfo; role && (role->pos - referencePoint1).magnitude() <= 40.0f)
        yaw = 180;
    _defaltCameraView = std::make_shared<CamSmChangeViewParam>(16.0f, yaw, cam->CurCameraDist, 0.0f, 0.0f, false,
                                                               cam->DefaultPivotLocalPosition);
    cam->OpenCloseProtectFromWall(false);
    cam->ChangeFollowState(FSMCameraState::FSM_CAMERACHANGEVIEW, _defaltCameraView);
}

// Gives the same group that HideRightControl moves, or an empty reference when the list is too
// short.
engine::Ref<engine::GameObject> Pad_MainGUI::GetRightDown() const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__Pad_MainGUI__GetRightDown_GameObject__Delegate", this);
    return AllGUIPanel.size() > 4 ? AllGUIPanel[4] : engine::Ref<engine::GameObject>{};
}
