/*
 * Keeps the class-wide login state and turns a login reply into the tables that server selection
 * reads. BuildServerTables copies the reply into serverData and derives the group, recommended and
 * user tables from it. The lookups further down search serverData itself, so they give null or
 * empty results until it holds a reply. The language database belongs to the live instance, while
 * LoadConfigManager keeps a plain pointer to it that has to be cleared whenever the database is
 * let go. Entering a server runs through a function installed in links().
 */
#include "session/LoginSession.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "common/TimerManager.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "hotfix/Hook.h"
#include "session/JsonFields.h"

LoginSession* LoginSession::instance = nullptr;
nlohmann::json LoginSession::serverData = nlohmann::json::object();
LoginSession::ServerGroups LoginSession::serverList;
std::vector<std::string> LoginSession::areaList;
std::vector<int32_t> LoginSession::areaIdList;
LoginSession::ServerTable LoginSession::RecList;
LoginSession::ServerTable LoginSession::userList;
LoginSession::ServerTable LoginSession::userServerList;
std::string LoginSession::Username;
std::string LoginSession::Password;
std::string LoginSession::SDKCID;
std::string LoginSession::timestamp;
uint32_t LoginSession::_time = 0;
int32_t LoginSession::ReleaseVersion = 0;
int32_t LoginSession::DiamondScale = 10;
int32_t LoginSession::sid = 0;
std::string LoginSession::server_name;
std::string LoginSession::GameStie;
bool LoginSession::IsCrossServer = false;
std::array<int32_t, 3> LoginSession::SeasonOpenTime{0, 0, 0};
std::string LoginSession::server_config_url;
float LoginSession::ServerLimit = 0;
bool LoginSession::HasNotchInPhone = false;
std::string LoginSession::deviceModel;
bool LoginSession::IsChangingMap = false;
bool LoginSession::IsNoMountMap = false;
std::string LoginSession::PlatId = "1";
std::string LoginSession::CanLoginServer = "-1";
bool LoginSession::fromSDK = false;
bool LoginSession::fromUpdate = false;
std::string LoginSession::ServerName, LoginSession::ServerIp, LoginSession::PlatUid, LoginSession::Tm,
    LoginSession::CheckServerIP, LoginSession::SnAddress, LoginSession::HintContent;
int32_t LoginSession::ServerPort = 0, LoginSession::CheckServerPort = 0;
std::vector<std::string> LoginSession::CheckUserName;

LoginSession::LoginSession() : MaxTime(*common::DateTime::FromCivil(1, 1, 1)) {}

LoginSession::~LoginSession() {
    // Only the instance that the pointer names may clear it; another one may have taken its place.
    if (instance == this) instance = nullptr;
    // The config layer's view of the language database goes with it (else it would dangle).
    if (m_database && LoadConfigManager::languageDatabase == m_database.get()) LoadConfigManager::languageDatabase = nullptr;
}

std::string LoginSession::AssetIp() {
    CORV_HOTFIX_HOOK(std::string, "__SystemManager__AssetIp_String__Delegate", nullptr);
    return engine::Settings::GetString(kAssetIpKey, "");
}

DataBase* LoginSession::database() {
    CORV_HOTFIX_HOOK(DataBase*, "__SystemManager__get_database_DataBase__Delegate", nullptr);
    // Null means either no live instance or no bound database. The pointer is borrowed and must
    // not be kept across ClearDatabase.
    return instance ? instance->m_database.get() : nullptr;
}

void LoginSession::ClearDatabase() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__ClearDatabase_Void__Delegate", nullptr);
    if (!instance) return;
    // The comparison leaves a different database bound there untouched. It comes before reset(),
    // while the address still belongs to a live object.
    if (instance->m_database && LoadConfigManager::languageDatabase == instance->m_database.get())
        LoadConfigManager::languageDatabase = nullptr;
    instance->m_database.reset();
}

LoginSession::Links& LoginSession::links() {
    CORV_HOTFIX_HOOK(LoginSession::Links&, "__SystemManager__links_Object__Delegate", nullptr);
    // Built on the first call, so a function can be installed here whatever the order of static
    // initialisation.
    static Links l;
    return l;
}

void LoginSession::EnterServer(const Json& data) {
    CORV_HOTFIX_HOOK(void, "__SystemManager__EnterServer_Object_Void__Delegate", nullptr, &data);
    if (!links().enterServer) {
        engine::LogError("EnterServer: no system manager to enter the server");
        return;
    }
    links().enterServer(data);
}

// Server tables.

namespace {

using Json = nlohmann::json;
using namespace corv::jsonfields;

// Refers into serverData, so the result must not be held across the next BuildServerTables. A
// missing list gives an empty array.
const Json& ServerEntries() { return ArrayField(LoginSession::serverData, "gameConfigList"); }

// Linear search in reply order, returning a copy of the first match or a null value. IntField
// reads a missing key as 0, so a search for 0 also matches an entry that lacks the key.
Json FirstWhere(const char* key, int64_t value) {
    for (const Json& e : ServerEntries())
        if (IntField(e, key) == value) return e;
    return nullptr;
}

}  // namespace

