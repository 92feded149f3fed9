/*
 * Steers one monster on the client through a state machine: idling leads to patrol or fight, a
 * fight turns into a chase when the target is beyond casting reach, and straying from the patrol
 * circle leads to a walk back to its centre. The states hold the decisions and their timers, while
 * the StandaloneMonsterAI they point to holds the shared target, the radii and the walking calls.
 * A state asks for its successor through ChangeState, which may refuse. InitAIParams has to run
 * before InitAI, and Update then steps the machine.
 */
#include "world/ai/monster/StandaloneMonsterAI.h"

#include <cmath>

#include "common/Util.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_monster_skill.h"
#include "config/tables/T_base_skill_release.h"
#include "core/data/GameDataManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "hotfix/Hook.h"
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
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__MonsterAiStateBase__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Enter() override { CORV_HOTFIX_HOOK(void, "__MonsterAiStateBase__Enter_Void__Delegate", this); }
    void Execute() override { CORV_HOTFIX_HOOK(void, "__MonsterAiStateBase__Execute_Void__Delegate", this); }
    void Exit() override { CORV_HOTFIX_HOOK(void, "__MonsterAiStateBase__Exit_Void__Delegate", this); }

protected:
    // The request can be refused by CheckCanTransition, and then the current state simply goes on.
    // Callers with more work below return after asking, so that the rest of the step does not act
    // for a state already left.
    void Ask(eMonsterAIState s) const {
        CORV_HOTFIX_HOOK(void, "__MonsterAiStateBase__Ask_Object_Void__Delegate", this, s);
        OwnerMonsterAI->ChangeState(s);
    }
    // At most once every 2 s: true when the check ran and found a target; ran tells whether it ran.
    bool EnemyCheck(float& nextCheck, bool* ran = nullptr) const {
        CORV_HOTFIX_HOOK(bool, "__MonsterAiStateBase__EnemyCheck_Single_Boolean_Boolean__Delegate", this, nextCheck,
                         ran);
        // nextCheck belongs to the calling state and is not reset on entry, so the wait carries
        // over from its last visit. A check at 10.0 s sets 12.0, and the next one runs once the
        // time is past 12.0.
        if (Now() <= nextCheck) {
            if (ran) *ran = false;
            return false;
        }
        nextCheck = Now() + 2.0f;
        if (ran) *ran = true;
        // A target already held counts as found while it is valid, even beyond the view distance,
        // because only a new search measures distance.
        return OwnerMonsterAI->GetMonsterTarget() != nullptr;
    }
    void IdleAnimation() const {
        CORV_HOTFIX_HOOK(void, "__MonsterAiStateBase__IdleAnimation_Void__Delegate", this);
        if (Owner && Owner->sg) Owner->sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    }
    // The arrival action of a walk, safe once the state has gone.
    template <class S>
    std::function<void()> Arrival(S* self) const {
        // The action keeps a raw state pointer, so a weak reference guards it: once the state is
        // destroyed, a late arrival does nothing. A strong reference would keep the state alive
        // with a pointer to an AI that may be gone.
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
        CORV_HOTFIX_HOOK(void, "__MonsterIdleState__Enter_Void__Delegate", this);
        // Forgetting the target makes the next enemy check search afresh within the view distance
        // instead of returning the old one.
        OwnerMonsterAI->ClearTaregt();
        IdleAnimation();
        EndTime = Now() + engine::Random::Range(OwnerMonsterAI->MinIdleTime, OwnerMonsterAI->MaxIdleTime);
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__MonsterIdleState__Execute_Void__Delegate", this);
        // A monster that cannot move has no PATROL state, so from EndTime on this request is
        // refused at each step and the monster stays idle; the return then skips the two checks
        // below.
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

// Walks to one random point and goes idle on arrival, so patrolling is a chain of single walks
// with idle pauses between them. Leaving the circle or finding an enemy ends a walk early.
class MonsterPatrolState : public MonsterAiStateBase {
public:
    using MonsterAiStateBase::MonsterAiStateBase;
    engine::Vector2 targetPatrolPositon;
    float nextCheckEnemyTime = 0;
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__MonsterPatrolState__Enter_Void__Delegate", this);
        OwnerMonsterAI->ClearTaregt();
        targetPatrolPositon = OwnerMonsterAI->GetPatrolTargetPos();
        OwnerMonsterAI->Walk(targetPatrolPositon, Arrival(this));
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__MonsterPatrolState__Execute_Void__Delegate", this);
        if (!OwnerMonsterAI->IsInPatrolRange()) {
            Ask(eMonsterAIState::BACK);
            return;
        }
        if (EnemyCheck(nextCheckEnemyTime)) Ask(eMonsterAIState::FIGHT);
    }
    void OnReachTargetPos() {
        CORV_HOTFIX_HOOK(void, "__MonsterPatrolState__OnReachTargetPos_Void__Delegate", this);
        Ask(eMonsterAIState::IDLE);
    }
};

