// Account login over HTTPS, directly or with the platform SDK's result (the login session reads
// the reply's server tables).
#include <charconv>
#include <string>

#include <nlohmann/json.hpp>

#include "common/DateTime.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "core/game/GameStepManager.h"
#include "session/JsonFields.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/sdk/CrashReporter.h"
#include "engine/web/WebRequest.h"
#include "features/login/LoginPanel.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkManager.h"
#include "resources/update/UpdateManager.h"

namespace {

using Json = nlohmann::json;
using namespace corv::jsonfields;

uint32_t NowSeconds() { return uint32_t(TimerManager::ConvertDateTimeInt(common::DateTime::LocalNow())); }

// Credentials travel only over an encrypted channel: any other endpoint is refused.
bool SecureEndpoint(const std::string& url, const char* what) {
    if (url.rfind("https://", 0) == 0) return true;
    if (url.empty())
        engine::LogErrorF("{}: no endpoint is configured (the {} setting or its command-line option)", what,
                          std::string_view(what) == "login" ? "Login_url" : "Sdk_login_url");
    else
        engine::LogErrorF("{}: refused to send credentials to a non-https endpoint", what);
    return false;
}

void ShowPanelTip(const std::string& text) {
    if (auto* panel = LoginPanel::Instance()) panel->ShowTips(text);
}

void Mask(bool on) {
    if (auto* panel = LoginPanel::Instance()) panel->HideShowMask(on);
}

// Each login reports the installed package's release as the update manager holds it.
void TakeReleaseVersion() {
    // Without an update manager ReleaseVersion keeps its last value, and the login goes on with
    // that.
    if (const UpdateManager* update = UpdateManager::Instance()) SystemManager::ReleaseVersion = update->ReleaseVersion();
}

}  // namespace

// A plain function rather than a coroutine, as it has no co_await: its body runs as soon as it is
// called and hands back the routine that _DoLoginSteps creates. Keep the steps there, so that the
// hook is met before any of them exists.
engine::Routine SystemManager::_DoLogin() {
    CORV_HOTFIX_HOOK(engine::Routine, "__SystemManager___DoLogin_IEnumerator__Delegate", this);
    return _DoLoginSteps();
}

engine::Routine SystemManager::_DoLoginSteps() {
    // Without a panel the login uses the Username and Password already held. With one, the name is
    // written to the settings before the request, so it is remembered even when the login fails;
    // the password is not written there.
    if (auto* panel = LoginPanel::Instance()) {
        Username = panel->username();
        Password = panel->password();
        engine::Settings::SetString(kLoginNameKey, Username);
        engine::Settings::Save();
    }
    // Taken once per process: later direct logins send the same time.
    if (_time == 0) _time = NowSeconds();
    TakeReleaseVersion();

    engine::WebForm form;
    form.AddField("username", Username);
    form.AddField("password", Password);
    form.AddField("agent", Agent);
    form.AddField("time", std::to_string(_time));
    if (TestServerNo != 0) form.AddField("serverno", std::to_string(TestServerNo));
    form.AddField("version", std::to_string(ReleaseVersion));
    if (!SecureEndpoint(Login_url, "login")) co_return;
    auto req = engine::WebRequest::Post(Login_url, form)->Send();
    Mask(true);
    co_await req;
    Mask(false);
    // Error and body are copied out before Dispose, because everything below works on them after
    // the request has been given up.
    const std::string error = req->error();
    const std::string body = req->text();
    req->Dispose();
    if (!error.empty()) {
        // The error names the endpoint only; the form with the password is never logged.
        engine::LogError("login: " + error);
        // An error status, a broken or refused connection or a stall would otherwise only drop
        // the mask, leaving the player to guess; the tables stay as they were.
        ShowPanelTip(common::GameTexts::Language("logintips", "loginfail"));
        co_return;
    }

    // The last argument turns parse exceptions off: broken text gives a discarded value, which the
    // next test catches together with valid JSON that is not an object, such as a bare number or
    // an array.
    Json reply = Json::parse(body, nullptr, false);
    if (reply.is_discarded() || !reply.is_object()) {
        // The player would otherwise see the mask go and nothing else happen.
        engine::LogError("login: the account service's reply is not a JSON object");
        ShowPanelTip(common::GameTexts::Language("LoginError", "BadReply"));
        co_return;
    }
    if (reply.contains("error")) {
        ShowPanelTip(common::GameTexts::Language("LoginError", "Error1"));
        co_return;
    }
    const std::string scaleText = common::GameTexts::Language("diamond", "diamondscale");
    int32_t scale = 0;
    auto [end, ec] = std::from_chars(scaleText.data(), scaleText.data() + scaleText.size(), scale);
    // DiamondScale changes only when the whole text is a number of at least 1 that fits an
    // int32_t. "10" sets 10; "10x" stops before the end, "0" is below 1 and an empty text reports
    // an error, so each of these leaves the old scale in place.
    if (ec == std::errc() && end == scaleText.data() + scaleText.size() && scale >= 1) DiamondScale = scale;
    if (BuildServerTables(reply)) FinishLogin(reply);
    co_await engine::NextFrame{};
}

engine::Routine SystemManager::_SDKDoLogin(std::string result) {
    CORV_HOTFIX_HOOK(engine::Routine, "__SystemManager___SDKDoLogin_String_IEnumerator__Delegate", this, result);
    return _SDKDoLoginSteps(result);
}

