/*
 * Shows the update scene's dialog, with one or two buttons, and a separate connecting caption. A
 * Show call fills the labels, stores the button callbacks and activates the root; OnConfirm or
 * OnCancel then runs the stored callback and hides the root. The static functions reach the live
 * dialog through gInstance, which Awake sets, and cope with there being none. One set of widgets
 * and callbacks serves every question, so a new question replaces the one on display.
 */
#include "resources/update/ConfirmDialogUpdate.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/ScriptDoor.h"
#include "resources/update/UpdateManager.h"
#include "uikit/UILabel.h"

// The OnObject entries spell out each method's parameter types in order and must change along with
// its signature. Functions that are already static are registered directly.
CORV_TYPE(ConfirmDialogUpdate, engine::Behaviour, engine::Field("go_root", &ConfirmDialogUpdate::go_root),
          engine::Field("lbl_title", &ConfirmDialogUpdate::lbl_title),
          engine::Field("lbl_content", &ConfirmDialogUpdate::lbl_content),
          engine::Field("lbl_confirmButton", &ConfirmDialogUpdate::lbl_confirmButton),
          engine::Field("lbl_cancelButton", &ConfirmDialogUpdate::lbl_cancelButton),
          engine::Field("btn_confirm", &ConfirmDialogUpdate::btn_confirm),
          engine::Field("btn_cancel", &ConfirmDialogUpdate::btn_cancel),
          engine::Field("ConnectAnimaton", &ConfirmDialogUpdate::ConnectAnimaton),
          engine::Field("lbl_connectionString", &ConfirmDialogUpdate::lbl_connectionString),
          engine::Field("LoadAnimation", &ConfirmDialogUpdate::LoadAnimation),
          engine::Method("OnConfirm", &ConfirmDialogUpdate::OnConfirm),
          engine::Method("OnCancel", &ConfirmDialogUpdate::OnCancel),
          // The two-button question, the network notice and the connecting captions: no compiled
          // step asks them; the downloaded scripts do, on the update scene's dialog.
          engine::StaticMethod("ShowConfirmAndCancel", &ILH::OnObject<ConfirmDialogUpdate, &ConfirmDialogUpdate::ShowConfirmAndCancel,
                                                                      std::string, std::string, std::string, std::function<void()>,
                                                                      std::string, std::function<void()>>),
          engine::StaticMethod("ShowNetworkTip", &ILH::OnObject<ConfirmDialogUpdate, &ConfirmDialogUpdate::ShowNetworkTip,
                                                                std::function<void()>>),
          engine::StaticMethod("ShowAnimation", &ILH::OnObject<ConfirmDialogUpdate, &ConfirmDialogUpdate::ShowAnimation, std::string>),
          engine::StaticMethod("HideAnimation", &ILH::OnObject<ConfirmDialogUpdate, &ConfirmDialogUpdate::HideAnimation>),
          engine::StaticMethod("ShowConnectAnimation", &ILH::OnObject<ConfirmDialogUpdate, &ConfirmDialogUpdate::ShowConnectAnimation>),
          engine::StaticMethod("ShowNetworkError", &ConfirmDialogUpdate::ShowNetworkError),
          engine::StaticMethod("ShowConnectingAnimation", &ConfirmDialogUpdate::ShowConnectingAnimation),
          engine::StaticMethod("HideConnectingAnimation", &ConfirmDialogUpdate::HideConnectingAnimation),
          engine::StaticMethod("get_LoadPanelAnimation", &ConfirmDialogUpdate::LoadPanelAnimation),
          engine::StaticMethod("set_LoadPanelAnimation", &ConfirmDialogUpdate::SetLoadPanelAnimation));

namespace {
// The dialog that woke last. OnDestroy and the destructor both clear it, but only when it still
// points at the dialog going away, so an older dialog cannot remove a newer one.
ConfirmDialogUpdate* gInstance = nullptr;

void SetLabel(const engine::Ref<UILabel>& label, const std::string& text) {
    if (UILabel* l = label.get()) l->SetText(text);
}
}  // namespace

ConfirmDialogUpdate::ConfirmDialogUpdate() = default;
ConfirmDialogUpdate::~ConfirmDialogUpdate() {
    if (gInstance == this) gInstance = nullptr;
}
ConfirmDialogUpdate* ConfirmDialogUpdate::Instance() { return gInstance; }
void ConfirmDialogUpdate::Awake() { gInstance = this; }
void ConfirmDialogUpdate::OnDestroy() {
    if (gInstance == this) gInstance = nullptr;
}

// Sets every widget that the two-button form changes, because the same objects are reused: the
// cancel button is hidden and the confirm button returns to the centre, x 0 instead of -108.
void ConfirmDialogUpdate::ShowConfirm(const std::string& title, const std::string& content,
                                      const std::string& confirmText, std::function<void()> confirmAction) {
    SetLabel(lbl_title, title);
    SetLabel(lbl_content, "[407FDC]" + content);
    if (engine::GameObject* b = btn_cancel.get()) b->SetActive(false);
    if (engine::GameObject* b = btn_confirm.get()) b->transform()->SetLocalPosition({0, -82, 0});
    SetLabel(lbl_confirmButton, confirmText);
    confirmButtonAction = std::move(confirmAction);
    // Clears what an earlier two-button question left, so that its cancel callback cannot run for
    // this one.
    cancelButtonAction = nullptr;
    ShowDialog();
}

