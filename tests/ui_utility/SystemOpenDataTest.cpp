// The opening conditions of panel tabs, parsed once per panel.
#include <gtest/gtest.h>

#include "config/tables/extras/SystemOpenData.h"

namespace {

T_base_systemopen Row(std::string pad, std::string value) {
    T_base_systemopen r;
    r.PANELNAME = std::move(pad);
    r.OPENVALUE = std::move(value);
    return r;
}

TEST(SystemOpenDataTest, GroupsPerTab) {
    SystemOpenData d;
    d.SetData(Row("Pad_Empty", ""));
    // Semicolons separate the tabs and commas the numbers of one tab. The next row differs in case
    // only and is ignored, since the first filled row of a panel stays.
    d.SetData(Row("Pad_Bag", "30,0,0;45,1,0"));
    d.SetData(Row("pad_bag", "1,1,1"));
    // The earlier row had no value and so did not claim the panel; this one is still taken.
    d.SetData(Row("Pad_Empty", "5"));
    // Empty fields read as 0, and the empty group after the last semicolon becomes a tab of its
    // own holding {0}.
    d.SetData(Row("Pad_Odd", "10,0,;"));
    d.SetData(Row("Pad_Text", "a,5"));

    const ConfigStringDataBase* g = d.GetSplitData("pad_bag", 1);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->index, 1);
    EXPECT_EQ(g->data, (std::vector<int32_t>{45, 1, 0}));
    // A tab past the end or a negative one gives null, as does an unknown panel.
    EXPECT_FALSE(d.GetSplitData("PAD_BAG", 2));
    EXPECT_FALSE(d.GetSplitData("Pad_Bag", -1));
    EXPECT_EQ(d.GetSplitData("PAD_BAG", 0)->data, (std::vector<int32_t>{30, 0, 0}));
    EXPECT_EQ(d.GetSplitData("Pad_Empty", 0)->data, (std::vector<int32_t>{5}));
    EXPECT_EQ(d.GetSplitData("Pad_Odd", 0)->data, (std::vector<int32_t>{10, 0, 0}));
    EXPECT_EQ(d.GetSplitData("Pad_Odd", 1)->data, (std::vector<int32_t>{0}));
    EXPECT_EQ(d.GetSplitData("Pad_Text", 0)->data, (std::vector<int32_t>{0, 5}));
    EXPECT_FALSE(d.GetSplitData("Pad_None", 0));
}

}  // namespace
