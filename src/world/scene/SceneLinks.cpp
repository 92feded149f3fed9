// The hooks the map provides: the current map of the guild's walk, the walk grid forgotten on the way out of the map step, the
// quit-map request, the cross-server maps, the server's current map and the model stages of
// panels.
#include "world/scene/SceneLinks.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/GeneralValues.h"
#include "config/LoadConfigManager.h"
#include "features/role/RoleLinks.h"
#include "features/guild/ClanData.h"
#include "net/NetworkManager.h"
#include "net/UpkeepHandlers.h"
#include "ui/PadHost.h"
#include "ui/widgets/UiSceneManagerBase.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"
#include "world/scene/SvrMapConfig.h"
#include "world/scene/TerrainWorldManager.h"
#include "features/team/Pad_TeamData.h"

void InstallSceneLinks() {
    // The table manager's server map configuration is the map's one instance.
    LoadConfigManager::svrMapConfig = &SvrMapConfig::Instance();
    // The role's experience tip waits outside cut-scene maps; its boss allowance names the map.
    RoleLinks::links().isCurmapCutSceneMap = [] {
        const MapManager* maps = MapManager::Instance();
        return maps && maps->isCurmapCutSceneMap();
    };
    PadHost::MapAllowsRedCheck = [] {
        const MapManager* maps = MapManager::Instance();
        return maps && !maps->isCurmapCutSceneMap();
    };
    RoleLinks::links().currentMapId = [] {
        const MapManager* maps = MapManager::Instance();
        return maps ? maps->currentId : 0;
    };
    ClanData::CurrentMapId = []() -> std::optional<int32_t> {
        const MapManager* maps = MapManager::Instance();
        return maps ? std::optional<int32_t>(maps->currentId) : std::nullopt;
    };
    // Every way out of the map step forgets the loaded walk grid, so the next entry reads it again.
    NetSocket::NetworkManager::links().releaseBlockConfigID = [] { SvrMapConfig::Instance().ReleaseBlockConfigID(); };
    NetSocket::Handler::Upkeep::links().sendQuitMap = [] { CServicesMap::SendQuitMap(); };
    NetSocket::Handler::Upkeep::links().crossServerMaps = [] { return config::GeneralValues::GetStringValue("crossservermap"); };
    NetSocket::Handler::Upkeep::links().serverCurrentMapId = [] { return int(MapManager::ServerCurrentMapID); };
    // Model stages inside panels load through the terrain world manager.
    UiSceneManagerBase::LoadUIScene = [](std::string sceneName, engine::Ref<UiSceneManagerBase> uiBase,
                                         UiSceneManagerBase::SceneAct act) {
        TerrainWorldManager* tw = TerrainWorldManager::Instance();
        if (!tw) return false;
        tw->StartCoroutine(tw->LoadUIScene(std::move(sceneName), std::move(uiBase), std::move(act)));
        return true;
    };
    UiSceneManagerBase::UnloadUIScene = [](const std::string& sceneName) {
        if (TerrainWorldManager* tw = TerrainWorldManager::Instance()) tw->UnloadUIScene(sceneName);
    };
    // The team's follower walks to the leader's map when the leader is elsewhere.
    Pad_TeamData::CurrentMapId = [] {
        const MapManager* maps = MapManager::Instance();
        return maps ? maps->currentId : 0;
    };
    Pad_TeamData::TransferToMap = [](int32_t mapId) { CServicesMap::SendMapTransfer(mapId, 1, nullptr, 0, 0, 0); };
}
