/*
 * Drives one character's animator and tracks which state it is in. Requests become parameter
 * writes through AnimatorControllerHelp; the controller's state behaviours report entry, movement
 * and exit back through it to AnimatorStateHelp. That updates AnimatorStateInfoHelp, whose change
 * callback tells the owner when the idle state begins. InitAnimatorStateHelp must bind an owner
 * and animator first, and Dispose unbinds them while keeping the helper for another body. The
 * links between these objects are raw pointers and lambdas capturing them, so they have to be
 * cleared before either end goes away.
 */
#include "world/entity/AnimatorStateHelp.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/object/GameObject.h"
#include "hotfix/Hook.h"

namespace AnimatorHelp {

using namespace AnimatorDefines;

namespace {
// Registered so controller assets can name them on their states.
const bool kRegistered = engine::RegisterStateBehaviour<AnimatorStateBehavior>("AnimatorStateBehavior") &&
                         engine::RegisterStateBehaviour<MoveAnimatorStateBehavior>("MoveAnimatorStateBehavior");
// The one value of AnimOwnerMountState treated here as riding.
constexpr int kMountStateMount = 1;
}  // namespace

// ---------------------------------------------------------------- controller help

void AnimatorControllerHelp::InitAnimatorStateBehavior(engine::Ref<engine::Animator> a, StateMachineBehaviourDelegate enter,
                                                       StateMachineBehaviourDelegate move,
                                                       StateMachineBehaviourDelegate exit) {
    CORV_HOTFIX_HOOK(
        void,
        "__AnimatorHelp_AnimatorControllerHelp__InitAnimatorStateBehavior_Animator_Action_Action_Action_Void__Delegate",
        this, a, enter, move, exit);
    (void)kRegistered;
    animator = a;
    // Usable demands an active, enabled animator, so on an inactive object the parameter writes
    // that follow would be dropped.
    if (engine::Animator* an = animator.get())
        if (!an->gameObject()->activeSelf()) an->gameObject()->SetActive(true);
    // The callbacks are in place before the behaviours are pointed at this help, so the first
    // event they send already finds its receiver.
    OnStateEnterCallBack = std::move(enter);
    OnStateMoveCallBack = std::move(move);
    OnStateExitCallBack = std::move(exit);
    InitStateMachineBehaviors();
}

// Gives each AnimatorStateBehavior on the animator a raw pointer back to this help, without which
// its events would not get here. It also runs again from the events component's OnEnableCallBack,
// and repeating it is harmless as it only rewrites the same pointer. Clear has to undo it before
// this help is destroyed.
void AnimatorControllerHelp::InitStateMachineBehaviors() {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorControllerHelp__InitStateMachineBehaviors_Void__Delegate", this);
    engine::Animator* an = animator.get();
    if (!an) return;
    an->ForEachBehaviour<AnimatorStateBehavior>([this](AnimatorStateBehavior& b) { b.stateMachineHelp = this; });
}

void AnimatorControllerHelp::OnStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) {
    CORV_HOTFIX_HOOK(
        void, "__AnimatorHelp_AnimatorControllerHelp__OnStateEnter_Animator_AnimatorStateInfo_Int32_Void__Delegate",
        this, &a, &info, layer);
    // The callback runs before the reset, so an action number set from inside it is overwritten
    // with -1 straight away and does not play.
    if (OnStateEnterCallBack) OnStateEnterCallBack(a, info, layer);
    SetAction(AnimatorActionID_None);  // every action number is one-shot
}

void AnimatorControllerHelp::OnStateMove(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) {
    CORV_HOTFIX_HOOK(
        void, "__AnimatorHelp_AnimatorControllerHelp__OnStateMove_Animator_AnimatorStateInfo_Int32_Void__Delegate",
        this, &a, &info, layer);
    if (OnStateMoveCallBack) OnStateMoveCallBack(a, info, layer);
}

