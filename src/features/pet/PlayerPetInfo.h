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
#include "hotfix/Hook.h"
#include "protocol/proto/pet_records.pb.h"

class PlayerPetInfo;
struct ConfigStringDataBase;
struct T_base_pet_level;
struct T_base_pet_order;
struct T_base_pet_star;
struct T_base_pet_zz;
// The owned pets are shared: the pages and the home records keep the same record the data object holds.
using PlayerPetPtr = std::shared_ptr<PlayerPetInfo>;

class PlayerPetInfo : public PetInfo {
public:
    // Display-only record of a kind.
    explicit PlayerPetInfo(int32_t baseId);
    // Owned record; a null message sets only the empty attribute map.
    explicit PlayerPetInfo(const Com::Message::PlayerPetMessage* msg);

    void RefreshAtt();
    int32_t GetCompt() const {
        CORV_HOTFIX_HOOK(int32_t, "__PlayerPetInfo__GetCompt_Int32__Delegate", this);
        return Compt;
    }
    pet::AttMap GetPetAtt(int32_t permillage) const;
    // Null when the pet's order row is missing.
    std::unique_ptr<FeedOrEvoPetInfo> GetCurFeed() const;
    // Null when the pet's level row is missing.
    std::unique_ptr<PetUpGradeInfo> GetSelectUpGradeInfo() const;
    // Null when no star row is found.
    std::unique_ptr<PetUpStarInfo> GetSelectPetStarInfo() const;

    // The rows and states the three previews are built from, read without building them (the
    // red dots ask on every pass). A null first row: no preview.
    struct FeedStep {
        const T_base_pet_order* order = nullptr;
        bool isFeed = false, isMax = false;
    };
    FeedStep GetFeedStep() const;
    struct UpGradeStep {
        const T_base_pet_level* cur = nullptr;
        const T_base_pet_level* next = nullptr;  // the next level's row
        const T_base_pet_zz* zz = nullptr;       // the aptitude step due at this level
        bool isMax = false, isUpLevel = false;
    };
    UpGradeStep GetUpGradeStep() const;
    // The cost groups of a level gain (isUpLevel: the ids of experience items).
    static const std::vector<ConfigStringDataBase>* UpLevelCost(const UpGradeStep& step);
    struct StarStep {
        const T_base_pet_star* cur = nullptr;
        const T_base_pet_star* next = nullptr;  // null at the top star
        int32_t nextCount = 0;
        const std::vector<ConfigStringDataBase>* cost = nullptr;  // the next star's cost groups
    };
    StarStep GetStarStep() const;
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
