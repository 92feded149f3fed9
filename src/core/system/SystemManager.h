#pragma once
// The account and login state of the client from start-up to quit: the login endpoints, the
// account and the credentials of the current login, the server tables of the last login
// reply, the entered server, the role list, the bound language database and a few device
// facts. Most of it is class-wide and read directly by many subsystems.
//
// The password (or SDK token) is held in memory only: never stored, never logged. It leaves
// the process only as a field of a form posted to an HTTPS endpoint.
#include <any>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "common/DateTime.h"
#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Routine.h"
#include "features/login/CharInfo.h"

class DataBase;

namespace Com::Message {
class PlayerDailyDataMsg;
}

class SystemManager : public engine::Behaviour {
public:
    using Json = nlohmann::json;
    // Server groups by "servergrouporder", larger keys first.
    using ServerGroups = std::map<int32_t, std::vector<Json>, std::greater<int32_t>>;
    using ServerTable = common::OrderedMap<int32_t, Json>;

    static constexpr int32_t OffPixel = 100;
    // Marks, in both Username and Password, that an SDK login is still to be made.
    static constexpr const char* kGetList = "getlist";
    // Settings-store keys that override the scene's endpoints (the command line sets them).
    static constexpr const char* kLoginUrlKey = "Login_url";
    static constexpr const char* kSdkLoginUrlKey = "Sdk_login_url";
    static constexpr const char* kRegUrlKey = "Reg_url";
    static constexpr const char* kServerConfigUrlKey = "server_config_url";
    static constexpr const char* kAssetIpKey = "AssetIp";
    static constexpr const char* kLoginNameKey = "LoginName";

    SystemManager();
    ~SystemManager() override;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Scene-set fields (the scene object supplies them; the settings store may override the
    // three endpoints, see Awake).
    std::string Login_url;
    std::string Reg_url;
    std::string Sdk_login_url;
    std::string Agent;
    std::string SdkType;
    bool isLoginSDK = false;
    int32_t TestServerNo = 0;
    std::string GameName;
    bool disableDynamicLoadAtlas = true;
    bool disableCsvImporter = false;
    // Secret of the scene's configuration: the payload cipher key.
    std::string Securitykey;
    int32_t Securitytype = 0;
    int32_t language = 0;

    // Runtime fields.
    int32_t cid = 0;
    std::vector<CharInfo> mCharList;
    uint32_t selectIndex = 0;
    bool IsLogined = false;
    int32_t ConnectionFlag = 0;
    uint32_t selChaCamp = 0;
    int32_t isAdult = 0;
    common::DateTime MaxTime;  // latest opening time seen; starts at the smallest date, never reset
    bool IsFirstEnterMapScene = false;
    bool IsEnterGuildMap = false;
    std::vector<float> TestTimeList;
    std::string VerHead = "filename,md5text,fileSize\n";
    bool isFirstEnterMapGame = false;
    int32_t ConfigType = 0;
    std::string BuildTarget;

    // Class-wide state.
    static SystemManager* instance;
    static Json serverData;  // the whole reply of the last successful login
    static ServerGroups serverList;
    static std::vector<std::string> areaList;
    static std::vector<int32_t> areaIdList;
    static ServerTable RecList;
    static ServerTable userList;
    static ServerTable userServerList;
    static std::string Username;
    static std::string Password;  // memory only
    static std::string SDKCID;
    static std::string timestamp;
    static uint32_t _time;
    static int32_t ReleaseVersion;
    static int32_t DiamondScale;
    static int32_t sid;
    static std::string server_name;
    static std::string GameStie;
    static bool IsCrossServer;
    static std::array<int32_t, 3> SeasonOpenTime;
    static std::string server_config_url;
    static float ServerLimit;
    static bool HasNotchInPhone;
    static std::string deviceModel;
    static bool IsChangingMap;
    static bool IsNoMountMap;
    static std::function<void()> LowMemoryTips;
    static std::string PlatId;
    static std::string CanLoginServer;
    // The development resource server: the setting kAssetIpKey, empty when not set.
    static std::string AssetIp();
    static bool fromSDK, fromUpdate;
    static std::string ServerName, ServerIp, PlatUid, Tm, CheckServerIP, SnAddress, HintContent;
    static int32_t ServerPort, CheckServerPort;
    static std::vector<std::string> CheckUserName;

    // Language database.
    static DataBase* database();
    static void ClearDatabase();  // what assigning to `database` does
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
    engine::Routine _DoLogin();
    engine::Routine _SDKDoLogin(std::string result);
    void SwitchLogin();
    void SDKDoLogin();
    void DoJoinGameEx();
    void SDKLoginCancel();
    // Builds the server tables from a login reply; false (logged) when the reply breaks the
    // uniqueness of server numbers among the recommended servers.
    bool BuildServerTables(const Json& reply);
    // The end of a successful login: adult flag, account name, crash reporter, server page.
    void FinishLogin(const Json& reply);

    // Server choice and entry.
    static Json GetServerByType(const std::string& type);
    static Json GetServerData();
    static Json GetServerData(int32_t id);
    static std::string GetServerName(int32_t serverid);
    static void EnterServer(const Json& data);
    void DoJoinGame();

    // Role reports to the platform SDK.
    void SendPlayerInfoPoint(int32_t type, uint32_t cid, int32_t guildid, const std::string& guildType,
                             const std::string& content);

    // Heartbeat, game-data initialisation, daily refresh.
    void InitHeartBeatCheck();
    void SendHeartBeatCheck();
    void InitGameData();
    void OnInitExtraGameData();
    void RefreshDailyData(const Com::Message::PlayerDailyDataMsg& msg, bool zeroclock);

    // Menu opening rule and exit confirmation (defined with the menu rule).
    std::string IsMenuAuthorityOpened(int32_t id_);
    void ShowExit();
    void OnClickClose();

private:
    engine::Routine DelayActionRoutine(int32_t framTimes, std::function<void()> action);
    engine::Routine CompareServerAssetVersionRoutine(std::string url);
    static void WireNetworkLinks();

    std::shared_ptr<DataBase> m_database;
    engine::InvokeHandle heartBeat_;
};
