/*
 * Fills the static callbacks of CopyMapData with lambdas that fetch the pet data anew on each
 * call. They capture nothing, so they can be installed before that data exists.
 */
#include "features/pet/PetNeighbourLinks.h"

#include <optional>
#include <string>
#include <vector>

#include "common/CorvEventFrame/PostUi.h"

#include "features/instance/CopyMapData.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "ui/MainGuiEvents.h"

void InstallPetNeighbourLinks() {
    CopyMapData::PetBaseIdOf = [](int32_t petId) -> std::optional<int32_t> {
        const PetData* pets = PetData::Get();
        // No pet data and an unknown id both end as a null pet and so as no kind.
        const PlayerPetPtr pet = pets ? pets->GetPetInfoById(petId) : nullptr;
        if (!pet) return std::nullopt;
        return pet->PetBaseId;
    };
    CopyMapData::NotOwnedPets = [](const std::vector<Com::Message::IntIntMapMsg>& queued, const std::string& rec) {
        const PetData* pets = PetData::Get();
        // Missing pet data and an absent answer both become an empty list, which the caller cannot
        // tell apart.
        const auto missing = pets ? pets->GetNotOwnedPet(&queued, rec) : std::nullopt;
        return missing ? *missing : std::vector<int32_t>{};
    };
    // The help bonus of the queued pets shows on the main screen's change tip.
    CopyMapData::ShowHelpPets = [](const std::vector<Com::Message::IntIntMapMsg>& queued, const std::string& rec) {
        const PetData* pets = PetData::Get();
        const std::string text = pets ? pets->GetHelpPetAtt(&queued, rec) : std::string();
        if (!text.empty()) PostUi<bool, std::string>(MainGuiEvents::ShowChangeTips2, true, text);
    };
}
