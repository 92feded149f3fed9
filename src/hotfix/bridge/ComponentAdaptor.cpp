// Script classes derived from ILH.GeneralControllerManagerComponentBase as manager-level
// components: each operation looked up once by name, guarded against re-entry (a running
// operation called again on the same wrapper does its default).
#include <mono/metadata/appdomain.h>
#include <mono/metadata/class.h>
#include <mono/metadata/object.h>

#include "engine/Log.h"
#include "hotfix/bridge/Backend.h"
#include "hotfix/bridge/Marshal.h"
#include "hotfix/manager/GeneralComponents.h"
#include "scripthost/ScriptRuntime.h"

namespace ILH::bridge {
namespace {

using scripthost::GcHandle;
using scripthost::ScriptRuntime;

class ComponentAdaptor final : public GeneralControllerManagerComponentBase {
public:
    enum Op { kOnAwake, kOnUpdate, kOnLateUpdate, kOnDestroy, kOnDispose, kOpCount };

    ComponentAdaptor(MonoObject* obj, MonoClass* klass, MonoClass* base) : instance_(obj), class_(klass) {
        // The script constructor gave flags, name (and an owner) through the base's fields.
        if (MonoClassField* f = mono_class_get_field_from_name(base, "eventFlags")) mono_field_get_value(obj, f, &eventFlags);
        if (MonoClassField* f = mono_class_get_field_from_name(base, "name")) {
            MonoString* s = nullptr;
            mono_field_get_value(obj, f, &s);
            name = ScriptRuntime::FromMono(s);
        }
        if (MonoClassField* f = mono_class_get_field_from_name(base, "owner")) {
            MonoObject* o = nullptr;
            mono_field_get_value(obj, f, &o);
            owner = UnwrapNative(o);
        }
    }

    void OnAwake() override { Forward(kOnAwake, "OnAwake"); }
    void OnUpdate() override { Forward(kOnUpdate, "OnUpdate"); }
    void OnLateUpdate() override { Forward(kOnLateUpdate, "OnLateUpdate"); }
    void OnDestroy() override { Forward(kOnDestroy, "OnDestroy"); }
    void OnDispose() override { Forward(kOnDispose, "OnDispose"); }

private:
    void Forward(Op op, const char* method) {
        if (!got_[op]) {
            methods_[op] = ScriptRuntime::Get().FindMethod(class_, method, 0);
            got_[op] = true;
        }
        if (!methods_[op] || running_[op]) return;
        running_[op] = true;
        try {
            ScriptRuntime::Get().Invoke(methods_[op], instance_.get(), nullptr);
        } catch (...) {
            running_[op] = false;
            throw;
        }
        running_[op] = false;
    }

    GcHandle instance_;
    MonoClass* class_;
    bool got_[kOpCount] = {};
    bool running_[kOpCount] = {};
    MonoMethod* methods_[kOpCount] = {};
};

}  // namespace

void RegisterComponentAdaptor() {
    RegisterAdaptor(typeid(GeneralControllerManagerComponentBase),
                    [](MonoObject* obj, MonoClass* klass) -> std::shared_ptr<void> {
                        MonoClass* base = ScriptRuntime::Get().FindClass("ILH.GeneralControllerManagerComponentBase");
                        if (!base || !mono_class_is_subclass_of(klass, base, false)) {
                            engine::LogErrorF("{} does not derive from ILH.GeneralControllerManagerComponentBase",
                                              ScriptRuntime::ClassFullName(klass));
                            return nullptr;
                        }
                        std::shared_ptr<GeneralControllerManagerComponentBase> c =
                            std::make_shared<ComponentAdaptor>(obj, klass, base);
                        return std::static_pointer_cast<void>(c);
                    });
}

}  // namespace ILH::bridge
