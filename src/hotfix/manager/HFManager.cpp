#include "hotfix/HFManager.h"

#include <exception>
#include <filesystem>

#include "engine/Log.h"
#include "engine/asset/Resources.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/render/Shader.h"
#include "engine/web/WebRequest.h"
#include "hotfix/Hook.h"
#include "hotfix/ScriptBackend.h"
#include "resources/bundles/AssetbundlePath.h"
#include "resources/downloads/UpManager.h"
#include "resources/update/UpdateManager.h"

namespace ILH {
namespace {

HFManager* gInstance = nullptr;
// The domain lives for the process once the first load has started, runtime or not.
bool gDomain = false;

constexpr const char* kCryptKeySetting = "HotFix.CryptKey";

}  // namespace

CORV_TYPE(ILH::HFManager, engine::Behaviour, engine::Field("activeObjects", &HFManager::activeObjects));

HFManager::HFManager() {
    if (!gInstance) gInstance = this;
}
HFManager::~HFManager() {
    if (gInstance == this) gInstance = nullptr;
}

HFManager* HFManager::Instance() {
    CORV_HOTFIX_HOOK(HFManager*, "__ILH_HFManager__get_Instance_HFManager__Delegate", nullptr);
    return gInstance;
}

bool HFManager::HasDomain() {
    CORV_HOTFIX_HOOK(bool, "__ILH_HFManager__HasDomain_Boolean__Delegate", nullptr);
    return gDomain;
}

void HFManager::ResetForTests() {
    CORV_HOTFIX_HOOK(void, "__ILH_HFManager__ResetForTests_Void__Delegate", nullptr);
    gDomain = false;
    dllVer.clear();
}

void HFManager::Awake() {
    CORV_HOTFIX_HOOK(void, "__ILH_HFManager__Awake_Void__Delegate", this);
    if (gInstance && gInstance != this) {
        // The update scene loaded again (a restart): the living manager runs its end again.
        gInstance->RunUpdateStepEnd();
        engine::Destroy(gameObject());
        return;
    }
    gInstance = this;
    owner_ = true;
    engine::DontDestroyOnLoad(gameObject());
}

void HFManager::Start() {
    CORV_HOTFIX_HOOK(void, "__ILH_HFManager__Start_Void__Delegate", this);
    if (owner_) RunUpdateStepEnd();
}

void HFManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__ILH_HFManager__OnDestroy_Void__Delegate", this);
    if (gInstance == this) gInstance = nullptr;
}

void HFManager::RunUpdateStepEnd() {
    CORV_HOTFIX_HOOK(void, "__ILH_HFManager__RunUpdateStepEnd_Void__Delegate", this);
    StartCoroutine(UpdateStepEnd());
}

engine::Routine HFManager::UpdateStepEnd() {
    // One frame, so that the game manager and the update manager of the same scene are up.
    // An update manager calls Load at the end of its steps; without one the steps end here.
    co_await engine::NextFrame{};
    if (UpdateManager::Instance()) co_return;
    if (HFManager* m = gInstance) m->Load();
}

void HFManager::Load() {
    CORV_HOTFIX_HOOK(void, "__ILH_HFManager__Load_Void__Delegate", this);
    if (gDomain) {
        if (!loading_) OnHFLoaded(false);
        return;
    }
    if (loading_) return;
    loading_ = true;
    StartCoroutine(LoadHFAssembly());
}

engine::Routine HFManager::LoadHFAssembly() {
    CORV_HOTFIX_HOOK(engine::Routine, "__ILH_HFManager__LoadHFAssembly_IEnumerator__Delegate", this);
    return LoadHFAssemblySteps();
}

engine::Routine HFManager::LoadHFAssemblySteps() {
    engine::LogInfo("ILH Begin Load");
    co_await engine::WaitForSeconds{1.1f};
    ScriptBackend* backend = GetScriptBackend();
    gDomain = true;
    if (backend) {
        try {
            backend->CreateDomain();
        } catch (const std::exception& e) {
            engine::LogErrorF("ILH: the script runtime did not start: {}", e.what());
            backend = nullptr;
        }
    }
    co_await LoadHFFile([backend](std::vector<std::uint8_t> assembly, std::vector<std::uint8_t>) {
        if (!backend) {
            engine::LogError("ILH: no script runtime in this build; the script is not loaded");
            return;
        }
        backend->LoadAssembly(assembly);
    });
    co_await InitializeSkelder();
    co_await engine::NextFrame{};
    engine::LogInfo("ILH Loaded");
    engine::GC::Collect();
    co_await engine::WaitForSeconds{0.2f};
    loading_ = false;
    OnHFLoaded(true);
}

