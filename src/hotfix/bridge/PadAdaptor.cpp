// Script classes derived from ILH.GeneralPadScriptBehaviour as the compiled panel base.
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "hotfix/bridge/Backend.h"
#include "hotfix/bridge/CompiledViews.h"
#include "hotfix/bridge/DelegateConversions.h"
#include "hotfix/bridge/Marshal.h"
#include "hotfix/bridge/SceneCalls.h"
#include "hotfix/manager/GeneralFixed.h"
#include "hotfix/manager/GeneralPadBase.h"
#include "hotfix/manager/GeneralPadScriptBehaviour.h"
#include "scripthost/ScriptRuntime.h"
#include "uikit/UIAtlas.h"
#include "uikit/UIToggle.h"

namespace ILH::bridge {
namespace {

using scripthost::GcHandle;
using scripthost::ScriptRuntime;

// Carries calls both ways between a compiled panel and its script object. The engine's virtual
// calls on an Adaptor go through Forward to the script method of the same name, and the script's
// calls come back through the Native functions below, each carrying the panel's id, which Find
// turns back into the Adaptor.
struct GeneralPadScriptBehaviourAdapter {
    class Adaptor;
};

template <class M>
void SendValues(GeneralPadScriptBehaviourAdapter::Adaptor* a, M* msg);
// The adaptors by id, without owning them: the constructor adds an entry and the destructor erases
// it, so a pointer found here is to an adaptor not yet destroyed. The map has no lock, so look-ups
// and changes must not overlap on different threads.
std::map<std::int64_t, GeneralPadScriptBehaviourAdapter::Adaptor*>& Live() {
    static std::map<std::int64_t, GeneralPadScriptBehaviourAdapter::Adaptor*> live;
    return live;
}

class GeneralPadScriptBehaviourAdapter::Adaptor final : public GeneralPadScriptBehaviour {
public:
    // Each value is the slot of one script method in got_ and methods_, so kOpCount must stay
    // last, as it sizes both. The two OnShowPad overloads need a slot each, since they resolve to
    // different script methods.
    enum Op { kOnInit, kAwake, kStart, kOnEnable, kOnDisable, kOnDestroy, kUpdate, kLateUpdate, kOnShowPad,
              kOnShowPad1, kCheckRedPoint, kProcessEvent, kInitGameObject, kInitLanguage, kInitUiEvents,
              kAlphaChangedAct, kOnUIEvent, kOpCount };

