// The main screen's skill area: when the hideable skill group shows and parks, the make-up
// buttons in place of the normal ones, the partner's button, and drag-to-cancel for skills
// with a ground warning area.
#include <string>

#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Camera.h"
#include "features/mainui/Pad_MainGUI.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "platform/SystemSettingController.h"
#include "ui/PadHost.h"
#include "uikit/TweenPosition.h"
#include "uikit/UICamera.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"
#include "world/combat/pad/PlayerSkillUseController.h"
#include "world/combat/WarningsManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

namespace {

// Where the first normal skill button stands while the group is tucked.
const engine::Vector3 kSkillHide{75, -55, 0};

// Hidden covers both a parked object and an inactive one, so the callers can't tell the two cases
// apart from its answer.
bool Hidden(const engine::Ref<engine::GameObject>& go) { return UtilityTools::isMoveOutOrInActive(go); }

// A missing tween gives an empty reference, which keeps the callers from reaching through a null
// tween.
engine::Ref<engine::GameObject> TweenObject(const engine::Ref<TweenPosition>& t) {
    return t ? t->gameObject() : engine::Ref<engine::GameObject>();
}

// The comparison is exact on all three axes: a button at (74.9, -55, 0), still on its way, does
// not count as standing there. A missing tween is never at the place.
bool AtSkillHide(const engine::Ref<TweenPosition>& t) {
    if (!t) return false;
    const engine::Vector3 p = t->transform()->localPosition();
    return p.x == kSkillHide.x && p.y == kSkillHide.y && p.z == kSkillHide.z;
}

// The skill area counts as moved out while it is parked or inactive.
bool AreaParked(const engine::Ref<UIWidget>& area) { return !area || Hidden(area->gameObject()); }

// Parked by its widget, as everything that parks or brings back the group does: the widget keeps
// the place to come back to and the moved-out flag.
void ParkArea(const engine::Ref<UIWidget>& area, bool show) {
    if (area) UtilityTools::MoveOutOrBack(area, show);
}

// Plays a tween toward its end (forward: tucked, reverse: in place); a tween already there or
// already on its way is left alone (the steps run every frame and a restart would hold it).
void PlayTo(const engine::Ref<TweenPosition>& t, bool forward) {
    if (!t) return;
    const bool goingForward = t->direction() == UITweener::Direction::Forward;
    // A running tween is left alone only when it already goes the wanted way; one going the other
    // way falls through to Play and turns round.
    if (t->enabled() && goingForward == forward) return;
    // A stopped tween is at its goal when its factor is 1 for forward or 0 for reverse. Stopped at
    // 1 and asked for reverse, it plays.
    if (!t->enabled() && t->tweenFactor() == (forward ? 1.0f : 0.0f)) return;
    t->Play(forward);
}

// Default handler for OnCancelStateChange, installed by PressSkillDown. CheckSkillCancel passes 2
// when the finger enters the cancel area and 1 when it leaves. Without a warnings manager nothing
// happens.
void TellWarnings(int state) {
    if (WarningsManager* w = WarningsManager::Instance()) w->ChangeColor(state);
}

}  // namespace

