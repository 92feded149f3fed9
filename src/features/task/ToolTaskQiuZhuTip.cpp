#include "features/task/ToolTaskQiuZhuTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolTaskQiuZhuTip, engine::Behaviour);

void ToolTaskQiuZhuTip::Show(const Com::Message::S_CAN_GIVE_HELP_ITEM& msg) {
    CORV_HOTFIX_HOOK(void, "__ToolTaskQiuZhuTip__Show_S_CAN_GIVE_HELP_ITEM_Void__Delegate", this, &msg);
    this->msg.CopyFrom(msg);
    shown = true;
    gameObject()->SetActive(true);
}
