/*
 * Names the states, kinds and steps of world objects as int32_t enumerations with written-out
 * values, so that each name keeps its number when the lists are edited. The object types
 * themselves come in through CharacterGene.h.
 */
#pragma once
// The enumerations of world objects.
#include <cstdint>

#include "world/entity/AllianceType.h"
#include "world/entity/CharacterGene.h"  // eObjectType

// Zero is a real state here, Born, unlike the enumerations below that keep 0 for None.
enum class ObjectState : int32_t {
    Born = 0, Relive = 1, Idle = 2, Run = 3, FunnyIdle = 4, Attack = 5, Death = 6, UnderAttack = 7, Dizziness = 8,
    Frozen = 9, Petrifaction = 10, Fishing = 11, Talk = 12, Paxing = 13, Zhuangsi = 14, Zhongdu = 15,
    SkillWarning = 16, Youyong = 17, Cloaking = 18, Sleep = 19, Sit = 20,
};
// How a summon moves (its table row's follow type).
enum class eSummonFollowType : int32_t { NoFollow = 0, Follow = 1, NoAI = 2 };
enum class eMonsterType : int32_t {
    None = 0, Normal = 1, Cream = 2, Boss = 3, Turret = 4, Invisible = 5, CallMonster = 6, Obstacles = 7,
    BuffMonster = 8, CantAttack = 9, Dartcar = 10,
};
enum class eTransformType : int32_t { None = 0, World = 1, Local = 2 };
enum class eMountState : int32_t { NoMount = 0, Mount = 1, HideMount = 2 };
// FishMgr starts its closing routine only for Success and Fail.
enum class eFishStep : int32_t { None = 0, Sit = 1, PaoGan = 2, Lagan = 3, Success = 4, Fail = 5, Whole = 6 };
enum class eBodyShape : int32_t { Normal = 0, MakeUp = 1 };
enum class eControllerEffectType : int32_t { RunEffect = 0, BedEffect = 1 };
enum class eShaderEffectType : int32_t {
    None = 0, MonsterHit = 1, MonsterFadeOff = 2, MonsterFadeIn = 3, PlayerHit = 4, PlayerFadeOff = 5, PlayerFadeIn = 6,
};
