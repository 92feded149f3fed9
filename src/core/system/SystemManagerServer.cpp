// Server choice and entry, joining the game, and the role reports to the platform SDK.
#include <exception>
#include <string>

#include <nlohmann/json.hpp>

#include "common/DateTime.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "session/GameStepInfo.h"
#include "session/JsonFields.h"
#include "core/system/SystemManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/io/Settings.h"
#include "engine/sdk/JavaBridge.h"
#include "features/login/LoginPanel.h"
#include "features/role/RoleInfo.h"
#include "hotfix/Hook.h"
#include "net/CServicesLogin.h"
#include "net/NetworkManager.h"
#include "platform/PlatformSdkManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using Json = nlohmann::json;
using namespace corv::jsonfields;

constexpr float kEntryGapSeconds = 5.0f;
constexpr int kStepPointServer = 9998;

void ShowPanelTip(const std::string& text) {
    if (auto* panel = LoginPanel::Instance()) panel->ShowTips(text);
}

}  // namespace

// The order of the checks matters: first the app's answer, then the gap between entries, then the
// server's state. The chosen server's fields are stored only after all three pass, so a refused
// entry leaves the previous sid and server_name in place.
void SystemManager::EnterServer(const Json& data) {
    CORV_HOTFIX_HOOK(void, "__SystemManager__EnterServer_JsonData_Void__Delegate", nullptr, data);
    if (!data.is_object()) {
        engine::LogError("EnterServer: no server entry");
        return;
    }
    // The app's activity decides whether the server may be entered. A check that cannot be
    // made at all (the call throws) does not hold the player back: the game server still checks
    // the login's sign, so the entry goes on.
    try {
        // Only an exact "1" lets the player in; another answer, an empty one included, stops the
        // entry without a tip. The replace handler makes dump swap invalid UTF-8 for a substitute
        // character. With the default handler it would throw, and the catch below would treat that
        // as a check that could not be made.
        const std::string answer = engine::sdk::JavaBridge::Instance().Call(
            "CheckServerCanLogin", {TextField(data, "serverno"), TextField(data, "siteName"), data.dump(-1, ' ', false, Json::error_handler_t::replace)});
        if (answer != "1") return;
    } catch (const std::exception&) {
        engine::LogError("--------------------->javaObject.Call<bool>(CheckServerCanLogin) Error");
    }

    const float now = engine::Time().realtimeSinceStartup();
    // Zero means no entry has been stamped yet. A try that comes too early moves the stamp as
    // well, so the wait starts over: with a stamp of 100, a try at 103 is refused and sets 103,
    // one at 107 is refused and sets 107, and the next passes from 112.
    if (ServerLimit != 0 && now - ServerLimit < kEntryGapSeconds) {
        ShowPanelTip(common::GameTexts::Language("common", "serverOnlogin"));
        ServerLimit = now;
        return;
    }
    PlatformSdkManager::RecordGameStep(int(eGameStepState::Login), kStepPointServer, -1);
    const int64_t state = IntField(data, "severState");
    // States 2 and 3 keep players out unless superAccount is 1. That flag is read from serverData,
    // while the state and the message come from the chosen entry.
    if ((state == 2 || state == 3) && IntField(serverData, "superAccount") != 1) {
        ShowPanelTip(TextField(data, "serverMsg"));
        ServerLimit = now;
        return;
    }
    // sid and server_name must be set before the report at the end, because SendPlayerInfoPoint
    // reads them from these members and not from the entry.
    sid = int32_t(IntField(data, "serverno"));
    IsCrossServer = IntField(data, "crossServerSwitch") == 1;
    SeasonOpenTime = {int32_t(IntField(data, "seasonOpenTime")), int32_t(IntField(data, "warbandSeasonOpenTime")),
                      int32_t(IntField(data, "threeBSSeasonOpenTime"))};
    server_name = TextField(data, "siteName");
    auto* network = NetSocket::NetworkManager::Instance();
    if (!network) {
        engine::LogError("EnterServer: no network manager");
        return;
    }
    try {
        network->Connect(TextField(data, "gameHost"), int(IntField(data, "gamePort")), TextField(data, "sign"), _time,
                         TextField(data, "gameSite"));
    } catch (const std::exception& e) {
        engine::LogErrorF("EnterServer: cannot connect to server {}: {}", sid, e.what());
        // Leaves before ServerLimit is stamped, so a failed connection does not start a new
        // waiting time.
        return;
    }
    GameStie = TextField(data, "gameSite");
    if (instance) {
        const uint32_t roleId = PlayerManager::characterInfo ? uint32_t(PlayerManager::characterInfo->cid) : 0;
        instance->SendPlayerInfoPoint(3, roleId, 0, "", "");
    }
    ServerLimit = now;
}

void SystemManager::DoJoinGame() {
    CORV_HOTFIX_HOOK(void, "__SystemManager__DoJoinGame_Void__Delegate", this);
    CServicesLogin::SendUserRequestDataNew(cid);
    SendPlayerInfoPoint(2, uint32_t(cid), 0, "", "");
}

// Type 3 describes the server alone. Other types need a character in mCharList whose cid matches
// cid_; without a match nothing is sent. Without a connector no type is sent.
void SystemManager::SendPlayerInfoPoint(int32_t type, uint32_t cid_, int32_t guildid, const std::string& guildType,
                                        const std::string& content) {
    CORV_HOTFIX_HOOK(void, "__SystemManager__SendPlayerInfoPoint_Int32_UInt32_Int32_String_String_Void__Delegate",
                     this, type, cid_, guildid, guildType, content);
    auto* sdk = PlatformSdkManager::Instance();
    PlatformSdkConnector* connector = sdk ? sdk->Connector() : nullptr;
    if (!connector) return;
    using Report = nlohmann::ordered_json;
    // Handled before the character list is looked at, so EnterServer can send it with a role id of
    // 0. The ordered JSON type keeps the fields in the order they are written here.
    if (type == 3) {
        Report r;
        r["sendtype"] = "3";
        r["serverid"] = std::to_string(sid);
        r["servername"] = server_name;
        connector->UpdateRoleInfo(r.dump(-1, ' ', false, Report::error_handler_t::replace));
        return;
    }
    const RoleInfo* role = PlayerManager::characterInfo;
    const uint32_t now = uint32_t(TimerManager::ConvertDateTimeInt(common::DateTime::LocalNow()));
    for (const CharInfo& c : mCharList) {
        if (uint32_t(c.cid) != cid_) continue;
        Report r;
        r["sendtype"] = std::to_string(type);
        r["playerid"] = Username;
        r["roleid"] = std::to_string(c.cid);
        r["rolename"] = c.name;
        // Type 0 takes the level from the live role when there is one; otherwise the level comes
        // from the character list entry.
        r["rolelevel"] = std::to_string(type == 0 && role ? role->level : c.lvl);
        r["serverid"] = std::to_string(sid);
        r["laborunion"] = "0";
        r["servername"] = server_name;
        // This and the next two fields come from the live role, not from the list entry, and read
        // "0" before role data exists.
        r["viplevel"] = std::to_string(role ? role->viplvl : 0);
        r["coinnum"] = std::to_string(role ? role->yb : 0);
        r["combpt"] = std::to_string(role ? role->combpt : 0);
        r["roleCreateTime"] = std::to_string(c.crtm);
        r["roleLevelMTime"] = std::to_string(now);
        r["guildid"] = std::to_string(guildid);
        r["type"] = guildType;
        r["content"] = content;
        connector->UpdateRoleInfo(r.dump(-1, ' ', false, Report::error_handler_t::replace));
    }
}
