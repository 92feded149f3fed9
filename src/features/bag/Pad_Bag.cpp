#include "features/bag/Pad_Bag.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UIPanel.h"

CORV_TYPE(Pad_Bag, PadBase);

void Pad_Bag::ShowPad(bool isShow, int type) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__ShowPad_Boolean_Int32_Void__Delegate", this, isShow, type);
    PadBase::ShowPad(isShow, type);
    SetMask(isShow);
    if (!isShow) return;
    CurrentToggleIndex = type;
    SetCurrentToggle(type);
    SetChildPanel(type);
}

void Pad_Bag::ShowModel(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__ShowModel_Boolean_Void__Delegate", this, isShow);
    if (engine::Ref<engine::Transform> model = transform()->Find("Model")) model->gameObject()->SetActive(isShow);
}

void Pad_Bag::ChangeAlpha(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__Pad_Bag__ChangeAlpha_Boolean_Void__Delegate", this, isShow);
    if (auto panel = gameObject()->GetComponent<UIPanel>()) panel->SetAlpha(isShow ? 1.0f : 0.0f);
}

void Pad_Bag::RefreshWhenLevelUp() { CORV_HOTFIX_HOOK(void, "__Pad_Bag__RefreshWhenLevelUp_Void__Delegate", this); }
