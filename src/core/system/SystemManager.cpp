/*
 * Ties the one live manager to the rest of the client: Awake publishes it as the shared instance,
 * reads the service addresses and hands the network, login and platform layers small callbacks
 * that find it again on each call. The remaining methods work on the state it holds, namely the
 * language database, the account credentials and the character list. Database setup has an order:
 * a database must be set before BindDB, which passes on the importer flag and then initialises it.
 * Work that spans frames runs as routines started on the manager, among them the asset version
 * check, which can end in a dialog leading back to the update step.
 */
#include "core/system/SystemManager.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "core/data/GameData.h"
#include "core/game/GameErrorDialog.h"
#include "core/game/GameManager.h"
#include "core/game/GameStepManager.h"
#include "core/game/Loading.h"
#include "core/game/LoadingPad.h"
#include "common/GameTexts.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/TypeRegistry.h"
#include "engine/sdk/JavaBridge.h"
#include "engine/web/WebRequest.h"
#include "features/role/RoleInfo.h"
#include "hotfix/HFManager.h"
#include "hotfix/Hook.h"
#include "net/Connection.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "platform/SystemSettingController.h"
#include "world/entity/PlayerManager.h"

// The quoted names are plain strings, so renaming a member does not change the name it is
// registered under. server_config_url is not in the list; Awake looks it up in the settings.
CORV_TYPE(SystemManager, engine::Behaviour, Field("Login_url", &SystemManager::Login_url),
          Field("Reg_url", &SystemManager::Reg_url), Field("Sdk_login_url", &SystemManager::Sdk_login_url),
          Field("Agent", &SystemManager::Agent), Field("SdkType", &SystemManager::SdkType),
          Field("isLoginSDK", &SystemManager::isLoginSDK), Field("TestServerNo", &SystemManager::TestServerNo),
          Field("GameName", &SystemManager::GameName),
          Field("disableDynamicLoadAtlas", &SystemManager::disableDynamicLoadAtlas),
          Field("disableCsvImporter", &SystemManager::disableCsvImporter),
          Field("Securitykey", &SystemManager::Securitykey), Field("Securitytype", &SystemManager::Securitytype),
          Field("language", &SystemManager::language));

namespace {
// The comparison is strict, so a device reporting exactly 1600 does not count as low.
constexpr int kLowMemoryMB = 1600;
}  // namespace

std::function<void()> SystemManager::LowMemoryTips;

SystemManager::SystemManager() = default;

// Clears the shared pointer just when it still points here, so destroying an old manager cannot
// wipe out a newer one that has taken its place. OnDestroy makes the same check, and whichever
// runs second finds nothing to clear.
SystemManager::~SystemManager() {
    if (instance == this) instance = nullptr;
}

void SystemManager::Awake() {
    // The slot string spells out the class, method, parameter types and return type, so it has to
    // match the signature. Static methods pass nullptr where this one passes the object.
    CORV_HOTFIX_HOOK(void, "__SystemManager__Awake_Void__Delegate", this);
    instance = this;
    deviceModel = engine::Device::DeviceModel();
    HasNotchInPhone = SystemSettingController::hasNotchInPhone();
    // The endpoints are configuration: a setting (the command line writes it) wins over the scene.
    auto fromSettings = [](const char* key, std::string& field) {
        // Without the key, the field keeps the value it already had.
        if (engine::Settings::HasKey(key)) field = engine::Settings::GetString(key, field);
    };
    fromSettings(kLoginUrlKey, Login_url);
    fromSettings(kSdkLoginUrlKey, Sdk_login_url);
    fromSettings(kRegUrlKey, Reg_url);
    fromSettings(kServerConfigUrlKey, server_config_url);
    // An empty address is only reported; start-up carries on and the links below are still wired.
    if (server_config_url.empty()) engine::LogWarning("web service: no address (--web-service-url), its requests are not sent");
    WireNetworkLinks();
}

// The callbacks capture nothing and look up the instance when called, so they stay valid after the
// manager is gone or replaced. Without a manager the role id and connection flag read as 0, and
// the setters do nothing.
void SystemManager::WireNetworkLinks() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__WireNetworkLinks_Void__Delegate", nullptr);
    auto& l = NetSocket::NetworkManager::links();
    l.userName = [] { return Username; };
    l.roleId = [] { return instance ? instance->cid : 0; };
    l.connectionFlag = [] { return instance ? instance->ConnectionFlag : 0; };
    l.setLogined = [](bool on) {
        if (instance) instance->IsLogined = on;
    };
    l.languageText = [](const std::string& group, const std::string& key) {
        return common::GameTexts::Language(group, key);
    };
    LoginSession::links().enterServer = [](const Json& data) { EnterServer(data); };
    auto& p = PlatformSdkManager::links();
    p.sdkChangeAccount = [] {
        if (instance) instance->SdkChangeAccount();
    };
    // This link receives the server entry as text, unlike the login link above, so it is parsed
    // here before both meet in EnterServer.
    p.enterServer = [](const std::string& text) {
        // The false argument turns parse exceptions off: malformed text gives a discarded value,
        // tested next. Valid JSON that is not an object, such as an array, is turned away too.
        auto entry = nlohmann::json::parse(text, nullptr, false);
        if (entry.is_discarded() || !entry.is_object()) {
            engine::LogError("CheckServerCanLogin: the server entry is not a JSON object");
            return;
        }
        EnterServer(entry);
    };
}

