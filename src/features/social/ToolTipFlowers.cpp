#include "features/social/ToolTipFlowers.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolTipFlowers, engine::Behaviour);

void ToolTipFlowers::Show(bool isShow, const void* msg) {
    CORV_HOTFIX_HOOK(void, "__ToolTipFlowers__Show_Boolean_S_RELATION_LOVE_Void__Delegate", this, isShow, msg);
    shown = isShow && msg;
    gameObject()->SetActive(shown);
}
