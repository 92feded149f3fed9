/*
 * Shows a dialog with a message, reward cells and up to two callbacks. The long Show refills the
 * callback lists and arranges the buttons by whether a cancel callback was given. A click hides
 * the dialog and the tool tips, runs the matching list, plays the click sound and brings the
 * joystick back if no pad is active.
 */
#include "ui/tips/ToolItemDialogTip.h"

#include "common/GameTexts.h"
#include "common/UtilityTools.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "ui/PadBase.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

CORV_TYPE(ToolItemDialogTip, engine::Behaviour, engine::Field("ItemsGrid", &ToolItemDialogTip::ItemsGrid),
          engine::Field("TempItem", &ToolItemDialogTip::TempItem), engine::Field("labTitle", &ToolItemDialogTip::labTitle),
          engine::Field("SureBtn", &ToolItemDialogTip::SureBtn), engine::Field("CancelBtn", &ToolItemDialogTip::CancelBtn),
          engine::Field("CloseBtn", &ToolItemDialogTip::CloseBtn),
          engine::Method("OnClickSure", &ToolItemDialogTip::OnClickSure),
          engine::Method("OnClickCancel", &ToolItemDialogTip::OnClickCancel),
          engine::Method("OnClickClose", &ToolItemDialogTip::OnClickClose));

namespace {
void SetCaption(const engine::Ref<engine::GameObject>& button, const std::string& text) {
    if (!button) return;
    if (auto lab = button->GetComponentInChildren<UILabel>(true)) lab->SetText(text);
}
void HideAllTips() {
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->SetToolTipsHide();
}
void JoystickRule() {
    if (PadBase::ActivePads().empty() && PadHost::ShowJoyStick) PadHost::ShowJoyStick(true);
}
// Walks a copy, because a callback may call Show again, which clears the very list being run.
void Run(const std::vector<std::function<void()>>& list) {
    std::vector<std::function<void()>> run = list;
    for (auto& f : run)
        if (f) f();
}
}  // namespace

void ToolItemDialogTip::Awake() { CORV_HOTFIX_HOOK(void, "__ToolItemDialogTip__Awake_Void__Delegate", this); }

// Switches visibility alone; texts, cells and callbacks stay as the last long Show left them.
void ToolItemDialogTip::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ToolItemDialogTip__Show_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
}

void ToolItemDialogTip::Show(const std::string& title, const std::string& items, std::function<void()> sure,
                             std::function<void()> cancel, bool diycolor) {
    // Callbacks of the previous showing must go, or a click would run them along with the new
    // ones.
    ActionOnSure.clear();
    ActionOnCancel.clear();
    gameObject()->SetActive(true);
    if (!items.empty() && ItemsGrid) UtilityTools::AddRewardToGrid(TempItem, items, ItemsGrid, true, false, "", false);
    if (labTitle) {
        labTitle->SetColor(diycolor ? engine::Color::white() : engine::Color(0.2509804f, 0.49803922f, 0.8627451f, 1));
        std::string msg = title;
        // Turns a backslash followed by the letter n, as typed in a text, into a real line break.
        // The step of one moves past the break just written.
        for (size_t p = 0; (p = msg.find("\\n", p)) != std::string::npos; ++p) msg.replace(p, 2, "\n");
        labTitle->SetText(msg);
    }
    SetCaption(SureBtn, common::GameTexts::Language("common", "confirm"));
    SetCaption(CancelBtn, common::GameTexts::Language("common", "cancel"));
    if (sure) ActionOnSure.push_back(std::move(sure));
    // Has to be read before the move below, after which the state of cancel can no longer be
    // relied on.
    const bool hasCancel = bool(cancel);
    if (cancel) ActionOnCancel.push_back(std::move(cancel));
    if (CancelBtn) CancelBtn->SetActive(hasCancel);
    // Close stands in for cancel when there is no cancel callback. Confirm then sits in the middle
    // at x 0; beside a cancel button it moves to x 75.
    if (CloseBtn) CloseBtn->SetActive(!hasCancel);
    if (SureBtn) SureBtn->transform()->SetLocalPosition(engine::Vector3(hasCancel ? 75.0f : 0.0f, -55, 0));
}

void ToolItemDialogTip::OnClickSure() {
    CORV_HOTFIX_HOOK(void, "__ToolItemDialogTip__OnClickSure_Void__Delegate", this);
    // Hiding comes before the callbacks, so one that opens this dialog or a tool tip again does
    // not have it closed straight after.
    gameObject()->SetActive(false);
    HideAllTips();
    Run(ActionOnSure);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
    JoystickRule();
}

void ToolItemDialogTip::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__ToolItemDialogTip__OnClickCancel_Void__Delegate", this);
    gameObject()->SetActive(false);
    HideAllTips();
    JoystickRule();
    Run(ActionOnCancel);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}

// Takes the cancel path. After the long Show this button is visible when ActionOnCancel is empty,
// so the click just dismisses the dialog.
void ToolItemDialogTip::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__ToolItemDialogTip__OnClickClose_Void__Delegate", this);
    OnClickCancel();
}
