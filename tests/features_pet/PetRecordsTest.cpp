// The pet records against the pet tables: the split texts, icon names and home rates, and the
// owned pet's three previews (feed or evolution, level or aptitude, star).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <google/protobuf/message.h>
#include <gtest/gtest.h>

#include "common/GameTexts.h"
#include "config/tables/T_base_pet_food.h"
#include "config/tables/T_base_pet_handbook.h"
#include "config/tables/T_base_pet_level.h"
#include "config/tables/T_base_pet_order.h"
#include "config/tables/T_base_pet_star.h"
#include "config/tables/T_base_pet_zz.h"
#include "config/tables/extras/PetHandBookData.h"
#include "config/tables/extras/PetLevelData.h"
#include "config/tables/extras/PetOrderData.h"
#include "config/tables/extras/PetStarData.h"
#include "config_tables/TableFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "config/tables/T_base_item.h"
#include "features/bag/BagPacks.h"
#include "features/pet/PetHandBookInfo.h"
#include "features/pet/PetLoftAllInfo.h"
#include "features/pet/PetSkillBox.h"
#include "features/pet/PlayerPetInfo.h"
#include "features/pet/SimplePetRed.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "items/BaseItemInfo.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "protocol/proto/pet.pb.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Build;
using config_tables_test::Store;

// Copies the groups into plain vectors for comparison and checks on the way that each group's
// index equals its position. A null pointer and an empty list both come out empty, so tests that
// care about the difference look at the pointer itself.
std::vector<std::vector<int32_t>> Values(const std::vector<ConfigStringDataBase>* groups) {
    std::vector<std::vector<int32_t>> out;
    if (!groups) return out;
    for (size_t i = 0; i < groups->size(); ++i) {
        EXPECT_EQ((*groups)[i].index, int32_t(i));
        out.push_back((*groups)[i].data);
    }
    return out;
}

using V = std::vector<std::vector<int32_t>>;

