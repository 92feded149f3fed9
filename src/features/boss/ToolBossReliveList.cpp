#include "features/boss/ToolBossReliveList.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolBossReliveList, engine::Behaviour);

void ToolBossReliveList::Show(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__ToolBossReliveList__Show_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    gameObject()->SetActive(isShow);
}

void ToolBossReliveList::ShowBoss(int bossType) {
    CORV_HOTFIX_HOOK(void, "__ToolBossReliveList__ShowBoss_BossType_Void__Delegate", this, bossType);
    this->bossType = bossType;
    Show(true);
}