    // The id exists before the body runs, since id_ is set in the initialiser list. The body then
    // makes the adaptor findable and writes the id into the script object, in that order, so an id
    // the script can read already leads to this adaptor. AddScriptBehaviour gets the pointer while
    // got_ and methods_ are still unset.
    Adaptor(MonoObject* obj, MonoClass* klass, MonoClassField* idField)
        : instance_(obj), class_(klass), id_(AddScriptBehaviour(this)) {
        Live()[id_] = this;
        mono_field_set_value(obj, idField, &id_);
    }
    // The script object may outlive the adaptor and still holds the id. With the entry gone, Find
    // gives null for it and the Native functions fall back to doing nothing or to their empty
    // result.
    ~Adaptor() override {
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
    void OnShowPad(bool isShow) override {
        // Mono takes a value-type argument as the address of its value, here a one-byte
        // MonoBoolean, so the local must live until the call ends.
        MonoBoolean b = isShow;
        void* args[] = {&b};
        Forward(kOnShowPad, "OnShowPad", 1, args);
    }
    void OnShowPad(bool isShow, int type) override {
        MonoBoolean b = isShow;
        void* args[] = {&b, &type};
        // The argument count of 2 is what tells this overload from the one above in the look-up by
        // name.
        Forward(kOnShowPad1, "OnShowPad", 2, args);
    }
    void CheckRedPoint() override { Forward(kCheckRedPoint, "CheckRedPoint", 0, nullptr); }
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        MonoObject* m = MsgToScript(msg);
        // A message that has no script form is dropped here and the script's ProcessEvent is not
        // run.
        if (!m) return;
        // An object argument goes in as the object pointer itself, not as the address of a
        // variable as the bool above does.
        void* args[] = {m};
        Forward(kProcessEvent, "ProcessEvent", 1, args);
    }
    void InitGameObject() override { Forward(kInitGameObject, "InitGameObject", 0, nullptr); }
    void InitLanguage() override { Forward(kInitLanguage, "InitLanguage", 0, nullptr); }
    void InitUiEvents() override { Forward(kInitUiEvents, "InitUiEvents", 0, nullptr); }
    void AlphaChangedAct() override { Forward(kAlphaChangedAct, "AlphaChangedAct", 0, nullptr); }
    void OnUIEvent(const std::string& fn, engine::Object* p1, engine::Object* p2, engine::Object* p3) override {
        // All four arguments are references, so the array holds the object pointers themselves, in
        // the order of the script method's parameters.
        void* args[] = {ScriptRuntime::Get().ToMono(fn), WrapNative(p1), WrapNative(p2), WrapNative(p3)};
        Forward(kOnUIEvent, "OnUIEvent", 4, args);
    }
    std::string ToString() const override { return ScriptRuntime::ClassFullName(class_); }
    MonoObject* Instance() const { return instance_.get(); }

private:
    // Looks the script method up on the first call for a slot and remembers the outcome, even when
    // there is none. got_ is what tells "not looked up yet" from "the class has no such method".
    // For a script without Update, the first frame sets got_[kUpdate] and leaves the method null,
    // and later frames do nothing without searching again. What the script method returns is
    // dropped.
    void Forward(Op op, const char* name, int argc, void** args) {
        if (!got_[op]) {
            methods_[op] = ScriptRuntime::Get().FindMethod(class_, name, argc);
            got_[op] = true;
        }
        if (methods_[op]) ScriptRuntime::Get().Invoke(methods_[op], instance_.get(), args);
    }

    // The object is fetched from the handle for each call, because a bare pointer kept here could
    // go stale when Mono's collector moves objects.
    GcHandle instance_;
    MonoClass* class_;
    std::int64_t id_;
    bool got_[kOpCount] = {};
    MonoMethod* methods_[kOpCount] = {};
};

// Gives null for an id that was never given out or whose adaptor is gone, so the callers test the
// result before use.
GeneralPadScriptBehaviourAdapter::Adaptor* Find(std::int64_t id) {
    auto it = Live().find(id);
    return it == Live().end() ? nullptr : it->second;
}

void NativeShow(std::int64_t beh, MonoBoolean isShow, int type, int form) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    if (!a) return;
    // The form picks both the method and whether type counts: form 1 with type 7 calls
    // ShowPad(isShow, 7), while form 2 with type 7 calls BaseShowPad(isShow) and ignores the 7. A
    // form outside 0 to 2 lands on the last case.
    switch (form) {
        case 0: a->ShowPad(isShow != 0); break;
        case 1: a->ShowPad(isShow != 0, type); break;
        case 2: a->BaseShowPad(isShow != 0); break;
        default: a->BaseShowPad(isShow != 0, type); break;
    }
}
MonoBoolean NativeIsShow(std::int64_t beh) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    // An unknown id reads as not shown.
    return a && a->IsShow();
}
MonoBoolean NativeRegisterMessage(std::int64_t beh, MonoString* name, MonoObject* handler) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    // The message is registered with the Parent, so a panel that has none yet gets 0 and the
    // handler is not kept; 1 says it was handed on.
    if (!a || !a->Parent) return 0;
    GeneralPadBase::MessageHandlerFunc fn = ConvertDelegate<GeneralPadBase::MessageHandlerFunc>(handler);
    a->Parent->RegisterMessage(ScriptRuntime::FromMono(name), std::move(fn));
    return 1;
}

