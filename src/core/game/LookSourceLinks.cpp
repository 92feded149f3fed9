#include "core/game/LookSourceLinks.h"

#include "features/artifact/Pad_ShenQiData.h"
#include "features/bag/BagPacks.h"
#include "features/mount/Pad_MountData.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/EquipModelMgr.h"

void InstallLookSourceLinks() {
    // The worn items' ids in the worn container's order; the tail, glove, wing and fashion parts
    // stay at none until their data objects say what the player shows.
    EquipModelMgr::GetMainPlayerLookSources = [] {
        MainPlayerLookSources s;
        s.equippedItemIds = BagPacks::Instance().GetEquipItemIDs();
        // The ridden mount, or the model of its transformation in use.
        if (const RoleInfo* role = PlayerManager::characterInfo; role && role->UseMountId >= 1)
            s.mountModelId = Pad_MountData::GetMountModelId(role->UseMountId, true);
        // The artifact shows as a fashion while it is owned and shown.
        if (const Pad_ShenQiData* artifact = Pad_ShenQiData::Current(); artifact && artifact->IsHasShenQi()) {
            const ShenQiInfo* state = artifact->State();
            if (state && state->use == 1) s.artifactFashionId = state->shenQiID;
        }
        return s;
    };
}
