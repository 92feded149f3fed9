#include "features/pet/ToolInstancePetTip.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UITweener.h"

CORV_TYPE(ToolInstancePetTip, engine::Behaviour);

void ToolInstancePetTip::ShowPetHelp(bool show, const std::vector<int>* pets) {
    CORV_HOTFIX_HOOK(void, "__ToolInstancePetTip__ShowPetHelp_Boolean_List_Void__Delegate", this, show, pets);
    if (show && pets) this->pets = *pets;
    shown = show;
    gameObject()->SetActive(show);
}

void ToolInstancePetTip::ShowOrHide(bool show) {
    CORV_HOTFIX_HOOK(void, "__ToolInstancePetTip__ShowOrHide_Boolean_Void__Delegate", this, show);
    slidIn = show;
    if (engine::Ref<UITweener> slide = gameObject()->GetComponent<UITweener>()) {
        if (show)
            slide->PlayReverse();
        else
            slide->PlayForward();
    }
}
