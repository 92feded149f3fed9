#include "features/pet/ToolPetHelp.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolPetHelp, engine::Behaviour);

void ToolPetHelp::ShowPetHelp(bool show, int tog) {
    CORV_HOTFIX_HOOK(void, "__ToolPetHelp__ShowPetHelp_Boolean_Int32_Void__Delegate", this, show, tog);
    if (show) this->tog = tog;
    shown = show;
    gameObject()->SetActive(show);
}
