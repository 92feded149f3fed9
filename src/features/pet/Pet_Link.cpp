/*
 * Registers a behaviour whose start and per-frame steps hold nothing but their hotfix hooks.
 */
#include "features/pet/Pet_Link.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(Pet_Link, engine::Behaviour);

void Pet_Link::Start() { CORV_HOTFIX_HOOK(void, "__Pet_Link__Start_Void__Delegate", this); }

void Pet_Link::Update() { CORV_HOTFIX_HOOK(void, "__Pet_Link__Update_Void__Delegate", this); }