// Counterpart of ShowConfirm: the confirm button moves left to x -108 to make room for the cancel
// button. Callbacks of a question still on display are dropped without being run.
void ConfirmDialogUpdate::ShowConfirmAndCancel(const std::string& title, const std::string& content,
                                               const std::string& confirmText, std::function<void()> confirmAction,
                                               const std::string& cancelText, std::function<void()> cancelAction) {
    SetLabel(lbl_title, title);
    SetLabel(lbl_content, "[407FDC]" + content);
    if (engine::GameObject* b = btn_cancel.get()) b->SetActive(true);
    if (engine::GameObject* b = btn_confirm.get()) b->transform()->SetLocalPosition({-108, -82, 0});
    SetLabel(lbl_confirmButton, confirmText);
    SetLabel(lbl_cancelButton, cancelText);
    confirmButtonAction = std::move(confirmAction);
    cancelButtonAction = std::move(cancelAction);
    ShowDialog();
}

void ConfirmDialogUpdate::ShowDialog() {
    if (engine::GameObject* r = go_root.get()) r->SetActive(true);
}
// Only hides the root. Labels and callbacks stay until the next Show call overwrites them.
void ConfirmDialogUpdate::CloseDialog() {
    if (engine::GameObject* r = go_root.get()) r->SetActive(false);
}
// Reads the root's own active flag, so an inactive parent is not noticed. A missing root counts as
// not shown.
bool ConfirmDialogUpdate::IsShown() const {
    engine::GameObject* r = go_root.get();
    return r && r->activeSelf();
}

// Works on a copy because the action may call a Show method, which assigns confirmButtonAction;
// without the copy that would replace the function object while it is running. An empty action
// just closes the dialog.
void ConfirmDialogUpdate::OnConfirm() {
    // The action may show the dialog again; the close after it hides that one too.
    auto action = confirmButtonAction;
    if (action) action();
    CloseDialog();
}

// Copies the callback for the same reason as OnConfirm. After ShowConfirm it is empty, so a call
// here only closes.
void ConfirmDialogUpdate::OnCancel() {
    auto action = cancelButtonAction;
    if (action) action();
    CloseDialog();
}

// Without an update manager the three texts are empty, but the dialog still opens and its button
// still leads to the action.
void ConfirmDialogUpdate::ShowNetworkTip(std::function<void()> action) {
    UpdateManager* um = UpdateManager::Instance();
    const auto text = [um](const char* key) { return um ? um->GetLangueTxtValue(key) : std::string(); };
    ShowConfirm(text("TS"), text("WLBGL"), text("CS"), [this, action = std::move(action)] {
        // Hides the dialog before the action runs, so the action starts with the notice gone.
        // OnConfirm closes once more afterwards.
        CloseDialog();
        if (action) action();
    });
}

// When there is no dialog the action is dropped, not run; a caller waiting to retry through it
// gets only the log line.
void ConfirmDialogUpdate::ShowNetworkError(std::function<void()> action) {
    if (ConfirmDialogUpdate* d = Instance()) d->ShowNetworkTip(std::move(action));
    else engine::LogError("ConfirmDialogUpdate: no dialog for the network notice");
}

void ConfirmDialogUpdate::ShowAnimation(const std::string& text) {
    SetLabel(lbl_connectionString, text);
    if (engine::GameObject* a = ConnectAnimaton.get()) a->SetActive(true);
}
void ConfirmDialogUpdate::HideAnimation() {
    if (engine::GameObject* a = ConnectAnimaton.get()) a->SetActive(false);
}
// Does nothing, without logging, if the dialog or its caption object is absent.
// HideConnectingAnimation behaves the same way.
void ConfirmDialogUpdate::ShowConnectingAnimation() {
    if (ConfirmDialogUpdate* d = Instance(); d && d->ConnectAnimaton.get()) d->ShowConnectAnimation();
}
void ConfirmDialogUpdate::HideConnectingAnimation() {
    if (ConfirmDialogUpdate* d = Instance(); d && d->ConnectAnimaton.get()) d->HideAnimation();
}
// False when the dialog or the caption object is missing, as well as when the caption is switched
// off.
bool ConfirmDialogUpdate::LoadPanelAnimation() {
    ConfirmDialogUpdate* d = Instance();
    engine::GameObject* a = d ? d->ConnectAnimaton.get() : nullptr;
    return a && a->activeSelf();
}
// Unlike ShowConnectingAnimation, a missing dialog is logged here. Switching off only hides the
// caption object; its text remains until the next ShowAnimation.
void ConfirmDialogUpdate::SetLoadPanelAnimation(bool on) {
    ConfirmDialogUpdate* d = Instance();
    if (!d) {
        engine::LogError("ConfirmDialogUpdate: no dialog for the loading caption");
        return;
    }
    if (on) d->ShowAnimation("加载页面中...");
    else d->HideAnimation();
}
