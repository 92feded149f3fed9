// The hooks the system manager and the game data provide: the language database and what it
// answers (error texts, file names, atlas rules), the update steps' facts, the account and
// server facts, the map-change flag, the server clock, and the reconnection reply's steps.
#include "core/system/SystemLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "features/role/RoleLinks.h"
#include "protocol/proto/role_records.pb.h"
#include "common/SceneTestTools.h"
#include "common/TimerManager.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "core/data/GameData.h"
#include "core/data/GameDataManager.h"
#include "core/data/exit_control.h"
#include "core/system/APP.h"
#include "core/system/SystemManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "features/bag/BagPacks.h"
#include "world/entity/PlayerManager.h"
#include "features/boss/Pad_BossData.h"
#include "features/guild/CServicesGuild.h"
#include "features/guild/ClanData.h"
#include "features/haoli/CardData.h"
#include "features/instance/LevelData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/role/PlayerFunData.h"
#include "features/social/MailData.h"
#include "features/team/TeamLinks.h"
#include "features/welfare/AwardData.h"
#include "net/NetworkManager.h"
#include "net/UpkeepHandlers.h"
#include "platform/PlatformSdkManager.h"
#include "resources/ResourceHooks.h"
#include "ui/DataRedCheckCommonds.h"
#include "ui/PadData_base.h"
#include "ui/UIToolTipManager.h"
#include "ui/GUIManager.h"
#include "world/effects/headwords/HeadTextEffectManager.h"
#include "world/effects/headwords/HeadsDisplay.h"
#include "ui/tips/TipServices.h"
#include "features/task/CServicesTask.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/scene/CServicesMap.h"
#include "world/skills/CServicesSkill.h"
#include "features/tutorial/TutorialHooks.h"

namespace {

std::vector<std::string> SplitComma(const std::string& v) {
    std::vector<std::string> out;
    if (v.empty()) return out;
    size_t start = 0;
    while (true) {
        const size_t c = v.find(',', start);
        out.push_back(v.substr(start, c == std::string::npos ? std::string::npos : c - start));
        if (c == std::string::npos) break;
        start = c + 1;
    }
    return out;
}

int ToInt(const std::string& v, int fallback) {
    try {
        return std::stoi(v);
    } catch (const std::exception&) {
        return fallback;
    }
}

// The update steps' facts for the game.
void SetGameDataField(const std::string& field, const std::string& value) {
    if (field == "AssetIp") GameData::AssetIp = value;
    else if (field == "AssetVersion") GameData::AssetVersion = ToInt(value, GameData::AssetVersion);
    else if (field == "ServerGameConfigUrl") GameData::ServerGameConfigUrl = value;
    else if (field == "HintContent") GameData::HintContent = value;
    else if (field == "CheckUserName") GameData::CheckUserName = SplitComma(value);
    else if (field == "CheckServerIP") GameData::CheckServerIP = value;
    else if (field == "CheckServerPort") GameData::CheckServerPort = value;
    else if (field == "CheckType") GameData::CheckType = ToInt(value, GameData::CheckType);
    else if (field == "CheckUserIp") GameData::CheckUserIp = SplitComma(value);
    else if (field == "SnAddress") GameData::SnAddress = value;
    else if (field == "SdkPayBackUrl") GameData::SdkPayBackUrl = value;
    else if (field == "fromUpdate") GameData::fromUpdate = value == "True";
    else if (field == "Enable_UpdateResources") GameData::Enable_UpdateResources = value == "True";
    else if (field == "ReleaseVersion") SystemManager::ReleaseVersion = ToInt(value, SystemManager::ReleaseVersion);
    else engine::LogError("update: unknown game-data field " + field);
}

// The connection's error texts and the reconnection reply's steps.
void InstallReconnectionLinks() {
    NetSocket::Handler::SExceptionMsgHandler::ErrorCodeText = [](int code) {
        DataBase* db = SystemManager::database();
        return db ? db->GetErrorCode(code) : std::string();
    };
    NetSocket::Handler::Upkeep::links().clientInLevel = [] { return GameDataManager::levelData && GameDataManager::levelData->InLevel; };
    NetSocket::Handler::Upkeep::links().doAct1 = [] {
        if (SystemManager::instance) SystemManager::instance->SetDefault();
        CServicesMap::SendReqAroundData();
        if (GameDataManager::playerFunData) GameDataManager::playerFunData->InTower = false;
        // Built once per role: nothing when the login data already built it.
        if (GameDataManager::skillsData) GameDataManager::skillsData->InitSkillBase();
        CServicesSkill::SendGetSkillData();
        CServicesSkill::SendGetSkillPosData();
        Pad_RoleInfoData::Instance().GetAutoAddPoinTog();
    };
    NetSocket::Handler::Upkeep::links().doActBid = [](const std::vector<std::pair<int, int>>& states) {
        Pad_BossData::Instance().ApplyReconnectAuctionStates(states);
    };
    NetSocket::Handler::Upkeep::links().doAct2 = [] {
        if (const auto& initSystemSet = NetSocket::NetworkManager::links().initSystemSet) initSystemSet(true);
        CServicesTask::SendGetPlayerTaskList();
        CServicesGuild::SendGuildTaskGetList();
        if (SystemManager::instance) SystemManager::instance->InitGameData();
    };
}

// The language database, what it answers, and the update steps' facts.
void InstallDatabaseLinks() {
    resources::links().bindDatabase = [](std::shared_ptr<DataBase> db) {
        SystemManager* sm = SystemManager::instance;
        if (!sm || !db) {
            engine::LogError("the language database has no system manager to bind to");
            return;
        }
        sm->SetDatabase(db);
        sm->BindDB();
        if (DataBase* bound = SystemManager::database()) {
            bound->BindTexts();
            LoadConfigManager::languageDatabase = bound;
        }
    };
    resources::links().dynamicAtlasOn = [] { return SystemManager::instance && !SystemManager::instance->disableDynamicLoadAtlas; };
    resources::links().languageFileName = [](const std::string& name) { return SystemManager::GetCurrentLanguageFileName(name); };
    resources::links().atlasUnloadWhenClosed = [](const std::string& atlasName) -> std::optional<bool> {
        const DataBase* db = SystemManager::database();
        const AtlasCtrlConfig* row = db ? db->GetAtlasConfig(atlasName) : nullptr;
        if (!row) return std::nullopt;
        return row->unloadWhenClosed == 1;
    };
    resources::links().setGameData = SetGameDataField;
}

// The account and server facts, the map change, the level, the server clock and the game data.
void InstallStateReads() {
    PlatformSdkManager::links().userName = [] { return SystemManager::Username; };
    PlatformSdkManager::links().serverNumber = [] { return int(SystemManager::sid); };
    PlatformSdkManager::links().mainRoleId = [] { return SystemManager::instance ? (long long)SystemManager::instance->cid : 0LL; };
    TipServices::Get().isChangingMap = [] { return SystemManager::IsChangingMap; };
    TipServices::Get().inLevel = [] { return GameDataManager::levelData && GameDataManager::levelData->InLevel; };
    TipServices::Get().serverTime = []() -> TipServices::ServerTime {
        APP* app = APP::Instance();
        if (!app || !app->timer) return {};
        const common::DateTime t = app->timer->GetServerTime();
        return {t.Year(), t.Month(), t.Day(), t.Hour(), t.Minute(), t.Second()};
    };
    DataRedCheckCommond::GameDataObject = [](std::string_view field) -> PadData_base* {
        if (field == "mailData") return GameDataManager::mailData.get();
        if (field == "awardData") return GameDataManager::awardData.get();
        if (field == "clanData") return GameDataManager::clanData.get();
        return nullptr;
    };
    // The debug show/hide buttons: the main GUI panel, the heads display, the head-text effects,
    // the tip manager and the exit control, in this order, each only when it exists.
    SceneTestTools::SetTargets([] {
        std::vector<engine::Ref<engine::GameObject>> out;
        auto add = [&out](const engine::Component* c) {
            if (c) out.push_back(c->gameObject());
        };
        if (GUIManager* gui = GUIManager::Instance()) add(gui->MainGUIPanel());
        add(HeadsDisplay::Instance());
        add(HeadTextEffectManager::Instance());
        add(UIToolTipManager::Instance());
        add(exit_control::instance());
        return out;
    });
}

}  // namespace

