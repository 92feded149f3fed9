#include "features/arena/ToolShowRank.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolShowRank, engine::Behaviour);

void ToolShowRank::Show(bool isShow, int rankID) {
    CORV_HOTFIX_HOOK(void, "__ToolShowRank__Show_Boolean_Int32_Void__Delegate", this, isShow, rankID);
    shown = isShow;
    if (isShow) this->rankID = rankID;
    gameObject()->SetActive(isShow);
}
