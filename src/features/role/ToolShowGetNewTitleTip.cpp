#include "features/role/ToolShowGetNewTitleTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolShowGetNewTitleTip, engine::Behaviour);

void ToolShowGetNewTitleTip::Show(bool isShow, const void* title, std::function<void()> DoneAct) {
    CORV_HOTFIX_HOOK(void, "__ToolShowGetNewTitleTip__Show_Boolean_T_base_title_Action_Void__Delegate", this, isShow, title, DoneAct);
    shown = isShow;
    if (isShow) done = std::move(DoneAct);
    gameObject()->SetActive(isShow);
}
