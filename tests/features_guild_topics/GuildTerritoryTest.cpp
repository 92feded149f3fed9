// The guild feast in the territory, the goddess defences and the script-only battle messages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TopicsFixture.h"
#include "protocol/proto/guild_battle.pb.h"
#include "protocol/proto/rank_records.pb.h"

namespace guildtest {
namespace {

using Calls = std::vector<std::string>;
namespace M = Com::Message;

// Runs territory replies through their handlers and checks the feast data and goddess count in
// clan along with the logged UI events. It uses the common fixture unchanged.
class GuildTerritory : public TopicsFixture {};

TEST_F(GuildTerritory, TheFeastFollowsEntrySignUpsGainsAndRank) {
    M::S_ENTER_GUILDFIEF enter;
    enter.add_playeridlist(100);
    Receive(3517, enter);
    EXPECT_TRUE(clan.HaveSignFeast());
    EXPECT_EQ(Take(), (Calls{"ui 39052", "ui 39652"}));

    M::S_SIGN_GUILD_FIEF sign;
    sign.add_playeridlist(7);
    // The new list replaces the one from entry: 100 is gone and 7 alone is left, so
    // HaveSignFeast() turns false.
    Receive(3514, sign);
    EXPECT_FALSE(clan.HaveSignFeast());
    EXPECT_EQ(clan.FeastSignList, std::vector<int32_t>{7});

    struct Gain {
        int32_t exp, point, wantExp, wantCont;
    };
    // A gain overwrites the stored number, so 20 followed by 50 gives 50, not 70. A zero means no
    // news and keeps the old value, which is why 300 stays through the last two rows.
    for (const Gain& g : {Gain{300, 20, 300, 20}, Gain{0, 50, 300, 50}, Gain{0, 0, 300, 50}}) {
        M::S_FRESH_GUILD_FIEF_REWARD gain;
        gain.set_exp(g.exp);
        gain.set_point(g.point);
        Receive(3518, gain);
        EXPECT_EQ(clan.FeastExp, g.wantExp);
        EXPECT_EQ(clan.FeastCont, g.wantCont);
    }

    M::S_GET_GUILD_FIEF_RANK rank;
    rank.add_rank();
    rank.add_rank();
    Receive(3516, rank);
    rank.clear_rank();
    rank.add_rank();
    // The second ranking has one row and replaces the two stored before; appending would give
    // three.
    Receive(3516, rank);
    EXPECT_EQ(clan.GetFeastRankData().size(), 1u);
    // Six replies since the last Take() give six events: the sign-up and three gains, the all-zero
    // one included, then two rankings.
    EXPECT_EQ(Take(), (Calls{"ui 39676", "ui 39676", "ui 39676", "ui 39676", "ui 39677", "ui 39677"}));
}

TEST_F(GuildTerritory, GoddessPushesCountOnlyWithAGuild) {
    M::S_SYN_GUILD_PROTECT_GODDESS_STATE push;
    push.set_protectgoddessnum(2);
    Receive(3520, push);
    EXPECT_EQ(Take(), Calls{});

    clan.WhenGetGuildInfo(Info(1, {Member(100, 1)}));
    // Drops what receiving the guild info logged, leaving the push alone in the next check.
    Take();
    Receive(3520, push);
    EXPECT_EQ(clan.myGuild.baseData->protectgoddessnum(), 2);
    EXPECT_EQ(Take(), Calls{"ui 39528"});
}

TEST_F(GuildTerritory, BattleMessagesAreParsedAndChangeNothing) {
    for (int32_t id : {3502, 3504, 3505, 3507}) {
        SCOPED_TRACE(id);
        // An empty payload is a valid message with every field at its default, so parsing has to
        // succeed.
        std::vector<uint8_t> none;
        auto h = NetSocket::MessageHandler::Handler(none, id);
        ASSERT_TRUE(h);
        h->action();
    }
    // Checked once after the loop, so a call logged by any of the four messages would fail here.
    EXPECT_EQ(Take(), Calls{});
}

}  // namespace
}  // namespace guildtest
