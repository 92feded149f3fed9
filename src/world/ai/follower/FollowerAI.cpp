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

engine::Vector2 RandomInDisc(engine::Vector2 c, float r) {
    const engine::Vector2 u = engine::Random::insideUnitCircle();
    return {c.x + u.x * r, c.y + u.y * r};
}

// The goal itself when walkable, else the first walkable cell on the line back toward the
// follower; none when the line has none.
std::optional<engine::Vector2> Walkable(engine::Vector2 goal, engine::Vector2 from) {
    if (!Astar::IsBlock(goal.x / 25, goal.y / 25, Astar::Scale)) return goal;
    const auto cell = Astar::GetWalkabelEnd(int(from.x * Astar::Scale / 25), int(from.y * Astar::Scale / 25),
                                            int(goal.x * Astar::Scale / 25), int(goal.y * Astar::Scale / 25));
    if (!cell) return std::nullopt;
    return engine::Vector2{float((*cell)[0]) * 25 / Astar::Scale, float((*cell)[1]) * 25 / Astar::Scale};
}

eElfType ElfTypeOf(const BaseController* bc) {
    const auto* elf = dynamic_cast<const ElfController*>(bc);
    return elf ? elf->ElfType : eElfType::Elf;
}

bool MasterIsMajor(const BaseController* master) { return master && master->ObType == eObjectType::MajorCharacter; }

// The base of the follow states: owner, id and the follower AI of the owner.
class FollowAiStateBase : public common::IState<BaseController, eFollowState> {
public:
    bool CheckTransition() override { return true; }
    void Enter() override {}
    void Execute() override {}
    void Exit() override {}

protected:
    FollowerAIBase* ai() const {
        return Owner && Owner->components ? dynamic_cast<FollowerAIBase*>(Owner->components->followAI.get()) : nullptr;
    }
    void Ask(eFollowState s) const {
        if (FollowerAIBase* f = ai()) f->ChangeState(s);
    }
    float MasterSqr() const {
        FollowerAIBase* f = ai();
        BaseController* m = f ? f->Master() : nullptr;
        return m ? Sqr(Ground(Owner), Ground(m)) : 0;
    }
    bool Far() const { return MasterSqr() > C::Follower_MaxFollowSqrDistance; }
    bool MasterHasTarget() const {
        FollowerAIBase* f = ai();
        return f && f->GetMaterTarget();
    }
    bool IsSummon() const { return Owner->ObType == eObjectType::Summon; }
    bool IsPartner() const { return Owner->ObType == eObjectType::Partner; }
    bool IsElf() const { return Owner->ObType == eObjectType::Elf; }
    bool SummonFollows() const {
        return AImgr::World && AImgr::World->SummonFollowerType(Owner) == int32_t(eSummonFollowType::Follow);
    }
    // The nearest pickable drop within range of the follower, only when it also lies within that range of the master.
    bool DropNearBoth(int range) const {
        FollowerAIBase* f = ai();
        BaseController* m = f ? f->Master() : nullptr;
        if (!AImgr::World || !MasterIsMajor(m)) return false;
        const std::optional<AIDropView> d = AImgr::World->GetNearDropItem(range, Owner->Position(), f->_pickFilterFun);
        if (!d) return false;
        const float dx = d->x - m->Position().x, dz = d->y - m->Position().z;
        return std::sqrt(dx * dx + dz * dz) < float(range);
    }
    void GoIdleAnimation() const {
        if (Owner->sg) Owner->sg->GoToState("idle", EmptyCommonStateParams::Allocate());
    }
};

