#include "ui/UIToolBoxTip.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

CORV_TYPE(UIToolBoxTip, engine::Behaviour, engine::Field("nameLab", &UIToolBoxTip::nameLab),
          engine::Field("titleLab", &UIToolBoxTip::titleLab), engine::Method("OnClickSure", &UIToolBoxTip::OnClickSure),
          engine::Method("OnClickCancel", &UIToolBoxTip::OnClickCancel));

void UIToolBoxTip::Show(const std::string& name, const std::string& title, std::function<void()> sure,
                        std::function<void()> cancel) {
    CORV_HOTFIX_HOOK(void, "__UIToolBoxTip__Show_String_String_Action_Action_Void__Delegate", this, name, title, sure,
                     cancel);
    if (nameLab) nameLab->SetText(name);
    if (titleLab) titleLab->SetText(title);
    sure_ = std::move(sure);
    cancel_ = std::move(cancel);
    gameObject()->SetActive(true);
}

void UIToolBoxTip::OnClickSure() {
    CORV_HOTFIX_HOOK(void, "__UIToolBoxTip__OnClickSure_Void__Delegate", this);
    gameObject()->SetActive(false);
    // A copy: the action may show the box again with new actions.
    if (auto act = sure_) act();
}

void UIToolBoxTip::OnClickCancel() {
    CORV_HOTFIX_HOOK(void, "__UIToolBoxTip__OnClickCancel_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (auto act = cancel_) act();
}
