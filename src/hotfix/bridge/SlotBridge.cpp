/*
 * Lets script delegates replace the native code behind named patch slots. FillSlotFromScript
 * checks a delegate's signature against the slot's shape, wraps it in a ScriptDelegateCall and
 * publishes that; when the slot is called, the wrapper marshals the arguments, invokes the
 * delegate and marshals the result back. The marshallers of a shape are worked out once by PlanOf
 * and shared by checks and calls. A separate map by slot name remembers which delegate was
 * published, so that the script can read it back.
 */
#include "hotfix/bridge/SlotBridge.h"

#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/loader.h>
#include <mono/metadata/object.h>

#include <map>
#include <memory>
#include <set>
#include <vector>

#include "engine/Log.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "hotfix/bridge/Marshal.h"
#include "scripthost/ScriptRuntime.h"

namespace ILH::bridge {
namespace {

using hotfix::ArgRef;
using hotfix::ILHFieldDelegateName;
using hotfix::ShapeId;
using hotfix::Slot;
using scripthost::GcHandle;
using scripthost::ScriptException;
using scripthost::ScriptRuntime;

// The marshallers of one shape; null when some type cannot cross.
struct ShapePlan {
    // True only when the result and the parameters all have marshallers. While it is false, params
    // may contain null entries, so test it before using them.
    bool ok = false;
    bool voidResult = true;
    const Marshaller* result = nullptr;
    std::vector<const Marshaller*> params;
    std::string why;  // the first type that cannot cross
};

// Plans are built on first request and kept. References to them stay valid as more are added,
// because std::map does not move its elements and nothing here erases them; ScriptDelegateCall
// relies on that.
const ShapePlan& PlanOf(ShapeId shape) {
    static std::map<ShapeId, ShapePlan> plans;
    auto [it, inserted] = plans.try_emplace(shape);
    ShapePlan& p = it->second;
    if (!inserted) return p;
    p.ok = true;
    p.voidResult = *shape->result == typeid(void);
    if (!p.voidResult) {
        p.result = FindMarshaller(*shape->result);
        if (!p.result) {
            p.ok = false;
            p.why = NativeTypeName(*shape->result);
        }
    }
    // Goes on after a failure so that params keeps one entry for each parameter. The test of ok
    // lets only the first failing type set why, and the result is tried before the parameters.
    for (std::size_t i = 0; i < shape->paramCount; ++i) {
        const Marshaller* m = FindMarshaller(*shape->params[i]);
        p.params.push_back(m);
        if (!m && p.ok) {
            p.ok = false;
            p.why = NativeTypeName(*shape->params[i]);
        }
    }
    return p;
}

// A script delegate as a slot's replacement. Kept for the process once published.
class ScriptDelegateCall final : public hotfix::GenericCall {
public:
    ScriptDelegateCall(MonoObject* delegate, MonoMethod* invoke, const ShapePlan& plan)
        : delegate_(delegate), invoke_(invoke), plan_(plan) {}

    MonoObject* delegate() const { return delegate_.get(); }

