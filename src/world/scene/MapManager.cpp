#include "world/scene/MapManager.h"

#include "core/game/GameManager.h"
#include "core/game/GameStepManager.h"
#include "engine/Log.h"
#include "features/role/RoleInfo.h"
#include "protocol/proto/scene.pb.h"
#include "world/entity/PlayerManager.h"

namespace {
std::unique_ptr<MapManager> s_instance;
}

void PlayerMapInfo::UpdateMapData(const Com::Message::S_ENTER_MAP& msg) {
    UnfinishedIns = msg.unfinishedins();
    MapID = msg.mapid();
    PosX = msg.posx();
    PosY = msg.posy();
    InstanceID = msg.instanceid();
    BattleType = msg.battletype();
    Line = msg.line();
}

MapManager* MapManager::Instance() { return s_instance.get(); }

MapManager& MapManager::CreateInstance() {
    if (!s_instance) s_instance = std::make_unique<MapManager>();
    return *s_instance;
}

void MapManager::DestroyInstance() { s_instance.reset(); }

PlayerMapInfo& MapManager::PlayerMapInfo() {
    if (!playerMapInfo_) playerMapInfo_ = std::make_unique<::PlayerMapInfo>();
    return *playerMapInfo_;
}

bool MapManager::processMapChange(int32_t mapId) {
    GameStepManager* steps = GameManager::GameStep;
    if (!steps) {
        engine::LogError("processMapChange without the step machine, map " + std::to_string(mapId));
        return false;
    }
    if (steps->CurGameStepState == eGameStepState::MapToMap) {
        engine::LogError("processMapChange CurGameStepState is MapToMap, return");
        return false;
    }
    steps->ChangeGameStep(eGameStep::Map, ChangeMapStateParam::Allocate(mapId));
    return true;
}

void MapManager::OnChangeMap(int32_t mapId, bool iscopymap) {
    currentId = mapId;
    isCopyMap = iscopymap;
    inSafeArea = false;
    if (RoleInfo* role = PlayerManager::characterInfo) role->map_id = mapId;
}
