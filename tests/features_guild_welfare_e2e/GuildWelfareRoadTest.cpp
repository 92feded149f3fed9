// The built game_client with a member of guild 7 against the guild welfare and shop stand-ins:
// the daily welfare page opened by the panel's entry event stands on the panel's common
// background; its take button takes today's welfare, and the answer puts the taken stamp, a
// shipped picture, in the button's place. A finger's tap on a row of the guild contribution shop
// chooses its item for the quantity panel (and asks to buy one, which is cancelled); the panel's
// minus button takes one off what is left to buy, and its buy button sends that quantity.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/GuildSessionShop.h"
#include "peers/gameserver/GuildSessionWelfare.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/shop.pb.h"

namespace welfareroad {

using peers::GuildSession;
using peers::GuildSessionShop;
using peers::GuildSessionWelfare;

constexpr int64_t kNowMs = 1767225600000LL;

class GuildWelfareRoad : public e2e::ClientRunFixture<> {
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
        GuildSessionWelfare::Install(game);
        GuildSessionShop::Install(game);
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

TEST_F(GuildWelfareRoad, TakingTodaysWelfareShowsTheTakenStampOverTheCommonBackground) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_welfare.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};

    // The panel's common background and the welfare tab's list background are pictures of the
    // guild atlas as shipped.
    const std::string common = e2e::Node(screens[0], "ClanCommoBgObj");
    ASSERT_FALSE(common.empty()) << screens[0];
    EXPECT_TRUE(e2e::DrawsFrom(common, "beijing", "Pad_Clan_Atlas")) << common;
    EXPECT_EQ(shipped_atlas::Undrawn(common, atlases), std::vector<std::string>{}) << common;

    // Not taken yet: the take button, no stamp.
    const std::string before = e2e::Node(screens[0], "Clan_Welfare");
    ASSERT_FALSE(before.empty()) << screens[0];
    EXPECT_FALSE(e2e::Node(before, "btn_getGift").empty()) << before;
    EXPECT_TRUE(e2e::Node(before, "status").empty()) << before;
    const auto takes = e2e::WireFrames(game.RawReceived(), GuildSessionWelfare::kGetWelfare);
    EXPECT_EQ(takes.size(), 1u);

    // Taken: the stamp stands where the button was, drawn from its shipped texture.
    const std::string after = e2e::Node(screens[1], "Clan_Welfare");
    ASSERT_FALSE(after.empty()) << screens[1];
    EXPECT_TRUE(e2e::Node(after, "btn_getGift").empty()) << after;
    const std::string stamp = e2e::Node(after, "status");
    EXPECT_TRUE(Has(stamp, "texture \"yilingqu\"")) << after;
}

// The welfare tab's entry list stands on its own background, drawn from the guild atlas.
TEST_F(GuildWelfareRoad, TheWelfareListStandsOnItsBackground) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_welfare_list.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    const std::string tab = e2e::Node(screens[0], "Tog_Welfare");
    ASSERT_FALSE(tab.empty()) << screens[0];
    const std::string bg = e2e::Node(tab, "CommonBg");
    ASSERT_FALSE(bg.empty()) << tab;
    EXPECT_TRUE(e2e::DrawsFrom(bg, "second_bg", "Pad_Clan_Atlas")) << bg;
    EXPECT_EQ(shipped_atlas::Undrawn(bg, atlases), std::vector<std::string>{}) << bg;
}

TEST_F(GuildWelfareRoad, ARowChosenByFingerIsBoughtThroughTheQuantityButtons) {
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

}  // namespace welfareroad
