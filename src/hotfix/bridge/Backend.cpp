#include "hotfix/bridge/Backend.h"

#include <mono/metadata/class.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/object.h>

#include <map>
#include <typeindex>
#include <vector>

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/HFManager.h"
#include "hotfix/ScriptBackend.h"
#include "hotfix/bridge/CompiledViews.h"
#include "hotfix/bridge/DelegateConversions.h"
#include "hotfix/bridge/Marshal.h"
#include "hotfix/bridge/MessageAdaptors.h"
#include "hotfix/bridge/RecordBridge.h"
#include "hotfix/bridge/SceneCalls.h"
#include "hotfix/bridge/SlotBridge.h"
#include "scripthost/ScriptRuntime.h"

namespace ILH::bridge {
namespace {

using scripthost::ScriptException;
using scripthost::ScriptRuntime;

std::map<std::type_index, AdaptorFactory>& Adaptors() {
    static std::map<std::type_index, AdaptorFactory> adaptors;
    return adaptors;
}

// --- internal calls of ILH.HFManager ---

void ShowProcessText(MonoString* text) {
    std::string t = ScriptRuntime::FromMono(text);
    if (HFManager* m = HFManager::Instance()) m->ShowProcessText(t);
}

MonoObject* InvokeStaticCall(MonoString* typeName, MonoString* funcName, MonoArray* p) {
    MonoException* pending = nullptr;
    MonoObject* result = nullptr;
    {
        std::vector<std::any> args;
        try {
            // Inside the try: an argument that does not fit (a script record) is the script's error.
            if (p) {
                for (uintptr_t i = 0, n = mono_array_length(p); i < n; ++i)
                    args.push_back(ResultToAny(mono_array_get(p, MonoObject*, i)));
            }
            std::any r = HFManager::InvokeStatic(ScriptRuntime::FromMono(typeName), ScriptRuntime::FromMono(funcName), args);
            result = AnyToObject(r);
        } catch (const std::exception& e) {
            pending = mono_get_exception_invalid_operation(e.what());
        }
    }
    // Raised after every C++ object of this call is gone (raising unwinds past them).
    if (pending) mono_raise_exception(pending);
    return result;
}

// A script delegate handed to a compiled door becomes the callable the door takes, by the
// delegate conversion table; a handle or array the door's own type (DoorArgument); anything
// else converts to nothing.
std::any ScriptCallable(const std::any& value, const std::type_info& callable) {
    const auto* handle = std::any_cast<std::shared_ptr<scripthost::GcHandle>>(&value);
    if (!handle || !*handle || !**handle) return {};
    if (const DelegateConversion* row = FindDelegateConversion(callable); row && row->convert)
        return row->convert((*handle)->get());
    return DoorArgument((*handle)->get(), callable);
}

class MonoBackend final : public ScriptBackend {
public:
    void CreateDomain() override {
        ScriptRuntime& rt = ScriptRuntime::Get();
        ScriptRuntime::AddInternalCall("ILH.HFManager::ShowProcessText", reinterpret_cast<const void*>(&ShowProcessText));
        ScriptRuntime::AddInternalCall("ILH.HFManager::InvokeStatic", reinterpret_cast<const void*>(&InvokeStaticCall));
        engine::gScriptCallableConverter = &ScriptCallable;
        RegisterSlotCalls();
        RegisterSceneCalls();
        RegisterComponentListCalls();
        RegisterRecordCalls();
        RegisterCompiledViewCalls();
        RegisterTableCalls();
        rt.BridgeImage();
        domain_ = true;
    }
    bool HasDomain() const override { return domain_; }

    void LoadAssembly(const std::vector<std::uint8_t>& assembly) override {
        ScriptRuntime::Get().LoadAssembly(assembly, "hf.dll");
        engine::LogInfo("ILH: script assembly loaded");
    }

    void InitializeSlots() override {
        std::size_t unfillable = CountUnmarshallableSlots();
        if (unfillable)
            engine::LogInfoF("ILH: {} patch slots have shapes script code cannot fill (see debug log)", unfillable);
    }

