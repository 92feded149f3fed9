#include "features/activity/ToolActivityTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolActivityTip, engine::Behaviour);

void ToolActivityTip::Show(bool isshow, int actid) {
    CORV_HOTFIX_HOOK(void, "__ToolActivityTip__Show_Boolean_Int32_Void__Delegate", this, isshow, actid);
    (void)actid;
    if (auto go = gameObject()) go->SetActive(isshow);
}

void ToolActivityTip::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__ToolActivityTip__OnClickClose_Void__Delegate", this);
    Show(false, 0);
}
