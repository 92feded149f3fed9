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
#include "hotfix/bridge/SceneCalls.h"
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

// The table owns nothing: an Adaptor enters itself in its constructor and leaves in its
// destructor, so a stored pointer lasts as long as its wrapper. The keys are the ids from
// AddScriptBehaviour, the same as in the shared services' table. This one is needed besides
// because the lookups below read Parent, which needs the Adaptor type.
std::map<std::int64_t, GeneralScriptBehaviourAdapter::Adaptor*>& Live() {
    static std::map<std::int64_t, GeneralScriptBehaviourAdapter::Adaptor*> live;
    return live;
}

class GeneralScriptBehaviourAdapter::Adaptor final : public GeneralScriptBehaviour {
public:
    // Op indexes got_ and methods_, and kOpCount sizes both, so new operations go before it.
    enum Op { kOnInit, kAwake, kStart, kOnEnable, kOnDisable, kOnDestroy, kUpdate, kLateUpdate, kFixedUpdate, kOnClick,
              kOnTriggerEnter, kOnTriggerExit, kOnUIEvent, kOpCount };

    // AddScriptBehaviour may take this here because it just stores the pointer and calls nothing
    // on the half-built object.
    Adaptor(MonoObject* obj, MonoClass* klass) : instance_(obj), class_(klass), id_(AddScriptBehaviour(this)) {
        Live()[id_] = this;
        // The id is written into the script object so that its native calls can name this wrapper.
        // Ids start at 1, so an object whose nativeId is still 0 matches no entry.
        if (MonoClassField* f = mono_class_get_field_from_name(mono_class_get_parent_bridge(klass), "nativeId"))
            mono_field_set_value(obj, f, &id_);
    }
    ~Adaptor() override {
        // Both tables drop the id before the memory goes, so a script object that outlives its
        // wrapper gets null from Find instead of a dangling pointer.
        Live().erase(id_);
        RemoveScriptBehaviour(id_);
    }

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
        // Mono takes reference arguments as the object pointers themselves, not as addresses of
        // variables holding them.
        void* args[] = {WrapNative(other)};
        Forward(kOnTriggerEnter, "OnTriggerEnter", 1, args);
    }
    void OnTriggerExit(engine::Collider* other) override {
        void* args[] = {WrapNative(other)};
        Forward(kOnTriggerExit, "OnTriggerExit", 1, args);
    }
    void OnUIEvent(const std::string& fn, engine::Object* p1, engine::Object* p2, engine::Object* p3) override {
        // The order here must match the script method's parameters, since the lookup is given a
        // name and a count but no types.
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
    // The cache is keyed by op alone, so one op must go with one name and argument count: the
    // first call decides the method for the rest. Nothing is caught here, and what Invoke throws
    // reaches the caller of the override.
    void Forward(Op op, const char* name, int argc, void** args) {
        if (!got_[op]) {
            methods_[op] = ScriptRuntime::Get().FindMethod(class_, name, argc);
            got_[op] = true;
        }
        if (!methods_[op]) return;
        ScriptRuntime::Get().Invoke(methods_[op], instance_.get(), args);
    }

    // The collector does not see plain pointers in native memory, so the script object is held
    // through a handle and its address is fetched at each use.
    GcHandle instance_;
    MonoClass* class_;
    std::int64_t id_;
    // Separates "not looked up yet" from "looked up and absent", which are both null in methods_.
    bool got_[kOpCount] = {};
    MonoMethod* methods_[kOpCount] = {};
};

GeneralScriptBehaviourAdapter::Adaptor* Find(std::int64_t id) {
    auto it = Live().find(id);
    return it == Live().end() ? nullptr : it->second;
}

