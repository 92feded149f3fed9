#pragma once
// The account and login state of the client from start-up to quit: the login endpoints, the
// account and the credentials of the current login, the server tables of the last login
// reply, the entered server, the role list, the bound language database and a few device
// facts. Most of it is class-wide and read directly by many subsystems. The system manager
// derives from this class, fills it and does the logins, the server entry and the reports
// that the few calls declared here hand over to.
//
// The password (or SDK token) is held in memory only: never stored, never logged. It leaves
// the process only as a field of a form posted to an HTTPS endpoint.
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
#include "session/CharInfo.h"

class DataBase;

namespace Com::Message {
class PlayerDailyDataMsg;
}

class LoginSession : public engine::Behaviour {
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

    ~LoginSession() override;

    // Scene-set fields (the scene object supplies them; the settings store may override the
    // three endpoints, see the system manager's Awake).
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

    // Class-wide state. `instance` is the system manager while it lives.
    static LoginSession* instance;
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

    // Server tables of the last login reply.
    // Builds them from a login reply; false (logged) when the reply breaks the uniqueness of
    // server numbers among the recommended servers.
    bool BuildServerTables(const Json& reply);
    // The account facts of a successful login's reply: the adult flag and the account name.
    void ReadAccountFacts(const Json& reply);
    static Json GetServerByType(const std::string& type);
    static Json GetServerData();
    static Json GetServerData(int32_t id);
    static std::string GetServerName(int32_t serverid);

    // What the system manager does for the login panel, the role list and the world.
    struct Links {
        std::function<void(const Json&)> enterServer;  // the system manager's server entry
    };
    static Links& links();
    // Enters the server of a server-list entry (logged when no system manager set the entry).
    static void EnterServer(const Json& data);
    virtual engine::Routine _DoLogin() = 0;
    virtual engine::Routine _SDKDoLogin(std::string result) = 0;
    virtual void SDKDoLogin() = 0;
    virtual void DoJoinGameEx() = 0;
    virtual void DoJoinGame() = 0;
    virtual void SendPlayerInfoPoint(int32_t type, uint32_t cid, int32_t guildid, const std::string& guildType,
                                     const std::string& content) = 0;
    virtual void RefreshDailyData(const Com::Message::PlayerDailyDataMsg& msg, bool zeroclock) = 0;

protected:
    LoginSession();

    std::shared_ptr<DataBase> m_database;
};
