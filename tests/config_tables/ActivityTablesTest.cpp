// The activity and welfare tables: their keys, repeats and empty files, and the table
// manager's fields the start-up load fills.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_active.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_offline_exp.h"
#include "config/tables/T_base_partner.h"

using namespace config_tables_test;

namespace {

TEST(ActivityTables, RepeatsTextKeysAndEmptyFiles) {
    // Both rows have id 5. The list keeps them in file order, while the dictionary ends with the
    // last one, so a lookup of 5 gives 999 and not 1.
    auto d = Build<T_base_daily_activityContainer, T_base_daily_activity>(
        "ACTIVITY_ID,DATE,START_HOUR,END_MIN,TIMES\n5,\"2,4,6\",19,30,1\n5,\"1\",20,0,999\n");
    ASSERT_EQ(d->list.size(), 2u);
    EXPECT_EQ(d->list[0].DATE, "2,4,6");
    EXPECT_EQ(d->list[0].END_MIN, 30);
    EXPECT_EQ(d->dict.Get(5)->TIMES, 999) << "the later row";

    auto a = Build<T_base_activeContainer, T_base_active>("ACTIVE_ID\n7\n");
    // The integer id becomes its plain decimal text as key, so "7" finds the row and "07" does
    // not.
    EXPECT_NE(a->dict.Get("7"), nullptr);
    EXPECT_EQ(a->dict.Get("07"), nullptr);

    // A table with a header and no rows still gives a container, only an empty one.
    auto empty = Build<T_base_daily_activityContainer, T_base_daily_activity>("ACTIVITY_ID\n");
    EXPECT_TRUE(empty->list.empty());
    EXPECT_TRUE(empty->dict.empty());
    // Level 7 lies in both bands, so the order of the list matters to code that searches it.
    auto bands = Build<T_base_offline_expContainer, T_base_offline_exp>("LEVEL_MIN,LEVEL_MAX,EXP\n1,10,5\n5,20,6\n");
    EXPECT_EQ(bands->list[1].EXP, 6) << "overlapping bands stay in file order";
}

TEST_F(StoredTables, StartUpFieldsOfTheActivityAndPartnerTables) {
    // Store fills the table manager's field of the given name. Those fields are static, so the
    // checks read them without an object.
    Store<T_base_daily_activity>("DailyActivityContainer", "ACTIVITY_ID\n1\n");
    Store<T_base_partner>("PartnerContainer", "PARTNER_ID,COST_ITEM\n3,\"1,2\"\n");
    ASSERT_NE(LoadConfigManager::DailyActivityContainer, nullptr);
    EXPECT_NE(LoadConfigManager::DailyActivityContainer->dict.Get(1), nullptr);
    ASSERT_NE(LoadConfigManager::PartnerContainer, nullptr);
    EXPECT_NE(LoadConfigManager::PartnerContainer->GetCostItem(3), nullptr);
}

}  // namespace
