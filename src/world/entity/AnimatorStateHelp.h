/*
 * Sits between a world object and its engine animator in both directions. State notices come in
 * through the state behaviours, pass to AnimatorControllerHelp and leave it through three
 * callbacks; AnimatorStateHelp has private handlers of the same signature for them. Parameter
 * writes go the other way, through the controller help's typed setters. AnimatorStateInfoHelp
 * keeps the previous state, the current state and the transition between them. The behaviours and
 * the helper hold plain pointers to what they serve, so the order in which these objects are set
 * up and torn down matters.
 */
#pragma once
// Drives a world object's animator: numbered one-shot actions, speed and idle pose; tracks the
// animator state from the state notices and the written speed and tells the owner "idle" when
// the animator settles into the idle pose; applies root motion unless blocked; plays the main
// player's run sound.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

#include "engine/anim/AnimatorStateInfo.h"
#include "engine/anim/StateMachineBehaviour.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "world/entity/AnimatorDefines.h"

namespace engine {
// Forward declarations are enough here, because both classes are used only through references and
// Ref handles.
class Animator;
class GameObject;
// With no base type written, a scoped enum has int underneath. The full definition has to agree,
// or the two declarations conflict.
enum class AnimatorCullingMode;
}  // namespace engine
// The int32_t base lets the type be passed by value before its enumerators are known. It must be
// the same in each declaration of the enum.
enum class eObjectType : int32_t;

// What the helper asks of the world object it drives.
class IAnimatorOwner {
public:
    virtual ~IAnimatorOwner() = default;
    virtual bool AnimOwnerIsDead() const = 0;
    // Handed over as a plain int, so this interface does not depend on the header that defines the
    // enum. A caller has to compare it with the enum's numeric values.
    virtual int AnimOwnerMountState() const = 0;  // eMountState
    virtual int AnimOwnerMountActionID() const = 0;
    virtual bool AnimOwnerHasWeapon() const = 0;
    // The main player, or a mount the main player rides.
    virtual bool AnimOwnerIsMainPlayerOrItsMount() const = 0;
    virtual bool AnimOwnerIsMount() const = 0;
    virtual std::string AnimOwnerMountSoundName() const = 0;
    virtual bool AnimOwnerSwimming() const = 0;
    virtual int AnimOwnerSex() const = 0;
    virtual engine::Ref<engine::GameObject> AnimOwnerCoreModel() const = 0;
    virtual engine::Vector3 AnimOwnerPosition() const = 0;
    // The root-motion test: false when the target cell is blocked or a fighter stands there.
    virtual bool CheckCanAnimatorMove(engine::Vector3 target) const = 0;
    // Takes a target position, as CheckCanAnimatorMove does, and not an offset from the present
    // one.
    virtual void AnimOwnerLimitedMove(engine::Vector3 target) = 0;
};

// The numbers are written out, so moving an entry within the list does not change its value; a new
// entry needs a number of its own.
enum class eHitActionType : int32_t { None = 0, Local = 1, HitAir = 2 };

// Calls enable and disable of the core model to the helper.
enum class eObjectType : int32_t;

// An engine component that turns the enable and disable calls into two std::function callbacks.
// This lets a plain C++ object such as AnimatorStateHelp, which is no Behaviour itself, hear about
// them; it keeps a Ref to the component in animevents.
class AnimEventsController : public engine::Behaviour {
public:
    void OnEnable() override {
        CORV_HOTFIX_HOOK(void, "__AnimEventsController__OnEnable_Void__Delegate", this);
        // An enable that comes before a callback is assigned is dropped. The test is needed
        // because calling an empty std::function throws std::bad_function_call.
        if (OnEnableCallBack) OnEnableCallBack();
    }
    void OnDisable() override {
        CORV_HOTFIX_HOOK(void, "__AnimEventsController__OnDisable_Void__Delegate", this);
        if (OnDistableCallBack) OnDistableCallBack();
    }
    void OnPlayMoveSound(const std::string& arg0) {
        CORV_HOTFIX_HOOK(void, "__AnimEventsController__OnPlayMoveSound_String_Void__Delegate", this, arg0);
    }
    // The owner's kind is not needed by the events; the slot lets a fix use it.
    void SetObjectType(eObjectType type) {
        CORV_HOTFIX_HOOK(void, "__AnimEventsController__SetObjectType_eObjectType_Void__Delegate", this, type);
    }
    // Whatever these two capture must stay valid for as long as they are set. The component tests
    // only that a function is present, not that the object behind it still exists.
    std::function<void()> OnEnableCallBack;
    std::function<void()> OnDistableCallBack;
};

