/*
 * Builds one process-wide table of action states and wires what happens when an object checks,
 * enters, updates or leaves each of them. The first use of the table runs the Init functions,
 * which fill the states' callbacks with lambdas; the Add functions then put those same shared
 * states into a graph's dictionary. As the states are shared, the lambdas keep nothing about one
 * object in them: its situation is in ObState on the controller, and its pending work in the timer
 * slots of its graph. Each enter action takes over the parameter record it is given and releases
 * it exactly once on every path. Delayed work captures a Ref to the controller and looks at it
 * again when the timer fires.
 */
#include "world/entity/controller/CommonStates.h"

#include <cmath>

#include "common/FrameTimerHeap.h"
#include "common/GameEvents.h"
#include "common/TimerManager.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/anim/Animator.h"
#include "engine/object/GameObject.h"
#include "hotfix/Hook.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/CacheModelInfo.h"
#include "world/entity/ModelEntityManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/StateGraphInstance.h"
#include "world/entity/controller/StateParams.h"

namespace {

using FrameTimers = Tavik::Util::FrameTimerHeap;
using State = std::shared_ptr<CharStateBase>;

// Takes null, so a timer callback can pass on whatever its Ref still yields. A controller whose
// MainObject is gone counts as destroyed too, even though the controller itself can still be
// reached.
bool Destroyed(BaseController* bc) { return !bc || !bc->MainObject; }
// Null means there is nothing to animate. The enter actions then skip the animation but still set
// ObState, so the logic goes on for an object without an animator.
AnimatorHelp::AnimatorStateHelp* Anim(BaseController* bc) { return bc ? bc->AnimState.get() : nullptr; }
// How long an object without an animator stays in its attack state after a cast.
constexpr int kAttackWithoutAnimatorMs = 500;
// A record lives for one switch: whatever kind arrives goes back to its own pool.
void Release(CommonStatesParams* p) {
    // Null is accepted, so a state can be entered without a record. Copy what is needed out of the
    // record before this call: afterwards the pool may hand it out again, and a pointer from a
    // dynamic_cast of it must not be read.
    if (p) p->Release();
}
// Gives the address of an event frame slot in the object's graph, or null when it has no graph, in
// which case callers arm no timer. Zero in a slot means free. The index is not checked and must
// stay between 0 and kTimerSlots - 1, that is 14. Slot 0 is used by several states, so one state
// must not rely on what another left there.
uint32_t* Slot(BaseController* bc, int i) {
    if (!bc || !bc->sg || !bc->sg->sg) return nullptr;
    return &bc->sg->sg->eventframtimers[i];
}
bool IsMain(BaseController* bc) { return bc && bc->ObType == eObjectType::MajorCharacter; }
// The attack ends when the animator is back in its ready animation. A model without a working
// animator never gets there: it goes back to its ready state after a short cast lock instead of
// standing in the attack state for good (and refusing to walk).
void EndAttackWithoutAnimator(BaseController* bc) {
    // A working animator brings the object back by itself, so the timer is armed just for a
    // missing one or one that does not animate.
    if (const auto* a = Anim(bc); a && a->Animates()) return;
    uint32_t* slot = Slot(bc, 0);
    if (!slot) return;
    engine::Ref<BaseController> ref(bc);
    *slot = FrameTimers::AddTimer(kAttackWithoutAnimatorMs, 0, [ref] {
        // The object may be gone or in another state after the 500 ms. Only one still in Attack is
        // sent back; otherwise a late timer would break off whatever it is doing by then.
        BaseController* o = ref.get();
        if (o && o->IsValid() && o->ObState == ObjectState::Attack) o->GotoReadyState();
    });
}
// The tags usually come from a vector inside the parameter record, so callers run this before they
// release the record. An object without a state graph gets no tags.
void AddTags(BaseController* bc, const std::vector<std::string>& tags) {
    if (bc && bc->sg)
        for (const auto& t : tags) bc->sg->AddTag(t);
}
// Accepts null, which lets the timers pass ref.get() straight in.
void ShowBody(BaseController* bc, bool show) {
    if (bc && bc->cacheModelInfo) bc->cacheModelInfo->ShowBody(show);
}
// Does nothing for a null object, so callers can pass the result of MountInstance unchecked. Each
// call takes a fresh empty record, because the enter action of the target state releases the one
// it gets.
void GoTo(BaseController* bc, const char* name) {
    if (bc && bc->sg) bc->sg->GoToState(name, EmptyCommonStateParams::Allocate());
}
// Here bc must not be null. The result is null unless the object is mounted and its mount
// component implements IMountPart; a dynamic_cast of an empty component gives null as well.
BaseController* MountInstance(BaseController* bc) {
    if (bc->MountState != eMountState::Mount || !bc->components) return nullptr;
    auto* part = dynamic_cast<IMountPart*>(bc->components->mount.get());
    return part ? part->MountInstance() : nullptr;
}
// Null at any missing step: no character gene, no gown model, or no animator below it. Callers
// then leave the gown alone and handle only the body.
engine::Animator* GownAnimator(BaseController* bc) {
    if (!bc || !bc->characterGene) return nullptr;
    engine::Ref<engine::GameObject> gown = bc->characterGene->GetModelByModelPositionType(eModelPositionType::Gown);
    if (!gown) return nullptr;
    return gown->GetComponentInChildren<engine::Animator>(true).get();
}

// The rectangle of width w and length l ahead of `self` on the ground plane.
bool InRect(BaseController* self, engine::Vector3 other, float w, float l) {
    const engine::Vector3 p = self->Position();
    const engine::Vector3 f = self->Forward();
    const float dx = other.x - p.x, dz = other.z - p.z;
    // The forward vector is flattened to the ground and need not have length 1, since both
    // distances below are divided by flen. Example with w 4 and l 5: forward (0, 0, 2) and an
    // offset of dx 1.5, dz 4 give along 8, so 8 / 2 = 4 ahead, and |1.5 * 2 - 4 * 0| / 2 = 1.5 to
    // the side. As 4 <= 5 and 1.5 <= 2, the point is inside.
    const float flen = std::sqrt(f.x * f.x + f.z * f.z);
    // Looking straight up or down leaves no direction on the ground; returning here also avoids
    // dividing by zero.
    if (flen <= 0) return false;
    const float along = dx * f.x + dz * f.z;
    // A negative value lies behind the object. The sign can be tested before the division because
    // flen is positive.
    if (along < 0 || along / flen > l) return false;
    // The cross product gives the distance from the centre line, and fabs makes left and right
    // equal. It is compared with half the width because the rectangle is centred on the object.
    return std::fabs(dx * f.z - dz * f.x) / flen <= w * 0.5f;
}

// Arms slot 0 with a random delay in whole seconds, turned into milliseconds: 7 becomes 7000. It
// overwrites the slot without looking, so callers must have seen a zero there first; otherwise the
// id of a running timer is lost and it can no longer be cancelled.
void StartFunnyIdleTimer(BaseController* bc) {
    uint32_t* slot = Slot(bc, 0);
    if (!slot) return;
    const auto [a, b] = CommonStates::FunnyIdleRange(bc->ObType);
    const int n = engine::Random::Range(a, b);
    engine::Ref<BaseController> ref(bc);
    *slot = FrameTimers::AddTimer(uint32_t(n * 1000), 0, [ref] {
        BaseController* o = ref.get();
        if (!o || !o->IsValid()) return;
        // Must come before the switch: the exit action of idle deletes the timer of a non-zero
        // slot, which would be the one running now. It also lets idle arm a new timer if the
        // funnyidle check refuses. The slot is looked up again rather than captured, as the graph
        // may have gone in the meantime.
        if (uint32_t* s = Slot(o, 0)) *s = 0;  // fired: the slot is free again
        GoTo(o, "funnyidle");
    });
}

State New(const char* name, std::initializer_list<const char*> tags) { return std::make_shared<CharStateBase>(name, tags); }

// Holds one instance of each state with its name and fixed tags. The text given to New is the key
// used by Get and by the graphs, and it can differ from the field name: ChongZhuang is found as
// "chongzhuangattack" and Avatar as "avatarattack". A new state needs a field here, an entry in
// the constructor's list and, if it has actions, an Init call in TheTable.
struct Table {
    State Born = New("born", {"born"});
    State Idle = New("idle", {"idle"});
    State FunnyIdle = New("funnyidle", {"funnyidle"});
    State Run = New("run", {"run"});
    State Death = New("death", {"death"});
    State Relive = New("relive", {"relive"});
    State UnderAttack = New("underattack", {"underattack"});
    State Attack = New("attack", {"attack"});
    State NoActionAttack = New("noactionattack", {"noactionattack"});
    State Dizziness = New("dizziness", {"forbidattack", "forbidmode", "forbidrecover"});
    State Petrifaction = New("petrifaction", {"forbidattack", "forbidmode"});
    // The one key in this table with a capital letter. The map compares exact text, so a lookup of
    // "frozen" finds nothing.
    State Frozen = New("Frozen", {"forbidattack", "forbidmode", "forbidrecover"});
    State Fishing = New("fishing", {"forbidmode", "forbidattack"});
    State Talk = New("talk", {"talk"});
    State Paxing = New("paxing", {"attack", "canAttackRotate"});
    State Zhuangsi = New("zhuangsi", {"attack"});
    State SkillWarning = New("skillwarning", {"attack"});
    State ChongZhuang = New("chongzhuangattack", {"attack", "passtrough"});
    State Invisible = New("invisibleattack", {"attack", "canAttackRotate", "canattackmove"});
    State Teleport = New("teleportattack", {"attack", "passtrough"});
    State Sleep = New("sleep", {"sleep"});
    State Avatar = New("avatarattack", {"attack"});
    State Sit = New("sit", {"sit"});
    State SleepShengDian = New("sleep_shengdian", {"sleep_shengdian"});
    CommonStates::Dict all;

