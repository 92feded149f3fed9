/*
 * Runs one object's action states: two constructors fill name-to-state tables, and the instance
 * moves its owner between the states in them. GoToState makes requested changes after checks,
 * AutoGogoState makes changes with only a name lookup, and both go through Leave before entering
 * the target. Updates, events, tags and records go to the current state alone. An exit may call
 * Stop, which empties the table and drops the owner, so both paths hold the target by shared_ptr
 * across Leave and look at sg again after it.
 */
#include "world/entity/controller/StateGraphInstance.h"

#include "engine/Clock.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "world/entity/AnimatorStateHelp.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/StateParams.h"

SGCommon::SGCommon() {
    StateGraphName = "SGCommon";
    // A reference to the graph's own table: with a copy, the calls below would fill a local map
    // and leave the graph empty.
    auto& d = states;
    CommonStates::AddBorn(d);
    CommonStates::AddIdle(d);
    CommonStates::AddFunnyIdle(d);
    CommonStates::AddAttack(d);
    CommonStates::AddNoActionAttack(d);
    CommonStates::AddChongZhuangSkill(d);
    CommonStates::AddRun(d);
    CommonStates::AddDeath(d);
    CommonStates::AddRelive(d);
    CommonStates::AddUnderAttack(d);
    CommonStates::AddFishing(d);
    CommonStates::AddDizziness(d);
    CommonStates::AddFrozen(d);
    CommonStates::AddPetrifaction(d);
    CommonStates::AddTalk(d);
    CommonStates::AddPaxing(d);
    CommonStates::AddZhuangsi(d);
    CommonStates::AddSkillWarningState(d);
    CommonStates::AddYinShen(d);
    CommonStates::AddSkillTeleport(d);
    CommonStates::AddSleepState(d);
    CommonStates::AddSitState(d);
    CommonStates::AddAvatarAttackState(d);
    CommonStates::AddSleepState_ShengDian(d);
}

// Unlike SGCommon, this graph makes no AddAttack, AddChongZhuangSkill, AddTalk or
// AddSkillWarningState call, so GoToState refuses a name that only those register.
SgMajorPlayer::SgMajorPlayer() {
    StateGraphName = "SgMajorPlayer";
    auto& d = states;
    CommonStates::AddBorn(d);
    CommonStates::AddIdle(d);
    CommonStates::AddRun(d);
    CommonStates::AddFunnyIdle(d);
    CommonStates::AddDeath(d);
    CommonStates::AddRelive(d);
    CommonStates::AddUnderAttack(d);
    CommonStates::AddFishing(d);
    CommonStates::AddDizziness(d);
    CommonStates::AddFrozen(d);
    CommonStates::AddPetrifaction(d);
    CommonStates::AddPaxing(d);
    CommonStates::AddZhuangsi(d);
    CommonStates::AddNoActionAttack(d);
    CommonStates::AddYinShen(d);
    CommonStates::AddSkillTeleport(d);
    CommonStates::AddSleepState(d);
    CommonStates::AddAvatarAttackState(d);
    CommonStates::AddSitState(d);
    CommonStates::AddSleepState_ShengDian(d);
    // Assigning through [] replaces an entry already stored under this name, so it must stay after
    // any call that could add one.
    d["attack"] = CommonStates::MakeMajorAttack();
}

// The owner is a plain pointer that this object doesn't own; Stop sets it to null. No state is
// current until the first change.
StateGraphInstance::StateGraphInstance(std::shared_ptr<CharStateGraph> graph, BaseController* owner)
    : sg(std::move(graph)), inst(owner) {}

void StateGraphInstance::Start() {
    CORV_HOTFIX_HOOK(void, "__StateGraphInstance__Start_Void__Delegate", this);
    if (OnStart) OnStart();
}

void StateGraphInstance::Leave(bool automatic) {
    CORV_HOTFIX_HOOK(void, "__StateGraphInstance__Leave_Boolean_Void__Delegate", this, automatic);
    // currentState stays on the old state until the caller replaces it. Going to the state already
    // current therefore exits and enters it again, with preState and currentState the same object.
    // On the first change both are null and nothing exits.
    preState = currentState;
    if (currentState) {
        // The added tags and records go for every object in the state.
        currentState->ClearAddTags();
        currentState->ClearTempRecords();
        if (automatic)
            currentState->AutoExit(inst);
        else
            currentState->Exit(inst);
    }
}