void Pad_MainGUI::UpdateSkillState() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__UpdateSkillState_Void__Delegate", this);
    BindBarNodes();
    const float now = engine::Time().time();
    PlayController* player = PlayController::Instance();
    PlayerSkillUseController* pad = playerskillusec.get();
    // The group parks once the delay since the last release has run out, but not during a cancel
    // drag. With a delay of 5 and a release at 100, it shows at 104.9 and parks at 105. Without a
    // player neither branch runs and the area stays as it is.
    if (now - _lastSkillReleaseTime >= float(_skillsHideCD) && player && !IsShowCancelSkill) {
        // The inner steps run only on the change from shown to parked, not on each later frame.
        if (!AreaParked(CanHideSkills)) {
            ParkArea(CanHideSkills, false);
            // ChangeSkillPad takes no target mode, so the current mode is tested first and a pad
            // already in Normal is left there.
            if (pad && pad->CurrentSkillPadMode != eSkillPadMode::Normal) pad->ChangeSkillPad();
            HideShowMakeSkill(false);
            HideShowSkillNormal(false);
        }
    } else if (player) {
        // The area must be back before ReleaseSkillNoMake runs, because that method returns at
        // once while the area is parked.
        ParkArea(CanHideSkills, true);
        ReleaseSkillNoMake(pad && pad->CurrentSkillPadMode == eSkillPadMode::MakeUp);
        // A valid player who can't cast, and is not merely under attack, loses the group again in
        // the same frame, so the show above does not last.
        if (!player->CanCastSkill() && player->ObState != ObjectState::UnderAttack && player->IsValid()) {
            ParkArea(CanHideSkills, false);
            for (const auto& t : HideSKillEffects)
                if (t && !Hidden(TweenObject(t))) PlayTo(t, true);
            // This has no effect while the pad is in MakeUp mode, since MoveOutOrBackMakeSkill
            // refuses to park the make-up buttons then.
            MoveOutOrBackMakeSkill(false);
        }
    }
    // Recorded after both branches, so it holds the frame's final state. IsSkillAreaHidden answers
    // from this flag.
    canHideShown_ = !AreaParked(CanHideSkills);
    PartnerSKillPanel();
}

void Pad_MainGUI::ReleaseSkillNoMake(bool isMakeUp) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ReleaseSkillNoMake_Boolean_Void__Delegate", this, isMakeUp);
    PlayController* player = PlayController::Instance();
    if (AreaParked(CanHideSkills) || !player || !player->IsValid() || !player->CanCastSkill()) return;
    // The two sets swap places: one tween group goes in while the other tucks. The make-up buttons
    // are brought back before their tween plays, so that it moves buttons already on the screen.
    if (isMakeUp) {
        MoveOutOrBackMakeSkill(true);
        HideShowMakeSkill(true);
        HideShowSkillNormal(false);
    } else {
        HideShowMakeSkill(false);
        MoveOutOrBackMakeSkill(false);
        HideShowSkillNormal(true);
    }
}

void Pad_MainGUI::HideShowMakeSkill(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HideShowMakeSkill_Boolean_Void__Delegate", this, isShow);
    for (const auto& t : MakeSkillEffects) {
        if (!t) continue;
        // Forward means tucked, so showing needs the opposite direction and isShow is inverted.
        PlayTo(t, !isShow);
    }
}

void Pad_MainGUI::MoveOutOrBackMakeSkill(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__MoveOutOrBackMakeSkill_Boolean_Void__Delegate", this, isShow);
    if (MakeSkillEffects.empty() || !MakeSkillEffects[0]) return;
    PlayerSkillUseController* pad = playerskillusec.get();
    const bool makeUp = pad && pad->CurrentSkillPadMode == eSkillPadMode::MakeUp;
    // The first make-up button stands for the whole group: its state alone decides whether the
    // others move, so they have to be parked and brought back together.
    const bool firstHidden = Hidden(TweenObject(MakeSkillEffects[0]));
    if (!isShow) {
        // Parking is allowed only outside MakeUp mode and bringing back only inside it. A call
        // that contradicts the pad's mode does nothing.
        if (makeUp || firstHidden) return;
        for (const auto& t : MakeSkillEffects)
            if (t) UtilityTools::MoveOutOrBack(TweenObject(t), false);
        return;
    }
    if (!makeUp || !firstHidden) return;
    for (const auto& t : MakeSkillEffects)
        if (t) UtilityTools::MoveOutOrBack(TweenObject(t), true);
}

