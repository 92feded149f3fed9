#include "features/pvp/panel/PvpPanelLinks.h"

#include "engine/Log.h"
#include "features/pet/PetData.h"
#include "features/pvp/PvpData.h"
#include "features/transform/Pad_TransformData.h"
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
    // A death in a transformation battle uses up the transformation the player wears: the
    // equipped one, known whatever id the fight's server gives the player.
    PlayerHooks::NoteTransformDeath = [] {
        const Pad_TransformData* trans = Pad_TransformData::Get();
        if (!trans) {
            engine::LogError("transformation death: no transformation data; the death is not marked");
            return;
        }
        PvpData::Instance().Pvp3v3TransDeadData.push_back(trans->CurEquipTransformID);
    };
}