    // The fields are initialised in the order of their declaration before this body runs, so the
    // pointers are ready to be listed. The map shares them, which is why actions wired later
    // through the fields also show through the map.
    Table() {
        for (const State& s : {Born, Idle, FunnyIdle, Run, Death, Relive, UnderAttack, Attack, NoActionAttack, Dizziness,
                               Petrifaction, Frozen, Fishing, Talk, Paxing, Zhuangsi, SkillWarning, ChongZhuang,
                               Invisible, Teleport, Sleep, Avatar, Sit, SleepShengDian})
            all[s->StateName] = s;
    }

    // Concerns the main character only; for other objects the call has no effect. The states that
    // use it call it with on = true when entered and on = false when left, with the same joystick
    // value both times, so the two calls have to stay paired.
    static void BuffPad(BaseController* bc, bool on, bool joystick) {
        CORV_HOTFIX_HOOK(void, "__Table__BuffPad_BaseController_Boolean_Boolean_Void__Delegate", nullptr, bc, on,
                         joystick);
        if (!IsMain(bc)) return;
        GameEvents::TriggerCheckEvent<bool>(eGameEventTypes::ChangeBuffSkillPadState, on);
        if (StateHooks::BuffStateChecks) StateHooks::BuffStateChecks(on, joystick);
    }
};

// The states as made, before their actions are wired.
Table& RawTable() {
    // Kept apart from TheTable because the Init functions run while TheTable's static is still
    // being initialised. If they called TheTable instead, they would re-enter that initialisation,
    // which C++ leaves undefined.
    static Table t;
    return t;
}

// A name already present is logged but not refused: the later state replaces the earlier one in
// the dictionary.
void Register(CommonStates::Dict& d, const State& s, const char* msg = "state has the same name state") {
    if (d.count(s->StateName)) engine::LogError(std::string(msg) + s->StateName);
    d[s->StateName] = s;
}

}  // namespace

