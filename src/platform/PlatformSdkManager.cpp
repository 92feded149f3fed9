#include "platform/PlatformSdkManager.h"

#include <fmt/format.h>

#include <string>

#include "engine/Log.h"
#include "engine/object/TypeRegistry.h"
#include "engine/sdk/JavaBridge.h"
#include "hotfix/Hook.h"

CORV_TYPE(PlatformSdkManager, engine::Behaviour, Field("recordSteps", &PlatformSdkManager::recordSteps));

PlatformSdkManager* PlatformSdkManager::_instance = nullptr;

PlatformSdkManager::Links& PlatformSdkManager::links() {
    static Links l;
    return l;
}

PlatformSdkManager::PlatformSdkManager() : connector_(std::make_unique<PlatformSdkConnector>()) {}

PlatformSdkManager::~PlatformSdkManager() {
    if (_instance == this) _instance = nullptr;
}

void PlatformSdkManager::Awake() {
    _instance = this;
    // The SDK's callbacks are addressed to this object by name.
    engine::sdk::JavaBridge::Instance().SetReceiver(
        "PlatformSdkManager", [](std::string_view method, std::string_view arg) {
            if (_instance) _instance->OnJavaMessage(method, arg);
        });
}

void PlatformSdkManager::OnDestroy() {
    if (_instance != this) return;
    _instance = nullptr;
    engine::sdk::JavaBridge::Instance().SetReceiver("PlatformSdkManager", {});
}

void PlatformSdkManager::OnJavaMessage(std::string_view method, std::string_view arg) {
    const std::string text(arg);
    if (method == "OnLoginSuccess") {
        connector_->OnLoginSuccess(text);
    } else if (method == "OnLoginFail" || method == "OnLoginCancel") {
        connector_->OnLoginFailed();
    } else if (method == "SwitchAccount") {
        SwitchAccount(text);
    } else if (method == "LogOutCallBack") {
        LogOutCallBack();
    } else if (method == "CheckServerCanLogin") {
        CheckServerCanLogin(text);
    }
}

void PlatformSdkManager::RecordGameStep(int step, int param1, int param2) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__RecordGameStep_Int32_Int32_Int32_Void__Delegate", nullptr, step,
                     param1, param2);
    if (!_instance || !_instance->recordSteps) return;
    engine::sdk::JavaBridge::Instance().Call(
        "SDKEventPoint", {"{\"step\":\"" + std::to_string(step) + "\",\"param1\":\"" + std::to_string(param1) +
                              "\",\"param2\":\"" + std::to_string(param2) + "\"}"});
}

void PlatformSdkManager::SDKEventPoint(const std::string& eventName, const std::string& eventKey,
                                       const std::string& eventValue) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__SDKEventPoint_String_String_String_Void__Delegate", nullptr, eventName,
                     eventKey, eventValue);
    engine::LogInfo(fmt::format("[SDK Point]-----> eventName:{0} eventKey:{1} eventValue:{2}", eventName, eventKey, eventValue));
}

void PlatformSdkManager::LogOutCallBack() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__LogOutCallBack_Void__Delegate", this);
    if (!connector_) {
        engine::LogError("PlatformSdkManager.LogOutCallBack: no connector");
        return;
    }
    connector_->OnLogout();
}

void PlatformSdkManager::OnClickLogout() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__OnClickLogout_Void__Delegate", this);
    if (connector_) connector_->Logout();
}

void PlatformSdkManager::SwitchAccount(const std::string& paramNoti) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__SwitchAccount_String_Void__Delegate", this, paramNoti);
    if (links().sdkChangeAccount) links().sdkChangeAccount();
}

void PlatformSdkManager::CheckServerCanLogin(const std::string& jsonData) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkManager__CheckServerCanLogin_String_Void__Delegate", this, jsonData);
    if (links().enterServer) links().enterServer(jsonData);
}
