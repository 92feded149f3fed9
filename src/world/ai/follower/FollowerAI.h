/*
 * Declares a component that owns a state machine keyed by eFollowState and offers the target,
 * position and drop queries a follower's behaviour is built from. The base keeps the shared data:
 * the current state id, the follower's own target and the machine. PartnerFollowerAI,
 * ElfFollowerAI and SummonAI each override InitAI and the three skill methods and inherit the
 * rest. States go in through Add, and StartMachine then enters curState, so a state has to be
 * registered before the machine is started on it.
 */
#pragma once
// The followers' own little minds: partners, elves (elves, baby pets, magic weapons, NPC
// followers) and summons stay near their master, pick targets and cast their skills through
// a state machine of follow states. One component per follower, in its followAI slot.
#include <cstdint>
#include <memory>
#include <optional>

#include "common/IStateMachine.h"
#include "engine/math/Vector2.h"
#include "engine/object/Watch.h"
#include "hotfix/Hook.h"
#include "world/ai/AIWorld.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/WorldObjectTypes.h"

struct T_base_skill_release;

// The ids are the keys under which Add registers states. The numbers are written out, so inserting
// a new state does not shift the existing ones.
enum class eFollowState : int32_t {
    BORN = 0, SURROUND = 1, IDLE = 2, FOLLOW = 3, CHASE = 4, FIGHT = 5, ESCAPE = 6, DEAD = 7, PICKDROPITEM = 8,
};

// Fixed values of the follow states.
struct FollowConst {
    static constexpr float Follower_FollowRadius = 2.0f;
    static constexpr float Follower_FollowGap = 0.5f;
    static constexpr float Follower_ChaseGap = 1.0f;
    static constexpr float Follower_ChaseRadius = 5.0f;
    static constexpr float Follower_AttDist = 4.0f;
    static constexpr float Follower_MaxFollowSqrDistance = 5.0f;
    static constexpr float Follower_MaxFightSqrDistance = 50.0f;
    static constexpr float Follower_CanShiftSqrDis = 150.0f;
    static constexpr float Follower_MinIdleTime = 15.0f;
    static constexpr float Follower_MaxIdleTime = 20.0f;
    static constexpr float Follower_SurroundRadius = 1.0f;
    static constexpr float PICKITEM_DISTANCE = 1.2f;
};

class FollowerAIBase : public ComponentBase {
public:
    using Machine = common::IStateMachine<BaseController, eFollowState>;

    explicit FollowerAIBase(BaseController* owner);
    ~FollowerAIBase() override;

    BaseController* Controller() const {
        CORV_HOTFIX_HOOK(BaseController*, "__FollowerAIBase__Controller_BaseController__Delegate", this);
        return controller;
    }
    BaseController* Master() const;
    // Starts as IDLE, so StartMachine enters IDLE unless another id is stored here first.
    eFollowState curState = eFollowState::IDLE;
    engine::Watch<BaseController> SelfTarget;
    int32_t c_pickDistance = 8;
    OnPickupFilter _pickFilterFun;

    void Clear() override;
    void Update() override;
    // The base answers 0 here and in GetBaseSkillID, and its UseSkill does nothing, so a kind that
    // overrides none of them casts no skill through these calls.
    virtual int32_t GetNextSkillId() {
        CORV_HOTFIX_HOOK(int32_t, "__FollowerAIBase__GetNextSkillId_Int32__Delegate", this);
        return 0;
    }
    virtual int32_t GetBaseSkillID(int32_t arg0) {
        CORV_HOTFIX_HOOK(int32_t, "__FollowerAIBase__GetBaseSkillID_Int32_Int32__Delegate", this, arg0);
        return 0;
    }
    virtual void UseSkill(int32_t skillid, const T_base_skill_release* sr, BaseController* target, bool useBtnDir,
                          engine::Vector2 btnTargetPos) {
        CORV_HOTFIX_HOOK(void, "__FollowerAIBase__UseSkill_Int32_Object_BaseController_Boolean_Object_Void__Delegate",
                         this, skillid, sr, target, useBtnDir, btnTargetPos);
        (void)skillid, (void)sr, (void)target, (void)useBtnDir, (void)btnTargetPos;
    }
    // Virtual, so a call made from the base constructor would reach the base version and not the
    // subclass setup. It has to be called on the finished object.
    virtual void InitAI();