// Each container splits its texts while it is built, and the lookups by base id and level return a
// pointer to the stored groups, or null where nothing was stored.
TEST(PetSplitData, TextsSplitOncePerBaseAndLevel) {
    // Level 3 appears three times on purpose: an unreadable cost, then a good one, then an empty
    // one. This shows which of several rows for one level is kept.
    auto order = Build<T_base_pet_orderContainer, T_base_pet_order>(
        "PET_ID,PET_BASE_ID,ORDER_LEVEL,COST_ITEM,COMPOSE_ITEM,PRO\n"
        "1,7,1,,\"8001,1\",\"10001,500;10002,300\"\n"
        "2,7,2,,,\"10001,500;10002,300;\"\n"
        "3,7,3,\"x,1.5\",,\n"
        "4,7,3,\"9001,4\",,\n"
        "5,7,3,,,\n");
    const PetOrderData& o = *order->SplitData;
    EXPECT_EQ(Values(o.GetProSplitData(7, 1)), (V{{10001, 500}, {10002, 300}}));
    // A trailing ";" adds a group holding the single value 0.
    EXPECT_EQ(Values(o.GetProSplitData(7, 2)), (V{{10001, 500}, {10002, 300}, {0}}));
    // The first row of a base id opens every cache with an empty list; later empty texts add nothing.
    ASSERT_NE(o.GetItemSplitData(7, 1), nullptr);
    // Row 1 has no cost text, yet the lookup gives an empty list and not null, because it is the
    // first row of base id 7. Callers have to handle both results.
    EXPECT_TRUE(o.GetItemSplitData(7, 1)->empty());
    EXPECT_EQ(o.GetItemSplitData(7, 2), nullptr);
    // A later non-empty text of the same level replaces; an empty one keeps what is there.
    EXPECT_EQ(Values(o.GetItemSplitData(7, 3)), (V{{9001, 4}}));
    EXPECT_EQ(Values(o.GetComposItemSplitData(7, 1)), (V{{8001, 1}}));
    EXPECT_EQ(o.GetProSplitData(8, 1), nullptr);
    // The accessor returns the member itself and not a copy, which the equal addresses prove.
    EXPECT_EQ(&o.SplitDic(), &o.OpenValueDic);

    // Letters and fractions count as 0.
    auto order2 = Build<T_base_pet_orderContainer, T_base_pet_order>(
        "PET_ID,PET_BASE_ID,ORDER_LEVEL,COST_ITEM\n1,7,1,\"x,1.5;3\"\n");
    // A fraction is not cut to its whole part: "1.5" gives 0, not 1. The unreadable parts still
    // take up their places, so the first group keeps two values.
    EXPECT_EQ(Values(order2->SplitData->GetItemSplitData(7, 1)), (V{{0, 0}, {3}}));

    auto level = Build<T_base_pet_levelContainer, T_base_pet_level>(
        "LEVEL_ID,PET_BASE_ID,LEVEL,PRO,NEED_ITEM_ID\n1,5,1,\"1,10\",\"500501,500502\"\n2,5,2,,\n");
    // The level table's item text is a plain list of ids without amounts, so both ids land in one
    // group. In the order and star tables a group is an item id followed by its amount.
    EXPECT_EQ(Values(level->SplitData->GetItemSplitData(5, 1)), (V{{500501, 500502}}));
    EXPECT_EQ(Values(level->SplitData->GetProSplitData(5, 1)), (V{{1, 10}}));
    // Level 2 is not the first row of base id 5, so its empty text stores nothing and the lookup
    // gives null.
    EXPECT_EQ(level->SplitData->GetProSplitData(5, 2), nullptr);

    auto star = Build<T_base_pet_starContainer, T_base_pet_star>(
        "SATR_ID,PET_BASE_ID,SATR_LEVEL,COST_ITEM,PRO\n1,5,0,,\"1,10\"\n2,5,1,\"7002,3\",\"1,20\"\n");
    EXPECT_TRUE(star->SplitData->GetItemSplitData(5, 0)->empty());
    EXPECT_EQ(Values(star->SplitData->GetItemSplitData(5, 1)), (V{{7002, 3}}));

    auto book = Build<T_base_pet_handbookContainer, T_base_pet_handbook>(
        "HANDBOOK_ID,HANDBOOK_BASE_ID,HANDBOOK_LEVEL,PRO\n1,11,1,\"1,100\"\n2,11,2,\"1,200;2,20\"\n");
    // The handbook is keyed by its own base id and level, not by the row id: (11, 2) finds row 2.
    EXPECT_EQ(Values(book->SplitData->GetProSplitData(11, 2)), (V{{1, 200}, {2, 20}}));
    EXPECT_EQ(book->SplitData->GetProSplitData(12, 1), nullptr);
}

