// The demo daily-activity rows of assets/config, loaded from the package as the client loads
// them: every row carries its description, so the data lines of its tip (level, time, team,
// points, description, one a line) end in words and not in an empty line, and its name in the
// language table, which the liveness rows and the tips show.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_activity.h"
#include "config_tables/PackagedTables.h"

namespace {

// The names of the shipped language table's group "DailyActivityName", by activity id.
std::map<std::string, std::string> ActivityNames() {
    std::map<std::string, std::string> names;
    std::ifstream csv(std::string(CORV_SOURCE_DIR) + "/assets/bundles/texture/database.corvpak/language.csv");
    const std::string group = "DailyActivityName,";
    for (std::string line; std::getline(csv, line);) {
        if (!line.starts_with(group)) continue;
        const size_t comma = line.find(',', group.size());
        if (comma != std::string::npos) names[line.substr(group.size(), comma - group.size())] = line.substr(comma + 1);
    }
    return names;
}

TEST(ActivityDemoTables, EveryDailyActivityRowTellsWhatTheActivityIs) {
    config_tables_test::PackagedTables tables("activity_demo");
    ASSERT_TRUE(LoadConfigManager::DailyActivityContainer);
    ASSERT_FALSE(LoadConfigManager::DailyActivityContainer->list.empty());
    std::map<std::string, std::string> names = ActivityNames();
    ASSERT_FALSE(names.empty());
    for (const T_base_daily_activity& row : LoadConfigManager::DailyActivityContainer->list) {
        EXPECT_FALSE(row.DESC.empty()) << "activity " << row.ACTIVITY_ID << " " << row.NAME;
        EXPECT_EQ(names[std::to_string(row.ACTIVITY_ID)], row.NAME) << "activity " << row.ACTIVITY_ID;
    }
}

}  // namespace