void CommonStates::InitBornState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitBornState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Born->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        if (auto* a = Anim(bc)) a->PlayBornShow();
        auto* born = dynamic_cast<BornStateParams*>(p);
        // The id is copied because the record is released before the effect hook runs. Zero, which
        // also stands for a missing or different record, means no effect.
        const int eff = born ? born->BornEffResId : 0;
        Release(p);
        if (eff != 0 && StateHooks::PlaySkillEffect) StateHooks::PlaySkillEffect(*bc, eff);
        bc->ObState = ObjectState::Born;
    };
}

void CommonStates::InitIdleState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitIdleState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Idle->CheckCondition = [](BaseController* bc) { return bc->IsValid(); };
    t.Idle->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        Release(p);
        auto* a = Anim(bc);
        // ObState still holds the previous state here, so this test must stay above the line that
        // sets Idle. Between Idle and Run the ready animation is not restarted. After an action
        // such as Death or Relive it is, and the animator speed returns to 1.
        if (bc->ObState != ObjectState::Idle && bc->ObState != ObjectState::Run && a) {
            a->PlayReadyAnim();
            bc->SetAnimatorSpeed(1);
        }
        if (BaseController* v = bc->GetVehicle(); v && v->AnimState) v->AnimState->PlayIdleSpeed();
        bc->ObState = ObjectState::Idle;
        BaseController* mount = a ? MountInstance(bc) : nullptr;
        if (!bc->HasFunnyIdle()) {
            GoTo(mount, "idle");
            return;
        }
        uint32_t* slot = Slot(bc, 0);
        // A slot in use ends the action here. Entering idle again therefore neither restarts the
        // countdown nor sends the mount to idle a second time.
        if (!slot || *slot != 0) return;
        if (IsMain(bc) && StateHooks::VehicleForbid && StateHooks::VehicleForbid() && StateHooks::PlayHandSpeed)
            StateHooks::PlayHandSpeed(0);
        GoTo(mount, "idle");
        // An animator whose isIdleTypeParam is false gets no funny idle. An object without an
        // animator still gets the timer.
        if (a && !a->isIdleTypeParam) return;
        StartFunnyIdleTimer(bc);
    };
    // Takes no record and plays nothing: it sets ObState and arms the countdown under the same
    // conditions as a normal entry, as long as slot 0 is free.
    t.Idle->OnAutoEnter = [](BaseController* bc) {
        bc->ObState = ObjectState::Idle;
        uint32_t* slot = Slot(bc, 0);
        auto* a = Anim(bc);
        if (bc->HasFunnyIdle() && slot && *slot == 0 && (!a || a->isIdleTypeParam)) StartFunnyIdleTimer(bc);
    };
    // Cancels the countdown, so that it cannot ask for funnyidle once the object does something
    // else. Zeroing the slot is what allows the next entry to arm it again.
    t.Idle->OnExit = [](BaseController* bc) {
        uint32_t* slot = Slot(bc, 0);
        if (bc->HasFunnyIdle() && slot && *slot != 0) {
            FrameTimers::DelTimer(*slot);
            *slot = 0;
        }
    };
}

void CommonStates::InitFunnyIdleState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitFunnyIdleState_Void__Delegate", nullptr);
    Table& t = RawTable();
    // Asks for ObState Idle once more because the request comes from a timer, and the object may
    // have changed since it was armed. Mounted objects and those with another body shape stay in
    // plain idle.
    t.FunnyIdle->CheckCondition = [](BaseController* bc) {
        return bc->IsValid() && bc->ObState == ObjectState::Idle && bc->BodyShape == eBodyShape::Normal &&
               bc->MountState != eMountState::Mount;
    };
    t.FunnyIdle->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        Release(p);
        if (auto* a = Anim(bc)) a->PlayFunnyIdle();
        bc->ObState = ObjectState::FunnyIdle;
    };
}

void CommonStates::InitRunState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitRunState_Void__Delegate", nullptr);
    Table& t = RawTable();
    // Monsters and remote characters may run out of any state. For the rest, Attack, Paxing and
    // Zhuangsi block walking: with ObState Attack a Monster gets true here and a MajorCharacter
    // gets false. This is why an attack that nothing ends would hold the character in place.
    t.Run->CheckCondition = [](BaseController* bc) {
        if (!bc->IsValid()) return false;
        if (bc->ObType == eObjectType::Monster || bc->ObType == eObjectType::RemoteCharacter) return true;
        const ObjectState s = bc->ObState;
        return s != ObjectState::Attack && s != ObjectState::Paxing && s != ObjectState::Zhuangsi;
    };
    t.Run->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        Release(p);
        auto* a = Anim(bc);
        // As in idle, this reads the previous state and so has to come before ObState becomes Run.
        if (bc->ObState != ObjectState::Idle && bc->ObState != ObjectState::Run && a) a->PlayReadyAnim();
        // The move animations are started only inside this branch. The vehicle plays its own, with
        // the speed taken from the riding monster if bc is one; the mount and then the rider
        // follow only when the rider has an animator and is really mounted.
        if (BaseController* v = bc->GetVehicle(); v && v->AnimState) {
            if (bc->ObType == eObjectType::Monster) v->SetAnimatorSpeed(bc->MonsterAnimSpeed());
            v->AnimState->PlayMoveAnim();
            if (BaseController* mount = a ? MountInstance(bc) : nullptr) {
                GoTo(mount, "run");
                a->PlayMoveAnim();
            }
        }
        if (IsMain(bc) && bc->components && StateHooks::VehicleForbid && StateHooks::VehicleForbid() &&
            StateHooks::PlayHandSpeed)
            StateHooks::PlayHandSpeed(1);
        bc->ObState = ObjectState::Run;
        if (IsMain(bc)) bc->ShowMoveEffect();
    };
    t.Run->OnExit = [](BaseController* bc) {
        if (auto* a = Anim(bc)) a->PlayIdleSpeed();
        if (IsMain(bc)) bc->RemoveMoveEffect();
        if (bc->ObType == eObjectType::Monster) bc->SetAnimatorSpeed(1);
    };
    // Restores just the monster's speed. Unlike the normal exit, it leaves the idle speed and the
    // main character's move effect as they are.
    t.Run->OnAutoExit = [](BaseController* bc) {
        if (bc->ObType == eObjectType::Monster) bc->SetAnimatorSpeed(1);
    };
}