    void ChangeState(eFollowState state);
    bool CheckCanTransition(eFollowState state) const;
    void ClearTaregt() {
        CORV_HOTFIX_HOOK(void, "__FollowerAIBase__ClearTaregt_Void__Delegate", this);
        SelfTarget = nullptr;
    }
    // Not const, unlike GetMaterTarget and SearchNearTarget: a call may change the follower,
    // SelfTarget included.
    BaseController* GetFollowerTarget(const T_base_skill_release* sr);
    BaseController* GetMaterTarget() const;
    BaseController* SearchNearTarget(float sqrtrange, int32_t targetAllianceType) const;
    engine::Vector2 GetFollowPos() const;
    engine::Vector2 GetChaseTargetPos() const;
    engine::Vector2 GetSurroundPos(float angle) const;
    void ForceToMasterPositon();
    void ForceToTargetPosition();
    int32_t GetMaterObState() const;
    bool IsMasterIdle() const;
    // An empty optional means that no item was found, so test it before reading the view.
    std::optional<AIDropView> GetNearItemDropInPickRange() const;
    // Runs the whole lookup and throws the item away. Code that needs the item too should call
    // GetNearItemDropInPickRange once and test the result.
    bool HasDropItem() const {
        CORV_HOTFIX_HOOK(bool, "__FollowerAIBase__HasDropItem_Boolean__Delegate", this);
        return GetNearItemDropInPickRange().has_value();
    }
    // Lends the machine without giving up ownership; the result is null as long as mMachine is
    // empty.
    Machine* machine() const {
        CORV_HOTFIX_HOOK(Machine*, "__FollowerAIBase__machine_IStateMachine__Delegate", this);
        return mMachine.get();
    }

protected:
    // Registers a state object for the id (the first one wins).
    template <class S>
    void Add(eFollowState id) {
        mMachine->AddState(id, std::make_shared<S>());
    }
    // Makes curState current and enters it.
    void StartMachine();

    std::unique_ptr<Machine> mMachine;
    // Held by shared_ptr, so the flag itself can outlast this component if someone else keeps a
    // copy.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    // Friendship is not inherited: classes derived from FollowAiStateBase reach the protected
    // members only through what that base offers them.
    friend class FollowAiStateBase;
};

// The inherited constructor takes just the owner, which leaves InitAI as the place for whatever
// differs between the kinds.
class PartnerFollowerAI : public FollowerAIBase {
public:
    using FollowerAIBase::FollowerAIBase;
    int32_t GetNextSkillId() override;
    int32_t GetBaseSkillID(int32_t skillID) override;
    void UseSkill(int32_t skillid, const T_base_skill_release* sr, BaseController* target, bool useBtnDir,
                  engine::Vector2 btnTargetPos) override;
    void InitAI() override;
};

class ElfFollowerAI : public FollowerAIBase {
public:
    using FollowerAIBase::FollowerAIBase;
    int32_t GetNextSkillId() override;
    int32_t GetBaseSkillID(int32_t skillID) override;
    void UseSkill(int32_t skillid, const T_base_skill_release* sr, BaseController* target, bool useBtnDir,
                  engine::Vector2 btnTargetPos) override;
    void InitAI() override;
    // Static, with the source passed as an id string, so it can be called without an ElfFollowerAI
    // instance.
    static void CaculateElfDamage(int32_t bsid, BaseController* target, const std::string& fromID, int32_t skillid);
};

class SummonAI : public FollowerAIBase {
public:
    using FollowerAIBase::FollowerAIBase;
    int32_t GetNextSkillId() override;
    int32_t GetBaseSkillID(int32_t skillID) override;
    void UseSkill(int32_t skillid, const T_base_skill_release* sr, BaseController* target, bool useBtnDir,
                  engine::Vector2 btnTargetPos) override;
    void InitAI() override;
};
