#include "world/ai/monster/StandaloneMonsterAI.h"

#include <cmath>

#include "common/Util.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_monster_skill.h"
#include "config/tables/T_base_skill_release.h"
#include "core/data/GameDataManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "world/ai/AImgr.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/combat/SkillMgr.h"
#include "world/entity/BaseAttrInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/scene/Astar.h"

namespace {

float Now() { return engine::Time().time(); }

using ai_detail::Ground;
constexpr auto Sqr = ai_detail::GroundSqr;

// The states reach the AI that holds their machine directly: each is made with it.
class MonsterAiStateBase : public common::IState<BaseController, eMonsterAIState> {
public:
    explicit MonsterAiStateBase(StandaloneMonsterAI* ai) : OwnerMonsterAI(ai) {}
    bool CheckTransition() override { return true; }
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}

protected:
    void Ask(eMonsterAIState s) const { OwnerMonsterAI->ChangeState(s); }
    // At most once every 2 s: true when the check ran and found a target; ran tells whether it ran.
    bool EnemyCheck(float& nextCheck, bool* ran = nullptr) const {
        if (Now() <= nextCheck) {
            if (ran) *ran = false;
            return false;
        }
        nextCheck = Now() + 2.0f;
        if (ran) *ran = true;
        return OwnerMonsterAI->GetMonsterTarget() != nullptr;
    }
    void IdleAnimation() const {
        if (Owner && Owner->sg) Owner->sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    }
    // The arrival action of a walk, safe once the state has gone.
    template <class S>
    std::function<void()> Arrival(S* self) const {
        std::weak_ptr<common::IState<BaseController, eMonsterAIState>> weak =
            OwnerMonsterAI->machine() ? OwnerMonsterAI->machine()->GetState(self->Fsm) : nullptr;
        return [weak, self] {
            if (weak.lock()) self->OnReachTargetPos();
        };
    }
    StandaloneMonsterAI* OwnerMonsterAI;
};

class MonsterIdleState : public MonsterAiStateBase {
public:
    using MonsterAiStateBase::MonsterAiStateBase;
    float EndTime = 0, nextCheckEnemyTime = 0;
    void Enter() override {
        OwnerMonsterAI->ClearTaregt();
        IdleAnimation();
        EndTime = Now() + engine::Random::Range(OwnerMonsterAI->MinIdleTime, OwnerMonsterAI->MaxIdleTime);
    }
    void Execute() override {
        if (Now() > EndTime) {
            Ask(eMonsterAIState::PATROL);
            return;
        }
        if (!OwnerMonsterAI->IsInPatrolRange()) {
            Ask(eMonsterAIState::BACK);
            return;
        }
        if (EnemyCheck(nextCheckEnemyTime)) Ask(eMonsterAIState::FIGHT);
    }
};

class MonsterPatrolState : public MonsterAiStateBase {
public:
    using MonsterAiStateBase::MonsterAiStateBase;
    engine::Vector2 targetPatrolPositon;
    float nextCheckEnemyTime = 0;
    void Enter() override {
        OwnerMonsterAI->ClearTaregt();
        targetPatrolPositon = OwnerMonsterAI->GetPatrolTargetPos();
        OwnerMonsterAI->Walk(targetPatrolPositon, Arrival(this));
    }
    void Execute() override {
        if (!OwnerMonsterAI->IsInPatrolRange()) {
            Ask(eMonsterAIState::BACK);
            return;
        }
        if (EnemyCheck(nextCheckEnemyTime)) Ask(eMonsterAIState::FIGHT);
    }
    void OnReachTargetPos() { Ask(eMonsterAIState::IDLE); }
};

class MonsterChaseState : public MonsterAiStateBase {
public:
    using MonsterAiStateBase::MonsterAiStateBase;
    engine::Vector2 targetChasePositon;
    void Enter() override {
        targetChasePositon = OwnerMonsterAI->GetChaseTargetPosition();
        OwnerMonsterAI->Walk(targetChasePositon, Arrival(this));
    }
    void Execute() override {
        if (!OwnerMonsterAI->IsInPatrolRange()) Ask(eMonsterAIState::BACK);
    }
    void Exit() override { OwnerMonsterAI->StopWalk(); }
    void OnReachTargetPos() { Ask(eMonsterAIState::FIGHT); }
};

