#pragma once
// The scene object that takes the store channel's SDK callbacks and holds its connector
// (partial: login, logout, account switch, the server check answer, game-step points and role
// reports). The game's wiring installs the two calls into the system manager.
#include <functional>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "platform/PlatformSdkConnector.h"

class PlatformSdkManager : public engine::Behaviour {
public:
    // Calls into the system manager; unset ones are skipped.
    struct Links {
        std::function<void()> sdkChangeAccount;                        // SystemManager::SdkChangeAccount
        std::function<void(const std::string& jsonData)> enterServer;  // SystemManager::EnterServer
    };
    static Links& links();

    PlatformSdkManager();
    ~PlatformSdkManager() override;

    static PlatformSdkManager* Instance() { return _instance; }
    PlatformSdkConnector* Connector() const { return connector_.get(); }

    void Awake() override;
    void OnDestroy() override;

    // Whether game-step points are reported to the SDK.
    bool recordSteps = true;

    // Reports a game-step state and two values as a progress point; nothing without a manager.
    static void RecordGameStep(int step, int param1, int param2);
    // An event point of the SDK: formatted and logged; the compiled client sends nothing (a
    // script may report it).
    static void SDKEventPoint(const std::string& eventName, const std::string& eventKey, const std::string& eventValue);
    void LogOutCallBack();
    void OnClickLogout();
    void SwitchAccount(const std::string& paramNoti);
    // The activity's answer to a server check: the JSON text of a server entry.
    void CheckServerCanLogin(const std::string& jsonData);

private:
    void OnJavaMessage(std::string_view method, std::string_view arg);

    static PlatformSdkManager* _instance;
    std::unique_ptr<PlatformSdkConnector> connector_;
};
