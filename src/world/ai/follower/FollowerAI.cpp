/*
 * Drives the partners, summons and elves that follow a master: walking after it, fighting beside
 * it or circling it. Each kind fills a state machine in InitAI, and Update steps it. A state
 * weighs the distance to the master, the master's target and the owner's kind, then asks for the
 * next state through ChangeState, which may refuse. States share one target, SelfTarget in the
 * follower AI: Fight has it picked and the chase reads it. Walks report back through an arrival
 * callback; when walking will not do, the follower is set straight onto the master or target.
 */
#include "world/ai/follower/FollowerAI.h"

#include <cmath>
#include <limits>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_monster_skill.h"
#include "config/tables/T_base_skill_release.h"
#include "config/tables/T_base_zd_skill.h"
#include "core/data/GameDataManager.h"
#include "engine/Clock.h"
#include "engine/Random.h"
#include "features/partner/NewPartnerData.h"
#include "hotfix/Hook.h"
#include "world/ai/AImgr.h"
#include "world/combat/CombatWorldLinks.h"
#include "world/combat/DamageProcess.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/combat/SkillMgr.h"
#include "world/combat/SkillProcess.h"
#include "world/combat/WorldServices.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/ElfController.h"
#include "world/entity/controller/Health.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"
#include "world/entity/controller/WorldObjectTypes.h"
#include "world/scene/Astar.h"
#include "world/scene/MapManager.h"

using C = FollowConst;

namespace {

float Now() { return engine::Time().time(); }

using ai_detail::Ground;
constexpr auto Sqr = ai_detail::GroundSqr;

// Scales a point of the unit disc by r and shifts it to c. With c (100, 50), r 2 and a drawn point
// (0.5, -0.5) the result is (101, 49). Each call draws again, so two calls for the same centre
// give different goals.
engine::Vector2 RandomInDisc(engine::Vector2 c, float r) {
    const engine::Vector2 u = engine::Random::insideUnitCircle();
    return {c.x + u.x * r, c.y + u.y * r};
}

// The goal itself when walkable, else the first walkable cell on the line back toward the
// follower; none when the line has none.
std::optional<engine::Vector2> Walkable(engine::Vector2 goal, engine::Vector2 from) {
    if (!Astar::IsBlock(goal.x / 25, goal.y / 25, Astar::Scale)) return goal;
    // World coordinates become cell indices by * Scale / 25, cut to whole cells, and the line
    // below goes back by * 25 / Scale. An x of 50 is cell 2 * Scale and comes back as 50; an x
    // between two cells comes back as the cell's own coordinate, not the exact goal. Both
    // conversions must change together.
    const auto cell = Astar::GetWalkabelEnd(int(from.x * Astar::Scale / 25), int(from.y * Astar::Scale / 25),
                                            int(goal.x * Astar::Scale / 25), int(goal.y * Astar::Scale / 25));
    if (!cell) return std::nullopt;
    return engine::Vector2{float((*cell)[0]) * 25 / Astar::Scale, float((*cell)[1]) * 25 / Astar::Scale};
}

// A null controller or one that is not an ElfController counts as the plain Elf type, so callers
// can switch on the result without a check of their own.
eElfType ElfTypeOf(const BaseController* bc) {
    const auto* elf = dynamic_cast<const ElfController*>(bc);
    return elf ? elf->ElfType : eElfType::Elf;
}

bool MasterIsMajor(const BaseController* master) { return master && master->ObType == eObjectType::MajorCharacter; }

// The base of the follow states: owner, id and the follower AI of the owner.
class FollowAiStateBase : public common::IState<BaseController, eFollowState> {
public:
    // By default a state may be entered at any time. States that override this put a minimum time
    // between two entries.
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__FollowAiStateBase__CheckTransition_Boolean__Delegate", this);
        return true;
    }
    void Enter() override { CORV_HOTFIX_HOOK(void, "__FollowAiStateBase__Enter_Void__Delegate", this); }
    void Execute() override { CORV_HOTFIX_HOOK(void, "__FollowAiStateBase__Execute_Void__Delegate", this); }
    void Exit() override { CORV_HOTFIX_HOOK(void, "__FollowAiStateBase__Exit_Void__Delegate", this); }

protected:
    // Looked up afresh on every call rather than kept, so a state never holds a pointer to an AI
    // that has since been replaced. Null when the owner has no components or its follow AI is of
    // another type; the helpers below then do nothing or answer with a neutral value.
    FollowerAIBase* ai() const {
        CORV_HOTFIX_HOOK(FollowerAIBase*, "__FollowAiStateBase__ai_FollowerAIBase__Delegate", this);
        return Owner && Owner->components ? dynamic_cast<FollowerAIBase*>(Owner->components->followAI.get()) : nullptr;
    }
    // A request, not a command: ChangeState drops it when the state is missing, is already current
    // or refuses entry. Code after an Ask still runs, so callers return themselves when nothing
    // more should happen in this step.
    void Ask(eFollowState s) const {
        CORV_HOTFIX_HOOK(void, "__FollowAiStateBase__Ask_Object_Void__Delegate", this, s);
        if (FollowerAIBase* f = ai()) f->ChangeState(s);
    }
    // Squared ground distance, to be compared with the squared limits only. Without a master it is
    // 0, which reads as standing next to it, so Far() is false and no follow is started.
    float MasterSqr() const {
        CORV_HOTFIX_HOOK(float, "__FollowAiStateBase__MasterSqr_Single__Delegate", this);
        FollowerAIBase* f = ai();
        BaseController* m = f ? f->Master() : nullptr;
        return m ? Sqr(Ground(Owner), Ground(m)) : 0;
    }
    bool Far() const {
        CORV_HOTFIX_HOOK(bool, "__FollowAiStateBase__Far_Boolean__Delegate", this);
        return MasterSqr() > C::Follower_MaxFollowSqrDistance;
    }
    bool MasterHasTarget() const {
        CORV_HOTFIX_HOOK(bool, "__FollowAiStateBase__MasterHasTarget_Boolean__Delegate", this);
        FollowerAIBase* f = ai();
        return f && f->GetMaterTarget();
    }
    bool IsSummon() const {
        CORV_HOTFIX_HOOK(bool, "__FollowAiStateBase__IsSummon_Boolean__Delegate", this);
        return Owner->ObType == eObjectType::Summon;
    }
    bool IsPartner() const {
        CORV_HOTFIX_HOOK(bool, "__FollowAiStateBase__IsPartner_Boolean__Delegate", this);
        return Owner->ObType == eObjectType::Partner;
    }
    bool IsElf() const {
        CORV_HOTFIX_HOOK(bool, "__FollowAiStateBase__IsElf_Boolean__Delegate", this);
        return Owner->ObType == eObjectType::Elf;
    }
    // Asks the world each time instead of remembering the answer. With no world set the summon
    // counts as one that does not follow.
    bool SummonFollows() const {
        CORV_HOTFIX_HOOK(bool, "__FollowAiStateBase__SummonFollows_Boolean__Delegate", this);
        return AImgr::World && AImgr::World->SummonFollowerType(Owner) == int32_t(eSummonFollowType::Follow);
    }
    // The nearest pickable drop within range of the follower, only when it also lies within that range of the master.
    bool DropNearBoth(int range) const {
        CORV_HOTFIX_HOOK(bool, "__FollowAiStateBase__DropNearBoth_Int32_Boolean__Delegate", this, range);
        FollowerAIBase* f = ai();
        BaseController* m = f ? f->Master() : nullptr;
        if (!AImgr::World || !MasterIsMajor(m)) return false;
        const std::optional<AIDropView> d = AImgr::World->GetNearDropItem(range, Owner->Position(), f->_pickFilterFun);
        if (!d) return false;
        // The drop view holds ground coordinates, so its y is set against the master's z. Only the
        // nearest drop is tried: with range 20, one that lies 19 from the follower but 21 from the
        // master gives false.
        const float dx = d->x - m->Position().x, dz = d->y - m->Position().z;
        return std::sqrt(dx * dx + dz * dz) < float(range);
    }
    void GoIdleAnimation() const {
        CORV_HOTFIX_HOOK(void, "__FollowAiStateBase__GoIdleAnimation_Void__Delegate", this);
        if (Owner->sg) Owner->sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    }
};

