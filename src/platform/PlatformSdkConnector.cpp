/*
 * Keeps the login state of the store SDK and forwards the game's requests to the Java side. A
 * login is split in two: Login stores the two handlers and the Android connector then calls Java,
 * and the answer arrives later through OnLogin, which saves the result and runs one handler.
 * OnLogout drops both handlers along with the token and the result. The other Android methods are
 * single calls over the bridge, of which GetPhoneNumber returns the call's own value.
 */
#include "platform/PlatformSdkConnector.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/sdk/JavaBridge.h"
#include "hotfix/Hook.h"

namespace {
engine::sdk::JavaBridge& Java() { return engine::sdk::JavaBridge::Instance(); }
}  // namespace

std::string PlatformSdkConnector::PaymentJson(const SdkPaymentInfo& i) {
    CORV_HOTFIX_HOOK(std::string, "__PlatformSdkConnector__PaymentJson_Object_String__Delegate", nullptr, &i);
    // ordered_json writes keys in the order they are first assigned, where plain json would sort
    // them, so the order of these lines is the order of the output. Numbers go through to_string
    // to come out quoted: price 30 gives "price":"30".
    nlohmann::ordered_json j;
    j["ServerName"] = i.ServerName;
    j["ServerID"] = std::to_string(i.ServerID);
    j["uid"] = i.uid;
    j["roleID"] = std::to_string(i.roleID);
    j["roleName"] = i.roleName;
    j["roleLevel"] = std::to_string(i.roleLevel);
    j["vipLevel"] = std::to_string(i.vipLevel);
    j["coinNum"] = std::to_string(i.coinNum);
    j["productId"] = i.productId;
    j["productName"] = i.productName;
    j["productDesc"] = i.productDesc;
    j["price"] = std::to_string(i.price);
    j["buyNum"] = "1";
    j["currency"] = i.currency;
    j["chargetype"] = i.chargetype;
    // Values go out JSON-escaped: a role or product name holding a quote or a backslash must not
    // change the order the store channel reads.
    return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

void PlatformSdkConnector::Login(LoginCallback cbSucc, LoginCallback cbFail) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__Login_Action_Action_Void__Delegate", this, cbSucc, cbFail);
    // Both handlers replace those of an earlier login that has had no answer yet.
    loginSuccCallback = std::move(cbSucc);
    loginFailCallback = std::move(cbFail);
}

void PlatformSdkConnector::OnLogin(bool succeeded, const std::string& result) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__OnLogin_Boolean_String_Void__Delegate", this, succeeded, result);
    engine::LogDebug(std::string("============do base") + (succeeded ? "True" : "False"));
    // Stored before the handler runs, so that the handler can read the new result from ParamLogin.
    ParamLogin = result;
    // The result carries the account token: never logged.
    engine::LogDebug("OnLogin    paramLogin  -->");
    // The handlers are cleared before the chosen one runs: a handler that logs in again sets new
    // ones, which clearing after it would throw away.
    LoginCallback cb = succeeded ? std::move(loginSuccCallback) : std::move(loginFailCallback);
    // A moved-from std::function has no specified content, so both are set to null; a second
    // answer to the same login then runs nothing.
    loginSuccCallback = nullptr;
    loginFailCallback = nullptr;
    if (cb) cb();
    engine::LogInfo(succeeded ? "sdk OnLogin succ" : "sdk OnLogin fail");
}

void PlatformSdkConnector::OnLogout() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__OnLogout_Void__Delegate", this);
    // A login answer that comes after the logout finds no handler to run.
    loginSuccCallback = nullptr;
    loginFailCallback = nullptr;
    token.clear();
    ParamLogin.clear();
    engine::LogInfo("sdk OnLogout");
}

void PlatformSdkConnector_Android::Init() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector_Android__Init_Void__Delegate", this);
    Java().Call("Init");
}

void PlatformSdkConnector_Android::Login(LoginCallback cbSucc, LoginCallback cbFail) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector_Android__Login_Action_Action_Void__Delegate", this, cbSucc, cbFail);
    // The handlers are in place before Java is called, so an answer cannot arrive ahead of them.
    PlatformSdkConnector::Login(std::move(cbSucc), std::move(cbFail));
    Java().Call("Login");
}

void PlatformSdkConnector_Android::Logout() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector_Android__Logout_Void__Delegate", this);
    Java().Call("Logout");
}

void PlatformSdkConnector_Android::ExchangeGoods(const std::string& json) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector_Android__ExchangeGoods_String_Void__Delegate", this, json);
    Java().Call("ExchangeGoods", {json});
}

void PlatformSdkConnector_Android::UpdateRoleInfo(const std::string& json) {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector_Android__UpdateRoleInfo_String_Void__Delegate", this, json);
    Java().Call("UpdateRoleInfo", {json});
}

void PlatformSdkConnector_Android::OnClickUserCenter() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector_Android__OnClickUserCenter_Void__Delegate", this);
    Java().Call("OnClickUserCenter");
    engine::LogInfo("PlatformSdkConnector----------->OpenUserCenter");
}

void PlatformSdkConnector_Android::QuitGame() {
    CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector_Android__QuitGame_Void__Delegate", this);
    Java().Call("QuitGame");
    engine::LogInfo("PlatformSdkConnector----------->QuitGame");
}

std::string PlatformSdkConnector_Android::GetPhoneNumber() {
    CORV_HOTFIX_HOOK(std::string, "__PlatformSdkConnector_Android__GetPhoneNumber_String__Delegate", this);
    return Java().Call("getPhoneNumber");
}