void CommonStates::InitDeathState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitDeathState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Death->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        bc->ObState = ObjectState::Death;
        auto* d = dynamic_cast<DeathStateParams*>(p);
        // Without a death record the object still counts as dead but keeps its current animation.
        if (auto* a = Anim(bc); a && d) a->PlayDeathAnim(d->DeathType);
        Release(p);
    };
}

void CommonStates::InitReliveState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitReliveState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Relive->CheckCondition = [](BaseController* bc) { return bc->ObState == ObjectState::Death; };
    t.Relive->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        Release(p);
        // Set before the switch to idle: idle sees a state other than Idle or Run and so plays the
        // ready animation, which takes the object out of its death pose. The switch replaces this
        // state from within its own enter action, so nothing should follow it.
        bc->ObState = ObjectState::Relive;
        GoTo(bc, "idle");
    };
}

void CommonStates::InitUnderAttackState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitUnderAttackState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.UnderAttack->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        bc->ObState = ObjectState::UnderAttack;
        auto* u = dynamic_cast<UnderAttackStateParams*>(p);
        if (auto* a = Anim(bc); a && u) {
            a->PlayHittedAnim(u->HitType);
            // The camera reacts only when the main character itself is thrown into the air, not
            // for hits on others.
            if (u->HitType == eHitActionType::HitAir && IsMain(bc) && StateHooks::PlayCameraCurve)
                StateHooks::PlayCameraCurve(2);
        }
        Release(p);
    };
}

void CommonStates::InitAttackState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitAttackState_Void__Delegate", nullptr);
    Table& t = RawTable();
    // This check has an effect of its own: merely asking whether the attack is possible sets the
    // animator speed to 1. It also says yes for a destroyed object, which is why the enter action
    // tests for that again.
    t.Attack->CheckCondition = [](BaseController* bc) {
        if (!Destroyed(bc)) bc->SetAnimatorSpeed(1);
        return true;
    };
    t.Attack->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        if (Destroyed(bc)) {
            Release(p);
            return;
        }
        bc->ObState = ObjectState::Attack;
        if (auto* a = Anim(bc)) {
            a->PlayIdleSpeed();
            if (auto* at = dynamic_cast<AttackStateParam*>(p)) a->PlayActionById(at->ActionId);
        }
        Release(p);
        EndAttackWithoutAnimator(bc);
    };
    // Resets the speed but leaves ObState at Attack, so the state entered next still sees where
    // the object came from.
    t.Attack->OnExit = [](BaseController* bc) {
        if (!Destroyed(bc)) bc->SetAnimatorSpeed(1);
    };
}

void CommonStates::InitNoActionAttackState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitNoActionAttackState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.NoActionAttack->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        Release(p);
        // ObState is not touched by this state. An object showing a skill warning keeps it; any
        // other goes straight back to its ready state, so this state is normally left as soon as
        // it is entered.
        if (bc->ObState != ObjectState::SkillWarning) bc->GotoReadyState();
    };
}

void CommonStates::InitChongZhuangAttackState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitChongZhuangAttackState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.ChongZhuang->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        if (Destroyed(bc)) {
            Release(p);
            return;
        }
        auto* a = Anim(bc);
        if (a) a->PlayIdleSpeed();
        bc->ObState = ObjectState::Attack;
        auto* at = dynamic_cast<AttackStateParam*>(p);
        // The record holds a ground position in two values, so its y becomes the world's z.
        // Without an attack record the target is the object's own position, and the distance below
        // comes out as 0.
        const engine::Vector3 target = at ? engine::Vector3{at->TargetPos.x, 0, at->TargetPos.y} : bc->Position();
        if (a && at) a->PlayActionById(at->ActionId);
        Release(p);
        const engine::Vector3 pos = bc->Position();
        const float dx = target.x - pos.x, dz = target.z - pos.z;
        // A sixteenth of the ground distance: dx 6 and dz 8 give 10 * 0.0625 = 0.625. It is
        // measured on entry and handed by value to the timer, so movement in the 870 ms before the
        // shift starts does not change it.
        const float total = std::sqrt(dx * dx + dz * dz) * 0.0625f;
        uint32_t* slot = Slot(bc, 0);
        if (!slot) return;
        engine::Ref<BaseController> ref(bc);
        *slot = FrameTimers::AddTimer(870, 0, [ref, target, total] {
            BaseController* o = ref.get();
            if (o && o->IsValid() && StateHooks::ShiftToFacing) StateHooks::ShiftToFacing(*o, target, total, false);
        });
    };
    // Runs on each update but acts only while the object is really shifting, so nobody is hit
    // during the wait before the charge.
    t.ChongZhuang->OnUpdate = [](BaseController* bc, float) {
        if (!bc->IsValid() || !StateHooks::IsShifting || !StateHooks::IsShifting(*bc)) return;
        // The main player is pushed along the charge when at most 2 to either side and up to 5
        // ahead. The position is read afresh on each update, so the push is repeated for as long
        // as the player stays inside.
        if (BaseController* main = StateHooks::MainPlayer ? StateHooks::MainPlayer() : nullptr)
            if (InRect(bc, main->Position(), 4, 5) && StateHooks::PushMainPlayer)
                StateHooks::PushMainPlayer(bc->Forward(), 20);
        if (!WorldObjectHooks::Fighters) return;
        for (BaseController* o : WorldObjectHooks::Fighters()) {
            if (!o || o == bc || !o->IsCompInitialed_get() || !o->sg) continue;
            if (o->ObType != eObjectType::MajorCharacter && o->ObType != eObjectType::RemoteCharacter) continue;
            const engine::Vector3 op = o->Position();
            // Takes the two strips beside the path: more than 2 and at most 4 to the side, up to 1
            // ahead. At 3 to the side and 0.5 ahead the first test passes (3 <= 4) and the second
            // fails (3 <= 2), so the fighter is thrown; at 1 to the side both pass and it is not.
            // Each target gets its own record, since its enter action releases it.
            if (InRect(bc, op, 8, 1) && !InRect(bc, op, 4, 1))
                o->sg->GoToState("underattack",
                                 UnderAttackStateParams::Allocate({op.x, op.y}, eHitActionType::HitAir, false));
        }
    };
}

