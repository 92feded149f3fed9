#pragma once
// The fighter registry the managers register their objects in: the map's one, made when a map
// exists but its scene brought none (the main player set up before it joins it then); none
// outside a map.
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/scene/MapManager.h"

inline PlayerManager* ObjectRegistry() {
    PlayerManager* registry = PlayerManager::Instance();
    if (registry || !MapManager::Instance()) return registry;
    registry = &PlayerManager::EnsureInstance();
    if (BaseController* main = BaseController::MainCharacter; main && !main->FighterID.empty())
        registry->AddRecipients(main->FighterID, main);
    return registry;
}