void Pad_MainGUI::HideShowSkillNormal(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__HideShowSkillNormal_Boolean_Void__Delegate", this, isShow);
    if (HideSKillEffects.empty()) return;
    const engine::Ref<TweenPosition>& first = HideSKillEffects[0];
    if (isShow) {
        const RoleInfo* role = PlayerManager::characterInfo;
        // With no role loaded the level counts as 0, so a positive bisha_skill_panel keeps the
        // button found by IsCriSkill out of the show.
        const int level = role ? int(role->level) : 0;
        // Read once before the loop, because playing the first tween can move that button and
        // change the answer for the ones after it.
        const bool firstAtHide = AtSkillHide(first);
        for (const auto& t : HideSKillEffects) {
            if (!t) continue;
            // With bisha_skill_panel at 30, a level 29 player's button is skipped and a level 30
            // player's is played. A negative setting turns the test off.
            if (bisha_skill_panel >= 0 && level < bisha_skill_panel && IsCriSkill(TweenObject(t))) continue;
            if (!Hidden(TweenObject(t)) || firstAtHide) PlayTo(t, false);
        }
        return;
    }
    // Tucking is decided by the first button alone: if it is missing, hidden or already at
    // kSkillHide, none of the tweens is started.
    if (!first || Hidden(TweenObject(first))) return;
    if (AtSkillHide(first)) return;
    for (const auto& t : HideSKillEffects) PlayTo(t, true);
}

bool Pad_MainGUI::IsCriSkill(const engine::Ref<engine::GameObject>& target) {
    CORV_HOTFIX_HOOK(bool, "__Pad_MainGUI__IsCriSkill_GameObject_Boolean__Delegate", this, target);
    if (!target) return false;
    // The value -1 means the button has not been met yet. The first object named "skill5" has its
    // instance ID stored, and later calls compare that ID and not the name.
    if (skill13InstanceID == -1) {
        if (target->name() != "skill5") return false;
        skill13InstanceID = target->GetInstanceID();
        return true;
    }
    return target->GetInstanceID() == skill13InstanceID;
}

void Pad_MainGUI::PartnerSKillPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__PartnerSKillPanel_Void__Delegate", this);
    PlayController* player = PlayController::Instance();
    if (!player || !player->components || !player->components->partner) return;
    engine::Ref<engine::GameObject> button = PartnerSkillGo.empty() ? engine::Ref<engine::GameObject>() : PartnerSkillGo[0];
    BaseController* partner = player->components->partner;
    const bool follows = partner->components && partner->components->followAI;
    if (follows && partner->IsInBattleState()) {
        // The delay counts down only while the button is hidden and the player lives. From 1.0
        // with frames of 0.25 seconds, the button appears on the fourth frame.
        if (button && Hidden(button) && !player->IsDead) {
            _partnerSkillCD -= engine::Time().deltaTime();
            if (_partnerSkillCD <= 0) UtilityTools::MoveOutOrBack(button, true);
        }
        return;
    }
    // Reached when the partner does not follow or is out of battle; the Hidden test keeps the
    // button from being parked again each frame.
    if (button && !Hidden(button)) UtilityTools::MoveOutOrBack(button, false);
}

void Pad_MainGUI::ResetRightSkillPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__ResetRightSkillPanel_Void__Delegate", this);
    BindBarNodes();
    // A zero release time makes the elapsed time equal to the game time. At time 40 with a delay
    // of 5, UpdateSkillState sees the delay as long over.
    _lastSkillReleaseTime = 0;
    if (!AreaParked(CanHideSkills)) return;
    ParkArea(CanHideSkills, false);
    for (const auto& t : HideSKillEffects) PlayTo(t, true);
    for (const auto& t : MakeSkillEffects) PlayTo(t, true);
    if (PlayerSkillUseController* pad = playerskillusec.get(); pad && pad->CurrentSkillPadMode != eSkillPadMode::Normal)
        pad->ChangeSkillPad();
}

void Pad_MainGUI::OnClickSkillChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__OnClickSkillChange_Void__Delegate", this);
    if (PlayerSkillUseController* pad = playerskillusec.get()) pad->ChangeSkillPad();
}

