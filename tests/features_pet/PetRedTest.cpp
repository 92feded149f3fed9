// The pet red dots: the feed red counts distinct food items, the level red stops at the player's
// level, a star step without cost is red, a due aptitude step pays its cost, a full help type is
// not, and the main-screen entry stops at the first reason with the guide flags of the pets
// visited so far.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "PetPartsFixture.h"
#include "common/RewardCell.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_pet_help.h"
#include "config/tables/T_base_pet_level.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_star.h"
#include "config/tables/T_base_pet_zz.h"
#include "features/instance/CopyMapData.h"
#include "features/role/Pad_RoleInfoData.h"
#include "features/stronger/BeStrongRed.h"
#include "items/BagItem.h"

namespace {

using config_tables_test::Store;

std::string Items() {
    std::string csv = "ITEM_ID,TYPE,SUB_TYPE,MAX_NUM\n";
    for (int i = 0; i < 100; ++i) csv += std::to_string(50001 + i) + ",5000,5005,999\n";
    return csv + "6001,1000,1,999\n7001,1000,1,999\n7002,1000,1,999\n";
}
// Kind 1 can still be fed (a next order); kinds 4 to 6 are evolved.
constexpr const char* kOrders =
    "PET_ID,PET_BASE_ID,ORDER_LEVEL,EQUAL_ORDER,NEED_EXP\n"
    "11,1,1,1,100\n12,1,2,1,200\n41,4,0,4,0\n51,5,0,4,0\n61,6,0,4,0\n";
constexpr const char* kLevels =
    "LEVEL_ID,PET_BASE_ID,LEVEL,NEED_EXP,NEED_ITEM_ID\n"
    "1,4,29,10,6001\n2,4,30,10,6001\n3,4,31,10,6001\n";
// Kind 4's next star costs nothing; kind 5's costs 5 of 7001 for which 7002 stands in; kind 6's
// costs 5 of 7001 alone; kind 7's cost does not read (an id without a count).
constexpr const char* kStars =
    "SATR_ID,PET_BASE_ID,SATR_LEVEL,COST_ITEM,UNIVERSAL_ITEM_ID\n"
    "1,4,0,,0\n2,4,1,,0\n3,5,0,,0\n4,5,1,\"7001,5\",7002\n5,6,0,,0\n6,6,1,\"7001,5\",0\n"
    "7,7,0,,0\n8,7,1,7001,0\n";
// Help type 7 takes two pets of kinds 4 or 5 (two rows), type 8 one of kind 5.
constexpr const char* kHelp =
    "ID,TYPE,SUB_TYPE,NUM,PARAM\n"
    "1,1,7,2,\"4,5\"\n2,2,8,1,5\n3,1,7,2,5\n";

class PetRed : public pettest::PetPartsFixture {
protected:
    void SetUp() override {
        PetPartsFixture::SetUp();
        saved_ = RewardCell::services();
        RewardCell::Services services = saved_;
        services.bagCount = [](int32_t id) { return int64_t(BagPacks::Instance().GetItemCount(id)); };
        RewardCell::SetServices(services);
        CopyMapData::PetBaseIdOf = [this](int32_t id) -> std::optional<int32_t> {
            if (PlayerPetPtr pet = data->GetPetInfoById(id)) return pet->PetBaseId;
            return std::nullopt;
        };
        Store<T_base_item>("ItemContainer", Items());
        Store<T_base_pet_order>("PetOrderContainer", kOrders);
        Store<T_base_pet_level>("PetLevelContainer", kLevels);
        Store<T_base_pet_star>("PetStarContainer", kStars);
        Store<T_base_pet_help>("PetHelpContainer", kHelp);
        CopyMapData::Instance().EquipPetDic.Clear();
    }
    void TearDown() override {
        CopyMapData::Instance().EquipPetDic.Clear();
        CopyMapData::PetBaseIdOf = nullptr;
        RewardCell::SetServices(saved_);
        PetPartsFixture::TearDown();
    }
    void Bag(std::vector<std::pair<int32_t, int32_t>> stacks) {
        BagPacks::Renew();
        int32_t bagId = 1;
        for (auto [itemId, num] : stacks) {
            BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
            item->PlayerBackpackID = bagId;
            item->Num = num;
            BagPacks::Instance().BagItemPackIndexs.Set(bagId++, item);
        }
    }
    static std::vector<std::pair<int32_t, int32_t>> Foods(int kinds, int pieces) {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (int i = 0; i < kinds; ++i) out.emplace_back(50001 + i, pieces);
        return out;
    }
    std::map<int32_t, std::vector<int32_t>> Recs() {
        std::map<int32_t, std::vector<int32_t>> out;
        for (const auto& [type, ids] : data->CheckAllHelpRed()) out[type] = ids;
        return out;
    }

private:
    RewardCell::Services saved_;
};

TEST_F(PetRed, FeedNeedsAHundredDistinctFoodItems) {
    PlayerPetPtr pet = Own(1, 1, 11, 1);
    struct Case { int kinds, pieces; bool red; };
    for (const Case& c : {Case{99, 50, false}, Case{100, 1, true}, Case{1, 999, false}, Case{0, 0, false}}) {
        Bag(Foods(c.kinds, c.pieces));
        EXPECT_EQ(data->CheckCanFeed(*pet), c.red) << c.kinds << " kinds of " << c.pieces;
        data->CheckAllRedPoint();
        ASSERT_NE(data->Red.PetReds.Find(0), nullptr);
        EXPECT_EQ(data->Red.PetReds.Find(0)->CanRed(), c.red) << c.kinds;
        EXPECT_EQ(data->Red.CanAptitudeRed(), c.red) << c.kinds;
    }
    // An evolved pet is fed no further.
    Bag(Foods(100, 1));
    EXPECT_FALSE(data->CheckCanFeed(*Own(2, 4, 41)));
}

TEST_F(PetRed, LevelStopsAtThePlayersLevelAndOnePieceIsEnough) {
    struct Case { int32_t petLevel; int32_t pieces; bool red; };
    for (const Case& c : {Case{29, 1, true}, Case{29, 0, false}, Case{30, 99, false}, Case{31, 99, false}}) {
        data->PetInfos.clear();
        PlayerPetPtr pet = Own(1, 4, 41);
        pet->Level = c.petLevel;
        Bag(c.pieces ? std::vector<std::pair<int32_t, int32_t>>{{6001, c.pieces}} : std::vector<std::pair<int32_t, int32_t>>{});
        EXPECT_EQ(data->CheckUpGrade(*pet), c.red) << c.petLevel << " " << c.pieces;
        EXPECT_EQ(data->GetAllCanUpGradePetId().RedPetIds, c.red ? std::vector<int32_t>{1} : std::vector<int32_t>{})
            << c.petLevel;
    }
}

TEST_F(PetRed, StarStepCostsAndTheSubstituteItem) {
    struct Case { int32_t kind; std::vector<std::pair<int32_t, int32_t>> bag; bool red; };
    const Case cases[] = {
        {4, {}, true},                       // a step without cost
        {5, {{7001, 3}, {7002, 2}}, true},   // the substitute makes up the count
        {5, {{7001, 3}, {7002, 1}}, false},
        {6, {{7001, 5}}, true},
        {6, {{7001, 4}, {7002, 9}}, false},  // no substitute for this step
        {7, {}, true},                       // the cost's first item does not read: nothing to pay
    };
    for (const Case& c : cases) {
        data->PetInfos.clear();
        PlayerPetPtr pet = Own(1, c.kind, c.kind * 10 + 1);
        Bag(c.bag);
        EXPECT_EQ(data->CheckUpStar(*pet), c.red) << c.kind << " " << c.bag.size();
        EXPECT_EQ(data->GetAllUpStarPetId().CanRed(), c.red) << c.kind << " " << c.bag.size();
    }
}

// Level 29 of kind 4 with more experience than the next level needs: the aptitude step is due,
// and it pays its cost text.
TEST_F(PetRed, ADueAptitudeStepPaysItsCostText) {
    struct Case {
        const char* cost;
        std::vector<std::pair<int32_t, int32_t>> bag;
        bool red;
    };
    const Case cases[] = {
        {"7001,2;7002,1", {{7001, 2}, {7002, 1}}, true},
        {"7001,2;7002,1", {{7001, 2}}, false},
        {"7001,2;7002,1", {}, false},
        {"7001,2;x", {{7001, 2}}, true},  // an entry that does not read costs nothing
        {"0", {}, true},
    };
    for (const Case& c : cases) {
        Store<T_base_pet_zz>("PetZzContainer", std::string("ZZ_ID,PET_BASE_ID,NEED_PET_LEVEL,ZZ_LEVEL,COST_ITEM\n1,4,29,1,\"") +
                                                   c.cost + "\"\n");
        data->PetInfos.clear();
        PlayerPetPtr pet = Own(1, 4, 41);
        pet->Level = 29;
        pet->Exp = 11;
        Bag(c.bag);
        const std::unique_ptr<PetUpGradeInfo> page = pet->GetSelectUpGradeInfo();
        ASSERT_TRUE(page);
        EXPECT_FALSE(page->IsUpLevel) << c.cost;
        EXPECT_EQ(data->CheckUpGrade(*pet), c.red) << c.cost << " " << c.bag.size();
    }
}

TEST_F(PetRed, HelpTypesWithFreeSlotsAndFreeRecommendedPets) {
    Own(1, 4, 41);
    Own(2, 5, 51);
    using Recs_ = std::map<int32_t, std::vector<int32_t>>;
    struct Case { std::map<int32_t, std::vector<int32_t>> queues; Recs_ recs; };
    const Case cases[] = {
        {{}, {{7, {4, 5}}, {8, {5}}}},
        // Type 7 full; the kind-5 pet placed there is busy for type 8.
        {{{7, {1, 2}}}, {}},
        // Kind 4 already placed in type 7: not again; the two type-7 rows share one list.
        {{{7, {1}}}, {{7, {5}}, {8, {5}}}},
        // A pet placed for type 8 is not free for type 7; kind 5 there fills type 8.
        {{{8, {2}}}, {{7, {4}}}},
    };
    for (const Case& c : cases) {
        CopyMapData::Instance().EquipPetDic.Clear();
        for (const auto& [type, ids] : c.queues) CopyMapData::Instance().EquipPetDic.Set(type, ids);
        EXPECT_EQ(Recs(), c.recs) << c.queues.size();
        EXPECT_EQ(data->CheckHelpRed(), !c.recs.empty()) << c.queues.size();
        data->CheckAllRedPoint();
        EXPECT_EQ(data->Red.HasRecPet(), !c.recs.empty());
    }
}

TEST_F(PetRed, MainScreenStopsAtTheFirstReason) {
    // No pets: only the help red counts, the expedition red alone does not light the entry.
    data->LevelRed = true;
    EXPECT_FALSE(data->CheckSingleRed());
    data->CheckAllRedPoint();
    EXPECT_TRUE(data->Red.Expecditon);

    // The fighting pet is visited first; the second can gain a level.
    PlayerPetPtr first = Own(1, 6, 61);
    first->Level = 30;
    PlayerPetPtr second = Own(2, 4, 41);
    second->Level = 29;
    Own(3, 6, 61)->Level = 30;
    role.PetUseId = 1;
    Bag({{6001, 1}});
    const auto strong = [] {
        for (const auto& weak : Pad_RoleInfoData::Instance().StrongRed.RedList)
            if (auto s = std::dynamic_pointer_cast<StrongPet>(weak.lock())) return s;
        return std::shared_ptr<StrongPet>();
    };
    EXPECT_TRUE(data->CheckSingleRed());
    ASSERT_TRUE(strong());
    EXPECT_FALSE(strong()->Get(StrongEnum::UPLEVEL_PET));  // stopped after the first pet
    data->LevelRed = false;
    EXPECT_TRUE(data->CheckSingleRed());
    EXPECT_TRUE(strong()->Get(StrongEnum::UPLEVEL_PET));
    EXPECT_FALSE(strong()->Get(StrongEnum::FEED_PET));
    data->CheckAllRedPoint();
    EXPECT_EQ(data->Red.PetReds.Find(1)->RedPetIds, (std::vector<int32_t>{2}));
    EXPECT_FALSE(data->Red.Expecditon);
}

}  // namespace
