#include "world/combat/UIToolChangePK.h"

#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "uikit/UIToggle.h"
#include "world/entity/PlayerManager.h"

CORV_TYPE(UIToolChangePK, engine::Behaviour);

void UIToolChangePK::showPad(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolChangePK__showPad_Boolean_Void__Delegate", this, isShow);
    shown = isShow;
    gameObject()->SetActive(isShow);
    if (!isShow) return;
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    const std::string wanted = "Toggle" + std::to_string(role->pk_state);
    for (const auto& toggle : GetComponentsInChildren<UIToggle>(true))
        if (toggle->gameObject()->name() == wanted) toggle->Set(true);
}