// The goal is fixed on entry and not aimed again while the target moves. Arrival asks for FIGHT,
// which measures the distance anew and asks for another chase if the target has gone too far.
class MonsterChaseState : public MonsterAiStateBase {
public:
    using MonsterAiStateBase::MonsterAiStateBase;
    engine::Vector2 targetChasePositon;
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__MonsterChaseState__Enter_Void__Delegate", this);
        targetChasePositon = OwnerMonsterAI->GetChaseTargetPosition();
        OwnerMonsterAI->Walk(targetChasePositon, Arrival(this));
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__MonsterChaseState__Execute_Void__Delegate", this);
        if (!OwnerMonsterAI->IsInPatrolRange()) Ask(eMonsterAIState::BACK);
    }
    void Exit() override {
        CORV_HOTFIX_HOOK(void, "__MonsterChaseState__Exit_Void__Delegate", this);
        OwnerMonsterAI->StopWalk();
    }
    void OnReachTargetPos() {
        CORV_HOTFIX_HOOK(void, "__MonsterChaseState__OnReachTargetPos_Void__Delegate", this);
        Ask(eMonsterAIState::FIGHT);
    }
};

class MonsterFightState : public MonsterAiStateBase {
public:
    using MonsterAiStateBase::MonsterAiStateBase;
    float nextAttackTime = 0, nextCheckEnemyTime = 0;
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__MonsterFightState__CheckTransition_Boolean__Delegate", this);
        // While an attack is still playing, FIGHT cannot be entered and the asking state stays
        // current.
        return Owner && Owner->ObState != ObjectState::Attack;
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__MonsterFightState__Execute_Void__Delegate", this);
        if (!OwnerMonsterAI->IsInPatrolRange()) {
            Ask(eMonsterAIState::BACK);
            return;
        }
        bool ran = false;
        const bool found = EnemyCheck(nextCheckEnemyTime, &ran);
        // ran separates a check that found nobody from one that was not due yet. Without it the
        // fight would drop to idle on the steps between two checks.
        if (ran && !found) {
            Ask(eMonsterAIState::IDLE);
            return;
        }
        Fight();
    }
    void Fight() {
        CORV_HOTFIX_HOOK(void, "__MonsterFightState__Fight_Void__Delegate", this);
        if (Now() < nextAttackTime) return;
        // The gap is charged before the tests below, so an attempt that fails or turns into a
        // chase uses it up too. With AttackGap 3, a try at 10 s that starts a chase blocks casting
        // until 13 s, even if the chase ends at 11 s.
        nextAttackTime = Now() + OwnerMonsterAI->AttackGap;
        if (Owner->IsInAttackState()) return;
        // The skill is drawn again for each attempt, so the reach may differ from the one the last
        // chase was made for.
        const int32_t skill = OwnerMonsterAI->GetNextSkillID();
        if (skill == 0) {
            Ask(eMonsterAIState::IDLE);
            return;
        }
        const auto* table = LoadConfigManager::MonsterSkillContainer;
        const T_base_monster_skill* row = table ? table->dict.Get(skill) : nullptr;
        // A missing monster skill row only skips this attempt, while a missing release record
        // below ends the fight.
        if (!row) return;
        const T_base_skill_release* record = nullptr;
        if (PlayerSkillsData* data = GameDataManager::skillsData.get())
            if (const T_base_skill_release* const* r = data->DicSkillRelease.Find(row->BASE_SKILL_ID)) record = *r;
        if (!record) {
            Ask(eMonsterAIState::IDLE);
            return;
        }
        // Has to be set before CHASE is asked for, since entering that state reads it. The table
        // counts in tenths: a CASTING_DISTANCE of 50 gives a reach of 5.0 and a chase radius of
        // 4.0, which leaves a margin inside the reach.
        OwnerMonsterAI->ChaseRaius = float(record->CASTING_DISTANCE) * 0.1f * 0.8f;
        BaseController* target = OwnerMonsterAI->GetMonsterTarget();
        if (!target || !target->IsValid()) {
            Ask(eMonsterAIState::IDLE);
            return;
        }
        // Sqr yields a squared ground distance, hence the root. A target exactly at the reach is
        // still cast at.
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

// Has no Execute of its own, so on the way home it neither looks for enemies nor tests the circle.
// A target near the edge therefore cannot draw the monster out again before it arrives and goes
// idle.
class MonsterBackState : public MonsterAiStateBase {
public:
    using MonsterAiStateBase::MonsterAiStateBase;
    engine::Vector2 targetBackPositon;
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__MonsterBackState__Enter_Void__Delegate", this);
        OwnerMonsterAI->ClearTaregt();
        targetBackPositon = OwnerMonsterAI->GetBackPosition();
        OwnerMonsterAI->Walk(targetBackPositon, Arrival(this));
    }
    void OnReachTargetPos() {
        CORV_HOTFIX_HOOK(void, "__MonsterBackState__OnReachTargetPos_Void__Delegate", this);
        Ask(eMonsterAIState::IDLE);
    }
};

}  // namespace

