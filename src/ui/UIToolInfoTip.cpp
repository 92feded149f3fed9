#include "ui/UIToolInfoTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UILabel.h"

CORV_TYPE(UIToolInfoTip, engine::Behaviour, engine::Field("labTitle", &UIToolInfoTip::labTitle),
          engine::Field("labExplane", &UIToolInfoTip::labExplane));

void UIToolInfoTip::Show(const std::string& title, const std::string& info) {
    CORV_HOTFIX_HOOK(void, "__UIToolInfoTip__Show_String_String_Void__Delegate", this, title, info);
    if (UILabel* l = labTitle.get()) l->SetText(title);
    if (UILabel* l = labExplane.get()) l->SetText(info);
    gameObject()->SetActive(true);
}

void UIToolInfoTip::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolInfoTip__Show_Boolean_Void__Delegate", this, isShow);
    gameObject()->SetActive(isShow);
}