void NativeService(std::int64_t beh, int op) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    if (!a) return;
    // Cases 0 to 2 call the Base methods and not the virtual ones: a->OnEnable() would forward to
    // the script's OnEnable, so a script override that calls its base would end up in itself
    // again. Any op outside 0 to 3 means the red point check.
    switch (op) {
        case 0: a->BaseOnEnable(); break;
        case 1: a->BaseOnDisable(); break;
        case 2: a->BaseOnDestroy(); break;
        case 3: a->TogglePad(); break;
        default: a->BaseCheckRedPoint(); break;
    }
}
// A script action for the panel's delayed actions: a throw is logged, not passed to the frame
// loop; an empty delegate gives an empty action.
std::function<void()> DelayedScriptAction(MonoObject* action) {
    if (!action) return {};
    auto call = ConvertDelegate<std::function<void()>>(action);
    // The lambda holds its own copy of the converted delegate, as it runs after NativeDelay has
    // returned. The try covers that later run; an error in converting the delegate comes out at
    // once, to the caller.
    return [call] {
        try {
            call();
        } catch (const std::exception& e) {
            engine::LogErrorF("script delayed action: {}", e.what());
        }
    };
}
// A negative seconds waits frames; else seconds of game time. With onTime, action runs each frame of
// the wait and onTime at its end.
void NativeDelay(std::int64_t beh, int frames, float seconds, MonoObject* action, MonoObject* onTime) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    if (!a || !a->Parent || (!action && !onTime)) return;
    // With onTime the wait is in seconds whatever its sign, and frames is not looked at. A null
    // action beside it becomes an empty function.
    if (onTime) {
        a->DelayAction(engine::WaitForSeconds{seconds}, DelayedScriptAction(action), DelayedScriptAction(onTime));
        return;
    }
    // The sign of seconds chooses the clock: frames 3 with seconds -1 waits three frames, while
    // frames 3 with seconds 0 goes to WaitForSeconds with 0 and the 3 is ignored.
    if (seconds < 0) a->DelayAction(frames, DelayedScriptAction(action));
    else a->DelayAction(engine::WaitForSeconds{seconds}, DelayedScriptAction(action));
}
MonoBoolean NativeRedMask(std::int64_t beh, std::int64_t target, int op, MonoBoolean state) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    engine::GameObject* go = SceneObjectFromId(target);
    // A missing panel or target gives 0, which for the query is the same answer as "no mask". For
    // adding and removing, 1 says the call was made.
    if (!a || !go) return 0;
    engine::Transform* tm = &go->transformRef();
    switch (op) {
        case 0: a->AddRedMask(tm, state != 0); return 1;
        case 1: a->RemoveRedMask(tm); return 1;
        default: return a->HaveRedMask(tm);
    }
}
int NativeToggleIndex(std::int64_t beh, int value, MonoBoolean set) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    if (!a) return 0;
    if (set) a->SetCurrentToggleIndex(value);
    // The index is read back from the panel after a set, not echoed from value. The 0 for a
    // missing panel cannot be told from index 0.
    return a->CurrentToggleIndex();
}
// Ends the message's use: it is released as soon as SendMsg returns, so the caller must not touch
// msg afterwards.
template <class M>
void SendValues(GeneralPadScriptBehaviourAdapter::Adaptor* a, M* msg) {
    a->SendMsg(*msg);
    M::Release(msg);
}

