#include "features/pet/PetNeighbourLinks.h"

#include <optional>

#include "features/instance/CopyMapData.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"

void InstallPetNeighbourLinks() {
    CopyMapData::PetBaseIdOf = [](int32_t petId) -> std::optional<int32_t> {
        const PetData* pets = PetData::Get();
        const PlayerPetPtr pet = pets ? pets->GetPetInfoById(petId) : nullptr;
        if (!pet) return std::nullopt;
        return pet->PetBaseId;
    };
}
