// Buff looks, mission keys, map effects, NPCs by map, model shows and festival skins.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_buff_show.h"
#include "config/tables/T_base_daily_task_reward.h"
#include "config/tables/T_base_false_task.h"
#include "config/tables/T_base_map_effect.h"
#include "config/tables/T_base_modelshow.h"
#include "config/tables/T_base_npc.h"
#include "config/tables/T_base_scenefestivalskin.h"

using namespace config_tables_test;

namespace {

TEST(BuffShow, ByIdOrNull) {
    auto c = Build<T_base_buff_showContainer, T_base_buff_show>("BUFFID,BUFFTYPE\n4,2\n");
    EXPECT_EQ(c->GetBuffShow(4)->BUFFTYPE, 2);
    EXPECT_EQ(c->GetBuffShow(5), nullptr);
}

TEST(Missions, DailyRewardKeysAndFalseTaskRepeats) {
    auto c = Build<T_base_daily_task_rewardContainer, T_base_daily_task_reward>(
        "DAILY_TASK_ID,STAR,REWARD_INFO\n7,10,a\n7,1,b\n7,10,c\n");
    EXPECT_EQ(c->list.size(), 3u);
    // The key is the task id, an underscore and the star. The third row replaces the first under
    // "7_10", while the list keeps both. Without the underscore (7, 10) and (71, 0) would both
    // read "710".
    EXPECT_EQ(c->dict.Get("7_10")->REWARD_INFO, "c");
    EXPECT_EQ(c->dict.Get("7_1")->REWARD_INFO, "b");
    EXPECT_EQ(c->dict.Get("71_0"), nullptr);
    EXPECT_THROW((Build<T_base_false_taskContainer, T_base_false_task>("ID\n1\n1\n")), std::exception);
}

TEST(MapEffect, GroupsByMap) {
    auto c = Build<T_base_map_effectContainer, T_base_map_effect>("ID,MAP_ID\n1,100\n2,200\n3,100\n");
    ASSERT_NE(c->Dict.Find(100), nullptr);
    EXPECT_EQ(c->Dict.Find(100)->size(), 2u);
    // Rows of one map stay in load order, so row 3 follows row 1.
    EXPECT_EQ((*c->Dict.Find(100))[1]->ID, 3);
    EXPECT_EQ(c->Dict.Find(300), nullptr);
}

TEST(Npc, MapListsAreBuiltOnceAndShared) {
    auto c = Build<T_base_npcContainer, T_base_npc>("NPC_ID,MAP_ID\n1,10\n2,11\n3,10\n");
    const auto* first = c->GetCurrentMapNPC(10);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->size(), 2u);
    // The same pointer comes back, so a caller may compare or reuse the list between calls on one
    // container.
    EXPECT_EQ(c->GetCurrentMapNPC(10), first);
    EXPECT_EQ(c->GetCurrentMapNPC(12), nullptr);
    auto empty = Build<T_base_npcContainer, T_base_npc>("NPC_ID,MAP_ID\n");
    // A table without rows gives null as well, not an empty list.
    EXPECT_EQ(empty->GetCurrentMapNPC(10), nullptr);
}

TEST(ModelShow, ByIdOrNull) {
    auto c = Build<T_base_modelshowContainer, T_base_modelshow>("ID,RESNAME\n9,m\n");
    EXPECT_EQ(c->GetModelShow(9)->RESNAME, "m");
    EXPECT_EQ(c->GetModelShow(8), nullptr);
}

TEST(FestivalSkin, FirstActiveRowByHalfOpenInterval) {
    auto c = Build<T_base_scenefestivalskinContainer, T_base_scenefestivalskin>(
        "ID,FESTIVALNAME,STARTTIME,ENDTIME\n"
        "1,spring, 100 ,200\n"
        "2,later,150,300\n"
        "3,broken,abc,xyz\n"
        "4,open,,50\n");
    // Spaces around a number are ignored, and a text that is no number reads as 0.
    EXPECT_EQ(c->list[0].STARTTIME, 100);
    EXPECT_EQ(c->list[2].STARTTIME, 0);
    const struct {
        int64_t now;
        const char* name;
    } cases[] = {{100, "spring"}, {199, "spring"}, {200, "later"}, {299, "later"}, {300, ""}, {0, "open"}, {50, ""}};
    // The first row in table order with start <= now < end wins. At 199 rows 1 and 2 both match
    // and "spring" is first; at 200 spring has ended, so "later" answers. The empty start of row 4
    // counts as 0, which makes it active at 0 but not at 50. Row 3, with two unreadable times,
    // does not match at 0. When no row matches, the name is empty.
    for (auto& k : cases) EXPECT_EQ(c->GetFestivalName(k.now), k.name) << k.now;
}

}  // namespace
