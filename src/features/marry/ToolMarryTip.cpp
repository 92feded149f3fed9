/*
 * Runs the marriage confirm dialog: its texts, one or two buttons and the actions behind them.
 * Awake wires the buttons, and the long Show fills the labels and queues the actions for that
 * showing. A click hides the dialog first, then runs the queued actions and plays the click sound.
 * The click methods leave the lists filled; the next long Show clears them.
 */
#include "features/marry/ToolMarryTip.h"

#include <utility>

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/utility/UIConst.h"
#include "uikit/UIEventListener.h"
#include "uikit/UILabel.h"

CORV_TYPE(ToolMarryTip, engine::Behaviour, engine::Field("Title", &ToolMarryTip::Title),
          engine::Field("ContentLab", &ToolMarryTip::ContentLab), engine::Field("TipLab", &ToolMarryTip::TipLab),
          engine::Field("SureBtn", &ToolMarryTip::SureBtn), engine::Field("CancelBtn", &ToolMarryTip::CancelBtn),
          engine::Field("CancelBtn2", &ToolMarryTip::CancelBtn2),
          engine::Method("OnClickSure", &ToolMarryTip::OnClickSure),
          engine::Method("OnClickCancel", &ToolMarryTip::OnClickCancel));

namespace {

// The caption of a button: the first label under its object.
void SetCaption(const engine::Ref<engine::GameObject>& button, const std::string& text) {
    if (!button) return;
    if (auto lab = button->GetComponentInChildren<UILabel>(true)) lab->SetText(text);
}

std::string Or(const std::string& s, const char* key) {
    return s.empty() ? common::GameTexts::Language("common", key) : s;
}

std::string Coloured(std::string_view colour, const std::string& text) {
    // Empty text stays empty, without the colour prefix, so the label is cleared of an earlier
    // dialog's text.
    return text.empty() ? std::string() : std::string(colour) + text;
}

void ShowJoystickWhenNoPanel() {
    if (PadBase::ActivePads().empty() && PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
}

void PlayClick() {
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// Run from a copy: an action may show the next dialog, which replaces the lists.
void RunAll(const std::vector<std::function<void()>>& list) {
    const std::vector<std::function<void()>> run = list;
    for (const auto& f : run)
        if (f) f();
}

}  // namespace

void ToolMarryTip::Awake() {
    CORV_HOTFIX_HOOK(void, "__ToolMarryTip__Awake_Void__Delegate", this);
    engine::Ref<ToolMarryTip> self(this);
    auto onSure = [self](engine::Ref<engine::GameObject>) {
        // The handler holds a Ref and tests it on each click, so a click after the dialog object
        // is gone does nothing.
        if (ToolMarryTip* t = self.get()) t->OnClickSure();
    };
    auto onCancel = [self](engine::Ref<engine::GameObject>) {
        if (ToolMarryTip* t = self.get()) t->OnClickCancel();
    };
    if (SureBtn) UIEventListener::Get(SureBtn)->onClick = onSure;
    if (CancelBtn) UIEventListener::Get(CancelBtn)->onClick = onCancel;
    // CancelBtn2 shares the cancel handler, and Show leaves it alone when it hides CancelBtn, so a
    // cancel action is queued even for a one-button dialog.
    if (CancelBtn2) UIEventListener::Get(CancelBtn2)->onClick = onCancel;
}

// Only switches the object on or off; texts and queued actions stay as the last long Show left
// them.
void ToolMarryTip::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ToolMarryTip__Show_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
}

void ToolMarryTip::Show(const std::string& desc, const std::string& second, const std::string& btn_ok,
                        const std::string& btn_cancel, std::function<void()> sure, std::function<void()> cancel,
                        bool oneBtn, int alignment) {
    CORV_HOTFIX_HOOK(void,
                     "__ToolMarryTip__Show_String_String_String_String_Action_Action_Boolean_Alignment_Void__Delegate",
                     this, desc, second, btn_ok, btn_cancel, sure, cancel, oneBtn, alignment);
    // No action of an earlier, unanswered dialog survives.
    ActionOnSure.clear();
    ActionOnCancel.clear();
    gameObject()->SetActive(true);
    SetCaption(SureBtn, Or(btn_ok, "confirm"));
    SetCaption(CancelBtn, Or(btn_cancel, "cancel"));
    if (CancelBtn) CancelBtn->SetActive(!oneBtn);
    // Set on each showing because a one-button dialog moves the button to middlePos; a following
    // two-button dialog would otherwise find it there.
    if (SureBtn) SureBtn->transform()->SetLocalPosition(oneBtn ? middlePos : rightPos);
    if (Title) Title->SetText(common::GameTexts::Language("character", "Titleremind"));
    if (ContentLab) {
        ContentLab->SetAlignment(static_cast<UILabel::Alignment>(alignment));
        ContentLab->SetText(Coloured(UIConst::Font_C24, desc));
    }
    if (TipLab) TipLab->SetText(Coloured(UIConst::Font_C6, second));
    // An empty function is not queued, so after the clearing above each list holds at most one
    // action.
    if (sure) ActionOnSure.push_back(std::move(sure));
    if (cancel) ActionOnCancel.push_back(std::move(cancel));
}

void ToolMarryTip::Hide() {
    CORV_HOTFIX_HOOK(void, "__ToolMarryTip__Hide_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}

void ToolMarryTip::OnClickSure() {
    CORV_HOTFIX_HOOK(void, "__ToolMarryTip__OnClickSure_Void__Delegate", this);
    // Hidden before the actions run: an action may show the next dialog on this same object, and
    // hiding afterwards would close it.
    Hide();
    RunAll(ActionOnSure);
    PlayClick();
    // Comes after the actions, so a pad that one of them made active keeps the joystick from being
    // shown.
    ShowJoystickWhenNoPanel();
}

void ToolMarryTip::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__ToolMarryTip__OnClickCancel_Void__Delegate", this);
    Hide();
    // Checked before the actions here, so a pad that a cancel action opens does not count.
    ShowJoystickWhenNoPanel();
    RunAll(ActionOnCancel);
    PlayClick();
}
