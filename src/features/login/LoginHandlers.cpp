/*
 * Carries out the server's replies around login: the login itself, role deletion, gender
 * selection, the play-time limit and forced logout. Each action reads its message in _msg and
 * passes the result to the login session, the role screen, a system tip or the network state. The
 * helpers at the top are shared as dialog actions and tolerate a missing manager, since a message
 * can arrive while a screen or service is absent. The table at the end ties message numbers to the
 * handlers' factories.
 */
#include "features/login/LoginHandlers.h"

#include <string>

#include <nlohmann/json.hpp>

#include "common/GameTexts.h"
#include "session/GameServices.h"
#include "session/GameSteps.h"
#include "session/LoginSession.h"
#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/io/Settings.h"
#include "features/login/CharacterBuilder.h"
#include "features/login/LoginPanel.h"
#include "hotfix/Hook.h"
#include "net/MessageHandler.h"
#include "net/NetworkManager.h"
#include "ui/UIToolTipManager.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "platform/PlatformSdkConnector.h"
#include "platform/PlatformSdkManager.h"

namespace NetSocket::Handler {

namespace {

// A quit function set in the network manager's links takes precedence; the device's own quit is
// the fallback.
void QuitApplication() {
    if (auto& quit = NetworkManager::links().quitApplication)
        quit();
    else
        engine::Device::Quit();
}

void SetConnectFail() {
    if (NetworkManager* nm = NetworkManager::Instance()) nm->ChangeState(eNetworkState::ConnectFail);
}

// Used as a tip's confirm action. The block config is released before the step changes, and either
// part is skipped when its target is not set.
void BackToLoginStep() {
    if (auto& release = NetworkManager::links().releaseBlockConfigID) release();
    if (GameSteps* steps = GameServices::GameStep) steps->ChangeGameStep(eGameStep::LoginStep);
}

// A system tip with the text and the dialog's default captions; false without a tip manager
// (then nothing shows and neither action runs).
bool ShowSystemTip(const std::string& text, std::function<void()> confirm, std::function<void()> cancel) {
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips || !tips->ToolSystemTip) return false;
    tips->ToolSystemTip->Show(text, std::move(confirm), std::move(cancel));
    return true;
}

// Fixed in the code, unlike the logout texts, which SUserLogout looks up in GameTexts.
constexpr const char* kPlayTimeLimitText =
    "您已经进行了3个小时的游戏，根据国家规定，为了保护您的健康，现在强制您下线。";

// The inland record point of the login reply, when the config switches it on.
void ReportPhonePoint(int64_t userId) {
    // Only the exact text "True" switches the report on; "true", "1" or a missing row leave it
    // off. Without a connector the point is still sent, with an empty phone number.
    const T_base_general* row = LoadConfigManager::GetGeneralConfig("OpenInlandPost");
    if (!row || row->VALUE != "True") return;
    PlatformSdkManager* sdk = PlatformSdkManager::Instance();
    if (!sdk) return;
    PlatformSdkConnector* connector = sdk->Connector();
    sdk->InlandGameRecordPoint(std::to_string(userId), "Phone", connector ? connector->GetPhoneNumber() : "");
}

// FindReason takes the first row with a matching code, so a code should stand here once. An empty
// log line, as for 3 and 4, makes the logout action log the language text; it must not be null,
// because its first character is read.
constexpr SUserLogout::Reason kReasons[] = {
    {1, "其他地方登录", true, true, true},
    {2, "gm踢人", true, false, true},
    {3, "", false, false, true},
    {4, "", false, false, true},
    {5, "防沉迷", true, false, true},
    {6, "连接断开", true, true, true},
};

}  // namespace

void SUserLoginNewHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserLoginNewHandler__action_Void__Delegate", this);
    LoginSession* sys = LoginSession::instance;
    if (!sys) {
        engine::LogError("S_USER_LOGIN_NEW without a system manager, ignored");
        return;
    }
    if (NetworkManager* nm = NetworkManager::Instance()) nm->LoginAnswered();
    // Kept on every reply: the reconnection request sends it back.
    sys->ConnectionFlag = _msg->connectionflag();
    // Logged in again on a fresh connection: no reconnecting spell is running any more, so its
    // tip (left by a spell that a new connect ended) goes.
    NetworkManager::HideReconnectTip();
    // Only the first reply opens the role list; replies after a reconnection skip this block but
    // still run the rest. The flag is set even when there is no login panel.
    if (!sys->IsLogined) {
        sys->IsLogined = true;
        if (LoginPanel* panel = LoginPanel::Instance()) panel->OnLoginRoleList(*_msg);
    }
    // The account's last server: the entry of the chosen server number.
    for (const auto& [order, group] : LoginSession::serverList) {
        for (const auto& entry : group) {
            // The key is tested first because reading a missing key from a const JSON object is
            // undefined.
            if (!entry.is_object() || !entry.contains("serverno")) continue;
            const auto& no = entry["serverno"];
            // The server number may be a number or text: for sid 12 both 12 and "12" match. The
            // search does not stop at a match, so with several matching entries the last usable
            // name is the one kept.
            const bool match = (no.is_number_integer() && no.get<int32_t>() == LoginSession::sid) ||
                               (no.is_string() && no.get<std::string>() == std::to_string(LoginSession::sid));
            if (!match) continue;
            engine::Settings::SetInt(LoginPanel::LastLoginKey(), LoginSession::sid);
            if (entry.contains("siteName") && entry["siteName"].is_string())
                engine::Settings::SetString("currSerName", entry["siteName"].get<std::string>());
        }
    }
    ReportPhonePoint(_msg->userid());
}

void SUserDeletePlayerHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserDeletePlayerHandler__action_Void__Delegate", this);
    if (CharacterBuilder* cb = CharacterBuilder::instance())
        cb->OnUserDeletePlayer(_msg->playerid());
    else
        engine::LogWarningF("S_USER_DELETE_PLAYER for role {} without the role screen, ignored", _msg->playerid());
}

void SSelectGenderHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SSelectGenderHandler__action_Void__Delegate", this);
    CharacterBuilder* cb = CharacterBuilder::instance();
    if (!cb) {
        engine::LogWarning("S_SELECT_GENDER without the role screen, ignored");
        return;
    }
    // An unset message field would read as a default-filled object, so its absence is passed on as
    // null instead.
    cb->OnSelectGender(_msg->rlt(), _msg->has_rolemsg() ? &_msg->rolemsg() : nullptr);
}

void SUserLoginErrorHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserLoginErrorHandler__action_Void__Delegate", this);
    // Rlt is not read: any such message means the play-time limit is reached.
    engine::LogInfo("Server Msg, login error: play-time limit, quitting");
    // Both buttons quit, so the tip offers no way to play on; when it cannot be shown, the game
    // quits at once.
    if (!ShowSystemTip(kPlayTimeLimitText, QuitApplication, QuitApplication)) QuitApplication();
}

// The result points into the constant table, so it stays valid and nobody frees it; null means the
// code is unknown.
const SUserLogout::Reason* SUserLogout::FindReason(int32_t rlt) {
    CORV_HOTFIX_HOOK(const SUserLogout::Reason*, "__NetSocket_Handler_SUserLogout__FindReason_Int32_Object__Delegate",
                     nullptr, rlt);
    for (const Reason& r : kReasons)
        if (r.rlt == rlt) return &r;
    return nullptr;
}

void SUserLogout::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserLogout__action_Void__Delegate", this);
    // While the application is paused the whole message is dropped, including the change to
    // ConnectFail.
    if (GameServices::isApplicationPause) return;
    const Reason* reason = FindReason(_msg->rlt());
    if (reason) {
        // The key is built from the code: 5 looks up "logout5" in the "user" group.
        const std::string text = common::GameTexts::Language("user", "logout" + std::to_string(reason->rlt));
        engine::LogError(*reason->logLine ? std::string(reason->logLine) : text);
        if (reason->showTip) {
            if (reason->confirmReturnsToLogin)
                OnOtherLogin(text);
            else
                OnAntiAddiction(text);
        }
    }
    // Reached for unknown codes too, which show no tip. It does not wait for a button: the state
    // changes right after the tip is requested.
    SetConnectFail();
}

void SUserLogout::OnOtherLogin(const std::string& tips) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserLogout__OnOtherLogin_String_Void__Delegate", this, tips);
    // Confirming leads back to the login step, cancelling quits.
    ShowSystemTip(tips, BackToLoginStep, QuitApplication);
}

void SUserLogout::OnAntiAddiction(const std::string& tips) {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserLogout__OnAntiAddiction_String_Void__Delegate", this, tips);
    // Either button quits; this is the way for reasons that do not allow a return to login.
    ShowSystemTip(tips, QuitApplication, QuitApplication);
}

void SUserRegisterPreventHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SUserRegisterPreventHandler__action_Void__Delegate", this);
}

namespace {

// A handler is created through its row here, so the number must be the server's number for that
// message and the factory must name the matching type.
constexpr HandlerEntry kEntries[] = {
    {1004, "SSelectGenderHandler", &MakeHandler<SSelectGenderHandler>},
    {1011, "SUserLogout", &MakeHandler<SUserLogout>},
    {1015, "SUserLoginErrorHandler", &MakeHandler<SUserLoginErrorHandler>},
    {1032, "SUserLoginNewHandler", &MakeHandler<SUserLoginNewHandler>},
    {1037, "SUserDeletePlayerHandler", &MakeHandler<SUserDeletePlayerHandler>},
};

// The table is constexpr and thus ready before this object is constructed, whatever the order of
// static initialization.
const HandlerEntryList kRegistered{kEntries};

}  // namespace

}  // namespace NetSocket::Handler