TEST(PetRecordRules, IconsRatesAndSmallLookups) {
    // Ids are padded with zeros to three digits, longer ones are kept whole, and ids below 1 have
    // no icon.
    const std::pair<int32_t, const char*> icons[] = {{-1, ""}, {0, ""},        {1, "pet_001"},   {9, "pet_009"},
                                                    {10, "pet_010"}, {99, "pet_099"}, {100, "pet_100"}, {1234, "pet_1234"}};
    for (const auto& [id, name] : icons) EXPECT_EQ(PetInfo::GetPetIcon(id), name) << id;
    PetInfo kind;
    EXPECT_EQ(kind.GetPetIcon(), "");
    EXPECT_EQ(kind.IconName, "") << "not stored below 1";
    // Only the member call writes IconName, and it works from the current PetBaseId. The static
    // call with an id stores nothing in a record.
    kind.PetBaseId = 42;
    EXPECT_EQ(kind.GetPetIcon(), "pet_042");
    EXPECT_EQ(kind.IconName, "pet_042");

    // Rates are in tenths of a percent, and the decimal is shown only when it is not zero: 125
    // gives 12.5%, 100 gives 10%.
    const std::pair<int32_t, const char*> rates[] = {{125, "12.5%"}, {100, "10%"}, {0, "0%"}, {1, "0.1%"}, {1005, "100.5%"}};
    for (const auto& [mu, text] : rates) EXPECT_EQ(PetLoftAllInfo::FormatRate(mu), text) << mu;

    PetHandBookInfo book;
    book.BookAId = 101;
    book.BookBId = 202;
    EXPECT_TRUE(book.InThisBook(202));
    EXPECT_FALSE(book.InThisBook(303));
    EXPECT_EQ(book.GetOthertId(101), 202);
    // The lookup does not check membership, so callers that are unsure of the id have to ask
    // InThisBook first.
    EXPECT_EQ(book.GetOthertId(303), 101) << "neither kind gives A";

    struct Slot { bool locked; int32_t skill; bool drag; };
    // A skill box can be dragged only if it is unlocked and also holds a skill. Each of the last
    // two cases breaks one of these conditions.
    for (const Slot& c : {Slot{false, 5, true}, Slot{true, 5, false}, Slot{false, 0, false}}) {
        PetSkillBox box;
        box.Islock = c.locked;
        box.SkillId = c.skill;
        EXPECT_EQ(box.CanDrage(), c.drag) << c.locked << " " << c.skill;
    }
    SimplePetRed red;
    EXPECT_FALSE(red.CanRed());
    red.RedPetIds.push_back(7);
    EXPECT_TRUE(red.CanRed());
}

// Runs the previews on stored tables with a player role of its own and records the choice requests
// that the pets send. The send hook, the role pointer and the language are global, so SetUp
// replaces them and TearDown puts them back.
class PetPreviews : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        // Objects left in the registry by an earlier test could bring owned pets or a handbook
        // with them, and the checks on Own and the handbook rely on there being none.
        PadDataManager::DisposAll();
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // The previous hook is saved because the new one captures `this` and must not outlive the
        // fixture.
        saved_ = h.OnClientSendRpcData;
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            if (auto* c = dynamic_cast<const Com::Message::C_PET_CHOSE*>(&m)) chose.push_back(*c);
        };
        savedRole_ = PlayerManager::characterInfo;
        // Previews read the level through this global role at the moment they are asked, so a test
        // can change role.level between two calls.
        role.level = 5;
        PlayerManager::characterInfo = &role;
        common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
    }
    // The hook and the role pointer both refer to members of this fixture. Leaving either in place
    // would let later code reach a destroyed object.
    void TearDown() override {
        common::GameTexts::SetLanguage(nullptr);
        PlayerManager::characterInfo = savedRole_;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = saved_;
        PadDataManager::DisposAll();
        StoredTables::TearDown();
    }
    // Kind 1 at its last order level (2) with full exp; its targets kinds 2 and 3 at the given weights.
    static void EvolutionRows(int32_t rate2, int32_t rate3) {
        Store<T_base_pet_order>(
            "PetOrderContainer",
            "PET_ID,PET_BASE_ID,ORDER_LEVEL,EQUAL_ORDER,NEED_EXP,NEED_LEVEL,ZZ_LEVEL,UP_ID,FOOD_TYPE,LEVEL_RATE,"
            "COST_ITEM,COMPOSE_ITEM,PRO\n"
            "10,1,1,1,100,3,0,0,4,0,,,\"1,50\"\n"
            "11,1,2,1,100,5,0,0,1,0,,,\"1,100\"\n"
            "20,2,0,2,50,7,1,1,1," + std::to_string(rate2) + ",\"9001,2\",\"8001,1\",\"1,300\"\n"
            "30,3,0,2,50,8,2,1,1," + std::to_string(rate3) + ",\"9002,3\",,\"1,400\"\n");
    }
    // A `chose` of 0 means that the server has stored no choice, and a target's PET_ID such as 30
    // fixes it.
    static PlayerPetInfo Pet(int32_t petId, int32_t baseId, int32_t orderLevel, int32_t orderExp, int32_t chose = 0) {
        Com::Message::PlayerPetMessage m;
        m.set_id(77);
        m.set_petid(petId);
        m.set_petbaseid(baseId);
        m.set_orderlevel(orderLevel);
        m.set_orderexp(orderExp);
        m.set_chose(chose);
        return PlayerPetInfo(&m);
    }

    engine::testing::RuntimeFixture rt;
    RoleInfo role;
    std::vector<Com::Message::C_PET_CHOSE> chose;

