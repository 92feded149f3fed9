#include "features/instance/guide/CopyGuideLinks.h"

#include "features/instance/InstanceHandlers.h"
#include "features/instance/guide/CopyEndPanel.h"
#include "features/pvp/PvpData.h"
#include "world/combat/CServicesBattle.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"
#include "world/scene/MapManager.h"

namespace {
constexpr int32_t kBattleTypePvp1v1 = 21;
}  // namespace

void InstallCopyGuideLinks() {
    InstanceLinks::quitMap = [] { CServicesMap::SendQuitMap(); };
    InstanceLinks::isCutSceneMap = [] {
        const MapManager* map = MapManager::Instance();
        return map && map->isCurmapCutSceneMap();
    };
    InstanceLinks::mainPlayerDead = [] {
        const PlayController* p = PlayController::Instance();
        return p && p->IsDead;
    };
    InstanceLinks::sendPlayerRevival = [](int32_t type, int32_t flag) { CServicesBattle::SendPlayerRevival(type, flag); };
    // A matched mode's battle is not over while its result page shows in the end panel.
    PvpData::links().pvpResultPageShown = [](int32_t battleType) {
        using Page = CopyEndPanel::Page;
        return CopyEndPanel::IsShownWith(battleType == kBattleTypePvp1v1 ? Page::PVP_1V1End : Page::PVP_3V3End);
    };
}