void AnimatorControllerHelp::OnStateExit(engine::Animator& a, const engine::AnimatorStateInfo& info, int layer) {
    CORV_HOTFIX_HOOK(
        void, "__AnimatorHelp_AnimatorControllerHelp__OnStateExit_Animator_AnimatorStateInfo_Int32_Void__Delegate",
        this, &a, &info, layer);
    if (OnStateExitCallBack) OnStateExitCallBack(a, info, layer);
}

// The gate for parameter writes and manual updates: false without an animator, and also while its
// object is inactive or the component disabled.
bool AnimatorControllerHelp::Usable() const {
    CORV_HOTFIX_HOOK(bool, "__AnimatorHelp_AnimatorControllerHelp__Usable_Boolean__Delegate", this);
    engine::Animator* an = animator.get();
    return an && an->isActiveAndEnabled();
}

// The parameter setters share this rule: a write is dropped, not queued, when the animator is
// unusable or its controller lacks the parameter. Callers can thus send the same requests to
// controllers with different parameter sets, but must repeat a value that was sent while the model
// was hidden.
void AnimatorControllerHelp::SetInteger(int h, int v) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorControllerHelp__SetInteger_Int32_Int32_Void__Delegate", this, h, v);
    if (Usable() && animator->HasParameter(h)) animator->SetInteger(h, v);
}
void AnimatorControllerHelp::SetFloat(int h, float v) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorControllerHelp__SetFloat_Int32_Single_Void__Delegate", this, h, v);
    if (Usable() && animator->HasParameter(h)) animator->SetFloat(h, v);
}
void AnimatorControllerHelp::SetBool(int h, bool v) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorControllerHelp__SetBool_Int32_Boolean_Void__Delegate", this, h, v);
    if (Usable() && animator->HasParameter(h)) animator->SetBool(h, v);
}
void AnimatorControllerHelp::SetTrigger(int h) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorControllerHelp__SetTrigger_Int32_Void__Delegate", this, h);
    if (Usable() && animator->HasParameter(h)) animator->SetTrigger(h);
}
void AnimatorControllerHelp::SetAnimatorSpeed(float value) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorControllerHelp__SetAnimatorSpeed_Single_Void__Delegate", this,
                     value);
    // Speed and culling mode need only an existing animator, so unlike parameters they can also be
    // set while it is inactive.
    if (engine::Animator* an = animator.get()) an->speed = value;
}
void AnimatorControllerHelp::SetAnimatorCullType(engine::AnimatorCullingMode mode) {
    CORV_HOTFIX_HOOK(void,
                     "__AnimatorHelp_AnimatorControllerHelp__SetAnimatorCullType_AnimatorCullingMode_Void__Delegate",
                     this, mode);
    if (engine::Animator* an = animator.get()) an->cullingMode = mode;
}
void AnimatorControllerHelp::UpdateAnimatorFrame(int fram) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorControllerHelp__UpdateAnimatorFrame_Int32_Void__Delegate", this,
                     fram);
    // The count is passed to Update unscaled: 2 becomes 2.0f, with no frame length multiplied in.
    if (Usable()) animator->Update(float(fram));
}
void AnimatorControllerHelp::Clear() {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorControllerHelp__Clear_Void__Delegate", this);
    // No list built: a shown player's model is cleared each time the display limit hides it.
    if (engine::Animator* an = animator.get())
        an->ForEachBehaviour<AnimatorStateBehavior>([this](AnimatorStateBehavior& b) {
            // A behaviour that another help has since claimed is left alone; clearing it would cut
            // off that help's events.
            if (b.stateMachineHelp == this) b.stateMachineHelp = nullptr;
        });
    // Released only after the loop, because the animator is the only way to reach the behaviours.
    animator.reset();
    OnStateEnterCallBack = OnStateMoveCallBack = OnStateExitCallBack = nullptr;
}

// ---------------------------------------------------------------- state tracking

void AnimatorStateInfoHelp::SetCurAnimatorState(eAnimatorState s) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateInfoHelp__SetCurAnimatorState_Object_Void__Delegate", this, s);
    // The listener is called before the field changes, so while it runs _curAnimatorState still
    // holds the old state and the new one is known only from the argument. Setting the same state
    // again notifies nobody.
    if (s != _curAnimatorState && OnAnimatorStateChange) OnAnimatorStateChange(_curAnimatorState, s);
    _curAnimatorState = s;
}

