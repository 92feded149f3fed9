#include "core/data/Const.h"

#include "core/data/GameConst.h"
#include "session/GameServices.h"

float Const::NpcRemoveSqrDistance() {
    const ::GameConst* c = GameServices::GameConst;
    return c ? static_cast<float>(c->NpcRemoveDistance()) : 0.0f;
}