// Clears the machine while the other members still exist, as the states hold a raw pointer to this
// object.
StandaloneMonsterAI::~StandaloneMonsterAI() { Clear(); }

// The skill list is kept as a pointer and not copied, so it has to outlive its use here. Null or
// an empty list is accepted and makes GetNextSkillID answer 0.
void StandaloneMonsterAI::InitAIParams(engine::Vector2 bornPos, float patrolDis, float checkEnemyGap, float viewdis,
                                       float minIdle, float maxIdle, float attackGap,
                                       const std::vector<int32_t>* ownedSkill) {
    CORV_HOTFIX_HOOK(
        void,
        "__StandaloneMonsterAI__InitAIParams_Object_Single_Single_Single_Single_Single_Single_List_Void__Delegate",
        this, bornPos, patrolDis, checkEnemyGap, viewdis, minIdle, maxIdle, attackGap, ownedSkill);
    PatrolCenter2dPosition = bornPos;
    // The second ground coordinate becomes the world's z: (12, 7) turns into (12, 0, 7).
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
    CORV_HOTFIX_HOOK(void, "__StandaloneMonsterAI__InitAI_Void__Delegate", this);
    mMachine = std::make_unique<Machine>(Self);
    mMachine->AddState(eMonsterAIState::IDLE, std::make_shared<MonsterIdleState>(this));
    const BaseAttrInfo* attr = Self ? Self->BaseAttr() : nullptr;
    // Without a positive speed, or without attributes, IDLE is the only state registered. Requests
    // for the others then fail in CheckCanTransition and the monster stays where it is.
    if (attr && attr->MOVE_SPEED / Astar::Scale > 0) {
        mMachine->AddState(eMonsterAIState::PATROL, std::make_shared<MonsterPatrolState>(this));
        mMachine->AddState(eMonsterAIState::FIGHT, std::make_shared<MonsterFightState>(this));
        mMachine->AddState(eMonsterAIState::CHASE, std::make_shared<MonsterChaseState>(this));
        mMachine->AddState(eMonsterAIState::BACK, std::make_shared<MonsterBackState>(this));
    }
    // Set by hand because the first state does not pass through ChangeState, which compares
    // requests with this field. A value left from an earlier run would make it ignore a real
    // change.
    curState = eMonsterAIState::IDLE;
    mMachine->SetCurrState(mMachine->GetState(eMonsterAIState::IDLE));
    mMachine->Start();
}

void StandaloneMonsterAI::Update() {
    CORV_HOTFIX_HOOK(void, "__StandaloneMonsterAI__Update_Void__Delegate", this);
    if (mMachine) mMachine->Step();
}

bool StandaloneMonsterAI::CheckCanTransition(eMonsterAIState state) const {
    CORV_HOTFIX_HOOK(bool, "__StandaloneMonsterAI__CheckCanTransition_Object_Boolean__Delegate", this, state);
    if (!mMachine) return false;
    auto s = mMachine->GetState(state);
    if (!s) return false;
    // BACK overrides the state's own say, but it still has to be registered.
    return state == eMonsterAIState::BACK || s->CheckTransition();
}

void StandaloneMonsterAI::ChangeState(eMonsterAIState state) {
    CORV_HOTFIX_HOOK(void, "__StandaloneMonsterAI__ChangeState_Object_Void__Delegate", this, state);
    // Asking for the current state does nothing, so its Enter does not run again and its timers
    // are kept.
    if (!CheckCanTransition(state) || state == curState) return;
    // Recorded before the machine switches, so a request made from within Enter or Exit is judged
    // against the new state.
    curState = state;
    mMachine->ChangeState(state);
}