    // Runs the delegate with the instance as its first argument and the slot's arguments after it,
    // shifted by one. The result is converted into the caller's storage.
    void Call(void* instance, const ArgRef* args, std::size_t count, void* result) const override {
        if (!ScriptRuntime::OnScriptThread())
            throw ScriptException("", "a script replacement was called off the main thread");
        ArgSlot slots[17];
        void* argv[17];
        // The arrays hold the instance and up to 16 arguments: count 16 needs 17 entries and
        // passes, count 17 throws before anything is written.
        if (count + 1 > 17) throw ScriptException("", "too many arguments for a script replacement");
        argv[0] = WrapNative(instance);
        for (std::size_t i = 0; i < count; ++i) {
            // argv takes its pointer from slots[i], so slots must live until Invoke has returned.
            plan_.params[i]->ToScript(args[i].value, slots[i]);
            argv[i + 1] = slots[i].ptr;
        }
        MonoObject* r = ScriptRuntime::Get().Invoke(invoke_, delegate_.get(), argv);
        // For a void shape plan_.result is null and the caller's result is left untouched.
        if (!plan_.voidResult) plan_.result->FromScript(r, result);
    }

private:
    // A handle keeps the delegate alive, since Mono's collector does not see a plain pointer held
    // in a C++ heap object.
    GcHandle delegate_;
    MonoMethod* invoke_;
    const ShapePlan& plan_;
};

// The delegate each filled slot holds (for GetValue).
std::map<std::string, const ScriptDelegateCall*, std::less<>>& Filled() {
    // Holds borrowed pointers: erasing or replacing an entry does not free the call object, which
    // the slot may still use.
    static std::map<std::string, const ScriptDelegateCall*, std::less<>> filled;
    return filled;
}

std::string TypeNameOf(MonoType* t) {
    // Mono allocates this buffer for the caller, so it is copied and then released with mono_free.
    char* n = mono_type_get_name(t);
    std::string s = n ? n : "";
    mono_free(n);
    return s;
}

// --- internal calls ---

MonoArray* StringArray(const std::vector<std::string>& items) {
    ScriptRuntime& rt = ScriptRuntime::Get();
    MonoArray* a = mono_array_new(rt.domain(), mono_get_string_class(), items.size());
    for (std::size_t i = 0; i < items.size(); ++i) mono_array_setref(a, i, rt.ToMono(items[i]));
    return a;
}

MonoArray* GetFieldNames() {
    std::vector<std::string> names;
    for (std::string_view n : ILHFieldDelegateName::Names()) names.emplace_back(n);
    return StringArray(names);
}

// Lists the result type, then System.Object for the instance, then the parameters. A void slot
// with two parameters gives four entries. An unknown slot name gives null.
MonoArray* SlotTypes(MonoString* name) {
    std::vector<std::string> types;
    {
        Slot* slot = ILHFieldDelegateName::Find(ScriptRuntime::FromMono(name));
        if (!slot) return nullptr;
        ShapeId shape = slot->shape();
        auto nameOf = [](const std::type_info& t) {
            if (t == typeid(void)) return std::string("System.Void");
            const Marshaller* m = FindMarshaller(t);
            // The question mark marks a type without a marshaller, so the script can see which one
            // keeps the slot from being filled.
            return m ? std::string(m->scriptType) : "?" + NativeTypeName(t);
        };
        types.push_back(nameOf(*shape->result));
        types.push_back("System.Object");
        for (std::size_t i = 0; i < shape->paramCount; ++i) types.push_back(nameOf(*shape->params[i]));
    }
    return StringArray(types);
}

// Null means success; otherwise the script gets the reason as text.
MonoString* SlotSet(MonoString* name, MonoObject* value) {
    std::string error = FillSlotFromScript(ScriptRuntime::FromMono(name), value);
    return error.empty() ? nullptr : ScriptRuntime::Get().ToMono(error);
}

MonoObject* SlotGet(MonoString* name) {
    std::string n = ScriptRuntime::FromMono(name);
    Slot* slot = ILHFieldDelegateName::Find(n);
    if (!slot || !slot->filled()) return nullptr;
    // A slot can be filled without an entry here, when the replacement did not come from a script
    // delegate; the answer is then null.
    auto it = Filled().find(n);
    return it == Filled().end() ? nullptr : it->second->delegate();
}

}  // namespace

// Returns an empty string on success and the reason otherwise. The checks run before anything is
// created, so a delegate with the wrong signature leaves the slot's current replacement in place.
std::string FillSlotFromScript(std::string_view slotName, MonoObject* delegate) {
    Slot* slot = ILHFieldDelegateName::Find(slotName);
    auto refuse = [&](std::string why) {
        engine::LogErrorF("hotfix: slot \"{}\" refused the script delegate: {}", slotName, why);
        return why;
    };
    if (!slot) return refuse("no patch slot of that name");
    // A null delegate is a request to empty the slot and counts as success. The map entry goes
    // too, so SlotGet does not return the old delegate.
    if (!delegate) {
        slot->Clear();
        Filled().erase(std::string(slotName));
        return {};
    }
    const ShapePlan& plan = PlanOf(slot->shape());
    if (!plan.ok) return refuse("the bridge cannot carry a " + plan.why);
    MonoClass* k = mono_object_get_class(delegate);
    MonoMethod* invoke = mono_get_delegate_invoke(k);
    if (!invoke) return refuse("not a delegate");
    MonoMethodSignature* sig = mono_method_signature(invoke);
    // The instance comes before the slot's own parameters, so a slot with two parameters needs a
    // delegate with three.
    const std::size_t want = slot->shape()->paramCount + 1;
    if (mono_signature_get_param_count(sig) != want)
        return refuse(fmt::format("the delegate takes {} parameters, the slot {} (the instance first)",
                                  mono_signature_get_param_count(sig), want));
    void* iter = nullptr;
    std::size_t i = 0;
    // Mono advances iter and returns null after the last parameter. The count check above keeps
    // plan.params[i - 1] in range.
    while (MonoType* t = mono_signature_get_params(sig, &iter)) {
        std::string got = TypeNameOf(t);
        std::string expected = i == 0 ? "System.Object" : plan.params[i - 1]->scriptType;
        // Type names must be equal; no conversion is tried. A delegate taking System.Int64 is
        // refused where the slot has System.Int32, because the marshaller prepares the argument
        // for its own type.
        if (got != expected) return refuse(fmt::format("parameter {} is {}, the slot's is {}", i, got, expected));
        ++i;
    }
    std::string gotResult = TypeNameOf(mono_signature_get_return_type(sig));
    std::string expectedResult = plan.voidResult ? "System.Void" : plan.result->scriptType;
    if (gotResult != expectedResult) return refuse(fmt::format("the result is {}, the slot's is {}", gotResult, expectedResult));

    auto* call = new ScriptDelegateCall(delegate, invoke, plan);  // kept for the process, as the slot asks
    if (!slot->Publish(slot->shape()->makeGeneric(call))) return refuse("the slot cannot be filled");
    // Recorded only after publishing succeeded, so SlotGet cannot return a delegate that the slot
    // refused.
    Filled()[std::string(slotName)] = call;
    return {};
}

// Counts slots but logs each blocking type once: five slots stopped by the same type add five to
// the result and write one line.
std::size_t CountUnmarshallableSlots() {
    std::size_t n = 0;
    std::set<std::string> reported;
    ILHFieldDelegateName::ForEach([&](Slot& s) {
        const ShapePlan& p = PlanOf(s.shape());
        if (p.ok) return;
        ++n;
        if (reported.insert(p.why).second)
            engine::LogDebug(fmt::format("hotfix: slots with a {} cannot be filled from script code", p.why));
    });
    return n;
}

// Connects the script's slot functions to the code above; they must be registered before script
// code calls them.
void RegisterSlotCalls() {
    ScriptRuntime::AddInternalCall("ILH.ILHFieldDelegateName::GetFieldNames", reinterpret_cast<const void*>(&GetFieldNames));
    ScriptRuntime::AddInternalCall("ILH.ILHFieldDelegateName::SlotTypes", reinterpret_cast<const void*>(&SlotTypes));
    ScriptRuntime::AddInternalCall("ILH.ILHFieldDelegateName::SlotSet", reinterpret_cast<const void*>(&SlotSet));
    ScriptRuntime::AddInternalCall("ILH.ILHFieldDelegateName::SlotGet", reinterpret_cast<const void*>(&SlotGet));
}

}  // namespace ILH::bridge
