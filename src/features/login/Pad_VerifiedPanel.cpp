/*
 * Wraps the shared VerifiedForm as a single panel that other code can reach through Instance().
 * Awake publishes the panel and hides it, Update drives the form's countdowns through Tick, and
 * the input and close handlers forward to the base form, which holds the logic.
 */
#include "features/login/Pad_VerifiedPanel.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

// The base form schedules its delayed close by the text DelayClosePanel, so the registered name
// must stay equal to the one it passes to Invoke.
CORV_TYPE(Pad_VerifiedPanel, VerifiedForm, engine::Method("OnTextValueChange", &Pad_VerifiedPanel::OnTextValueChange),
          engine::Method("openFcmReg", &Pad_VerifiedPanel::openFcmReg), engine::Method("Close", &Pad_VerifiedPanel::Close),
          engine::Method("DelayClosePanel", &Pad_VerifiedPanel::DelayClosePanel));

Pad_VerifiedPanel* Pad_VerifiedPanel::_instance = nullptr;

Pad_VerifiedPanel::~Pad_VerifiedPanel() {
    // The comparison keeps an older panel, destroyed late, from clearing the pointer that a newer
    // panel's Awake has already set.
    if (_instance == this) _instance = nullptr;
}

void Pad_VerifiedPanel::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanel__Awake_Void__Delegate", this);
    // The pointer is stored before the object is hidden, so Instance() can hand out the panel
    // while it is inactive.
    _instance = this;
    gameObject()->SetActive(false);
}

void Pad_VerifiedPanel::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanel__OnDestroy_Void__Delegate", this);
    if (_instance == this) _instance = nullptr;
}

void Pad_VerifiedPanel::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanel__Update_Void__Delegate", this);
    Tick();
}

void Pad_VerifiedPanel::OnTextValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanel__OnTextValueChange_Void__Delegate", this);
    TypedText();
}

void Pad_VerifiedPanel::openFcmReg() {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanel__openFcmReg_Void__Delegate", this);
    StartCheck();
}

void Pad_VerifiedPanel::ShowTips(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanel__ShowTips_String_Void__Delegate", this, str);
    Tip(str);
}

void Pad_VerifiedPanel::DelayClosePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanel__DelayClosePanel_Void__Delegate", this);
    HideSelf();
}

void Pad_VerifiedPanel::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanel__Close_Void__Delegate", this);
    HideSelf();
}

std::string Pad_VerifiedPanel::UrlEncode(const std::string& url) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_VerifiedPanel__UrlEncode_String_String__Delegate", nullptr, url);
    return VerifiedForm::UrlEncode(url);
}

// A point for the script layer: the game itself does nothing here.
void Pad_VerifiedPanel::on_url_req_handler(const std::string& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanel__on_url_req_handler_String_Void__Delegate", this, data);
}
