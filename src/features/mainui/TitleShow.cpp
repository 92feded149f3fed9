#include "features/mainui/TitleShow.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UIPanel.h"

CORV_TYPE(TitleShow, engine::Behaviour);

void TitleShow::ShowTitleMainGUI(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__TitleShow__ShowTitleMainGUI_Boolean_Void__Delegate", this, isShow);
    if (engine::Ref<engine::Transform> bg = transform()->Find("RightBg")) bg->gameObject()->SetActive(isShow);
}

void TitleShow::ChangeAlpha(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__TitleShow__ChangeAlpha_Boolean_Void__Delegate", this, isShow);
    if (engine::Ref<UIPanel> panel = gameObject()->GetComponent<UIPanel>()) panel->SetAlpha(isShow ? 1.0f : 0.0f);
}