// A script's UI message with its values: a message of as many values (each as the script gave
// it), so that a compiled receiver reads them as the message's values; more than five is refused.
void NativeSendMsg(std::int64_t beh, std::uint16_t id, MonoArray* values) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    if (!a) return;
    std::vector<std::any> v;
    // A null array counts as no values. The values are converted before they are counted, so with
    // six of them all are converted and then none is sent.
    for (uintptr_t i = 0, n = values ? mono_array_length(values) : 0; i < n; ++i)
        v.push_back(ResultToAny(mono_array_get(values, MonoObject*, i)));
    using A = std::any;
    // The count alone picks the message class, and every parameter is a std::any whatever it
    // holds: an int and a string go out as MsgTwoParam<A, A>.
    switch (v.size()) {
        case 0: {
            // This message lives on the stack, so it is not released as the allocated ones are.
            CorvEventFrame::MsgBase msg(id);
            a->SendMsg(msg);
            return;
        }
        case 1: return SendValues(a, MsgOneParam<A>::Allocate(id, v[0]));
        case 2: return SendValues(a, MsgTwoParam<A, A>::Allocate(id, v[0], v[1]));
        case 3: return SendValues(a, MsgThreeParam<A, A, A>::Allocate(id, v[0], v[1], v[2]));
        case 4: return SendValues(a, MsgFourParam<A, A, A, A>::Allocate(id, v[0], v[1], v[2], v[3]));
        case 5: return SendValues(a, MsgFiveParam<A, A, A, A, A>::Allocate(id, v[0], v[1], v[2], v[3], v[4]));
        default:
            engine::LogErrorF("SendMsg {}: a UI message carries at most five values, the script gave {}", id, v.size());
    }
}
void NativeRegistMsgIds(std::int64_t beh, MonoArray* ids) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    if (!a || !ids) return;
    std::vector<std::uint16_t> v(mono_array_length(ids));
    // The elements are read as 16-bit values, so the script's array must be of ushort; an array of
    // a wider type would be read at the wrong offsets.
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = mono_array_get(ids, std::uint16_t, i);
    a->RegistMsgId(std::move(v));
}

MonoObject* NativeAtlas(std::int64_t beh, MonoString* name) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    // A missing panel and a missing atlas both come back to the script as null.
    std::shared_ptr<UIAtlas> atlas = a ? a->GetSelfUIAtlas(ScriptRuntime::FromMono(name)) : nullptr;
    if (!atlas) return nullptr;
    LentObjects lent;
    return CompiledView<UIAtlas>::ToScript(*atlas, lent);
}
// The scene object the panel host's named-object table gives for the name ("." the host's own
// object; a component entry gives its object); 0 for none.
std::int64_t NativeFindUObj(std::int64_t beh, MonoString* name) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    const std::string n = ScriptRuntime::FromMono(name);
    if (!a || !a->Parent) {
        engine::LogInfo("FindUObj Parent is null. " + n);
        return 0;
    }
    engine::Object* o = n == "." ? static_cast<engine::Object*>(detail::HostObject(*a)) : a->Parent->corvaneObjects.Get(n).get();
    engine::GameObject* go = dynamic_cast<engine::GameObject*>(o);
    // dynamic_cast gives null for a null object, so a name the table lacks passes both tests and
    // is packed as null.
    if (!go)
        if (auto* c = dynamic_cast<engine::Component*>(o)) go = c->gameObject().get();
    return PackObjectId(go);
}
// The panel host table's entry of that name when it is a component; 0 otherwise.
std::int64_t NativeFindUObjComponent(std::int64_t beh, MonoString* name) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    const std::string n = ScriptRuntime::FromMono(name);
    // The name "." is refused because NativeFindUObj uses it for the host's own scene object,
    // which is no component.
    if (!a || !a->Parent || n == ".") return 0;
    return PackObjectId(dynamic_cast<engine::Component*>(a->Parent->corvaneObjects.Get(n).get()));
}
// The panel host table's scene object of that name, for a lookup of a behaviour class: "." is
// a table name here like any other, and an entry that is a component gives nothing.
std::int64_t NativeFindGeneralObj(std::int64_t beh, MonoString* name) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    const std::string n = ScriptRuntime::FromMono(name);
    // The log line below is for a missing panel or Parent; a name that is not in the table gives
    // its empty result without one.
    if (a && a->Parent) return PackObjectId(dynamic_cast<engine::GameObject*>(a->Parent->corvaneObjects.Get(n).get()));
    engine::LogInfo("FindGeneralObj Parent is null. " + n);
    return 0;
}

// Keeps the order and length of the list: an empty reference still takes its place, packed as
// null, so the script's positions match the compiled ones.
template <class T>
MonoArray* Ids(const std::vector<engine::Ref<T>>& items) {
    MonoArray* out = mono_array_new(ScriptRuntime::Get().domain(), mono_get_int64_class(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) mono_array_set(out, std::int64_t, i, PackObjectId(items[i].get()));
    return out;
}
// Null means there is no panel or no list, while a list that exists but is empty gives an array of
// length 0.
MonoArray* NativeLists(std::int64_t beh, int which) {
    GeneralPadScriptBehaviourAdapter::Adaptor* a = Find(beh);
    if (!a) return nullptr;
    if (which == 0) {
        const auto* toggles = a->Toggles();
        return toggles ? Ids(*toggles) : nullptr;
    }
    const auto* panels = a->ChildPanel();
    return panels ? Ids(*panels) : nullptr;
}

}  // namespace

