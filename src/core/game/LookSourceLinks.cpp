#include "core/game/LookSourceLinks.h"

#include "features/bag/BagPacks.h"
#include "world/entity/controller/EquipModelMgr.h"

void InstallLookSourceLinks() {
    // The worn items' ids in the worn container's order; the mount, tail, glove, wing and
    // fashion parts stay at none until their data objects say what the player shows.
    EquipModelMgr::GetMainPlayerLookSources = [] {
        MainPlayerLookSources s;
        s.equippedItemIds = BagPacks::Instance().GetEquipItemIDs();
        return s;
    };
}
