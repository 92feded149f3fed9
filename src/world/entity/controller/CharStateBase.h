#pragma once
// One named action state: fixed tags, condition and the enter, exit and update actions. The
// table's states are shared by every object whose graph holds them, and so are the entry time,
// the added tags and the temporary records kept here: a tag a skill adds for one object shows
// for every object in that state, and any object leaving the state clears them for all.
#include <any>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "common/EventController.h"
#include "hotfix/Hook.h"

class BaseController;
class CommonStatesParams;

// The record handed to a state's event handlers; pooled for the process (never shrinks).
struct EventInnerDataStruct {
    std::string statename;  // the state the event is meant for
    std::string selfcause;
    std::string reason;
    std::any param;
    BaseController* inst = nullptr;
    bool isUsed = false;

    // The first free record, or a new one when all are in use.
    static EventInnerDataStruct* Allocate();
    // Frees the record and empties its texts and parameter; inst keeps its value.
    static void Release(EventInnerDataStruct* data);
    static size_t PoolSize();
};

class CharStateBase {
public:
    using CheckStateCondition = std::function<bool(BaseController*)>;
    CharStateBase(std::string name, std::initializer_list<const char*> tags);
    ~CharStateBase() { Events.Cleanup(); }

    bool Check(BaseController* bc) const {
        CORV_HOTFIX_HOOK(bool, "__CharStateBase__Check_BaseController_Boolean__Delegate", this, bc);
        return !CheckCondition || CheckCondition(bc);
    }
    void Enter(BaseController* bc, CommonStatesParams* param);
    void AutoEnter(BaseController* bc);
    void Update(BaseController* bc, float curtime);
    void Exit(BaseController* bc);
    void AutoExit(BaseController* bc);
    // Forwards the event to Events when the record names no state or this one and someone
    // listens for the name.
    void HandleEvent(const std::string& eventName, const EventInnerDataStruct& data);
    float GetCurStateLasting() const;
    bool ContainsTag(const std::string& tag) const {
        CORV_HOTFIX_HOOK(bool, "__CharStateBase__ContainsTag_String_Boolean__Delegate", this, tag);
        return Tags.count(tag) > 0 || AddTags.count(tag) > 0;
    }
    void AddTag(const std::string& tag) {
        CORV_HOTFIX_HOOK(void, "__CharStateBase__AddTag_String_Void__Delegate", this, tag);
        AddTags.insert(tag);
    }
    void RemoveTag(const std::string& tag) {
        CORV_HOTFIX_HOOK(void, "__CharStateBase__RemoveTag_String_Void__Delegate", this, tag);
        AddTags.erase(tag);
    }
    bool ContainsRecord(const std::string& rec) const {
        CORV_HOTFIX_HOOK(bool, "__CharStateBase__ContainsRecord_String_Boolean__Delegate", this, rec);
        return TempRecords.count(rec) > 0;
    }
    void AddTempRecord(const std::string& rec) {
        CORV_HOTFIX_HOOK(void, "__CharStateBase__AddTempRecord_String_Void__Delegate", this, rec);
        TempRecords.insert(rec);
    }
    void ClearTempRecords() {
        CORV_HOTFIX_HOOK(void, "__CharStateBase__ClearTempRecords_Void__Delegate", this);
        TempRecords.clear();
    }
    void ClearAddTags() {
        CORV_HOTFIX_HOOK(void, "__CharStateBase__ClearAddTags_Void__Delegate", this);
        AddTags.clear();
    }

    std::string StateName;
    std::set<std::string> Tags;
    std::set<std::string> AddTags;
    std::set<std::string> TempRecords;
    float starttime = 0;
    std::function<void(BaseController*, CommonStatesParams*)> OnEnter;
    std::function<void(BaseController*)> OnAutoEnter;
    CheckStateCondition CheckCondition;
    std::function<void(BaseController*)> OnExit;
    std::function<void(BaseController*)> OnAutoExit;
    std::function<void(BaseController*, float)> OnUpdate;
    // The state's own events: listeners take the event's record.
    Tavik::Util::EventController Events;
};

// The states of one object kind and the three lists of timer slots that die with the current
// state (skill damage frames and event frames).
class CharStateGraph {
public:
    static constexpr int kTimerSlots = 15;
    CharStateGraph() = default;
    virtual ~CharStateGraph() = default;
    // Cancels every non-zero slot in order (frame damage, timed damage, frame events).
    void StopTimers();
    void Clear();

    std::string StateGraphName;
    std::map<std::string, std::shared_ptr<CharStateBase>> states;
    uint32_t dmgframtimers[kTimerSlots] = {};
    uint32_t dmgtimers[kTimerSlots] = {};
    uint32_t eventframtimers[kTimerSlots] = {};
};
