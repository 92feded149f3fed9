/*
 * Fills and shows the loading panel's dialog and keeps one callback for each button. Server error
 * texts that arrive during a load are gathered in serverError; the titled Show appends them to its
 * text, and once it has run, further texts also go straight onto the label. A click hides the
 * dialog, drops the gathered texts and only then runs the stored callback. Both Show overloads
 * that take texts reset the two callbacks first, so a button does not inherit an action from an
 * earlier showing.
 */
#include "core/game/GameErrorDialog.h"

#include "common/GameTexts.h"
#include "core/data/GameConst.h"
#include "core/game/GameManager.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "core/system/SystemManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

CORV_TYPE(GameErrorDialog, engine::Behaviour, engine::Field("titleLab", &GameErrorDialog::titleLab),
          engine::Field("labTitle", &GameErrorDialog::labTitle), engine::Field("SureBtn", &GameErrorDialog::SureBtn),
          engine::Field("CancelBtn", &GameErrorDialog::CancelBtn),
          engine::Method("OnClickSure", &GameErrorDialog::OnClickSure),
          engine::Method("OnClickCancel", &GameErrorDialog::OnClickCancel));

namespace {

engine::Ref<GameErrorDialog> gInstance;

constexpr const char* kErrorColour = "[e74444]";
// Counted from the last ClearServerError: the first two texts are kept, a third only raises
// errorCount.
constexpr int kMaxServerErrors = 2;

void SetCaption(const engine::Ref<engine::GameObject>& btn, const std::string& text) {
    if (!btn) return;
    if (auto lab = btn->GetComponentInChildren<UILabel>(true)) lab->SetText(text);
}

void Place(const engine::Ref<engine::GameObject>& btn, float x, float y) {
    if (btn) btn->transform()->SetLocalPosition({x, y, 0});
}

void SetActive(const engine::Ref<engine::GameObject>& go, bool on) {
    if (go) go->SetActive(on);
}

// Turns the two characters backslash and n into one real line break. The replacement is one
// character long, so searching on from i + 1 starts right behind it and skips nothing.
std::string ReplaceNewlines(std::string s) {
    for (size_t i = s.find("\\n"); i != std::string::npos; i = s.find("\\n", i + 1)) s.replace(i, 2, "\n");
    return s;
}

}  // namespace

GameErrorDialog::GameErrorDialog() = default;
GameErrorDialog::~GameErrorDialog() = default;

GameErrorDialog* GameErrorDialog::Instance() {
    CORV_HOTFIX_HOOK(GameErrorDialog*, "__GameErrorDialog__get_Instance_GameErrorDialog__Delegate", nullptr);
    return gInstance.get();
}

void GameErrorDialog::Awake() {
    CORV_HOTFIX_HOOK(void, "__GameErrorDialog__Awake_Void__Delegate", this);
    gInstance = engine::Ref<GameErrorDialog>(this);
}
void GameErrorDialog::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__GameErrorDialog__OnDestroy_Void__Delegate", this);
    // A newer dialog may have registered itself in Awake before this one is destroyed; the check
    // keeps that newer reference alive.
    if (gInstance.get() == this) gInstance.reset();
}

void GameErrorDialog::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__GameErrorDialog__Show_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
}

bool GameErrorDialog::IsShowing() const {
    CORV_HOTFIX_HOOK(bool, "__GameErrorDialog__IsShowing_Boolean__Delegate", this);
    // Also false while a parent object is hidden, even if the dialog's own object is switched on.
    return gameObject()->activeInHierarchy();
}

void GameErrorDialog::Show(const std::string& titleName, const std::string& desc, const std::string& btn_ok,
                           const std::string& btn_cancel, bool isNeedOneButton, std::function<void()> sure,
                           std::function<void()> cancel) {
    CORV_HOTFIX_HOOK(void, "__GameErrorDialog__Show_String_String_String_String_Boolean_Action_Action_Void__Delegate",
                     this, titleName, desc, btn_ok, btn_cancel, isNeedOneButton, sure, cancel);
    ActionOnSure = nullptr;
    ActionOnCancel = nullptr;
    Show(true);
    isShowLoadMapError = true;
    if (titleLab) titleLab->SetText(titleName.empty() ? "提示" : titleName);
    // The gathered server texts go under the description only; the default text for an empty
    // description stands alone.
    if (labTitle) labTitle->SetText(desc.empty() ? std::string("资源加载出现异常，清检查！")
                                                 : ReplaceNewlines(desc) + "\n" + serverError);
    SetCaption(SureBtn, btn_ok.empty() ? "确定" : btn_ok);
    SetActive(CancelBtn, true);
    SetCaption(CancelBtn, btn_cancel.empty() ? "取消" : btn_cancel);
    // Each button is moved only when its callback is given; without one it keeps the position it
    // had.
    if (sure) {
        ActionOnSure = std::move(sure);
        Place(SureBtn, 125, -100);
    }
    if (cancel) {
        ActionOnCancel = std::move(cancel);
        Place(CancelBtn, -125, -100);
    }
    // Comes last because it overrides the two-button layout: the sure button moves from x 125 to
    // the centre and the cancel button is hidden, even if a cancel callback was stored.
    if (isNeedOneButton) {
        Place(SureBtn, 0, -100);
        SetActive(CancelBtn, false);
    }
}

