// Wing pair arrays, wing looks and fashion cost and attribute texts.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_fashion.h"
#include "config/tables/T_base_fashion_uplevel.h"
#include "config/tables/T_base_wing.h"
#include "config/tables/T_base_wing_ball.h"
#include "config/tables/T_base_wing_show.h"

using namespace config_tables_test;
using Pairs = std::vector<std::pair<int32_t, int32_t>>;

namespace {

TEST(Wing, PairArraysByLevelAndByOrbText) {
    auto w = Build<T_base_wingContainer, T_base_wing>("LEVEL,PRO\n1,\"3,10\"\n1,\"4,20;5\"\n");
    // Both rows are for level 1 and the later one replaces the earlier. Its piece "5" has no
    // second number and becomes {0, 0} instead of being skipped, so the pieces keep their
    // positions.
    EXPECT_EQ(*w->GetPro(1), (Pairs{{4, 20}, {0, 0}}));
    EXPECT_EQ(w->GetPro(2), nullptr);
    auto b = Build<T_base_wing_ballContainer, T_base_wing_ball>("ID,LEVEL,PRO\n2,7,\"1,1\"\n");
    // The orb key is the id, an underscore and the level, so row (2, 7) is found as "2_7" and not
    // as "27".
    EXPECT_EQ(*b->GetPro("2_7"), (Pairs{{1, 1}}));
    EXPECT_EQ(b->GetPro("27"), nullptr);
    auto s = Build<T_base_wing_showContainer, T_base_wing_show>("ID,ICON\n5,i\n");
    EXPECT_EQ(s->GetWingData(5)->ICON, "i");
    EXPECT_EQ(s->GetWingData(6), nullptr);
}

TEST(Fashion, CostsAttributesAndLevelCosts) {
    auto f = Build<T_base_fashionContainer, T_base_fashion>("ID,COST_ITEM,PRO\n1,\"1001,2\",\"3,4;5,6\"\n2,,\n");
    EXPECT_EQ((*f->GetFahionCostConfigString(1))[0].dataStr, (std::vector<std::string>{"1001", "2"}));
    EXPECT_EQ(f->GetFahionCostConfigString(3), nullptr);
    EXPECT_EQ(f->GetPros(1)->size(), 2u);
    // Compares addresses, not contents: both calls must give the same map object.
    EXPECT_EQ(&f->GetAllPros(), &f->GetAllPros());
    EXPECT_EQ(f->GetPros(3), nullptr);
    // A repeated fashion id makes the build throw; it is neither skipped nor replaced as in the
    // wing table. The extra parentheses keep the comma between the template arguments from
    // splitting the macro's arguments.
    EXPECT_THROW((Build<T_base_fashionContainer, T_base_fashion>("ID\n1\n1\n")), std::exception);
    auto u = Build<T_base_fashion_uplevelContainer, T_base_fashion_uplevel>(
        "FASHION_ID,CURRENT_LEVEL,NEED_ITEM\n1,2,\"7,1\"\n");
    EXPECT_EQ((*u->GetFahionUpLevelCostConfigString(1, 2))[0].dataStr, (std::vector<std::string>{"7", "1"}));
    // The row for fashion 1 at level 2 must not answer for another pair of numbers.
    EXPECT_EQ(u->GetFahionUpLevelCostConfigString(12, 0), nullptr);
}

}  // namespace

#include "config/tables/T_base_mount.h"
#include "config/tables/T_base_mount_recombine.h"
#include "config/tables/T_base_mount_star.h"
#include "config/tables/extras/MountData.h"
#include "config/tables/extras/MountRecombineData.h"
#include "config/tables/extras/MountStarData.h"

