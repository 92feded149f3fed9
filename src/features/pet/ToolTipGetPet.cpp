#include "features/pet/ToolTipGetPet.h"

#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(ToolTipGetPet, engine::Behaviour);

void ToolTipGetPet::Show(int model, bool isShow, const std::string& sceneName, std::function<void()> done) {
    CORV_HOTFIX_HOOK(void, "__ToolTipGetPet__Show_Int32_Boolean_String_Action_Void__Delegate", this, model, isShow,
                     sceneName, done);
    if (isShow) {
        this->model = model;
        this->sceneName = sceneName;
        this->done = std::move(done);
    }
    shown = isShow;
    gameObject()->SetActive(isShow);
}
