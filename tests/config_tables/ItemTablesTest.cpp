// Item lookups, extra-property groups, composition and decomposition.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "common/GameTexts.h"
#include "config/RoleCaches.h"
#include "config/tables/T_base_compose.h"
#include "config/tables/T_base_compose_level.h"
#include "config/tables/T_base_decompose.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_item_add_pro.h"
#include "config/tables/T_base_recommend_item.h"
#include "engine/Log.h"

using namespace config_tables_test;

namespace {

// The rows pick out each outcome of the colour lookup. Quality 2 and 7 have a colour tag, quality
// 0 and 8 give an empty text, and an id with no row gives white instead of an empty text.
TEST(Item, QualityColourNameLevelAndEquipment) {
    // The language callback returns the group and key joined by a slash, so the "common/qual_2"
    // expected below shows which group and key were asked for: the key is "qual_" followed by the
    // row's QUALITY.
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return std::string(g) + "/" + std::string(k);
    });
    auto c = Build<T_base_itemContainer, T_base_item>(
        "ITEM_ID,QUALITY,TYPE,LEVEL\n"
        "1,2,6000,30\n"
        "2,0,1,0\n"
        "3,8,1,0\n"
        "4,7,1,0\n");
    EXPECT_EQ(c->GetItemQualColor(1), "[76ff39]");
    EXPECT_EQ(c->GetItemQualColor(4), "[ff7391]");
    EXPECT_EQ(c->GetItemQualColor(2), "");
    EXPECT_EQ(c->GetItemQualColor(3), "");
    EXPECT_EQ(c->GetItemQualColor(99), "[ffffff]");
    EXPECT_TRUE(c->IsEquip(1));
    EXPECT_FALSE(c->IsEquip(2));
    EXPECT_FALSE(c->IsEquip(99));
    EXPECT_EQ(c->GetItemQualName(1), "common/qual_2");
    EXPECT_EQ(c->GetItemQualName(99), "");
    EXPECT_EQ(c->GetItemLevel(1), 30);
    EXPECT_EQ(c->GetItemLevel(99), 0);
    EXPECT_EQ(c->GetItemData(99), nullptr);
    // The language is shared by the whole process, so it is cleared here to keep the echoing
    // callback out of later tests. The checks above are all EXPECT, which do not return early, so
    // a failed one still reaches this line.
    common::GameTexts::SetLanguage(nullptr);
}

// Rows 1 and 3 share group 5 with row 2 of group 6 between them. The second entry being PRO 12
// shows that a group keeps file order and need not be contiguous. A group with no rows has no
// entry, so Find gives null and not an empty list.
TEST(ItemAddPro, GroupsInFileOrder) {
    auto c = Build<T_base_item_add_proContainer, T_base_item_add_pro>("ID,GROUP_ID,PRO\n1,5,10\n2,6,11\n3,5,12\n");
    ASSERT_NE(c->groupDict.Find(5), nullptr);
    ASSERT_EQ(c->groupDict.Find(5)->size(), 2u);
    EXPECT_EQ((*c->groupDict.Find(5))[1]->PRO, 12);
    EXPECT_EQ(c->groupDict.Find(7), nullptr);
}

// Builds one compose table for each test on top of the stored-table state, so the base SetUp runs
// first and the base TearDown last.
class ComposeTest : public StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        // Row 3 lies on page 99, row 2 has an empty cost text, row 4 has an empty entry in the
        // middle of its cost text, and the last row repeats COMPOSE_ID 1 on another page.
        c_ = Build<T_base_composeContainer, T_base_compose>(
            "COMPOSE_ID,PAGE,CAREER,COST_ITEM\n"
            "1,1,0,\"1001,2,3;1002,1\"\n"
            "2,1,2,\n"
            "3,99,0,x\n"
            "4,2,1,\"1,2;;3\"\n"
            "1,3,0,dup\n");
    }
    void TearDown() override {
        // currentPlayer is static and outlives the fixture, so a role set by one test would
        // otherwise filter the pages of the next.
        LoadConfigManager::currentPlayer = nullptr;
        StoredTables::TearDown();
    }
    std::unique_ptr<T_base_composeContainer> c_;
};