namespace {

using Ints = std::vector<int32_t>;

TEST(MountSplitData, FirstCostOfAMountWinsAndIndexedGroups) {
    auto m = Build<T_base_mountContainer, T_base_mount>(
        "MOUNT_ID,COST_ITEM\n1,\n1,\"7,2;8,3\"\n1,\"9,9\"\n2,\"1,2;;3\"\n");
    const MountData& d = *m->SplitData;
    ASSERT_NE(d.GetSplitData(1), nullptr) << "an empty cost does not claim the id";
    EXPECT_EQ(d.GetSplitData(1)->size(), 2u) << "the first row with a cost wins";
    // The second argument is a position counted from 0, so 1 picks "8,3" out of "7,2;8,3". A
    // position outside the entries gives null at both ends, -1 included.
    EXPECT_EQ(d.GetSplitData(1, 1)->data, (Ints{8, 3}));
    EXPECT_EQ(d.GetSplitData(1, 2), nullptr);
    EXPECT_EQ(d.GetSplitData(1, -1), nullptr);
    EXPECT_EQ(d.GetSplitData(2, 1)->data, (Ints{0})) << "an empty middle entry holds one 0";
    // Here index equals the position from 0, unlike the fashion costs, whose index starts at 1. In
    // "1,2;;3" the empty middle entry still counts, which puts "3" at 2.
    EXPECT_EQ(d.GetSplitData(2, 2)->index, 2);
    EXPECT_EQ(d.GetSplitData(3), nullptr);
    // The two rows of mount 1 that come after its first cost leave no trace, and the keys follow
    // load order.
    EXPECT_EQ(d.SplitDic().Keys(), (Ints{1, 2}));
}

TEST(MountSplitData, LevelsOpenEmptyAndLaterTextsReplace) {
    // An empty text has two outcomes. On the first row of a mount it opens the level with an empty
    // list; on a later row, as for level 3 here, it adds nothing and the lookup gives null.
    // Callers have to handle both.
    auto r = Build<T_base_mount_recombineContainer, T_base_mount_recombine>(
        "REC_ID,MOUNT_ID,REC_LEVEL,COST_ITEM\n1,5,1,\n2,5,2,\"4,4\"\n3,5,2,\"6,6\"\n4,5,3,\n");
    EXPECT_TRUE(r->SplitData->GetSplitData(5, 1)->empty());
    // Level 2 comes twice and the later text replaces the earlier, the reverse of the mount table,
    // where the first cost wins.
    EXPECT_EQ((*r->SplitData->GetSplitData(5, 2))[0].data, (Ints{6, 6}));
    EXPECT_EQ(r->SplitData->GetSplitData(5, 3), nullptr);
    EXPECT_EQ(r->SplitData->GetSplitData(6, 1), nullptr);

    auto s = Build<T_base_mount_starContainer, T_base_mount_star>(
        "ID,MOUNT_ID,MOUNT_STAR_LEVEL,COST_ITEM,PRO\n1,5,0,,\"3,30\"\n2,5,1,\"7,1\",\n");
    // The item and PRO columns fill separate maps, each under the same rule: the first row opens
    // an empty item list for star 0, while the empty PRO text of the second row leaves star 1
    // without an entry.
    EXPECT_EQ((*s->SplitData->GetProSplitData(5, 0))[0].data, (Ints{3, 30}));
    EXPECT_TRUE(s->SplitData->GetItemSplitData(5, 0)->empty());
    EXPECT_EQ((*s->SplitData->GetItemSplitData(5, 1))[0].data, (Ints{7, 1}));
    EXPECT_EQ(s->SplitData->GetProSplitData(5, 1), nullptr);
    EXPECT_EQ(s->SplitData->GetProSplitData(4, 0), nullptr);
}

}  // namespace

#include "config/tables/T_base_fashion_store.h"

namespace {

TEST(Fashion, EmptyCostIsOneEmptyEntryAndStoreRefusesRepeats) {
    auto f = Build<T_base_fashionContainer, T_base_fashion>("ID,COST_ITEM,PRO\n2,,\n");
    const auto* cost = f->GetFahionCostConfigString(2);
    ASSERT_NE(cost, nullptr);
    ASSERT_EQ(cost->size(), 1u);
    EXPECT_EQ((*cost)[0].index, 1);
    EXPECT_EQ((*cost)[0].dataStr, (std::vector<std::string>{""}));
    EXPECT_EQ(f->GetPros(9), nullptr);
    // The one row has an empty PRO text and still takes an entry in the map.
    EXPECT_EQ(f->GetAllPros().size(), 1u) << "a miss still builds the map for every row";
    auto s = Build<T_base_fashion_storeContainer, T_base_fashion_store>("ID,LEVEL\n1,1\n2,2\n");
    EXPECT_EQ(s->dic.Get(2)->LEVEL, 2);
    // Repeated ids throw here as they do in the fashion table.
    EXPECT_THROW((Build<T_base_fashion_storeContainer, T_base_fashion_store>("ID\n1\n1\n")), std::exception);
}

}  // namespace
