// Script classes derived from ILH.GeneralControllerManagerComponentBase (manager-level
// components) or GeneralObjectControllerComponentBase (world-object components): each
// operation looked up once by name, guarded against re-entry (a running operation called
// again on the same wrapper does its default).
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "hotfix/bridge/Backend.h"
#include "hotfix/bridge/CompiledViews.h"
#include "hotfix/bridge/Marshal.h"
#include "hotfix/bridge/SceneCalls.h"
#include "hotfix/manager/GeneralComponents.h"
#include "scripthost/ScriptRuntime.h"
#include "hotfix/manager/GeneralObjectControllerComponentBase.h"
#include "world/entity/controller/GeneralObjectController.h"

namespace ILH::bridge {
namespace {

using scripthost::GcHandle;
using scripthost::ScriptRuntime;

// The wrapped components by the id their script object carries: from the wrapping on, the
// script's flags and name are the wrapper's.
std::map<std::int64_t, GeneralEntityComponentBase*>& Wrapped() {
    static std::map<std::int64_t, GeneralEntityComponentBase*> wrapped;
    return wrapped;
}
// The same wrappers as owned, so that a script adding its component again shares the wrapper.
std::map<std::int64_t, std::weak_ptr<GeneralEntityComponentBase>>& Owned() {
    static std::map<std::int64_t, std::weak_ptr<GeneralEntityComponentBase>> owned;
    return owned;
}
std::int64_t gNextComponentId = 1;

// The client object a script owner stands for: a manager or another component by its handle,
// a client object as it was handed over; null for a script object or null.
void* OwnerPointer(MonoObject* o) {
    if (void* p = UnwrapNative(o)) return p;
    engine::Object* obj = UnpackObjectId(ComponentIdOf(o));
    if (auto* m = dynamic_cast<GeneralControllerManager*>(obj)) return static_cast<void*>(m);
    return obj ? dynamic_cast<void*>(obj) : nullptr;
}

// A world-object component answers its owner as a world object when the owner is one.
void TakeController(GeneralEntityComponentBase& into, MonoObject* owner) {
    auto* g = dynamic_cast<GeneralObjectControllerComponentBase*>(&into);
    if (!g) return;
    engine::Object* obj = owner ? UnpackObjectId(ComponentIdOf(owner)) : nullptr;
    g->SetController(dynamic_cast<GeneralObjectController*>(obj));
}

// Takes the base's state as the script constructor left it (owner, flags, name) into the
// wrapper, then points the script object at the wrapper.
std::int64_t WrapComponent(MonoObject* obj, MonoClass* base, GeneralEntityComponentBase& into) {
    if (MonoClassField* f = mono_class_get_field_from_name(base, "m_eventFlags")) mono_field_get_value(obj, f, &into.eventFlags);
    if (MonoClassField* f = mono_class_get_field_from_name(base, "m_name")) {
        MonoString* s = nullptr;
        mono_field_get_value(obj, f, &s);
        into.name = ScriptRuntime::FromMono(s);
    }
    if (MonoClassField* f = mono_class_get_field_from_name(base, "m_owner")) {
        MonoObject* o = nullptr;
        mono_field_get_value(obj, f, &o);
        into.owner = OwnerPointer(o);
        TakeController(into, o);
    }
    std::int64_t id = gNextComponentId++;
    Wrapped()[id] = &into;
    if (MonoClassField* f = mono_class_get_field_from_name(base, "nativeId")) mono_field_set_value(obj, f, &id);
    return id;
}

MonoObject* ComponentOwner(std::int64_t comp, MonoObject* scriptOwner);

// A wrapper going away hands its state back to the script object, which is the script's own
// again (a component the list refused, or one removed and dropped, keeps its name and flags).
void UnwrapComponent(MonoObject* obj, MonoClass* base, std::int64_t id, const GeneralEntityComponentBase& from) {
    if (!obj || !ScriptRuntime::Started() || !ScriptRuntime::OnScriptThread()) return;
    if (MonoClassField* f = mono_class_get_field_from_name(base, "m_owner")) {
        MonoObject* o = nullptr;
        mono_field_get_value(obj, f, &o);
        mono_field_set_value(obj, f, ComponentOwner(id, o));
    }
    std::uint32_t flags = from.eventFlags;
    if (MonoClassField* f = mono_class_get_field_from_name(base, "m_eventFlags")) mono_field_set_value(obj, f, &flags);
    if (MonoClassField* f = mono_class_get_field_from_name(base, "m_name"))
        mono_field_set_value(obj, f, ScriptRuntime::Get().ToMono(from.name));
    std::int64_t none = 0;
    if (MonoClassField* f = mono_class_get_field_from_name(base, "nativeId")) mono_field_set_value(obj, f, &none);
}

std::uint32_t ComponentFlags(std::int64_t comp, std::uint32_t flags, int op) {
    auto it = Wrapped().find(comp);
    if (it == Wrapped().end()) return 0;
    if (op == 1) it->second->eventFlags = flags;
    else if (op == 2) it->second->AddEventFlag(flags);
    return it->second->eventFlags;
}
MonoString* ComponentName(std::int64_t comp) {
    auto it = Wrapped().find(comp);
    return ScriptRuntime::Get().ToMono(it == Wrapped().end() ? std::string() : it->second->name);
}
MonoObject* ComponentOwner(std::int64_t comp, MonoObject* scriptOwner) {
    auto it = Wrapped().find(comp);
    if (it == Wrapped().end()) return scriptOwner;
    void* p = it->second->owner;
    if (p == OwnerPointer(scriptOwner)) return scriptOwner;
    if (GeneralControllerManager::IsManager(p))
        return ComponentHandleToScript("ILH.GeneralControllerManager", *static_cast<GeneralControllerManager*>(p));
    return WrapNative(p);
}
void ComponentSetOwner(std::int64_t comp, MonoObject* owner) {
    auto it = Wrapped().find(comp);
    if (it == Wrapped().end()) return;
    it->second->owner = OwnerPointer(owner);
    TakeController(*it->second, owner);
}

// Each operation looked up once by name and parameter count; a missing method or a call of
// the operation from inside itself gives the compiled default.
template <std::size_t N>
class Forwarder {
public:
    Forwarder(MonoObject* obj, MonoClass* klass) : instance_(obj), class_(klass) {}
    MonoObject* instance() const { return instance_.get(); }

