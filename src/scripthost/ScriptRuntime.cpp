#include "scripthost/ScriptRuntime.h"

#include <mono/jit/jit.h>
#include <mono/metadata/assembly.h>
#include <mono/metadata/class.h>
#include <mono/metadata/debug-helpers.h>
#include <mono/metadata/environment.h>
#include <mono/metadata/exception.h>
#include <mono/metadata/image.h>
#include <mono/metadata/mono-config.h>
#include <mono/metadata/mono-gc.h>
#include <mono/metadata/object.h>
#include <mono/metadata/threads.h>

#include <fstream>
#include <iterator>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "engine/Paths.h"

namespace scripthost {
namespace {

ScriptRuntime* gRuntime = nullptr;
std::thread::id gScriptThread;
// Script images in load order (later loads are searched first).
std::vector<MonoImage*>& ScriptImages() {
    static std::vector<MonoImage*> images;
    return images;
}

void RequireScriptThread(const char* what) {
    if (!ScriptRuntime::OnScriptThread())
        throw ScriptException("", std::string(what) + ": script code runs on the main thread only");
}

std::pair<std::string, std::string> SplitName(std::string_view fullName) {
    // "Ns.Outer/Inner" -> namespace "Ns", name "Outer/Inner" (nested handled by the caller).
    std::string_view outer = fullName.substr(0, fullName.find('/'));
    size_t dot = outer.rfind('.');
    if (dot == std::string_view::npos) return {"", std::string(fullName)};
    return {std::string(fullName.substr(0, dot)), std::string(fullName.substr(dot + 1))};
}

MonoClass* ClassInImage(MonoImage* image, std::string_view fullName) {
    auto [ns, name] = SplitName(fullName);
    std::string_view rest = name;
    size_t slash = rest.find('/');
    MonoClass* k = mono_class_from_name(image, ns.c_str(), std::string(rest.substr(0, slash)).c_str());
    while (k && slash != std::string_view::npos) {
        rest = rest.substr(slash + 1);
        slash = rest.find('/');
        std::string part(rest.substr(0, slash));
        MonoClass* found = nullptr;
        void* iter = nullptr;
        while (MonoClass* n = mono_class_get_nested_types(k, &iter))
            if (part == mono_class_get_name(n)) found = n;
        k = found;
    }
    return k;
}

std::filesystem::path BridgeFile() {
    std::error_code ec;
    std::filesystem::path packaged = engine::paths::PackageFolder() / "managed" / "ScriptBridge.dll";
    if (std::filesystem::is_regular_file(packaged, ec)) return packaged;
#ifdef CORV_SCRIPT_BRIDGE_BUILT
    return CORV_SCRIPT_BRIDGE_BUILT;
#else
    return packaged;
#endif
}

void NativeLog(int level, MonoString* text) {
    engine::LogLevel l = level <= 0   ? engine::LogLevel::Debug
                         : level == 1 ? engine::LogLevel::Info
                         : level == 2 ? engine::LogLevel::Warning
                                      : engine::LogLevel::Error;
    engine::Log(l, ScriptRuntime::FromMono(text));
}

}  // namespace

GcHandle::GcHandle(MonoObject* obj) : handle_(obj ? mono_gchandle_new(obj, 0) : 0) {}
GcHandle::~GcHandle() {
    if (handle_) mono_gchandle_free(handle_);
}
GcHandle& GcHandle::operator=(GcHandle&& o) noexcept {
    if (this != &o) {
        if (handle_) mono_gchandle_free(handle_);
        handle_ = o.handle_;
        o.handle_ = 0;
    }
    return *this;
}
MonoObject* GcHandle::get() const { return handle_ ? mono_gchandle_get_target(handle_) : nullptr; }

ScriptRuntime& ScriptRuntime::Get() {
    static std::once_flag once;
    std::call_once(once, [] {
        gScriptThread = std::this_thread::get_id();
        gRuntime = new ScriptRuntime();  // lives for the process: the runtime cannot be started twice
    });
    return *gRuntime;
}

bool ScriptRuntime::Started() { return gRuntime != nullptr; }

bool ScriptRuntime::OnScriptThread() { return gRuntime && std::this_thread::get_id() == gScriptThread; }

ScriptRuntime::ScriptRuntime() {
    mono_config_parse(nullptr);
    domain_ = mono_jit_init_version("corv_scripts", "v4.0.30319");
    if (!domain_) throw ScriptException("", "the .NET runtime did not start");
    AddInternalCall("Corv.Native::Log", reinterpret_cast<const void*>(&NativeLog));
    engine::LogInfo("scripthost: .NET runtime started");
}

MonoImage* ScriptRuntime::BridgeImage() {
    if (!bridge_) {
        MonoAssembly* a = LoadAssemblyFile(BridgeFile());
        bridge_ = mono_assembly_get_image(a);
    }
    return bridge_;
}

MonoAssembly* ScriptRuntime::LoadAssembly(std::span<const std::uint8_t> bytes, const std::string& name) {
    RequireScriptThread("LoadAssembly");
    if (bytes.empty()) throw ScriptException("", "empty assembly " + name);
    MonoImageOpenStatus status = MONO_IMAGE_OK;
    // need_copy: the runtime keeps its own copy of the bytes.
    MonoImage* image = mono_image_open_from_data_with_name(
        reinterpret_cast<char*>(const_cast<std::uint8_t*>(bytes.data())), static_cast<uint32_t>(bytes.size()), 1,
        &status, 0, name.c_str());
    if (!image || status != MONO_IMAGE_OK)
        throw ScriptException("", fmt::format("{} is no assembly ({})", name, mono_image_strerror(status)));
    MonoAssembly* assembly = mono_assembly_load_from_full(image, name.c_str(), &status, 0);
    if (!assembly || status != MONO_IMAGE_OK) {
        mono_image_close(image);
        throw ScriptException("", fmt::format("{} cannot be loaded ({})", name, mono_image_strerror(status)));
    }
    ScriptImages().push_back(mono_assembly_get_image(assembly));
    return assembly;
}

MonoAssembly* ScriptRuntime::LoadAssemblyFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ScriptException("", "cannot read " + file.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return LoadAssembly(bytes, file.string());
}

MonoClass* ScriptRuntime::FindClass(std::string_view fullName) const {
    auto& images = ScriptImages();
    for (auto it = images.rbegin(); it != images.rend(); ++it)
        if (MonoClass* k = ClassInImage(*it, fullName)) return k;
    return nullptr;
}

bool ScriptRuntime::IsScriptClass(MonoClass* klass) const {
    MonoImage* image = mono_class_get_image(klass);
    if (image == bridge_ || image == mono_get_corlib()) return false;
    for (MonoImage* i : ScriptImages())
        if (i == image) return true;
    return false;
}

MonoMethod* ScriptRuntime::FindMethod(MonoClass* klass, std::string_view name, int paramCount) const {
    const std::string n(name);
    for (MonoClass* k = klass; k; k = mono_class_get_parent(k)) {
        if (k != klass && !IsScriptClass(k)) break;
        if (MonoMethod* m = mono_class_get_method_from_name(k, n.c_str(), paramCount)) return m;
    }
    return nullptr;
}

MonoObject* ScriptRuntime::Invoke(MonoMethod* method, void* obj, void** args) {
    RequireScriptThread("Invoke");
    if (!method) throw ScriptException("", "no method");
    MonoObject* exc = nullptr;
    MonoObject* result = mono_runtime_invoke(method, obj, args, &exc);
    if (exc) throw ToException(exc);
    return result;
}

MonoObject* ScriptRuntime::New(MonoClass* klass) {
    RequireScriptThread("New");
    MonoObject* obj = mono_object_new(domain_, klass);
    if (!obj) throw ScriptException("", "cannot create " + ClassFullName(klass));
    if (MonoMethod* ctor = mono_class_get_method_from_name(klass, ".ctor", 0)) Invoke(ctor, obj, nullptr);
    else mono_runtime_object_init(obj);
    return obj;
}

void ScriptRuntime::AddInternalCall(const char* name, const void* fn) { mono_add_internal_call(name, fn); }

MonoString* ScriptRuntime::ToMono(std::string_view text) const {
    return mono_string_new_len(domain_, text.data(), static_cast<unsigned>(text.size()));
}

std::string ScriptRuntime::FromMono(MonoString* s) {
    if (!s) return {};
    char* utf8 = mono_string_to_utf8(s);
    std::string out = utf8 ? utf8 : "";
    mono_free(utf8);
    return out;
}

std::string ScriptRuntime::ClassFullName(MonoClass* klass) {
    if (!klass) return {};
    std::string ns = mono_class_get_namespace(klass);
    std::string name = mono_class_get_name(klass);
    return ns.empty() ? name : ns + "." + name;
}

ScriptException ScriptRuntime::ToException(MonoObject* exc) {
    MonoClass* k = mono_object_get_class(exc);
    std::string message;
    if (MonoMethod* get = mono_class_get_method_from_name(mono_get_exception_class(), "get_Message", 0)) {
        MonoObject* inner = nullptr;
        MonoObject* m = mono_runtime_invoke(get, exc, nullptr, &inner);
        if (!inner && m) message = FromMono(reinterpret_cast<MonoString*>(m));
    }
    return ScriptException(ClassFullName(k), message);
}

}  // namespace scripthost