std::string HFManager::FileName() {
    CORV_HOTFIX_HOOK(std::string, "__ILH_HFManager__FileName_String__Delegate", nullptr);
    return AssetBundles::AssetbundleConst::DirTexture() + "hf.corvpak";
}

std::string HFManager::CryptKey() {
    CORV_HOTFIX_HOOK(std::string, "__ILH_HFManager__CryptKey_String__Delegate", nullptr);
    return engine::Settings::GetString(kCryptKeySetting, CORV_HOTFIX_CRYPT_KEY);
}

HFFileContent HFManager::OpenHFFile(std::span<const std::uint8_t> fileBytes) {
    CORV_HOTFIX_HOOK(HFFileContent, "__ILH_HFManager__OpenHFFile_List_HFFileContent__Delegate", nullptr, fileBytes);
    return ReadHFFile(fileBytes, CryptKey(), TrustedPublicKey());
}

engine::Routine HFManager::LoadHFFile(LoadedAction doneAct) {
    CORV_HOTFIX_HOOK(engine::Routine, "__ILH_HFManager__LoadHFFile_Action_IEnumerator__Delegate", this, doneAct);
    return LoadHFFileSteps(std::move(doneAct));
}

engine::Routine HFManager::LoadHFFileSteps(LoadedAction doneAct) {
    const std::string name = FileName();
    std::error_code ec;
    std::string url;
    if (std::filesystem::is_regular_file(UpManager::LocalAssetsPath() + name, ec)) {
        url = "file:///" + UpManager::LocalAssetsPath() + name;
        engine::LogInfo("ILH Load From Local");
    } else {
        url = AssetBundles::AssetbundlePath::GetStreammingAssetsAssetBundlePath(
            AssetBundles::AssetbundleConst::DirTexture(), "hf.corvpak");
        if (url.find("://") == std::string::npos) url = "file:///" + url;
        engine::LogInfo("ILH Load From StreamingAsset");
    }
    auto request = engine::WebRequest::Get(url)->Send();
    while (!request->isDone()) co_await engine::NextFrame{};
    if (!request->error().empty()) {
        engine::LogError(request->error());
        ShowProcessText("can not find ilh file");
        co_return;
    }
    std::vector<std::uint8_t> bytes = request->bytes();
    request->Dispose();
    // Everything is checked here, before the bundle parser or the runtime sees a byte.
    HFFileContent content = OpenHFFile(bytes);
    std::string error;
    switch (content.status) {
        case HFFileContent::Status::CryptFailed:
            co_return;
        case HFFileContent::Status::FileError:
            engine::LogWarningF("ILH: script file refused: {}", content.detail);
            error = "ilh file error";
            break;
        case HFFileContent::Status::DataError:
            error = "ilh data error";
            break;
        case HFFileContent::Status::Ok:
            try {
                if (doneAct) doneAct(std::move(content.assembly), {});
            } catch (const std::exception& e) {
                // A bad assembly must not stop the sequence: the client goes on without it.
                engine::LogErrorF("ILH: the script assembly cannot be loaded: {}", e.what());
            }
            co_return;
    }
    engine::LogError(error);
    ShowProcessText(error);
}

engine::Routine HFManager::InitializeSkelder() {
    CORV_HOTFIX_HOOK(engine::Routine, "__ILH_HFManager__InitializeSkelder_IEnumerator__Delegate", this);
    return InitializeSkelderSteps();
}

engine::Routine HFManager::InitializeSkelderSteps() {
    // The slot shapes in the first frame, everything else in the next. A failure is logged
    // and the load goes on (the entry then finds what was registered).
    ScriptBackend* backend = GetScriptBackend();
    if (!backend || !backend->HasDomain()) co_return;
    try {
        backend->InitializeSlots();
    } catch (const std::exception& e) {
        engine::LogErrorF("ILH: registrations stopped: {}", e.what());
        co_return;
    }
    co_await engine::NextFrame{};
    try {
        backend->InitializeRegistrations();
    } catch (const std::exception& e) {
        engine::LogErrorF("ILH: registrations stopped: {}", e.what());
    }
}