namespace AnimatorHelp {

using StateMachineBehaviourDelegate = std::function<void(engine::Animator&, const engine::AnimatorStateInfo&, int)>;

// The layer that touches the animator directly: named setters turn into parameter writes by hash,
// and state notices are passed on through the three callbacks. It knows nothing of the owner or of
// tracked states.
class AnimatorControllerHelp {
public:
    // The three handlers have the same type, so the compiler will not notice a swapped pair. The
    // order is enter, move, exit.
    void InitAnimatorStateBehavior(engine::Ref<engine::Animator> animator, StateMachineBehaviourDelegate enter,
                                   StateMachineBehaviourDelegate move, StateMachineBehaviourDelegate exit);
    void InitStateMachineBehaviors();
    void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer);
    void OnStateMove(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer);
    void OnStateExit(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer);
    // Writes the action number as an integer parameter, while speed and idle type are written as
    // floats. The type used in the setter has to match the parameter's type in the animator
    // controller.
    void SetAction(int actionID) {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorControllerHelp__SetAction_Int32_Void__Delegate", this, actionID);
        SetInteger(AnimatorDefines::ParamHash_Action, actionID);
    }
    void SetInteger(int paramHash, int value);
    void SetFloat(int paramHash, float value);
    void SetBool(int paramHash, bool value);
    void SetTrigger(int paramHash);
    void SetSpeed(float speed) {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorControllerHelp__SetSpeed_Single_Void__Delegate", this, speed);
        SetFloat(AnimatorDefines::ParamHash_Speed, speed);
    }
    void SetIdleType(int idleType) {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorControllerHelp__SetIdleType_Int32_Void__Delegate", this,
                         idleType);
        // The idle type is a whole number to callers but a float parameter in the animator, so 2
        // is written as 2.0. Small whole numbers convert exactly.
        SetFloat(AnimatorDefines::ParamHash_IdleType, float(idleType));
    }
    void SetAnimatorSpeed(float value);
    void SetAnimatorCullType(engine::AnimatorCullingMode mode);
    void UpdateAnimatorFrame(int fram);
    void Clear();
    bool Usable() const;

    engine::Ref<engine::Animator> animator;
    // Empty until assigned, so each has to be tested before it is called.
    StateMachineBehaviourDelegate OnStateEnterCallBack, OnStateMoveCallBack, OnStateExitCallBack;
};

// The engine calls this object on state changes, and it forwards the notice unchanged to the
// controller help. It keeps no state apart from the pointer, so one helper can serve many of these
// behaviours.
class AnimatorStateBehavior : public engine::StateMachineBehaviour {
public:
    void OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        CORV_HOTFIX_HOOK(
            void, "__AnimatorHelp_AnimatorStateBehavior__OnStateEnter_Animator_AnimatorStateInfo_Int32_Void__Delegate",
            this, &a, &info, layer);
        // Without a helper the notice is dropped, which covers a behaviour the engine already runs
        // before it has been connected.
        if (stateMachineHelp) stateMachineHelp->OnStateEnter(a, info, layer);
    }
    void OnStateExit(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        CORV_HOTFIX_HOOK(
            void, "__AnimatorHelp_AnimatorStateBehavior__OnStateExit_Animator_AnimatorStateInfo_Int32_Void__Delegate",
            this, &a, &info, layer);
        if (stateMachineHelp) stateMachineHelp->OnStateExit(a, info, layer);
    }
    // Not owned. It must be set to null, or the behaviour must be gone, before the controller help
    // is destroyed; the null tests above cannot recognise a pointer to a destroyed object.
    AnimatorControllerHelp* stateMachineHelp = nullptr;
};

