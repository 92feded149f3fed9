#pragma once
// One pet of the player (built from the server's record), or a display-only record of a kind
// (built from its base id), with its total attributes, combat score and the three growth previews.
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "features/pet/FeedOrEvoPetInfo.h"
#include "features/pet/PetHandBookInfo.h"
#include "features/pet/PetInfo.h"
#include "features/pet/PetRecordTypes.h"
#include "features/pet/PetUpGradeInfo.h"
#include "features/pet/PetUpStarInfo.h"
#include "protocol/proto/pet_records.pb.h"

class PlayerPetInfo;
// The owned pets are shared: the pages and the home records keep the same record the data object holds.
using PlayerPetPtr = std::shared_ptr<PlayerPetInfo>;

class PlayerPetInfo : public PetInfo {
public:
    // Display-only record of a kind.
    explicit PlayerPetInfo(int32_t baseId);
    // Owned record; a null message sets only the empty attribute map.
    explicit PlayerPetInfo(const Com::Message::PlayerPetMessage* msg);

    void RefreshAtt();
    int32_t GetCompt() const { return Compt; }
    pet::AttMap GetPetAtt(int32_t permillage) const;
    // Null when the pet's order row is missing.
    std::unique_ptr<FeedOrEvoPetInfo> GetCurFeed() const;
    // Null when the pet's level row is missing.
    std::unique_ptr<PetUpGradeInfo> GetSelectUpGradeInfo() const;
    // Null when no star row is found.
    std::unique_ptr<PetUpStarInfo> GetSelectPetStarInfo() const;
    // Absent while the handbook snapshot was never built.
    std::optional<std::vector<const PetHandBookInfo*>> GetOwnBookInfos() const;
    bool HandBoolCanShowRed() const;

    int32_t SotrIndex = 0;
    int32_t PlayerId = 0;
    int32_t OrderLevel = 0;
    int32_t OrderExp = 0;
    int32_t Level = 0;
    int32_t Exp = 0;
    int32_t ZzLevel = 0;
    int32_t ZzExp = 0;
    int32_t ZzId = 0;
    int32_t StarLevel = 0;
    int32_t StarExp = 0;
    int32_t StarId = 0;
    int32_t TfId = 0;
    int32_t RecId = 0;
    int32_t RecExp = 0;
    int32_t RecLevel = 0;
    std::vector<Com::Message::recProValue> RecPro;
    int32_t RecNum = 0;
    int32_t FavouriteFoodId = 0;
    int32_t FoodChangeTime = 0;
    int32_t Chose = 0;
    std::optional<std::vector<Com::Message::recProValue>> RecProCopy;  // absent when no wash waits
    int32_t PlayerBackpackID = 0;
    int32_t Grade = 0;
    bool fake = false;
    pet::AttMap AllLocalAtt;
    int32_t Compt = 0;
};
