/*
 * Fills static callback slots with captureless lambdas, so that lower layers reach the offline
 * sleepers without including this feature; a record handed over goes through CreateInstance, while
 * the sleeper query uses the plain Instance.
 */
#include "features/prestige/beds/PrestigeBedLinks.h"

#include <memory>
#include <string>

#include "features/prestige/BedInfo.h"
#include "features/prestige/beds/BedManager.h"
#include "features/prestige/beds/BedMgr.h"
#include "world/entity/controller/BaseController.h"
#include "world/objects/RemotePlayerController.h"
#include "world/scene/MapManager.h"

void InstallPrestigeBedLinks() {
    WorldObjectHooks::MakeBedMgr = [](BaseController& bc) -> std::unique_ptr<ComponentBase> {
        return std::make_unique<BedMgr>(&bc);
    };
    MapManager::AddBedData = [](const BedInfo& bed) { BedManager::CreateInstance().AddBedData(&bed); };
    RemotePlayerController::IsOfflineBed = [](const std::string& fighterId) {
        // With no manager yet, no fighter counts as a sleeper.
        const BedManager* beds = BedManager::Instance();
        return beds && beds->IsOfflineBed(fighterId);
    };
}
