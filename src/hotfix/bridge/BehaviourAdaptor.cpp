// Script classes derived from ILH.GeneralScriptBehaviour as the compiled base: the wrapper
// looks each operation's script method up once (a miss included) and forwards to it.
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <map>
#include <memory>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/bridge/Backend.h"
#include "hotfix/bridge/DelegateConversions.h"
#include "hotfix/bridge/Marshal.h"
#include "hotfix/manager/GeneralKrellBehaviour.h"
#include "hotfix/manager/GeneralScriptBehaviour.h"
#include "scripthost/ScriptRuntime.h"

namespace ILH::bridge {
namespace {

using scripthost::GcHandle;
using scripthost::ScriptException;
using scripthost::ScriptRuntime;

struct GeneralScriptBehaviourAdapter {
    class Adaptor;
};

std::map<std::int64_t, GeneralScriptBehaviourAdapter::Adaptor*>& Live() {
    static std::map<std::int64_t, GeneralScriptBehaviourAdapter::Adaptor*> live;
    return live;
}
std::int64_t gNextId = 1;

class GeneralScriptBehaviourAdapter::Adaptor final : public GeneralScriptBehaviour {
public:
    enum Op { kOnInit, kAwake, kStart, kOnEnable, kOnDisable, kOnDestroy, kUpdate, kLateUpdate, kFixedUpdate, kOnClick,
              kOnTriggerEnter, kOnTriggerExit, kOnUIEvent, kOpCount };

    Adaptor(MonoObject* obj, MonoClass* klass) : instance_(obj), class_(klass), id_(gNextId++) {
        Live()[id_] = this;
        if (MonoClassField* f = mono_class_get_field_from_name(mono_class_get_parent_bridge(klass), "nativeId"))
            mono_field_set_value(obj, f, &id_);
    }
    ~Adaptor() override { Live().erase(id_); }

    void OnInit() override { Forward(kOnInit, "OnInit", 0, nullptr); }
    void Awake() override { Forward(kAwake, "Awake", 0, nullptr); }
    void Start() override { Forward(kStart, "Start", 0, nullptr); }
    void OnEnable() override { Forward(kOnEnable, "OnEnable", 0, nullptr); }
    void OnDisable() override { Forward(kOnDisable, "OnDisable", 0, nullptr); }
    void OnDestroy() override { Forward(kOnDestroy, "OnDestroy", 0, nullptr); }
    void Update() override { Forward(kUpdate, "Update", 0, nullptr); }
    void LateUpdate() override { Forward(kLateUpdate, "LateUpdate", 0, nullptr); }
    void FixedUpdate() override { Forward(kFixedUpdate, "FixedUpdate", 0, nullptr); }
    void OnClick() override { Forward(kOnClick, "OnClick", 0, nullptr); }
    void OnTriggerEnter(engine::Collider* other) override {
        void* args[] = {WrapNative(other)};
        Forward(kOnTriggerEnter, "OnTriggerEnter", 1, args);
    }
    void OnTriggerExit(engine::Collider* other) override {
        void* args[] = {WrapNative(other)};
        Forward(kOnTriggerExit, "OnTriggerExit", 1, args);
    }
    void OnUIEvent(const std::string& fn, engine::Object* p1, engine::Object* p2, engine::Object* p3) override {
        void* args[] = {ScriptRuntime::Get().ToMono(fn), WrapNative(p1), WrapNative(p2), WrapNative(p3)};
        Forward(kOnUIEvent, "OnUIEvent", 4, args);
    }
    std::string ToString() const override { return ScriptRuntime::ClassFullName(class_); }
    MonoObject* Instance() const { return instance_.get(); }

private:
    static MonoClass* mono_class_get_parent_bridge(MonoClass* k) {
        // The bridge base that declares nativeId.
        MonoClass* base = ScriptRuntime::Get().FindClass("ILH.GeneralScriptBehaviour");
        return base ? base : k;
    }
    void Forward(Op op, const char* name, int argc, void** args) {
        if (!got_[op]) {
            methods_[op] = ScriptRuntime::Get().FindMethod(class_, name, argc);
            got_[op] = true;
        }
        if (!methods_[op]) return;
        ScriptRuntime::Get().Invoke(methods_[op], instance_.get(), args);
    }

