#pragma once
// The hot-fix manager: one behaviour that lives across scene loads (the update scene's loads
// run their routine on it). At the end of the update step `Load` reads the signed script
// file, hands the assembly to the script runtime, makes the registrations and runs the
// script's entry; then what follows the scripts runs: the preload sequence and the login
// step, which the layers above install at start-up (AfterScripts).
// Defined in the hotfix_manager layer (src/hotfix/manager).
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/HFFile.h"

namespace engine {
class GameObject;
}

namespace ILH {

class HFManager : public engine::Behaviour {
public:
    using LoadedAction = std::function<void(std::vector<std::uint8_t>, std::vector<std::uint8_t>)>;

    HFManager();
    ~HFManager() override;

    // The single manager, or null.
    static HFManager* Instance();

    // What follows the scripts: the preload sequence, whose done action is OnPreloadDone.
    static inline std::function<void()> AfterScripts;
    // The preload's done action, patchable on its own: what AfterPreload gives (the
    // announcement fetch, then the login step).
    static void OnPreloadDone();
    static inline std::function<void()> AfterPreload;

    // Objects switched on after the first load of the script.
    std::vector<engine::Ref<engine::GameObject>> activeObjects;
    // The script's version text; set by the script's entry (read back from it).
    static inline std::string dllVer;

    // Starts the load, or (once a domain exists) redoes its end.
    void Load();
    // Whether the script domain exists (the first load has started).
    static bool HasDomain();

    // A static method by type and method name: compiled class first, the script's otherwise.
    static std::any InvokeStatic(const std::string& typeName, const std::string& funcName, const std::vector<std::any>& p);
    // A static method of a script class; nothing (logged) before the domain exists.
    std::any Invoke(const std::string& typeName, const std::string& funcName, const std::vector<std::any>& p);
    // An object of the script class as the compiled base T; null (logged) before the domain
    // exists or when there is no such class.
    template <class T>
    std::shared_ptr<T> CreateInstance(const std::string& typeName) {
        return std::static_pointer_cast<T>(CreateInstanceAs(typeName, typeid(T)));
    }
    std::shared_ptr<void> CreateInstanceAs(const std::string& typeName, const std::type_info& base);

    // DES-CBC/PKCS#7, key and IV the key's ASCII bytes; empty (logged) on any failure.
    static std::vector<std::uint8_t> CryptBytes(const std::vector<std::uint8_t>& inputBytes, const std::string& sKey,
                                                bool encrypt);
    void ShowProcessText(const std::string& text);
    // Logs "No ILH"; the script replaces it to show that patching works.
    void TestHF();
    void OnHFLoaded(bool firstLoad);

    engine::Routine LoadHFAssembly();
    engine::Routine LoadHFFile(LoadedAction doneAct);
    engine::Routine InitializeSkelder();

    // The script file's bytes as the client reads them (decryption with the setting
    // "HotFix.CryptKey", header, signature against the trusted key, bundle).
    static HFFileContent OpenHFFile(std::span<const std::uint8_t> fileBytes);
    // The DES key of the script file: the setting "HotFix.CryptKey", by default the build's.
    static std::string CryptKey();
    // "texture/hf.corvpak" (or "texture_low/..." on a small device that prefers low textures).
    static std::string FileName();

    // Forgets that a load happened (tests: the runtime itself stays for the process).
    static void ResetForTests();

    // Runs the end of the update step (again after a restart of the update scene).
    void RunUpdateStepEnd();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static engine::Routine UpdateStepEnd();
    // The routines' steps (the patchable methods above return these).
    engine::Routine LoadHFAssemblySteps();
    engine::Routine LoadHFFileSteps(LoadedAction doneAct);
    engine::Routine InitializeSkelderSteps();
    bool owner_ = false;
    bool loading_ = false;
};

}  // namespace ILH

// Code written before the manager moved into its namespace.
using ILH::HFManager;
