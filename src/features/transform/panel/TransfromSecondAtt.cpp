/*
 * Registers a behaviour whose Start and Update hold only a hot-fix hook each and do no work of
 * their own.
 */
#include "features/transform/panel/TransfromSecondAtt.h"

#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"

CORV_TYPE(TransfromSecondAtt, engine::Behaviour);

void TransfromSecondAtt::Start() { CORV_HOTFIX_HOOK(void, "__TransfromSecondAtt__Start_Void__Delegate", this); }

void TransfromSecondAtt::Update() { CORV_HOTFIX_HOOK(void, "__TransfromSecondAtt__Update_Void__Delegate", this); }