// The grouping goes by row, not by id: the repeated COMPOSE_ID 1 still opens page 3. Row 3 is
// missing from the pages but stays reachable by its id in dic.
TEST_F(ComposeTest, PagesLeaveOutPagesAbove98) {
    const auto& all = c_->GetAllDic();
    EXPECT_EQ(all.Keys(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(all.Find(1)->size(), 2u);
    EXPECT_EQ(all.Find(99), nullptr);
    EXPECT_NE(c_->dic.Get(3), nullptr);
}

// The first filter value is matched with CAREER, and a row with CAREER 0 passes for both roles.
// For career 2, page 1 keeps rows 1 and 2, while page 2 has one row, of career 1, and so gets no
// entry at all.
TEST_F(ComposeTest, SelfPagesFollowTheRoleAndRebuildAfterARoleChange) {
    LoadConfigManager::currentPlayer = [] { return LoadConfigManager::PlayerFilter{2, 0, 0}; };
    EXPECT_EQ(c_->GetSelfDic().Find(1)->size(), 2u);
    EXPECT_EQ(c_->GetSelfDic().Find(2), nullptr);
    LoadConfigManager::currentPlayer = [] { return LoadConfigManager::PlayerFilter{1, 0, 0}; };
    EXPECT_EQ(c_->GetSelfDic().Find(1)->size(), 2u) << "kept for the role it was built for";
    // Changing currentPlayer does not rebuild the pages by itself; RoleChanged is what makes the
    // next GetSelfDic filter again. For career 1, page 1 then drops row 2, and page 2 appears.
    config::RoleCaches::RoleChanged();
    EXPECT_EQ(c_->GetSelfDic().Find(1)->size(), 1u);
    EXPECT_NE(c_->GetSelfDic().Find(2), nullptr);
}

TEST_F(ComposeTest, CostTextsKeepTheFirstOfARepeatedId) {
    // The table was already built in SetUp, yet the repeat is logged inside this capture: the cost
    // texts are parsed on the first GetCostItemStrList call, not at load. The capture therefore
    // has to be open before that call.
    engine::LogCapture log;
    const auto& costs = c_->GetCostItemStrList();
    EXPECT_TRUE(log.Contains("COMPOSE_ID 1 repeated"));
    ASSERT_NE(costs.Find(1), nullptr);
    ASSERT_EQ(costs.Find(1)->size(), 2u);
    // index holds the number of comma-separated parts, here 3 for "1001,2,3", not the position of
    // the entry in the list.
    EXPECT_EQ((*costs.Find(1))[0].index, 3);
    EXPECT_EQ((*costs.Find(1))[0].dataStr, (std::vector<std::string>{"1001", "2", "3"}));
    // "1,2;;3" gives three entries, because the empty piece between the two semicolons is kept.
    EXPECT_EQ(costs.Find(4)->size(), 3u);
    EXPECT_EQ(costs.Find(2)->size(), 1u) << "an empty text is one empty entry";
    // The same address on a second call shows that the list is built once, so a reference to it
    // stays usable between calls.
    EXPECT_EQ(&c_->GetCostItemStrList(), &costs);
}

// Levels 3 and 3 carry 100 and 200, and the first row's 100 is returned. A level with no row gives
// 99999 and not 0, so callers comparing experience with it see a very high cost.
TEST(ComposeLevel, FirstMatchOrSentinel) {
    auto c = Build<T_base_compose_levelContainer, T_base_compose_level>(
        "COMPOSE_LEVEL_ID,COMPOSE_LEVEL,COMPOSE_EXP\n1,3,100\n2,3,200\n");
    EXPECT_EQ(c->GetLevelData(3), 100);
    EXPECT_EQ(c->GetLevelData(4), 99999);
}

TEST(RecommendItem, FirstRowOfTheItem) {
    auto c = Build<T_base_recommend_itemContainer, T_base_recommend_item>("ID,ITEM_ID,TYPE\n1,50,1\n2,50,2\n");
    EXPECT_EQ(c->GetRecommendItem(50)->TYPE, 1);
    EXPECT_EQ(c->GetRecommendItem(51), nullptr);
}

// GetDecomposeItem looks at the first item of COST_ITEM. Both rows start with 7001, so the earlier
// row 10 is found, while 7002, second in row 10, is not found.
TEST(Decompose, TargetsItemsAndLookups) {
    auto c = Build<T_base_decomposeContainer, T_base_decompose>(
        "DECOMPOSE_ID,COST_ITEM,TARGET_ITEM\n"
        "10,\"7001,1;7002,1\",\"1,2,3;4,5\"\n"
        "11,\"7001,5\",\"6,7\"\n");
    EXPECT_EQ(c->GetDecomposeItem(7001)->DECOMPOSE_ID, 10);
    EXPECT_EQ(c->GetDecomposeItem(7002), nullptr);
    const auto* t = c->GetDecomposeItemConfig(10);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->size(), 2u);
    // A target entry keeps its first two parts: "1,2,3" becomes "1" and "2", and index is 2 to
    // match.
    EXPECT_EQ((*t)[0].dataStr, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ((*t)[0].index, 2);
    EXPECT_EQ(c->GetDecomposeItemConfig(12), nullptr);
    // The overload that takes a text reads the first number of each entry, so "5,1" gives 5. The
    // unreadable "x" becomes 0 instead of being dropped, which keeps positions aligned with the
    // text.
    EXPECT_EQ(T_base_decomposeContainer::GetItemList("5,1;x;7"), (std::vector<int32_t>{5, 0, 7}));
    EXPECT_EQ(c->GetItemList().Keys(), (std::vector<int32_t>{10, 11}));
}

// The three tables have, in turn, an empty target text, a target entry with one part instead of
// two, and a repeated DECOMPOSE_ID whose texts are well formed.
TEST(Decompose, BadRowsFailTheLoad) {
    const char* bad[] = {
        "DECOMPOSE_ID,TARGET_ITEM\n1,\n",
        "DECOMPOSE_ID,TARGET_ITEM\n1,\"1,2;3\"\n",
        "DECOMPOSE_ID,TARGET_ITEM\n1,\"1,2\"\n1,\"1,2\"\n",
    };
    // The extra parentheses around Build are needed because the preprocessor would otherwise take
    // the comma between the template arguments as a separator of macro arguments.
    for (const char* csv : bad)
        EXPECT_THROW((Build<T_base_decomposeContainer, T_base_decompose>(csv)), std::exception) << csv;
}

}  // namespace