    // The script result, or null when the default applies. A method that throws (or whose
    // answer is no Boolean) keeps its guard: the wrapper answers that operation with the
    // default from then on, as it does for a call from inside the operation.
    MonoObject* Call(std::size_t op, const char* method, int argc, void** args, bool& forwarded) {
        MonoObject* r = Enter(op, method, argc, args, forwarded);
        if (forwarded) running_[op] = false;
        return r;
    }
    void Call(std::size_t op, const char* method) {
        bool forwarded = false;
        Call(op, method, 0, nullptr, forwarded);
    }
    bool CallBool(std::size_t op, const char* method, bool fallback) {
        bool forwarded = false;
        MonoObject* r = Enter(op, method, 0, nullptr, forwarded);
        if (!forwarded) return fallback;
        if (!r || mono_object_get_class(r) != mono_get_boolean_class())
            throw scripthost::ScriptException("System.InvalidCastException",
                                              ScriptRuntime::ClassFullName(class_) + "." + method + " did not return a Boolean");
        running_[op] = false;
        return *static_cast<MonoBoolean*>(mono_object_unbox(r)) != 0;
    }

private:
    // Looks the method up once and runs it with the guard set; the guard stays set on return.
    MonoObject* Enter(std::size_t op, const char* method, int argc, void** args, bool& forwarded) {
        forwarded = false;
        if (!got_[op]) {
            methods_[op] = ScriptRuntime::Get().FindMethod(class_, method, argc);
            got_[op] = true;
        }
        if (!methods_[op] || running_[op]) return nullptr;
        running_[op] = true;
        MonoObject* r = ScriptRuntime::Get().Invoke(methods_[op], instance_.get(), args);
        forwarded = true;
        return r;
    }

    GcHandle instance_;
    MonoClass* class_;
    bool got_[N] = {};
    bool running_[N] = {};
    MonoMethod* methods_[N] = {};
};

struct GeneralControllerManagerComponentBaseAdapter {
    class Adaptor;
};

class GeneralControllerManagerComponentBaseAdapter::Adaptor final : public GeneralControllerManagerComponentBase {
public:
    enum Op { kOnAwake, kOnUpdate, kOnLateUpdate, kOnDestroy, kOnDispose, kOpCount };

    Adaptor(MonoObject* obj, MonoClass* klass, MonoClass* base)
        : f_(obj, klass), base_(base), id_(WrapComponent(obj, base, *this)) {}
    ~Adaptor() override {
        UnwrapComponent(f_.instance(), base_, id_, *this);
        Wrapped().erase(id_);
        Owned().erase(id_);
    }
    MonoObject* instance() const { return f_.instance(); }
    std::int64_t id() const { return id_; }

