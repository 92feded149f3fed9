// Pet expeditions, help recommendations and order lookups.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_pet_expedition.h"
#include "config/tables/T_base_pet_help.h"
#include "config/tables/T_base_pet_order.h"

using namespace config_tables_test;

namespace {

// Groups appear in the order their key is first met, 20 before 10, but the rows inside a map's
// group are sorted by EXPEDITION_TIME. So row 3, with 3600, comes before row 1, with 7200.
TEST(PetExpedition, SortedGroupsTextsAndRecommendations) {
    auto c = Build<T_base_pet_expeditionContainer, T_base_pet_expedition>(
        "EXPEDITION_ID,MAP_ID,EXPEDITION_TIME,EXPEDITION_NEED_ITEM,ADDEXP_PET_ID\n"
        "1,20,7200,\"1001,2\",\"1,501;2,502\"\n"
        "2,10,3600,,\n"
        "3,20,3600,x,\"3,x\"\n");
    EXPECT_EQ(c->MapKeydict.Keys(), (std::vector<int32_t>{20, 10}));
    const auto& map20 = *c->MapKeydict.Find(20);
    ASSERT_EQ(map20.size(), 2u);
    EXPECT_EQ(map20[0]->EXPEDITION_ID, 3) << "sorted by duration";
    const auto& hour = *c->TimeKeydict.Find(3600);
    EXPECT_EQ(hour[0]->MAP_ID, 10);
    EXPECT_EQ(c->TimeKeydict.Keys(), (std::vector<int32_t>{7200, 3600}));
    // ADDEXP_PET_ID is read as pairs, the first number being the key: "1,501;2,502" leads from 2
    // to 502.
    EXPECT_EQ(*c->GetRecommendPetId(1)->Find(2), 502);
    // An empty text gives an empty map, while an unknown expedition gives null. In row 3 the
    // unreadable "x" becomes 0 and its pair is kept.
    EXPECT_TRUE(c->GetRecommendPetId(2)->empty());
    EXPECT_EQ(*c->GetRecommendPetId(3)->Find(3), 0);
    EXPECT_EQ(c->GetRecommendPetId(4), nullptr);
    EXPECT_EQ((*c->GetExpeditionCostItem(1))[0].dataStr, (std::vector<std::string>{"1001", "2"}));
    EXPECT_EQ(c->GetExpeditionAwdItem(4), nullptr);
}

// The second table has a single row; the repeat is inside its text, where key 1 occurs in both
// pairs.
TEST(PetExpedition, RepeatsFailTheLoad) {
    const char* bad[] = {"EXPEDITION_ID\n1\n1\n", "EXPEDITION_ID,ADDEXP_PET_ID\n1,\"1,2;1,3\"\n"};
    for (const char* csv : bad)
        EXPECT_THROW((Build<T_base_pet_expeditionContainer, T_base_pet_expedition>(csv)), std::exception) << csv;
}

// The parts of PARAM keep their positions, with 0 for the unreadable "x". In the order table
// PET_ID 1 occurs twice, and the two ways to reach it differ: GetDataById gives the first row,
// TYPE 1, and dict gives the last, TYPE 3.
TEST(PetHelpAndOrder, Lookups) {
    auto h = Build<T_base_pet_helpContainer, T_base_pet_help>("ID,PARAM\n1,\"5,x,7\"\n");
    EXPECT_EQ(*h->GetRecIdsById(1), (std::vector<int32_t>{5, 0, 7}));
    EXPECT_EQ(h->GetRecIdsById(2), nullptr);
    EXPECT_THROW((Build<T_base_pet_helpContainer, T_base_pet_help>("ID\n1\n1\n")), std::exception);
    auto o = Build<T_base_pet_orderContainer, T_base_pet_order>("PET_ID,PET_BASE_ID,TYPE\n1,9,1\n2,9,2\n1,8,3\n");
    EXPECT_EQ(o->GetDataByBaseId(9)->PET_ID, 1);
    EXPECT_EQ(o->GetDataById(1)->TYPE, 1);
    EXPECT_EQ(o->dict.Get("1")->TYPE, 3);
    EXPECT_EQ(o->GetDataById(5), nullptr);
    EXPECT_EQ(o->GetDataByBaseId(5), nullptr);
}

}  // namespace

#include "config/tables/T_base_pet_level.h"
#include "config/tables/extras/PetLevelData.h"
#include "config/tables/extras/PetOrderData.h"

