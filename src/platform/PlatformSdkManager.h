#pragma once
// The scene object where the game and the store channel's SDK meet: it owns the connector,
// takes the Java side's callbacks and reports the player's progress as numbered record points
// to the record server (HTTP GET, queued, ending with the first map entry); it also posts the
// device description, click counts, one-off milestones and successful payments.
#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"
#include "engine/web/WebForm.h"
#include "hotfix/Hook.h"
#include "platform/PlatformSdkConnector.h"

class PlatformSdkManager : public engine::Behaviour {
public:
    // Calls up into the game; unset ones are skipped (or answer empty).
    struct Links {
        std::function<void()> sdkChangeAccount;                        // SystemManager::SdkChangeAccount
        std::function<void(const std::string& jsonData)> enterServer;  // SystemManager::EnterServer
        std::function<std::string()> userName;                         // the account user name
        std::function<int()> serverNumber;                             // the entered server's number
        std::function<long long()> mainRoleId;                         // the main role's player id
        std::function<bool()> mapLoaded;                               // a map is loaded (id not 0)
        std::function<void(const std::string& link)> openTextLink;     // the text-link dispatcher
        std::function<bool()> loadingBusy;                             // the loading panel is loading
        std::function<void()> releaseMapCache;                         // GameManager::ReleaseMapCacheMemory
        std::function<void()> paymentEnded;                            // the SDK answered a payment
    };
    static Links& links();

    // The second argument of a record point.
    enum GamePoint {
        StartApp = 9990, StartDownLoading = 9991, GetResPathFailed = 9992, DownLoadFail = 9993, WriteFail = 9994,
        LoadProgress = 9995, DownLoadComplete = 9996, LoginSuccess = 9997, LinkServer = 9998,
        CharbuildClickEnter = 9999, LoadMapConfig = 10000, Complete84 = 10001, LoadMajor = 10002, LoadMap = 10003,
    };

    PlatformSdkManager();
    ~PlatformSdkManager() override;

    static PlatformSdkManager* Instance() {
        CORV_HOTFIX_HOOK(PlatformSdkManager*, "__PlatformSdkManager__get_Instance_Object__Delegate", nullptr);
        return _instance;
    }
    PlatformSdkConnector* Connector() const {
        CORV_HOTFIX_HOOK(PlatformSdkConnector*, "__PlatformSdkManager__get_Connector_PlatformSdkConnector__Delegate",
                         this);
        return connector_.get();
    }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Scene fields (a start-up setting of the same name fills an empty URL).
    std::string platformSource = "tlov";
    std::string Sdk_Point_url;
    std::string PayCallBack_url;
    bool postGameRecordPoint = false;
    std::string postGameRecordPoint_url;
    bool postGameClickRecordPoint = true;
    std::string postGameClickRecordPoint_url;
    int progressRecordInterval = 5;
    int currentProgressRecord = 0;
    std::string lastRecordGamePoint;
    int tempIndex = 2;
    std::deque<std::string> postGameRecordPointQueue;
    std::string endURL;
    static inline int currentStepIndex = 0;
    bool postDeviceInfo = false;
    std::string postDeviceInformation_url;
    static inline bool isFirst = false;
    float time = 0.0f;

    // Reports a game-step state and two values as a record point; nothing without a manager.
    static void RecordGameStep(int step, int param1, int param2);
    // An event point of feature code: logged only; it reaches neither the SDK nor the network.
    static void SDKEventPoint(const std::string& eventName, const std::string& eventKey, const std::string& eventValue);
    void SendPostClickRecordPoint(const std::string& type, int cnt);
    void PostDeviceInformation();
    static std::string GetDeviceInfo();
    void InlandGameRecordPoint(const std::string& PlayerID, const std::string& Key, const std::string& Value);
    void SendPlayerInfoPoint_Forvexo(const std::string& eventName, const std::string& key, const std::string& value);
    void OnClickUserCenter();
    void OnClickLogout();
    void ShowSDKToolBar();
    void LogOutCallBack();
    void SwitchAccount(const std::string& paramNoti);
    // The activity's answer to a server check: the JSON text of a server entry.
    void CheckServerCanLogin(const std::string& jsonData);
    void OnPaySuccess(const std::string& json);
    void PayCallBack(const std::string& url);
    void OnMemoryWarning();
    // The store key of an inland point (a digest: the value may be a phone number).
    static std::string InlandStoreKey(const std::string& playerId, const std::string& value);

    // The record-point URL of (d1..d4).
    std::string RecordUrl(const std::string& d1, const std::string& d2, const std::string& d3,
                          const std::string& d4) const;

private:
    void OnJavaMessage(std::string_view method, std::string_view arg);
    void Record(int step, int param1, int param2);
    void PostGameRecordPoint(const std::string& d1, const std::string& d2, const std::string& d3, const std::string& d4);
    void PostNow(const std::string& d1, const std::string& d2, const std::string& d3, const std::string& d4);
    engine::Routine DrainRecordPoints();
    engine::Routine SendOnce(std::string url);
    engine::Routine SendDeviceInfo(std::string url);
    engine::Routine SendInland(std::string url, std::string storeKey, std::string stored);
    engine::Routine SendPayment(std::string url, engine::WebForm form, std::string summary);
    engine::Routine SendClick(std::string url, engine::WebForm form);

    static PlatformSdkManager* _instance;
    std::unique_ptr<PlatformSdkConnector> connector_;
    bool draining_ = false;
    engine::RoutineHandle postCoroutine;
};
