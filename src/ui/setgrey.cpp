/*
 * Greys the sprites a and c once, in Awake, skipping one that is not assigned; Start and Update
 * hold only their hotfix hook, so nothing here repeats the greying or undoes it.
 */
#include "ui/setgrey.h"

#include "common/ExtensionMethods.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "uikit/UISprite.h"

CORV_TYPE(setgrey, engine::Behaviour, engine::Field("a", &setgrey::a), engine::Field("c", &setgrey::c));

void setgrey::Awake() {
    CORV_HOTFIX_HOOK(void, "__setgrey__Awake_Void__Delegate", this);
    if (a) ExtensionMethods::SetGray(engine::Ref<UIWidget>(a), true);
    if (c) ExtensionMethods::SetGray(engine::Ref<UIWidget>(c), true);
}

void setgrey::Start() { CORV_HOTFIX_HOOK(void, "__setgrey__Start_Void__Delegate", this); }
void setgrey::Update() { CORV_HOTFIX_HOOK(void, "__setgrey__Update_Void__Delegate", this); }
