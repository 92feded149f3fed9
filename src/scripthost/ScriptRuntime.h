#pragma once
// The .NET runtime of the script layer: one per process, started on the main thread and
// used only there. Wraps the embedding API so the rest of the client never sees it.
#include <cstdint>
#include <filesystem>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

typedef struct _MonoDomain MonoDomain;
typedef struct _MonoAssembly MonoAssembly;
typedef struct _MonoImage MonoImage;
typedef struct _MonoClass MonoClass;
typedef struct _MonoMethod MonoMethod;
typedef struct _MonoObject MonoObject;
typedef struct _MonoString MonoString;
typedef struct _MonoArray MonoArray;

namespace scripthost {

// A script exception (or a refused runtime call), as C++ sees it.
class ScriptException : public std::runtime_error {
public:
    ScriptException(std::string typeName, const std::string& message)
        : std::runtime_error(typeName.empty() ? message : typeName + ": " + message), typeName_(std::move(typeName)) {}
    const std::string& typeName() const { return typeName_; }

private:
    std::string typeName_;
};

// A strong reference that keeps a script object alive (and findable) across collections.
class GcHandle {
public:
    GcHandle() = default;
    explicit GcHandle(MonoObject* obj);
    ~GcHandle();
    GcHandle(GcHandle&& o) noexcept : handle_(o.handle_) { o.handle_ = 0; }
    GcHandle& operator=(GcHandle&& o) noexcept;
    GcHandle(const GcHandle&) = delete;
    GcHandle& operator=(const GcHandle&) = delete;

    MonoObject* get() const;
    explicit operator bool() const { return handle_ != 0; }

private:
    std::uint32_t handle_ = 0;
};

class ScriptRuntime {
public:
    // Starts the runtime on first use (the calling thread becomes the script thread).
    static ScriptRuntime& Get();
    // Whether the runtime was started in this process.
    static bool Started();
    // Whether the calling thread may run script code.
    static bool OnScriptThread();

    MonoDomain* domain() const { return domain_; }

    // Loads an assembly from its bytes (copied). Throws ScriptException when it is no assembly.
    MonoAssembly* LoadAssembly(std::span<const std::uint8_t> bytes, const std::string& name);
    MonoAssembly* LoadAssemblyFile(const std::filesystem::path& file);
    // The bridge assembly (ScriptBridge.dll of the package), loaded on first use.
    MonoImage* BridgeImage();

    // A class by full name ("Ns.Outer/Inner" or "Ns.Name") in the loaded script assemblies,
    // then in the bridge; null when none.
    MonoClass* FindClass(std::string_view fullName) const;
    // A method by name and parameter count: the class, then its bases up to (not into) the
    // bridge's classes and the standard library. Null when none.
    MonoMethod* FindMethod(MonoClass* klass, std::string_view name, int paramCount) const;
    // Calls the method; a script exception is thrown as ScriptException.
    MonoObject* Invoke(MonoMethod* method, void* obj, void** args);
    // A new object of the class with its parameterless constructor run.
    MonoObject* New(MonoClass* klass);

    static void AddInternalCall(const char* name, const void* fn);

    MonoString* ToMono(std::string_view text) const;
    static std::string FromMono(MonoString* s);
    static std::string ClassFullName(MonoClass* klass);
    // Message of a thrown script exception.
    static ScriptException ToException(MonoObject* exc);

private:
    ScriptRuntime();
    bool IsScriptClass(MonoClass* klass) const;

    MonoDomain* domain_ = nullptr;
    MonoImage* bridge_ = nullptr;
};

}  // namespace scripthost
