// The messenger's doors for the downloaded scripts: its listeners are only ever the scripts'
// (the request dispatcher broadcasts a script's request under its type's name), so a script adds,
// removes and broadcasts by name here. A script handler is a no-argument action or an action
// taking a scene object; handlers equal by the runtime's rule (same target, same method) are
// one listener, so a script removes its handler with a fresh delegate of the same method.
#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/metadata.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/Delegate.h"
#include "common/Messenger.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/bridge/DelegateConversions.h"
#include "scripthost/ScriptRuntime.h"

namespace ILH::bridge::messenger_doors {

using scripthost::GcHandle;
using scripthost::ScriptRuntime;
using ScriptObject = std::shared_ptr<GcHandle>;
using GoRef = engine::Ref<engine::GameObject>;

// One identity per distinct script delegate seen. The entries hold their delegate weakly: once no
// listener keeps it, the entry goes on the next look-up.
struct KnownDelegate {
    std::uint32_t weak;
    const void* key;
};
std::vector<KnownDelegate>& Known() {
    static std::vector<KnownDelegate> known;
    return known;
}

bool ScriptEquals(MonoObject* a, MonoObject* b) {
    static MonoMethod* equals = mono_class_get_method_from_name(mono_get_object_class(), "Equals", 1);
    MonoMethod* m = mono_object_get_virtual_method(a, equals);
    void* args[1] = {b};
    MonoObject* r = ScriptRuntime::Get().Invoke(m, a, args);
    return r && *static_cast<std::uint8_t*>(mono_object_unbox(r)) != 0;
}

const void* IdentityOf(MonoObject* del) {
    auto& known = Known();
    for (auto it = known.begin(); it != known.end();) {
        MonoObject* seen = mono_gchandle_get_target(it->weak);
        if (!seen) {
            mono_gchandle_free(it->weak);
            it = known.erase(it);
            continue;
        }
        if (ScriptEquals(seen, del)) return it->key;
        ++it;
    }
    known.push_back({mono_gchandle_new_weakref(del, 0), common::detail::NextAnonymousKey()});
    return known.back().key;
}

MonoMethod* InvokeOf(const ScriptObject& handler) {
    MonoObject* d = handler ? handler->get() : nullptr;
    if (!d || !mono_class_is_delegate(mono_object_get_class(d)))
        throw ListenerException("a messenger listener is a script delegate");
    return mono_get_delegate_invoke(mono_object_get_class(d));
}

bool TakesNothing(MonoMethod* invoke) { return mono_signature_get_param_count(mono_method_signature(invoke)) == 0; }

common::Delegate<> NoArgumentListener(const ScriptObject& handler, MonoMethod* invoke) {
    CheckDelegateShape(invoke, "System.Void", {});
    auto call = ConvertDelegate<std::function<void()>>(handler->get());
    return common::Delegate<>(nullptr, IdentityOf(handler->get()), std::move(call));
}

// The dispatcher broadcasts a scene object as a pointer to it: the listener takes one.
common::Delegate<engine::GameObject*> SceneObjectListener(const ScriptObject& handler, MonoMethod* invoke) {
    CheckDelegateShape(invoke, "System.Void", {"Corv.SceneObject"});
    auto call = ConvertDelegate<std::function<void(GoRef)>>(handler->get());
    return common::Delegate<engine::GameObject*>(nullptr, IdentityOf(handler->get()),
                                                 [call](engine::GameObject* go) { call(GoRef(go)); });
}

// A script handler of another shape is the script's error, raised as the runtime's cast error.
void AddListener(std::string eventType, ScriptObject handler) {
    MonoMethod* invoke = InvokeOf(handler);
    if (TakesNothing(invoke)) Messenger::AddListener(eventType, NoArgumentListener(handler, invoke));
    else Messenger::AddListener(eventType, SceneObjectListener(handler, invoke));
}

void RemoveListener(std::string eventType, ScriptObject handler) {
    MonoMethod* invoke = InvokeOf(handler);
    if (TakesNothing(invoke)) Messenger::RemoveListener(eventType, NoArgumentListener(handler, invoke));
    else Messenger::RemoveListener(eventType, SceneObjectListener(handler, invoke));
}

MessengerMode ModeOf(int32_t mode) {
    if (mode != int32_t(MessengerMode::DONT_REQUIRE_LISTENER) && mode != int32_t(MessengerMode::REQUIRE_LISTENER))
        throw std::invalid_argument("no messenger mode " + std::to_string(mode));
    return MessengerMode(mode);
}

void Broadcast(std::string eventType) { Messenger::Broadcast(eventType); }
void BroadcastInMode(std::string eventType, int32_t mode) { Messenger::Broadcast(eventType, ModeOf(mode)); }

// A script's broadcast object is a scene object; its run-time type picks the listeners.
void SmartBroadcast(std::string eventType, GoRef genericArgment) {
    Messenger::SmartBroadcast(eventType, genericArgment.get());
}
void SmartBroadcastInMode(std::string eventType, GoRef genericArgment, int32_t mode) {
    Messenger::SmartBroadcast(eventType, genericArgment.get(), ModeOf(mode));
}

}  // namespace ILH::bridge::messenger_doors

namespace {
class MessengerScriptDoor : public engine::Object {};
namespace doors = ILH::bridge::messenger_doors;
}  // namespace

CORV_TYPE_NAMED(MessengerScriptDoor, engine::Object, "Messenger", engine::StaticMethod("AddListener", &doors::AddListener),
                engine::StaticMethod("RemoveListener", &doors::RemoveListener),
                engine::StaticMethod("Broadcast", &doors::Broadcast), engine::StaticMethod("Broadcast", &doors::BroadcastInMode),
                engine::StaticMethod("SmartBroadcast", &doors::SmartBroadcast),
                engine::StaticMethod("SmartBroadcast", &doors::SmartBroadcastInMode));