void HFManager::OnHFLoaded(bool firstLoad) {
    CORV_HOTFIX_HOOK(void, "__ILH_HFManager__OnHFLoaded_Boolean_Void__Delegate", this, firstLoad);
    if (firstLoad) {
        for (auto& go : activeObjects)
            if (go) go->SetActive(true);
        try {
            InvokeStatic("GameDllMain", "Start", {});  // the program's static-call door, as every caller uses it
        } catch (const std::exception& e) {
            // Logged and passed over: the client must still reach the login step.
            engine::LogErrorF("ILH: the script's entry failed: {}", e.what());
        }
        if (ScriptBackend* backend = GetScriptBackend(); backend && backend->HasDomain()) {
            try {
                dllVer = backend->DllVer();
            } catch (const std::exception& e) {
                engine::LogErrorF("ILH: script version unreadable: {}", e.what());
            }
        }
    }
    try {
        TestHF();
    } catch (const std::exception& e) {
        engine::LogErrorF("ILH: TestHF failed: {}", e.what());
    }
    engine::LogInfo("ver " + dllVer);
    engine::Shader::SetGlobalFloat("Lighteness", 1.0f);
    if (UpdateManager* um = UpdateManager::Instance()) {
        um->SetSptVersion(dllVer);
        um->SetVersionTip();
    }
    if (AfterScripts) AfterScripts();
    else engine::LogWarning("HFManager: nothing follows the update step");
}

void HFManager::OnPreloadDone() {
    CORV_HOTFIX_HOOK(void, "__ILH_HFManager___OnHFLoaded_m__0_Void__Delegate", nullptr);
    if (AfterPreload) AfterPreload();
    else engine::LogWarning("HFManager: nothing follows the preload");
}

std::vector<std::uint8_t> HFManager::CryptBytes(const std::vector<std::uint8_t>& inputBytes, const std::string& sKey,
                                                bool encrypt) {
    CORV_HOTFIX_HOOK(std::vector<std::uint8_t>, "__ILH_HFManager__CryptBytes_Byte_arr__String_Boolean_Byte_arr___Delegate",
                     nullptr, inputBytes, sKey, encrypt);
    return DesCrypt(inputBytes, sKey, encrypt);
}

void HFManager::ShowProcessText(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__ILH_HFManager__ShowProcessText_String_Void__Delegate", this, text);
    if (UpdateManager* um = UpdateManager::Instance()) um->ShowCurrentProgressLabel(text);
}

void HFManager::TestHF() {
    CORV_HOTFIX_HOOK(void, "__ILH_HFManager__TestHF_Void__Delegate", this);
    engine::LogError("No ILH");
}

std::any HFManager::InvokeStatic(const std::string& typeName, const std::string& funcName, const std::vector<std::any>& p) {
    CORV_HOTFIX_HOOK(std::any, "__ILH_HFManager__InvokeStatic_String_String_Object_arr__Object__Delegate", nullptr,
                     typeName, funcName, p);
    if (engine::TypeRegistry::Find(typeName)) return engine::TypeRegistry::InvokeStatic(typeName, funcName, p);
    if (HFManager* m = gInstance) return m->Invoke(typeName, funcName, p);
    engine::LogWarningF("InvokeStatic {}.{}: no compiled class and no hot-fix manager", typeName, funcName);
    return {};
}

std::any HFManager::Invoke(const std::string& typeName, const std::string& funcName, const std::vector<std::any>& p) {
    CORV_HOTFIX_HOOK(std::any, "__ILH_HFManager__Invoke_String_String_Object_arr__Object__Delegate", this, typeName,
                     funcName, p);
    ScriptBackend* backend = GetScriptBackend();
    if (!gDomain || !backend || !backend->HasDomain()) {
        engine::LogWarningF("Invoke {}.{}: no script domain", typeName, funcName);
        return {};
    }
    return backend->Invoke(typeName, funcName, p);
}

std::shared_ptr<void> HFManager::CreateInstanceAs(const std::string& typeName, const std::type_info& base) {
    CORV_HOTFIX_HOOK(std::shared_ptr<void>, "__ILH_HFManager__CreateInstanceAs_String_Object_Void__Delegate", this,
                     typeName, base);
    ScriptBackend* backend = GetScriptBackend();
    if (!gDomain || !backend || !backend->HasDomain()) {
        engine::LogWarningF("CreateInstance {}: no script domain", typeName);
        return nullptr;
    }
    return backend->CreateInstance(typeName, base);
}

}  // namespace ILH