void CommonStates::InitDizznessState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitDizznessState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Dizziness->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        Release(p);
        // The components may not be ready yet. Then only the animation is skipped and ObState is
        // set all the same.
        if (bc->IsValid() && bc->IsCompInitialed_get())
            if (auto* a = Anim(bc)) a->PlayDizzinessAction();
        bc->ObState = ObjectState::Dizziness;
    };
}

void CommonStates::InitPetrifactionState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitPetrifactionState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Petrifaction->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        Release(p);
        // Speed 0 holds the animator in the pose it has at this moment, so no action is played.
        // The exit has to set the speed back, or the object would stay still in the next state.
        if (bc->IsValid()) bc->SetAnimatorSpeed(0);
        bc->ObState = ObjectState::Petrifaction;
    };
    t.Petrifaction->OnExit = [](BaseController* bc) {
        if (auto* a = Anim(bc)) {
            bc->SetAnimatorSpeed(1);
            a->PlayReadyAnim();
        }
    };
}

void CommonStates::InitFrozenState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitFrozenState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Frozen->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        Release(p);
        if (bc->IsValid()) bc->SetAnimatorSpeed(0);
        bc->ObState = ObjectState::Frozen;
    };
    // Only lets the animator run on. Unlike petrifaction, it does not start the ready animation
    // itself.
    t.Frozen->OnExit = [](BaseController* bc) { bc->SetAnimatorSpeed(1); };
}

void CommonStates::InitFishingState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitFishingState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Fishing->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        if (IsMain(bc) && WorldObjectHooks::RemovePlotBuff) WorldObjectHooks::RemovePlotBuff();
        // The mount is hidden and a make-up body shape ended before ObState becomes Fishing and
        // the fishing animation starts.
        if (bc->MountState == eMountState::Mount) bc->HideMount(false);
        if (bc->BodyShape == eBodyShape::MakeUp && StateHooks::StopMakeUp) StateHooks::StopMakeUp(*bc);
        // Without a fishing record the object fishes without a step.
        const auto* fishing = dynamic_cast<FishStateParams*>(p);
        const eFishStep step = fishing ? fishing->FishStep : eFishStep::None;
        Release(p);
        bc->ObState = ObjectState::Fishing;
        bc->SetCurFishStep(step);
        auto* fish = bc->components ? dynamic_cast<IFishPart*>(bc->components->finishManger.get()) : nullptr;
        // Called for every step, including None. Lagan then makes a further call on the same part.
        // Both come before the animator test, so fishing also goes on for an object without one.
        if (fish) fish->StartFinish();
        if (step == eFishStep::Lagan && fish) fish->FishingLaGan(true);
        auto* a = Anim(bc);
        if (!a) return;
        switch (step) {
            case eFishStep::Sit: a->PlayStartFish(); break;
            case eFishStep::PaoGan: a->PlayStartFishPaoGan(); break;
            case eFishStep::Lagan: a->PlayStartFishLagan(); break;
            case eFishStep::Success: a->PlayFishSuccess(); break;
            case eFishStep::Fail: a->PlayFishFail(); break;
            case eFishStep::Whole: a->PlayFishWhole(); break;
            case eFishStep::None: break;
        }
    };
    // Clears the step, so that it does not outlast the state.
    t.Fishing->OnExit = [](BaseController* bc) { bc->SetCurFishStep(eFishStep::None); };
}

void CommonStates::InitTalkState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitTalkState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Talk->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        Release(p);
        if (bc->IsValid() && bc->IsCompInitialed_get())
            if (auto* a = Anim(bc)) a->PlayTalk();
        bc->ObState = ObjectState::Talk;
    };
}

void CommonStates::InitPaxingState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitPaxingState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Paxing->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        if (Destroyed(bc)) {
            Release(p);
            return;
        }
        auto* a = Anim(bc);
        if (a) a->PlayIdleSpeed();
        bc->ObState = ObjectState::Paxing;
        if (a) a->PlayActionById(54);
        Release(p);
        // Comes after ObState is set, so listeners to the event already find Paxing. A destroyed
        // object has returned above and never switches the pad on.
        Table::BuffPad(bc, true, false);
    };
    // Only the main character takes crawl steps from here; for other objects the update does
    // nothing.
    t.Paxing->OnUpdate = [](BaseController* bc, float) {
        if (IsMain(bc) && StateHooks::CrawlStep) StateHooks::CrawlStep(*bc);
    };
    t.Paxing->OnExit = [](BaseController* bc) { Table::BuffPad(bc, false, false); };
}

