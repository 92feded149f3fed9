#include "core/data/Const.h"

#include "core/data/GameConst.h"
#include "core/game/GameManager.h"

float Const::NpcRemoveSqrDistance() {
    const ::GameConst* c = GameManager::GameConst;
    return c ? static_cast<float>(c->NpcRemoveDistance()) : 0.0f;
}