// Reads the pose back from the Speed parameter by exact comparison. A blended value such as 0.3,
// or a controller without the parameter, gives None.
eReadyType AnimatorStateInfoHelp::GetReadyType(const engine::Animator& animator) {
    CORV_HOTFIX_HOOK(eReadyType, "__AnimatorHelp_AnimatorStateInfoHelp__GetReadyType_Animator_Object__Delegate",
                     nullptr, &animator);
    if (!animator.HasParameter(ParamHash_Speed)) return eReadyType::None;
    const float s = animator.GetFloat(ParamHash_Speed);
    if (s == AnimatorSpeedIdle) return eReadyType::Idle;
    if (s == AnimatorSpeedWalk) return eReadyType::Walk;
    if (s == AnimatorSpeedRun) return eReadyType::Run;
    return eReadyType::None;
}

eAnimatorState AnimatorStateInfoHelp::GetAnimatorState(const engine::Animator& animator, int tag) {
    CORV_HOTFIX_HOOK(eAnimatorState,
                     "__AnimatorHelp_AnimatorStateInfoHelp__GetAnimatorState_Animator_Int32_Object__Delegate", nullptr,
                     &animator, tag);
    // One tag covers standing, walking and running, so the tag alone cannot decide and Speed is
    // asked as well: a ready state with Speed 0.5 is Walk.
    if (tag == TagHash_ready || tag == TagHash_mountready) {
        switch (GetReadyType(animator)) {
            case eReadyType::Idle: return eAnimatorState::Idle;
            case eReadyType::Walk: return eAnimatorState::Walk;
            case eReadyType::Run: return eAnimatorState::Run;
            default: return eAnimatorState::None;
        }
    }
    if (tag == TagHash_attack) return eAnimatorState::Attack;
    if (tag == TagHash_dead) return eAnimatorState::Dead;
    if (tag == TagHash_hit) return eAnimatorState::Hit;
    if (tag == TagHash_funnyidle) return eAnimatorState::FunnyIdle;
    if (tag == TagHash_born) return eAnimatorState::Born;
    if (tag == TagHash_fish) return eAnimatorState::Fish;
    if (tag == TagHash_talk) return eAnimatorState::Talk;
    if (tag == TagHash_paxing) return eAnimatorState::Paxing;
    if (tag == TagHash_zhuangsi) return eAnimatorState::Zhuangsi;
    // Unknown tags end here, and so do kanshu, baozhongwu and caiji, which have hashes but no
    // eAnimatorState of their own.
    return eAnimatorState::None;
}

eAnimTransitionState AnimatorStateInfoHelp::GetTransition(eAnimatorState pre, eAnimatorState next) {
    CORV_HOTFIX_HOOK(eAnimTransitionState,
                     "__AnimatorHelp_AnimatorStateInfoHelp__GetTransition_Object_Object_Object__Delegate", nullptr, pre,
                     next);
    const int p = int(pre), n = int(next);
    // Keeps the lookup inside the 10 by 10 table: Talk, for example, is 10 and would read past the
    // end. Inside it, Attack to Idle reads row 5, column 1, which holds 11, AttackToReady.
    if (p < 0 || n < 0 || p >= 10 || n >= 10) return eAnimTransitionState::None;
    return eAnimTransitionState(animatorTransitionMap[p][n]);
}

