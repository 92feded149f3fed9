#include "features/task/ToolStrongTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolStrongTip, engine::Behaviour);

void ToolStrongTip::ShowStrongTip(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ToolStrongTip__ShowStrongTip_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    gameObject()->SetActive(isShow);
}
