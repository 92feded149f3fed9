#include "features/pvp/panel/PvpPanelLinks.h"

#include "features/pet/PetData.h"
#include "features/pvp/PvpData.h"
#include "features/role/RoleInfo.h"
#include "world/entity/PlayerManager.h"
#include "world/player/PlayController.h"
#include "world/scene/CServicesMap.h"

void InstallPvpPanelLinks() {
    PvpData::Links& l = PvpData::links();
    // The map sends the PK mode request only when the mode differs.
    l.changePkMode = [](int32_t mode) { CServicesMap::SendChangePkMode(mode); };
    l.ownsPet = [] {
        const PetData* pets = PetData::Get();
        return pets && !pets->PetInfos.empty();
    };
    // A death in a transformation battle uses up the transformation the player fought in.
    PlayerHooks::NoteTransformDeath = [] {
        const RoleInfo* role = PlayerManager::characterInfo;
        if (!role) return;
        PvpData& pvp = PvpData::Instance();
        auto it = pvp.Pvp3v3TransData.find(role->playerid);
        if (it != pvp.Pvp3v3TransData.end()) pvp.Pvp3v3TransDeadData.push_back(it->second);
    };
}