// Type 1 handles a state being entered and type 2 one being left; any other value changes nothing.
void AnimatorStateInfoHelp::RefreshCurAnimstateInfo(engine::Animator& animator, const engine::AnimatorStateInfo& info,
                                                    int layerIndex, int refreshType) {
    CORV_HOTFIX_HOOK(void,
                     "__AnimatorHelp_AnimatorStateInfoHelp__RefreshCurAnimstateInfo_Animator_AnimatorStateInfo_Int32_"
                     "Int32_Void__Delegate",
                     this, &animator, &info, layerIndex, refreshType);
    if (refreshType == 1) {
        const bool inTransition = animator.IsInTransition(layerIndex);
        // Saved before SetCurAnimatorState overwrites it, as the transition lookup below needs
        // both ends.
        PreAnimatorState = _curAnimatorState;
        SetCurAnimatorState(GetAnimatorState(animator, info.tagHash));
        // A state entered without blending has no transition, whatever the pair of states would
        // give in the table.
        CurAnimatorTransitionState = inTransition ? GetTransition(PreAnimatorState, _curAnimatorState)
                                                  : eAnimTransitionState::None;
    } else if (refreshType == 2) {
        // On exit the previous state is worked out from the tag of the state being left, and the
        // current state stays as it is. For a ready state this uses Speed as it is now: with Speed
        // already at 1, leaving it records Run.
        PreAnimatorState = GetAnimatorState(animator, info.tagHash);
        CurAnimatorTransitionState = eAnimTransitionState::None;
    }
}

// Idle, walk and run share the ready tags, so a change of Speed can switch between them with no
// new state entered and no enter event. This method closes that gap by deriving the state again
// after Speed has been written.
void AnimatorStateInfoHelp::OnAnimatorParamValueChange(const AnimatorControllerHelp& help, int refreshType) {
    CORV_HOTFIX_HOOK(
        void,
        "__AnimatorHelp_AnimatorStateInfoHelp__OnAnimatorParamValueChange_AnimatorControllerHelp_Int32_Void__Delegate",
        this, &help, refreshType);
    if (refreshType != 1 || !help.Usable()) return;
    // During an attack, a hit or another such state the new speed must not replace the tracked
    // state; it is picked up when a ready state is entered again.
    if (_curAnimatorState != eAnimatorState::Idle && _curAnimatorState != eAnimatorState::Walk &&
        _curAnimatorState != eAnimatorState::Run)
        return;
    eAnimatorState next = eAnimatorState::None;
    switch (GetReadyType(*help.animator)) {
        case eReadyType::Idle: next = eAnimatorState::Idle; break;
        case eReadyType::Walk: next = eAnimatorState::Walk; break;
        case eReadyType::Run: next = eAnimatorState::Run; break;
        // A speed that matches none of the three leaves the last known state standing instead of
        // replacing it with None.
        default: return;
    }
    PreAnimatorState = _curAnimatorState;
    SetCurAnimatorState(next);
}

std::string AnimatorStateInfoHelp::DebugCurStateInfo() const {
    CORV_HOTFIX_HOOK(std::string, "__AnimatorHelp_AnimatorStateInfoHelp__DebugCurStateInfo_String__Delegate", this);
    return "PreAnimatorState == " + std::to_string(int(PreAnimatorState)) + " CurAnimatorState == " +
           std::to_string(int(_curAnimatorState)) + " CurAnimatorTransitionState == " +
           std::to_string(int(CurAnimatorTransitionState));
}

// ---------------------------------------------------------------- helper

AnimatorStateHelp::AnimatorStateHelp() : animControllerHelp(std::make_unique<AnimatorControllerHelp>()) {
    // Maps a tracked state to the name reported to the owner when that state begins; states
    // without an entry are not reported.
    autoEnterOwnerStateDict[eAnimatorState::Idle] = "idle";
}