    void InitializeRegistrations() override {
        if (registered_) return;
        registered_ = true;
        // The delegate conversions are a fixed table; rows without a conversion are logged with
        // what they lack.
        std::size_t built = 0;
        for (const DelegateConversion& row : DelegateConversions()) {
            if (row.convert) ++built;
            else engine::LogDebug(fmt::format("ILH: no delegate conversion to {} yet ({})", row.target, row.owner));
        }
        engine::LogDebug(fmt::format("ILH: {} of {} delegate conversions", built, DelegateConversions().size()));
        AdapterRegister::RegisterCrossBindingAdaptor();
    }

    std::any Invoke(std::string_view typeName, std::string_view funcName, std::span<const std::any> args) override {
        ScriptRuntime& rt = ScriptRuntime::Get();
        MonoClass* k = rt.FindClass(typeName);
        if (!k) return {};
        MonoMethod* m = rt.FindMethod(k, funcName, int(args.size()));
        if (!m) return {};
        MonoMethodSignature* sig = mono_method_signature(m);
        std::vector<ArgSlot> slots(args.size());
        std::vector<void*> argv(args.size());
        void* iter = nullptr;
        for (std::size_t i = 0; i < args.size(); ++i) {
            MonoType* t = mono_signature_get_params(sig, &iter);
            AnyToParam(args[i], t, slots[i]);
            argv[i] = slots[i].ptr;
        }
        return ResultToAny(rt.Invoke(m, nullptr, argv.data()));
    }

    std::shared_ptr<void> CreateInstance(std::string_view typeName, const std::type_info& base) override {
        if (!ScriptRuntime::OnScriptThread()) {
            engine::LogErrorF("CreateInstance {}: script objects are made on the main thread only", typeName);
            return nullptr;
        }
        ScriptRuntime& rt = ScriptRuntime::Get();
        MonoClass* k = rt.FindClass(typeName);
        if (!k) {
            engine::LogErrorF("CreateInstance {}: no script class of that name", typeName);
            return nullptr;
        }
        auto it = Adaptors().find(std::type_index(base));
        if (it == Adaptors().end()) {
            engine::LogErrorF("CreateInstance {}: no adaptor for {}", typeName, NativeTypeName(base));
            return nullptr;
        }
        MonoObject* obj = rt.New(k);
        return it->second(obj, k);
    }

    std::string DllVer() override {
        ScriptRuntime& rt = ScriptRuntime::Get();
        MonoClass* k = rt.FindClass("ILH.HFManager");
        if (!k) return {};
        MonoClassField* f = mono_class_get_field_from_name(k, "dllVer");
        MonoVTable* vt = mono_class_vtable(rt.domain(), k);
        if (!f || !vt) return {};
        MonoString* s = nullptr;
        mono_field_static_get_value(vt, f, &s);
        return ScriptRuntime::FromMono(s);
    }

private:
    bool domain_ = false;
    bool registered_ = false;
};

MonoBackend gBackend;
// Installed before main: linking this layer is what puts the runtime into the client.
const bool gInstalled = (InstallScriptBackend(&gBackend), true);

}  // namespace

void AdapterRegister::RegisterCrossBindingAdaptor() {
    // In this order: plain and panel behaviours (the plain one with the script routine),
    // protocol messages, message handlers, manager-level and world-object components.
    RegisterBehaviourAdaptors();
    RegisterPadAdaptor();
    RegisterProtoAdaptor();
    RegisterMessageAdaptor();
    RegisterComponentAdaptor();
}

void RegisterAdaptor(const std::type_info& base, AdaptorFactory factory) {
    Adaptors()[std::type_index(base)] = std::move(factory);
}

std::shared_ptr<void> AdaptScriptObject(const std::type_info& base, MonoObject* scriptObject) {
    if (!scriptObject) return nullptr;
    auto it = Adaptors().find(std::type_index(base));
    if (it == Adaptors().end()) return nullptr;
    return it->second(scriptObject, mono_object_get_class(scriptObject));
}

}  // namespace ILH::bridge