class FollowIdleState : public FollowAiStateBase {
public:
    float EndTime = 0;
    int c_pickDistance = 20;
    // Drops the target of the last fight, so that the next one picks anew, and draws a fresh
    // length for this rest.
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__FollowIdleState__Enter_Void__Delegate", this);
        if (FollowerAIBase* f = ai()) f->ClearTaregt();
        GoIdleAnimation();
        EndTime = Now() + engine::Random::Range(C::Follower_MinIdleTime, C::Follower_MaxIdleTime);
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__FollowIdleState__Execute_Void__Delegate", this);
        // When the rest is over the follower asks to walk, but the checks below still run. For a
        // partner within range whose master has a target, the later request for FIGHT can
        // therefore replace this one in the same step.
        if (Now() > EndTime) Ask(eFollowState::FOLLOW);
        if (IsSummon()) {
            if (!SummonFollows()) {
                // A summon that does not follow never rests long: it asks for FIGHT on every step,
                // whatever the distance to its master, until the entry gap of that state lets it
                // in.
                Ask(eFollowState::FIGHT);
                return;
            }
        }
        if (IsSummon() || IsPartner()) {
            if (Far())
                Ask(eFollowState::FOLLOW);
            else if (MasterHasTarget())
                Ask(eFollowState::FIGHT);
            return;
        }
        if (!IsElf()) return;
        if (Far()) {
            Ask(eFollowState::FOLLOW);
            return;
        }
        switch (ElfTypeOf(Owner)) {
            case eElfType::Elf:
            case eElfType::BaoBao:
                if (DropNearBoth(c_pickDistance)) Ask(eFollowState::PICKDROPITEM);
                break;
            case eElfType::NpcFollower:
                if (MasterHasTarget()) Ask(eFollowState::FIGHT);
                break;
            default: break;
        }
    }
};

class FollowFollowState : public FollowAiStateBase {
public:
    // The follow state of the owner's follower AI, or null.
    static FollowFollowState* FollowStateOf(engine::Ref<BaseController> owner) {
        CORV_HOTFIX_HOOK(FollowFollowState*,
                         "__FollowFollowState__FollowStateOf_BaseController_FollowFollowState__Delegate", nullptr,
                         owner);
        BaseController* bc = owner.get();
        auto* f = bc && bc->components ? dynamic_cast<FollowerAIBase*>(bc->components->followAI.get()) : nullptr;
        if (!f || !f->machine()) return nullptr;
        return dynamic_cast<FollowFollowState*>(f->machine()->GetState(eFollowState::FOLLOW).get());
    }

