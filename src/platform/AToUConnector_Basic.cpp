/*
 * Forwards platform SDK calls to Java through the bridge, using the Java method's name and string
 * arguments. Init() has to run first: it fills jo, and the other methods log an error and return
 * while jo is empty. That check looks at the text in jo and not at the bridge itself. Replies are
 * not used, except by GetIsPaying, which turns its reply into a bool.
 */
#include "platform/AToUConnector_Basic.h"

#include "engine/Log.h"
#include "engine/sdk/JavaBridge.h"
#include "hotfix/Hook.h"

namespace {
// One shared bridge instance serves these calls, so the connector itself keeps no handle.
engine::sdk::JavaBridge& Java() { return engine::sdk::JavaBridge::Instance(); }
}  // namespace

void AToUConnector_Basic::Init() {
    CORV_HOTFIX_HOOK(void, "__AToUConnector_Basic__Init_Void__Delegate", this);
    // The bridge reaches the one activity of the app; these name it for the log.
    jc = "player class";
    // Filling jo is what opens the guards in the other methods; jc is not tested by them and is
    // just logged here.
    jo = "current activity";
    engine::LogDebug("==>jc:" + jc);
    engine::LogDebug("==>jo:" + jo);
}

void AToUConnector_Basic::Login() {
    CORV_HOTFIX_HOOK(void, "__AToUConnector_Basic__Login_Void__Delegate", this);
    // LogError can be returned because both it and Login give void: the line logs and leaves in
    // one step.
    if (jo.empty()) return engine::LogError("Init()==>jo == null");
    Java().Call("Login");
}

bool AToUConnector_Basic::GetIsPaying() {
    CORV_HOTFIX_HOOK(bool, "__AToUConnector_Basic__GetIsPaying_Boolean__Delegate", this);
    if (jo.empty()) {
        engine::LogError("GetIsPaying()==>jo == null");
        return false;
    }
    // The comparison is exact: "True" gives true, while "true", "1" or an empty reply gives false.
    return Java().Call("GetIsPaying") == "True";
}

void AToUConnector_Basic::Logout() {
    CORV_HOTFIX_HOOK(void, "__AToUConnector_Basic__Logout_Void__Delegate", this);
    if (jo.empty()) return engine::LogError("Logout()==>jo == null");
    Java().Call("Logout");
}

void AToUConnector_Basic::ExchangeGoods(const std::string& json) {
    CORV_HOTFIX_HOOK(void, "__AToUConnector_Basic__ExchangeGoods_String_Void__Delegate", this, json);
    if (jo.empty()) return engine::LogError("ExchangeGoods()==>jo == null");
    // The string goes over unparsed as the one entry of the argument list.
    Java().Call("ExchangeGoods", {json});
}

void AToUConnector_Basic::UpdateRoleInfo(const std::string& json) {
    CORV_HOTFIX_HOOK(void, "__AToUConnector_Basic__UpdateRoleInfo_String_Void__Delegate", this, json);
    if (jo.empty()) return engine::LogError("UpdateRoleInfo()==>jo == null");
    Java().Call("UpdateRoleInfo", {json});
}

void AToUConnector_Basic::QuitGame() {
    CORV_HOTFIX_HOOK(void, "__AToUConnector_Basic__QuitGame_Void__Delegate", this);
    if (jo.empty()) return engine::LogError("QuitGame()==>jo == null");
    Java().Call("QuitGame");
}

void AToUConnector_Basic::ShowSDKLogout() {
    CORV_HOTFIX_HOOK(void, "__AToUConnector_Basic__ShowSDKLogout_Void__Delegate", this);
    if (jo.empty()) return engine::LogError("ShowSDKLogout()==>jo == null");
    // Logged after the guard, so this line in the log means the Java call comes next.
    engine::LogInfo("CorvaneVerify-->PlatformSdkConnector-->ShowSDKLogout()");
    Java().Call("ShowSDKLogout");
}

void AToUConnector_Basic::GetLoginInfor() {
    CORV_HOTFIX_HOOK(void, "__AToUConnector_Basic__GetLoginInfor_Void__Delegate", this);
    if (jo.empty()) return engine::LogError("GetLoginInfor()==>jo == null");
    engine::LogInfo("CorvaneVerify-->PlatformSdkConnector-->GetLoginInfor()");
    Java().Call("GetLoginInfor");
}

void AToUConnector_Basic::CreateRole(const std::string& text) {
    CORV_HOTFIX_HOOK(void, "__AToUConnector_Basic__CreateRole_String_Void__Delegate", this, text);
    if (jo.empty()) return engine::LogError("CreateRole()==>jo == null");
    engine::LogInfo("CorvaneVerify-->PlatformSdkConnector-->CreateRole()");
    Java().Call("CreateRole", {text});
}

void AToUConnector_Basic::InitRoleInfor(const std::string& gameRanking, const std::string& roleName,
                                        const std::string& area, const std::string& extroParam) {
    CORV_HOTFIX_HOOK(void, "__AToUConnector_Basic__InitRoleInfor_String_String_String_String_Void__Delegate", this,
                     gameRanking, roleName, area, extroParam);
    if (jo.empty()) return engine::LogError("InitRoleInfor()==>jo == null");
    engine::LogInfo("===>InitRoleInfor");
    // The four strings are passed by position, so this order has to match the Java method's
    // parameters.
    Java().Call("InitRoleInfor", {gameRanking, roleName, area, extroParam});
}

void AToUConnector_Basic::SDKEventPoint(const std::string& eventText) {
    CORV_HOTFIX_HOOK(void, "__AToUConnector_Basic__SDKEventPoint_String_Void__Delegate", this, eventText);
    if (jo.empty()) return engine::LogError("SDKEventPoint()==>jo == null");
    engine::LogInfo("===>SDKEventPoint");
    Java().Call("SDKEventPoint", {eventText});
}

void AToUConnector_Basic::NoLockScreen() {
    CORV_HOTFIX_HOOK(void, "__AToUConnector_Basic__NoLockScreen_Void__Delegate", this);
    // Logged before the guard, unlike in the guarded methods above, so an attempt made before
    // Init() leaves this trace as well as the error.
    engine::LogDebug("PlatformSdkConnector-->NoLockScreen() ");
    if (jo.empty()) return engine::LogError("NoLockScreen()==>jo == null");
    engine::LogInfo("===>NoLockScreen");
    Java().Call("NoLockScreen");
}
