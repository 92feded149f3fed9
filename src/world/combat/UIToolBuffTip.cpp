#include "world/combat/UIToolBuffTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolBuffTip, engine::Behaviour, engine::Field("pos", &UIToolBuffTip::pos));

void UIToolBuffTip::ShowData(bool flag, const std::string& desc, int64_t endtime) {
    CORV_HOTFIX_HOOK(void, "__UIToolBuffTip__ShowData_Boolean_String_Int64_Void__Delegate", this, flag, desc, endtime);
    shown = flag;
    if (flag) {
        this->desc = desc;
        this->endtime = endtime;
    }
    gameObject()->SetActive(flag);
}
