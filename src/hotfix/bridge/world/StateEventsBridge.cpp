// The event table of a world object's action state for script code: the script names the
// object and the state (or takes the current one), asks ContainsEvent and triggers a name with
// one event record, as the compiled states' listeners take it. The object and state are looked
// up again on every call, so one that is gone answers false or does nothing, with a logged error.
// Given to the bridge at start-up.
#include <mono/metadata/object.h>

#include <cstdint>
#include <memory>
#include <string>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "hotfix/bridge/CompiledViews.h"
#include "hotfix/bridge/SceneCalls.h"
#include "scripthost/ScriptRuntime.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/CharStateBase.h"
#include "world/entity/controller/StateGraphInstance.h"

namespace ILH::bridge {
namespace {

using scripthost::ScriptRuntime;

BaseController* OwnerOf(std::int64_t id) { return dynamic_cast<BaseController*>(UnpackObjectId(id)); }

// The state by name in the owner's graph, without the graph's own error line: the caller logs.
CharStateBase* StateOf(BaseController* bc, const std::string& name) {
    if (!bc || !bc->sg || !bc->sg->sg) return nullptr;
    auto it = bc->sg->sg->states.find(name);
    return it != bc->sg->sg->states.end() ? it->second.get() : nullptr;
}

CharStateBase* StateForCall(std::int64_t owner, const std::string& state, const std::string& eventType,
                            const char* call) {
    BaseController* bc = OwnerOf(owner);
    CharStateBase* s = StateOf(bc, state);
    if (!s)
        engine::LogErrorF("EventController.{} {}: {}", call, eventType,
                          bc ? "the object has no state " + state : std::string("the world object is gone"));
    return s;
}

std::int64_t StateOwnerOf(std::int64_t go) {
    auto* g = dynamic_cast<engine::GameObject*>(UnpackObjectId(go));
    if (!g) return 0;
    engine::Ref<BaseController> bc = g->GetComponent<BaseController>();
    return bc ? PackObjectId(bc.get()) : 0;
}
MonoBoolean StateHas(std::int64_t owner, MonoString* state) {
    return StateOf(OwnerOf(owner), ScriptRuntime::FromMono(state)) != nullptr;
}
// Empty when the object is gone or in no state.
MonoString* StateCurrent(std::int64_t owner) {
    BaseController* bc = OwnerOf(owner);
    return ScriptRuntime::Get().ToMono(bc && bc->sg ? bc->sg->CurrentStateName() : std::string());
}
MonoBoolean StateContains(std::int64_t owner, MonoString* state, MonoString* eventType) {
    const std::string name = ScriptRuntime::FromMono(eventType);
    CharStateBase* s = StateForCall(owner, ScriptRuntime::FromMono(state), name, "ContainsEvent");
    return s && s->Events.ContainsEvent(name);
}
void StateTrigger(std::int64_t owner, MonoString* state, MonoString* eventType, MonoString* statename,
                  MonoString* selfcause, MonoString* reason) {
    const std::string name = ScriptRuntime::FromMono(eventType);
    CharStateBase* s = StateForCall(owner, ScriptRuntime::FromMono(state), name, "TriggerEvent");
    if (!s) return;
    EventInnerDataStruct data;
    data.statename = ScriptRuntime::FromMono(statename);
    data.selfcause = ScriptRuntime::FromMono(selfcause);
    data.reason = ScriptRuntime::FromMono(reason);
    data.inst = OwnerOf(owner);
    // A name whose listeners take another signature comes back to the script as its exception.
    RaiseForScript(TryForScript([&] { s->Events.TriggerEvent<const EventInnerDataStruct&>(name, data); }));
}

void RegisterStateEventCalls() {
    auto add = [](const char* n, const void* f) { ScriptRuntime::AddInternalCall(n, f); };
    add("Tavik.Util.EventController::NativeOwnerOf", reinterpret_cast<const void*>(&StateOwnerOf));
    add("Tavik.Util.EventController::NativeHasState", reinterpret_cast<const void*>(&StateHas));
    add("Tavik.Util.EventController::NativeCurrentState", reinterpret_cast<const void*>(&StateCurrent));
    add("Tavik.Util.EventController::NativeContains", reinterpret_cast<const void*>(&StateContains));
    add("Tavik.Util.EventController::NativeTrigger", reinterpret_cast<const void*>(&StateTrigger));
}

[[maybe_unused]] const bool gStateEventsProvided = (ProvideViewCalls(&RegisterStateEventCalls), true);

}  // namespace
}  // namespace ILH::bridge
