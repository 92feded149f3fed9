// The guild bosses: temple floors, the fund boss, the ancient bosses and the drop log.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TopicsFixture.h"
#include "config/tables/T_base_yuanzheng.h"
#include "protocol/proto/guild_battle.pb.h"
#include "protocol/proto/guild_task.pb.h"

namespace guildtest {
namespace {

using Calls = std::vector<std::string>;
using config_tables_test::Store;
namespace M = Com::Message;

// Delivers guild boss replies by message number and checks two results: what clan stores, and the
// ordered list of interface events, chat lines and requests that follow. Receive hands a message
// in, and Take returns the calls recorded since the last Take, so a test that prepares a guild
// first calls Take once to drop the calls from that. Cases compare whole lists, so an extra call
// or a changed order fails as well.
class GuildBoss : public TopicsFixture {
protected:
    // Builds a temple reply from a floor number and pairs of floor and player name. An empty list
    // gives a reply without records, which must leave the stored ones alone.
    static M::S_GET_SHENDIAN_FLOOR_INFO Floors(int32_t cur, std::vector<std::pair<int32_t, std::string>> firsts) {
        M::S_GET_SHENDIAN_FLOOR_INFO msg;
        msg.set_curfloor(cur);
        for (auto& [floor, name] : firsts) {
            M::FloorInfoMsg* f = msg.add_floorinfo();
            f->set_floor(floor);
            f->set_playername(name);
        }
        return msg;
    }
};

TEST_F(GuildBoss, FloorRepliesAccumulateRecordsAndSetTheOpenFloor) {
    Receive(8146, Floors(0, {}));
    // The open floor is one above the reported one: 0 gives 1 here, and 3 gives 4 below.
    EXPECT_EQ(clan.passedBossFloor, 1);
    EXPECT_EQ(clan.curnBossFloor, 0);
    EXPECT_TRUE(clan.clanBossInfo.empty());
    EXPECT_EQ(Take(), Calls{"ui 39505"});

    Receive(8146, Floors(2, {{1, "甲"}, {2, "乙"}}));
    // Floor 2 is sent again and floor 1 is not. The new name replaces the old one for floor 2,
    // while floor 1 keeps its record from the earlier reply.
    Receive(8146, Floors(3, {{2, "丙"}}));
    EXPECT_EQ(clan.passedBossFloor, 4);
    EXPECT_EQ(clan.curnBossFloor, 3);
    ASSERT_EQ(clan.clanBossInfo.size(), 2u);
    EXPECT_EQ(clan.clanBossInfo.At(1)->playername(), "甲");
    EXPECT_EQ(clan.clanBossInfo.At(2)->playername(), "丙");
}

TEST_F(GuildBoss, OpeningTheFundBossStoresItAndOnlyTheLeaderAnnouncesAndEnters) {
    struct Case {
        const char* what;
        int32_t ownPosition;
        int32_t result;
        Calls calls;
    };
    // The refused case expects the same calls as the opened one: the announcement and entry depend
    // on the player's position, not on result.
    const Case cases[] = {
        {"the leader, opened", 1, 1,
         {"ui 39519", "chat 2 chatmsgclan.openfundboss | link 0 to 0 cost 0 notice 0 reach 0",
          "send C_ENTER_GUILD_BOSS_ONE", "ui 39219 true"}},
        {"the leader, refused: the same steps", 1, 0,
         {"ui 39519", "chat 2 chatmsgclan.openfundboss | link 0 to 0 cost 0 notice 0 reach 0",
          "send C_ENTER_GUILD_BOSS_ONE", "ui 39219 true"}},
        {"a plain member", 5, 1, {"ui 39519", "ui 39219 true"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Member 55 takes the position the player does not have, so the guild has exactly one
        // leader in every case.
        clan.WhenGetGuildInfo(Info(2, {Member(100, c.ownPosition), Member(55, c.ownPosition == 1 ? 5 : 1)}));
        Take();
        M::S_OPEN_CHALLENGE msg;
        msg.set_result(c.result);
        msg.set_fund(900);
        msg.set_guildbossweeknum(2);
        Receive(3833, msg);
        EXPECT_EQ(Take(), c.calls);
        EXPECT_EQ(clan.myGuild.baseData->fund(), 900);
        EXPECT_EQ(clan.myGuild.baseData->guildbossweeknum(), 2);
        // The result is stored as the boss state, 0 included, even when the leader's calls go out.
        EXPECT_EQ(clan.myGuild.baseData->guildbossstate(), c.result);
    }
}

TEST_F(GuildBoss, FundBossStateAndEntries) {
    clan.WhenGetGuildInfo(Info(2, {Member(100, 5), Member(55, 1)}));
    // Gives the guild a fund of 700 first, so the state message below can be seen to change the
    // state and leave the fund alone.
    clan.UpDataBoss1Info(700, 1, 1);
    Take();

    M::S_SYN_GUILD_BOSS_STATE state;
    state.set_state(0);
    Receive(3836, state);
    EXPECT_EQ(clan.myGuild.baseData->guildbossstate(), 0);
    EXPECT_EQ(clan.myGuild.baseData->fund(), 700);
    EXPECT_EQ(Take(), Calls{"ui 39219 false"});

    // The guide opens first; the boss HUD follows once it is ready.
    M::S_ENTER_GUILD_BOSS_ONE one;
    one.set_bossid(3);
    Receive(3831, one);
    EXPECT_EQ(Take(), (Calls{"ui 39052", "ui 39651", "ui 39219 false"}));

    M::S_ENTER_GUILD_BOSS_TWO two;
    two.set_yzid(1);
    Receive(3838, two);
    EXPECT_EQ(Take(), (Calls{"ui 39146", "ui 39052", "ui 39680"}));

    Receive(3835, M::S_SYN_GUILD_BOSS_KILL_NUM());
    EXPECT_EQ(Take(), Calls{"ui 39690"});
}

TEST_F(GuildBoss, RevivingAsksForTheBossesAndAnnouncesKnownBossesOnly) {
    // Only boss 4 is in the table, with mode 3, which ends up in the announced text as
    // guild.mode3. Boss 9 has no row: the boss list is still requested, but no chat line is sent.
    Store<T_base_yuanzheng>("YuanZhengContainer",
                            "YZ_ID,MAP_ID,SCENE_MONSTER_ID,MODE,REWARD_INFO,REWARD_INFO_KILL,REWARD_INFO_SHOWDROP,"
                            "REWARD_INFO_DROP,DIFFICULTY_DEGREE\n4,1,m,3,a,b,c,d,1\n");
    struct Case {
        int32_t yz;
        Calls calls;
    };
    const Case cases[] = {
        {4,
         {"send C_GET_GUILD_BOSS_INFO",
          "chat 2 guildboss2.systemtips:guild.mode3 | link 0 to 0 cost 0 notice 0 reach 0"}},
        {9, {"send C_GET_GUILD_BOSS_INFO"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.yz);
        M::S_RELIVE_MONSTER msg;
        msg.set_yzid(c.yz);
        Receive(3840, msg);
        EXPECT_EQ(Take(), c.calls);
    }
}

TEST_F(GuildBoss, BossListsAreReplacedWholeAndTheBossInfoPushGoesUnhandled) {
    M::S_GET_GUILD_BOSS_INFO hp;
    hp.add_guildbosshpinfo()->set_hp(10);
    hp.add_guildbosshpinfo()->set_hp(0);
    Receive(3843, hp);
    // The message object is reused, so it is emptied first. The second reply then holds one entry,
    // and a stored size of 1 instead of 3 shows that the list was replaced, not extended.
    hp.clear_guildbosshpinfo();
    hp.add_guildbosshpinfo()->set_yzid(6);
    Receive(3843, hp);
    ASSERT_EQ(clan.yuanGuBossHpInfo.size(), 1u);
    EXPECT_EQ(clan.yuanGuBossHpInfo[0]->yzid(), 6);

    M::S_GET_GUILD_DROP_LOG drops;
    drops.add_droplogmsg()->set_name("甲");
    Receive(3846, drops);
    ASSERT_EQ(clan.GuildDropItemLogMsg.size(), 1u);
    // Take was not called in between, so this covers all three replies: one event for each boss
    // list and one for the drop log.
    EXPECT_EQ(Take(), (Calls{"ui 39521", "ui 39521", "ui 39520"}));

    // False means that no handler took the message with this number.
    EXPECT_FALSE(NetSocket::MessageHandler::Handler({}, 8198));
}

}  // namespace
}  // namespace guildtest
