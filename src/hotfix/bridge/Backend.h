#pragma once
// The .NET runtime as the hot-fix manager's backend, and the adaptors that present script
// objects as instances of compiled bases.
#include <cstdint>
#include <functional>
#include <memory>
#include <typeinfo>

typedef struct _MonoObject MonoObject;
typedef struct _MonoClass MonoClass;

namespace ILH {
class GeneralScriptBehaviour;
class GeneralPadScriptBehaviour;
class ScriptBehaviourServices;
}  // namespace ILH

namespace ILH::bridge {

// Wraps a new script object (kept by the wrapper) as an instance of a compiled base.
using AdaptorFactory = std::function<std::shared_ptr<void>(MonoObject* scriptObject, MonoClass* scriptClass)>;
// One adaptor per compiled base, registered before the script's entry runs.
void RegisterAdaptor(const std::type_info& base, AdaptorFactory factory);
// An existing script object wrapped as the compiled base (null when the base has no adaptor or
// the object's class does not fit it).
std::shared_ptr<void> AdaptScriptObject(const std::type_info& base, MonoObject* scriptObject);
// The script object a script behaviour's wrapper carries; null for behaviours compiled into
// the program.
MonoObject* ScriptInstanceOf(const GeneralScriptBehaviour* behaviour);
MonoObject* ScriptInstanceOf(const GeneralPadScriptBehaviour* behaviour);
// The id a behaviour wrapper's script object carries: one numbering for both behaviour bases,
// so the services they share find either. Removed when the wrapper goes.
std::int64_t AddScriptBehaviour(ScriptBehaviourServices* behaviour);
void RemoveScriptBehaviour(std::int64_t id);
void RegisterBehaviourServices();
// The behaviour wrappers and their services (made with the domain).
void RegisterBehaviourAdaptors();
void RegisterPadAdaptor();
// Script server-message handlers (the registry's script factory).
void RegisterMessageAdaptor();
void RegisterComponentAdaptor();
// A scene manager's component list as scripts work it (with the domain; the wrapping of a
// script's component needs the adaptors above).
void RegisterComponentListCalls();
// All of the wrappers above, in their registration order (before the script's entry runs).
class AdapterRegister {
public:
    static void RegisterCrossBindingAdaptor();
};

}  // namespace ILH::bridge
