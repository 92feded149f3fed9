/*
 * Wraps the shared VerifiedForm for screens that hold their own copy: unlike Pad_VerifiedPanel it
 * keeps no instance pointer and does not hide itself on creation. Update drives the form's
 * countdowns, and the input and close handlers forward to the base form, which holds the logic.
 */
#include "features/login/Pad_VerifiedPanelTool.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

// VerifiedForm::SendVerifiedInfoToServer closes the form through Invoke with the text
// DelayClosePanel, so this entry has to keep that exact name.
CORV_TYPE(Pad_VerifiedPanelTool, VerifiedForm, engine::Method("OnTextValueChange", &Pad_VerifiedPanelTool::OnTextValueChange),
          engine::Method("openFcmReg", &Pad_VerifiedPanelTool::openFcmReg), engine::Method("Close", &Pad_VerifiedPanelTool::Close),
          engine::Method("DelayClosePanel", &Pad_VerifiedPanelTool::DelayClosePanel));

void Pad_VerifiedPanelTool::Update() {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanelTool__Update_Void__Delegate", this);
    // Tick must run each frame here, since both the tip's hiding and the repeat of a pending check
    // depend on its countdowns.
    Tick();
}

void Pad_VerifiedPanelTool::OnTextValueChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanelTool__OnTextValueChange_Void__Delegate", this);
    TypedText();
}

void Pad_VerifiedPanelTool::openFcmReg() {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanelTool__openFcmReg_Void__Delegate", this);
    StartCheck();
}

void Pad_VerifiedPanelTool::ShowTips(const std::string& str) {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanelTool__ShowTips_String_Void__Delegate", this, str);
    Tip(str);
}

void Pad_VerifiedPanelTool::DelayClosePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanelTool__DelayClosePanel_Void__Delegate", this);
    HideSelf();
}

void Pad_VerifiedPanelTool::Close() {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanelTool__Close_Void__Delegate", this);
    HideSelf();
}

std::string Pad_VerifiedPanelTool::UrlEncode(const std::string& url) {
    CORV_HOTFIX_HOOK(std::string, "__Pad_VerifiedPanelTool__UrlEncode_String_String__Delegate", nullptr, url);
    return VerifiedForm::UrlEncode(url);
}

// A point for the script layer: the game itself does nothing here.
void Pad_VerifiedPanelTool::on_url_req_handler(const std::string& data) {
    CORV_HOTFIX_HOOK(void, "__Pad_VerifiedPanelTool__on_url_req_handler_String_Void__Delegate", this, data);
}