void CommonStates::InitZhuangsiState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitZhuangsiState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Zhuangsi->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        if (Destroyed(bc)) {
            Release(p);
            return;
        }
        auto* a = Anim(bc);
        if (a) a->PlayIdleSpeed();
        bc->ObState = ObjectState::Zhuangsi;
        if (a) a->PlayActionById(55);
        Release(p);
        // The same pad switch as for Paxing, but with joystick true. The exit passes true as well,
        // so that it takes back the same thing.
        Table::BuffPad(bc, true, true);
    };
    t.Zhuangsi->OnExit = [](BaseController* bc) { Table::BuffPad(bc, false, true); };
}

void CommonStates::InitSkillWarningState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitSkillWarningState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.SkillWarning->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        auto* w = dynamic_cast<SkillWarnningStateParams*>(p);
        const int act = w ? w->ActioID : 0;
        Release(p);
        // The record is already released, so w is only compared with null here to tell whether an
        // action was given; the id itself comes from the copy made above.
        if (auto* a = Anim(bc); a && w) a->PlayActionById(act);
        bc->ObState = ObjectState::SkillWarning;
    };
}

void CommonStates::InitAddYinShen() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitAddYinShen_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Invisible->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        bc->ObState = ObjectState::Cloaking;
        Release(p);
    };
    // Objects are matched by FighterID, not by pointer. The main player keeps the current animator
    // speed on a normal exit, while everyone else is set to 1; without a known main player that
    // goes for all objects. The automatic exit below makes no such exception.
    t.Invisible->OnExit = [](BaseController* bc) {
        BaseController* main = StateHooks::MainPlayer ? StateHooks::MainPlayer() : nullptr;
        if (!main || main->FighterID != bc->FighterID) bc->SetAnimatorSpeed(1);
    };
    t.Invisible->OnAutoExit = [](BaseController* bc) { bc->SetAnimatorSpeed(1); };
}

void CommonStates::InitAddSkillTeleport() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitAddSkillTeleport_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Teleport->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        bc->ObState = ObjectState::Attack;
        auto* at = dynamic_cast<AttackStateParam*>(p);
        if (at) AddTags(bc, at->AddTags);
        // The body disappears at once and returns after 100 ms through the timer in slot 0. That
        // timer may be cancelled with the state, so both exit actions show the body as well;
        // without them an early exit would leave the object unseen.
        ShowBody(bc, false);
        engine::Ref<BaseController> ref(bc);
        const int act = at ? at->ActionId : 0;
        // The application's timer: it plays the action even after the state was left.
        TimerManager::Main().doOnce(200, common::Action([ref, act] {
            BaseController* o = ref.get();
            if (o && !Destroyed(o) && o->AnimState) o->AnimState->PlayActionById(act);
        }));
        // Added with or without an attack record, in addition to the tags the record brings.
        if (bc->sg) bc->sg->AddTag("unbreak");
        if (uint32_t* slot = Slot(bc, 0))
            *slot = FrameTimers::AddTimer(100, 0, [ref] { ShowBody(ref.get(), true); });
        // Only skills marked as moving shift the object. The target is read straight from the
        // record, so this block has to stay above the release. The value 0.05 is fixed, whereas
        // the charge derives its own from the distance.
        if (at && at->IsMoveSkill) {
            if (IsMain(bc) && StateHooks::CameraStayFollow) StateHooks::CameraStayFollow();
            const engine::Vector3 to{at->TargetMovePos.x, 0, at->TargetMovePos.y};
            if (StateHooks::ShiftToFacing) StateHooks::ShiftToFacing(*bc, to, 0.05f, true);
        }
        Release(p);
    };
    t.Teleport->OnExit = [](BaseController* bc) {
        ShowBody(bc, true);
        // Sets Idle already on exit. An idle entry that follows will therefore not restart the
        // ready animation. The automatic exit leaves ObState alone.
        bc->ObState = ObjectState::Idle;
        bc->SetAnimatorSpeed(1);
    };
    t.Teleport->OnAutoExit = [](BaseController* bc) {
        ShowBody(bc, true);
        bc->SetAnimatorSpeed(1);
    };
}

void CommonStates::InitSleepState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitSleepState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Sleep->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        bc->ObState = ObjectState::Sleep;
        // Without a sleep record the object is marked as sleeping but keeps its animation.
        if (auto* s = dynamic_cast<SleepStateParams*>(p))
            if (auto* a = Anim(bc)) a->PlayActionById(s->ActioID);
        Release(p);
    };
}

void CommonStates::InitAvatarAttackState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitAvatarAttackState_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.Avatar->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        auto* a = Anim(bc);
        if (a) a->PlayIdleSpeed();
        bc->ObState = ObjectState::Attack;
        auto* at = dynamic_cast<AttackStateParam*>(p);
        if (at) AddTags(bc, at->AddTags);
        if (a && at) a->PlayActionById(at->ActionId);
        // IntParam1 and IntParam2 are the delays in milliseconds until the body is hidden and
        // until the attack ends. They are copied because the record is released before the timers
        // are made. A missing record gives 0 for both.
        const int hideAt = at ? at->IntParam1 : 0;
        const int endAt = at ? at->IntParam2 : 0;
        Release(p);
        engine::Ref<BaseController> ref(bc);
        // Two slots are needed because both timers wait at the same time and each must be
        // cancellable. max keeps a negative delay at 0: cast directly, -1 would turn into
        // 4294967295 ms, about 49 days.
        if (uint32_t* slot = Slot(bc, 0))
            *slot = FrameTimers::AddTimer(uint32_t(std::max(0, hideAt)), 0, [ref] { ShowBody(ref.get(), false); });
        if (uint32_t* slot = Slot(bc, 1))
            *slot = FrameTimers::AddTimer(uint32_t(std::max(0, endAt)), 0, [ref] {
                BaseController* o = ref.get();
                if (!o) return;
                // The tag is taken off before idle is requested. The body is shown last, whether
                // or not the switch is accepted, so the object cannot stay hidden after its end
                // time.
                if (o->sg) o->sg->RemoveTag("unbreak");
                GoTo(o, "idle");
                ShowBody(o, true);
            });
    };
    t.Avatar->OnExit = [](BaseController* bc) {
        bc->ObState = ObjectState::Idle;
        ShowBody(bc, true);
        bc->SetAnimatorSpeed(1);
    };
    // Puts back the body and the speed but, unlike the normal exit, does not touch ObState.
    t.Avatar->OnAutoExit = [](BaseController* bc) {
        ShowBody(bc, true);
        bc->SetAnimatorSpeed(1);
    };
}