    GcHandle instance_;
    MonoClass* class_;
    std::int64_t id_;
    bool got_[kOpCount] = {};
    MonoMethod* methods_[kOpCount] = {};
};

GeneralScriptBehaviourAdapter::Adaptor* Find(std::int64_t id) {
    auto it = Live().find(id);
    return it == Live().end() ? nullptr : it->second;
}

std::int64_t NativeGameObject(std::int64_t beh) {
    GeneralScriptBehaviourAdapter::Adaptor* a = Find(beh);
    engine::GameObject* go = a ? a->gameObject() : nullptr;
    if (!go) return 0;
    engine::ObjectId id = engine::Ref<engine::GameObject>(go).id();
    return (std::int64_t(id.index) << 32) | id.generation;
}
MonoBoolean NativeActive(std::int64_t beh) {
    GeneralScriptBehaviourAdapter::Adaptor* a = Find(beh);
    return a && a->isActiveAndEnabled();
}
std::uint32_t NativeInvoke(std::int64_t beh, MonoObject* action, float seconds, float repeat) {
    GeneralScriptBehaviourAdapter::Adaptor* a = Find(beh);
    if (!a || !action) return 0;
    auto call = ConvertDelegate<std::function<void()>>(action);
    std::function<void()> run = [call] {
        try {
            call();
        } catch (const std::exception& e) {
            engine::LogErrorF("script timer: {}", e.what());
        }
    };
    return repeat < 0 ? a->Invoke(std::move(run), seconds) : a->InvokeRepeating(std::move(run), seconds, repeat);
}
MonoBoolean NativeAddTimerId(std::int64_t beh, std::uint32_t id) {
    GeneralScriptBehaviourAdapter::Adaptor* a = Find(beh);
    return a && a->AddInvokeTimerId(id);
}
void NativeCancel(std::int64_t beh, std::uint32_t id, MonoBoolean all) {
    GeneralScriptBehaviourAdapter::Adaptor* a = Find(beh);
    if (!a) return;
    if (all) a->CancelInvokeAll();
    else a->CancelInvoke(id);
}

// A script iterator run as an engine routine on the host: each MoveNext on the main thread.
engine::Routine ScriptRoutine(std::shared_ptr<GcHandle> it, MonoMethod* moveNext, MonoMethod* current) {
    ScriptRuntime& rt = ScriptRuntime::Get();
    MonoClass* wait = rt.FindClass("Corv.WaitForSeconds");
    MonoClassField* secondsField = wait ? mono_class_get_field_from_name(wait, "seconds") : nullptr;
    for (;;) {
        float seconds = -1;
        try {
            MonoObject* more = rt.Invoke(moveNext, it->get(), nullptr);
            if (!more || !*static_cast<MonoBoolean*>(mono_object_unbox(more))) co_return;
            MonoObject* yielded = rt.Invoke(current, it->get(), nullptr);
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

MonoBoolean NativeStartRoutine(std::int64_t beh, MonoObject* routine) {
    GeneralScriptBehaviourAdapter::Adaptor* a = Find(beh);
    if (!a || !a->Parent || !routine) return 0;
    MonoClass* k = mono_object_get_class(routine);
    MonoMethod* moveNext = nullptr;
    MonoMethod* current = nullptr;
    // Compiler-made iterators implement the interface methods explicitly.
    for (MonoClass* c = k; c && (!moveNext || !current); c = mono_class_get_parent(c)) {
        void* iter = nullptr;
        while (MonoMethod* m = mono_class_get_methods(c, &iter)) {
            std::string n = mono_method_get_name(m);
            if (!moveNext && (n == "MoveNext" || n == "System.Collections.IEnumerator.MoveNext")) moveNext = m;
            if (!current && (n == "get_Current" || n == "System.Collections.IEnumerator.get_Current")) current = m;
        }
    }
    if (!moveNext || !current) return 0;
    a->Parent->StartCoroutine(ScriptRoutine(std::make_shared<GcHandle>(routine), moveNext, current));
    return 1;
}

// The scene object the host's named-object table gives for the name ("." the behaviour's own
// object; a component entry gives its object); 0 for none.
std::int64_t NativeFindUObj(std::int64_t beh, MonoString* name) {
    GeneralScriptBehaviourAdapter::Adaptor* a = Find(beh);
    const std::string n = ScriptRuntime::FromMono(name);
    if (!a || !a->Parent) {
        engine::LogInfo("FindUObj Parent is null. " + n);
        return 0;
    }
    engine::Object* o = n == "." ? static_cast<engine::Object*>(a->gameObject()) : a->Parent->objects.Get(n).get();
    engine::GameObject* go = dynamic_cast<engine::GameObject*>(o);
    if (!go)
        if (auto* c = dynamic_cast<engine::Component*>(o)) go = c->gameObject().get();
    if (!go) return 0;
    engine::ObjectId id = engine::Ref<engine::GameObject>(go).id();
    return (std::int64_t(id.index) << 32) | id.generation;
}

void NativeStopRoutines(std::int64_t beh) {
    if (GeneralScriptBehaviourAdapter::Adaptor* a = Find(beh)) a->StopAllCoroutines();
}

}  // namespace

MonoObject* ScriptInstanceOf(const GeneralScriptBehaviour* behaviour) {
    auto* a = dynamic_cast<const GeneralScriptBehaviourAdapter::Adaptor*>(behaviour);
    return a ? a->Instance() : nullptr;
}

void RegisterBehaviourAdaptors() {
    auto add = [](const char* n, const void* f) { ScriptRuntime::AddInternalCall(n, f); };
    add("ILH.GeneralScriptBehaviour::NativeGameObject", reinterpret_cast<const void*>(&NativeGameObject));
    add("ILH.GeneralScriptBehaviour::NativeActive", reinterpret_cast<const void*>(&NativeActive));
    add("ILH.GeneralScriptBehaviour::NativeInvoke", reinterpret_cast<const void*>(&NativeInvoke));
    add("ILH.GeneralScriptBehaviour::NativeAddTimerId", reinterpret_cast<const void*>(&NativeAddTimerId));
    add("ILH.GeneralScriptBehaviour::NativeCancel", reinterpret_cast<const void*>(&NativeCancel));
    add("ILH.GeneralScriptBehaviour::NativeStartRoutine", reinterpret_cast<const void*>(&NativeStartRoutine));
    add("ILH.GeneralScriptBehaviour::NativeStopRoutines", reinterpret_cast<const void*>(&NativeStopRoutines));
    add("ILH.GeneralScriptBehaviour::NativeFindUObj", reinterpret_cast<const void*>(&NativeFindUObj));
    RegisterAdaptor(typeid(GeneralScriptBehaviour), [](MonoObject* obj, MonoClass* klass) -> std::shared_ptr<void> {
        MonoClass* base = ScriptRuntime::Get().FindClass("ILH.GeneralScriptBehaviour");
        if (!base || !mono_class_is_subclass_of(klass, base, false)) {
            engine::LogErrorF("{} does not derive from ILH.GeneralScriptBehaviour", ScriptRuntime::ClassFullName(klass));
            return nullptr;
        }
        std::shared_ptr<GeneralScriptBehaviour> beh = std::make_shared<GeneralScriptBehaviourAdapter::Adaptor>(obj, klass);
        return std::static_pointer_cast<void>(beh);
    });
}

}  // namespace ILH::bridge
