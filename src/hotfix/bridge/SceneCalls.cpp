// The internal calls of Corv.SceneObject: objects travel as their table ids, so a destroyed
// object is simply not found.
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectTable.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/GeneralPadManager.h"
#include "hotfix/bridge/Backend.h"
#include "hotfix/bridge/DelegateConversions.h"
#include "hotfix/bridge/SceneCalls.h"
#include "hotfix/manager/ExtensionMethodsGeneral.h"
#include "hotfix/manager/GeneralKrellBehaviour.h"
#include "hotfix/manager/GeneralPadBase.h"
#include "hotfix/manager/GeneralPadScriptBehaviour.h"
#include "hotfix/manager/GeneralScriptBehaviour.h"
#include "scripthost/ScriptRuntime.h"
#include "uikit/UILabel.h"

namespace ILH::bridge {
namespace {

using scripthost::ScriptRuntime;

// Gives null for 0, for an object that is gone and for an id that belongs to something other than
// a GameObject, so the calls below need a single test.
engine::GameObject* Unpack(std::int64_t v) { return dynamic_cast<engine::GameObject*>(UnpackObjectId(v)); }
// A null object becomes 0, the id that stands for none.
std::int64_t IdOf(engine::GameObject* go) { return PackObjectId(go); }

// A path that finds nothing gives id 0, not an error.
std::int64_t NativeFind(MonoString* path) {
    engine::Ref<engine::GameObject> go = engine::FindObject(ScriptRuntime::FromMono(path));
    return IdOf(go.get());
}
// Looks the id up again on each call, so the answer for the same id can change once the object is
// destroyed.
MonoBoolean NativeExists(std::int64_t id) { return Unpack(id) != nullptr; }
void NativeSetActive(std::int64_t id, MonoBoolean on) {
    if (engine::GameObject* go = Unpack(id)) go->SetActive(on != 0);
}
// Null covers both a missing object and an object without a UILabel. The pointer is borrowed and
// is meant for use within the current call only.
UILabel* LabelOf(std::int64_t id) {
    engine::GameObject* go = Unpack(id);
    return go ? go->GetComponent<UILabel>().get() : nullptr;
}
// Null tells the script that there is no label to read.
MonoString* NativeGetLabel(std::int64_t id) {
    UILabel* l = LabelOf(id);
    return l ? ScriptRuntime::Get().ToMono(l->text()) : nullptr;
}
// Returns 1 when the text was set and 0 when there was no label, so the script can notice a miss
// without an exception.
MonoBoolean NativeSetLabel(std::int64_t id, MonoString* text) {
    UILabel* l = LabelOf(id);
    if (!l) return 0;
    l->SetText(ScriptRuntime::FromMono(text));
    return 1;
}
// Creates a child object with a label of 600 by 24 under the parent and returns the child's id. If
// the parent is gone, nothing is created and the result is 0.
std::int64_t NativeAddLabel(std::int64_t parent, MonoString* name, MonoString* text) {
    engine::GameObject* p = Unpack(parent);
    if (!p) return 0;
    engine::Ref<engine::GameObject> go = engine::GameObject::Create(ScriptRuntime::FromMono(name), p->transform());
    // Being a child does not settle the layer here, so it is copied from the parent explicitly.
    go->SetLayer(p->layer());
    auto label = go->AddComponent<UILabel>();
    label->SetDimensions(600, 24);
    label->SetText(ScriptRuntime::FromMono(text));
    return IdOf(go.get());
}

// Script behaviour lookups hand back the host's behaviour as the script object its wrapper
// carries; a behaviour compiled into the program has none and answers null.
using Ext = GeneralFixed::ExtensionMethodsGeneral;

// The pad flag selects the panel host instead of the plain one. A null result does not prove that
// nothing was added: the object may be gone, or the new behaviour may carry no script object.
MonoObject* NativeAddGeneral(std::int64_t id, MonoString* className, MonoBoolean pad) {
    engine::GameObject* go = Unpack(id);
    if (!go) return nullptr;
    const std::string name = ScriptRuntime::FromMono(className);
    return pad ? ScriptInstanceOf(Ext::AddGeneralPadComponent(*go, name))
               : ScriptInstanceOf(Ext::AddGeneralComponent(*go, name));
}
// which: 0 the plain hosts, 1 the panel hosts, 2 the plain hosts and then the panel hosts.
MonoObject* NativeGetGeneral(std::int64_t id, MonoString* className, int which) {
    engine::GameObject* go = Unpack(id);
    if (!go) return nullptr;
    const std::string name = ScriptRuntime::FromMono(className);
    // With 2, a plain host that matches but has no script object does not end the search; the
    // panel hosts are still asked. With 0, a miss here goes on to the last line, which returns
    // null.
    if (which != 1)
        if (MonoObject* o = ScriptInstanceOf(Ext::GetGeneralKrellComponent(*go, name))) return o;
    return which != 0 ? ScriptInstanceOf(Ext::GetGeneralPadComponent(*go, name)) : nullptr;
}
// The matching plain-host behaviours on the object and its active children; when there is
// none, the matching panel-host behaviours there.
MonoArray* NativeGeneralInChildren(std::int64_t id, MonoString* className) {
    // A missing object leaves both vectors empty, so the script gets an empty array and not null.
    engine::GameObject* go = Unpack(id);
    std::vector<ILH::GeneralScriptBehaviour*> plain;
    std::vector<ILH::GeneralPadScriptBehaviour*> pads;
    if (go) {
        const std::string name = ScriptRuntime::FromMono(className);
        // Behaviours without a script object are left out before the array is sized, so it has no
        // null gaps. If the only plain matches are such behaviours, plain stays empty and the
        // panel hosts are searched.
        for (ILH::GeneralScriptBehaviour* b : Ext::GetGeneralKrellComponentsInChildren(*go, name))
            if (ScriptInstanceOf(b)) plain.push_back(b);
        if (plain.empty())
            for (auto& host : go->GetComponentsInChildren<ILH::GeneralPadBase>())
                if (host && host->scriptName == name && ScriptInstanceOf(host->Beh())) pads.push_back(host->Beh());
    }
    // The script objects are read only after the array exists: allocating may move them.
    MonoArray* out = mono_array_new(ScriptRuntime::Get().domain(), mono_get_object_class(), plain.size() + pads.size());
    // Both loops may start at index 0 because pads is filled only when plain is empty, so at most
    // one of them writes anything.
    for (std::size_t i = 0; i < plain.size(); ++i) mono_array_setref(out, i, ScriptInstanceOf(plain[i]));
    for (std::size_t i = 0; i < pads.size(); ++i) mono_array_setref(out, i, ScriptInstanceOf(pads[i]));
    return out;
}
// The behaviours of the given hosts whose script name is the class name, in array order (only
// the first unless all); a null array gives null, an id that is no such host is skipped.
template <class Host>
std::vector<engine::Ref<Host>> HostsOf(MonoArray* ids) {
    std::vector<engine::Ref<Host>> hosts;
    // An id of 0 is skipped too: it unpacks to null, and the cast of null is null. The result can
    // therefore be shorter than ids, and positions in the two need not match. The array itself
    // must not be null, which the caller checks.
    for (std::size_t i = 0; i < mono_array_length(ids); ++i)
        if (auto* h = dynamic_cast<Host*>(UnpackObjectId(mono_array_get(ids, std::int64_t, i)))) hosts.emplace_back(h);
    return hosts;
}
// Turns behaviours into an array of their script objects, keeping the order. Of three behaviours
// where one has no script object, two are written and the array has length 2.
template <class Beh>
MonoArray* ScriptObjects(const std::vector<Beh*>& behs) {
    std::vector<Beh*> scripted;
    for (Beh* b : behs)
        if (ScriptInstanceOf(b)) scripted.push_back(b);
    // The script objects are read only after the array exists: allocating may move them.
    MonoArray* out = mono_array_new(ScriptRuntime::Get().domain(), mono_get_object_class(), scripted.size());
    for (std::size_t i = 0; i < scripted.size(); ++i) mono_array_setref(out, i, ScriptInstanceOf(scripted[i]));
    return out;
}
// The two halves do the same work for different host types, which HostsOf needs at compile time.
// The result is an array even when only the first match is wanted.
MonoArray* NativeSearchHosts(MonoString* className, MonoArray* ids, MonoBoolean pad, MonoBoolean all) {
    if (!ids) return nullptr;
    const std::string name = ScriptRuntime::FromMono(className);
    if (pad) {
        auto hosts = HostsOf<ILH::GeneralPadBase>(ids);
        if (all) return ScriptObjects(Ext::GetGeneralPadComponents(name, hosts));
        ILH::GeneralPadScriptBehaviour* b = Ext::GetGeneralPadComponent(name, hosts);
        // The single match goes through ScriptObjects as a vector of one or none, so a match
        // without a script object also ends as an empty array.
        return ScriptObjects(b ? std::vector<ILH::GeneralPadScriptBehaviour*>{b} : std::vector<ILH::GeneralPadScriptBehaviour*>{});
    }
    auto hosts = HostsOf<ILH::GeneralKrellBehaviour>(ids);
    if (all) return ScriptObjects(Ext::GetGeneralKrellComponents(name, hosts));
    ILH::GeneralScriptBehaviour* b = Ext::GetGeneralKrellComponent(name, hosts);
    return ScriptObjects(b ? std::vector<ILH::GeneralScriptBehaviour*>{b} : std::vector<ILH::GeneralScriptBehaviour*>{});
}
// Null stands for a missing object, for no match and for a match that carries no script object.
MonoObject* NativeGeneralInParent(std::int64_t id, MonoString* simpleName) {
    engine::GameObject* go = Unpack(id);
    return go ? ScriptInstanceOf(Ext::GetGeneralComponentInParent(*go, ScriptRuntime::FromMono(simpleName))) : nullptr;
}

// Only the source must exist. A parent id of 0 or of a destroyed object makes the copy without a
// parent, and the call still succeeds.
std::int64_t NativeInstantiate(std::int64_t id, std::int64_t parent) {
    engine::GameObject* go = Unpack(id);
    if (!go) return 0;
    engine::GameObject* p = Unpack(parent);
    engine::Ref<engine::GameObject> copy =
        engine::Instantiate(engine::Ref<engine::GameObject>(go), p ? p->transform() : engine::Ref<engine::Transform>());
    return IdOf(copy.get());
}
// An id that no longer resolves is ignored, so script code may destroy the same object twice.
void NativeDestroy(std::int64_t id, float delay) {
    if (engine::GameObject* go = Unpack(id)) engine::Destroy(go, delay);
}
void NativeDestroyImmediate(std::int64_t id) {
    if (engine::GameObject* go = Unpack(id)) engine::DestroyImmediate(engine::Ref<engine::Object>(go));
}

}  // namespace

// Makes the file-local Unpack available to other bridge code, with the same null results.
engine::GameObject* SceneObjectFromId(std::int64_t id) { return Unpack(id); }

// The index fills the upper 32 bits and the generation the lower: index 5 with generation 3 gives
// 5 * 4294967296 + 3 = 21474836483. The generation keeps ids with the same index apart.
std::int64_t PackObjectId(const engine::ObjectId& id) { return (std::int64_t(id.index) << 32) | id.generation; }
// The const is cast away only because Ref takes a non-const pointer; the object is just asked for
// its id.
std::int64_t PackObjectId(const engine::Object* o) {
    return o ? PackObjectId(engine::Ref<engine::Object>(const_cast<engine::Object*>(o)).id()) : 0;
}
// Reverses the packing: 21474836483 splits into index 5 and generation 3. The shift is done on the
// unsigned value, so a high index bit is not spread as a sign.
engine::Object* UnpackObjectId(std::int64_t v) {
    if (v == 0) return nullptr;
    return engine::ObjectTable::Lookup({std::uint32_t(std::uint64_t(v) >> 32), std::uint32_t(v & 0xffffffff)});
}

// Builds the script object through the static one-argument method Of, handing it the packed id and
// not the native pointer.
MonoObject* SceneObjectToScript(const engine::GameObject* go) {
    if (!go) return nullptr;
    ScriptRuntime& rt = ScriptRuntime::Get();
    // Looked up once and kept, a failure included, so the script class has to be available before
    // the first call with an object; otherwise later calls also return null.
    static MonoMethod* of = [&] {
        MonoClass* k = rt.FindClass("Corv.SceneObject");
        return k ? mono_class_get_method_from_name(k, "Of", 1) : nullptr;
    }();
    if (!of) return nullptr;
    std::int64_t packed = PackObjectId(go);
    // Mono takes a value argument by address, so packed must stay alive until Invoke returns. The
    // null passed to Invoke is the instance, which a static method does not have.
    void* args[] = {&packed};
    return rt.Invoke(of, nullptr, args);
}

// The panel loader for script code: the script's callback gets the panel's object.
void NativeOpenPad(MonoString* name, MonoObject* done, MonoBoolean isShow) {
    // Stays empty when the script gives no callback; the panel is opened all the same. The lambda
    // below holds its own copy, so it does not depend on the locals of this call.
    std::function<void(engine::Ref<engine::GameObject>)> callback;
    if (done) callback = ConvertDelegate<std::function<void(engine::Ref<engine::GameObject>)>>(done);
    GeneralPadManager::OpenPad(
        ScriptRuntime::FromMono(name),
        [callback](engine::Ref<engine::Behaviour> pad) {
            if (!callback) return;
            // A standard exception from the callback is logged here, so it does not unwind into
            // the panel loader.
            try {
                // Without a panel the callback still runs and gets an empty reference, so the
                // script learns that the request has ended.
                callback(pad ? pad->gameObject() : engine::Ref<engine::GameObject>());
            } catch (const std::exception& e) {
                engine::LogError(std::string("OpenPad callback: ") + e.what());
            }
        },
        isShow != 0);
}
void NativeDestroyPad(MonoString* name) { GeneralPadManager::DestroyPad(ScriptRuntime::FromMono(name)); }

// Each name must match the script's class and method exactly. The pointer carries no signature, so
// a changed parameter has to be changed in the script declaration as well.
void RegisterSceneCalls() {
    auto add = [](const char* name, const void* fn) { ScriptRuntime::AddInternalCall(name, fn); };
    add("Corv.SceneObject::NativeFind", reinterpret_cast<const void*>(&NativeFind));
    add("Corv.SceneObject::NativeExists", reinterpret_cast<const void*>(&NativeExists));
    add("Corv.SceneObject::NativeSetActive", reinterpret_cast<const void*>(&NativeSetActive));
    add("Corv.SceneObject::NativeGetLabel", reinterpret_cast<const void*>(&NativeGetLabel));
    add("Corv.SceneObject::NativeSetLabel", reinterpret_cast<const void*>(&NativeSetLabel));
    add("Corv.SceneObject::NativeAddLabel", reinterpret_cast<const void*>(&NativeAddLabel));
    add("Corv.SceneObject::NativeAddGeneral", reinterpret_cast<const void*>(&NativeAddGeneral));
    add("Corv.SceneObject::NativeGetGeneral", reinterpret_cast<const void*>(&NativeGetGeneral));
    add("Corv.SceneObject::NativeGeneralInChildren", reinterpret_cast<const void*>(&NativeGeneralInChildren));
    add("Corv.SceneObject::NativeGeneralInParent", reinterpret_cast<const void*>(&NativeGeneralInParent));
    // Registered for the script's extension class, unlike the neighbouring calls on
    // Corv.SceneObject.
    add("GeneralFixed.ExtensionMethodsGeneral::NativeSearchHosts", reinterpret_cast<const void*>(&NativeSearchHosts));
    add("Corv.SceneObject::NativeInstantiate", reinterpret_cast<const void*>(&NativeInstantiate));
    add("Corv.SceneObject::NativeDestroy", reinterpret_cast<const void*>(&NativeDestroy));
    add("Corv.SceneObject::NativeDestroyImmediate", reinterpret_cast<const void*>(&NativeDestroyImmediate));
    add("ILH.GeneralPadManager::NativeOpenPad", reinterpret_cast<const void*>(&NativeOpenPad));
    add("ILH.GeneralPadManager::NativeDestroyPad", reinterpret_cast<const void*>(&NativeDestroyPad));
    // Component calls are registered from here, so one call of RegisterSceneCalls sets up both
    // groups.
    RegisterComponentCalls();
}

}  // namespace ILH::bridge
