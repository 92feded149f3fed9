// The built game_client with a member of guild 7 against the guild escort stand-in: the
// activities tab's escort entry shows the stand-in's offers; the first route, the first offer
// and the start next to the route's start NPC send the start request at once (no wait for a
// transfer), far from it (on map 2) after the transfer's map change, and the answer opens the
// main screen's escort box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/GuildSessionEscort.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/scene.pb.h"

namespace {

using peers::GuildSession;
using peers::GuildSessionEscort;

constexpr int64_t kNowMs = 1767225600000LL;
// The demo routes' start NPC (assets/config t_base_guild_luxian.csv), a few steps from the
// role's place on map 1.
constexpr int32_t kStartNpc = 1003;
// C_MAP_TRANSFER.
constexpr int32_t kMapTransfer = 2014;

class GuildEscortRoad : public e2e::ClientRunFixture<> {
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
        GuildSession::InstallMembership(game, membership);
        GuildSessionEscort::Install(game, [] { return kNowMs; });
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

// The positions (from 1) of the start requests among the frames received, each checked to be
// route 1 (entry 0), the first offer's label, the start NPC, cart 1 and no insurance.
std::vector<size_t> FirstRouteStarts(const std::vector<peers::GameServerStandIn::Frame>& frames) {
    std::vector<size_t> at;
    for (size_t i = 0; i < frames.size(); ++i) {
        const auto& f = frames[i];
        if (f.id != GuildSessionEscort::kStart) continue;
        Com::Message::C_START_YABIAO req;
        EXPECT_TRUE(req.ParseFromArray(f.payload.data(), int(f.payload.size())));
        EXPECT_EQ(req.pathid(), 1);
        EXPECT_EQ(req.label(), 1);
        EXPECT_EQ(req.npcid(), kStartNpc);
        EXPECT_EQ(req.biaocheid(), 1);
        EXPECT_EQ(req.yabiaosafety(), 0);
        at.push_back(i + 1);
    }
    return at;
}

TEST_F(GuildEscortRoad, TheOffersShowAndAStartNextToTheNpcOpensTheEscortBox) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_escort.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    // The stand-in's three offers in the first three rows, none taken yet.
    const std::string page = e2e::Node(screens[0], "Clan_Transport");
    ASSERT_FALSE(page.empty()) << screens[0];
    EXPECT_TRUE(Has(e2e::Node(page, "Offer0"), "普通镖单")) << page;
    EXPECT_TRUE(Has(e2e::Node(page, "Offer1"), "精良镖单")) << page;
    EXPECT_TRUE(Has(e2e::Node(page, "Offer2"), "珍贵镖单")) << page;
    EXPECT_TRUE(Has(e2e::Node(page, "Offer0"), "点击选择")) << page;
    // The offers' icons and the routes' pictures are in the atlases their sprites name.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    for (const char* part : {"Offer0", "Offer1", "Offer2", "Routes"}) {
        const std::string shown = e2e::Node(page, part);
        EXPECT_TRUE(Has(shown, "sprite \"")) << part << "\n" << page;
        EXPECT_EQ(shipped_atlas::Undrawn(shown, atlases), std::vector<std::string>{}) << shown;
    }

    // One start: route 1 (entry 0), the first offer's label, the start NPC, cart 1, no insurance.
    EXPECT_EQ(FirstRouteStarts(game.Received()).size(), 1u);

    // The answer: the guild panel closed, the main screen's escort box with the cart unharmed.
    const std::string box = e2e::Node(screens[1], "Notices");
    EXPECT_TRUE(Has(box, "YaBiaoObj/")) << screens[1];
    EXPECT_TRUE(Has(box, "镖车完好无损")) << box;
    EXPECT_FALSE(Has(screens[1], "Clan_Transport/")) << screens[1];
}

// A start far from the route's start NPC (the player on map 2): the panel closes, the transfer
// brings the player back to map 1 and the start request follows the map change, with the route,
// offer, cart and insurance chosen on the page although the closed panel is gone by then.
TEST_F(GuildEscortRoad, AStartFarFromTheNpcIsSentAfterTheTransfer) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_escort_far.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_TRUE(Has(e2e::Node(screens[0], "Offer0"), "普通镖单")) << screens[0];

    // The last transfer, to the start NPC, goes out before the start request, which comes once.
    const auto frames = game.Received();
    size_t transferAt = 0;
    for (size_t i = 0; i < frames.size(); ++i)
        if (frames[i].id == kMapTransfer) transferAt = i + 1;
    ASSERT_GT(transferAt, 0u);
    Com::Message::C_MAP_TRANSFER transfer;
    const auto& t = frames[transferAt - 1];
    ASSERT_TRUE(transfer.ParseFromArray(t.payload.data(), int(t.payload.size())));
    EXPECT_EQ(transfer.objid(), kStartNpc);
    EXPECT_EQ(transfer.type(), 0);
    const std::vector<size_t> starts = FirstRouteStarts(frames);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_LT(transferAt, starts[0]);

    // Back on map 1 with the escort box open and the guild panel closed.
    EXPECT_TRUE(Has(screens[1], "scene 3d 1 land_xsc")) << screens[1];
    const std::string box = e2e::Node(screens[1], "Notices");
    EXPECT_TRUE(Has(box, "YaBiaoObj/")) << screens[1];
    EXPECT_FALSE(Has(screens[1], "Clan_Transport/")) << screens[1];
}

// The blessing tab and the cart tab each show their description line once they are chosen.
TEST_F(GuildEscortRoad, TheBlessingAndCartTabsShowTheirDescriptions) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_escort_tabs.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    const std::string blessing = e2e::Node(screens[1], "ZhuFuObj");
    ASSERT_FALSE(blessing.empty()) << screens[1];
    EXPECT_TRUE(Has(e2e::Node(blessing, "TextZhuFuDes0"), "祝福可提升全帮押镖奖励")) << blessing;
    const std::string carts = e2e::Node(screens[2], "BiaoWuObj");
    ASSERT_FALSE(carts.empty()) << screens[2];
    EXPECT_TRUE(Has(e2e::Node(carts, "TextBiaoCheDes0"), "选择押镖使用的镖车")) << carts;
}

}  // namespace