private:
    std::function<void(const google::protobuf::Message&)> saved_;
    RoleInfo* savedRole_ = nullptr;
};

TEST_F(PetPreviews, EvolutionTargetsRandomSideBySideOrSingle) {
    struct Case {
        int32_t rate2, rate3;
        bool random, two;
        std::vector<int32_t> rates;  // EvoRate of each shown entry
    };
    // Two weights that add up to more than 1000 are shown side by side: 600 + 600 = 1200. A target
    // of weight 0 is not shown at all. The shown rate is the weight divided by 10 and cut, so 79
    // gives 7.
    const Case cases[] = {
        {600, 600, false, true, {60, 60}},
        {1000, 0, false, false, {100}},
        {79, 0, false, false, {7}},
    };
    for (const Case& c : cases) {
        EvolutionRows(c.rate2, c.rate3);
        // Row 11 is the last order level of kind 1 and needs 100 exp. With exactly 100 the pet is
        // ready to evolve, so the preview switches from feeding to the targets.
        const auto feed = Pet(11, 1, 2, 100).GetCurFeed();
        ASSERT_NE(feed, nullptr);
        EXPECT_FALSE(feed->IsFeed);
        EXPECT_FALSE(feed->IsMax) << "grade 1 with targets";
        EXPECT_EQ(feed->IsRandom, c.random) << c.rate2;
        EXPECT_EQ(feed->IsTwoEvoBg, c.two) << c.rate2;
        ASSERT_EQ(feed->EvoDetials.size(), c.rates.size()) << c.rate2;
        for (size_t i = 0; i < c.rates.size(); ++i) {
            ASSERT_NE(feed->EvoDetials[i], nullptr);
            EXPECT_EQ(feed->EvoDetials[i]->EvoRate, c.rates[i]) << c.rate2;
        }
        const PetEvoDetial& first = *feed->EvoDetials[0];
        EXPECT_EQ(first.PetId, 20);
        // The target's COST_ITEM "9001,2" splits into item 9001 and amount 2, and its COMPOSE_ITEM
        // gives the item to show.
        ASSERT_TRUE(first.NeedEvoItems && first.NeedEvoItems->size() == 1);
        EXPECT_EQ((*first.NeedEvoItems)[0]->tpid, 9001u);
        EXPECT_EQ((*first.NeedEvoItems)[0]->cnt, 2u);
        ASSERT_NE(first.ShowItem, nullptr);
        EXPECT_EQ(first.ShowItem->tpid, 8001u);
        // The current attributes come from the pet's own row 11, not from the first row of its
        // kind, which would give 50.
        EXPECT_EQ(*first.CurAtt.Find(1), 100.0f);
        EXPECT_EQ(*first.NextAtt.Find(1), 300.0f);
        EXPECT_EQ(first.NextIcon, "pet_002");
        EXPECT_TRUE(first.IsMaxGrade);
        EXPECT_FALSE(first.Own);
        // The last shown target sets the requirements.
        EXPECT_EQ(feed->NeedPlayerLevel, c.two ? 8 : 7);
    }
    EXPECT_TRUE(chose.empty()) << "only a draw is reported";
}

