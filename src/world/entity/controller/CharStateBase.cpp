/*
 * Runs one character state's life through optional callbacks, pools the records passed along with
 * state events, and stops the timers a state graph holds. The enter calls stamp starttime, and
 * Update and GetCurStateLasting measure from it, so a state must be entered before either time
 * means anything. An event record goes from Allocate through HandleEvent back to Release.
 */
#include "world/entity/controller/CharStateBase.h"

#include "common/FrameTimerHeap.h"
#include "common/TimerHeap.h"
#include "engine/Clock.h"
#include "hotfix/Hook.h"

#include <vector>

CharStateBase::CharStateBase(std::string name, std::initializer_list<const char*> tags) : StateName(std::move(name)) {
    for (const char* t : tags) Tags.insert(t);
}

void CharStateBase::Enter(BaseController* bc, CommonStatesParams* param) {
    CORV_HOTFIX_HOOK(void, "__CharStateBase__Enter_BaseController_CommonStatesParams_Void__Delegate", this, bc, param);
    starttime = engine::Time().time();
    if (OnEnter) OnEnter(bc, param);
}

void CharStateBase::AutoEnter(BaseController* bc) {
    CORV_HOTFIX_HOOK(void, "__CharStateBase__AutoEnter_BaseController_Void__Delegate", this, bc);
    starttime = engine::Time().time();
    if (OnAutoEnter) OnAutoEnter(bc);
}

// Hands OnUpdate the time since the last stamp, not curtime itself: entered at 12.0 and updated at
// 12.5, it gets 0.5. curtime must therefore come from the same clock as engine::Time().time().
void CharStateBase::Update(BaseController* bc, float curtime) {
    CORV_HOTFIX_HOOK(void, "__CharStateBase__Update_BaseController_Single_Void__Delegate", this, bc, curtime);
    if (OnUpdate) OnUpdate(bc, curtime - starttime);
}

// Leaves starttime alone, so OnExit can still read how long the state lasted; AutoExit restamps
// first, so there the reading starts again from 0.
void CharStateBase::Exit(BaseController* bc) {
    CORV_HOTFIX_HOOK(void, "__CharStateBase__Exit_BaseController_Void__Delegate", this, bc);
    if (OnExit) OnExit(bc);
}

void CharStateBase::AutoExit(BaseController* bc) {
    CORV_HOTFIX_HOOK(void, "__CharStateBase__AutoExit_BaseController_Void__Delegate", this, bc);
    starttime = engine::Time().time();
    if (OnAutoExit) OnAutoExit(bc);
}

namespace {
std::vector<std::unique_ptr<EventInnerDataStruct>>& EventPool() {
    static std::vector<std::unique_ptr<EventInnerDataStruct>> pool = [] {
        std::vector<std::unique_ptr<EventInnerDataStruct>> v;
        // Reserves capacity only; the pool starts empty and grows past 50 if needed. Records are
        // held by pointer, so their addresses survive that growth.
        v.reserve(50);
        return v;
    }();
    return pool;
}
}  // namespace

EventInnerDataStruct* EventInnerDataStruct::Allocate() {
    CORV_HOTFIX_HOOK(EventInnerDataStruct*, "__EventInnerDataStruct__Allocate_EventInnerDataStruct__Delegate", nullptr);
    auto& pool = EventPool();
    for (auto& d : pool)
        if (!d->isUsed) {
            d->isUsed = true;
            return d.get();
        }
    pool.push_back(std::make_unique<EventInnerDataStruct>());
    pool.back()->isUsed = true;
    return pool.back().get();
}

// The pool keeps ownership, and the next Allocate may hand out the same record, so callers must
// drop their pointer here. Clearing the fields keeps old event data from reaching the next user.
void EventInnerDataStruct::Release(EventInnerDataStruct* data) {
    CORV_HOTFIX_HOOK(void, "__EventInnerDataStruct__Release_EventInnerDataStruct_Void__Delegate", nullptr, data);
    if (!data) return;
    data->isUsed = false;
    data->statename.clear();
    data->selfcause.clear();
    data->reason.clear();
    data->param.reset();
}

size_t EventInnerDataStruct::PoolSize() {
    CORV_HOTFIX_HOOK(size_t, "__EventInnerDataStruct__PoolSize_Int32__Delegate", nullptr);
    return EventPool().size();
}

void CharStateBase::HandleEvent(const std::string& eventName, const EventInnerDataStruct& data) {
    CORV_HOTFIX_HOOK(void, "__CharStateBase__HandleEvent_String_EventInnerDataStruct_Void__Delegate", this, eventName,
                     data);
    // An empty statename addresses whichever state receives the event; a filled one must equal
    // StateName.
    if (!data.statename.empty() && data.statename != StateName) return;
    if (Events.ContainsEvent(eventName)) Events.TriggerEvent<const EventInnerDataStruct&>(eventName, data);
}

float CharStateBase::GetCurStateLasting() const {
    CORV_HOTFIX_HOOK(float, "__CharStateBase__GetCurStateLasting_Single__Delegate", this);
    return engine::Time().time() - starttime;
}

void CharStateGraph::StopTimers() {
    CORV_HOTFIX_HOOK(void, "__CharStateGraph__StopTimers_Void__Delegate", this);
    // Id 0 marks no timer, so zeroing each deleted id makes a repeated call harmless.
    for (uint32_t& id : dmgframtimers)
        if (id != 0) {
            Tavik::Util::FrameTimerHeap::DelTimer(id);
            id = 0;
        }
    for (uint32_t& id : dmgtimers)
        if (id != 0) {
            Tavik::Util::TimerHeap::DelTimer(id);
            id = 0;
        }
    for (uint32_t& id : eventframtimers)
        if (id != 0) {
            Tavik::Util::FrameTimerHeap::DelTimer(id);
            id = 0;
        }
}

void CharStateGraph::Clear() {
    CORV_HOTFIX_HOOK(void, "__CharStateGraph__Clear_Void__Delegate", this);
    // Must precede states.clear(), so no timer held here outlives the states.
    StopTimers();
    states.clear();
}
