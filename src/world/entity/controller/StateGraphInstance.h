#pragma once
// The running action-state graph of one world object, and the shared state table with its two
// graphs. Partial: the changes, per-object tags and records, update and stop that the
// world-object base uses; the action states' own behaviour comes with the states' issue.
#include <functional>
#include <memory>
#include <string>

#include "world/entity/controller/CharStateBase.h"

class BaseController;
class CommonStatesParams;

class CommonStates {
public:
    // The shared states, made once.
    static const std::map<std::string, std::shared_ptr<CharStateBase>>& All();
};

class SGCommon : public CharStateGraph {
public:
    SGCommon();
};
class SgMajorPlayer : public CharStateGraph {
public:
    SgMajorPlayer();
};

class StateGraphInstance {
public:
    StateGraphInstance(std::shared_ptr<CharStateGraph> graph, BaseController* owner);

    void Start();
    // A requested change; refused (false, the record given back) while the owner is dead
    // unless the name is "death", for an unknown name, without owner or animator helper, or
    // when the target's condition rejects the owner.
    bool GoToState(const std::string& statename, CommonStatesParams* param);
    void AutoGogoState(const std::string& statename);
    void Update();
    bool ContainsTag(const std::string& tag) const;
    void PushEvent(const std::string& eventName, const EventInnerDataStruct& data);
    void AddTag(const std::string& tag);
    void RemoveTag(const std::string& tag);
    bool ContainsRecord(const std::string& rec) const;
    void AddTempRecord(const std::string& rec);
    void ClearTempRecord();
    void Stop();
    float GetCurStateLasting() const { return CharStateBase::GetCurStateLasting(runtime_); }
    std::string CurrentStateName() const { return currentState ? currentState->StateName : std::string(); }

    std::shared_ptr<CharStateGraph> sg;
    std::shared_ptr<CharStateBase> currentState;
    std::shared_ptr<CharStateBase> preState;
    BaseController* inst = nullptr;
    std::function<void()> OnStop;
    std::function<void()> OnStart;
    std::string preEnterStateName;

private:
    void Leave(bool automatic);
    StateRuntime runtime_;
    bool stopped_ = false;
};