void GameErrorDialog::Show(const std::string& desc, const std::string& btn_ok, const std::string& btn_cancel,
                           std::function<void()> sure, std::function<void()> cancel, int timeCount, int type) {
    CORV_HOTFIX_HOOK(void, "__GameErrorDialog__Show_String_String_String_Action_Action_Int32_Int32_Void__Delegate",
                     this, desc, btn_ok, btn_cancel, sure, cancel, timeCount, type);
    (void)desc;
    (void)timeCount;
    (void)type;
    ActionOnSure = nullptr;
    ActionOnCancel = nullptr;
    Show(true);
    SetCaption(SureBtn, btn_ok.empty() ? common::GameTexts::Language("systembox", "btnyes") : btn_ok);
    SetCaption(CancelBtn, btn_cancel.empty() ? common::GameTexts::Language("systembox", "btnno") : btn_cancel);
    if (sure) ActionOnSure = std::move(sure);
    // Here the cancel callback alone decides the layout: with one there are two buttons, without
    // one the sure button is centred.
    if (cancel) {
        ActionOnCancel = std::move(cancel);
        SetActive(CancelBtn, true);
        Place(SureBtn, 75, -95);
    } else {
        SetActive(CancelBtn, false);
        Place(SureBtn, 0, -95);
    }
}

void GameErrorDialog::ShowServerGameError(const std::string& desc) {
    CORV_HOTFIX_HOOK(void, "__GameErrorDialog__ShowServerGameError_String_Void__Delegate", this, desc);
    // Server texts count only while a map loads, and only when the constants ask for them.
    const ::GameConst* consts = GameManager::GameConst;
    if (!consts || consts->ShowGameErrorType() != 1) return;
    Loading* loading = LoadingPad::loading();
    if (!SystemManager::IsChangingMap && !(loading && loading->IsLoading())) return;
    ++errorCount;
    if (errorCount > kMaxServerErrors) return;
    // The colour code is put once, before the first text. Errors A and B give "[e74444]A", then a
    // line break and B, and serverError holds both for the next titled Show.
    std::string add = serverError.empty() ? kErrorColour + desc : "\n" + desc;
    serverError += add;
    // The dialog is already up with its text, so only the new part is added to the label.
    if (isShowLoadMapError && labTitle) labTitle->SetText(labTitle->text() + add);
}

void GameErrorDialog::ClearServerError() {
    CORV_HOTFIX_HOOK(void, "__GameErrorDialog__ClearServerError_Void__Delegate", this);
    errorCount = 0;
    serverError.clear();
    if (labTitle) labTitle->SetText("");
}

void GameErrorDialog::PadClose() {
    CORV_HOTFIX_HOOK(void, "__GameErrorDialog__PadClose_Void__Delegate", this);
    Show(false);
    ActionOnCancel = nullptr;
}

void GameErrorDialog::OnClickSure() {
    CORV_HOTFIX_HOOK(void, "__GameErrorDialog__OnClickSure_Void__Delegate", this);
    isShowLoadMapError = false;
    Show(false);
    ClearServerError();
    // Runs last because the callback may open this dialog again, and clearing afterwards would
    // blank its new text. The local copy keeps the function alive when such a Show resets
    // ActionOnSure during the call.
    if (ActionOnSure) {
        auto act = ActionOnSure;
        act();
    }
}

void GameErrorDialog::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__GameErrorDialog__OnClickCancel_Void__Delegate", this);
    Show(false);
    isShowLoadMapError = false;
    ClearServerError();
    // Same order and same local copy as in OnClickSure, for the same reasons.
    if (ActionOnCancel) {
        auto act = ActionOnCancel;
        act();
    }
}
