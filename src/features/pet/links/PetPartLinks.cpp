#include "features/pet/links/PetPartLinks.h"

#include "features/instance/CopyMapData.h"
#include "features/mount/MountHandlers.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "protocol/proto/mount.pb.h"

void InstallPetPartLinks() {
    // A pet placed for a help type shows as (pet id, kind) while the player still owns it.
    CopyMapData::PetBaseIdOf = [](int32_t petId) -> std::optional<int32_t> {
        const PetData* pets = PetData::Get();
        const PlayerPetPtr pet = pets ? pets->GetPetInfoById(petId) : nullptr;
        if (!pet) return std::nullopt;
        return pet->PetBaseId;
    };
    NetSocket::Handler::SPetSkillHandler::PetSkillRes = [](const Com::Message::S_OTHER_SKILL_UPGRADE& msg) {
        if (PetData* pets = PetData::Get()) pets->UpPetSkillRes(&msg);
    };
}
