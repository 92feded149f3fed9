#include "features/activity/ToolShowVipBuyNum.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolShowVipBuyNum, engine::Behaviour);

void ToolShowVipBuyNum::Show(bool isShow, const ShowVipBuyData* data, bool showlot) {
    CORV_HOTFIX_HOOK(void, "__ToolShowVipBuyNum__Show_Boolean_ShowVipBuyData_Boolean_Void__Delegate", this, isShow,
                     data, showlot);
    if (data) this->data = *data;
    this->showlot = showlot;
    shown = isShow;
    gameObject()->SetActive(isShow);
}