namespace {

// Texts are kept by base id and then level. The first row of base 7 creates its level even with an
// empty PRO; from then on just a non-empty text is stored. Row 4 repeats level 2, so its "5,50"
// takes the place of both entries of "3,10;4,20".
TEST(PetSplitData, FirstRowOpensTheBaseLaterTextsReplace) {
    auto c = config_tables_test::Build<T_base_pet_levelContainer, T_base_pet_level>(
        "LEVEL_ID,PET_BASE_ID,LEVEL,PRO,NEED_ITEM_ID\n"
        "1,7,1,,\n"
        "2,7,2,\"3,10;4,20\",\n"
        "3,7,3,,\"1001,1\"\n"
        "4,7,2,\"5,50\",\n");
    const PetLevelData& d = *c->SplitData;
    ASSERT_NE(d.GetProSplitData(7, 1), nullptr);
    EXPECT_TRUE(d.GetProSplitData(7, 1)->empty()) << "the first row opens its level empty";
    EXPECT_EQ((*d.GetProSplitData(7, 2))[0].data, (std::vector<int32_t>{5, 50}));
    // Readers have to handle both null and an empty list, since which of them a level without a
    // text gives depends on whether its row came first for the base.
    EXPECT_EQ(d.GetProSplitData(7, 3), nullptr) << "a later level with an empty text adds nothing";
    EXPECT_EQ((*d.GetItemSplitData(7, 3))[0].data, (std::vector<int32_t>{1001, 1}));
    EXPECT_EQ(d.GetItemSplitData(8, 1), nullptr);

    auto o = config_tables_test::Build<T_base_pet_orderContainer, T_base_pet_order>(
        "PET_ID,PET_BASE_ID,ORDER_LEVEL,COMPOSE_ITEM\n1,9,1,\"2,3\"\n");
    EXPECT_EQ((*o->SplitData->GetComposItemSplitData(9, 1))[0].data, (std::vector<int32_t>{2, 3}));
    // This table has no column for the item text, so the first row of base 9 opens order level 1
    // with an empty list, as in the level table.
    EXPECT_TRUE(o->SplitData->GetItemSplitData(9, 1)->empty());
}

}  // namespace

namespace {

// Checks three details of the pet tables: what empty texts and a trailing separator turn into,
// which columns of the wide level table reach a row, and how exactly a text key must match.
TEST(PetTables, EmptyTextsTwelveLevelColumnsAndDecimalKeys) {
    auto e = config_tables_test::Build<T_base_pet_expeditionContainer, T_base_pet_expedition>(
        "EXPEDITION_ID,EXPEDITION_NEED_ITEM,EXPEDITION_AWD_ITEM\n1,,\"5,1;\"\n");
    const auto& cost = *e->GetExpeditionCostItem(1);
    // An empty item text is one entry with one empty part, so code that counts entries sees 1 and
    // not 0.
    ASSERT_EQ(cost.size(), 1u);
    EXPECT_EQ(cost[0].index, 1);
    EXPECT_EQ(cost[0].dataStr, (std::vector<std::string>{""}));
    const auto& awd = *e->GetExpeditionAwdItem(1);
    ASSERT_EQ(awd.size(), 2u) << "a trailing \";\" gives one empty entry more";
    EXPECT_EQ(awd[1].dataStr, (std::vector<std::string>{""}));

    auto h = config_tables_test::Build<T_base_pet_helpContainer, T_base_pet_help>("ID,PARAM\n4,\n");
    // The empty PARAM is likewise one empty part, and read as a number it becomes 0. The list is
    // therefore not empty, unlike the recommendation map of an expedition with an empty text.
    EXPECT_EQ(*h->GetRecIdsById(4), (std::vector<int32_t>{0}));

    // The columns after PET_BASE_ID and after ZZ_LEVEL are read and dropped.
    auto l = config_tables_test::Build<T_base_pet_levelContainer, T_base_pet_level>(
        "LEVEL_ID,PET_BASE_ID,_3,_4,LEVEL,NEED_EXP,NEED_LEVEL,ZZ_LEVEL,_9,PRO,NEED_ITEM_ID,NEED_PET_ZZ\n"
        "7,2,91,92,3,40,50,6,99,\"1,5\",\"8,1\",11\n");
    const T_base_pet_level* row = l->dict.Get("7");
    ASSERT_NE(row, nullptr);
    // The dropped columns hold 91, 92 and 99, which differ from the values expected here, so a row
    // read one column off would be noticed.
    EXPECT_EQ(row->LEVEL, 3);
    EXPECT_EQ(row->ZZ_LEVEL, 6);
    EXPECT_EQ(row->PRO, "1,5");
    EXPECT_EQ(row->NEED_PET_ZZ, 11);
    // Keys must equal the plain decimal form of the id. A leading zero, plus sign or space finds
    // nothing, although each text would read as 7.
    for (const char* miss : {"07", "+7", " 7"}) EXPECT_EQ(l->dict.Get(miss), nullptr) << miss;
}

}  // namespace
