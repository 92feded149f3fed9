#pragma once
// What the hot-fix manager needs of the script runtime. The .NET bridge layer installs its
// backend when it is linked in; a build without it (the sanitizer builds) has none, and the
// manager then loads no script: compiled bodies stay in force.
#include <any>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace ILH {

class ScriptBackend {
public:
    virtual ~ScriptBackend() = default;
    // Creates the runtime's domain (once per process).
    virtual void CreateDomain() = 0;
    virtual bool HasDomain() const = 0;
    // Hands the assembly to the runtime; throws on a bad assembly.
    virtual void LoadAssembly(const std::vector<std::uint8_t>& assembly) = 0;
    // The registrations, before the script's entry runs: the slot shapes in the first frame,
    // the rest (wrappers of the compiled bases) in the next.
    virtual void InitializeSlots() = 0;
    virtual void InitializeRegistrations() = 0;
    // A static method of a script class by full type name, method name and argument count;
    // nothing when the class or method does not exist; script exceptions are thrown.
    virtual std::any Invoke(std::string_view typeName, std::string_view funcName, std::span<const std::any> args) = 0;
    // An object of the script class as its compiled base (wrapped); null when none.
    virtual std::shared_ptr<void> CreateInstance(std::string_view typeName, const std::type_info& base) = 0;
    // The script's version text (ILH.HFManager.dllVer).
    virtual std::string DllVer() = 0;
};

// Null when no script runtime is built in.
ScriptBackend* GetScriptBackend();
// Called once by the bridge layer before main; the backend lives for the process.
void InstallScriptBackend(ScriptBackend* backend);

}  // namespace ILH
