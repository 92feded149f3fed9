/*
 * Opens or closes the ready check, recording the request in shown.
 */
#include "features/team/UIToolEnterTeamTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolEnterTeamTip, engine::Behaviour);

void UIToolEnterTeamTip::Show(bool isShow, int id, int num) {
    CORV_HOTFIX_HOOK(void, "__UIToolEnterTeamTip__Show_Boolean_Int32_Int32_Void__Delegate", this, isShow, id, num);
    shown = isShow;
    // Hiding ignores id and num, so the last shown values stay readable.
    if (isShow) {
        instanceId = id;
        readyNum = num;
    }
    gameObject()->SetActive(isShow);
}
