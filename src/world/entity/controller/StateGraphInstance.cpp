#include "world/entity/controller/StateGraphInstance.h"

#include "engine/Clock.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/StateParams.h"

namespace {

struct StateDef {
    const char* name;
    ObjectState state;
    std::initializer_list<const char*> tags;
};

std::shared_ptr<CharStateBase> Make(const char* name, ObjectState st, std::initializer_list<const char*> tags) {
    auto s = std::make_shared<CharStateBase>(name, tags);
    s->Tags.insert(name);
    s->OnEnter = [st](BaseController* bc, CommonStatesParams* p) {
        if (bc) bc->ObState = st;
        if (p) p->Release();
    };
    s->OnAutoEnter = [st](BaseController* bc) {
        if (bc) bc->ObState = st;
    };
    return s;
}

}  // namespace

const std::map<std::string, std::shared_ptr<CharStateBase>>& CommonStates::All() {
    static const auto table = [] {
        std::map<std::string, std::shared_ptr<CharStateBase>> m;
        auto add = [&m](const char* n, ObjectState st, std::initializer_list<const char*> tags = {}) {
            m[n] = Make(n, st, tags);
        };
        add("born", ObjectState::Born);
        add("idle", ObjectState::Idle);
        add("funnyidle", ObjectState::FunnyIdle);
        add("attack", ObjectState::Attack, {"attack"});
        add("noactionattack", ObjectState::Attack, {"attack"});
        add("chongzhuangattack", ObjectState::Attack, {"attack"});
        add("run", ObjectState::Run);
        add("death", ObjectState::Death);
        add("relive", ObjectState::Relive);
        add("underattack", ObjectState::UnderAttack);
        add("fishing", ObjectState::Fishing);
        add("dizziness", ObjectState::Dizziness);
        add("Frozen", ObjectState::Frozen);
        add("petrifaction", ObjectState::Petrifaction);
        add("talk", ObjectState::Talk);
        add("paxing", ObjectState::Paxing);
        add("zhuangsi", ObjectState::Zhuangsi);
        add("skillwarning", ObjectState::SkillWarning);
        add("cloaking", ObjectState::Cloaking);
        add("teleportattack", ObjectState::Attack, {"attack"});
        add("sleep", ObjectState::Sleep);
        add("sit", ObjectState::Sit);
        add("avatarattack", ObjectState::Attack, {"attack"});
        add("sleep_shengdian", ObjectState::Sleep);
        return m;
    }();
    return table;
}

SGCommon::SGCommon() { states = CommonStates::All(); }

SgMajorPlayer::SgMajorPlayer() {
    for (const auto& [name, s] : CommonStates::All())
        if (name != "attack" && name != "chongzhuangattack" && name != "talk" && name != "skillwarning") states[name] = s;
    // The main player's own attack state.
    static const auto attack = Make("attack", ObjectState::Attack, {"attack"});
    states["attack"] = attack;
}

StateGraphInstance::StateGraphInstance(std::shared_ptr<CharStateGraph> graph, BaseController* owner)
    : sg(std::move(graph)), inst(owner) {}

void StateGraphInstance::Start() {
    stopped_ = false;
    if (OnStart) OnStart();
}

void StateGraphInstance::Leave(bool automatic) {
    if (currentState) {
        preState = currentState;
        runtime_.AddTags.clear();
        runtime_.TempRecords.clear();
        if (automatic)
            currentState->AutoExit(inst, runtime_);
        else
            currentState->Exit(inst);
    }
    if (sg) sg->StopTimers();
}

bool StateGraphInstance::GoToState(const std::string& statename, CommonStatesParams* param) {
    auto refuse = [param] {
        // Callers never retry, so a refused record goes back to its pool.
        if (param) param->Release();
        return false;
    };
    if (!inst || !sg) return refuse();
    if (inst->IsDead && statename != "death") return refuse();
    auto it = sg->states.find(statename);
    if (it == sg->states.end()) return refuse();
    if (!inst->AnimState) {
        // A remote character without its animator yet takes the state when its animator settles.
        if (inst->ObType == eObjectType::RemoteCharacter && dynamic_cast<EmptyCommonStateParams*>(param))
            preEnterStateName = statename;
        return refuse();
    }
    if (!it->second->Check(inst)) return refuse();
    std::shared_ptr<CharStateBase> target = it->second;
    Leave(false);
    currentState = target;
    currentState->Enter(inst, param, runtime_);
    return true;
}

void StateGraphInstance::AutoGogoState(const std::string& statename) {
    if (!sg) return;
    auto it = sg->states.find(statename);
    if (it == sg->states.end()) return;
    std::shared_ptr<CharStateBase> target = it->second;
    Leave(true);
    currentState = target;
    currentState->AutoEnter(inst, runtime_);
}

void StateGraphInstance::Update() {
    if (currentState) currentState->Update(inst, engine::Time().time(), runtime_);
}

bool StateGraphInstance::ContainsTag(const std::string& tag) const {
    return currentState && currentState->ContainsTag(tag, runtime_);
}

void StateGraphInstance::PushEvent(const std::string& eventName, const EventInnerDataStruct& data) {
    if (currentState) currentState->HandleEvent(eventName, data);
}

void StateGraphInstance::AddTag(const std::string& tag) {
    if (currentState) runtime_.AddTags.insert(tag);
}
void StateGraphInstance::RemoveTag(const std::string& tag) { runtime_.AddTags.erase(tag); }
bool StateGraphInstance::ContainsRecord(const std::string& rec) const {
    return currentState && runtime_.TempRecords.count(rec) > 0;
}
void StateGraphInstance::AddTempRecord(const std::string& rec) {
    if (currentState) runtime_.TempRecords.insert(rec);
}
void StateGraphInstance::ClearTempRecord() { runtime_.TempRecords.clear(); }

void StateGraphInstance::Stop() {
    currentState.reset();
    preState.reset();
    preEnterStateName.clear();
    runtime_ = {};
    if (sg) sg->StopTimers();
    if (!stopped_) {
        stopped_ = true;
        if (OnStop) OnStop();
    }
}
