#pragma once
// The shared action-state table: every state made once and held by every graph that lists it.
// What neighbouring features do on a state's enter or exit (skill effects, the camera, the
// locomotor's shifts, the buff pad) is reached through StateHooks, set at start-up.
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "world/entity/controller/CharStateBase.h"
#include "world/entity/controller/WorldObjectTypes.h"

class BaseController;

struct StateHooks {
    static inline std::function<void(BaseController&, int effectId)> PlaySkillEffect;
    static inline std::function<void(int curve)> PlayCameraCurve;
    static inline std::function<bool()> VehicleForbid;
    static inline std::function<void(float)> PlayHandSpeed;
    // smooth false: uniform speed.
    static inline std::function<void(BaseController&, engine::Vector3 target, float seconds, bool smooth)> ShiftTo;
    // The same, the object turning to look at the target point as it sets off (charge, teleport).
    static inline std::function<void(BaseController&, engine::Vector3 target, float seconds, bool smooth)> ShiftToFacing;
    static inline std::function<bool(BaseController&)> IsShifting;
    static inline std::function<BaseController*()> MainPlayer;
    static inline std::function<void(engine::Vector3 dir, float speed)> PushMainPlayer;
    static inline std::function<void()> StopSimulateTimeScaleCur;
    static inline std::function<void(BaseController&)> StopMakeUp;
    static inline std::function<void()> CameraStayFollow;
    // joystick: the move check as well as the skill check.
    static inline std::function<void(bool add, bool joystick)> BuffStateChecks;
    static inline std::function<void(BaseController&)> CrawlStep;
};

class CommonStates {
public:
    using Dict = std::map<std::string, std::shared_ptr<CharStateBase>>;
    // The 24 shared states, made once, by name.
    static const Dict& All();
    static std::shared_ptr<CharStateBase> Get(const std::string& name);
    // The main player's own attack state (one per graph; its actions are shared).
    static std::shared_ptr<CharStateBase> MakeMajorAttack();

    // The builders that wire the shared states' actions, run once in this order on first use.
    static void InitBornState();
    static void InitIdleState();
    static void InitFunnyIdleState();
    static void InitRunState();
    static void InitDeathState();
    static void InitReliveState();
    static void InitUnderAttackState();
    static void InitAttackState();
    static void InitNoActionAttackState();
    static void InitChongZhuangAttackState();
    static void InitDizznessState();
    static void InitPetrifactionState();
    static void InitFrozenState();
    static void InitFishingState();
    static void InitTalkState();
    static void InitPaxingState();
    static void InitZhuangsiState();
    static void InitSkillWarningState();
    static void InitAddYinShen();
    static void InitAddSkillTeleport();
    static void InitSleepState();
    static void InitAvatarAttackState();
    static void InitSitState();
    static void InitSleepState_ShengDian();

    static void AddBorn(Dict& d);
    static void AddIdle(Dict& d);
    static void AddFunnyIdle(Dict& d);
    static void AddRun(Dict& d);
    static void AddDeath(Dict& d);
    static void AddRelive(Dict& d);
    static void AddUnderAttack(Dict& d);
    static void AddAttack(Dict& d);
    static void AddNoActionAttack(Dict& d);
    static void AddChongZhuangSkill(Dict& d);
    static void AddDizziness(Dict& d);
    static void AddSkillTeleport(Dict& d);
    static void AddAvatarAttackState(Dict& d);
    static void AddYinShen(Dict& d);
    static void AddFrozen(Dict& d);
    static void AddPetrifaction(Dict& d);
    static void AddFishing(Dict& d);
    static void AddTalk(Dict& d);
    static void AddPaxing(Dict& d);
    static void AddZhuangsi(Dict& d);
    static void AddSkillWarningState(Dict& d);
    static void AddSleepState(Dict& d);
    static void AddSleepState_ShengDian(Dict& d);
    static void AddSitState(Dict& d);

    // The funny-idle delay range [a, b) in whole seconds for a kind of object.
    static std::pair<int, int> FunnyIdleRange(eObjectType type);
};