void AnimatorStateHelp::InitAnimatorStateHelp(IAnimatorOwner* inst, engine::Ref<engine::Animator> anim,
                                              OnOwnerStateChangeCallBack callback) {
    CORV_HOTFIX_HOOK(
        void, "__AnimatorHelp_AnimatorStateHelp__InitAnimatorStateHelp_IAnimatorOwner_Animator_Action_Void__Delegate",
        this, inst, anim, callback);
    owner = inst;
    animator = anim;
    // Only the idle pose is entered by itself: the entry a former body left stays as it is.
    if (autoEnterOwnerStateDict.size() != 1 || !autoEnterOwnerStateDict.count(eAnimatorState::Idle)) {
        autoEnterOwnerStateDict.clear();
        autoEnterOwnerStateDict[eAnimatorState::Idle] = "idle";
    }
    if (owner)
        if (engine::Ref<engine::GameObject> core = owner->AnimOwnerCoreModel()) {
            // An events component already on the model is reused, so binding the same model
            // repeatedly does not pile up copies.
            animevents = core->GetComponent<AnimEventsController>();
            if (!animevents) animevents = core->AddComponent<AnimEventsController>();
        }
    // The controller help of a former body, cleared, serves as a new one would.
    if (animControllerHelp)
        animControllerHelp->Clear();
    else
        animControllerHelp = std::make_unique<AnimatorControllerHelp>();
    // The lambdas capture this helper by raw pointer, so they must be gone before it is destroyed;
    // Clear, called from Dispose, removes them.
    animControllerHelp->InitAnimatorStateBehavior(
        animator, [this](engine::Animator& a, const engine::AnimatorStateInfo& i, int l) { OnAnimatorControllerStateEnter(a, i, l); },
        [this](engine::Animator& a, const engine::AnimatorStateInfo& i, int l) { OnAnimatorControllerStateMove(a, i, l); },
        [this](engine::Animator& a, const engine::AnimatorStateInfo& i, int l) { OnAnimatorControllerStateExit(a, i, l); });
    if (animevents) {
        AnimatorControllerHelp* help = animControllerHelp.get();
        // Captures the controller help and not this helper. The pointer stays good across bodies
        // because the help is emptied and reused, not replaced, and Dispose removes the callback.
        animevents->OnEnableCallBack = [help] { help->InitStateMachineBehaviors(); };
    }
    // A fresh tracker drops the former body's states along with its change callback, so the
    // callback has to be installed after this line.
    animatorStateInfo = AnimatorStateInfoHelp();
    animatorStateInfo.SetStateChangeCallBack([this](eAnimatorState p, eAnimatorState n) { OnAnimatorStateChange(p, n); });
    OwnerStateChangeCallBack = std::move(callback);
}

bool AnimatorStateHelp::Live() const {
    CORV_HOTFIX_HOOK(bool, "__AnimatorHelp_AnimatorStateHelp__Live_Boolean__Delegate", this);
    return animControllerHelp && animControllerHelp->Usable();
}

void AnimatorStateHelp::SetActionParam(int value) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__SetActionParam_Int32_Void__Delegate", this, value);
    if (animControllerHelp) animControllerHelp->SetAction(value);
}

bool AnimatorStateHelp::Animates() const {
    CORV_HOTFIX_HOOK(bool, "__AnimatorHelp_AnimatorStateHelp__Animates_Boolean__Delegate", this);
    return animControllerHelp && animControllerHelp->Usable();
}

void AnimatorStateHelp::PlayActionById(int ActionID) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayActionById_Int32_Void__Delegate", this, ActionID);
    // Only this entry point refuses a dead owner. PlayHittedAnim and PlayDeathAnim go straight to
    // SetActionParam, without which a death animation requested for an owner already marked dead
    // would be blocked.
    if (owner && owner->AnimOwnerIsDead()) return;
    SetActionParam(ActionID);
}

void AnimatorStateHelp::PlayHittedAnim(eHitActionType type) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayHittedAnim_eHitActionType_Void__Delegate", this,
                     type);
    // Any other hit type leaves the Action parameter untouched, and the current animation carries
    // on.
    if (type == eHitActionType::HitAir)
        SetActionParam(AnimatorActionID_HitAir);
    else if (type == eHitActionType::Local)
        SetActionParam(AnimatorActionID_HitLocal);
}

void AnimatorStateHelp::PlayDeathAnim(int type) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayDeathAnim_Int32_Void__Delegate", this, type);
    // Type 1 is the only one with an animation here; other values do nothing.
    if (type == 1) SetActionParam(AnimatorActionID_DeadLocal);
}