void Pad_MainGUI::PressSkillDown(const UICamera::MouseOrTouch* touch) {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__PressSkillDown_MouseOrTouch_Void__Delegate", this, touch);
    // The default is set only when no handler is there, so one assigned earlier is kept.
    if (!OnCancelStateChange) OnCancelStateChange = TellWarnings;
    CancelSkill = false;
    IsShowCancelSkill = true;
    // Only the touch's id is kept, not its pointer; CheckSkillCancel looks the touch up again each
    // time. A null touch still opens the cancel area but skips the position test.
    hasFinger = touch != nullptr;
    fingerId = hasFinger ? touch->touchId : -1;
}

void Pad_MainGUI::CheckSkillCancel() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__CheckSkillCancel_Void__Delegate", this);
    BindBarNodes();
    if (!IsShowCancelSkill) {
        // Clean-up after a drag. It parks the area, so the next run finds it hidden and the
        // release time is set once per drag.
        if (CancelArea && !Hidden(CancelArea)) {
            CancelSkill = false;
            UtilityTools::MoveOutOrBack(CancelArea, false);
            SetSkillReleaseTime();
        }
        return;
    }
    if (CancelArea && Hidden(CancelArea)) UtilityTools::MoveOutOrBack(CancelArea, true);
    // Both tests are needed, since a mouse press may not count as a touch. CancelSkill keeps its
    // value here and is cleared on the next run, so the result of the drag can still be read in
    // between.
    if (UICamera::activeTouchCount() == 0 && !engine::Input::GetMouseButton(0)) {
        IsShowCancelSkill = false;
        return;
    }
    if (!hasFinger) return;
    const UICamera::MouseOrTouch* touch = UICamera::GetTouch(fingerId);
    if (!touch) return;
    if (!CancelAreaSprite && CancelArea) CancelAreaSprite = CancelArea->GetComponent<UISprite>();
    // The resting sprite is set first on every run and replaced below when the finger is over the
    // area.
    if (CancelAreaSprite) CancelAreaSprite->SetSpriteName("技能底");
    engine::Ref<UICamera> cam = UICamera::mainCamera();
    engine::Vector3 origin{touch->pos.x, touch->pos.y, 0};
    if (cam) origin = cam->ScreenToWorldPoint(engine::Vector3(touch->pos.x, touch->pos.y, 0));
    origin.z += 7;
    engine::RaycastHit hit;
    // Only the nearest hit along the ray counts: another collider in front of "CancelArea" makes
    // the finger count as outside.
    const bool over = engine::Physics::Raycast(origin, engine::Vector3(0, 0, 1), hit, 1000) && hit.collider &&
                      hit.collider->gameObject()->name() == "CancelArea";
    if (over) {
        if (CancelTips && !CancelTips->activeSelf()) CancelTips->SetActive(true);
        if (CancelLab && CancelLab->activeSelf()) CancelLab->SetActive(false);
        // The handler is called on the change only, so CancelSkill must still hold the previous
        // run's value here and is set afterwards.
        if (!CancelSkill && OnCancelStateChange) OnCancelStateChange(2);
        CancelSkill = true;
        if (CancelAreaSprite) CancelAreaSprite->SetSpriteName("redangrybg1");
        return;
    }
    if (CancelTips && CancelTips->activeSelf()) CancelTips->SetActive(false);
    if (CancelLab && !CancelLab->activeSelf()) CancelLab->SetActive(true);
    if (CancelSkill && OnCancelStateChange) OnCancelStateChange(1);
    CancelSkill = false;
}

void Pad_MainGUI::Test() {
    CORV_HOTFIX_HOOK(void, "__Pad_MainGUI__Test_Void__Delegate", this);
    // The game answers Q and O in every run; here they are the developer's keys (--debug-keys),
    // a departure kept so a player's keyboard opens no dice game.
    if (!SystemSettingController::DebugKeys) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Q) && PadHost::Linkfun)
        PadHost::Linkfun("openui_playcraps", PadConst::OpenUiType::OPENTYPE_DEFAULT);
    if (engine::Input::GetKeyDown(engine::KeyCode::O)) CServicesMap::SendReqAroundData();
}
