/*
 * Reads GameServices::GameConst on every call, so the distance follows a reload; a null pointer
 * selects the compiled-in default.
 */
#include "core/data/Const.h"

#include "core/data/GameConst.h"
#include "hotfix/Hook.h"
#include "session/GameServices.h"

float Const::NpcRemoveSqrDistance() {
    CORV_HOTFIX_HOOK(float, "__Const__get_NpcRemoveSqrDistance_Single__Delegate", nullptr);
    const ::GameConst* c = GameServices::GameConst;
    return static_cast<float>(c ? c->NpcRemoveDistance() : ::GameConst::kNpcRemoveDistanceAtCreation);
}
