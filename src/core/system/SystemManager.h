#pragma once
// The system manager: the login over HTTPS and through the platform SDK, the server entry, the
// role reports, the heartbeat, the daily refresh, the menu rule and the exit confirmation. The
// account, login and server state it fills lives in its base, LoginSession, where the layers
// below start-up read it.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"
#include "session/LoginSession.h"

class DataBase;

namespace Com::Message {
class PlayerDailyDataMsg;
}

class SystemManager : public LoginSession {
public:
    SystemManager();
    ~SystemManager() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // The system manager while it lives: LoginSession::instance seen with its own type (one
    // pointer, so setting either sets both).
    struct InstanceRef {
        operator SystemManager*() const { return static_cast<SystemManager*>(LoginSession::instance); }
        SystemManager* operator->() const { return *this; }
        InstanceRef& operator=(SystemManager* sm) {
            LoginSession::instance = sm;
            return *this;
        }
    };
    static inline InstanceRef instance{};
    // Set by the scripts: a one-shot action.
    static std::function<void()> LowMemoryTips;

    // Language database.
    static std::string GetCurrentLanguageFileName(const std::string& _name);
    void SetDatabase(std::shared_ptr<DataBase> db);
    void setDatabaseStatus();
    void InitialDatebase();
    void BindDB();

    static bool isAppleX();
    // Runs action framTimes frames later (at once below 1), unless the manager is gone.
    void DelayAction(int32_t framTimes, std::function<void()> action);
    static std::any InvokeDllStatic(const std::string& typeName, const std::string& funcName,
                                    const std::vector<std::any>& p);
    void OnUIEvent(const std::string& text, const std::string& p1, const std::string& p2, const std::string& p3);
    static bool IslowMemoryDevice();
    static void LowMemoryTipsAction();

    // Account switching.
    void switchAccount(bool needLogout);
    void ChangetoLogin();
    void SdkChangeAccount();
    void UpdateCharInfo();
    void SetDefault();
    void CompareServerAssetVersion();

    // Account login over HTTPS and through the platform SDK.
    engine::Routine _DoLogin() override;
    // The routine's own steps; its starter above carries the patch slot.
    engine::Routine _DoLoginSteps();
    engine::Routine _SDKDoLogin(std::string result) override;
    // The routine's own steps; its starter above carries the patch slot.
    engine::Routine _SDKDoLoginSteps(std::string result);
    void SwitchLogin();
    void SDKDoLogin() override;
    void DoJoinGameEx() override;
    void SDKLoginCancel();
    // The end of a successful login: adult flag, account name, crash reporter, server page.
    void FinishLogin(const Json& reply);

    // Server choice and entry.
    static void EnterServer(const Json& data);
    void DoJoinGame() override;

    // Role reports to the platform SDK.
    void SendPlayerInfoPoint(int32_t type, uint32_t cid, int32_t guildid, const std::string& guildType,
                             const std::string& content) override;

    // Heartbeat, game-data initialisation, daily refresh.
    void InitHeartBeatCheck();
    void SendHeartBeatCheck();
    void InitGameData();
    void OnInitExtraGameData();
    void RefreshDailyData(const Com::Message::PlayerDailyDataMsg& msg, bool zeroclock) override;

    // Menu opening rule and exit confirmation (defined with the menu rule).
    std::string IsMenuAuthorityOpened(int32_t id_);
    void ShowExit();
    void OnClickClose();

private:
    engine::Routine DelayActionRoutine(int32_t framTimes, std::function<void()> action);
    engine::Routine CompareServerAssetVersionRoutine(std::string url);
    static void WireNetworkLinks();

    engine::InvokeHandle heartBeat_;
};