class MonsterFightState : public MonsterAiStateBase {
public:
    using MonsterAiStateBase::MonsterAiStateBase;
    float nextAttackTime = 0, nextCheckEnemyTime = 0;
    bool CheckTransition() override { return Owner && Owner->ObState != ObjectState::Attack; }
    void Execute() override {
        if (!OwnerMonsterAI->IsInPatrolRange()) {
            Ask(eMonsterAIState::BACK);
            return;
        }
        bool ran = false;
        const bool found = EnemyCheck(nextCheckEnemyTime, &ran);
        if (ran && !found) {
            Ask(eMonsterAIState::IDLE);
            return;
        }
        Fight();
    }
    void Fight() {
        if (Now() < nextAttackTime) return;
        nextAttackTime = Now() + OwnerMonsterAI->AttackGap;
        if (Owner->IsInAttackState()) return;
        const int32_t skill = OwnerMonsterAI->GetNextSkillID();
        if (skill == 0) {
            Ask(eMonsterAIState::IDLE);
            return;
        }
        const auto* table = LoadConfigManager::MonsterSkillContainer;
        const T_base_monster_skill* row = table ? table->dict.Get(skill) : nullptr;
        if (!row) return;
        const T_base_skill_release* record = nullptr;
        if (PlayerSkillsData* data = GameDataManager::skillsData.get())
            if (const T_base_skill_release* const* r = data->DicSkillRelease.Find(row->BASE_SKILL_ID)) record = *r;
        if (!record) {
            Ask(eMonsterAIState::IDLE);
            return;
        }
        OwnerMonsterAI->ChaseRaius = float(record->CASTING_DISTANCE) * 0.1f * 0.8f;
        BaseController* target = OwnerMonsterAI->GetMonsterTarget();
        if (!target || !target->IsValid()) {
            Ask(eMonsterAIState::IDLE);
            return;
        }
        if (std::sqrt(Sqr(Ground(target), Ground(Owner))) > float(record->CASTING_DISTANCE) * 0.1f) {
            Ask(eMonsterAIState::CHASE);
            return;
        }
        Owner->LookAtTargePos(target->Position());
        PooledRelease info = SkillManager::GetSkillReleaseInfo(skill, true, false);
        if (!info) return;
        info->TargetID = target->FighterID;
        info->SkillTargetPos = Ground(target);
        if (SkillMgr* sk = SkillMgr::Of(Owner)) sk->SynchronizeServerSkillRelease(*info);
    }
};

class MonsterBackState : public MonsterAiStateBase {
public:
    using MonsterAiStateBase::MonsterAiStateBase;
    engine::Vector2 targetBackPositon;
    void Enter() override {
        OwnerMonsterAI->ClearTaregt();
        targetBackPositon = OwnerMonsterAI->GetBackPosition();
        OwnerMonsterAI->Walk(targetBackPositon, Arrival(this));
    }
    void OnReachTargetPos() { Ask(eMonsterAIState::IDLE); }
};

}  // namespace

StandaloneMonsterAI::~StandaloneMonsterAI() { Clear(); }

void StandaloneMonsterAI::InitAIParams(engine::Vector2 bornPos, float patrolDis, float checkEnemyGap, float viewdis,
                                       float minIdle, float maxIdle, float attackGap,
                                       const std::vector<int32_t>* ownedSkill) {
    PatrolCenter2dPosition = bornPos;
    PatrolCenter3dPosition = engine::Vector3(bornPos.x, 0, bornPos.y);
    PatrolRadius = patrolDis;
    CheckEnemyGap = checkEnemyGap;
    ViewDistance = viewdis;
    MinIdleTime = minIdle;
    MaxIdleTime = maxIdle;
    AttackGap = attackGap;
    ownedSkills = ownedSkill;
}

