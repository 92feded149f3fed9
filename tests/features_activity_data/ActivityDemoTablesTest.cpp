// The demo daily-activity rows of assets/config, loaded from the package as the client loads
// them: every row carries its description, so the data lines of its tip (level, time, team,
// points, description, one a line) end in words and not in an empty line.
#include <gtest/gtest.h>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config_tables/PackagedTables.h"

namespace {

TEST(ActivityDemoTables, EveryDailyActivityRowTellsWhatTheActivityIs) {
    config_tables_test::PackagedTables tables("activity_demo");
    ASSERT_TRUE(LoadConfigManager::DailyActivityContainer);
    ASSERT_FALSE(LoadConfigManager::DailyActivityContainer->list.empty());
    for (const T_base_daily_activity& row : LoadConfigManager::DailyActivityContainer->list)
        EXPECT_FALSE(row.DESC.empty()) << "activity " << row.ACTIVITY_ID << " " << row.NAME;
}

}  // namespace
