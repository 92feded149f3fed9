// Hire lists by instance, and the marriage tables' lookups, chair grouping and text forms.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_lhjf.h"
#include "config/tables/T_base_marry_betrothal_gifts.h"
#include "config/tables/T_base_marry_chair.h"
#include "config/tables/T_base_marry_schedule.h"
#include "config/tables/T_base_marry_schedule_time.h"
#include "config/tables/T_base_marry_up.h"
#include "config/tables/T_base_team_aim.h"
#include "config/tables/T_base_team_employee.h"
#include "engine/Log.h"

using namespace config_tables_test;

namespace {

using T = std::vector<std::vector<std::string>>;

// Copies out the text parts of each entry so that a whole list can be compared at once. A null
// list gives an empty result, so a missing id fails a comparison instead of crashing, but it looks
// the same as a list with no entries.
T Texts(const std::vector<ConfigStringDataBase>* list) {
    T out;
    if (list)
        for (const auto& d : *list) out.push_back(d.dataStr);
    return out;
}

// Employees are grouped by INSTANCE_ID in file order, so instance 7 holds rows 1 and 3. The aim
// table is indexed both ways: by instance, and by SRC_ID, where a repeat is allowed.
TEST(TeamTables, HireListsByInstanceAndTwoWayTargets) {
    auto e = Build<T_base_team_employeeContainer, T_base_team_employee>("ID,INSTANCE_ID\n1,7\n2,9\n3,7\n");
    EXPECT_EQ(e->dict.Keys(), (std::vector<int32_t>{7, 9}));
    const auto& seven = *e->dict.Find(7);
    ASSERT_EQ(seven.size(), 2u);
    EXPECT_EQ(seven[0]->ID, 1);
    EXPECT_EQ(seven[1]->ID, 3);
    EXPECT_EQ(e->dict.Find(8), nullptr);

    auto a = Build<T_base_team_aimContainer, T_base_team_aim>("INSTANCE,SRC_ID\n100,1\n101,1\n");
    // Both rows have SRC_ID 1 and the later one replaces the earlier, so the lookup gives instance
    // 101, while instance 100 is still found through dict.
    EXPECT_EQ(a->dictSrc.Get(1)->INSTANCE, 101);
    EXPECT_EQ(a->dict.Get(100)->SRC_ID, 1);
    // Unlike SRC_ID above, a repeated MAP_ID in this table is an error that stops the load.
    EXPECT_THROW((Build<T_base_lhjfContainer, T_base_lhjf>("MAP_ID\n5\n5\n")), std::exception);
}

// Gifts are found by TYPE, not by their own id: "2" leads to gift 10. The two schedule lookups
// take the id as a number.
TEST(MarryLookups, ByDecimalText) {
    auto g = Build<T_base_marry_betrothal_giftsContainer, T_base_marry_betrothal_gifts>(
        "BETROTHAL_GIFTS_ID,TYPE\n10,2\n11,3\n");
    EXPECT_EQ(g->GetGfitData("2")->BETROTHAL_GIFTS_ID, 10);
    // The key is compared as text, so "02" does not match type 2 although both read as the same
    // number.
    EXPECT_EQ(g->GetGfitData("02"), nullptr);
    EXPECT_EQ(g->GetGfitData(""), nullptr);
    auto s = Build<T_base_marry_scheduleContainer, T_base_marry_schedule>("SCHEDULE_ID,MAP_ID\n5,77\n");
    EXPECT_EQ(s->GetScheduleData(5)->MAP_ID, 77);
    EXPECT_EQ(s->GetScheduleData(6), nullptr);
    auto t = Build<T_base_marry_schedule_timeContainer, T_base_marry_schedule_time>(
        "SCHEDULE_TIME_ID,START_HOUR\n5,19\n-1,20\n");
    EXPECT_EQ(t->GetScheduleTmData(5)->START_HOUR, 19);
    // A negative id is looked up like any other; the missing id 0 gives null.
    EXPECT_EQ(t->GetScheduleTmData(-1)->START_HOUR, 20);
    EXPECT_EQ(t->GetScheduleTmData(0), nullptr);
}

TEST(MarryChair, GroupingScansAndTextForms) {
    // The capture opens before Build, so the error count at the end covers the load as well as the
    // lookups that follow.
    engine::LogCapture log;
    auto c = Build<T_base_marry_chairContainer, T_base_marry_chair>(
        "CHAIR_ID,CHAIR_TYPE,STAGE,COST_ITEM,PRO\n"
        "1,3,0,\"1001,5\",\"1,100;2,50\"\n"
        "2,3,1,,\n"
        "3,5,0,,\"1,2;;3\"\n"
        "4,3,2,,\n"
        "1,3,1,x,x\n");  // repeats CHAIR_ID 1 and type 3 stage 1
    EXPECT_EQ(c->dict.Get("1")->STAGE, 1) << "dict holds the last";
    EXPECT_EQ(c->GetDataById(1)->STAGE, 0) << "the scan finds the first";
    EXPECT_EQ(c->GetDataById(9), nullptr);
    // With the type alone, the first row of that type is found. With a stage as well, both must
    // match: type 3 and stage 2 give chair 4.
    EXPECT_EQ(c->GetDataByType(3)->CHAIR_ID, 1);
    EXPECT_EQ(c->GetDataByType(3, 2)->CHAIR_ID, 4);
    EXPECT_EQ(c->GetDataByType(4, 0), nullptr);
    EXPECT_EQ(c->GetDataByType(4), nullptr);

    // Counts different types, not rows: five rows hold types 3 and 5.
    EXPECT_EQ(c->GetTypeCnt(), 2);
    EXPECT_EQ(c->GetTypeData().Keys(), (std::vector<int32_t>{3, 5}));
    EXPECT_EQ(c->GetTypeData().Find(3)->Keys(), (std::vector<int32_t>{0, 1, 2}));
    EXPECT_EQ((*c->GetTypeData().Find(3)->Find(1))->CHAIR_ID, 2) << "the first row of a repeated stage";

    // The text maps are keyed by CHAIR_ID. The last row repeats id 1 with "x" in both texts, and
    // neither replaces what the first row stored.
    EXPECT_EQ(Texts(c->GetPros(1)), (T{{"1", "100"}, {"2", "50"}}));
    EXPECT_EQ((*c->GetPros(1))[0].index, 2);
    // An empty text is a list of one entry with one empty part, and so index is 1. Null is kept
    // for ids without a row, as chair 9 shows below.
    EXPECT_EQ(Texts(c->GetPros(2)), (T{{""}}));
    EXPECT_EQ((*c->GetPros(2))[0].index, 1);
    EXPECT_EQ(Texts(c->GetPros(3)), (T{{"1", "2"}, {""}, {"3"}}));
    // These lists fill dataStr and leave the number form, data, empty, so readers must convert the
    // parts themselves.
    EXPECT_TRUE((*c->GetPros(3))[0].data.empty());
    EXPECT_EQ(Texts(c->GetCostItem(1)), (T{{"1001", "5"}})) << "the first row of a repeated id";
    EXPECT_EQ(c->GetCostItem(9), nullptr);
    EXPECT_EQ(c->GetPros(1), &*c->GetAllPros().Find(1)) << "the stored list, not a copy";
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 3u) << "stage repeat, and the id repeat in each text map";