    void OnAwake() override { f_.Call(kOnAwake, "OnAwake"); }
    void OnUpdate() override { f_.Call(kOnUpdate, "OnUpdate"); }
    void OnLateUpdate() override { f_.Call(kOnLateUpdate, "OnLateUpdate"); }
    void OnDestroy() override { f_.Call(kOnDestroy, "OnDestroy"); }
    void OnDispose() override { f_.Call(kOnDispose, "OnDispose"); }

private:
    Forwarder<kOpCount> f_;
    MonoClass* base_;
    std::int64_t id_;
};

struct GeneralObjectControllerComponentBaseAdapter {
    class Adaptor;
};

class GeneralObjectControllerComponentBaseAdapter::Adaptor final : public GeneralObjectControllerComponentBase {
public:
    enum Op { kOnAwake, kOnUpdate, kOnLateUpdate, kOnDestroy, kOnDispose, kOnDeath, kOnShowHideCoreModel,
              kOnSetCanShowName, kOnShiedStateEnter, kOnShieldStateExit, kHasFunnyIdle, kOnLateUpdateMove, kOpCount };

    Adaptor(MonoObject* obj, MonoClass* klass, MonoClass* base)
        : f_(obj, klass), base_(base), id_(WrapComponent(obj, base, *this)) {}
    ~Adaptor() override {
        UnwrapComponent(f_.instance(), base_, id_, *this);
        Wrapped().erase(id_);
        Owned().erase(id_);
    }
    MonoObject* instance() const { return f_.instance(); }
    std::int64_t id() const { return id_; }

