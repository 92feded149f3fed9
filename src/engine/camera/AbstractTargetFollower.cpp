/*
 * Decides when a follower moves and keeps it supplied with a target, leaving the movement itself
 * to FollowTarget. Start, FixedUpdate, LateUpdate and ManualUpdate can look for the player; the
 * last three do so before following, so a target found in a step is used in that step. The update
 * that matches m_UpdateType then calls RunFollow with the fixed or the frame time.
 */
#include "engine/camera/AbstractTargetFollower.h"

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

CORV_TYPE(AbstractTargetFollower, Behaviour, Field("m_Target", &AbstractTargetFollower::m_Target),
          Field("m_AutoTargetPlayer", &AbstractTargetFollower::m_AutoTargetPlayer),
          Field("m_UpdateType", &AbstractTargetFollower::m_UpdateType));

bool AbstractTargetFollower::TargetMissing() const { return !m_Target || !m_Target->owner()->activeInHierarchy(); }

void AbstractTargetFollower::FindAndTargetPlayer() {
    if (Ref<GameObject> player = FindWithTag(m_PlayerTag)) SetTarget(player->transform());
}

void AbstractTargetFollower::Start() {
    if (m_AutoTargetPlayer) FindAndTargetPlayer();
}

void AbstractTargetFollower::RunFollow(float deltaTime) {
    ++followSteps_;
    // The search can come up empty, so FollowTarget may run without a target and has to allow for
    // it.
    FollowTarget(deltaTime);
}

void AbstractTargetFollower::FixedUpdate() {
    if (m_AutoTargetPlayer && TargetMissing()) FindAndTargetPlayer();
    if (m_UpdateType == UpdateType::FixedUpdate) RunFollow(Time().fixedDeltaTime());
}

void AbstractTargetFollower::LateUpdate() {
    if (m_AutoTargetPlayer && TargetMissing()) FindAndTargetPlayer();
    if (m_UpdateType == UpdateType::LateUpdate) RunFollow(Time().deltaTime());
}

void AbstractTargetFollower::ManualUpdate() {
    if (m_AutoTargetPlayer && TargetMissing()) FindAndTargetPlayer();
    if (m_UpdateType == UpdateType::ManualUpdate) RunFollow(Time().deltaTime());
}

}  // namespace engine
