// System opening conditions and the link table's repeat rule.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_link.h"
#include "config/tables/T_base_systemopen.h"
#include "config/tables/extras/SystemOpenData.h"

using namespace config_tables_test;

namespace {

// Panel names are matched without regard to case, so the first three rows are one panel. Row 1 has
// an empty OPENVALUE and does not claim it, row 2 does, and the "9,9" of row 3 is ignored. With
// "Other" that makes two panels.
TEST(SystemOpen, FirstRowOfAPanelWithConditionsWins) {
    auto c = Build<T_base_systemopenContainer, T_base_systemopen>(
        "MENU_ID,OPENVALUE,PANELNAME\n"
        "1,,BagPanel\n"
        "2,\"1,10;;3\",bagpanel\n"
        "3,\"9,9\",BAGPANEL\n"
        "4,\"5\",Other\n");
    EXPECT_EQ(c->list.size(), 4u);
    EXPECT_NE(c->dict.Get("1"), nullptr);
    EXPECT_NE(c->dict.Get("3"), nullptr);
    const SystemOpenData& d = *c->SplitData;
    ASSERT_EQ(d.SplitDic.size(), 2u);
    const ConfigStringDataBase* first = d.GetSplitData("BagPanel", 0);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->data, (std::vector<int32_t>{1, 10}));
    ASSERT_NE(d.GetSplitData("BAGPANEL", 1), nullptr);
    EXPECT_EQ(d.GetSplitData("BAGPANEL", 1)->data, (std::vector<int32_t>{0})) << "empty entry kept";
    // index is the entry's position here, counted from 0: the entry "3" has a single part, yet its
    // index is 2.
    EXPECT_EQ(d.GetSplitData("bagpanel", 2)->index, 2);
    EXPECT_EQ(d.GetSplitData("bagpanel", 3), nullptr);
    EXPECT_EQ(d.GetSplitData("bagpanel", -1), nullptr);
    EXPECT_EQ(d.GetSplitData("Missing", 0), nullptr);
}

// SplitData is created even when there are no rows, so readers can look up a panel without testing
// the pointer first.
TEST(SystemOpen, EmptyTableHasSplitData) {
    auto c = Build<T_base_systemopenContainer, T_base_systemopen>("MENU_ID,OPENVALUE,PANELNAME\n");
    ASSERT_NE(c->SplitData, nullptr);
    EXPECT_TRUE(c->SplitData->SplitDic.empty());
}

// A repeated LINL_ID throws at load instead of letting one row replace the other.
TEST(Link, RepeatedIdIsAnError) {
    EXPECT_THROW((Build<T_base_linkContainer, T_base_link>("LINL_ID,NAME\n7,a\n7,b\n")), std::exception);
    auto c = Build<T_base_linkContainer, T_base_link>("LINL_ID,NAME\n7,a\n8,b\n");
    EXPECT_EQ(c->Dic.Get(8)->NAME, "b");
    EXPECT_EQ(c->Dic.Get(9), nullptr);
}

}  // namespace
