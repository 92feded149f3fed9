// The services both script behaviour bases share (scene access, timers, routines), reached by
// the id their script object carries.
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/bridge/Backend.h"
#include "hotfix/bridge/DelegateConversions.h"
#include "hotfix/manager/ScriptBehaviourServices.h"
#include "scripthost/ScriptRuntime.h"

namespace ILH::bridge {
// Named, not anonymous: the layer is built as one unit, beside the adaptors' own tables.
namespace shared_services {

using scripthost::GcHandle;
using scripthost::ScriptRuntime;

// The iterator handle is shared with the running coroutine, so its address can be compared for as
// long as the record exists.
struct Started {
    std::shared_ptr<GcHandle> iterator;
    engine::RoutineHandle handle;
};
struct Entry {
    ScriptBehaviourServices* behaviour = nullptr;
    // The routines started from script, for stopping one by its iterator.
    std::vector<Started> routines;
};

// A map keeps an entry's address fixed while others are added or removed, so a pointer from Find
// stays good until its own id is erased.
std::map<std::int64_t, Entry>& Live() {
    static std::map<std::int64_t, Entry> live;
    return live;
}
// Starts at 1, which leaves 0 free for "no behaviour". Ids count up and are not handed out again,
// so a late call with a removed id finds nothing rather than a newer wrapper.
std::int64_t gNextId = 1;

Entry* Find(std::int64_t id) {
    auto it = Live().find(id);
    return it == Live().end() ? nullptr : &it->second;
}
ScriptBehaviourServices* ServicesOf(std::int64_t id) {
    Entry* e = Find(id);
    return e ? e->behaviour : nullptr;
}

// Index 3 with generation 1 becomes 0x0000000300000001; UnpackHandle splits it at the same bit.
std::int64_t PackHandle(engine::RoutineHandle h) { return (std::int64_t(h.index()) << 32) | h.generation(); }
engine::RoutineHandle UnpackHandle(std::int64_t v) {
    return engine::RoutineHandle(std::uint32_t(std::uint64_t(v) >> 32), std::uint32_t(v));
}

std::int64_t NativeGameObject(std::int64_t beh) {
    ScriptBehaviourServices* b = ServicesOf(beh);
    engine::GameObject* go = b ? b->gameObject() : nullptr;
    if (!go) return 0;
    engine::ObjectId id = engine::Ref<engine::GameObject>(go).id();
    return (std::int64_t(id.index) << 32) | id.generation;
}
MonoBoolean NativeActive(std::int64_t beh) {
    ScriptBehaviourServices* b = ServicesOf(beh);
    return b && b->isActiveAndEnabled();
}
std::uint32_t NativeInvoke(std::int64_t beh, MonoObject* action, float seconds, float repeat, MonoBoolean repeating) {
    ScriptBehaviourServices* b = ServicesOf(beh);
    // A result of 0 tells the script that no timer was made.
    if (!b || !action) return 0;
    auto call = ConvertDelegate<std::function<void()>>(action);
    // The delegate is captured by value because the timer fires after this call has returned. A
    // script exception is logged here, so the timer code sees a normal return.
    std::function<void()> run = [call] {
        try {
            call();
        } catch (const std::exception& e) {
            engine::LogErrorF("script timer: {}", e.what());
        }
    };
    // The repeat interval counts only for repeating timers.
    return repeating ? b->InvokeRepeating(std::move(run), seconds, repeat) : b->Invoke(std::move(run), seconds);
}
MonoBoolean NativeAddTimerId(std::int64_t beh, std::uint32_t id) {
    ScriptBehaviourServices* b = ServicesOf(beh);
    return b && b->AddInvokeTimerId(id);
}
void NativeCancel(std::int64_t beh, std::uint32_t id, MonoBoolean all) {
    ScriptBehaviourServices* b = ServicesOf(beh);
    if (!b) return;
    // With all set, the id is ignored.
    if (all) b->CancelInvokeAll();
    else b->CancelInvoke(id);
}

// A script iterator run as an engine routine on the host: each MoveNext on the main thread.
engine::Routine ScriptRoutine(std::shared_ptr<GcHandle> it, MonoMethod* moveNext, MonoMethod* current) {
    // The handle is taken by value so that the coroutine's frame owns a share of it: the iterator
    // must stay alive between frames, long after NativeStartRoutine has returned.
    ScriptRuntime& rt = ScriptRuntime::Get();
    // If the class or its field is not found, a yielded wait counts as a plain one-frame yield.
    MonoClass* wait = rt.FindClass("Corv.WaitForSeconds");
    MonoClassField* secondsField = wait ? mono_class_get_field_from_name(wait, "seconds") : nullptr;
    for (;;) {
        // -1 stands for "no time given". A yielded WaitForSeconds of 0.5 sets 0.5 and waits that
        // long; a yielded null leaves -1 and resumes next frame. A negative time also means next
        // frame.
        float seconds = -1;
        try {
            // The raw object pointers live inside this block and none crosses a co_await, where a
            // collection could make them stale; seconds alone is carried over.
            MonoObject* more = rt.Invoke(moveNext, it->get(), nullptr);
            if (!more || !*static_cast<MonoBoolean*>(mono_object_unbox(more))) co_return;
            MonoObject* yielded = rt.Invoke(current, it->get(), nullptr);
            // The class must match exactly. Any other yielded object, a nested iterator included,
            // is not run and just costs one frame.
            if (yielded && secondsField && mono_object_get_class(yielded) == wait)
                mono_field_get_value(yielded, secondsField, &seconds);
        } catch (const std::exception& e) {
            engine::LogErrorF("script routine: {}", e.what());
            co_return;
        }
        if (seconds >= 0) co_await engine::WaitForSeconds{seconds};
        else co_await engine::NextFrame{};
    }
}

// The routine's handle (index and generation), 0 when nothing was started.
std::int64_t NativeStartRoutine(std::int64_t beh, MonoObject* routine, MonoString* name) {
    Entry* e = Find(beh);
    // Without a game object the routine is not started.
    if (!e || !e->behaviour->gameObject() || !routine) return 0;
    MonoClass* k = mono_object_get_class(routine);
    MonoMethod* moveNext = nullptr;
    MonoMethod* current = nullptr;
    // Compiler-made iterators implement the interface methods explicitly.
    for (MonoClass* c = k; c && (!moveNext || !current); c = mono_class_get_parent(c)) {
        // mono_class_get_methods lists what c itself declares and keeps its place in iter, so each
        // class needs a fresh null. Going from the object's class upwards lets the most derived
        // method win.
        void* iter = nullptr;
        while (MonoMethod* m = mono_class_get_methods(c, &iter)) {
            std::string n = mono_method_get_name(m);
            if (!moveNext && (n == "MoveNext" || n == "System.Collections.IEnumerator.MoveNext")) moveNext = m;
            if (!current && (n == "get_Current" || n == "System.Collections.IEnumerator.get_Current")) current = m;
        }
    }
    // An object without both methods is no iterator and gives 0.
    if (!moveNext || !current) return 0;
    auto it = std::make_shared<GcHandle>(routine);
    engine::Routine r = ScriptRoutine(it, moveNext, current);
    engine::RoutineHandle h = name ? e->behaviour->StartCoroutine(ScriptRuntime::FromMono(name), std::move(r))
                                   : e->behaviour->StartCoroutine(std::move(r));
    // Finished records are cleared at each start, which keeps the list from growing with every
    // routine ever run.
    std::erase_if(e->routines, [](const Started& s) { return s.handle.isDone(); });
    // A routine may already be done when StartCoroutine returns; it then needs no record, though
    // its handle is still returned.
    if (h && !h.isDone()) e->routines.push_back({std::move(it), h});
    return h ? PackHandle(h) : 0;
}

// By handle, by iterator (every routine running that very iterator) or by name.
void NativeStopRoutine(std::int64_t beh, std::int64_t handle, MonoObject* routine, MonoString* name) {
    Entry* e = Find(beh);
    if (!e) return;
    // The three ways are independent and one call may use several. Stopping by handle or name
    // leaves the record in place for the next start to clear.
    if (handle) e->behaviour->StopCoroutine(UnpackHandle(handle));
    if (name) e->behaviour->StopCoroutine(ScriptRuntime::FromMono(name));
    if (!routine) return;
    // Handles are gathered first and stopped afterwards, so nothing StopCoroutine sets off can
    // change the vector while erase_if walks it. An iterator started twice has two records, and
    // both are stopped.
    std::vector<engine::RoutineHandle> stop;
    std::erase_if(e->routines, [&](const Started& s) {
        if (s.iterator->get() != routine) return false;
        stop.push_back(s.handle);
        return true;
    });
    for (engine::RoutineHandle h : stop) e->behaviour->StopCoroutine(h);
}

void NativeStopRoutines(std::int64_t beh) {
    if (Entry* e = Find(beh)) {
        e->routines.clear();
        e->behaviour->StopAllCoroutines();
    }
}

}  // namespace shared_services

std::int64_t AddScriptBehaviour(ScriptBehaviourServices* behaviour) {
    const std::int64_t id = shared_services::gNextId++;
    shared_services::Live()[id].behaviour = behaviour;
    return id;
}
// Drops the iterator handles kept in the entry but stops no routine; a coroutine still holds its
// own share.
void RemoveScriptBehaviour(std::int64_t id) { shared_services::Live().erase(id); }

void RegisterBehaviourServices() {
    auto add = [](const char* n, const void* f) { ScriptRuntime::AddInternalCall(n, f); };
    // The cast to void pointer loses the signature, so each function's parameters must be kept in
    // step by hand with the script's extern declaration: MonoBoolean for bool, int64 for long.
    add("ILH.GeneralBehaviourServices::NativeGameObject", reinterpret_cast<const void*>(&shared_services::NativeGameObject));
    add("ILH.GeneralBehaviourServices::NativeActive", reinterpret_cast<const void*>(&shared_services::NativeActive));
    add("ILH.GeneralBehaviourServices::NativeInvoke", reinterpret_cast<const void*>(&shared_services::NativeInvoke));
    add("ILH.GeneralBehaviourServices::NativeAddTimerId", reinterpret_cast<const void*>(&shared_services::NativeAddTimerId));
    add("ILH.GeneralBehaviourServices::NativeCancel", reinterpret_cast<const void*>(&shared_services::NativeCancel));
    add("ILH.GeneralBehaviourServices::NativeStartRoutine", reinterpret_cast<const void*>(&shared_services::NativeStartRoutine));
    add("ILH.GeneralBehaviourServices::NativeStopRoutine", reinterpret_cast<const void*>(&shared_services::NativeStopRoutine));
    add("ILH.GeneralBehaviourServices::NativeStopRoutines", reinterpret_cast<const void*>(&shared_services::NativeStopRoutines));
}

}  // namespace ILH::bridge