void InstallSystemLinks() {
    // The registry's view of the player's bag is the bag's current store.
    PlayerManager::bagPacks = []() -> BagPacks& { return BagPacks::Instance(); };
    // The card activities post their web forms through the application object.
    CardDataLinks::links().postPaycard = [](const CardDataLinks::Form& form, CardDataLinks::Answer answer) {
        if (APP* app = APP::Instance()) app->_getPaycardInfoByPHP(form, std::move(answer));
    };
    CardDataLinks::links().postCard = [](int32_t cid, int32_t tp, CardDataLinks::Answer answer) {
        if (APP* app = APP::Instance()) app->php_get_card_id(cid, tp, std::move(answer));
    };
    CardData::Current = [] { return GameDataManager::cardData.get(); };
    // The guide runs and clears the pending one-shot action at each advance.
    TutorialHooks::Get().runLowMemoryTips = [] {
        if (auto act = std::move(SystemManager::LowMemoryTips)) {
            SystemManager::LowMemoryTips = nullptr;
            act();
        }
    };
    // The role's level-up report and the daily data's refresh go through the system manager.
    RoleLinks::links().sendPlayerInfoPoint = [](int32_t type, uint32_t cid, int32_t guildid, const std::string& guildType,
                                                const std::string& content) {
        if (SystemManager* sm = SystemManager::instance) sm->SendPlayerInfoPoint(type, cid, guildid, guildType, content);
    };
    RoleLinks::links().refreshDailyData = [](const Com::Message::PlayerDailyDataMsg& msg, bool zeroclock) {
        SystemManager* sm = SystemManager::instance;
        if (sm) sm->RefreshDailyData(msg, zeroclock);
        return sm != nullptr;
    };
    // A put-on into a high slot tells when its menu is not open yet.
    BagPacksHooks::IsMenuAuthorityOpened = [](int32_t menuId) {
        SystemManager* sm = SystemManager::instance;
        return sm ? sm->IsMenuAuthorityOpened(menuId) : std::string("-1");
    };
    // The team strip's and tips' guarded opens of the team panel.
    TeamLinks::IsMenuAuthorityOpened = BagPacksHooks::IsMenuAuthorityOpened;
    InstallReconnectionLinks();
    InstallDatabaseLinks();
    InstallStateReads();
}
