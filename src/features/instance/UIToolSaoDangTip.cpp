#include "features/instance/UIToolSaoDangTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolSaoDangTip, engine::Behaviour);

void UIToolSaoDangTip::ShowAwardItemWindow(const std::vector<SaoDangData>* awards, std::function<void()> closeAc) {
    CORV_HOTFIX_HOOK(void, "__UIToolSaoDangTip__ShowAwardItemWindow_List_Action_Void__Delegate", this, awards,
                     closeAc);
    this->closeAc = std::move(closeAc);
}

void UIToolSaoDangTip::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolSaoDangTip__Show_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    gameObject()->SetActive(isShow);
}
