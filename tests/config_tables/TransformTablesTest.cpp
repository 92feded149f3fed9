// Joined keys of the transformation point costs.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_transform_point_cost.h"
#include "engine/Log.h"

using namespace config_tables_test;

namespace {

// The key joins both numbers with nothing between them, so (1, 23) and (12, 3) both become "123".
// The last row loaded holds the key, while the list keeps all three rows.
TEST(TransformPointCost, CollidingJoinedKeysAreLoggedAndKept) {
    engine::LogCapture log;
    auto c = Build<T_base_transform_point_costContainer, T_base_transform_point_cost>(
        "TRANSFORM_ID,BUY_NUM,COST_MONEY\n1,23,5\n1,23,6\n12,3,7\n");
    EXPECT_EQ(c->dic.Get("123")->COST_MONEY, 7);
    EXPECT_EQ(c->list.size(), 3u);
    // The second row repeats the pair (1, 23) and is not reported; the third brings a different
    // pair to the same key and gives the single error.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "a true repeat is not a collision";
    EXPECT_TRUE(log.Contains("collides with (1, 23)"));
    EXPECT_EQ(c->dic.Get("12_3"), nullptr);
}

}  // namespace

#include "config/tables/T_base_tujian_show.h"

namespace {

TEST(TujianShow, TaskIdsByShowId) {
    auto c = config_tables_test::Build<T_base_tujian_showContainer, T_base_tujian_show>("ID,TASKID\n1,\"5,,7\"\n2,\n");
    // An empty piece reads as 0 and keeps its place, and an empty text gives one 0, not an empty
    // list. Null is left for an unknown id.
    EXPECT_EQ(*c->GetTasks(1), (std::vector<int32_t>{5, 0, 7}));
    EXPECT_EQ(*c->GetTasks(2), (std::vector<int32_t>{0}));
    EXPECT_EQ(c->GetTasks(3), nullptr);
}

}  // namespace

#include "config/tables/T_base_transform.h"
#include "config/tables/T_base_transform_up.h"
#include "config/tables/extras/TransformData.h"
#include "config/tables/extras/TransformUpData.h"

namespace {

TEST(TransformSplitData, EveryStarKeepsItsCostWhileDictHoldsTheLast) {
    auto t = config_tables_test::Build<T_base_transformContainer, T_base_transform>(
        "TRANSFORM_ID,STAR_LEVEL,COST_ITEM\n"
        "3,1,\"101,1\"\n3,2,\"101,2\"\n3,3,\"101,3\"\n3,4,\"101,4\"\n3,5,\"101,5\"\n4,0,\n");
    // dict is keyed by the id alone, so the five star rows collapse into the last; SplitData is
    // keyed by id and star.
    EXPECT_EQ(t->dict.Get(3)->STAR_LEVEL, 5);
    for (int star = 1; star <= 5; ++star)
        EXPECT_EQ(t->SplitData->GetSplitData(3, star)->data, (std::vector<int32_t>{101, star})) << star;
    EXPECT_EQ(t->SplitData->GetSplitData(3, 6), nullptr);
    EXPECT_EQ(t->SplitData->GetSplitData(9, 1), nullptr);
    EXPECT_EQ(t->SplitData->GetSplitData(4, 0), nullptr) << "a first row without a cost leaves nothing to give";
    // The entry for (4, 0) does exist, but empty; GetSplitData turns that into null.
    EXPECT_TRUE(t->SplitData->SplitDic().Get(4, 0)->empty());

    auto u = config_tables_test::Build<T_base_transform_upContainer, T_base_transform_up>(
        "GROUP_ID,GROUP_LEVEL,ITEM_EXP\n1,1,\"5,10;6,20\"\n1,2,\n");
    EXPECT_EQ(u->SplitData->GetSplitData(1, 1)->size(), 2u);
    // A level with an empty text answers like an unknown group.
    EXPECT_EQ(u->SplitData->GetSplitData(1, 2), nullptr);
    EXPECT_EQ(u->SplitData->GetSplitData(2, 1), nullptr);
}

}  // namespace