TEST_F(PetPreviews, TwoTargetsWithinAThousandShowTheOneDrawn) {
    // 500 + 500 is exactly 1000, and that still counts as a draw. Only a higher sum puts the
    // targets side by side.
    EvolutionRows(500, 500);
    // The server's stored choice is taken and not reported again.
    auto fixed = Pet(11, 1, 2, 100, 30).GetCurFeed();
    ASSERT_TRUE(fixed && fixed->IsRandom && !fixed->IsTwoEvoBg);
    ASSERT_EQ(fixed->EvoDetials.size(), 1u);
    ASSERT_NE(fixed->EvoDetials[0], nullptr);
    EXPECT_EQ(fixed->EvoDetials[0]->PetId, 30);
    // The shown rate stays the target's weight, 500 / 10 = 50, even though the choice is already
    // fixed.
    EXPECT_EQ(fixed->EvoDetials[0]->EvoRate, 50);
    EXPECT_TRUE(chose.empty());

    // Without one, the draw is one of the two, reported once and shown again at the next ask.
    PlayerPetInfo pet = Pet(11, 1, 2, 100);
    // An id other than the 77 of the pet above lets the check on the request prove which pet sent
    // it.
    pet.Id = 78;
    const auto drawn = pet.GetCurFeed();
    ASSERT_TRUE(drawn && drawn->EvoDetials.size() == 1 && drawn->EvoDetials[0]);
    const int32_t target = drawn->EvoDetials[0]->PetId;
    // The draw is random, so the test accepts either target and holds the request and the next
    // preview to whichever came out.
    EXPECT_TRUE(target == 20 || target == 30) << target;
    ASSERT_EQ(chose.size(), 1u);
    EXPECT_EQ(chose[0].id(), 78);
    EXPECT_EQ(chose[0].chose(), target);
    // The pet has to remember its draw. If it drew again at each ask, the page could show another
    // target than the one reported to the server.
    EXPECT_EQ(pet.GetCurFeed()->EvoDetials[0]->PetId, target);
    EXPECT_EQ(chose.size(), 1u);
}

TEST_F(PetPreviews, FeedingTakesTheOneNextOrderRowElseTheCurrent) {
    EvolutionRows(1000, 0);
    Store<T_base_pet_food>("PetFoodContainer", "FOOD_ID,FOOD_ITEM\n101,500501\n");
    // Exp 40 is below the 100 that row 10 asks for, so the pet is still feeding, and row 11 is the
    // next order row.
    PlayerPetInfo pet = Pet(10, 1, 1, 40);
    pet.FavouriteFoodId = 101;
    auto feed = pet.GetCurFeed();
    ASSERT_TRUE(feed && feed->IsFeed && !feed->IsMax);
    EXPECT_EQ(feed->CurExp, 40);
    // The favourite food is a row id of the food table. The preview resolves it to that row's
    // item: 101 becomes 500501.
    EXPECT_EQ(feed->SpecialNeedItemId, 500501);
    EXPECT_EQ(feed->NeedItemType, 1) << "from the next row";
    // Row 10 asks for level 3 and row 11 for level 5, so 5 shows that the requirement also comes
    // from the next row.
    EXPECT_EQ(feed->NeedPlayerLevel, 5);
    EXPECT_TRUE(feed->EvoDetials.empty());
    // At the last order level with exp missing: the current row's needs, no favourite food.
    feed = Pet(11, 1, 2, 60).GetCurFeed();
    ASSERT_TRUE(feed && feed->IsFeed);
    EXPECT_EQ(feed->MaxExp, 100);
    EXPECT_EQ(feed->NeedPlayerLevel, 5);
    EXPECT_EQ(feed->SpecialNeedItemId, 0);
    // A new form feeds again from its order 0; an unknown order row gives no preview.
    EXPECT_TRUE(Pet(20, 2, 0, 0).GetCurFeed()->IsFeed);
    // Kind 1 has order rows, but the lookup goes by the order row id, and 99 is not among them.
    EXPECT_EQ(Pet(99, 1, 1, 0).GetCurFeed(), nullptr);
}

