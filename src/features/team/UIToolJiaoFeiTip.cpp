#include "features/team/UIToolJiaoFeiTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolJiaoFeiTip, engine::Behaviour);

void UIToolJiaoFeiTip::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolJiaoFeiTip__Show_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    gameObject()->SetActive(isShow);
}