    // A table with a heading and no rows still loads; its lookups give zero or null.
    auto empty = Build<T_base_marry_chairContainer, T_base_marry_chair>("CHAIR_ID\n");
    EXPECT_EQ(empty->GetTypeCnt(), 0);
    EXPECT_EQ(empty->GetPros(1), nullptr);
}

// GetMarryUp takes the stage first and then the level. The text maps go by ID instead, so row 3,
// hidden behind row 2 for stage 2 and level 1, can still be reached for its texts.
TEST(MarryUp, FirstRowOfStageAndLevelAndTextForms) {
    auto c = Build<T_base_marry_upContainer, T_base_marry_up>(
        "ID,STAGE,LEVEL,COST_ITEM,PRO,ADD_PRO\n"
        "1,1,1,\"1001,1\",\"1,10\",\"1,1\"\n"
        "2,2,1,,,\n"
        "3,2,1,,\"2,20;\",\n");
    EXPECT_EQ(c->GetMarryUp(2, 1)->ID, 2);
    EXPECT_EQ(c->GetMarryUp(1, 2), nullptr);
    EXPECT_EQ(c->GetMarryUp(3, 1), nullptr);
    EXPECT_EQ(Texts(c->GetAddPros(1)), (T{{"1", "1"}}));
    // The text "2,20;" ends in a separator, which adds one empty entry after the pair.
    EXPECT_EQ(Texts(c->GetPros(3)), (T{{"2", "20"}, {""}}));
    EXPECT_EQ(Texts(c->GetCostItem(2)), (T{{""}}));
    EXPECT_EQ(c->GetAddPros(4), nullptr);
    EXPECT_EQ(c->GetPros(0), nullptr);
}

}  // namespace
