// Keys of the guild tables: decimal texts, the joined skill key, integer keys and the float column.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_guild.h"
#include "config/tables/T_base_guild_battle_reward.h"
#include "config/tables/T_base_guild_config.h"
#include "config/tables/T_base_guild_donate.h"
#include "config/tables/T_base_guild_help.h"
#include "config/tables/T_base_guild_shouwei_pay.h"
#include "config/tables/T_base_guild_skill.h"
#include "config/tables/T_base_guild_task.h"
#include "config/tables/T_base_guild_task_reward.h"
#include "config/tables/T_base_guildboss.h"

using namespace config_tables_test;

namespace {

// Checks which key each container uses and what happens to rows that share one. A repeated key
// leaves both rows in list, while the map keeps only the later. The tables keyed by a single
// number as text share one template helper, and the others are checked one by one.
TEST(GuildSkill, JoinedKeyAndLaterRowReplaces) {
    auto c = Build<T_base_guild_skillContainer, T_base_guild_skill>(
        "TYPE,SKILL_LEVEL,NAME\n2,10,a\n21,0,b\n2,10,c\n");
    ASSERT_EQ(c->list.size(), 3u);
    EXPECT_EQ(c->dict.Get("2_10")->NAME, "c");
    EXPECT_EQ(c->dict.Get("21_0")->NAME, "b");
    // The separator matters: joined without it, type 2 level 10 and type 21 level 0 would both
    // become "210".
    EXPECT_EQ(c->dict.Get("210"), nullptr);
    EXPECT_EQ(c->dict.size(), 2u);
}

// Tables keyed by the decimal text of an int column find a row only under that exact text.
template <class Container, class Record>
void ExpectDecimalKey(const char* column) {
    // Only the key column is supplied, with 7 given twice. The list therefore has three rows and
    // the map two, under "7" and "-3". Spellings of equal value such as "07" and "+7" miss, since
    // keys are compared as text.
    auto c = Build<Container, Record>(std::string(column) + "\n7\n-3\n7\n");
    EXPECT_EQ(c->list.size(), 3u) << column;
    EXPECT_NE(c->dict.Get("7"), nullptr) << column;
    EXPECT_NE(c->dict.Get("-3"), nullptr) << column;
    EXPECT_EQ(c->dict.Get("07"), nullptr) << column;
    EXPECT_EQ(c->dict.Get("+7"), nullptr) << column;
    EXPECT_EQ(c->dict.size(), 2u) << column;
}

TEST(GuildTables, DecimalTextKeys) {
    ExpectDecimalKey<T_base_guildContainer, T_base_guild>("LEVEL");
    ExpectDecimalKey<T_base_guild_task_rewardContainer, T_base_guild_task_reward>("ID");
    ExpectDecimalKey<T_base_guild_taskContainer, T_base_guild_task>("TASK_ID");
    ExpectDecimalKey<T_base_guild_shouwei_payContainer, T_base_guild_shouwei_pay>("ID");
    ExpectDecimalKey<T_base_guild_battle_rewardContainer, T_base_guild_battle_reward>("REWARD_ID");
    ExpectDecimalKey<T_base_guild_configContainer, T_base_guild_config>("OPEN_LEVEL");
}

TEST(GuildTables, IntKeysListsAndTheFloatColumn) {
    auto d = Build<T_base_guild_donateContainer, T_base_guild_donate>("DONATE_ID,NUM\n1,5\n1,6\n");
    EXPECT_EQ(d->dic.Get(1)->NUM, 6);
    EXPECT_EQ(d->list.size(), 2u);
    auto b = Build<T_base_guildbossContainer, T_base_guildboss>("FLOOR,FIRST_REWARD\n3,\"1,2,3\"\n");
    // The quoted cell stays one text, commas included; this table does not split it.
    EXPECT_EQ(b->dict.Get(3)->FIRST_REWARD, "1,2,3");
    EXPECT_EQ(b->dict.Get(4), nullptr);
    auto h = Build<T_base_guild_helpContainer, T_base_guild_help>("HELP_ID\n1\n1\n");
    EXPECT_EQ(h->list.size(), 2u);
    auto g = Build<T_base_guild_configContainer, T_base_guild_config>(
        "OPEN_LEVEL,BEAUTY_NPC_POS,GUIDE_TEXT\n1,-2.5,t\n");
    EXPECT_EQ(g->dict.Get("1")->BEAUTY_NPC_POS, -2.5f);
    EXPECT_EQ(g->dict.Get("1")->GUIDE_TEXT, "t");
    // A header without rows still gives a usable container with an empty list and map.
    auto empty = Build<T_base_guildContainer, T_base_guild>("LEVEL\n");
    EXPECT_TRUE(empty->list.empty());
    EXPECT_TRUE(empty->dict.empty());
}

}  // namespace
