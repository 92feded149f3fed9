#include "features/bag/ToolOpenBox.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolOpenBox, engine::Behaviour);

void ToolOpenBox::Show(bool isShow, int num, int leftMax, int eachPrice, bool bag, bool useyb) {
    CORV_HOTFIX_HOOK(void, "__ToolOpenBox__Show_Boolean_Int32_Int32_Int32_Boolean_Boolean_Void__Delegate", this, isShow, num,
                     leftMax, eachPrice, bag, useyb);
    shown = isShow;
    if (isShow) {
        this->num = num;
        this->leftMax = leftMax;
        this->eachPrice = eachPrice;
        this->bag = bag;
        this->useyb = useyb;
    }
    gameObject()->SetActive(isShow);
}
