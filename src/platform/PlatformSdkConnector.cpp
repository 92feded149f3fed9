#include "platform/PlatformSdkConnector.h"

#include <utility>

#include "engine/sdk/JavaBridge.h"

void PlatformSdkConnector::Login(LoginCallback cbSucc, LoginCallback cbFail) {
    cbSucc_ = std::move(cbSucc);
    cbFail_ = std::move(cbFail);
    engine::sdk::JavaBridge::Instance().Call("Login");
}

void PlatformSdkConnector::Logout() { engine::sdk::JavaBridge::Instance().Call("Logout"); }

void PlatformSdkConnector::OnLogout() { ParamLogin.clear(); }

void PlatformSdkConnector::UpdateRoleInfo(const std::string& roleJson) {
    engine::sdk::JavaBridge::Instance().Call("UpdateRoleInfo", {roleJson});
}

void PlatformSdkConnector::OnLoginSuccess(const std::string& result) {
    ParamLogin = result;
    auto cb = std::move(cbSucc_);
    cbSucc_ = nullptr;
    cbFail_ = nullptr;
    if (cb) cb();
}

void PlatformSdkConnector::OnLoginFailed() {
    auto cb = std::move(cbFail_);
    cbSucc_ = nullptr;
    cbFail_ = nullptr;
    if (cb) cb();
}
