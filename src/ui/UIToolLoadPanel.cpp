/*
 * Registers the loading tip and gives Start and Update bodies that hold only their hot-fix hooks.
 */
#include "ui/UIToolLoadPanel.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolLoadPanel, engine::Behaviour);

void UIToolLoadPanel::Start() { CORV_HOTFIX_HOOK(void, "__UIToolLoadPanel__Start_Void__Delegate", this); }
void UIToolLoadPanel::Update() { CORV_HOTFIX_HOOK(void, "__UIToolLoadPanel__Update_Void__Delegate", this); }