bool StateGraphInstance::GoToState(const std::string& statename, CommonStatesParams* param) {
    CORV_HOTFIX_HOOK(bool, "__StateGraphInstance__GoToState_String_CommonStatesParams_Boolean__Delegate", this,
                     statename, param);
    auto refuse = [param] {
        // Callers never retry, so a refused record goes back to its pool.
        if (param) param->Release();
        return false;
    };
    if (!inst || !sg) return refuse();
    // A state for reviving is refused too as long as IsDead is set, so the flag must be cleared
    // before asking for one.
    if (inst->IsDead && statename != "death") return refuse();
    auto it = sg->states.find(statename);
    if (it == sg->states.end()) return refuse();
    if (!inst->MainObject || !inst->AnimState) return refuse();
    // The last check before anything changes: a refusal up to here leaves the current state
    // running, with no exit called.
    if (!it->second->Check(inst)) return refuse();
    std::shared_ptr<CharStateBase> target = it->second;
    Leave(false);
    if (!inst || !sg) return refuse();  // the exit removed the object
    // A remote player whose model lacks its animator keeps the name: the animator callback
    // (BaseController::OnAnimatorOwnerState) enters it when the animator is there.
    if (inst->ObType == eObjectType::RemoteCharacter && inst->AnimState && !inst->AnimState->GetAnimator() &&
        dynamic_cast<EmptyCommonStateParams*>(param))
        preEnterStateName = statename;
    // Timers stop between exit and enter; stopping them after Enter would also cut off those the
    // new state starts there.
    sg->StopTimers();
    currentState = target;
    // From here the record is the entered state's to release; GoToState gives it back only when it
    // refuses.
    currentState->Enter(inst, param);
    return true;
}

void StateGraphInstance::AutoGogoState(const std::string& statename) {
    CORV_HOTFIX_HOOK(void, "__StateGraphInstance__AutoGogoState_String_Void__Delegate", this, statename);
    if (!sg) return;
    auto it = sg->states.find(statename);
    if (it == sg->states.end()) return;
    // This copy keeps the state alive if the exit calls Stop and empties the table, which would
    // also invalidate the iterator.
    std::shared_ptr<CharStateBase> target = it->second;
    Leave(true);
    if (sg) sg->StopTimers();  // an exit may have stopped the graph
    currentState = target;
    currentState->AutoEnter(inst);
}

void StateGraphInstance::Update() {
    CORV_HOTFIX_HOOK(void, "__StateGraphInstance__Update_Void__Delegate", this);
    if (currentState) currentState->Update(inst, engine::Time().time());
}

// An unknown name, or any name after Stop, logs an error and gives null, so callers must check the
// result.
std::shared_ptr<CharStateBase> StateGraphInstance::GetState(const std::string& name) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<CharStateBase>, "__StateGraphInstance__GetState_String_CharStateBase__Delegate",
                     this, name);
    if (sg) {
        auto it = sg->states.find(name);
        if (it != sg->states.end()) return it->second;
    }
    engine::LogError("GetState Error");
    return nullptr;
}

bool StateGraphInstance::ContainsTag(const std::string& tag) const {
    CORV_HOTFIX_HOOK(bool, "__StateGraphInstance__ContainsTag_String_Boolean__Delegate", this, tag);
    return currentState && currentState->ContainsTag(tag);
}

void StateGraphInstance::PushEvent(const std::string& eventName, const EventInnerDataStruct& data) {
    CORV_HOTFIX_HOOK(void, "__StateGraphInstance__PushEvent_String_EventInnerDataStruct_Void__Delegate", this,
                     eventName, &data);
    // An event that arrives after its state was left is dropped: one marked "attack" does nothing
    // once "run" is current.
    if (currentState && data.statename == currentState->StateName) currentState->HandleEvent(eventName, data);
}

// The tag lasts until the next change at most, since Leave clears added tags; without a current
// state the call does nothing.
void StateGraphInstance::AddTag(const std::string& tag) {
    CORV_HOTFIX_HOOK(void, "__StateGraphInstance__AddTag_String_Void__Delegate", this, tag);
    if (currentState) currentState->AddTag(tag);
}
void StateGraphInstance::RemoveTag(const std::string& tag) {
    CORV_HOTFIX_HOOK(void, "__StateGraphInstance__RemoveTag_String_Void__Delegate", this, tag);
    if (currentState) currentState->RemoveTag(tag);
}
bool StateGraphInstance::ContainsRecord(const std::string& rec) const {
    CORV_HOTFIX_HOOK(bool, "__StateGraphInstance__ContainsRecord_String_Boolean__Delegate", this, rec);
    return currentState && currentState->ContainsRecord(rec);
}
void StateGraphInstance::AddTempRecord(const std::string& rec) {
    CORV_HOTFIX_HOOK(void, "__StateGraphInstance__AddTempRecord_String_Void__Delegate", this, rec);
    if (currentState) currentState->AddTempRecord(rec);
}
void StateGraphInstance::ClearTempRecord() {
    CORV_HOTFIX_HOOK(void, "__StateGraphInstance__ClearTempRecord_Void__Delegate", this);
    if (currentState) currentState->ClearTempRecords();
}

// Ends the graph without calling the current state's exit. A second call finds everything empty
// and does nothing more.
void StateGraphInstance::Stop() {
    CORV_HOTFIX_HOOK(void, "__StateGraphInstance__Stop_Void__Delegate", this);
    preEnterStateName.clear();
    if (sg) {
        sg->states.clear();
        sg->Clear();
        sg.reset();
    }
    if (OnStop) {
        // Moved out and cleared first, so a callback that calls Stop again isn't run twice. While
        // it runs, inst and currentState are still set but sg is gone, so GoToState refuses.
        auto cb = std::move(OnStop);
        OnStop = nullptr;
        cb();
    }
    currentState.reset();
    preState.reset();
    inst = nullptr;
    OnStop = nullptr;
    OnStart = nullptr;
}