void AnimatorStateHelp::PlayIdleSpeed() {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayIdleSpeed_Void__Delegate", this);
    // The running sound has a single name shared by all helpers, and StopMoveSound does not check
    // whose it is. Without this test any other character coming to rest would silence the main
    // player's steps.
    if (owner && owner->AnimOwnerIsMainPlayerOrItsMount()) StopMoveSound();
    SetSpeedParam(AnimatorSpeedIdle);
}

void AnimatorStateHelp::PlayMoveAnim() {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayMoveAnim_Void__Delegate", this);
    // Needs no owner test here, because PlayMoveSound makes it itself.
    PlayMoveSound();
    SetSpeedParam(AnimatorSpeedRun);
}

void AnimatorStateHelp::SetSpeedParam(float value) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__SetSpeedParam_Single_Void__Delegate", this, value);
    // The idle type is refreshed with every speed change, so a weapon drawn or a mount taken since
    // the last one shows in the pose.
    SetIdleTypeParam();
    if (!animControllerHelp) return;
    animControllerHelp->SetSpeed(value);
    // Has to follow the write, since the tracker reads Speed back from the animator and would
    // otherwise see the old value.
    animatorStateInfo.OnAnimatorParamValueChange(*animControllerHelp, 1);
}

// Changes the parameter alone. The idle type is not refreshed and the tracked state does not
// follow until the next state entry or SetSpeedParam call, so the owner is not told of a return to
// idle at this point.
void AnimatorStateHelp::SetOnlySpeedParam(float value) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__SetOnlySpeedParam_Single_Void__Delegate", this, value);
    if (animControllerHelp) animControllerHelp->SetSpeed(value);
}

// Chooses the pose from the owner's situation, unless isIdleTypeParam is false, which means a
// caller has fixed the pose and it must not be overwritten by the next speed change.
void AnimatorStateHelp::SetIdleTypeParam() {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__SetIdleTypeParam_Void__Delegate", this);
    if (!isIdleTypeParam || !owner || !animControllerHelp) return;
    // A rider's pose is an action number, not an idle type, so IdleType keeps its earlier value
    // while mounted. Going through PlayActionById also means a dead rider gets no new action.
    if (owner->AnimOwnerMountState() == kMountStateMount)
        PlayActionById(owner->AnimOwnerMountActionID());
    else
        animControllerHelp->SetIdleType(owner->AnimOwnerHasWeapon() ? AnimatorIdleTypeWeapon : AnimatorIdleTypeEmpty);
}

// Writes the value directly and ignores isIdleTypeParam. To make it last, the flag must be cleared
// as well, as SetPose does; otherwise the next SetSpeedParam may replace it.
void AnimatorStateHelp::SetIdleTypeParam(int val) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__SetIdleTypeParam_Int32_Void__Delegate", this, val);
    if (animControllerHelp) animControllerHelp->SetIdleType(val);
}

float AnimatorStateHelp::GetIdleType() const {
    CORV_HOTFIX_HOOK(float, "__AnimatorHelp_AnimatorStateHelp__GetIdleType_Single__Delegate", this);
    // -1 means the value could not be read, as opposed to 0, the empty-handed type.
    if (!Live() || !animator->HasParameter(ParamHash_IdleType)) return -1;
    return animator->GetFloat(ParamHash_IdleType);
}

void AnimatorStateHelp::SetPose(bool on, int idleType) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__SetPose_Boolean_Int32_Void__Delegate", this, on,
                     idleType);
    if (on) {
        // Clearing the flag first makes the pose stick until SetPose(false, ...) or one of the two
        // methods below hands the choice back to the owner's state.
        isIdleTypeParam = false;
        SetIdleTypeParam(idleType);
    } else {
        isIdleTypeParam = true;
        SetIdleTypeParam();
    }
}

void AnimatorStateHelp::SetCarryWeightTypeParam(int value) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__SetCarryWeightTypeParam_Int32_Void__Delegate", this,
                     value);
    // Only -1 returns to the automatic pose. Unlike in SetTypeParam, 0 and 1 are fixed here like
    // any other type.
    if (value == -1) {
        isIdleTypeParam = true;
        SetIdleTypeParam();
    } else {
        isIdleTypeParam = false;
        SetIdleTypeParam(value);
    }
}