class FollowIdleState : public FollowAiStateBase {
public:
    float EndTime = 0;
    int c_pickDistance = 20;
    void Enter() override {
        if (FollowerAIBase* f = ai()) f->ClearTaregt();
        GoIdleAnimation();
        EndTime = Now() + engine::Random::Range(C::Follower_MinIdleTime, C::Follower_MaxIdleTime);
    }
    void Execute() override {
        if (Now() > EndTime) Ask(eFollowState::FOLLOW);
        if (IsSummon()) {
            if (!SummonFollows()) {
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
        BaseController* bc = owner.get();
        auto* f = bc && bc->components ? dynamic_cast<FollowerAIBase*>(bc->components->followAI.get()) : nullptr;
        if (!f || !f->machine()) return nullptr;
        return dynamic_cast<FollowFollowState*>(f->machine()->GetState(eFollowState::FOLLOW).get());
    }

    float lastFollowTime = 0;
    int c_pickDistance = 8;
    bool CheckTransition() override { return Now() >= lastFollowTime + C::Follower_FollowGap; }
    void Enter() override {
        if (FollowerAIBase* f = ai()) f->ClearTaregt();
        FollowTarget();
    }
    void Execute() override {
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
    void OnReachTargetPos() {
        if (!Owner || !Owner->IsValid()) return;
        FollowerAIBase* f = ai();
        if (IsElf() && ElfTypeOf(Owner) == eElfType::Magic && f && f->IsMasterIdle()) {
            Ask(eFollowState::SURROUND);
            return;
        }
        if (!IsPartner()) Ask(eFollowState::IDLE);
    }
    void FollowTarget() {
        if (Now() < lastFollowTime + C::Follower_FollowGap) return;
        lastFollowTime = Now();
        FollowerAIBase* f = ai();
        BaseController* m = f ? f->Master() : nullptr;
        if (!f || !m || !AImgr::World) return;
        const std::optional<engine::Vector2> goal = Walkable(f->GetFollowPos(), Ground(Owner));
        if (!goal) return;
        if (Sqr(Ground(Owner), Ground(m)) <= C::Follower_CanShiftSqrDis && Astar::IsReachable(Ground(Owner), *goal)) {
            // The owner's handle and this state, small enough for the callback to hold without
            // room of its own (a follower walks every few seconds): on arrival this state hears
            // of it while it is still the owner's follow state.
            AImgr::World->MoveWithArrival(*Owner, *goal, [owner = engine::Ref<BaseController>(Owner), self = this] {
                if (FollowStateOf(owner) == self) self->OnReachTargetPos();
            });
            return;
        }
        f->ForceToMasterPositon();
        OnReachTargetPos();
    }
};

class FollowChaseState : public FollowAiStateBase {
public:
    float LastChaseTime = 0;
    void Execute() override {
        FollowerAIBase* f = ai();
        if (!f || !f->SelfTarget) {
            Ask(eFollowState::IDLE);
            return;
        }
        if (MasterSqr() > C::Follower_MaxFightSqrDistance) {
            Ask(eFollowState::FOLLOW);
            return;
        }
        if (std::sqrt(Sqr(Ground(Owner), Ground(f->SelfTarget))) <= C::Follower_ChaseRadius)
            ChaseTarget();
        else
            Ask(eFollowState::FIGHT);
    }
    void OnReachTargetPos() { Ask(eFollowState::FIGHT); }
    void ChaseTarget() {
        if (Now() < LastChaseTime + C::Follower_ChaseGap) return;
        LastChaseTime = Now();
        FollowerAIBase* f = ai();
        if (!f || !f->SelfTarget || !AImgr::World) return;
        const std::optional<engine::Vector2> goal = Walkable(f->GetChaseTargetPos(), Ground(Owner));
        if (!goal) return;
        if (Sqr(Ground(Owner), Ground(f->SelfTarget)) <= C::Follower_CanShiftSqrDis &&
            Astar::IsReachable(Ground(Owner), *goal)) {
            AImgr::World->StopWithoutDone(*Owner);
            std::weak_ptr<FollowChaseState> self =
                std::static_pointer_cast<FollowChaseState>(f->machine()->GetState(eFollowState::CHASE));
            AImgr::World->MoveWithArrival(*Owner, *goal, [self] {
                if (auto s = self.lock()) s->OnReachTargetPos();
            });
            return;
        }
        f->ForceToTargetPosition();
        OnReachTargetPos();
    }
};

class FollowFightState : public FollowAiStateBase {
public:
    float lastFightTime = 0;
    bool CheckTransition() override { return Now() >= lastFightTime + C::Follower_FollowGap; }
    void Enter() override { lastFightTime = Now(); }
    void Execute() override {
        if (!(IsSummon() && !SummonFollows()) && MasterSqr() > C::Follower_MaxFightSqrDistance) {
            Ask(eFollowState::FOLLOW);
            return;
        }
        Fight();
    }
    void Fight() {
        FollowerAIBase* f = ai();
        if (!f || Owner->IsInAttackState()) return;
        const int32_t skillID = f->GetNextSkillId();
        if (skillID == 0) {
            if (!IsPartner()) Ask(eFollowState::IDLE);
            return;
        }
        const T_base_skill_release* record = nullptr;
        if (PlayerSkillsData* data = GameDataManager::skillsData.get())
            if (const T_base_skill_release* const* r = data->DicSkillRelease.Find(f->GetBaseSkillID(skillID))) record = *r;
        if (!record) {
            Ask(eFollowState::IDLE);
            return;
        }
        BaseController* target = f->GetFollowerTarget(record);
        if (!target || !target->IsValid()) return;
        if (std::sqrt(Sqr(Ground(Owner), Ground(target))) > C::Follower_AttDist) {
            Ask(eFollowState::CHASE);
            return;
        }
        f->UseSkill(skillID, record, target, false, {0, 0});
    }
};

class FollowSurroundState : public FollowAiStateBase {
public:
    float SurroundAngle = 0;
    int speed = 5;
    void Enter() override {
        if (FollowerAIBase* f = ai()) f->ClearTaregt();
        GoIdleAnimation();
        SurroundTarget();
    }
    void Execute() override {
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
        SurroundAngle = std::fmod(SurroundAngle + float(speed), 360.0f);
        FollowerAIBase* f = ai();
        if (!f) return;
        const std::optional<engine::Vector2> goal = Walkable(f->GetSurroundPos(SurroundAngle), Ground(Owner));
        if (!goal) return;
        Owner->SetPosition(engine::Vector3(goal->x, std::trunc(Owner->Position().y), goal->y));
    }
};

class FollowDropItemState : public FollowAiStateBase {
public:
    int c_pickDistance = 8;
    std::optional<AIDropView> drop_item;
    void Enter() override {
        FollowerAIBase* f = ai();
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
        if (Far()) {
            Ask(eFollowState::FOLLOW);
            return;
        }
        if (!drop_item || !AImgr::World || !AImgr::World->HasDrop(drop_item->DropID)) Ask(eFollowState::IDLE);
    }
    void OnReachTargetPos() {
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
        if (FollowerAIBase* f = ai()) f->ClearTaregt();
    }
};
using FollowDeadState = FollowClearState;
using FollowEscapeState = FollowClearState;
using FollowBornState = FollowAiStateBase;

}  // namespace

// ---------------------------------------------------------------- base

FollowerAIBase::FollowerAIBase(BaseController* owner) : ComponentBase(owner) {}

FollowerAIBase::~FollowerAIBase() { *alive_ = false; }

BaseController* FollowerAIBase::Master() const {
    return controller && controller->components ? controller->components->master : nullptr;
}

void FollowerAIBase::InitAI() {
    CORV_HOTFIX_HOOK(void, "__FollowerAIBase__InitAI_Void__Delegate", this);
    mMachine = std::make_unique<Machine>(controller);
}

void FollowerAIBase::StartMachine() {
    if (!mMachine) return;
    mMachine->SetCurrState(mMachine->GetState(curState));
    mMachine->Start();
}

void FollowerAIBase::Update() {
    CORV_HOTFIX_HOOK(void, "__FollowerAIBase__Update_Void__Delegate", this);
    if (mMachine) mMachine->Step();
}

void FollowerAIBase::Clear() {
    CORV_HOTFIX_HOOK(void, "__FollowerAIBase__Clear_Void__Delegate", this);
    SelfTarget = nullptr;
    if (mMachine) mMachine->Clear();
    mMachine.reset();
    ComponentBase::Clear();
}

bool FollowerAIBase::CheckCanTransition(eFollowState state) const {
    if (!mMachine) return false;
    auto s = mMachine->GetState(state);
    return s && s->CheckTransition();
}

void FollowerAIBase::ChangeState(eFollowState state) {
    if (!CheckCanTransition(state) || state == curState) return;
    curState = state;
    mMachine->ChangeState(state);
}

BaseController* FollowerAIBase::GetMaterTarget() const {
    SkillMgr* sk = SkillMgr::Of(Master());
    return sk ? sk->skillmgrtarget() : nullptr;
}

BaseController* FollowerAIBase::GetFollowerTarget(const T_base_skill_release* sr) {
    if (SelfTarget && SelfTarget->IsValid()) return SelfTarget;
    SelfTarget = nullptr;
    if (!sr) return nullptr;
    BaseController* pick = nullptr;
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

BaseController* FollowerAIBase::SearchNearTarget(float sqrtrange, int32_t targetAllianceType) const {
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
    if (best && best->ObType == eObjectType::RemoteCharacter && AImgr::World && AImgr::World->RemotePlayerLevel(best) == 0)
        best = nullptr;
    if (!best) {
        if (WorldServices::TargetSelectEffect) WorldServices::TargetSelectEffect->RemoveSelectRoot();
        return nullptr;
    }
    return best;
}

engine::Vector2 FollowerAIBase::GetFollowPos() const {
    BaseController* m = Master();
    return m ? RandomInDisc(Ground(m), FollowConst::Follower_FollowRadius) : engine::Vector2{};
}

engine::Vector2 FollowerAIBase::GetChaseTargetPos() const {
    return SelfTarget ? RandomInDisc(Ground(SelfTarget), FollowConst::Follower_ChaseRadius) : engine::Vector2{};
}

engine::Vector2 FollowerAIBase::GetSurroundPos(float angle) const {
    BaseController* m = Master();
    if (!m) return {};
    const float a = angle * float(M_PI) / 180.0f;
    const engine::Vector2 c = Ground(m);
    return {c.x + FollowConst::Follower_SurroundRadius * std::cos(a), c.y + FollowConst::Follower_SurroundRadius * std::sin(a)};
}

void FollowerAIBase::ForceToMasterPositon() {
    if (controller && Master()) controller->SetPosition(Master()->Position());
}

void FollowerAIBase::ForceToTargetPosition() {
    if (controller && SelfTarget) controller->SetPosition(SelfTarget->Position());
}

int32_t FollowerAIBase::GetMaterObState() const {
    BaseController* m = Master();
    return m ? int32_t(m->ObState) : int32_t(ObjectState::Idle);
}

bool FollowerAIBase::IsMasterIdle() const {
    const int32_t s = GetMaterObState();
    return s == int32_t(ObjectState::Idle) || s == int32_t(ObjectState::FunnyIdle);
}

std::optional<AIDropView> FollowerAIBase::GetNearItemDropInPickRange() const {
    const MapManager* maps = MapManager::Instance();
    if (!controller || !AImgr::World || (maps && maps->isFlyDropItemMap())) return std::nullopt;
    return AImgr::World->GetNearDropItem(c_pickDistance, controller->Position(), _pickFilterFun);
}

// ---------------------------------------------------------------- kinds

namespace {

int32_t ZdBaseSkill(int32_t skillID) {
    const auto* t = LoadConfigManager::ZdSkillContainer;
    const T_base_zd_skill* row = t ? t->dict.Get(skillID) : nullptr;
    return row ? row->BASE_SKILL_ID : 0;
}

}  // namespace

void PartnerFollowerAI::InitAI() {
    FollowerAIBase::InitAI();
    Add<FollowIdleState>(eFollowState::IDLE);
    Add<FollowFollowState>(eFollowState::FOLLOW);
    Add<FollowFightState>(eFollowState::FIGHT);
    Add<FollowChaseState>(eFollowState::CHASE);
    curState = eFollowState::IDLE;
    StartMachine();
}

int32_t PartnerFollowerAI::GetNextSkillId() {
    SkillMgr* sk = SkillMgr::Of(controller);
    return sk ? sk->GetPartnerNextSKillId(0) : 0;
}

// The partner data's mapping (the base skill of the skill's active-skill row).
int32_t PartnerFollowerAI::GetBaseSkillID(int32_t skillID) {
    const NewPartnerData* partners = NewPartnerData::Instance();
    return partners ? partners->GetBaseSkillID(skillID) : 0;
}

void PartnerFollowerAI::UseSkill(int32_t skillid, const T_base_skill_release* sr, BaseController* target, bool,
                                 engine::Vector2) {
    if (SkillMgr* sk = SkillMgr::Of(controller)) sk->FollowerUseSkill(skillid, sr, target);
}

void SummonAI::InitAI() {
    FollowerAIBase::InitAI();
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
    SkillMgr* sk = SkillMgr::Of(controller);
    return sk ? sk->GetSummonNextSkillId(0) : 0;
}

int32_t SummonAI::GetBaseSkillID(int32_t skillID) { return ZdBaseSkill(skillID); }

void SummonAI::UseSkill(int32_t skillid, const T_base_skill_release* sr, BaseController* target, bool,
                        engine::Vector2) {
    SkillMgr* sk = SkillMgr::Of(controller);
    if (!sk) return;
    if (PooledRelease info = SkillManager::GetSkillReleaseInfo(skillid, false, true)) sk->SummonSkillRelease(*info);
    sk->FollowerUseSkill(skillid, sr, target);
}

void ElfFollowerAI::InitAI() {
    FollowerAIBase::InitAI();
    const eElfType type = ElfTypeOf(controller);
    if (type == eElfType::Magic) {
        Add<FollowSurroundState>(eFollowState::SURROUND);
        curState = eFollowState::SURROUND;
    } else {
        Add<FollowIdleState>(eFollowState::IDLE);
        curState = eFollowState::IDLE;
    }
    Add<FollowFollowState>(eFollowState::FOLLOW);
    if (MasterIsMajor(Master()) && type == eElfType::NpcFollower) {
        Add<FollowChaseState>(eFollowState::CHASE);
        Add<FollowFightState>(eFollowState::FIGHT);
    }
    StartMachine();
}

int32_t ElfFollowerAI::GetNextSkillId() {
    SkillMgr* sk = SkillMgr::Of(controller);
    return sk ? sk->GetElfNextSkillID() : 0;
}

int32_t ElfFollowerAI::GetBaseSkillID(int32_t skillID) {
    const auto* t = LoadConfigManager::MonsterSkillContainer;
    const T_base_monster_skill* row = t ? t->dict.Get(skillID) : nullptr;
    return row ? row->SKILL_ID : 0;
}

void ElfFollowerAI::UseSkill(int32_t skillid, const T_base_skill_release* sr, BaseController* target, bool,
                             engine::Vector2) {
    if (!controller || !target) return;
    controller->LookAtTargePos(target->Position());
    PooledRelease info = SkillManager::GetSkillReleaseInfo(skillid, true, false);
    if (!info) return;
    info->SkillTargetPos = Ground(target);
    info->TargetID = target->FighterID;
    if (SkillMgr* sk = SkillMgr::Of(controller)) sk->ClientSimulateSkillRelease(*info);
    info.Reset();
    BaseController* m = Master();
    CaculateElfDamage(sr ? sr->BASE_SKILL_ID : 0, target, m ? m->FighterID : std::string(), skillid);
}

void ElfFollowerAI::CaculateElfDamage(int32_t bsid, BaseController* target, const std::string& fromID,
                                      int32_t skillid) {
    CORV_HOTFIX_HOOK(void, "__ElfFollowerAI__CaculateElfDamage_Int32_BaseController_String_Int32_Void__Delegate",
                     nullptr, bsid, target, fromID, skillid);
    if (!target || !WorldServices::DamageProcess) return;
    DelayDamageInfos* batch = DelayDamageInfos::Allocate(bsid, fromID);
    const int32_t dmg = engine::Random::Range(1, 3);
    const int32_t hp = target->components && target->components->health ? target->components->health->currenthp : 0;
    batch->delayDamageInfos.push_back(
        DelayDamageInfo::Allocate(bsid, target->FighterID, fromID, dmg, hp, 0, skillid, 0, 0, -1, {}));
    WorldServices::DamageProcess->TriggerDelayDmgInfos(batch);
    DelayDamageInfos::Release(batch);
}
