#pragma once
// One effect of a skill's presentation (a particle at a bind point, its motion, its hit and
// its sounds), as prepared with the database bundle, and the kinds its fields take.
#include <cstdint>
#include <string>

#include "engine/math/Vector3.h"

// Where on a model an effect attaches.
enum class BindPointType : int32_t {
    HitPoint = 0,
    RightHand = 1,
    Chest = 2,
    Head = 3,
    Root = 4,
    LeftHand = 5,
    LeftFoot = 6,
    RightFoot = 7,
    Weapon = 8,
    Chestnohide = 9,
    Rootnohide = 10,
    LeftShoulder = 11,
    RightShoulder = 12,
};

// How an effect moves once spawned.
enum class MoveType : int32_t {
    FollowTarget = 0,
    Bullet = 1,
    BulletNoCollider = 2,
    BulletWithTargets = 3,
    BulletUsePos = 4,
    BulletFollowSelf = 5,
};

// Whom an effect is placed on.
enum class TargetType : int32_t { Self = 0, Other = 1 };

// Fields in their stored order; every one keeps its default until the bundle data sets it.
struct SkillEffect {
    std::string name;  // "hit", "hit_01", "hit_02" and "hit_eff" mark hit effects
    BindPointType srcCharacterPoint = BindPointType::HitPoint;
    BindPointType targetCharacterPoint = BindPointType::HitPoint;
    float startTime = 0.0f;  // delay
    float lifeTime = 0.0f;
    ::MoveType moveType = MoveType::FollowTarget;
    ::TargetType targetType = TargetType::Self;
    std::string particleName;
    int32_t hitSkillId = 0;
    BindPointType hitPoint = BindPointType::HitPoint;
    std::string hitAudio;
    engine::Vector3 offset;
    bool audioDifferBySex = false;
    float audioStartTime = 0.0f;  // seconds
    std::string audioName;        // for both sexes
    std::string manaudioName;
    std::string womanaudioName;
    bool isWorld = false;
};
