#include "features/pet/links/PetLinks.h"

#include "features/bag/BagPacks.h"
#include "features/instance/CopyMapData.h"
#include "features/trial/CServicesJct.h"
#include "features/pvp/CServicesPvp.h"
#include "features/pvp/PvpData.h"
#include "ui/UIUtility.h"
#include "features/pet/CServicesPet.h"
#include "features/pet/PetData.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/role/RoleHandlers.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "ui/tips/TipServices.h"
#include "world/entity/PlayerManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/controller/Components.h"
#include "world/entity/controller/EquipModelMgr.h"
#include "world/skills/SkillHandlers.h"
#include "features/stronger/Pad_StrongerData.h"

namespace {

// The main player's equipment-model part, none before the player is in the world.
EquipModelMgr* MainPlayerLook() {
    const RoleInfo* role = PlayerManager::characterInfo;
    PlayerManager* pm = PlayerManager::Instance();
    BaseController* const* bc = role && pm ? pm->Recipients.Find(role->fighterId) : nullptr;
    return bc && *bc && (*bc)->components ? (*bc)->components->equipModelMgr.get() : nullptr;
}

}  // namespace

void InstallPetLinks() {
    // The be-stronger guide scores this feature by its combat points.
    Pad_StrongerData::SetScorerOf<PetData>(Pad_StrongerData::StrongerType::Pets,
                                           [](auto& d) { return d.GetPetFightValue(); });
    // The bag's home-pack sync: an item put in files it under its bag id; an item taken out is
    // handed back to the bag (none when the homes do not hold it).
    BagPacksHooks::PetHomesChange = [](bool put, int32_t bagId, const BagItemPtr& item) -> BagItemPtr {
        PetData* pets = PetData::Get();
        if (!pets) return nullptr;
        if (put) {
            pets->PetHomesChange(true, item);
            return item;
        }
        const BagItemPtr* held = pets->HomePetList.Find(bagId);
        if (!held || !*held) return nullptr;
        BagItemPtr taken = *held;
        pets->PetHomesChange(false, taken);
        return taken;
    };
    EquipModelMgr::PetGrade = [](int petId) -> std::optional<int> {
        const PetData* pets = PetData::Get();
        const PlayerPetPtr pet = pets ? pets->GetPetInfoById(petId) : nullptr;
        if (!pet) return std::nullopt;
        return pet->Grade;
    };
    TipServices::Get().petInfo = [](int petId) -> std::optional<TipServices::PetFacts> {
        const PetData* pets = PetData::Get();
        const PlayerPetPtr pet = pets ? pets->GetPetInfoById(petId) : nullptr;
        if (!pet) return std::nullopt;
        return TipServices::PetFacts{pet->Grade, pet->Level, pet->StarLevel, pet->PetBaseId, pet->ZzLevel};
    };
    TipServices::Get().petPutFeed = [](int type, int petId) { CServicesPet::SendPutFeedMsg(type, petId); };
    // An evolution changes the pet the main player shows.
    PetData::RefreshMainEquips = [] {
        if (EquipModelMgr* look = MainPlayerLook()) look->RefreshEquips();
    };
    // An instance's help pets stand beside the main player.
    CopyMapData::ShowMainPlayerHelpPets = [](const std::vector<Com::Message::IntIntMapMsg>& queued) {
        EquipModelMgr* look = MainPlayerLook();
        if (!look) return false;
        std::vector<std::pair<int, int>> pets;
        for (const Com::Message::IntIntMapMsg& p : queued) pets.emplace_back(p.key(), p.value());
        look->RefreshMuilityPetEqps(pets);
        return true;
    };
    // The helper-pet queues the helper-pet tip changed go out as one pet-play request.
    CopyMapData::SendPetPlay = [](int32_t opType, const std::vector<int32_t>& types,
                                  const std::vector<Com::Message::PetPlayMsg>& list) {
        CServicesJct::SendPetPlay(&types, opType, &list);
    };
    // The arena's helper pets are its attack pets: their summed power, the stored defence side.
    CopyMapData::SendArenaPets = [](const std::vector<Com::Message::IntIntMapMsg>& atkPets) {
        const PetData* pets = PetData::Get();
        int32_t combpt = 0;
        for (const Com::Message::IntIntMapMsg& p : atkPets)
            if (const PlayerPetPtr pet = pets ? pets->GetPetInfoById(p.key()) : nullptr) {
                const PetData::AttMap atts = PetData::GetPetAllAtt(*pet, 1000);
                combpt += UIUtility::GetCpmbpt(&atts);
            }
        static const DefensePetData kNoDefence;
        const auto& setting = PvpData::Instance().DefensePet;
        const DefensePetData& def = setting ? *setting : kNoDefence;
        CServicesPvp::SendPvpPetMsg(2, combpt, atkPets, 0, def.PetCombatPower, def.ArenaPetList);
    };
    NetSocket::Handler::SSynPropertyHandler::PetLevelRed = [] {
        if (PetData* pets = PetData::Get()) pets->LevelRed = true;
    };
    SkillHandlerLinks::petSkillRes = [](const Com::Message::S_GET_SKILL_DATA& msg) {
        if (PetData* pets = PetData::Get()) pets->PetSkillRes(msg);
    };
}