void CommonStates::InitSitState() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitSitState_Void__Delegate", nullptr);
    Table& t = RawTable();
    // Never refuses, but sets the gown's Action to 88 on the way, before the enter action sets it
    // to 501. The exit goes back to 88, so the gown follows the body into and out of the pose.
    t.Sit->CheckCondition = [](BaseController* bc) {
        if (engine::Animator* g = GownAnimator(bc)) g->SetInteger("Action", 88);
        return true;
    };
    t.Sit->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        Release(p);
        bc->ObState = ObjectState::Sit;
        auto* a = Anim(bc);
        if (!a) return;
        // Sex 0 gives idle type 0, any other value gives 2. Body and gown must get the same
        // number, or the skirt would take a different pose from the character.
        const bool female = bc->Sex() != 0;
        a->SetIdleTypeParam(female ? 2 : 0);
        a->PlayActionById(501);
        if (engine::Animator* g = GownAnimator(bc)) {
            g->SetFloat("IdleType", female ? 2.0f : 0.0f);
            // The gown's controller has the body's integer "Action" (the check and the exit
            // set it so): a float would be refused and the skirt would not sit.
            g->SetInteger("Action", 501);
        }
    };
    t.Sit->OnExit = [](BaseController* bc) {
        if (engine::Animator* g = GownAnimator(bc)) g->SetInteger("Action", 88);
    };
}

void CommonStates::InitSleepState_ShengDian() {
    CORV_HOTFIX_HOOK(void, "__CommonStates__InitSleepState_ShengDian_Void__Delegate", nullptr);
    Table& t = RawTable();
    t.SleepShengDian->OnEnter = [](BaseController* bc, CommonStatesParams* p) {
        if (Destroyed(bc)) {
            Release(p);
            return;
        }
        // The same ObState as the plain sleep state, so code that looks only at ObState cannot
        // tell the two apart; the state's name can.
        bc->ObState = ObjectState::Sleep;
        if (auto* s = dynamic_cast<SleepStateParams*>(p)) {
            if (auto* a = Anim(bc)) a->PlayActionById(s->ActioID);
            // Zero means sleeping without a bed. The exits close the bed in either case, without
            // looking at whether one was shown.
            if (s->bedmodelID != 0) bc->ShowBed_ShengDian(s->bedmodelID);
        }
        Release(p);
    };
    t.SleepShengDian->OnExit = [](BaseController* bc) {
        if (!Destroyed(bc)) bc->CloseBed_ShengDian();
    };
    // Unlike the normal exit, this one also asks for idle itself. The bed is closed first, so idle
    // starts without it.
    t.SleepShengDian->OnAutoExit = [](BaseController* bc) {
        if (Destroyed(bc)) return;
        bc->CloseBed_ShengDian();
        GoTo(bc, "idle");
    };
}

namespace {

// Made once: the states first, then their actions in the table's order.
Table& TheTable() {
    // A local static runs its initialiser once, even if several threads arrive together, and the
    // others wait until it is done. Callers of TheTable therefore never see a half-wired table.
    // Each Init writes only to its own state, so no call depends on an earlier one.
    static const bool wired = [] {
        CommonStates::InitBornState();
        CommonStates::InitIdleState();
        CommonStates::InitFunnyIdleState();
        CommonStates::InitRunState();
        CommonStates::InitDeathState();
        CommonStates::InitReliveState();
        CommonStates::InitUnderAttackState();
        CommonStates::InitAttackState();
        CommonStates::InitNoActionAttackState();
        CommonStates::InitChongZhuangAttackState();
        CommonStates::InitDizznessState();
        CommonStates::InitPetrifactionState();
        CommonStates::InitFrozenState();
        CommonStates::InitFishingState();
        CommonStates::InitTalkState();
        CommonStates::InitPaxingState();
        CommonStates::InitZhuangsiState();
        CommonStates::InitSkillWarningState();
        CommonStates::InitAddYinShen();
        CommonStates::InitAddSkillTeleport();
        CommonStates::InitSleepState();
        CommonStates::InitAvatarAttackState();
        CommonStates::InitSitState();
        CommonStates::InitSleepState_ShengDian();
        return true;
    }();
    (void)wired;
    return RawTable();
}

}  // namespace

// The map is built once and lives until the process ends, so the reference may be kept. It is
// const, but the states behind its pointers are not: a change to one reaches every graph that
// holds it.
const CommonStates::Dict& CommonStates::All() {
    CORV_HOTFIX_HOOK(const CommonStates::Dict&, "__CommonStates__All_Dictionary__Delegate", nullptr);
    return TheTable().all;
}

// Looks for the exact name and returns null for an unknown one; it never creates a state. Callers
// have to test the result.
std::shared_ptr<CharStateBase> CommonStates::Get(const std::string& name) {
    CORV_HOTFIX_HOOK(std::shared_ptr<CharStateBase>, "__CommonStates__Get_String_CharStateBase__Delegate", nullptr,
                     name);
    auto it = All().find(name);
    return it == All().end() ? nullptr : it->second;
}

