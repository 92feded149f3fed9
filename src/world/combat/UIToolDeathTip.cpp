#include "world/combat/UIToolDeathTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolDeathTip, engine::Behaviour);

void UIToolDeathTip::Show(std::function<void()> sure, std::function<void()> cancel, const std::string& atkerName,
                          int type) {
    CORV_HOTFIX_HOOK(void, "__UIToolDeathTip__Show_Action_Action_String_Int32_Void__Delegate", this, sure, cancel,
                     atkerName, type);
    if (sure) this->sure = std::move(sure);
    if (cancel) this->cancel = std::move(cancel);
    this->atkerName = atkerName;
    this->type = type;
    shown = true;
    gameObject()->SetActive(true);
}
