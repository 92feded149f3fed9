// Joined keys of the transformation point costs.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_transform_point_cost.h"
#include "engine/Log.h"

using namespace config_tables_test;

namespace {

TEST(TransformPointCost, CollidingJoinedKeysAreLoggedAndKept) {
    engine::LogCapture log;
    auto c = Build<T_base_transform_point_costContainer, T_base_transform_point_cost>(
        "TRANSFORM_ID,BUY_NUM,COST_MONEY\n1,23,5\n1,23,6\n12,3,7\n");
    EXPECT_EQ(c->dic.Get("123")->COST_MONEY, 7);
    EXPECT_EQ(c->list.size(), 3u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "a true repeat is not a collision";
    EXPECT_TRUE(log.Contains("collides with (1, 23)"));
    EXPECT_EQ(c->dic.Get("12_3"), nullptr);
}

}  // namespace

#include "config/tables/T_base_tujian_show.h"

namespace {

TEST(TujianShow, TaskIdsByShowId) {
    auto c = config_tables_test::Build<T_base_tujian_showContainer, T_base_tujian_show>("ID,TASKID\n1,\"5,,7\"\n2,\n");
    EXPECT_EQ(*c->GetTasks(1), (std::vector<int32_t>{5, 0, 7}));
    EXPECT_EQ(*c->GetTasks(2), (std::vector<int32_t>{0}));
    EXPECT_EQ(c->GetTasks(3), nullptr);
}

}  // namespace
