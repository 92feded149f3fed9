#pragma once
// The game's connector to the store channel's SDK (partial: login, logout and role reports).
// Calls go to the Java side through the engine's bridge; the SDK's answers come back through
// the platform SDK manager's receiver.
#include <functional>
#include <string>

class PlatformSdkConnector {
public:
    using LoginCallback = std::function<void()>;

    virtual ~PlatformSdkConnector() = default;

    // The SDK's last login result (JSON text); empty before the SDK reported a login.
    std::string ParamLogin;

    // Keeps both callbacks and asks the SDK to log in; one of them runs once when it answers.
    virtual void Login(LoginCallback cbSucc, LoginCallback cbFail);
    virtual void Logout();
    virtual void OnLogout();
    // Hands a role report (JSON text) to the SDK.
    virtual void UpdateRoleInfo(const std::string& roleJson);

    // The SDK's answers (from the manager's receiver).
    void OnLoginSuccess(const std::string& result);
    void OnLoginFailed();

private:
    LoginCallback cbSucc_, cbFail_;
};
