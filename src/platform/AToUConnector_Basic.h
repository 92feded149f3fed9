#pragma once
// A second bridge to the store channel's SDK with seven more calls than the connector; each
// call goes to the current activity by its own name. Nothing in the game creates one; the
// hot-fix scripts may.
#include <functional>
#include <string>
#include <utility>

#include "hotfix/Hook.h"

class AToUConnector_Basic {
public:
    virtual ~AToUConnector_Basic() = default;

    // Fetches the engine's player class and its current activity.
    virtual void Init();
    virtual void Login();
    virtual bool GetIsPaying();
    virtual void Logout();
    virtual void ExchangeGoods(const std::string& json);
    virtual void UpdateRoleInfo(const std::string& json);
    virtual void QuitGame();
    virtual void ShowSDKLogout();
    virtual void GetLoginInfor();
    virtual void CreateRole(const std::string& text);
    virtual void InitRoleInfor(const std::string& gameRanking, const std::string& roleName, const std::string& area,
                               const std::string& extroParam);
    virtual void SDKEventPoint(const std::string& eventText);
    virtual void NoLockScreen();

    // The Java objects, empty until Init found them.
    std::string jc, jo;
};

// Carries activity results from the Java side to a handler (the picture pickers).
class CorvaneActivityListener {
public:
    using ActivityResultDelegate = void (*)(int requestCode, int resultCode, const std::string& data);
    // Any callable; the delegate type above names its arguments.
    template <class F>
    explicit CorvaneActivityListener(F f) : onActivityResultListener(std::move(f)) {}
    CorvaneActivityListener() = default;

    void onActivityResult(int requestCode, int resultCode, const std::string& data) {
        CORV_HOTFIX_HOOK(void, "__CorvaneActivityListener__onActivityResult_Int32_Int32_String_Void__Delegate", this,
                         requestCode, resultCode, data);
        if (onActivityResultListener) onActivityResultListener(requestCode, resultCode, data);
    }

    std::function<void(int, int, const std::string&)> onActivityResultListener;
};
