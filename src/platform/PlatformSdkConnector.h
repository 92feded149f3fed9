#pragma once
// The game's connector to the store channel's SDK. The base connector reaches no SDK (it only
// keeps the login handlers and result); the Android connector sends each call to the Java side
// through the engine's bridge. The SDK's answers come back through the SDK manager's receiver.
#include <cstdint>
#include <functional>
#include <string>

#include "hotfix/Hook.h"

// What a payment request carries: the server, the role and the chosen recharge record.
struct SdkPaymentInfo {
    std::string ServerName;
    int32_t ServerID = 0;
    std::string uid;  // the account user name
    int64_t roleID = 0;
    std::string roleName;
    int32_t roleLevel = 0, vipLevel = 0;
    int64_t coinNum = 0;
    std::string productId, productName, productDesc;
    int32_t price = 0;
    std::string currency, chargetype;
};

class PlatformSdkConnector {
public:
    using LoginCallback = std::function<void()>;

    // The JSON text of ExchangeGoods: every value a string, keys in the SDK's order; one item
    // per request.
    static std::string PaymentJson(const SdkPaymentInfo& info);

    virtual ~PlatformSdkConnector() = default;

    const std::string& Token() const {
        CORV_HOTFIX_HOOK(const std::string&, "__PlatformSdkConnector__Token_String__Delegate", this);
        return token;
    }
    void SetToken(std::string t) {
        CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__SetToken_String_Void__Delegate", this, t);
        token = std::move(t);
    }
    int IsAdult() const {
        CORV_HOTFIX_HOOK(int, "__PlatformSdkConnector__IsAdult_Int32__Delegate", this);
        return isAdult;
    }
    const std::string& Isqq() const {
        CORV_HOTFIX_HOOK(const std::string&, "__PlatformSdkConnector__Isqq_String__Delegate", this);
        return isqq;
    }
    void SetPlatformSource(std::string src) {
        CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__SetPlatformSource_String_Void__Delegate", this, src);
        platformSrc = std::move(src);
    }
    const std::string& PlatformSource() const {
        CORV_HOTFIX_HOOK(const std::string&, "__PlatformSdkConnector__PlatformSource_String__Delegate", this);
        return platformSrc;
    }
    static constexpr bool enablePfSdk = true;
    // The SDK's last login result (JSON text); empty before the SDK reported a login.
    std::string ParamLogin;

    virtual void Init() { CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__Init_Void__Delegate", this); }
    // Keeps both handlers; one of them runs once when the SDK answers.
    virtual void Login(LoginCallback cbSucc, LoginCallback cbFail);
    virtual void ResponseEscape() {
        CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__ResponseEscape_Void__Delegate", this);
    }
    virtual void Logout() { CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__Logout_Void__Delegate", this); }
    virtual void ExchangeGoods(const std::string& arg0) {
        CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__ExchangeGoods_String_Void__Delegate", this, arg0);
    }
    // Hands a role report (JSON text) to the SDK.
    virtual void UpdateRoleInfo(const std::string& arg0) {
        CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__UpdateRoleInfo_String_Void__Delegate", this, arg0);
    }
    virtual void UpdateRoleInfo_Forvexo(const std::string& arg0) {
        CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__UpdateRoleInfo_Forvexo_String_Void__Delegate", this, arg0);
    }
    virtual void OnLogin(bool succeeded, const std::string& result);
    virtual void OnLogout();
    virtual void OnClickUserCenter() {
        CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__OnClickUserCenter_Void__Delegate", this);
    }
    virtual void ShowSDKToolBar() {
        CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__ShowSDKToolBar_Void__Delegate", this);
    }
    virtual void SDKEventPoint(const std::string& arg0) {
        CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__SDKEventPoint_String_Void__Delegate", this, arg0);
    }
    virtual void QuitGame() { CORV_HOTFIX_HOOK(void, "__PlatformSdkConnector__QuitGame_Void__Delegate", this); }
    virtual std::string GetPhoneNumber() {
        CORV_HOTFIX_HOOK(std::string, "__PlatformSdkConnector__GetPhoneNumber_String__Delegate", this);
        return {};
    }

protected:
    std::string token;
    int isAdult = 1;
    std::string isqq = "-1";
    LoginCallback loginSuccCallback, loginFailCallback;
    std::string platformSrc;
};

// The connector of the Android build: every SDK call goes to the current activity.
class PlatformSdkConnector_Android : public PlatformSdkConnector {
public:
    void Init() override;
    void Login(LoginCallback cbSucc, LoginCallback cbFail) override;
    void Logout() override;
    void ExchangeGoods(const std::string& json) override;
    void UpdateRoleInfo(const std::string& json) override;
    void OnClickUserCenter() override;
    void QuitGame() override;
    std::string GetPhoneNumber() override;
};