engine::Routine SystemManager::_SDKDoLoginSteps(std::string result) {
    // Renewed on every SDK login, whereas the direct login fills it only when it is zero. A direct
    // login made afterwards therefore sends this value, and EnterServer hands the same field to
    // Connect.
    _time = NowSeconds();
    TakeReleaseVersion();
    Json sdk = Json::parse(result, nullptr, false);
    // An empty result ends here too, since empty text is not valid JSON. The player sees no tip,
    // and the account fields are still untouched.
    if (sdk.is_discarded() || !sdk.is_object()) co_return;

    // Must be worked out before the next line overwrites Username. A name equal to kGetList does
    // not count as a held login.
    const bool held = !Username.empty() && Username != kGetList;
    Username = TextField(sdk, "uid");
    Password = TextField(sdk, "token");
    SDKCID = TextField(sdk, "channelid");
    // A result without a timestamp leaves the stored one alone. The form below tests the result
    // again rather than the member, so an older timestamp is not sent with a new token.
    if (sdk.contains("timestamp")) timestamp = TextField(sdk, "timestamp");
    if (held) {
        // A login is already held: the login step logs in again with the new values.
        if (auto* steps = GameStepManager::Current()) steps->ChangeGameStep(eGameStep::LoginStep);
        co_return;
    }

    engine::WebForm form;
    form.AddField("unm", Username);
    form.AddField("pwd", Password);
    form.AddField("cid", SDKCID);
    form.AddField("time", std::to_string(_time));
    form.AddField("version", std::to_string(ReleaseVersion));
    if (sdk.contains("type")) form.AddField("type", TextField(sdk, "type"));
    if (TestServerNo != 0) form.AddField("serverno", std::to_string(TestServerNo));
    if (sdk.contains("timestamp")) form.AddField("timeStamp", timestamp);
    // Optional fields are passed on under their own names, and only when the SDK supplied them; a
    // missing one is left out instead of being sent empty.
    for (const char* key : {"channel", "childergameid", "Appid"})
        if (sdk.contains(key)) form.AddField(key, TextField(sdk, key));
    if (!SecureEndpoint(Sdk_login_url, "SDK login")) co_return;
    // Only the endpoint is logged: the form carries the SDK token.
    engine::LogInfo("url:" + Sdk_login_url);
    auto req = engine::WebRequest::Post(Sdk_login_url, form)->Send();
    Mask(true);
    co_await req;
    Mask(false);
    const std::string error = req->error();
    const std::string body = req->text();
    req->Dispose();
    if (!error.empty()) {
        engine::LogError("SDK login: " + error);
        // Told to the player as for the direct login.
        ShowPanelTip(common::GameTexts::Language("logintips", "loginfail"));
        co_return;
    }
    Json reply = Json::parse(body, nullptr, false);
    // An object that holds "r" is taken as a refused login, whatever the value of "r". It gets the
    // same tip as a reply that cannot be read.
    if (reply.is_discarded() || reply.is_null() || (reply.is_object() && reply.contains("r")) || !reply.is_object()) {
        ShowPanelTip("账号或密码错误");
        co_return;
    }
    if (BuildServerTables(reply)) FinishLogin(reply);
}

void SystemManager::SwitchLogin() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__SwitchLogin_Void__Delegate", this);
    if (isLoginSDK)
        SDKDoLogin();
    else
        StartCoroutine(_DoLogin());
}

void SystemManager::SDKDoLogin() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__SDKDoLogin_Void__Delegate", this);
    auto* sdk = PlatformSdkManager::Instance();
    // A missing SDK manager or connector gives an empty result, which the routine then drops at
    // its parse step, so this needs no error path of its own.
    const std::string result = sdk && sdk->Connector() ? sdk->Connector()->ParamLogin : std::string();
    StartCoroutine(_SDKDoLogin(result));
}

void SystemManager::DoJoinGameEx() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__DoJoinGameEx_Void__Delegate", this);
    auto* sdk = PlatformSdkManager::Instance();
    // A non-empty ParamLogin means that a login result is already there, so the SDK's login is not
    // opened a second time.
    if (!sdk || !sdk->Connector() || !sdk->Connector()->ParamLogin.empty()) return;
    // The callbacks capture nothing and look up the static instance when they run, so one that
    // arrives after the manager has gone does nothing instead of using a dead pointer.
    sdk->Connector()->Login(
        [] {
            if (instance) instance->SDKDoLogin();
        },
        [] {
            if (instance) instance->SDKLoginCancel();
        });
}

void SystemManager::SDKLoginCancel() { CORV_HOTFIX_HOOK(void, "__SystemManager__SDKLoginCancel_Void__Delegate", this); }

// Both login routines end here once BuildServerTables has returned true; on false they skip it,
// and neither the crash reporter's user id nor the panel's wait view changes.
void SystemManager::FinishLogin(const Json& reply) {
    CORV_HOTFIX_HOOK(void, "__SystemManager__FinishLogin_Object_Void__Delegate", this, &reply);
    ReadAccountFacts(reply);
    engine::sdk::CrashReporter::Instance().SetUserId(Username);
    if (auto* panel = LoginPanel::Instance()) panel->ShowWait();
}