void SystemManager::Start() { CORV_HOTFIX_HOOK(void, "__SystemManager__Start_Void__Delegate", this); }

void SystemManager::Update() {
    // The phone's back key.
    if (engine::Input::GetKey(engine::KeyCode::Escape)) ShowExit();
}

void SystemManager::OnDestroy() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__OnDestroy_Void__Delegate", this);
    if (instance == this) instance = nullptr;
}

// Language database.

std::string SystemManager::GetCurrentLanguageFileName(const std::string& _name) {
    CORV_HOTFIX_HOOK(std::string, "__SystemManager__GetCurrentLanguageFileName_String_String__Delegate", nullptr,
                     _name);
    DataBase* db = database();
    // With no database the name comes back unchanged, so callers can ask before one is set.
    if (!db) return _name;
    return db->GetCurrentLanguageFileName(_name);
}

void SystemManager::SetDatabase(std::shared_ptr<DataBase> db) {
    CORV_HOTFIX_HOOK(void, "__SystemManager__SetDatabase_DataBase_Void__Delegate", this, db);
    // A null is ignored, so this call cannot be used to drop the database already held.
    if (!db) return;
    m_database = std::move(db);
}

void SystemManager::setDatabaseStatus() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__setDatabaseStatus_Void__Delegate", this);
    if (m_database) m_database->disableCsvImporter = disableCsvImporter;
}

void SystemManager::InitialDatebase() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__InitialDatebase_Void__Delegate", this);
    // The database is a plain object here: the one held (set by the preload) is kept as it is.
    if (!m_database) return;
    setDatabaseStatus();
}

void SystemManager::BindDB() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__BindDB_Void__Delegate", this);
    // Comes first so that the importer flag is already on the database when Initial runs.
    InitialDatebase();
    if (m_database) m_database->Initial();
}

// Answers with the notch flag stored by Awake, whatever the phone's model.
bool SystemManager::isAppleX() {
    CORV_HOTFIX_HOOK(bool, "__SystemManager__isAppleX_Boolean__Delegate", nullptr);
    return HasNotchInPhone;
}

// Below 1 the action runs inside this call, before it returns; otherwise the caller continues
// first.
void SystemManager::DelayAction(int32_t framTimes, std::function<void()> action) {
    CORV_HOTFIX_HOOK(void, "__SystemManager__DelayAction_Int32_Action_Void__Delegate", this, framTimes, action);
    if (framTimes < 1) {
        if (action) action();
        return;
    }
    // A routine of this manager: it dies with the manager's object, dropping the action.
    StartCoroutine(DelayActionRoutine(framTimes, std::move(action)));
}

// The parameters are taken by value so they live in the routine across its waits. With framTimes 2
// it waits, counts to 1, waits, counts to 0, and then runs the action.
engine::Routine SystemManager::DelayActionRoutine(int32_t framTimes, std::function<void()> action) {
    while (framTimes >= 1) {
        co_await engine::NextFrame{};
        --framTimes;
    }
    // Calling an empty std::function would throw, hence the test.
    if (action) action();
}

std::any SystemManager::InvokeDllStatic(const std::string& typeName, const std::string& funcName,
                                        const std::vector<std::any>& p) {
    CORV_HOTFIX_HOOK(std::any, "__SystemManager__InvokeDllStatic_String_String_Object_arr__Object__Delegate", nullptr,
                     typeName, funcName, p);
    return ILH::HFManager::InvokeStatic(typeName, funcName, p);
}

void SystemManager::OnUIEvent(const std::string& text, const std::string& p1, const std::string& p2,
                              const std::string& p3) {
    CORV_HOTFIX_HOOK(void, "__SystemManager__OnUIEvent_String_Object_Object_Object_Void__Delegate", this, text, p1,
                     p2, p3);
    engine::LogInfoF("OnUIEvent {}, {}, {}, {}", text, p1, p2, p3);
}

bool SystemManager::IslowMemoryDevice() {
    CORV_HOTFIX_HOOK(bool, "__SystemManager__IslowMemoryDevice_Boolean__Delegate", nullptr);
    return engine::Device::SystemMemoryMB() < kLowMemoryMB;
}

void SystemManager::LowMemoryTipsAction() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__LowMemoryTipsAction_Void__Delegate", nullptr);
}

// Account switching.

void SystemManager::switchAccount(bool needLogout) {
    // The SDK's logout callback runs before the credentials are reset, and the actual logout
    // request, if wanted, after.
    CORV_HOTFIX_HOOK(void, "__SystemManager__switchAccount_Boolean_Void__Delegate", this, needLogout);
    auto* sdk = PlatformSdkManager::Instance();
    if (sdk) sdk->LogOutCallBack();
    Username = kGetList;
    Password = kGetList;
    if (needLogout && sdk) sdk->OnClickLogout();
}

