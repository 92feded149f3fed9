#pragma once
// Stand-in for the store channel's SDK on the Java side: the activity methods the game
// calls (through JavaBridge, by name) and the callbacks it sends back to the game's SDK
// receiver object. Outcomes of login and payment are configured; every call is recorded
// by the bridge. Tokens and phone numbers never reach the log.
#include <string>
#include <string_view>
#include <vector>

#include "engine/sdk/JavaBridge.h"

namespace engine::sdk {

// What the SDK does when asked to log in or pay. Silent: nothing comes back until a
// test or the scripted input drives the callback.
enum class SdkOutcome { Succeed, Fail, Cancel, Silent };

struct SdkAccount {
    std::string uid = "corv_player";
    std::string token = "corv-standin-token";
    std::string channelid = "1";
    std::string type = "1";
    std::string channel = "corv";
    std::string childergameid = "1";
    std::string appid = "1001";
};

struct PlatformSdkConfig {
    SdkOutcome login = SdkOutcome::Succeed;
    SdkOutcome pay = SdkOutcome::Succeed;
    SdkAccount account;
    std::string phoneNumber;
    bool isPaying = false;
    // The scene object that takes the SDK's callbacks.
    std::string receiverObject = "PlatformSdkManager";
};

class PlatformSdk {
public:
    // The process's SDK, answering on JavaBridge::Instance().
    static PlatformSdk& Instance();
    // Registers the activity methods on `bridge`.
    explicit PlatformSdk(JavaBridge& bridge);

    PlatformSdkConfig& Config() { return config_; }
    // Back to the default configuration and state (the bridge's calls are not touched).
    void Reset();

    bool initialised() const { return initialised_; }
    bool loggedIn() const { return loggedIn_; }
    // Role reports received through "UpdateRoleInfo", oldest first.
    const std::vector<std::string>& RoleReports() const { return roleReports_; }
    // The login result text the SDK sends with "OnLoginSuccess".
    std::string LoginResultJson() const;

    // Callbacks to the receiver object, for tests and the scripted input:
    // "OnLoginSuccess", "SwitchAccount", "LogOutCallBack", "OnQuitGame", "OnPaySuccess",
    // "OnPayFail", "PayCallBack", "CheckServerCanLogin", "OpenGameShoppingMall",
    // "OnMemoryWarning", ... Delivered by the bridge's next Pump.
    void DriveCallback(std::string_view method, std::string_view payload = {});

private:
    std::string Init();
    std::string Login();
    std::string Logout();
    std::string QuitGame();
    std::string ExchangeGoods(const std::string& json);
    std::string UpdateRoleInfo(const std::string& json);

    JavaBridge& bridge_;
    PlatformSdkConfig config_;
    bool initialised_ = false;
    bool loggedIn_ = false;
    int receipts_ = 0;
    std::vector<std::string> roleReports_;
};

}  // namespace engine::sdk