// A pet raises either its level or its aptitude. The preview chooses by the exp, the aptitude the
// next level asks for and the aptitude rows left, and it fills only the fields of the chosen mode.
TEST_F(PetPreviews, LevelModeUnlessAnAptitudeStepWaits) {
    Store<T_base_pet_level>("PetLevelContainer",
                            "LEVEL_ID,PET_BASE_ID,LEVEL,NEED_EXP,NEED_LEVEL,ZZ_LEVEL,PRO,NEED_ITEM_ID,NEED_PET_ZZ\n"
                            "1,5,1,0,1,0,\"1,10\",,0\n"
                            "2,5,2,100,1,2,\"1,20\",\"500501,500502\",1\n"
                            "3,5,3,200,9,0,\"1,30\",,1\n");
    Store<T_base_pet_zz>("PetZzContainer",
                         "ZZ_ID,PET_BASE_ID,NEED_PET_LEVEL,NEED_EXP,NEED_LEVEL,ZZ_LEVEL,COST_ITEM\n"
                         "1,5,1,30,4,1,\"7001,2\"\n"
                         "2,5,3,60,6,2,\"7001,5\"\n");
    struct Case {
        int32_t level, exp, zz;
        bool max, upLevel;
        int32_t maxExp, needPlayerLevel;
    };
    // Level 2 needs 100 exp and aptitude 1. A pet with 100 exp and aptitude 0 is held back, so it
    // gets the aptitude row with 30 exp and player level 4. With aptitude 1 nothing holds it, and
    // the level row applies again.
    const Case cases[] = {
        {1, 50, 0, false, true, 100, 1},    // exp below the next level: level mode
        {1, 100, 0, false, false, 30, 4},   // full exp, an aptitude step waits at this level
        {1, 100, 1, false, true, 100, 1},   // the next level already asks for this aptitude
        {3, 0, 1, false, false, 60, 6},     // top level with an aptitude step left
        {3, 0, 3, true, false, 0, 0},       // nothing left
    };
    for (const Case& c : cases) {
        // A null message gives a blank record, so each case sets only the fields that matter to
        // the preview.
        PlayerPetInfo pet(nullptr);
        pet.PetBaseId = 5;
        pet.Level = c.level;
        pet.Exp = c.exp;
        pet.ZzLevel = c.zz;
        const auto up = pet.GetSelectUpGradeInfo();
        ASSERT_NE(up, nullptr);
        const std::string at = std::to_string(c.level) + "/" + std::to_string(c.exp) + "/" + std::to_string(c.zz);
        EXPECT_EQ(up->IsMax, c.max) << at;
        EXPECT_EQ(up->IsUpLevel, c.upLevel) << at;
        EXPECT_EQ(up->MaxExp, c.maxExp) << at;
        EXPECT_EQ(up->NeedPlayerLevel, c.needPlayerLevel) << at;
        if (c.max) {
            ASSERT_TRUE(up->CurAtt);
            // At the very end the current attributes are still filled, here from the top level's
            // row, while the needs are 0.
            EXPECT_EQ(*up->CurAtt->Find(1), 30.0f);
        } else if (c.upLevel) {
            EXPECT_EQ(*up->NextAtt->Find(1), 20.0f) << at;
            // Two similar columns must not be mixed up: ZZ_LEVEL fills the player's requirement,
            // 2, and NEED_PET_ZZ fills the pet's, 1.
            EXPECT_EQ(up->NeedPlayerZzlevel, 2);
            EXPECT_EQ(up->NeedPetZzLevel, 1);
            ASSERT_TRUE(up->UpLevelCostItemInfos && up->UpLevelCostItemInfos->size() == 2) << at;
            EXPECT_EQ((*up->UpLevelCostItemInfos)[1]->tpid, 500502u);
        } else {
            // An aptitude step leaves the attributes unset, so a page has to check the pointer
            // before it reads them.
            EXPECT_FALSE(up->CurAtt) << at;
            ASSERT_TRUE(up->UpGradeCostItemInfos && up->UpGradeCostItemInfos->size() == 1) << at;
            EXPECT_EQ((*up->UpGradeCostItemInfos)[0]->tpid, 7001u);
        }
    }
    // The exp still missing up to the level the next aptitude asks for (3), counting only the
    // level rows the player's level allows.
    PlayerPetInfo pet(nullptr);
    pet.PetBaseId = 5;
    pet.Level = 1;
    pet.Exp = 50;
    pet.ZzLevel = 1;
    // Aptitude 2 asks for pet level 3, but that level's row needs player level 9 and the role has
    // 5. Only level 2 counts, which leaves 100 - 50.
    EXPECT_EQ(pet.GetSelectUpGradeInfo()->YbExp, 100 - 50);
    role.level = 9;
    // At player level 9 both rows count: 100 + 200 - 50 = 250. The pet itself has not changed.
    EXPECT_EQ(pet.GetSelectUpGradeInfo()->YbExp, 300 - 50);
    pet.Level = 7;
    // Having no row for the pet's level is different from being at the maximum: the result is
    // null, not a preview with IsMax set.
    EXPECT_EQ(pet.GetSelectUpGradeInfo(), nullptr) << "no level row";
}

