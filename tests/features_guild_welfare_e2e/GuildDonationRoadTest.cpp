// The built game_client with a member of guild 7 against the guild welfare stand-in: the
// welfare tab's donation entry shows today's counts against the limits; the first button sends
// one donation of the first kind, and the answer brings the contribution tip and the new count;
// each donation is paid from the role's money, and one it cannot pay is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "e2e_login/DumpRects.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/GuildSessionWelfare.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/guild.pb.h"
#include "protocol/proto/social.pb.h"

namespace {

using peers::GuildSession;
using peers::GuildSessionWelfare;

constexpr int64_t kNowMs = 1767225600000LL;
constexpr uint32_t kSendChat = 7001;
// The role's gold, enough for the first kind's 10000.
constexpr int32_t kGoldHeld = 25000;

class GuildDonationRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.level = 50;
        role.money = kGoldHeld;
        role.serverTimeMs = kNowMs;
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game);
        GuildSession::Membership membership;
        membership.playerId = peers::LoginSession::kPlayerId;
        membership.expelOnCue = false;
        GuildSession::InstallMembership(game, membership);
        GuildSessionWelfare::Install(game);
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

TEST_F(GuildDonationRoad, TheDonationPageShowsTheCountsAndTheFirstButtonDonates) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_donation.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    // Today's counts of the stand-in (0, 0, 1) against the demo limits (1, 2, 3).
    const std::string page = e2e::Node(screens[0], "Clan_Donation");
    ASSERT_FALSE(page.empty()) << screens[0];
    EXPECT_TRUE(Has(e2e::Node(page, "btn1"), "\"0/1\"")) << page;
    EXPECT_TRUE(Has(e2e::Node(page, "btn2"), "\"0/2\"")) << page;
    EXPECT_TRUE(Has(e2e::Node(page, "btn3"), "\"1/3\"")) << page;
    EXPECT_TRUE(Has(page, "guild_donation_line") || Has(page, "Clan_Contribution/")) << page;

    // One donation of each kind, the first row's first (the later two are the next test's).
    std::vector<std::pair<int, int>> donations;
    for (const auto& f : game.Received())
        if (f.id == GuildSessionWelfare::kDonate) {
            Com::Message::C_GUILD_DONATE req;
            ASSERT_TRUE(req.ParseFromArray(f.payload.data(), int(f.payload.size())));
            donations.emplace_back(req.type(), req.num());
        }
    EXPECT_EQ(donations, (std::vector<std::pair<int, int>>{{1, 1}, {2, 1}, {3, 1}}));

    // The answer: the first kind's new count and the contribution tip of its row.
    const std::string after = e2e::Node(screens[1], "Clan_Donation");
    EXPECT_TRUE(Has(e2e::Node(after, "btn1"), "\"1/1\"")) << after;
    EXPECT_TRUE(Has(screens[1], "帮贡增加1")) << screens[1];

    // The first kind gives gold: its guild line says so.
    std::vector<std::string> lines;
    for (const auto& f : game.Received())
        if (f.id == kSendChat) {
            Com::Message::C_SEND_CHAT req;
            ASSERT_TRUE(req.ParseFromArray(f.payload.data(), int(f.payload.size())));
            lines.push_back(std::to_string(req.chattype()) + " " + req.content());
        }
    EXPECT_EQ(lines, (std::vector<std::string>{"2 我为帮会捐献了金币"}));
}

// Each kind is paid in its own money, as its card names it, and adds its row's contribution: the
// first's 10000 gold, the second's 100 bound diamonds (all the role has); the third's 200
// diamonds are more than the role's 50, so the server refuses it and nothing moves.
TEST_F(GuildDonationRoad, EachDonationIsPaidAndOneTheRoleCannotPayIsRefused) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_donation.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;

    // The contribution the server answers: 120 held, +1 for the first kind, +20 for the second.
    EXPECT_TRUE(Has(e2e::Node(screens[1], "Clan_Contribution"), "当前帮贡：121")) << screens[1];
    EXPECT_TRUE(Has(e2e::Node(screens[2], "Clan_Contribution"), "当前帮贡：141")) << screens[2];
    // The money bar follows the gold the server holds after the first kind's 10000.
    EXPECT_TRUE(Has(e2e::Node(screens[1], "GoldLabel"), "\"1.5万\"")) << screens[1];
    EXPECT_TRUE(Has(screens[2], "帮贡增加20")) << screens[2];
    EXPECT_EQ(peers::BagSession::Money(game, peers::BagSession::kKeyGold), kGoldHeld - 10000);
    EXPECT_EQ(peers::BagSession::Money(game, peers::BagSession::kKeyBound), 0);
    EXPECT_EQ(peers::BagSession::Money(game, peers::BagSession::kKeyDiamonds), 50);

    // The third is refused with the diamonds' notice; its count stays.
    const std::string refused = e2e::Node(screens[3], "Clan_Donation");
    EXPECT_TRUE(Has(e2e::Node(refused, "btn3"), "\"1/3\"")) << refused;
    EXPECT_TRUE(Has(screens[3], "钻石不足")) << screens[3];
}

// The three donation cards stand beside the contribution ranking, none on another nor on the
// panel's tabs and close, each with its amount in the money bar's words.
TEST_F(GuildDonationRoad, TheCardsStandBesideTheContributionRanking) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_donation.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    std::string missing;
    const std::string over = e2e::Overlapping(
        screens[0], {"Pad_Clan", "ClanObj", "Pages", "Tog_Welfare", "Panels", "Clan_Donation"},
        {"donation/btn1", "donation/btn2", "donation/btn3", "Clan_Contribution/Bg", "CloseBtn", "textureTitle"}, &missing);
    EXPECT_EQ(missing, "") << e2e::Node(screens[0], "Clan_Donation");
    EXPECT_EQ(over, "") << e2e::Node(screens[0], "Clan_Donation");
    // Nor on the panel's own tab column or its close, which stay in use beside the page.
    const std::string donation = "Pad_Clan/ClanObj/Pages/Tog_Welfare/Panels/Clan_Donation/";
    for (const char* own : {"Pad_Clan/CloseBtn", "Pad_Clan/ClanObj/Tabs/ToggleHome", "Pad_Clan/ClanObj/Tabs/ToggleWelfare",
                            "Pad_Clan/ClanObj/Tabs/ToggleActive", "Pad_Clan/ClanObj/Tabs/ToggleSkill"}) {
        const auto o = e2e::RectOf(screens[0], own);
        ASSERT_TRUE(o) << own;
        for (const char* part : {"donation/btn1", "donation/btn2", "donation/btn3", "Clan_Contribution/Bg", "CloseBtn"}) {
            const auto r = e2e::RectOf(screens[0], donation + part);
            ASSERT_TRUE(r) << part;
            EXPECT_FALSE(r->Overlaps(*o)) << part << " " << e2e::Text(*r) << " lies on " << own << " " << e2e::Text(*o);
        }
    }
    const std::string page = e2e::Node(screens[0], "Clan_Donation");
    for (const char* amount : {"\"捐献1万金币\"", "\"捐献100绑钻\"", "\"捐献200钻石\""})
        EXPECT_TRUE(Has(page, amount)) << amount << "\n" << page;
}

}  // namespace
