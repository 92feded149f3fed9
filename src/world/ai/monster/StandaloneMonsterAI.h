#pragma once
// One monster run by the client itself: it idles, patrols inside a circle around its birth
// point, spots the main player within its view, closes in to casting range, casts its own
// skills and walks home when it strays from the circle. A plain object held by its driver.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/IStateMachine.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Watch.h"
#include "hotfix/Hook.h"

class BaseController;

enum class eMonsterAIState : int32_t { IDLE = 0, PATROL = 1, CHASE = 2, FIGHT = 3, BACK = 4 };

class StandaloneMonsterAI {
public:
    using Machine = common::IStateMachine<BaseController, eMonsterAIState>;

    explicit StandaloneMonsterAI(BaseController* self) : Self(self) {}
    ~StandaloneMonsterAI();

    void InitAIParams(engine::Vector2 _bornPos, float _patrolDis, float _checkEnemyGap, float _viewdis, float _minIdle,
                      float _maxIdle, float _attackGap, const std::vector<int32_t>* _ownedSkill);
    void InitAI();
    void Update();
    void ChangeState(eMonsterAIState state);
    bool CheckCanTransition(eMonsterAIState state) const;
    void Clear();
    void ClearTaregt() {
        CORV_HOTFIX_HOOK(void, "__StandaloneMonsterAI__ClearTaregt_Void__Delegate", this);
        SelfTarget = nullptr;
    }
    int32_t GetNextSkillID() const;
    BaseController* GetMonsterTarget();
    BaseController* SearchNearTarget(int32_t targetAllianceType);
    bool IsInPatrolRange() const;
    engine::Vector2 GetBackPosition() const {
        CORV_HOTFIX_HOOK(engine::Vector2, "__StandaloneMonsterAI__GetBackPosition_Object__Delegate", this);
        return PatrolCenter2dPosition;
    }
    engine::Vector2 GetPatrolTargetPos() const;
    engine::Vector2 GetChaseTargetPosition() const;
    // Hands a goal and its arrival action to the monster's movement part.
    void Walk(engine::Vector2 goal, std::function<void()> onReach);
    void StopWalk();

    BaseController* Self = nullptr;
    eMonsterAIState curState = eMonsterAIState::IDLE;
    engine::Watch<BaseController> SelfTarget;
    engine::Vector2 PatrolCenter2dPosition;
    engine::Vector3 PatrolCenter3dPosition;
    float PatrolRadius = 0, ChaseRaius = 0, CheckEnemyGap = 0, ViewDistance = 0, MinIdleTime = 0, MaxIdleTime = 0,
          AttackGap = 0;
    const std::vector<int32_t>* ownedSkills = nullptr;
    Machine* machine() const {
        CORV_HOTFIX_HOOK(Machine*, "__StandaloneMonsterAI__machine_IStateMachine__Delegate", this);
        return mMachine.get();
    }

private:
    std::unique_ptr<Machine> mMachine;
};
