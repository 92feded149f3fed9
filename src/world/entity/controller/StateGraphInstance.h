#pragma once
// The running action-state graph of one world object and the two graphs over the shared state
// table: the main player's and everyone else's.
#include <functional>
#include <memory>
#include <string>

#include "hotfix/Hook.h"
#include "world/entity/controller/CharStateBase.h"
#include "world/entity/controller/CommonStates.h"

class BaseController;
class CommonStatesParams;

// Every world object but the main player: the 24 shared states.
class SGCommon : public CharStateGraph {
public:
    SGCommon();
};
// The main player: 21 shared states and its own "attack".
class SgMajorPlayer : public CharStateGraph {
public:
    SgMajorPlayer();
};

class StateGraphInstance {
public:
    StateGraphInstance(std::shared_ptr<CharStateGraph> graph, BaseController* owner);

    void Start();
    // A requested change; refused (false, the record given back) while the owner is dead
    // unless the name is "death", for a name the graph lacks, for a removed owner or one
    // without animator helper, or when the target's condition rejects the owner.
    bool GoToState(const std::string& statename, CommonStatesParams* param);
    // The animator's change: no checks, the old state's automatic exit instead of its exit.
    void AutoGogoState(const std::string& statename);
    void Update();
    std::shared_ptr<CharStateBase> GetState(const std::string& name) const;
    bool ContainsTag(const std::string& tag) const;
    // Handed to the current state only when the event names it.
    void PushEvent(const std::string& eventName, const EventInnerDataStruct& data);
    void AddTag(const std::string& tag);
    void RemoveTag(const std::string& tag);
    bool ContainsRecord(const std::string& rec) const;
    void AddTempRecord(const std::string& rec);
    void ClearTempRecord();
    void Stop();
    float GetCurStateLasting() const {
        CORV_HOTFIX_HOOK(float, "__StateGraphInstance__GetCurStateLasting_Single__Delegate", this);
        return currentState ? currentState->GetCurStateLasting() : 0.0f;
    }
    std::string CurrentStateName() const {
        CORV_HOTFIX_HOOK(std::string, "__StateGraphInstance__CurrentStateName_String__Delegate", this);
        return currentState ? currentState->StateName : std::string();
    }

    std::shared_ptr<CharStateGraph> sg;
    std::shared_ptr<CharStateBase> currentState;
    std::shared_ptr<CharStateBase> preState;
    BaseController* inst = nullptr;
    std::function<void()> OnStop;
    std::function<void()> OnStart;
    std::string preEnterStateName;

private:
    void Leave(bool automatic);
};
