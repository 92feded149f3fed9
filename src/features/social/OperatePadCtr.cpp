#include "features/social/OperatePadCtr.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(OperatePadCtr, engine::Behaviour);

void OperatePadCtr::InitOperatePad(const std::vector<int>& opDatas, const msg_buddy& myBuddy) {
    CORV_HOTFIX_HOOK(void, "__OperatePadCtr__InitOperatePad_List_msg_buddy_Void__Delegate", this, opDatas, myBuddy);
    operateDatas = opDatas;
    buddy = myBuddy;
    gameObject()->SetActive(true);
}
