// The built game_client with a member of guild 7 against the guild shop stand-in: a finger's tap
// on a row of the guild contribution shop chooses its item for the quantity panel (and asks to
// buy one, which is cancelled); the panel's minus button takes one off what is left to buy, and
// its buy button sends that quantity.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/GuildSessionShop.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/shop.pb.h"

namespace guildshoproad {

using peers::GuildSession;
using peers::GuildSessionShop;

constexpr int64_t kNowMs = 1767225600000LL;

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

class GuildShopRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.level = 50;
        role.serverTimeMs = kNowMs;
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game);
        GuildSession::Membership membership;
        membership.playerId = peers::LoginSession::kPlayerId;
        membership.expelOnCue = false;
        GuildSession::InstallMembership(game, membership);
        GuildSessionShop::Install(game);
    }
};

TEST_F(GuildShopRoad, ARowChosenByFingerIsBoughtThroughTheQuantityButtons) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_shop.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;

    // The tap chose the row's item for the quantity panel: its name and what is left (4 of 5).
    const std::string chosen = e2e::Node(e2e::Node(screens[1], "Clan_Shop"), "Buy");
    ASSERT_FALSE(chosen.empty()) << screens[1];
    EXPECT_TRUE(Has(e2e::Node(chosen, "ItemName"), "\"小还丹\"")) << chosen;
    EXPECT_TRUE(Has(e2e::Node(chosen, "buy_num"), "input \"4\"")) << chosen;
    EXPECT_FALSE(e2e::Node(screens[1], "ToolDialogTip").empty()) << screens[1];

    // Minus took one off; buy sent the rest, and the cancelled question sent nothing.
    const std::string after = e2e::Node(e2e::Node(screens[2], "Clan_Shop"), "Buy");
    EXPECT_TRUE(Has(e2e::Node(after, "buy_num"), "input \"3\"")) << after;
    std::vector<std::pair<int32_t, int32_t>> bought;
    for (const auto& f : game.Received())
        if (f.id == GuildSessionShop::kExchange) {
            Com::Message::C_SHOP_EXCHANGE req;
            ASSERT_TRUE(req.ParseFromArray(f.payload.data(), int(f.payload.size())));
            bought.emplace_back(req.shopid(), req.num());
        }
    EXPECT_EQ(bought, (std::vector<std::pair<int32_t, int32_t>>{{1, 3}}));
}

}  // namespace guildshoproad
