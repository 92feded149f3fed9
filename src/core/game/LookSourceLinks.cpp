#include "core/game/LookSourceLinks.h"

#include "features/artifact/Pad_ShenQiData.h"
#include "features/bag/BagPacks.h"
#include "features/fashion/Pad_FasionShowData.h"
#include "features/glove/Pad_GloveData.h"
#include "features/mount/Pad_MountData.h"
#include "features/role/RoleInfo.h"
#include "features/tail/Pad_TailData.h"
#include "features/wing/Pad_WingData.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/Components.h"
#include "world/player/PlayController.h"
#include "world/entity/controller/EquipModelMgr.h"

void InstallLookSourceLinks() {
    // The worn items' ids in the worn container's order, the ridden mount, the tail of the tail
    // level, the worn glove, wing and fashions. The buff styles are read from the player's own
    // buff part by the look itself.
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
        if (const auto* wing = PadDataManager::Get<Pad_WingData>("WingData")) s.wingModelId = wing->GetCurWingModel();
        // The tail of the current level, so that a refresh keeps the tail the tail data put on.
        if (const auto* tail = PadDataManager::Get<Pad_TailData>("TailData"))
            s.tailModelId = EquipModelMgr::GetModelIDByTailData(tail->TailLevel());
        // The worn gauntlet's right-hand model at its forge level (0 removes the part).
        if (const auto* glove = PadDataManager::Get<Pad_GloveData>("GloveData"))
            s.gloveModelId = glove->GetEquipRightModelID(-1, -1);
        if (const auto* fashion = PadDataManager::Get<Pad_FasionShowData>("_fasionShow"))
            s.equipFashionId = fashion->equipFashionId;
        return s;
    };
    // A worn wing or a fashion change shows on the main player at once.
    const auto refreshMain = [] {
        PlayController* player = PlayController::Instance();
        if (player && player->components && player->components->equipModelMgr)
            player->components->equipModelMgr->RefreshEquips();
    };
    Pad_WingData::RefreshMainEquips = refreshMain;
    Pad_FasionShowData::RefreshMainEquips = refreshMain;
    Pad_FasionShowData::MainModelReady = [] {
        PlayController* player = PlayController::Instance();
        return player && player->components && player->components->equipModelMgr;
    };
}
