// The built game_client with a member of guild 7 against the guild aid stand-in: the welfare
// tab's aid entry shows the guild's asks with their givers' counts, the day's counters and the
// log; a help goes to the server and its answer stamps the ask; the own asks filter by kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/GuildSessionAid.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/guild_task.pb.h"

namespace {

using peers::GuildSession;
using peers::GuildSessionAid;

constexpr int64_t kNowMs = 1767225600000LL;

class GuildAidRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.level = 45;
        // The login tells the client the server's time, which the log's "how long ago" reads.
        role.serverTimeMs = kNowMs;
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game);
        GuildSession::Membership membership;
        membership.playerId = peers::LoginSession::kPlayerId;
        GuildSession::InstallMembership(game, membership);
        GuildSessionAid::Install(game, [] { return kNowMs; });
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

TEST_F(GuildAidRoad, TheAidPageShowsTheAsksTakesAHelpAndFiltersTheOwnAsks) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_aid.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;

    // The guild's asks: who, the item's name, given of asked, the time left in its long form.
    const std::string help = e2e::Node(e2e::Node(screens[0], "Clan_Aid"), "help");
    ASSERT_FALSE(help.empty()) << screens[0];
    const std::string first = e2e::Node(help, "0");
    EXPECT_TRUE(Has(first, "label \"云中鹤\"")) << first;
    EXPECT_TRUE(Has(first, "小还丹")) << first;
    EXPECT_TRUE(Has(first, "[E74444]1/5")) << first;
    EXPECT_TRUE(Has(first, "5小时")) << first;
    EXPECT_TRUE(Has(first, "btn_help/")) << first;
    // The ask already helped shows the stamp in place of its button.
    const std::string third = e2e::Node(help, "2");
    EXPECT_TRUE(Has(third, "isHelped/")) << third;
    EXPECT_FALSE(Has(third, "btn_help/")) << third;
    // One help of five used today, one ask of three; the log's line.
    const std::string page = e2e::Node(screens[0], "Clan_Aid");
    EXPECT_TRUE(Has(page, "今日可援助次数：[198F4E]4")) << page;
    EXPECT_TRUE(Has(page, "今日可求助次数：[198F4E]")) << page;
    EXPECT_TRUE(Has(page, "2小时前 林平援助了我血池丹*1")) << page;

    // The help: one item to ask 301, then the asks and the log again; the answer stamps the row.
    int helps = 0;
    for (const auto& f : game.Received())
        if (f.id == GuildSessionAid::kHelp) {
            Com::Message::C_HELP_GUILD_MEMBER req;
            ASSERT_TRUE(req.ParseFromArray(f.payload.data(), int(f.payload.size())));
            EXPECT_EQ(req.id(), 301);
            EXPECT_EQ(req.num(), 1);
            ++helps;
        }
    EXPECT_EQ(helps, 1);
    const std::string helped = e2e::Node(e2e::Node(e2e::Node(screens[1], "Clan_Aid"), "help"), "0");
    EXPECT_TRUE(Has(helped, "isHelped/")) << helped;
    EXPECT_FALSE(Has(helped, "btn_help/")) << helped;
    EXPECT_TRUE(Has(helped, "[E74444]2/5")) << helped;

    // The own asks of kind 3: the two gems of the demo help table, each asked for two.
    const std::string ask = e2e::Node(e2e::Node(screens[2], "Clan_Aid"), "ask");
    ASSERT_FALSE(ask.empty()) << screens[2];
    EXPECT_TRUE(Has(ask, "1级红宝石*2")) << ask;
    EXPECT_TRUE(Has(ask, "1级绿宝石*2")) << ask;
    EXPECT_FALSE(Has(ask, "小还丹*5")) << ask;
    EXPECT_FALSE(Has(e2e::Node(screens[2], "Clan_Aid"), "help/")) << screens[2];
}

}  // namespace