    float lastFollowTime = 0;
    int c_pickDistance = 8;
    // Shares lastFollowTime with FollowTarget, so the state opens at the same moment a new walk is
    // allowed. If the two used different gaps, the state could be entered while the walk in Enter
    // is turned down.
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__FollowFollowState__CheckTransition_Boolean__Delegate", this);
        return Now() >= lastFollowTime + C::Follower_FollowGap;
    }
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__FollowFollowState__Enter_Void__Delegate", this);
        if (FollowerAIBase* f = ai()) f->ClearTaregt();
        FollowTarget();
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__FollowFollowState__Execute_Void__Delegate", this);
        if (IsSummon()) {
            if (!SummonFollows()) {
                Ask(eFollowState::FIGHT);
            } else if (Far()) {
                Ask(eFollowState::FOLLOW);
            } else if (MasterHasTarget()) {
                Ask(eFollowState::FIGHT);
            }
            return;
        }
        if (IsPartner()) {
            const float d = MasterSqr();
            if (d > C::Follower_MaxFollowSqrDistance)
                FollowTarget();
            else if (d < C::Follower_MaxFollowSqrDistance)
                Ask(eFollowState::IDLE);
            else if (MasterHasTarget())
                Ask(eFollowState::FIGHT);
            return;
        }
        if (!IsElf()) return;
        // An elf that has fallen behind stays in this state and asks for a new walk on each step;
        // the gap in FollowTarget thins these out. Only once it is back in range does its type
        // decide what comes next.
        if (Far()) {
            FollowTarget();
            return;
        }
        switch (ElfTypeOf(Owner)) {
            case eElfType::Elf:
            case eElfType::BaoBao:
                if (DropNearBoth(c_pickDistance)) Ask(eFollowState::PICKDROPITEM);
                break;
            case eElfType::Magic: {
                FollowerAIBase* f = ai();
                if (f && f->IsMasterIdle()) Ask(eFollowState::SURROUND);
                break;
            }
            case eElfType::NpcFollower:
                if (MasterHasTarget()) Ask(eFollowState::FIGHT);
                break;
        }
    }
    // Reached from the arrival callback and also straight after a jump to the master. A partner is
    // left out of the change to IDLE because its Execute makes that change itself once it is
    // inside the follow distance.
    void OnReachTargetPos() {
        CORV_HOTFIX_HOOK(void, "__FollowFollowState__OnReachTargetPos_Void__Delegate", this);
        if (!Owner || !Owner->IsValid()) return;
        FollowerAIBase* f = ai();
        if (IsElf() && ElfTypeOf(Owner) == eElfType::Magic && f && f->IsMasterIdle()) {
            Ask(eFollowState::SURROUND);
            return;
        }
        if (!IsPartner()) Ask(eFollowState::IDLE);
    }
    void FollowTarget() {
        CORV_HOTFIX_HOOK(void, "__FollowFollowState__FollowTarget_Void__Delegate", this);
        if (Now() < lastFollowTime + C::Follower_FollowGap) return;
        // Stamped before the checks below, so an attempt that finds no master or no walkable goal
        // also uses up the gap. This keeps the path search from running on every step while the
        // follower is stuck.
        lastFollowTime = Now();
        FollowerAIBase* f = ai();
        BaseController* m = f ? f->Master() : nullptr;
        if (!f || !m || !AImgr::World) return;
        const std::optional<engine::Vector2> goal = Walkable(f->GetFollowPos(), Ground(Owner));
        if (!goal) return;
        // The limit is measured to the master, not to the random goal beside it. A follower that
        // is too far off, or whose goal cannot be reached, skips the walk and is put on the
        // master's position below.
        if (Sqr(Ground(Owner), Ground(m)) <= C::Follower_CanShiftSqrDis && Astar::IsReachable(Ground(Owner), *goal)) {
            // The owner's handle and this state, small enough for the callback to hold without
            // room of its own (a follower walks every few seconds): on arrival this state hears
            // of it while it is still the owner's follow state.
            AImgr::World->MoveWithArrival(*Owner, *goal, [owner = engine::Ref<BaseController>(Owner), self = this] {
                // The captured state is a plain pointer, so it is compared before it is used. If
                // the AI was cleared or rebuilt during the walk, the lookup gives null or another
                // state and the old address is not touched.
                if (FollowStateOf(owner) == self) self->OnReachTargetPos();
            });
            return;
        }
        // Goes to the master's exact position, not to the goal found above. No walk was started,
        // so no callback will come and the arrival step has to be run by hand.
        f->ForceToMasterPositon();
        OnReachTargetPos();
    }
};

class FollowChaseState : public FollowAiStateBase {
public:
    float LastChaseTime = 0;
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__FollowChaseState__Execute_Void__Delegate", this);
        // The chase does not pick a target; it needs the one that Fight left in SelfTarget. Once
        // that is gone there is nothing to run after and the follower goes back to IDLE.
        FollowerAIBase* f = ai();
        if (!f || !f->SelfTarget) {
            Ask(eFollowState::IDLE);
            return;
        }
        // The leash to the master comes before the target: beyond the fight distance the chase is
        // given up, even when the target is close.
        if (MasterSqr() > C::Follower_MaxFightSqrDistance) {
            Ask(eFollowState::FOLLOW);
            return;
        }
        if (std::sqrt(Sqr(Ground(Owner), Ground(f->SelfTarget))) <= C::Follower_ChaseRadius)
            ChaseTarget();
        else
            Ask(eFollowState::FIGHT);
    }
    void OnReachTargetPos() {
        CORV_HOTFIX_HOOK(void, "__FollowChaseState__OnReachTargetPos_Void__Delegate", this);
        Ask(eFollowState::FIGHT);
    }
    void ChaseTarget() {
        CORV_HOTFIX_HOOK(void, "__FollowChaseState__ChaseTarget_Void__Delegate", this);
        if (Now() < LastChaseTime + C::Follower_ChaseGap) return;
        // As in FollowTarget, the time is taken before the checks, so failed attempts are held to
        // the same gap as successful ones.
        LastChaseTime = Now();
        FollowerAIBase* f = ai();
        if (!f || !f->SelfTarget || !AImgr::World) return;
        const std::optional<engine::Vector2> goal = Walkable(f->GetChaseTargetPos(), Ground(Owner));
        if (!goal) return;
        if (Sqr(Ground(Owner), Ground(f->SelfTarget)) <= C::Follower_CanShiftSqrDis &&
            Astar::IsReachable(Ground(Owner), *goal)) {
            // The move under way is stopped before the new one is given, so that two walks with
            // their own callbacks do not overlap.
            AImgr::World->StopWithoutDone(*Owner);
            // The callback holds the state weakly: it neither keeps the state alive after its
            // machine is gone nor calls into one that has been destroyed.
            std::weak_ptr<FollowChaseState> self =
                std::static_pointer_cast<FollowChaseState>(f->machine()->GetState(eFollowState::CHASE));
            AImgr::World->MoveWithArrival(*Owner, *goal, [self] {
                if (auto s = self.lock()) s->OnReachTargetPos();
            });
            return;
        }
        // Too far to walk or no way through: the follower is set on the target itself, and the
        // arrival step is called here because no walk will report it.
        f->ForceToTargetPosition();
        OnReachTargetPos();
    }
};