// Works in passes: group all servers and find the latest opening time, order the groups, pick the
// recommended servers, then match the login records. The second pass needs MaxTime complete, so it
// cannot be merged into the first. When it returns false, serverData and the group tables already
// hold the new reply, while userList and userServerList are still empty.
bool LoginSession::BuildServerTables(const Json& reply) {
    CORV_HOTFIX_HOOK(bool, "__SystemManager__BuildServerTables_Object_Boolean__Delegate", this, &reply);
    serverData = reply;
    serverList.clear();
    userList.Clear();
    RecList.Clear();
    areaList.clear();
    areaIdList.clear();
    userServerList.Clear();

    const Json& servers = ArrayField(reply, "gameConfigList");
    TimerManager& timers = TimerManager::Main();
    auto openTime = [&](const Json& entry) {
        return timers.ConvertIntDateTime(double(IntField(entry, "openServerDate")));
    };
    for (const Json& entry : servers) {
        // An entry without the key lands in group 0. Orders 1, 3, 1 give two groups, and the map's
        // larger-first order makes areaIdList {3, 1}.
        serverList[int32_t(IntField(entry, "servergrouporder"))].push_back(entry);
        if (common::DateTime t = openTime(entry); t > MaxTime) MaxTime = t;
    }
    for (auto& [key, group] : serverList) {
        if (group.empty()) continue;
        // Taken before the sort, so the area name comes from the group's first entry in reply
        // order. areaList and areaIdList grow together and share their indexes.
        areaList.push_back(TextField(group.front(), "servergroupname"));
        areaIdList.push_back(key);
        // Newest opening first; servers with equal times keep the order of the reply.
        std::stable_sort(group.begin(), group.end(), [](const Json& a, const Json& b) {
            return IntField(a, "openServerDate") > IntField(b, "openServerDate");
        });
    }
    // Recommended servers are those opening on the same day as the latest one: if that is the 5th
    // at 10:00, one from the 5th at 08:00 counts too, one from the 4th does not.
    const common::DateTime recDay = MaxTime.Date();
    for (const Json& entry : servers) {
        if (openTime(entry).Date() != recDay) continue;
        const int32_t no = int32_t(IntField(entry, "serverno"));
        // Uniqueness is checked only among the recommended servers; a repeated number elsewhere in
        // the list does not fail the reply.
        if (RecList.ContainsKey(no)) {
            engine::LogErrorF("login reply: server number {} is listed twice", no);
            return false;
        }
        RecList.TryAdd(no, entry);
    }
    const Json& records = ArrayField(reply, "gameUserLoginList");
    for (const Json& entry : servers) {
        const int64_t no = IntField(entry, "serverno");
        for (const Json& record : records) {
            // The first record of a server number wins. Both user tables get the same keys, in
            // server-list order rather than record order, and a record whose server is not listed
            // is left out.
            if (IntField(record, "serverno") != no || userList.ContainsKey(int32_t(no))) continue;
            userList.TryAdd(int32_t(no), record);
            userServerList.TryAdd(int32_t(no), entry);
        }
    }
    return true;
}

void LoginSession::ReadAccountFacts(const Json& reply) {
    CORV_HOTFIX_HOOK(void, "__SystemManager__ReadAccountFacts_Object_Void__Delegate", this, &reply);
    // A reply without these fields sets 0 and an empty name, replacing what was there before.
    isAdult = int32_t(IntField(reply, "adult"));
    Username = TextField(reply, "account");
}

// Picks a server in three steps: the number stored in the settings under type, if it is above 0
// and still listed; else the first entry whose "severState" is 4; else the last entry of the list.
// Null only when the list is empty.
Json LoginSession::GetServerByType(const std::string& type) {
    CORV_HOTFIX_HOOK(Json, "__SystemManager__GetServerByType_String_JsonData__Delegate", nullptr, type);
    if (engine::Settings::HasKey(type)) {
        const int stored = engine::Settings::GetInt(type, 0);
        if (stored > 0) {
            Json e = FirstWhere("serverno", stored);
            if (!e.is_null()) return e;
        }
    }
    Json fresh = FirstWhere("severState", 4);
    if (!fresh.is_null()) return fresh;
    const Json& all = ServerEntries();
    return all.empty() ? Json() : all.back();
}

Json LoginSession::GetServerData() {
    CORV_HOTFIX_HOOK(Json, "__SystemManager__GetServerData_JsonData__Delegate", nullptr);
    return FirstWhere("serverno", sid);
}

Json LoginSession::GetServerData(int32_t id) {
    CORV_HOTFIX_HOOK(Json, "__SystemManager__GetServerData_Int32_JsonData__Delegate", nullptr, id);
    return FirstWhere("serverno", id);
}

std::string LoginSession::GetServerName(int32_t serverid) {
    CORV_HOTFIX_HOOK(std::string, "__SystemManager__GetServerName_Int32_String__Delegate", nullptr, serverid);
    // An unknown number and an entry without "siteName" both give an empty string.
    Json e = FirstWhere("serverno", serverid);
    return e.is_null() ? std::string() : TextField(e, "siteName");
}