TEST_F(PetPreviews, StarPreviewAndZerosAtTheTopStar) {
    Store<T_base_pet_star>("PetStarContainer",
                           "SATR_ID,PET_BASE_ID,SATR_LEVEL,COST_ITEM,PRO,UNIVERSAL_ITEM_ID\n"
                           "1,5,0,,\"1,10;2,5\",0\n"
                           "2,5,1,\"7002,3\",\"1,20;2,8\",7003\n");
    PlayerPetInfo pet(nullptr);
    pet.PetBaseId = 5;
    // The star level is still 0, so the next row is that of star 1, which supplies the costs, the
    // universal item and the next attributes.
    auto star = pet.GetSelectPetStarInfo();
    ASSERT_NE(star, nullptr);
    EXPECT_FALSE(star->IsMax);
    EXPECT_EQ(star->MaxStar, 1);
    EXPECT_EQ(star->NextStar, 1);
    EXPECT_EQ(star->CostComItemTpid, 7003);
    ASSERT_TRUE(star->CostItemInfos && star->CostItemInfos->size() == 1);
    EXPECT_EQ((*star->CostItemInfos)[0]->cnt, 3u);
    EXPECT_EQ(*star->NextAtt->Find(2), 8.0f);

    pet.StarId = 2;
    pet.StarLevel = 1;
    star = pet.GetSelectPetStarInfo();
    ASSERT_NE(star, nullptr);
    EXPECT_TRUE(star->IsMax);
    EXPECT_EQ(star->MaxStar, 0);
    EXPECT_EQ(*star->CurAtt.Find(1), 20.0f);
    ASSERT_TRUE(star->NextAtt);
    // At the top star the next attributes keep the current keys with the value 0, so code that
    // reads both maps by the same key finds an entry in each.
    EXPECT_EQ(star->NextAtt->Keys(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(*star->NextAtt->Find(1), 0.0f);
    EXPECT_EQ(*star->NextAtt->Find(2), 0.0f);
    EXPECT_FALSE(star->CostItemInfos);

    // Kind 6 has no star rows, and StarId goes back to 0 so that it no longer names a row of kind
    // 5.
    pet.PetBaseId = 6;
    pet.StarId = 0;
    EXPECT_EQ(pet.GetSelectPetStarInfo(), nullptr);
}

TEST_F(PetPreviews, RecordsFromTheServerAndFromAKind) {
    EvolutionRows(1000, 0);
    Com::Message::PlayerPetMessage m;
    m.set_id(5);
    m.set_playerid(9);
    m.set_petid(20);
    m.set_petbaseid(2);
    m.set_starid(3);
    m.set_foodid(101);
    m.set_foodtime(1234);
    m.set_chose(30);
    m.set_recid(44);
    auto* rec = m.add_recpro();
    rec->set_id(1);
    rec->set_value(15);
    const PlayerPetInfo pet(&m);
    EXPECT_EQ(pet.Id, 5);
    EXPECT_EQ(pet.PlayerId, 9);
    EXPECT_EQ(pet.PetId, 20);
    EXPECT_EQ(pet.StarId, 3);
    EXPECT_EQ(pet.FavouriteFoodId, 101);
    EXPECT_EQ(pet.FoodChangeTime, 1234);
    EXPECT_EQ(pet.Chose, 30);
    EXPECT_EQ(pet.RecId, 0) << "not taken";
    ASSERT_EQ(pet.RecPro.size(), 1u);
    EXPECT_EQ(pet.RecPro[0].value(), 15);
    // The message carries no grade. It is taken from EQUAL_ORDER in row 20, the pet's order row.
    EXPECT_EQ(pet.Grade, 2);
    EXPECT_FALSE(pet.fake);

    // A record made from a kind alone stands for no owned pet and is marked fake. Its grade still
    // comes from the kind's order row, here row 30.
    const PlayerPetInfo kind(3);
    EXPECT_TRUE(kind.fake);
    EXPECT_EQ(kind.Grade, 2);
    EXPECT_EQ(kind.Compt, 0);
    EXPECT_TRUE(kind.AllLocalAtt.empty());
    EXPECT_EQ(PlayerPetInfo(404).Grade, 0) << "a kind without order rows";
    // An unknown kind has grade 0 but quality 1, so the two fallbacks differ.
    EXPECT_EQ(PetInfo::GetPetQual(404), 1);
    EXPECT_EQ(kind.GetPetName(), "PetName.3");
    EXPECT_FALSE(kind.GetOwnBookInfos()) << "no handbook snapshot yet";
    EXPECT_FALSE(kind.HandBoolCanShowRed());
}

// Quality has two sources: an owned pet takes it from the bag item that carries it, and a kind
// takes it from the item named in its order row.
TEST_F(PetPreviews, QualityOfTheCarryingItemOrTheKind) {
    Store<T_base_item>("ItemContainer", "ITEM_ID,QUALITY\n180101,3\n180201,4\n1001,5\n");
    Store<T_base_pet_order>("PetOrderContainer", "PET_ID,PET_BASE_ID,STYLE\n10101,101,180201\n20101,201,999\n");
    BagPacks& bag = BagPacks::Instance();
    // An item that carries no pet comes first in the bag.
    BagItemPtr plain = BagItem::Create(BagItemType::Generic, 1001);
    BagItemPtr carrier = BagItem::Create(BagItemType::Generic, 180101);
    carrier->PetId = 7;
    bag.BagItemPackIndexs.Set(9101, plain);
    bag.BagItemPackIndexs.Set(9102, carrier);
    PetInfo owned;
    owned.Id = 7;
    EXPECT_EQ(owned.GetPetQual(), 3);
    owned.Id = 8;
    EXPECT_EQ(owned.GetPetQual(), 1) << "no item carries it";
    owned.Id = 0;
    EXPECT_EQ(owned.GetPetQual(), 1) << "a kind only is not answered by an item without a pet";
    // The bag is a shared instance that this fixture's TearDown does not empty, so the test takes
    // its two items out itself.
    bag.BagItemPackIndexs.Remove(9101);
    bag.BagItemPackIndexs.Remove(9102);
    // A kind: the item its first order row names; 1 without an item row or an order row.
    EXPECT_EQ(PetInfo::GetPetQual(101), 4);
    EXPECT_EQ(PetInfo::GetPetQual(201), 1);
    EXPECT_EQ(PetInfo::GetPetQual(301), 1);
}

}  // namespace
