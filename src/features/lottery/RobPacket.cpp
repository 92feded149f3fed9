#include "features/lottery/RobPacket.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(RobPacket, engine::Behaviour);

void RobPacket::Show(bool show, int type) {
    CORV_HOTFIX_HOOK(void, "__RobPacket__Show_Boolean_Int32_Void__Delegate", this, show, type);
    if (show) this->type = type;
    shown = show;
    gameObject()->SetActive(show);
}
