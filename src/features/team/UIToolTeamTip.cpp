/*
 * Runs a request prompt from SetData to its answer. SetData stores the callbacks and the seconds,
 * Update counts down, and the prompt ends by agree, refuse or timeout, where timeout runs the same
 * cancel callback as refuse. All three endings go through OnClickClose, which stops the countdown
 * and hides the object. The callbacks stay stored after closing, until the next SetData or
 * RemoveActions.
 */
#include "features/team/UIToolTeamTip.h"

#include "common/GameTexts.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"

using engine::Field;
using engine::Method;

// The registered name ShowTips maps to the member ShowTips_, since the plain name is taken by the
// getter.
CORV_TYPE(UIToolTeamTip, engine::Behaviour, Field("InvitePage", &UIToolTeamTip::InvitePage),
          Field("inviteLabel", &UIToolTeamTip::inviteLabel), Field("agreeLab", &UIToolTeamTip::agreeLab),
          Field("refuseLab", &UIToolTeamTip::refuseLab), Field("timeLab", &UIToolTeamTip::timeLab),
          Field("titleLab", &UIToolTeamTip::titleLab), Field("switchLab", &UIToolTeamTip::switchLab),
          Field("Switch", &UIToolTeamTip::Switch), Field("time", &UIToolTeamTip::time),
          Field("ShowTips", &UIToolTeamTip::ShowTips_), Field("temptiem", &UIToolTeamTip::temptiem),
          Method("ChangeSwitch", &UIToolTeamTip::ChangeSwitch), Method("OnClickAgree", &UIToolTeamTip::OnClickAgree),
          Method("OnClickRefuse", &UIToolTeamTip::OnClickRefuse), Method("OnClickClose", &UIToolTeamTip::OnClickClose));

namespace {

void SetText(const engine::Ref<UILabel>& label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string TeamText(const std::string& key) { return common::GameTexts::Language("teaminfo", key); }

void ClickSound() {
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// Runs a copy: a callback that gives the prompt new callbacks must not destroy the one running.
void Run(std::function<void()> f) {
    if (f) f();
}

}  // namespace

void UIToolTeamTip::Awake() {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__Awake_Void__Delegate", this);
    SetText(agreeLab, TeamText("teamtxt36"));
    SetText(refuseLab, TeamText("teamtxt37"));
    SetText(switchLab, TeamText("teamtxt48"));
}

// Counts down in whole seconds. With time 3 the label reads 2, 1 and 0, and the frame that writes
// 0 also cancels and closes the prompt.
void UIToolTeamTip::Update() {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__Update_Void__Delegate", this);
    if (time == -1) return;
    temptiem += engine::Time().deltaTime();
    if (temptiem >= 1.0f) {
        // Restarts from zero and keeps no remainder: frames of 0.4 s step at 1.2 s, then gather
        // anew. One frame takes at most one step.
        temptiem = 0;
        --time;
        SetText(timeLab, std::to_string(time));
    }
    // Tested on every frame while counting, so a prompt given 0 seconds is cancelled on its next
    // Update.
    if (time < 1) {
        Run(ActionOnCancel);
        OnClickClose();
    }
}

void UIToolTeamTip::SetData(const std::string& title, std::function<void()> sure, std::function<void()> cancel, int time_,
                            bool openSwitch, int type) {
    // The hook comes before the callbacks are moved, so it still sees them intact.
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__SetData_String_Action_Action_Int32_Boolean_Int32_Void__Delegate", this, title,
                     sure, cancel, time_, openSwitch, type);
    time = time_;
    // Needed because the two calls below ignore empty functions; without it a prompt with no
    // cancel callback would run the previous prompt's one.
    RemoveActions();
    AddActionOnSure(std::move(sure));
    AddActionOnCancel(std::move(cancel));
    gameObject()->SetActive(true);
    SetInviteTip(title);
    if (Switch) Switch->gameObject()->SetActive(openSwitch);
    // The type picks the title by key, so type 2 reads "titlelab2".
    SetText(titleLab, TeamText("titlelab" + std::to_string(type)));
}

void UIToolTeamTip::SetInviteTip(const std::string& title) {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__SetInviteTip_String_Void__Delegate", this, title);
    SetText(inviteLabel, title);
}

void UIToolTeamTip::ChangeSwitch() {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__ChangeSwitch_Void__Delegate", this);
    // The handler takes no argument and reads the toggle now reporting a change; one with another
    // name is ignored.
    UIToggle* toggle = UIToggle::current;
    if (!toggle || toggle->gameObject()->name() != "switch") return;
    ShowTips_ = !toggle->value();
}

// Only hides the switch; the choice kept in ShowTips_ is not reset.
void UIToolTeamTip::ClearSwitch() {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__ClearSwitch_Void__Delegate", this);
    if (Switch) Switch->gameObject()->SetActive(false);
}

void UIToolTeamTip::OnClickAgree() {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__OnClickAgree_Void__Delegate", this);
    Run(ActionOnSure);
    OnClickClose();
    ClickSound();
}

void UIToolTeamTip::OnClickRefuse() {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__OnClickRefuse_Void__Delegate", this);
    Run(ActionOnCancel);
    OnClickClose();
    ClickSound();
}

void UIToolTeamTip::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__OnClickClose_Void__Delegate", this);
    // Makes Update return early, so a closed prompt cannot count on or cancel a second time.
    time = -1;
    temptiem = 0;
    SetText(timeLab, "");
    gameObject()->SetActive(false);
}

void UIToolTeamTip::AddActionOnSure(std::function<void()> f) {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__AddActionOnSure_Action_Void__Delegate", this, f);
    // Replaces the stored callback instead of adding to it, and an empty one leaves it unchanged.
    if (f) ActionOnSure = std::move(f);
}

void UIToolTeamTip::AddActionOnCancel(std::function<void()> f) {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__AddActionOnCancel_Action_Void__Delegate", this, f);
    if (f) ActionOnCancel = std::move(f);
}

void UIToolTeamTip::RemoveActions() {
    CORV_HOTFIX_HOOK(void, "__UIToolTeamTip__RemoveActions_Void__Delegate", this);
    ActionOnSure = nullptr;
    ActionOnCancel = nullptr;
}