class FollowFightState : public FollowAiStateBase {
public:
    float lastFightTime = 0;
    // The gap counts from the last entry into FIGHT, not from the last skill or from leaving the
    // state. A follower that goes from FIGHT to CHASE and catches up at once may be refused until
    // the gap is over and has to ask again.
    bool CheckTransition() override {
        CORV_HOTFIX_HOOK(bool, "__FollowFightState__CheckTransition_Boolean__Delegate", this);
        return Now() >= lastFightTime + C::Follower_FollowGap;
    }
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__FollowFightState__Enter_Void__Delegate", this);
        lastFightTime = Now();
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__FollowFightState__Execute_Void__Delegate", this);
        // A summon that does not follow is free of the leash and fights wherever it stands. All
        // others break off when the master is beyond the fight distance.
        if (!(IsSummon() && !SummonFollows()) && MasterSqr() > C::Follower_MaxFightSqrDistance) {
            Ask(eFollowState::FOLLOW);
            return;
        }
        Fight();
    }
    void Fight() {
        CORV_HOTFIX_HOOK(void, "__FollowFightState__Fight_Void__Delegate", this);
        FollowerAIBase* f = ai();
        // One skill at a time: while the owner is still in an attack, no skill is picked and the
        // state just waits for the next step.
        if (!f || Owner->IsInAttackState()) return;
        const int32_t skillID = f->GetNextSkillId();
        // 0 means no skill can be used now. A partner stays in FIGHT and tries again on the next
        // step, while summons and elves go to rest.
        if (skillID == 0) {
            if (!IsPartner()) Ask(eFollowState::IDLE);
            return;
        }
        const T_base_skill_release* record = nullptr;
        // The release table is keyed by base skill, while the picker returns the kind's own skill
        // id, so the id is mapped first. Without a record the side the skill aims at is unknown,
        // and the fight ends.
        if (PlayerSkillsData* data = GameDataManager::skillsData.get())
            if (const T_base_skill_release* const* r = data->DicSkillRelease.Find(f->GetBaseSkillID(skillID))) record = *r;
        if (!record) {
            Ask(eFollowState::IDLE);
            return;
        }
        BaseController* target = f->GetFollowerTarget(record);
        if (!target || !target->IsValid()) return;
        // AttDist is a plain distance, hence the root; the follow and fight limits are squared.
        // Mixing the two kinds would quietly change the reach.
        if (std::sqrt(Sqr(Ground(Owner), Ground(target))) > C::Follower_AttDist) {
            Ask(eFollowState::CHASE);
            return;
        }
        // The skill's own id is passed on, not the base id used for the lookup. The last two
        // arguments are placeholders here: the three kinds hand them to their hook and do not use
        // them otherwise.
        f->UseSkill(skillID, record, target, false, {0, 0});
    }
};

class FollowSurroundState : public FollowAiStateBase {
public:
    float SurroundAngle = 0;
    int speed = 5;
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__FollowSurroundState__Enter_Void__Delegate", this);
        if (FollowerAIBase* f = ai()) f->ClearTaregt();
        GoIdleAnimation();
        SurroundTarget();
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__FollowSurroundState__Execute_Void__Delegate", this);
        if (!IsElf() || ElfTypeOf(Owner) != eElfType::Magic) return;
        FollowerAIBase* f = ai();
        BaseController* m = f ? f->Master() : nullptr;
        if (m && m->ObState == ObjectState::Run)
            Ask(eFollowState::FOLLOW);
        else
            SurroundTarget();
        if (MasterHasTarget()) Ask(eFollowState::FIGHT);
    }
    void SurroundTarget() {
        CORV_HOTFIX_HOOK(void, "__FollowSurroundState__SurroundTarget_Void__Delegate", this);
        // Moves on by 5 degrees per call, so a full circle takes 72 calls and its pace depends on
        // how often the machine steps, not on elapsed time. At 355 the sum 360 wraps to 0. The
        // angle advances before the goal is checked, so a blocked spot does not hold the circle
        // up, and it is kept between visits to this state.
        SurroundAngle = std::fmod(SurroundAngle + float(speed), 360.0f);
        FollowerAIBase* f = ai();
        if (!f) return;
        const std::optional<engine::Vector2> goal = Walkable(f->GetSurroundPos(SurroundAngle), Ground(Owner));
        if (!goal) return;
        // Sets the position directly instead of walking. The height is cut to a whole number, so
        // 12.7 becomes 12.
        Owner->SetPosition(engine::Vector3(goal->x, std::trunc(Owner->Position().y), goal->y));
    }
};