void AnimatorStateHelp::SetTypeParam(int value) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__SetTypeParam_Int32_Void__Delegate", this, value);
    if (value == -1) return;
    // 0 and 1 are the automatic types, so they only switch automatic choice back on and the number
    // itself is not used: 1 for an unmounted owner without a weapon still ends as 0. A value such
    // as 4 is fixed as given, and -1 leaves everything as it was.
    if (value == 0 || value == 1) {
        isIdleTypeParam = true;
        SetIdleTypeParam();
    } else {
        isIdleTypeParam = false;
        SetIdleTypeParam(value);
    }
}

void AnimatorStateHelp::SetAnimatorSpeed(float value) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__SetAnimatorSpeed_Single_Void__Delegate", this, value);
    if (animControllerHelp) animControllerHelp->SetAnimatorSpeed(value);
}

void AnimatorStateHelp::UpdateAnimatorFrame(int fram) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__UpdateAnimatorFrame_Int32_Void__Delegate", this, fram);
    if (animControllerHelp) animControllerHelp->UpdateAnimatorFrame(fram);
}

bool AnimatorStateHelp::IsPlay() const {
    CORV_HOTFIX_HOOK(bool, "__AnimatorHelp_AnimatorStateHelp__IsPlay_Boolean__Delegate", this);
    // True for every tracked state except Idle, which includes walking, running and None. A hidden
    // or unbound animator gives false whatever was last tracked.
    return Live() && animatorStateInfo.CurAnimatorState() != eAnimatorState::Idle;
}
bool AnimatorStateHelp::IsInAttacking() const {
    CORV_HOTFIX_HOOK(bool, "__AnimatorHelp_AnimatorStateHelp__IsInAttacking_Boolean__Delegate", this);
    return Live() && animatorStateInfo.CurAnimatorState() == eAnimatorState::Attack;
}
bool AnimatorStateHelp::IsInUnderAttack() const {
    CORV_HOTFIX_HOOK(bool, "__AnimatorHelp_AnimatorStateHelp__IsInUnderAttack_Boolean__Delegate", this);
    return Live() && animatorStateInfo.CurAnimatorState() == eAnimatorState::Hit;
}

// The pointer must have been a shared_ptr to engine::Asset when it was turned into void, as the
// static cast back cannot check this; only the dynamic cast after it tests the real type. An empty
// pointer removes the controller.
void AnimatorStateHelp::ChangeAnimatorController(std::shared_ptr<void> obj) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__ChangeAnimatorController_Void_Void__Delegate", this, obj);
    engine::Animator* an = animator.get();
    if (!an) return;
    // Anything that is no controller asset clears the controller.
    auto asset = std::static_pointer_cast<engine::Asset>(obj);
    an->SetRuntimeAnimatorController(std::dynamic_pointer_cast<engine::RuntimeAnimatorController>(asset));
}

// An empty name means no sound. A rider gets none, since the sound belongs to the mount, whose own
// owner interface supplies the name.
std::string AnimatorStateHelp::GetRunSoundName() const {
    CORV_HOTFIX_HOOK(std::string, "__AnimatorHelp_AnimatorStateHelp__GetRunSoundName_String__Delegate", this);
    if (!owner || owner->AnimOwnerMountState() == kMountStateMount) return {};
    std::string name = owner->AnimOwnerIsMount() ? owner->AnimOwnerMountSoundName() : "run";
    // The constants hold a swim sound for men (0) and women (1) only; any other sex keeps its
    // run or mount sound in the water.
    const int sex = owner->AnimOwnerSex();
    if (owner->AnimOwnerSwimming() && (sex == 0 || sex == 1))
        name = SwimSoundName ? SwimSoundName(sex) : std::string();
    return name;
}

