// Two-level equipment maps, parsed cost objects, forge reward runs and chain groups.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/LevelupConstData.h"
#include "config/tables/T_base_beset.h"
#include "config/tables/T_base_equipment_chain.h"
#include "config/tables/T_base_forge_reward.h"
#include "config/tables/T_base_levelup_cost.h"
#include "config/tables/T_base_stone_cuiqu.h"
#include "config/tables/T_base_strong_cost.h"
#include "config/tables/T_base_strong_pro.h"
#include "config/tables/extras/BesetData.h"
#include "config/tables/extras/StoneCuiQuUpData.h"
#include "config/tables/extras/StrongConstData.h"

using namespace config_tables_test;

namespace {

TEST(StrongCost, TwoLevelsAndCostsOfEveryRow) {
    auto c = Build<T_base_strong_costContainer, T_base_strong_cost>(
        "TYPE,STRONG_LEVEL,COST_ITEM\n1,1,\"100,2\"\n1,2,\n2,1,\"7,7;8\"\n");
    // Each Find gives a pointer to the stored value, or null. The outer map goes by TYPE, the
    // inner by STRONG_LEVEL, and the inner value is itself a pointer to the row.
    EXPECT_EQ((*c->dictType.Find(1)->Find(2))->STRONG_LEVEL, 2);
    EXPECT_EQ(c->dictType.Find(3), nullptr);
    ASSERT_NE(c->SplitData->GetSplitData(1, 2), nullptr) << "an empty cost still makes the level's list";
    EXPECT_TRUE(c->SplitData->GetSplitData(1, 2)->empty());
    // "7,7;8" splits at the semicolon into the groups 7,7 and 8, so the second group holds just
    // the 8.
    EXPECT_EQ((*c->SplitData->GetSplitData(2, 1))[1].data, (std::vector<int32_t>{8}));
    EXPECT_EQ(c->SplitData->GetSplitData(2, 2), nullptr);
    // Repeating a pair of type and level makes the build throw instead of replacing the row. The
    // extra parentheses keep the comma between the template arguments from splitting the macro's
    // arguments.
    EXPECT_THROW((Build<T_base_strong_costContainer, T_base_strong_cost>("TYPE,STRONG_LEVEL\n1,1\n1,1\n")),
                 std::exception);
}

TEST(StrongPro, RepeatedInnerKeyFailsTheLoad) {
    // Level 1 appears under two positions without trouble, since a level has to be unique only
    // within its position.
    auto c = Build<T_base_strong_proContainer, T_base_strong_pro>("POS,STRONG_LEVEL,PRO\n1,1,a\n1,2,b\n2,1,c\n");
    EXPECT_EQ((*c->dict.Find(1)->Find(2))->PRO, "b");
    EXPECT_THROW((Build<T_base_strong_proContainer, T_base_strong_pro>("POS,STRONG_LEVEL\n1,1\n1,1\n")), std::exception);
}

TEST(CostObjects, FirstRowOfAKeyWithATextWins) {
    // The first row has no cost and is passed over, the second supplies the groups, and the "9" of
    // the third is ignored.
    auto cuiqu = Build<T_base_stone_cuiquContainer, T_base_stone_cuiqu>(
        "LEVEL,COST_ITEM\n3,\n3,\"1,2;;3\"\n3,\"9\"\n");
    const auto* groups = cuiqu->SplitData->GetSplitData(3);
    ASSERT_NE(groups, nullptr);
    // The empty part of "1,2;;3" still counts as a group, so the 3 is at index 2.
    ASSERT_EQ(groups->size(), 3u);
    EXPECT_EQ((*groups)[2].index, 2);
    EXPECT_EQ(cuiqu->SplitData->GetSplitData(4), nullptr);
    auto beset = Build<T_base_besetContainer, T_base_beset>("POS,GEM_SUBTYPE\n1,\"5,6\"\n");
    EXPECT_EQ((*beset->SplitData->GetSplitData(1))[0].data, (std::vector<int32_t>{5, 6}));
    auto levelup = Build<T_base_levelup_costContainer, T_base_levelup_cost>("LEVEL,COST_ITEM\n2,\"4,1\"\n");
    // This lookup takes the level and a group index, and returns one group instead of the whole
    // list.
    ASSERT_NE(levelup->SplitData->GetSplitData(2, 0), nullptr);
    EXPECT_EQ(levelup->SplitData->GetSplitData(2, 0)->data, (std::vector<int32_t>{4, 1}));
}

TEST(ForgeReward, EachSubTypeKeepsItsFirstRun) {
    // Rows 1 and 2 form the first run of sub type 5, and row 3 that of 6. Rows 4 and 5 return to
    // sub types already seen and are left out.
    auto c = Build<T_base_forge_rewardContainer, T_base_forge_reward>(
        "REWARD_ID,SUB_TYPE\n1,5\n2,5\n3,6\n4,5\n5,6\n");
    ASSERT_NE(c->Subdic.Find(5), nullptr);
    const auto& five = **c->Subdic.Find(5);
    ASSERT_EQ(five.size(), 2u);
    EXPECT_EQ(five[1]->REWARD_ID, 2);
    EXPECT_EQ((*c->Subdic.Find(6))->size(), 1u);
    EXPECT_EQ(c->Subdic.Find(7), nullptr);
}

TEST(EquipmentChain, GroupsBySubTypeNumber) {
    // SUB_TYPE is text in the row but an integer key in the map. Inside a group rows are keyed by
    // CHAINLEVEL, where a later row replaces an earlier one: level 2 ends with c, and the group
    // has two entries, not three.
    auto c = Build<t_base_equipment_chainContainer, T_base_equipment_chain>(
        "CHAINLEVEL,SUB_TYPE,CHAINPRO\n1,11,a\n2,11,b\n2,11,c\n1,x,d\n");
    ASSERT_NE(c->dic.Find(11), nullptr);
    EXPECT_EQ((*c->dic.Find(11))->size(), 2u);
    EXPECT_EQ((*(*c->dic.Find(11))->Find(2))->CHAINPRO, "c");
    EXPECT_NE(c->dic.Find(0), nullptr) << "a sub type that is not a number is 0";
}

}  // namespace