class FollowDropItemState : public FollowAiStateBase {
public:
    int c_pickDistance = 8;
    std::optional<AIDropView> drop_item;
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__FollowDropItemState__Enter_Void__Delegate", this);
        FollowerAIBase* f = ai();
        // Keeps a copied view of the drop, not a pointer into the world. The drop may vanish in
        // the meantime, which is why Execute asks for it again by its id.
        drop_item = AImgr::World && f ? AImgr::World->GetNearDropItem(c_pickDistance, Owner->Position(), f->_pickFilterFun)
                                      : std::nullopt;
        if (!drop_item) {
            Ask(eFollowState::IDLE);
            return;
        }
        if (std::sqrt(Sqr(Ground(Owner), {drop_item->x, drop_item->y})) > C::PICKITEM_DISTANCE) {
            std::weak_ptr<FollowDropItemState> self =
                std::static_pointer_cast<FollowDropItemState>(f->machine()->GetState(eFollowState::PICKDROPITEM));
            AImgr::World->MoveWithArrival(*Owner, {drop_item->x, drop_item->y}, [self] {
                if (auto s = self.lock()) s->OnReachTargetPos();
            });
            return;
        }
        if (!AImgr::World->PickDropItem(drop_item->DropID, Owner->Position(), C::PICKITEM_DISTANCE))
            Ask(eFollowState::IDLE);
    }
    void Execute() override {
        CORV_HOTFIX_HOOK(void, "__FollowDropItemState__Execute_Void__Delegate", this);
        if (Far()) {
            Ask(eFollowState::FOLLOW);
            return;
        }
        if (!drop_item || !AImgr::World || !AImgr::World->HasDrop(drop_item->DropID)) Ask(eFollowState::IDLE);
    }
    void OnReachTargetPos() {
        CORV_HOTFIX_HOOK(void, "__FollowDropItemState__OnReachTargetPos_Void__Delegate", this);
        if (!Owner || !drop_item || !AImgr::World) {
            Ask(eFollowState::IDLE);
            return;
        }
        if (std::sqrt(Sqr(Ground(Owner), {drop_item->x, drop_item->y})) < C::PICKITEM_DISTANCE)
            if (!AImgr::World->PickDropItem(drop_item->DropID, Owner->Position(), 3.0f)) Ask(eFollowState::IDLE);
        Ask(eFollowState::IDLE);
    }
};

// DEAD and ESCAPE clear the target on entry; BORN does nothing.
class FollowClearState : public FollowAiStateBase {
public:
    void Enter() override {
        CORV_HOTFIX_HOOK(void, "__FollowClearState__Enter_Void__Delegate", this);
        if (FollowerAIBase* f = ai()) f->ClearTaregt();
    }
};
using FollowDeadState = FollowClearState;
using FollowEscapeState = FollowClearState;
using FollowBornState = FollowAiStateBase;

}  // namespace

// ---------------------------------------------------------------- base

FollowerAIBase::FollowerAIBase(BaseController* owner) : ComponentBase(owner) {}

// Writes through the pointer instead of dropping it, so whoever else holds the same flag can tell
// that the AI is gone.
FollowerAIBase::~FollowerAIBase() { *alive_ = false; }

BaseController* FollowerAIBase::Master() const {
    CORV_HOTFIX_HOOK(BaseController*, "__FollowerAIBase__Master_BaseController__Delegate", this);
    return controller && controller->components ? controller->components->master : nullptr;
}

// Makes an empty machine only. Each kind calls this first, then adds its states, sets curState and
// calls StartMachine; adding before this call would have no machine to go into, and a second call
// throws away the states of the first.
void FollowerAIBase::InitAI() {
    CORV_HOTFIX_HOOK(void, "__FollowerAIBase__InitAI_Void__Delegate", this);
    mMachine = std::make_unique<Machine>(controller);
}

void FollowerAIBase::StartMachine() {
    CORV_HOTFIX_HOOK(void, "__FollowerAIBase__StartMachine_Void__Delegate", this);
    if (!mMachine) return;
    // curState must name a state that was already added, since the machine starts from whatever is
    // found under it.
    mMachine->SetCurrState(mMachine->GetState(curState));
    mMachine->Start();
}

void FollowerAIBase::Update() {
    CORV_HOTFIX_HOOK(void, "__FollowerAIBase__Update_Void__Delegate", this);
    if (mMachine) mMachine->Step();
}

// The machine is cleared before it is destroyed. Afterwards Update does nothing and
// CheckCanTransition refuses everything, so a late request from a callback has no effect until
// InitAI runs again.
void FollowerAIBase::Clear() {
    CORV_HOTFIX_HOOK(void, "__FollowerAIBase__Clear_Void__Delegate", this);
    SelfTarget = nullptr;
    if (mMachine) mMachine->Clear();
    mMachine.reset();
    ComponentBase::Clear();
}

bool FollowerAIBase::CheckCanTransition(eFollowState state) const {
    CORV_HOTFIX_HOOK(bool, "__FollowerAIBase__CheckCanTransition_Object_Boolean__Delegate", this, state);
    if (!mMachine) return false;
    auto s = mMachine->GetState(state);
    return s && s->CheckTransition();
}

void FollowerAIBase::ChangeState(eFollowState state) {
    CORV_HOTFIX_HOOK(void, "__FollowerAIBase__ChangeState_Object_Void__Delegate", this, state);
    // The check comes first because it also proves that the machine exists, which the call below
    // relies on. Asking for the current state is ignored, so Enter does not run again for it.
    if (!CheckCanTransition(state) || state == curState) return;
    // Set before the machine changes, so a state whose Enter asks for another one, as FOLLOW does
    // after a jump, is judged against the new state. Set afterwards, a jump from IDLE through
    // FOLLOW back to IDLE would be refused as no change.
    curState = state;
    mMachine->ChangeState(state);
}