// The adaptor class is local to this file, so this is how other code gets from a behaviour to its
// script object. A behaviour that is not an adaptor, or a null one, gives null.
MonoObject* ScriptInstanceOf(const GeneralPadScriptBehaviour* behaviour) {
    auto* a = dynamic_cast<const GeneralPadScriptBehaviourAdapter::Adaptor*>(behaviour);
    return a ? a->Instance() : nullptr;
}

// Mono binds these functions by name and the casts drop their C++ types, so nothing checks a
// signature here: a changed parameter must be changed in the script declaration too.
void RegisterPadAdaptor() {
    auto add = [](const char* n, const void* f) { ScriptRuntime::AddInternalCall(n, f); };
    add("ILH.GeneralPadScriptBehaviour::NativeShow", reinterpret_cast<const void*>(&NativeShow));
    add("ILH.GeneralPadScriptBehaviour::NativeFindUObj", reinterpret_cast<const void*>(&NativeFindUObj));
    add("ILH.GeneralPadScriptBehaviour::NativeFindGeneralObj", reinterpret_cast<const void*>(&NativeFindGeneralObj));
    add("ILH.GeneralPadScriptBehaviour::NativeFindUObjComponent", reinterpret_cast<const void*>(&NativeFindUObjComponent));
    add("ILH.GeneralPadScriptBehaviour::NativeIsShow", reinterpret_cast<const void*>(&NativeIsShow));
    add("ILH.GeneralPadScriptBehaviour::NativeRegisterMessage", reinterpret_cast<const void*>(&NativeRegisterMessage));
    add("ILH.GeneralPadScriptBehaviour::NativeService", reinterpret_cast<const void*>(&NativeService));
    add("ILH.GeneralPadScriptBehaviour::NativeDelay", reinterpret_cast<const void*>(&NativeDelay));
    add("ILH.GeneralPadScriptBehaviour::NativeRedMask", reinterpret_cast<const void*>(&NativeRedMask));
    add("ILH.GeneralPadScriptBehaviour::NativeToggleIndex", reinterpret_cast<const void*>(&NativeToggleIndex));
    add("ILH.GeneralPadScriptBehaviour::NativeRegistMsgIds", reinterpret_cast<const void*>(&NativeRegistMsgIds));
    add("ILH.GeneralPadScriptBehaviour::NativeSendMsg", reinterpret_cast<const void*>(&NativeSendMsg));
    add("ILH.GeneralPadScriptBehaviour::NativeAtlas", reinterpret_cast<const void*>(&NativeAtlas));
    add("ILH.GeneralPadScriptBehaviour::NativeLists", reinterpret_cast<const void*>(&NativeLists));
    RegisterAdaptor(typeid(GeneralPadScriptBehaviour), [](MonoObject* obj, MonoClass* klass) -> std::shared_ptr<void> {
        MonoClass* base = ScriptRuntime::Get().FindClass("ILH.GeneralPadScriptBehaviour");
        if (!base || !mono_class_is_subclass_of(klass, base, false)) {
            engine::LogErrorF("{} does not derive from ILH.GeneralPadScriptBehaviour", ScriptRuntime::ClassFullName(klass));
            return nullptr;
        }
        // The pointer is turned into the registered base type before it becomes void, since
        // whoever casts it back knows it by that type and not as the Adaptor.
        std::shared_ptr<GeneralPadScriptBehaviour> beh =
            std::make_shared<GeneralPadScriptBehaviourAdapter::Adaptor>(obj, klass, mono_class_get_field_from_name(base, "nativeId"));
        return std::static_pointer_cast<void>(beh);
    });
}

}  // namespace ILH::bridge