void StandaloneMonsterAI::Clear() {
    CORV_HOTFIX_HOOK(void, "__StandaloneMonsterAI__Clear_Void__Delegate", this);
    SelfTarget = nullptr;
    // The machine object itself is kept, so machine() stays non-null after a Clear.
    if (mMachine) mMachine->Clear();
}

int32_t StandaloneMonsterAI::GetNextSkillID() const {
    CORV_HOTFIX_HOOK(int32_t, "__StandaloneMonsterAI__GetNextSkillID_Int32__Delegate", this);
    if (!ownedSkills || ownedSkills->empty()) return 0;
    // Relies on the integer Range leaving out its upper bound: with three skills the index is 0, 1
    // or 2.
    return (*ownedSkills)[size_t(engine::Random::Range(0, int(ownedSkills->size())))];
}

BaseController* StandaloneMonsterAI::GetMonsterTarget() {
    CORV_HOTFIX_HOOK(BaseController*, "__StandaloneMonsterAI__GetMonsterTarget_BaseController__Delegate", this);
    if (!SelfTarget || !SelfTarget->IsValid()) {
        SelfTarget = nullptr;
        SelfTarget = SearchNearTarget(1);
    }
    return SelfTarget;
}

BaseController* StandaloneMonsterAI::SearchNearTarget(int32_t arg0) {
    CORV_HOTFIX_HOOK(BaseController*, "__StandaloneMonsterAI__SearchNearTarget_Int32_BaseController__Delegate", this,
                     arg0);
    PlayerManager* registry = PlayerManager::Instance();
    BaseController* best = nullptr;
    float bestD = 0;
    if (registry && Self) {
        for (const auto& [id, bc] : registry->Recipients) {
            if (!bc || !bc->IsValid() || bc->ObType != eObjectType::MajorCharacter) continue;
            const float d = Sqr(Ground(bc), Ground(Self));
            // Squares are compared to spare a root. With a view distance of 8 the limit is 64, so
            // a player 6 and 5 units away on the two axes (61) is kept.
            if (d > ViewDistance * ViewDistance) continue;
            if (!best || d < bestD) {
                best = bc;
                bestD = d;
            }
        }
    }
    // Stored even when nothing was found, so a failed search also drops the earlier target.
    SelfTarget = best;
    return best;
}

bool StandaloneMonsterAI::IsInPatrolRange() const {
    CORV_HOTFIX_HOOK(bool, "__StandaloneMonsterAI__IsInPatrolRange_Boolean__Delegate", this);
    if (!Self) return false;
    // The edge counts as inside: with radius 10, a monster 6 and 8 units off the centre gives 100
    // <= 100.
    return Sqr(Ground(Self), PatrolCenter2dPosition) <= PatrolRadius * PatrolRadius;
}

engine::Vector2 StandaloneMonsterAI::GetPatrolTargetPos() const {
    CORV_HOTFIX_HOOK(engine::Vector2, "__StandaloneMonsterAI__GetPatrolTargetPos_Object__Delegate", this);
    const engine::Vector2 u = engine::Random::insideUnitCircle();
    // Scaling a point of the unit circle keeps the goal within the patrol circle. Centre (20, 30),
    // radius 10 and u (0.5, -0.2) give (25, 28).
    return {PatrolCenter2dPosition.x + u.x * PatrolRadius, PatrolCenter2dPosition.y + u.y * PatrolRadius};
}

engine::Vector2 StandaloneMonsterAI::GetChaseTargetPosition() const {
    CORV_HOTFIX_HOOK(engine::Vector2, "__StandaloneMonsterAI__GetChaseTargetPosition_Object__Delegate", this);
    // Uses the held target without searching; the fight step that asks for the chase has just
    // confirmed it and set ChaseRaius.
    if (!SelfTarget || !Self) return {};
    return Util::GetBetweenPointFromStartVector2D(SelfTarget->Position(), Self->Position(), ChaseRaius);
}

void StandaloneMonsterAI::Walk(engine::Vector2 goal, std::function<void()> onReach) {
    CORV_HOTFIX_HOOK(void, "__StandaloneMonsterAI__Walk_Object_Action_Void__Delegate", this, goal, onReach);
    // Without a monster or a movement world the arrival action is dropped, so the walking state
    // gets no arrival and depends on its own Execute to move on.
    if (Self && AImgr::World) AImgr::World->MoveWithArrival(*Self, goal, std::move(onReach));
}

void StandaloneMonsterAI::StopWalk() {
    CORV_HOTFIX_HOOK(void, "__StandaloneMonsterAI__StopWalk_Void__Delegate", this);
    if (Self && AImgr::World) AImgr::World->StopWithoutDone(*Self);
}