BaseController* FollowerAIBase::GetMaterTarget() const {
    CORV_HOTFIX_HOOK(BaseController*, "__FollowerAIBase__GetMaterTarget_BaseController__Delegate", this);
    SkillMgr* sk = SkillMgr::Of(Master());
    return sk ? sk->skillmgrtarget() : nullptr;
}

BaseController* FollowerAIBase::GetFollowerTarget(const T_base_skill_release* sr) {
    CORV_HOTFIX_HOOK(BaseController*, "__FollowerAIBase__GetFollowerTarget_Object_BaseController__Delegate", this, sr);
    // A target that is still valid is kept whatever side this skill aims at; entering IDLE, FOLLOW
    // or SURROUND clears it.
    if (SelfTarget && SelfTarget->IsValid()) return SelfTarget;
    SelfTarget = nullptr;
    if (!sr) return nullptr;
    BaseController* pick = nullptr;
    // 0, 1 and 3 take the master's target, 2 the master itself and 4 the follower. Any other
    // value, or a pick that is null or no longer valid, falls through to the search around the
    // master with the same value as filter.
    switch (sr->TARGETALLIANCE) {
        case 0: case 1: case 3: pick = GetMaterTarget(); break;
        case 2: pick = Master(); break;
        case 4: pick = controller; break;
        default: break;
    }
    SelfTarget = pick && pick->IsValid() ? pick
                                         : SearchNearTarget(FollowConst::Follower_MaxFightSqrDistance, sr->TARGETALLIANCE);
    return SelfTarget;
}

// Finds the nearest matching fighter around the master, not around the follower, and matches sides
// from the master's view too. Despite its name, sqrtrange is a squared distance: 100 reaches 10
// units, the edge included. Of two at equal distance the first one met stays.
BaseController* FollowerAIBase::SearchNearTarget(float sqrtrange, int32_t targetAllianceType) const {
    CORV_HOTFIX_HOOK(BaseController*, "__FollowerAIBase__SearchNearTarget_Single_Int32_BaseController__Delegate", this,
                     sqrtrange, targetAllianceType);
    BaseController* master = Master();
    PlayerManager* registry = PlayerManager::Instance();
    BaseController* best = nullptr;
    float bestD = std::numeric_limits<float>::max();
    if (master && registry) {
        for (const auto& [id, bc] : registry->Recipients) {
            if (!bc || !bc->IsValid() || !SkillProcess::CheckTargetAllianceMatch(master, bc, targetAllianceType))
                continue;
            const float d = Sqr(Ground(master), Ground(bc));
            if (d > sqrtrange) continue;
            if (!best || d < bestD) {
                best = bc;
                bestD = d;
            }
        }
    }
    // Tested on the winner only, after the search: when the nearest match is a remote player of
    // level 0, the result is no target, not the next nearest.
    if (best && best->ObType == eObjectType::RemoteCharacter && AImgr::World && AImgr::World->RemotePlayerLevel(best) == 0)
        best = nullptr;
    if (!best) {
        // Finding nothing also removes the selection effect, so this search changes what is shown
        // although it is const.
        if (WorldServices::TargetSelectEffect) WorldServices::TargetSelectEffect->RemoveSelectRoot();
        return nullptr;
    }
    return best;
}

// The zero vector stands for no master and looks like a real position, so FollowTarget checks for
// the master before it calls this.
engine::Vector2 FollowerAIBase::GetFollowPos() const {
    CORV_HOTFIX_HOOK(engine::Vector2, "__FollowerAIBase__GetFollowPos_Object__Delegate", this);
    BaseController* m = Master();
    return m ? RandomInDisc(Ground(m), FollowConst::Follower_FollowRadius) : engine::Vector2{};
}

engine::Vector2 FollowerAIBase::GetChaseTargetPos() const {
    CORV_HOTFIX_HOOK(engine::Vector2, "__FollowerAIBase__GetChaseTargetPos_Object__Delegate", this);
    return SelfTarget ? RandomInDisc(Ground(SelfTarget), FollowConst::Follower_ChaseRadius) : engine::Vector2{};
}

engine::Vector2 FollowerAIBase::GetSurroundPos(float angle) const {
    CORV_HOTFIX_HOOK(engine::Vector2, "__FollowerAIBase__GetSurroundPos_Single_Object__Delegate", this, angle);
    BaseController* m = Master();
    if (!m) return {};
    // Degrees to radians. 0 lies along x from the master and 90 along the second ground axis: with
    // the master at (10, 10) and radius R, 90 gives (10, 10 + R).
    const float a = angle * float(M_PI) / 180.0f;
    const engine::Vector2 c = Ground(m);
    return {c.x + FollowConst::Follower_SurroundRadius * std::cos(a), c.y + FollowConst::Follower_SurroundRadius * std::sin(a)};
}

void FollowerAIBase::ForceToMasterPositon() {
    CORV_HOTFIX_HOOK(void, "__FollowerAIBase__ForceToMasterPositon_Void__Delegate", this);
    if (controller && Master()) controller->SetPosition(Master()->Position());
}

void FollowerAIBase::ForceToTargetPosition() {
    CORV_HOTFIX_HOOK(void, "__FollowerAIBase__ForceToTargetPosition_Void__Delegate", this);
    if (controller && SelfTarget) controller->SetPosition(SelfTarget->Position());
}