// Bounds in seconds for the wait before a funny idle; StartFunnyIdleTimer picks between them and
// multiplies by 1000. Types without a case of their own, such as the major character, wait
// longest, from 20 to 40.
std::pair<int, int> CommonStates::FunnyIdleRange(eObjectType type) {
    using Result = std::pair<int, int>;
    CORV_HOTFIX_HOOK(Result, "__CommonStates__FunnyIdleRange_Object_Int32__Delegate", nullptr, type);
    switch (type) {
        case eObjectType::Npc: return {10, 20};
        case eObjectType::Partner: return {7, 10};
        case eObjectType::Monster: return {3, 5};
        default: return {20, 40};
    }
}

// Returns a new state on each call, so added tags, temporary records and entry time are not shared
// with other holders, unlike those of the table's attack state. It has the same name, "attack", so
// a dictionary can hold only one of the two, and it is not found through All or Get.
std::shared_ptr<CharStateBase> CommonStates::MakeMajorAttack() {
    CORV_HOTFIX_HOOK(std::shared_ptr<CharStateBase>, "__CommonStates__MakeMajorAttack_CharStateBase__Delegate",
                     nullptr);
    // The prototype is wired once and then only copied. It has no CheckCondition, so its check
    // always passes and, unlike the shared attack, does not reset the animator speed.
    static const auto actions = [] {
        CharStateBase proto("attack", {"attack"});
        proto.OnEnter = [](BaseController* bc, CommonStatesParams* p) {
            if (Destroyed(bc)) {
                Release(p);
                return;
            }
            auto* a = Anim(bc);
            if (a) a->PlayIdleSpeed();
            bc->ObState = ObjectState::Attack;
            auto* at = dynamic_cast<AttackStateParam*>(p);
            if (a && at) a->PlayActionById(at->ActionId);
            // Reads the tags from the record, so it must stay before the release. The shared
            // attack state does not apply these tags.
            if (at) AddTags(bc, at->AddTags);
            Release(p);
            EndAttackWithoutAnimator(bc);
        };
        proto.OnAutoExit = [](BaseController*) {
            if (StateHooks::StopSimulateTimeScaleCur) StateHooks::StopSimulateTimeScaleCur();
        };
        // Clears Attack, so the run check no longer refuses on its account. As the state then
        // reads Idle, an idle or run entered next does not restart the ready animation.
        proto.OnExit = [](BaseController* bc) { bc->ObState = ObjectState::Idle; };
        return proto;
    }();
    return std::make_shared<CharStateBase>(actions);
}

// The pattern of all the Add functions: going through TheTable makes sure the actions are wired
// before the state is handed out, and the dictionary receives the shared pointer, not a copy.
// Adding the same state twice logs an error but leaves the same entry.
void CommonStates::AddBorn(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddBorn_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Born);
}
void CommonStates::AddIdle(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddIdle_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Idle);
}
void CommonStates::AddFunnyIdle(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddFunnyIdle_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().FunnyIdle);
}
void CommonStates::AddRun(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddRun_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Run);
}
void CommonStates::AddDeath(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddDeath_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Death);
}
void CommonStates::AddRelive(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddRelive_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Relive);
}
void CommonStates::AddUnderAttack(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddUnderAttack_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().UnderAttack);
}
// Adds the attack state common to all graphs. A graph that needs its own instance takes one from
// MakeMajorAttack instead.
void CommonStates::AddAttack(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddAttack_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Attack);
}
void CommonStates::AddNoActionAttack(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddNoActionAttack_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().NoActionAttack);
}
// Registered as "chongzhuangattack". Its enter action only prepares the charge; the hits come from
// its update action, so the graph has to keep updating its current state.
void CommonStates::AddChongZhuangSkill(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddChongZhuangSkill_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().ChongZhuang);
}
void CommonStates::AddDizziness(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddDizziness_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Dizziness);
}
// The key is "teleportattack", so it stands beside "attack" in the same dictionary, though both
// set ObState to Attack.
void CommonStates::AddSkillTeleport(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddSkillTeleport_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Teleport);
}
void CommonStates::AddAvatarAttackState(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddAvatarAttackState_Dictionary_Void__Delegate", nullptr, d);
    // Passes its own text, which ends in a space, so the logged name stands apart from the
    // message.
    Register(d, TheTable().Avatar, "state has the same name state ");
}
// The key is "invisibleattack", while ObState becomes Cloaking; a search by one of these names
// does not lead to the other.
void CommonStates::AddYinShen(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddYinShen_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Invisible);
}
void CommonStates::AddFrozen(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddFrozen_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Frozen);
}
void CommonStates::AddPetrifaction(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddPetrifaction_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Petrifaction);
}
void CommonStates::AddFishing(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddFishing_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Fishing);
}
void CommonStates::AddTalk(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddTalk_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Talk);
}
void CommonStates::AddPaxing(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddPaxing_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Paxing);
}
void CommonStates::AddZhuangsi(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddZhuangsi_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Zhuangsi);
}
void CommonStates::AddSkillWarningState(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddSkillWarningState_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().SkillWarning);
}
void CommonStates::AddSleepState(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddSleepState_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Sleep);
}
// The key "sleep_shengdian" differs from "sleep", so one graph can hold both sleep states.
void CommonStates::AddSleepState_ShengDian(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddSleepState_ShengDian_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().SleepShengDian);
}
void CommonStates::AddSitState(Dict& d) {
    CORV_HOTFIX_HOOK(void, "__CommonStates__AddSitState_Dictionary_Void__Delegate", nullptr, d);
    Register(d, TheTable().Sit);
}