// Adds the move notice to the inherited enter and exit. A state that carries the plain
// AnimatorStateBehavior forwards no move notices, so this class belongs on the states whose
// movement has to reach the move callback.
class MoveAnimatorStateBehavior : public AnimatorStateBehavior {
public:
    void OnStateMove(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) override {
        CORV_HOTFIX_HOOK(
            void,
            "__AnimatorHelp_MoveAnimatorStateBehavior__OnStateMove_Animator_AnimatorStateInfo_Int32_Void__Delegate",
            this, &a, &info, layer);
        if (stateMachineHelp) stateMachineHelp->OnStateMove(a, info, layer);
    }
};

// Remembers where the animator was and where it is now, and has one callback for the change from
// one to the other. The static functions work on their arguments and cannot read the tracked
// fields.
class AnimatorStateInfoHelp {
public:
    using OnAnimatorStateChangeCallBack =
        std::function<void(AnimatorDefines::eAnimatorState pre, AnimatorDefines::eAnimatorState next)>;
    void SetStateChangeCallBack(OnAnimatorStateChangeCallBack cb) {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateInfoHelp__SetStateChangeCallBack_Action_Void__Delegate",
                         this, cb);
        // There is room for one listener: a second call replaces the first, and an empty function
        // removes it. The parameter is this method's own copy, so it can be moved from.
        OnAnimatorStateChange = std::move(cb);
    }
    void RefreshCurAnimstateInfo(engine::Animator& animator, const engine::AnimatorStateInfo& info, int layerIndex,
                                 int refreshType);
    // Takes no AnimatorStateInfo, unlike RefreshCurAnimstateInfo: this is the entry for a written
    // parameter, not for a state notice.
    void OnAnimatorParamValueChange(const AnimatorControllerHelp& help, int refreshType);
    static AnimatorDefines::eReadyType GetReadyType(const engine::Animator& animator);
    // A state is recognised by the hash of its tag, so states of the animator that share a tag
    // count as the same eAnimatorState.
    static AnimatorDefines::eAnimatorState GetAnimatorState(const engine::Animator& animator, int tagHash);
    // Depends on the ordered pair: swapping pre and next asks about the opposite change.
    static AnimatorDefines::eAnimTransitionState GetTransition(AnimatorDefines::eAnimatorState pre,
                                                               AnimatorDefines::eAnimatorState next);
    std::string DebugCurStateInfo() const;

    // A public field, whereas the current state is private and is written from outside through
    // SetCurAnimatorState. Both start as None.
    AnimatorDefines::eAnimatorState PreAnimatorState = AnimatorDefines::eAnimatorState::None;
    AnimatorDefines::eAnimatorState CurAnimatorState() const {
        CORV_HOTFIX_HOOK(AnimatorDefines::eAnimatorState,
                         "__AnimatorHelp_AnimatorStateInfoHelp__CurAnimatorState_Object__Delegate", this);
        return _curAnimatorState;
    }
    void SetCurAnimatorState(AnimatorDefines::eAnimatorState s);
    AnimatorDefines::eAnimTransitionState CurAnimatorTransitionState = AnimatorDefines::eAnimTransitionState::None;
    OnAnimatorStateChangeCallBack OnAnimatorStateChange;

private:
    AnimatorDefines::eAnimatorState _curAnimatorState = AnimatorDefines::eAnimatorState::None;
};

// Brings the parts together for one world object: the owner it questions, the controller help it
// writes through, the state tracker and the enable and disable events. The inline Play methods
// below differ only in the action number they pass to SetActionParam, so a rule that should hold
// for those actions belongs there and not in the single methods.
class AnimatorStateHelp {
public:
    using OnOwnerStateChangeCallBack = std::function<void(const std::string& stateName)>;
    static constexpr float AnimMoveBlockHeigh = 4.0f;
    static constexpr float AnimMoveBlockWidth = 3.0f;
    static constexpr float AnimBlockRadius = 3.0f;

