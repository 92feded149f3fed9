/*
 * Holds the shared numbers through which game code and animator controllers understand each other.
 * A state's tag hash, together with the Speed parameter for ready states, gives an eAnimatorState,
 * and a pair of those states indexes the transition map to give an eAnimTransitionState. The enum
 * values are therefore table indices and table contents, and cannot be renumbered on one side
 * alone.
 */
#pragma once
// The animator vocabulary the controller assets follow: state tags, parameters, numbered
// actions, speeds, idle poses and the transition table between tracked states.
#include <cstddef>
#include <cstdint>

namespace AnimatorDefines {

// Values 0 to 9 are the row and column numbers of animatorTransitionMap, so inserting or
// reordering a state means rebuilding the map. Talk, Paxing and Zhuangsi lie beyond it and have no
// transitions.
enum class eAnimatorState : int32_t {
    None = 0, Idle = 1, Walk = 2, Run = 3, FunnyIdle = 4, Attack = 5, Hit = 6, Dead = 7, Born = 8, Fish = 9,
    Talk = 10, Paxing = 11, Zhuangsi = 12,
};
// Keys a table by animator state without going through objects: equal by value, hashed by it.
struct eAnimatorStateComparer {
    // One type carries both the equality and the hash call, so it can serve as either functor of a
    // hashed container.
    bool operator()(eAnimatorState a, eAnimatorState b) const { return int32_t(a) == int32_t(b); }
    // Going through uint32_t keeps a negative value from being sign-extended to a wider size_t.
    size_t operator()(eAnimatorState s) const { return size_t(uint32_t(int32_t(s))); }
};
enum class eReadyType : int32_t { None = 0, Idle = 1, Walk = 2, Run = 3 };
// These are the values stored in animatorTransitionMap. Idle, Walk and Run all count as Ready:
// Walk to Attack reads row 2, column 5, which holds 3, ReadyToAttack. Born has only the way to
// Ready, so Born to Hit, row 8, column 6, gives 0, None.
enum class eAnimTransitionState : int32_t {
    None = 0, ReadyToReady = 1, ReadyToFunnyIdle = 2, ReadyToAttack = 3, ReadyToHit = 4, ReadyToDead = 5,
    FunnyIdleToReady = 6, FunnyIdleToFunnyIdle = 7, FunnyIdleToAttack = 8, FunnyIdleToHit = 9, FunnyIdleToDead = 10,
    AttackToReady = 11, AttackToFunnyIdle = 12, AttackToAttack = 13, AttackToHit = 14, AttackToDead = 15,
    HitToReady = 16, HitToFunnyIdle = 17, HitToAttack = 18, HitToHit = 19, HitToDead = 20, DeadToReady = 21,
    DeadToFunnyIdle = 22, DeadToFunnyAttack = 23, DeadToFunnyHit = 24, DeadToFunnyDead = 25, BornToReady = 26,
};

// Name hashes, computed once.
extern const int TagHash_born, TagHash_attack, TagHash_ready, TagHash_mountready, TagHash_funnyidle, TagHash_hit,
    TagHash_dead, TagHash_fish, TagHash_talk, TagHash_paxing, TagHash_zhuangsi, TagHash_kanshu, TagHash_baozhongwu,
    TagHash_caiji, NameHash_Ready, NameHash_FunnyIdle, ParamHash_IdleType, ParamHash_Speed, ParamHash_Action,
    ParamHash_Wreck, Shader_HColor;

// Written back to the Action parameter after each state entry, so that one request does not start
// its action again.
constexpr int AnimatorActionID_None = -1;
constexpr int AnimatorActionID_HitLocal = 20;
constexpr int AnimatorActionID_HitAir = 21;
constexpr int AnimatorActionID_Dizziness = 30;
constexpr int AnimatorActionID_FunnyIdle = 35;
constexpr int AnimatorActionID_FunnyIdle2 = 36;
constexpr int AnimatorActionID_FunnyIdle3 = 37;
constexpr int AnimatorActionID_DeadLocal = 40;
constexpr int AnimatorActionID_DeadFly = 41;
constexpr int AnimatorActionID_Paxing = 54;
constexpr int AnimatorActionID_Zhuangsi = 55;
constexpr int AnimatorActionID_Kanshu = 60;
constexpr int AnimatorActionID_Baozhongwu = 70;
constexpr int AnimatorActionID_Ready = 88;
constexpr int AnimatorActionID_Dasaoweisheng = 90;
constexpr int AnimatorActionID_FishingSit = 101;
constexpr int AnimatorActionID_FishingPaoGan = 102;
constexpr int AnimatorActionID_FishingLaGan = 103;
constexpr int AnimatorActionID_FishingWing = 105;
constexpr int AnimatroActionID_FishingLose = 106;
constexpr int AnimatroActionID_FishingWhole = 107;
constexpr int AnimatroActionID_Caiji = 110;
constexpr int AnimatroActionID_Feed = 130;
constexpr int AnimatroActionID_Eat = 140;
constexpr int AnimatroActionID_Deathidle = 160;
constexpr int AnimatroActionID_Jifengzhan = 170;
constexpr int AnimatroActionID_Fanji = 171;
constexpr int AnimatroActionID_Fennuzhili = 172;
constexpr int AnimatorActionID_Born = 10000;
constexpr int AnimatorActionID_Talk = 20000;
constexpr int AnimatorActionID_ChairSit = 501;
constexpr int AnimatorActionID_SitOnChir = 502;

// State tracking compares Speed with these three by exact equality, which works because 0, 0.5 and
// 1 have exact float forms. A new speed needs its own case there, or it maps to no state.
constexpr float AnimatorSpeedIdle = 0.0f;
constexpr float AnimatorSpeedWalk = 0.5f;
constexpr float AnimatorSpeedRun = 1.0f;
// Types 0 and 1 are the ones picked automatically by whether the owner holds a weapon; the others
// have to be set explicitly.
constexpr int AnimatorIdleTypeEmpty = 0;
constexpr int AnimatorIdleTypeWeapon = 1;
constexpr int AnimatorIdleTypeZhongdu = 2;
constexpr int AnimatorIdleTypeVehicle = 3;
constexpr int AnimatorIdleTypeCarryWeight_Barrel = 4;
constexpr int AnimatorIdleTypeCarryWeight_Ore = 5;
constexpr int AnimatorIdleTypeCarryWeight_Pumpkin = 6;
constexpr int AnimatorIdleTypeCarryWeight_Firewood = 7;
// 88 and 140 are also the values of AnimatorActionID_Ready and AnimatroActionID_Eat, so a bare
// number does not tell which constant was meant.
constexpr int AnimatorCaiJiFront = 88;
constexpr int AnimatorCaiJiIng = 140;
constexpr int AnimatorCaiJiAfter = 150;

// Row: previous state, column: entered state (Fish and below; later states are outside).
constexpr int animatorTransitionMap[10][10] = {
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},       {0, 1, 1, 1, 2, 3, 4, 5, 0, 0},       {0, 1, 1, 1, 2, 3, 4, 5, 0, 0},
    {0, 1, 1, 1, 2, 3, 4, 5, 0, 0},       {0, 6, 6, 6, 7, 8, 9, 10, 0, 0},      {0, 11, 11, 11, 12, 13, 14, 15, 0, 0},
    {0, 16, 16, 16, 17, 18, 19, 20, 0, 0}, {0, 21, 21, 21, 22, 23, 24, 25, 0, 0}, {0, 26, 26, 26, 0, 0, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

}  // namespace AnimatorDefines
