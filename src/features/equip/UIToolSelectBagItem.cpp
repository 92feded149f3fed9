#include "features/equip/UIToolSelectBagItem.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolSelectBagItem, engine::Behaviour);

void UIToolSelectBagItem::Show(bool isShow, std::function<void(int)> act, engine::Vector3 pos,
                               const std::vector<int>* bagItems) {
    CORV_HOTFIX_HOOK(void, "__UIToolSelectBagItem__Show_Boolean_Action_Vector3_List_Void__Delegate", this, isShow, act,
                     pos, bagItems);
    if (act) this->act = std::move(act);
    transform()->SetLocalPosition(pos);
    if (!bagItems) isShow = false;
    else if (isShow) this->bagItems = *bagItems;
    shown = isShow;
    gameObject()->SetActive(isShow);
}
