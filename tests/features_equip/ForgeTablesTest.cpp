// The refine tables of the constant table (first entry wins, parsed once, malformed entries
// skipped) and the cost split tables the containers fill.
#include <gtest/gtest.h>

#include "config/FirstCostGroups.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_stone_cuiqu.h"
#include "config/tables/T_base_stone_levelup.h"
#include "config/tables/T_base_strong_cost.h"
#include "config/tables/extras/StoneCuiQuUpData.h"
#include "config/tables/extras/StoneLevelUpData.h"
#include "config/tables/extras/StrongConstData.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "hotfix/Slot.h"
#include "features_equip/ForgeFixture.h"

namespace {

class ForgeTables : public forge_test::Forge {
protected:
    // Stores the constant table with the given rows under a fixed header. A value that contains
    // commas has to be quoted, or its parts would be read as separate columns.
    static void Constants(const std::string& rows) {
        config_tables_test::Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n" + rows);
    }
};

TEST_F(ForgeTables, FirstEntryWinsAndATableIsParsedOnce) {
    // Row 35 names key 0 twice, and 142111,40 wins over 9,9 as it comes first. In row 34 the entry
    // "7" is a key without a value. Row 33 gives key 1 the list 100, 200.
    Constants("35,\"0,142111,40;0,9,9;2,142111,90\",\n34,\"1,40;1,80;7\",\n33,\"1,100,200\",\n37,\"1,30\",\n"
              "48,\"2,500;2,1\",\n");
    engine::LogCapture log;
    ASSERT_NE(Data().GetLianHuaNeedItem(0), nullptr);
    EXPECT_EQ(*Data().GetLianHuaNeedItem(0), (std::vector<int32_t>{142111, 40}));
    EXPECT_EQ(Data().GetLianHuaNeedItem(1), nullptr);
    EXPECT_EQ(Data().GetFixedPrice(1), 40);
    EXPECT_EQ(Data().GetFixedPrice(7), 0) << "an entry without its value is skipped";
    EXPECT_TRUE(log.Contains("has no value"));
    // The second argument is a position counted from 0 in the key's list: position 1 of 100, 200
    // is 200. Key 2 is not in the row and gives 0.
    EXPECT_EQ(Data().GetAttOpenPrice(1, 1), 200);
    EXPECT_EQ(Data().GetAttOpenPrice(2, 0), 0);
    EXPECT_EQ(Data().GetOpenPosLevel(1), 30);
    EXPECT_EQ(Data().GetProMaxNum(2), 500);

    // A changed table is not read again by this object; a new object reads it.
    Constants("37,\"1,99\",\n48,\"2,7\",\n");
    // Both rows were read above, so their parsed values 30 and 500 still stand against the 99 and
    // 7 now in the table.
    EXPECT_EQ(Data().GetOpenPosLevel(1), 30);
    EXPECT_EQ(Data().GetProMaxNum(2), 500);
    // Drops the object that holds the parsed values; the next Data() call then starts from the
    // changed table.
    PadDataManager::DisposAll();
    EXPECT_EQ(Data().GetOpenPosLevel(1), 99);
}

TEST_F(ForgeTables, AnEmptyListValueGivesKeyZeroWithNoValues) {
    Constants("33,\"\",\n");
    // A price of 0 is also what a missing key gives, so the parsed map is looked at as well: key 0
    // is there, with an empty list.
    EXPECT_EQ(Data().GetAttOpenPrice(0, 0), 0);
    ASSERT_TRUE(Data().AttOpenPriceData);
    ASSERT_NE(Data().AttOpenPriceData->Find(0), nullptr);
    EXPECT_TRUE(Data().AttOpenPriceData->Find(0)->empty());
}

TEST(ForgeSplitTables, TheFourCostTextsAndTheirLookups) {
    // The tables are static and these tests use no fixture, so each test resets them at both ends
    // to keep its rows from the others.
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_stone_levelup>("StoneLevelUpContainer",
                                                    "ITEM_ID,LEVEL,ENERGY,COST_MONEY,COST_ITEM\n"
                                                    "1,1,0,0,\"1001,5;1002,1\"\n2,1,0,0,\"1001,5;\"\n"
                                                    "3,1,0,0,\"x,3\"\n4,1,0,0,7\n5,1,0,0,\n5,1,0,0,\"9,9\"\n");
    const auto* split = LoadConfigManager::StoneLevelUpContainer->SplitData.get();
    struct Case {
        int32_t key;
        std::vector<std::vector<int32_t>> groups;
    };
    // What each text becomes: a trailing semicolon gives one more group, {0}; a part that is no
    // number reads as 0, so "x,3" is {0, 3}; a bare 7 is one group of one value. Item 5 has two
    // rows, and the empty cost of the first does not keep the second from answering.
    const Case cases[] = {{1, {{1001, 5}, {1002, 1}}}, {2, {{1001, 5}, {0}}}, {3, {{0, 3}}}, {4, {{7}}}, {5, {{9, 9}}}};
    for (const Case& c : cases) {
        const auto* groups = split->GetSplitData(c.key);
        ASSERT_NE(groups, nullptr) << c.key;
        ASSERT_EQ(groups->size(), c.groups.size()) << c.key;
        for (size_t i = 0; i < groups->size(); ++i) {
            // index is the group's place in the cost text, counted from 0, so the last valid one
            // is the size minus 1 and the size itself gives null.
            EXPECT_EQ((*groups)[i].index, int32_t(i));
            EXPECT_EQ((*groups)[i].data, c.groups[i]) << c.key;
        }
        EXPECT_EQ(split->GetSplitData(c.key, int32_t(c.groups.size())), nullptr) << "index equal to the count";
    }
    // Short groups name no material: a reader of pairs skips them.
    engine::LogCapture log;
    // Of item 2's groups {1001, 5} and {0}, the second is too short for a pair. It is left out and
    // logged.
    EXPECT_EQ(config::CostPairs(split->GetSplitData(2)), (std::vector<std::pair<int32_t, int32_t>>{{1001, 5}}));
    EXPECT_TRUE(log.Contains("skipped"));

    config_tables_test::Store<T_base_strong_cost>("StrongCostContainer",
                                                  "STRONG_ID,STRONG_LEVEL,COST_MONEY,COST_ITEM,TYPE\n1,4,0,,0\n"
                                                  "2,5,0,\"142111,2\",0\n");
    // Looked up by TYPE and then STRONG_LEVEL; STRONG_ID plays no part. An empty cost text gives a
    // list that exists but is empty, while an unknown type gives null, so a caller can tell "costs
    // nothing" from "no such row".
    const auto* strong = LoadConfigManager::StrongCostContainer->SplitData.get();
    ASSERT_NE(strong->GetSplitData(0, 4), nullptr);
    EXPECT_TRUE(strong->GetSplitData(0, 4)->empty());
    EXPECT_EQ(strong->GetSplitData(2, 4), nullptr);
    ASSERT_NE(strong->GetSplitData(0, 5, 0), nullptr);
    EXPECT_EQ(strong->GetSplitData(0, 5, 0)->data, (std::vector<int32_t>{142111, 2}));
    EXPECT_EQ(strong->GetSplitData(0, 5, 1), nullptr);
    LoadConfigManager::ResetTables();
}

// A fix written for one cost table's lookup reaches that table alone: each table has its own slot.
struct NoGroups final : hotfix::TypedReplacement<const config::FirstCostGroups::Groups*, int32_t> {
    // Returns null for each key. Row 1 has groups in both tables, so a null answer can only come
    // from this replacement.
    const config::FirstCostGroups::Groups* Invoke(void*, const int32_t&) const override { return nullptr; }
};

TEST(ForgeSplitTables, EachCostTableHasItsOwnLookupSlots) {
    LoadConfigManager::ResetTables();
    config_tables_test::Store<T_base_stone_levelup>("StoneLevelUpContainer",
                                                    "ITEM_ID,LEVEL,ENERGY,COST_MONEY,COST_ITEM\n1,1,0,0,\"1001,5\"\n");
    config_tables_test::Store<T_base_stone_cuiqu>("StoneCuiQuContainer", "LEVEL,COST_ITEM\n1,\"1001,5\"\n");
    const auto* levelUp = LoadConfigManager::StoneLevelUpContainer->SplitData.get();
    const auto* cuiQu = LoadConfigManager::StoneCuiQuContainer->SplitData.get();
    ASSERT_TRUE(levelUp && cuiQu);
    // A null result means no slot is registered under that exact name, so the list pins the
    // spelling of the names.
    for (const char* name : {"__BesetData__GetSplitData_Int32_Int32_ConfigStringDataBase__Delegate",
                             "__BesetData__SplitDic_Dictionary__Delegate",
                             "__StoneCuiQuUpData__GetSplitData_Int32_List__Delegate",
                             "__StoneLevelUpData__SplitDic_Dictionary__Delegate"})
        EXPECT_NE(hotfix::ILHFieldDelegateName::Find(name), nullptr) << name;
    hotfix::Slot* slot = hotfix::ILHFieldDelegateName::Find("__StoneLevelUpData__GetSplitData_Int32_List__Delegate");
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->Publish(new NoGroups));
    EXPECT_EQ(levelUp->GetSplitData(1), nullptr) << "the fix of the level-up table takes its lookup";
    EXPECT_NE(cuiQu->GetSplitData(1), nullptr) << "the extraction table keeps its own";
    // The slot is found by name and not through the table, so it is cleared by hand. The lookup
    // below then reaches the table's own groups again.
    slot->Clear();
    EXPECT_NE(levelUp->GetSplitData(1), nullptr);
    LoadConfigManager::ResetTables();
}

}  // namespace