void StandaloneMonsterAI::InitAI() {
    mMachine = std::make_unique<Machine>(Self);
    mMachine->AddState(eMonsterAIState::IDLE, std::make_shared<MonsterIdleState>(this));
    const BaseAttrInfo* attr = Self ? Self->BaseAttr() : nullptr;
    if (attr && attr->MOVE_SPEED / Astar::Scale > 0) {
        mMachine->AddState(eMonsterAIState::PATROL, std::make_shared<MonsterPatrolState>(this));
        mMachine->AddState(eMonsterAIState::FIGHT, std::make_shared<MonsterFightState>(this));
        mMachine->AddState(eMonsterAIState::CHASE, std::make_shared<MonsterChaseState>(this));
        mMachine->AddState(eMonsterAIState::BACK, std::make_shared<MonsterBackState>(this));
    }
    curState = eMonsterAIState::IDLE;
    mMachine->SetCurrState(mMachine->GetState(eMonsterAIState::IDLE));
    mMachine->Start();
}

void StandaloneMonsterAI::Update() {
    if (mMachine) mMachine->Step();
}

bool StandaloneMonsterAI::CheckCanTransition(eMonsterAIState state) const {
    if (!mMachine) return false;
    auto s = mMachine->GetState(state);
    if (!s) return false;
    return state == eMonsterAIState::BACK || s->CheckTransition();
}

void StandaloneMonsterAI::ChangeState(eMonsterAIState state) {
    if (!CheckCanTransition(state) || state == curState) return;
    curState = state;
    mMachine->ChangeState(state);
}

void StandaloneMonsterAI::Clear() {
    SelfTarget = nullptr;
    if (mMachine) mMachine->Clear();
}

int32_t StandaloneMonsterAI::GetNextSkillID() const {
    if (!ownedSkills || ownedSkills->empty()) return 0;
    return (*ownedSkills)[size_t(engine::Random::Range(0, int(ownedSkills->size())))];
}

BaseController* StandaloneMonsterAI::GetMonsterTarget() {
    if (!SelfTarget || !SelfTarget->IsValid()) {
        SelfTarget = nullptr;
        SelfTarget = SearchNearTarget(1);
    }
    return SelfTarget;
}

BaseController* StandaloneMonsterAI::SearchNearTarget(int32_t) {
    PlayerManager* registry = PlayerManager::Instance();
    BaseController* best = nullptr;
    float bestD = 0;
    if (registry && Self) {
        for (const auto& [id, bc] : registry->Recipients) {
            if (!bc || !bc->IsValid() || bc->ObType != eObjectType::MajorCharacter) continue;
            const float d = Sqr(Ground(bc), Ground(Self));
            if (d > ViewDistance * ViewDistance) continue;
            if (!best || d < bestD) {
                best = bc;
                bestD = d;
            }
        }
    }
    SelfTarget = best;
    return best;
}

bool StandaloneMonsterAI::IsInPatrolRange() const {
    if (!Self) return false;
    return Sqr(Ground(Self), PatrolCenter2dPosition) <= PatrolRadius * PatrolRadius;
}

engine::Vector2 StandaloneMonsterAI::GetPatrolTargetPos() const {
    const engine::Vector2 u = engine::Random::insideUnitCircle();
    return {PatrolCenter2dPosition.x + u.x * PatrolRadius, PatrolCenter2dPosition.y + u.y * PatrolRadius};
}

engine::Vector2 StandaloneMonsterAI::GetChaseTargetPosition() const {
    if (!SelfTarget || !Self) return {};
    return Util::GetBetweenPointFromStartVector2D(SelfTarget->Position(), Self->Position(), ChaseRaius);
}

void StandaloneMonsterAI::Walk(engine::Vector2 goal, std::function<void()> onReach) {
    if (Self && AImgr::World) AImgr::World->MoveWithArrival(*Self, goal, std::move(onReach));
}

void StandaloneMonsterAI::StopWalk() {
    if (Self && AImgr::World) AImgr::World->StopWithoutDone(*Self);
}
