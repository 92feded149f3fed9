#include "features/pet/ToolInstancePetTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolInstancePetTip, engine::Behaviour);

void ToolInstancePetTip::ShowPetHelp(bool show, const std::vector<int>* pets) {
    CORV_HOTFIX_HOOK(void, "__ToolInstancePetTip__ShowPetHelp_Boolean_List_Void__Delegate", this, show, pets);
    if (show && pets) this->pets = *pets;
    shown = show;
    gameObject()->SetActive(show);
}