    void OnAwake() override { f_.Call(kOnAwake, "OnAwake"); }
    void OnUpdate() override { f_.Call(kOnUpdate, "OnUpdate"); }
    void OnLateUpdate() override { f_.Call(kOnLateUpdate, "OnLateUpdate"); }
    void OnDestroy() override { f_.Call(kOnDestroy, "OnDestroy"); }
    void OnDispose() override { f_.Call(kOnDispose, "OnDispose"); }
    void OnDeath(int type, int deadEffectID, const std::string& attackFigherID) override {
        void* args[] = {&type, &deadEffectID, ScriptRuntime::Get().ToMono(attackFigherID)};
        bool forwarded = false;
        f_.Call(kOnDeath, "OnDeath", 3, args, forwarded);
    }
    void OnShowHideCoreModel(bool flag) override {
        MonoBoolean b = flag;
        void* args[] = {&b};
        bool forwarded = false;
        f_.Call(kOnShowHideCoreModel, "OnShowHideCoreModel", 1, args, forwarded);
    }
    void OnSetCanShowName(bool flag) override {
        MonoBoolean b = flag;
        void* args[] = {&b};
        bool forwarded = false;
        f_.Call(kOnSetCanShowName, "OnSetCanShowName", 1, args, forwarded);
    }
    bool OnShiedStateEnter() override { return f_.CallBool(kOnShiedStateEnter, "OnShiedStateEnter", true); }
    bool OnShieldStateExit() override { return f_.CallBool(kOnShieldStateExit, "OnShieldStateExit", true); }
    bool HasFunnyIdle() override { return f_.CallBool(kHasFunnyIdle, "HasFunnyIdle", false); }
    void OnLateUpdateMove() override { f_.Call(kOnLateUpdateMove, "OnLateUpdateMove"); }

private:
    Forwarder<kOpCount> f_;
    MonoClass* base_;
    std::int64_t id_;
};

template <class Base, class Adaptor>
void RegisterComponent(const char* scriptBase) {
    RegisterAdaptor(typeid(Base), [scriptBase](MonoObject* obj, MonoClass* klass) -> std::shared_ptr<void> {
        MonoClass* base = ScriptRuntime::Get().FindClass(scriptBase);
        if (!base || !mono_class_is_subclass_of(klass, base, false)) {
            engine::LogErrorF("{} does not derive from {}", ScriptRuntime::ClassFullName(klass), scriptBase);
            return nullptr;
        }
        auto a = std::make_shared<Adaptor>(obj, klass, base);
        Owned()[a->id()] = a;
        std::shared_ptr<Base> c = a;
        return std::static_pointer_cast<void>(c);
    });
}

// --- ILH.GeneralComponentManager: a manager's component list, as a script works it ---

GeneralComponentManager* ListOf(std::int64_t mgr) {
    auto* m = dynamic_cast<GeneralControllerManager*>(UnpackObjectId(mgr));
    return m ? &m->CompMgr() : nullptr;
}

// The script object a component is, or a native handle for one compiled into the client.
MonoObject* ComponentToScript(GeneralEntityComponentBase* c) {
    if (!c) return nullptr;
    if (auto* a = dynamic_cast<GeneralControllerManagerComponentBaseAdapter::Adaptor*>(c)) return a->instance();
    if (auto* a = dynamic_cast<GeneralObjectControllerComponentBaseAdapter::Adaptor*>(c)) return a->instance();
    return WrapNative(c);
}

// A script component as the list holds it: its wrapper when it has one, else a new one of the
// base its class derives from.
std::shared_ptr<GeneralEntityComponentBase> ComponentFromScript(MonoObject* obj) {
    if (!obj) return nullptr;
    ScriptRuntime& rt = ScriptRuntime::Get();
    MonoClass* klass = mono_object_get_class(obj);
    MonoClass* entity = rt.FindClass("ILH.GeneralEntityComponentBase");
    if (MonoClassField* f = entity ? mono_class_get_field_from_name(entity, "nativeId") : nullptr) {
        std::int64_t id = 0;
        mono_field_get_value(obj, f, &id);
        auto it = Owned().find(id);
        if (it != Owned().end())
            if (auto held = it->second.lock()) return held;
    }
    MonoClass* managerBase = rt.FindClass("ILH.GeneralControllerManagerComponentBase");
    if (managerBase && mono_class_is_subclass_of(klass, managerBase, false))
        return std::static_pointer_cast<GeneralControllerManagerComponentBase>(
            AdaptScriptObject(typeid(GeneralControllerManagerComponentBase), obj));
    MonoClass* objectBase = rt.FindClass("GeneralObjectControllerComponentBase");
    if (objectBase && mono_class_is_subclass_of(klass, objectBase, false))
        return std::static_pointer_cast<GeneralObjectControllerComponentBase>(
            AdaptScriptObject(typeid(GeneralObjectControllerComponentBase), obj));
    engine::LogErrorF("AddComp: {} derives from neither component base", ScriptRuntime::ClassFullName(klass));
    return nullptr;
}

MonoObject* ListAdd(std::int64_t mgr, MonoObject* comp) {
    GeneralComponentManager* list = ListOf(mgr);
    if (!list) {
        engine::LogError("AddComp: the manager is gone");
        return nullptr;
    }
    // A null component goes to the list as null, which refuses it with its own log line.
    std::shared_ptr<GeneralEntityComponentBase> c = ComponentFromScript(comp);
    if (comp && !c) return nullptr;
    return ComponentToScript(list->AddComp(std::move(c)));
}
MonoObject* ListGet(std::int64_t mgr, MonoString* name, MonoBoolean main) {
    GeneralComponentManager* list = ListOf(mgr);
    if (!list) return nullptr;
    return ComponentToScript(main ? list->MainComp() : list->GetComp(ScriptRuntime::FromMono(name)));
}
void ListRemove(std::int64_t mgr, MonoString* name) {
    if (GeneralComponentManager* list = ListOf(mgr)) list->RemoveComp(ScriptRuntime::FromMono(name));
    else engine::LogError("RemoveComp: the manager is gone");
}
MonoArray* ListComps(std::int64_t mgr) {
    GeneralComponentManager* list = ListOf(mgr);
    if (!list) return nullptr;
    const std::vector<GeneralComponentManager::Comp>& comps = list->Comps();
    MonoArray* a = mono_array_new(ScriptRuntime::Get().domain(), mono_get_object_class(), comps.size());
    for (std::size_t i = 0; i < comps.size(); ++i) mono_array_setref(a, i, ComponentToScript(comps[i].get()));
    return a;
}

}  // namespace

void RegisterComponentListCalls() {
    ScriptRuntime::AddInternalCall("ILH.GeneralComponentManager::NativeComps", reinterpret_cast<const void*>(&ListComps));
    ScriptRuntime::AddInternalCall("ILH.GeneralComponentManager::NativeGet", reinterpret_cast<const void*>(&ListGet));
    ScriptRuntime::AddInternalCall("ILH.GeneralComponentManager::NativeAdd", reinterpret_cast<const void*>(&ListAdd));
    ScriptRuntime::AddInternalCall("ILH.GeneralComponentManager::NativeRemove", reinterpret_cast<const void*>(&ListRemove));
}

void RegisterComponentAdaptor() {
    ScriptRuntime::AddInternalCall("ILH.GeneralEntityComponentBase::NativeFlags", reinterpret_cast<const void*>(&ComponentFlags));
    ScriptRuntime::AddInternalCall("ILH.GeneralEntityComponentBase::NativeName", reinterpret_cast<const void*>(&ComponentName));
    ScriptRuntime::AddInternalCall("ILH.GeneralEntityComponentBase::NativeOwner", reinterpret_cast<const void*>(&ComponentOwner));
    ScriptRuntime::AddInternalCall("ILH.GeneralEntityComponentBase::NativeSetOwner", reinterpret_cast<const void*>(&ComponentSetOwner));
    RegisterComponent<GeneralControllerManagerComponentBase, GeneralControllerManagerComponentBaseAdapter::Adaptor>("ILH.GeneralControllerManagerComponentBase");
    RegisterComponent<GeneralObjectControllerComponentBase, GeneralObjectControllerComponentBaseAdapter::Adaptor>("GeneralObjectControllerComponentBase");
}

}  // namespace ILH::bridge
