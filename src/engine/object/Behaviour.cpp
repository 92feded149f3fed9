/*
 * Gives scripts their enabled state, coroutines, delayed calls and calls by method name, mostly by
 * passing the request to the schedulers together with this behaviour as its owner. The schedulers
 * hold the pending work, so the destructor has to withdraw it. Methods given by name are looked up
 * in the type registry before anything is scheduled or called.
 */
#include "engine/object/Behaviour.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/InvokeScheduler.h"
#include "engine/object/ObjectLifecycle.h"
#include "engine/object/RoutineScheduler.h"
#include "engine/object/TypeRegistry.h"

namespace engine {

Behaviour::Behaviour() { isBehaviour_ = true; }

// Derived parts are already destroyed here, so overridden hooks can no longer be reached. What
// remains is to withdraw this object from the schedulers and lists before its memory goes.
Behaviour::~Behaviour() {
    RoutineScheduler::StopAll(*this);
    InvokeScheduler::CancelAll(*this);
    BehaviourLists::Unregister(*this);
}

// An unchanged value returns early, so the lifecycle hears of real changes only. The flag is
// stored first, so code run by EnabledChanged already sees the new state.
void Behaviour::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    ObjectLifecycle::EnabledChanged(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && owner() && owner()->activeInHierarchy(); }

RoutineHandle Behaviour::StartCoroutine(Routine r) { return RoutineScheduler::Start(*this, std::move(r)); }

void Behaviour::StopCoroutine(RoutineHandle h) {
    if (h && !h.isDone()) RoutineScheduler::Stop(h);
}

void Behaviour::StopAllCoroutines() { RoutineScheduler::StopAll(*this); }

InvokeHandle Behaviour::Invoke(std::function<void()> fn, float delay) {
    // The -1 stands where InvokeRepeating passes its period and marks a single call. The empty
    // name means that CancelInvoke by method name cannot pick this call out.
    return InvokeScheduler::Add(*this, std::move(fn), {}, delay, -1);
}

InvokeHandle Behaviour::InvokeRepeating(std::function<void()> fn, float delay, float period) {
    return InvokeScheduler::Add(*this, std::move(fn), {}, delay, period);
}

// The name is checked now, so a misspelt method is logged at the call and not after the delay. The
// call is stored by name with no function, and no handle is returned: it is cancelled by name or
// along with all the others.
void Behaviour::Invoke(std::string_view method, float delay) {
    const TypeInfo* t = GetTypeInfo();
    if (!t || !t->FindMethod(method)) {
        LogErrorF("Invoke: {} has no method \"{}\"", GetTypeName(), method);
        return;
    }
    InvokeScheduler::Add(*this, nullptr, std::string(method), delay, -1);
}

void Behaviour::InvokeRepeating(std::string_view method, float delay, float period) {
    const TypeInfo* t = GetTypeInfo();
    if (!t || !t->FindMethod(method)) {
        LogErrorF("InvokeRepeating: {} has no method \"{}\"", GetTypeName(), method);
        return;
    }
    InvokeScheduler::Add(*this, nullptr, std::string(method), delay, period);
}

void Behaviour::CancelInvoke() { InvokeScheduler::CancelAll(*this); }
void Behaviour::CancelInvoke(InvokeHandle h) { InvokeScheduler::Cancel(h); }
void Behaviour::CancelInvoke(std::string_view method) { InvokeScheduler::CancelMethod(*this, method); }
bool Behaviour::IsInvoking() const { return InvokeScheduler::IsInvoking(*this); }
bool Behaviour::IsInvoking(InvokeHandle h) const { return InvokeScheduler::IsInvoking(h); }
bool Behaviour::IsInvoking(std::string_view method) const { return InvokeScheduler::IsInvoking(*this, method); }

// True means that the method was found, even if the argument had the wrong type and was only
// logged. Exceptions other than bad_any_cast pass on to the caller.
bool Behaviour::CallMethod(std::string_view method, const std::any& arg) {
    const TypeInfo* t = GetTypeInfo();
    const MethodInfo* m = t ? t->FindMethod(method) : nullptr;
    if (!m) return false;
    try {
        m->call(*this, arg);
    } catch (const std::bad_any_cast&) {
        LogErrorF("{}.{}: argument of the wrong type", GetTypeName(), method);
    }
    return true;
}

}  // namespace engine

CORV_TYPE_NAMED(engine::Behaviour, engine::Component, "Behaviour");