void AnimatorStateHelp::PlayMoveSound() {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__PlayMoveSound_Void__Delegate", this);
    // Only the main player and its mount are heard, because all helpers would share the one
    // persistent sound name used below.
    if (!owner || !owner->AnimOwnerIsMainPlayerOrItsMount()) return;
    const std::string name = GetRunSoundName();
    if (!name.empty() && PlayPersistSoundWithName) PlayPersistSoundWithName("playerrunsound", name, true, false);
}

void AnimatorStateHelp::StopMoveSound() {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__StopMoveSound_Void__Delegate", this);
    if (StopPersistAudio) StopPersistAudio("playerrunsound");
}

void AnimatorStateHelp::OnAnimatorControllerStateEnter(engine::Animator& a, const engine::AnimatorStateInfo& info,
                                                       int arg2) {
    CORV_HOTFIX_HOOK(void,
                     "__AnimatorHelp_AnimatorStateHelp__OnAnimatorControllerStateEnter_Animator_AnimatorStateInfo_"
                     "Int32_Void__Delegate",
                     this, &a, &info, arg2);
    // Layer 0 is the one asked about transitions, whichever layer arg2 names.
    animatorStateInfo.RefreshCurAnimstateInfo(a, info, 0, 1);
}

void AnimatorStateHelp::OnAnimatorControllerStateExit(engine::Animator& a, const engine::AnimatorStateInfo& info,
                                                      int arg2) {
    CORV_HOTFIX_HOOK(void,
                     "__AnimatorHelp_AnimatorStateHelp__OnAnimatorControllerStateExit_Animator_AnimatorStateInfo_Int32_"
                     "Void__Delegate",
                     this, &a, &info, arg2);
    animatorStateInfo.RefreshCurAnimstateInfo(a, info, 0, 2);
}

// Turns movement baked into an animation into movement of the owner. The step is added to the
// owner's own position, and the owner first approves the target and then makes the move, so a
// refused step is dropped whole and not shortened.
void AnimatorStateHelp::OnAnimatorControllerStateMove(engine::Animator& a, const engine::AnimatorStateInfo& arg1,
                                                      int arg2) {
    CORV_HOTFIX_HOOK(void,
                     "__AnimatorHelp_AnimatorStateHelp__OnAnimatorControllerStateMove_Animator_AnimatorStateInfo_Int32_"
                     "Void__Delegate",
                     this, &a, &arg1, arg2);
    if (!owner) return;
    const engine::Vector3 delta = a.deltaPosition();
    if (delta.x == 0 && delta.y == 0 && delta.z == 0) return;
    const engine::Vector3 target = owner->AnimOwnerPosition() + delta;
    if (owner->CheckCanAnimatorMove(target)) owner->AnimOwnerLimitedMove(target);
}

void AnimatorStateHelp::OnAnimatorStateChange(eAnimatorState pre, eAnimatorState next) {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__OnAnimatorStateChange_Object_Object_Void__Delegate", this,
                     pre, next);
    if (pre == next) return;
    // With only Idle in the map, Attack to Idle reports "idle" to the owner, while Idle to Attack
    // reports nothing.
    auto it = autoEnterOwnerStateDict.find(next);
    if (it != autoEnterOwnerStateDict.end() && OwnerStateChangeCallBack) OwnerStateChangeCallBack(it->second);
}

void AnimatorStateHelp::Dispose() {
    CORV_HOTFIX_HOOK(void, "__AnimatorHelp_AnimatorStateHelp__Dispose_Void__Delegate", this);
    owner = nullptr;
    animator.reset();
    // The emptied help stays for the next body (it drives nothing without its animator).
    if (animControllerHelp) animControllerHelp->Clear();
    OwnerStateChangeCallBack = nullptr;
    // The events component belongs to the model and may outlast this helper, so the callback
    // holding a raw pointer to the controller help has to be taken off it.
    if (AnimEventsController* e = animevents.get()) {
        e->OnEnableCallBack = nullptr;
        e->OnDistableCallBack = nullptr;
    }
    animevents.reset();
}

}  // namespace AnimatorHelp