    // The persistent sounds of the audio manager (set at start-up; unset: no run sound).
    static inline std::function<void(const std::string& usage, const std::string& name, bool loop, bool replaceOld)>
        PlayPersistSoundWithName;
    // Stops by usage and not by sound name, so the caller must give the same usage the sound was
    // started with. Being static inline, the slot is one for the whole program and not one per
    // helper; like any std::function it must be tested before use.
    static inline std::function<void(const std::string& usage)> StopPersistAudio;
    // The swim sound of the game constants for a sex (1 woman, else man); empty without one.
    static inline std::function<std::string(int sex)> SwimSoundName;

    // Holds its controller help and its idle entry from the start, empty: a body arriving later
    // (a player first shown in a crowd) fills them without allocating.
    AnimatorStateHelp();
    void InitAnimatorStateHelp(IAnimatorOwner* inst, engine::Ref<engine::Animator> animator,
                               OnOwnerStateChangeCallBack callback);
    engine::Ref<engine::Animator> GetAnimator() const {
        CORV_HOTFIX_HOOK(engine::Ref<engine::Animator>,
                         "__AnimatorHelp_AnimatorStateHelp__GetAnimator_Animator__Delegate", this);
        // Hands out a copy of the handle. It can be empty, as a newly built helper has no animator
        // yet, so callers have to test it.
        return animator;
    }
    void PlayReadyAnim() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayReadyAnim_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatorActionID_Ready);
    }
    void SetActionParam(int value);
    void PlayActionById(int ActionID);
    void PlayBornShow() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayBornShow_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatorActionID_Born);
    }
    void PlayFunnyIdle() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayFunnyIdle_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatorActionID_FunnyIdle);
    }
    // Requests the death idle action directly. PlayDeathAnim is a separate entry that takes a
    // type.
    void PlayDeathIdle() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayDeathIdle_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatroActionID_Deathidle);
    }
    void PlayDizzinessAction() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayDizzinessAction_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatorActionID_Dizziness);
    }
    void PlayKanShu() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayKanShu_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatorActionID_Kanshu);
    }
    void PlayBaozhongwu() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayBaozhongwu_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatorActionID_Baozhongwu);
    }
    void PlayCaiji() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayCaiji_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatroActionID_Caiji);
    }
    void PlayFeed() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayFeed_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatroActionID_Feed);
    }
    void PlayEat() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayEat_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatroActionID_Eat);
    }
    void PlayDasaoweisheng() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayDasaoweisheng_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatorActionID_Dasaoweisheng);
    }
    void PlayStartFish() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayStartFish_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatorActionID_FishingSit);
    }
    void PlayStartFishPaoGan() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayStartFishPaoGan_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatorActionID_FishingPaoGan);
    }
    void PlayStartFishLagan() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayStartFishLagan_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatorActionID_FishingLaGan);
    }
    void PlayFishSuccess() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayFishSuccess_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatorActionID_FishingWing);
    }
    void PlayFishFail() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayFishFail_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatroActionID_FishingLose);
    }
    void PlayFishWhole() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayFishWhole_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatroActionID_FishingWhole);
    }
    void PlayTalk() {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayTalk_Void__Delegate", this);
        SetActionParam(AnimatorDefines::AnimatorActionID_Talk);
    }
    void PlayHittedAnim(eHitActionType type);
    void PlayDeathAnim(int type);
    void PlayIdleSpeed();
    void PlayMoveAnim();
    void SetSpeedParam(float value);
    void SetOnlySpeedParam(float value);
    void SetIdleTypeParam();
    void SetIdleTypeParam(int val);
    float GetIdleType() const;
    bool HasWeapon() const {
        CORV_HOTFIX_HOOK(bool, "__AnimatorHelp_AnimatorStateHelp__HasWeapon_Boolean__Delegate", this);
        // Without an owner the answer is false, so the question may be asked before the helper is
        // initialised.
        return owner && owner->AnimOwnerHasWeapon();
    }
    // This setter and the next two are the same switch with a different idle type; SetPose handles
    // both turning the pose on and turning it off.
    void SetZhongDuTypeParam(bool on) {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__SetZhongDuTypeParam_Boolean_Void__Delegate", this,
                         on);
        SetPose(on, AnimatorDefines::AnimatorIdleTypeZhongdu);
    }
    void SetVehicleTypeParam(bool on) {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__SetVehicleTypeParam_Boolean_Void__Delegate", this,
                         on);
        SetPose(on, AnimatorDefines::AnimatorIdleTypeVehicle);
    }
    void SetEmbraceTypeParam(bool on) {
        CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__SetEmbraceTypeParam_Boolean_Void__Delegate", this,
                         on);
        // The embrace pose is asked for with the weapon idle type.
        SetPose(on, AnimatorDefines::AnimatorIdleTypeWeapon);
    }
    void SetCarryWeightTypeParam(int value);
    void SetTypeParam(int value);
    void SetAnimatorSpeed(float value);
    void UpdateAnimatorFrame(int fram);
    bool IsPlay() const;
    bool IsInAttacking() const;
    bool IsInUnderAttack() const;
    // The argument arrives without its type, which keeps the engine's controller class out of this
    // header. A shared_ptr<void> still frees the object with its original deleter, but the real
    // type has to be restored before use.
    void ChangeAnimatorController(std::shared_ptr<void> obj);
    void PlayMoveSound();
    void StopMoveSound();
    std::string GetRunSoundName() const;
    void Dispose();

    AnimatorStateInfoHelp& StateInfo() {
        CORV_HOTFIX_HOOK(AnimatorStateInfoHelp&,
                         "__AnimatorHelp_AnimatorStateHelp__StateInfo_AnimatorStateInfoHelp__Delegate", this);
        // A reference to the member itself and not a copy: changes made through it alter this
        // helper's tracking, and it is valid only as long as the helper lives.
        return animatorStateInfo;
    }
    bool isIdleTypeParam = true;

    // An animator that plays (present, enabled): the actions it is given end by themselves.
    bool Animates() const;