void SystemManager::ChangetoLogin() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__ChangetoLogin_Void__Delegate", this);
    if (auto* steps = GameStepManager::Current()) steps->ChangeGameStep(eGameStep::LoginStep);
}

void SystemManager::SdkChangeAccount() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__SdkChangeAccount_Void__Delegate", this);
    // Passing false leaves out OnClickLogout; the logout callback and the credential reset still
    // happen.
    switchAccount(false);
    if (auto* steps = GameStepManager::Current()) steps->ChangeGameLoginStep();
}

// Copies the live role's figures into its entry in the character list, matched by cid. Without a
// live role the list stays as it is.
void SystemManager::UpdateCharInfo() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__UpdateCharInfo_Void__Delegate", this);
    const RoleInfo* role = PlayerManager::characterInfo;
    if (!role) return;
    for (CharInfo& c : mCharList) {
        if (uint32_t(c.cid) != role->cid) continue;
        c.camp = role->camp;
        c.carr = uint16_t(role->CAREER);
        // The cast through 16 bits keeps only the low part of a larger value: 70000 would become
        // 4464.
        c.lvl = int32_t(uint16_t(role->level));
        c.clvl = uint32_t(uint16_t(role->ZzLevel));
        // The server clock is divided by 1000 and the fraction dropped, so 1999 is stored as 1.
        c.last = uint32_t(NetSocket::Connection::cur_server_tm() / 1000);
    }
}

void SystemManager::SetDefault() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__SetDefault_Void__Delegate", this);
    IsFirstEnterMapScene = false;
    if (PlayerManager::characterInfo) PlayerManager::characterInfo->cur_mission_id = 0;
}

// Server asset version.

void SystemManager::CompareServerAssetVersion() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__CompareServerAssetVersion_Void__Delegate", this);
    if (!GameData::Enable_UpdateResources || GameData::ServerGameConfigUrl.empty()) return;
    // The routine gets its own copy, so a later change of the static address affects neither the
    // download nor its error messages.
    std::string url = GameData::ServerGameConfigUrl;
    StartCoroutine(CompareServerAssetVersionRoutine(std::move(url)));
}

engine::Routine SystemManager::CompareServerAssetVersionRoutine(std::string url) {
    auto req = engine::WebRequest::Get(url)->Send();
    co_await req;
    // Error and body are copied out before Dispose, so nothing below depends on the request.
    const std::string error = req->error();
    const std::string body = req->text();
    req->Dispose();
    if (!error.empty()) {
        engine::LogError("CompareServerAssetVersion Failed: Download GameConfig failed , Url:" + url);
        co_return;
    }
    if (body.empty()) {
        engine::LogError("CompareServerAssetVersion Failed: Empty GameConfig , Url:" + url);
        co_return;
    }
    auto config = nlohmann::json::parse(body, nullptr, false);
    if (config.is_discarded() || !config.is_object()) {
        engine::LogError("CompareServerAssetVersion Failed: GameConfig is not a JSON object , Url:" + url);
        co_return;
    }
    // Zero stands for no version given: a config without assetVersion leaves it so, and the check
    // ends quietly further down.
    int64_t serverVersion = 0;
    if (auto it = config.find("assetVersion"); it != config.end()) {
        // A decimal integer in a JSON string; anything else ends the check with an error.
        if (!it->is_string()) {
            engine::LogError("CompareServerAssetVersion Failed: assetVersion is not a text , Url:" + url);
            co_return;
        }
        const std::string& text = it->get_ref<const std::string&>();
        size_t used = 0;
        // stoll throws when there are no leading digits or the number does not fit; both cases end
        // up as used = 0.
        try {
            serverVersion = std::stoll(text, &used, 10);
        } catch (const std::exception&) {
            used = 0;
        }
        // The whole text must be consumed: "105" uses 3 of 3 characters and passes, while "105a"
        // uses 3 of 4 and is refused.
        if (used == 0 || used != text.size()) {
            engine::LogErrorF("CompareServerAssetVersion Failed: assetVersion \"{}\" is not a number , Url:{}", text,
                              url);
            co_return;
        }
    }
    // Only a strictly newer server version goes on: with 120 here, 120 stops and 121 leads to the
    // dialog.
    if (serverVersion == 0 || serverVersion <= GameData::AssetVersion) co_return;
    // The loading panel's own dialog, reached through the panel: the dialog stays inactive until
    // first shown, so it has not set its static yet.
    LoadingPad* pad = LoadingPad::Instance();
    if (!pad || !pad->mGameErrorDialog) co_return;
    GameErrorDialog* dialog = pad->mGameErrorDialog.get();
    dialog->Show(true);
    // The callback looks up the step manager when it runs and captures nothing, so it does not
    // depend on this routine or manager still existing.
    dialog->Show(common::GameTexts::Language("updateasset", "needReloadTitle"),
                 common::GameTexts::Language("updateasset", "needReloadDesc"), "", "", true,
                 [] {
                     if (auto* steps = GameStepManager::Current()) steps->ChangeGameStep(eGameStep::UpdateStep);
                 },
                 nullptr);
}