// With no master the state reads as Idle, so IsMasterIdle is then true as well.
int32_t FollowerAIBase::GetMaterObState() const {
    CORV_HOTFIX_HOOK(int32_t, "__FollowerAIBase__GetMaterObState_Int32__Delegate", this);
    BaseController* m = Master();
    return m ? int32_t(m->ObState) : int32_t(ObjectState::Idle);
}

bool FollowerAIBase::IsMasterIdle() const {
    CORV_HOTFIX_HOOK(bool, "__FollowerAIBase__IsMasterIdle_Boolean__Delegate", this);
    const int32_t s = GetMaterObState();
    return s == int32_t(ObjectState::Idle) || s == int32_t(ObjectState::FunnyIdle);
}

// Looks around the follower alone and does not ask how far the drop is from the master, unlike
// DropNearBoth. On a fly-drop map the answer is none; a missing map manager does not stop the
// search.
std::optional<AIDropView> FollowerAIBase::GetNearItemDropInPickRange() const {
    CORV_HOTFIX_HOOK(std::optional<AIDropView>, "__FollowerAIBase__GetNearItemDropInPickRange_AIDropView__Delegate",
                     this);
    const MapManager* maps = MapManager::Instance();
    if (!controller || !AImgr::World || (maps && maps->isFlyDropItemMap())) return std::nullopt;
    return AImgr::World->GetNearDropItem(c_pickDistance, controller->Position(), _pickFilterFun);
}

// ---------------------------------------------------------------- kinds

namespace {

// 0 stands for a missing table or row. Fight looks the result up in the release table and goes to
// IDLE when nothing is found there.
int32_t ZdBaseSkill(int32_t skillID) {
    const auto* t = LoadConfigManager::ZdSkillContainer;
    const T_base_zd_skill* row = t ? t->dict.Get(skillID) : nullptr;
    return row ? row->BASE_SKILL_ID : 0;
}

}  // namespace

void PartnerFollowerAI::InitAI() {
    CORV_HOTFIX_HOOK(void, "__PartnerFollowerAI__InitAI_Void__Delegate", this);
    FollowerAIBase::InitAI();
    Add<FollowIdleState>(eFollowState::IDLE);
    Add<FollowFollowState>(eFollowState::FOLLOW);
    Add<FollowFightState>(eFollowState::FIGHT);
    Add<FollowChaseState>(eFollowState::CHASE);
    curState = eFollowState::IDLE;
    StartMachine();
}

// A missing link gives partner id 0, and the skill manager is still asked with it; only a missing
// skill manager ends in 0 at once.
int32_t PartnerFollowerAI::GetNextSkillId() {
    CORV_HOTFIX_HOOK(int32_t, "__PartnerFollowerAI__GetNextSkillId_Int32__Delegate", this);
    SkillMgr* sk = SkillMgr::Of(controller);
    if (!sk) return 0;
    const int32_t id = controller && CombatWorldLinks::PartnerID ? CombatWorldLinks::PartnerID(*controller) : 0;
    return sk->GetPartnerNextSKillId(id);
}

// The partner data's mapping (the base skill of the skill's active-skill row).
int32_t PartnerFollowerAI::GetBaseSkillID(int32_t skillID) {
    CORV_HOTFIX_HOOK(int32_t, "__PartnerFollowerAI__GetBaseSkillID_Int32_Int32__Delegate", this, skillID);
    const NewPartnerData* partners = NewPartnerData::Instance();
    return partners ? partners->GetBaseSkillID(skillID) : 0;
}

void PartnerFollowerAI::UseSkill(int32_t skillid, const T_base_skill_release* sr, BaseController* target, bool arg3,
                                 engine::Vector2 arg4) {
    CORV_HOTFIX_HOOK(void, "__PartnerFollowerAI__UseSkill_Int32_Object_BaseController_Boolean_Object_Void__Delegate",
                     this, skillid, sr, target, arg3, arg4);
    if (SkillMgr* sk = SkillMgr::Of(controller)) sk->FollowerUseSkill(skillid, sr, target);
}

void SummonAI::InitAI() {
    CORV_HOTFIX_HOOK(void, "__SummonAI__InitAI_Void__Delegate", this);
    FollowerAIBase::InitAI();
    // Only a summon that follows gets FOLLOW and CHASE; for the others every request for those two
    // is refused and they stay with IDLE and FIGHT. The type is read once here, while the states
    // ask for it on each step, so a type that changes later does not bring the missing states with
    // it.
    if (AImgr::World && AImgr::World->SummonFollowerType(controller) == int32_t(eSummonFollowType::Follow)) {
        Add<FollowFollowState>(eFollowState::FOLLOW);
        Add<FollowChaseState>(eFollowState::CHASE);
    }
    Add<FollowIdleState>(eFollowState::IDLE);
    Add<FollowBornState>(eFollowState::BORN);
    Add<FollowFightState>(eFollowState::FIGHT);
    Add<FollowDeadState>(eFollowState::DEAD);
    Add<FollowEscapeState>(eFollowState::ESCAPE);
    curState = eFollowState::IDLE;
    StartMachine();
}

int32_t SummonAI::GetNextSkillId() {
    CORV_HOTFIX_HOOK(int32_t, "__SummonAI__GetNextSkillId_Int32__Delegate", this);
    SkillMgr* sk = SkillMgr::Of(controller);
    if (!sk) return 0;
    // The first configured skill goes along for a patched picker; the compiled one walks the list.
    std::vector<int32_t> ids;
    if (controller && CombatWorldLinks::SummonSkillIds) ids = CombatWorldLinks::SummonSkillIds(*controller);
    return sk->GetSummonNextSkillId(ids.empty() ? 0 : ids.front());
}