// The scene object the host's named-object table gives for the name ("." the behaviour's own
// object; a component entry gives its object); 0 for none.
std::int64_t NativeFindUObj(std::int64_t beh, MonoString* name) {
    GeneralScriptBehaviourAdapter::Adaptor* a = Find(beh);
    // The name is converted before the check so that the log line can carry it; an unknown id and
    // a null Parent are logged alike.
    const std::string n = ScriptRuntime::FromMono(name);
    if (!a || !a->Parent) {
        engine::LogInfo("FindUObj Parent is null. " + n);
        return 0;
    }
    // "." skips the table, yet it still needs a Parent because the check above comes first.
    engine::Object* o = n == "." ? static_cast<engine::Object*>(a->gameObject()) : a->Parent->objects.Get(n).get();
    engine::GameObject* go = dynamic_cast<engine::GameObject*>(o);
    // An entry that is no GameObject may be a component, which stands for the object it sits on. A
    // name without an entry fails both casts and gives 0.
    if (!go)
        if (auto* c = dynamic_cast<engine::Component*>(o)) go = c->gameObject().get();
    if (!go) return 0;
    engine::ObjectId id = engine::Ref<engine::GameObject>(go).id();
    // Index in the high half, generation in the low: index 5 with generation 2 packs to
    // 0x0000000500000002.
    return (std::int64_t(id.index) << 32) | id.generation;
}

// The host table's entry of that name when it is a component (the typed lookup answers with it
// or with nothing, never with another component of its object); 0 otherwise.
std::int64_t NativeFindUObjComponent(std::int64_t beh, MonoString* name) {
    GeneralScriptBehaviourAdapter::Adaptor* a = Find(beh);
    const std::string n = ScriptRuntime::FromMono(name);
    // Returns quietly where the other two lookups log a missing Parent.
    if (!a || !a->Parent || n == ".") return 0;
    return PackObjectId(dynamic_cast<engine::Component*>(a->Parent->objects.Get(n).get()));
}

// The host table's scene object of that name, for a lookup of a behaviour class: "." is a
// table name here like any other, and an entry that is a component gives nothing.
std::int64_t NativeFindGeneralObj(std::int64_t beh, MonoString* name) {
    GeneralScriptBehaviourAdapter::Adaptor* a = Find(beh);
    const std::string n = ScriptRuntime::FromMono(name);
    if (a && a->Parent) return PackObjectId(dynamic_cast<engine::GameObject*>(a->Parent->objects.Get(n).get()));
    engine::LogInfo("FindUObj Parent is null. " + n);
    return 0;
}

}  // namespace

// The cast fails for a null pointer and for any behaviour that is not an Adaptor, and both give
// null.
MonoObject* ScriptInstanceOf(const GeneralScriptBehaviour* behaviour) {
    auto* a = dynamic_cast<const GeneralScriptBehaviourAdapter::Adaptor*>(behaviour);
    return a ? a->Instance() : nullptr;
}

void RegisterBehaviourAdaptors() {
    RegisterBehaviourServices();
    auto add = [](const char* n, const void* f) { ScriptRuntime::AddInternalCall(n, f); };
    add("ILH.GeneralScriptBehaviour::NativeFindUObj", reinterpret_cast<const void*>(&NativeFindUObj));
    add("ILH.GeneralScriptBehaviour::NativeFindGeneralObj", reinterpret_cast<const void*>(&NativeFindGeneralObj));
    add("ILH.GeneralScriptBehaviour::NativeFindUObjComponent", reinterpret_cast<const void*>(&NativeFindUObjComponent));
    // The subclass test has to come before the wrapper is made: the Adaptor's constructor writes
    // nativeId at the place the bridge base declares it, which an unrelated object does not have.
    RegisterAdaptor(typeid(GeneralScriptBehaviour), [](MonoObject* obj, MonoClass* klass) -> std::shared_ptr<void> {
        MonoClass* base = ScriptRuntime::Get().FindClass("ILH.GeneralScriptBehaviour");
        if (!base || !mono_class_is_subclass_of(klass, base, false)) {
            engine::LogErrorF("{} does not derive from ILH.GeneralScriptBehaviour", ScriptRuntime::ClassFullName(klass));
            return nullptr;
        }
        // The pointer goes through the base type first because a void pointer may only be cast
        // back to the type it was made from, and the registration names GeneralScriptBehaviour.
        // The control block still destroys the full Adaptor.
        std::shared_ptr<GeneralScriptBehaviour> beh = std::make_shared<GeneralScriptBehaviourAdapter::Adaptor>(obj, klass);
        return std::static_pointer_cast<void>(beh);
    });
}

}  // namespace ILH::bridge
