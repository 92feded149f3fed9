// The built game_client against the PvP and guild event sessions: the PvP panel's guild page
// enters the corps battle (C_ENTER_CORPS_BATTLE), and the entry opens the instance guide on the
// corps page, whose flag links walk the player to a flag and whose ranking tab shows the server's
// three guilds sorted by rank.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildEventSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PvpSession.h"
#include "peers/gameserver/WarBandSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

constexpr int64_t kCorpsServerMs = 1767225600000LL;

class CorpsBattleRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        // One clock for the test: the stand-in's, from kCorpsServerMs, where the client starts too.
        game.clock().SetStartMs(kCorpsServerMs);
        peers::LoginSession::Install(game, game.Clock(), role);
        peers::WorldSession::Install(game);
        peers::PvpSession::Install(game);
        peers::WarBandSession::Install(game);
        peers::GuildEventSession::Install(game, game.Clock());
    }
};

TEST_F(CorpsBattleRoad, TheEnteredCorpsBattleRanksTheThreeGuilds) {
    std::string out, err;
    ASSERT_EQ(RunClient("corps_battle_road.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const auto enter = e2e::WireFrames(game.RawReceived(), peers::GuildEventSession::kEnterCorps);
    ASSERT_EQ(enter.size(), 1u) << err;
    EXPECT_EQ(enter[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x0E, 0xEC})) << "no fields";

    // The yellow flag's link, tapped, runs its walk to the flag on the corps battle map (53003).
    // The stand-in keeps the player on map 1, which has no way there: the walk gives up at once
    // with the table's no-route tip, which only a started walk shows.
    const std::string links = Node(Node(Node(screens[0], "Pad_CopyGuide"), "Gs_CorpsBattle"), "ZuiZongObj");
    EXPECT_NE(Node(links, "HuangQiLab").find("黄黄黄"), std::string::npos) << links;
    EXPECT_NE(Node(Node(screens[0], "ToolPopTip"), "bubble").find("当前无法攻击"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("ai stop idle"), std::string::npos) << screens[0];

    const std::string page = Node(Node(screens[1], "Pad_CopyGuide"), "Gs_CorpsBattle");
    ASSERT_FALSE(page.empty()) << screens[1];
    const std::string list = Node(page, "RankList");
    ASSERT_FALSE(list.empty()) << page;
    // Sent out of order; shown by rank.
    const size_t first = list.find("龙门"), second = list.find("青云"), third = list.find("天策");
    ASSERT_NE(first, std::string::npos) << list;
    ASSERT_NE(second, std::string::npos) << list;
    ASSERT_NE(third, std::string::npos) << list;
    EXPECT_LT(first, second) << list;
    EXPECT_LT(second, third) << list;
    EXPECT_NE(list.find("帮徽1"), std::string::npos) << "the logo's sprite from the general table\n" << list;
}

}  // namespace