int32_t SummonAI::GetBaseSkillID(int32_t skillID) {
    CORV_HOTFIX_HOOK(int32_t, "__SummonAI__GetBaseSkillID_Int32_Int32__Delegate", this, skillID);
    return ZdBaseSkill(skillID);
}

void SummonAI::UseSkill(int32_t skillid, const T_base_skill_release* sr, BaseController* target, bool arg3,
                        engine::Vector2 arg4) {
    CORV_HOTFIX_HOOK(void, "__SummonAI__UseSkill_Int32_Object_BaseController_Boolean_Object_Void__Delegate", this,
                     skillid, sr, target, arg3, arg4);
    SkillMgr* sk = SkillMgr::Of(controller);
    if (!sk) return;
    // The pooled record lives only for this statement and is gone before the next line runs.
    // Without a record the release is skipped, but the skill is still used below.
    if (PooledRelease info = SkillManager::GetSkillReleaseInfo(skillid, false, true)) sk->SummonSkillRelease(*info);
    sk->FollowerUseSkill(skillid, sr, target);
}

void ElfFollowerAI::InitAI() {
    CORV_HOTFIX_HOOK(void, "__ElfFollowerAI__InitAI_Void__Delegate", this);
    FollowerAIBase::InitAI();
    const eElfType type = ElfTypeOf(controller);
    // A Magic elf starts out circling and has no IDLE state, so requests for IDLE leave it where
    // it is. Every other type starts in IDLE.
    if (type == eElfType::Magic) {
        Add<FollowSurroundState>(eFollowState::SURROUND);
        curState = eFollowState::SURROUND;
    } else {
        Add<FollowIdleState>(eFollowState::IDLE);
        curState = eFollowState::IDLE;
    }
    Add<FollowFollowState>(eFollowState::FOLLOW);
    // Only an NPC follower of the player's own character can fight. The master is read here once,
    // so it has to be linked before InitAI; otherwise the fighting states are missing until the
    // machine is built again.
    if (MasterIsMajor(Master()) && type == eElfType::NpcFollower) {
        Add<FollowChaseState>(eFollowState::CHASE);
        Add<FollowFightState>(eFollowState::FIGHT);
    }
    StartMachine();
}

int32_t ElfFollowerAI::GetNextSkillId() {
    CORV_HOTFIX_HOOK(int32_t, "__ElfFollowerAI__GetNextSkillId_Int32__Delegate", this);
    SkillMgr* sk = SkillMgr::Of(controller);
    return sk ? sk->GetElfNextSkillID() : 0;
}

// Elf skills are rows of the monster skill table, unlike those of summons, which go through
// ZdBaseSkill.
int32_t ElfFollowerAI::GetBaseSkillID(int32_t skillID) {
    CORV_HOTFIX_HOOK(int32_t, "__ElfFollowerAI__GetBaseSkillID_Int32_Int32__Delegate", this, skillID);
    const auto* t = LoadConfigManager::MonsterSkillContainer;
    const T_base_monster_skill* row = t ? t->dict.Get(skillID) : nullptr;
    return row ? row->SKILL_ID : 0;
}

void ElfFollowerAI::UseSkill(int32_t skillid, const T_base_skill_release* sr, BaseController* target, bool arg3,
                             engine::Vector2 arg4) {
    CORV_HOTFIX_HOOK(void, "__ElfFollowerAI__UseSkill_Int32_Object_BaseController_Boolean_Object_Void__Delegate", this,
                     skillid, sr, target, arg3, arg4);
    if (!controller || !target) return;
    // The elf turns first, so it faces the target even when no release record is found and the
    // method stops after that.
    controller->LookAtTargePos(target->Position());
    PooledRelease info = SkillManager::GetSkillReleaseInfo(skillid, true, false);
    if (!info) return;
    info->SkillTargetPos = Ground(target);
    info->TargetID = target->FighterID;
    if (SkillMgr* sk = SkillMgr::Of(controller)) sk->ClientSimulateSkillRelease(*info);
    // Gives the pooled record back before the damage is worked out; info must not be read below
    // this line.
    info.Reset();
    BaseController* m = Master();
    // The damage goes out under the master's fighter id, not the elf's, so the hit counts as the
    // master's.
    CaculateElfDamage(sr ? sr->BASE_SKILL_ID : 0, target, m ? m->FighterID : std::string(), skillid);
}

void ElfFollowerAI::CaculateElfDamage(int32_t bsid, BaseController* target, const std::string& fromID,
                                      int32_t skillid) {
    CORV_HOTFIX_HOOK(void, "__ElfFollowerAI__CaculateElfDamage_Int32_BaseController_String_Int32_Void__Delegate",
                     nullptr, bsid, target, fromID, skillid);
    if (!target || !WorldServices::DamageProcess) return;
    DelayDamageInfos* batch = DelayDamageInfos::Allocate(bsid, fromID, {}, {});
    // A small roll that depends neither on the skill nor on either fighter's values; the skill ids
    // only travel along as labels.
    const int32_t dmg = engine::Random::Range(1, 3);
    // Read before the batch is triggered, so the entry carries the target's health from before
    // this hit, or 0 when it has no health component.
    const int32_t hp = target->components && target->components->health ? target->components->health->currenthp : 0;
    batch->delayDamageInfos.push_back(
        DelayDamageInfo::Allocate(bsid, target->FighterID, fromID, dmg, hp, 0, skillid, 0, 0, -1, {}));
    WorldServices::DamageProcess->TriggerDelayDmgInfos(batch);
    // The batch comes from Allocate and is handed back here, after the trigger; it must not be
    // touched afterwards.
    DelayDamageInfos::Release(batch);
}
