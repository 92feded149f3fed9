/*
 * Registers the flop tip's Show method, whose body holds only the hot-fix hook.
 */
#include "ui/UIToolFlop.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(UIToolFlop, engine::Behaviour, engine::Method("Show", &UIToolFlop::Show));

void UIToolFlop::Show(bool isshow) { CORV_HOTFIX_HOOK(void, "__UIToolFlop__Show_Boolean_Void__Delegate", this, isshow); }
