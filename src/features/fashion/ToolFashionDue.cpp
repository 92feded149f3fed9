#include "features/fashion/ToolFashionDue.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolFashionDue, engine::Behaviour);

void ToolFashionDue::ShowFahison(bool show, const std::vector<int>* fashionIds, bool onlyModel) {
    CORV_HOTFIX_HOOK(void, "__ToolFashionDue__ShowFahison_Boolean_List_Boolean_Void__Delegate", this, show, fashionIds,
                     onlyModel);
    if (show) {
        this->fashionIds = fashionIds ? *fashionIds : std::vector<int>();
        this->onlyModel = onlyModel;
    }
    shown = show;
    gameObject()->SetActive(show);
}