private:
    // These three have the signature of StateMachineBehaviourDelegate once bound to an object. A
    // binding that captures this must not be called after the helper is gone.
    void OnAnimatorControllerStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer);
    void OnAnimatorControllerStateMove(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer);
    void OnAnimatorControllerStateExit(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer);
    // Matches the tracker's OnAnimatorStateChangeCallBack, with the previous state first and the
    // new one second.
    void OnAnimatorStateChange(AnimatorDefines::eAnimatorState pre, AnimatorDefines::eAnimatorState next);
    void SetPose(bool on, int idleType);
    bool Live() const;

    // A plain pointer that does not keep the object alive, so the owner must outlive its use here.
    // It is null until set, and HasWeapon shows the test this calls for.
    IAnimatorOwner* owner = nullptr;
    engine::Ref<engine::Animator> animator;
    // Held on the heap, so its address stays the same even if the helper is moved; that matters
    // because the state behaviours refer to a controller help by plain pointer. The unique_ptr
    // also makes the helper impossible to copy.
    std::unique_ptr<AnimatorControllerHelp> animControllerHelp;
    AnimatorStateInfoHelp animatorStateInfo;
    engine::Ref<AnimEventsController> animevents;
    // Looks up an owner state name by animator state. The comparer is given twice, once as hash
    // and once as equality test, so the two have to agree: equal states must give equal hashes.
    std::unordered_map<AnimatorDefines::eAnimatorState, std::string, AnimatorDefines::eAnimatorStateComparer,
                       AnimatorDefines::eAnimatorStateComparer>
        autoEnterOwnerStateDict;
    OnOwnerStateChangeCallBack OwnerStateChangeCallBack;
};

}  // namespace AnimatorHelp
