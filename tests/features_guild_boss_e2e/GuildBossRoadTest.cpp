// The built game_client with a member of guild 7 against the guild boss stand-in: the temple
// entry asks for the floors, stamps the two cleared ones, locks those above the third, selects
// the third with its pass count and the buff those passes give and springs the floor list to it,
// whose clip shows the floors around it; a finger's drag brings the first floor into view and a
// tap on its row selects it. The fund boss entry shows the guild's funds and weekly count, and
// its drop log the server's three lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/GuildSessionBoss.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/guild_task.pb.h"

namespace {

using peers::GuildSession;
using peers::GuildSessionBoss;

constexpr int64_t kNowMs = 1767225600000LL;

class GuildBossRoad : public e2e::ClientRunFixture<> {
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
        GuildSessionBoss::Install(game);
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

std::string After(const std::string& screen, const std::string& node) {
    const size_t at = screen.find(node);
    return at == std::string::npos ? std::string() : screen.substr(at);
}

TEST_F(GuildBossRoad, TheTemplePageShowsTheFloorsAndTheFundBossItsDropLog) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_boss.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;

    int asked = 0;
    for (const auto& f : game.Received())
        if (f.id == GuildSessionBoss::kFloorInfo) {
            Com::Message::C_GET_SHENDIAN_FLOOR_INFO req;
            ASSERT_TRUE(req.ParseFromArray(f.payload.data(), int(f.payload.size())));
            EXPECT_EQ(req.floor(), 0);
            ++asked;
        }
    EXPECT_GE(asked, 1);

    // The list has sprung to the floor to challenge (the third): it sits in the middle of the
    // list's view between the cleared second floor and the locked fourth; the first lies above
    // the view, held out by its clip.
    const std::string temple = e2e::Node(screens[0], "Clan_SingBoss");
    ASSERT_FALSE(temple.empty()) << screens[0];
    const std::string floors = e2e::Node(temple, "bossList");
    for (const char* shown : {"第2层", "第3层", "第4层"}) EXPECT_TRUE(Has(floors, shown)) << shown << "\n" << floors;
    EXPECT_FALSE(Has(floors, "第1层")) << floors;
    EXPECT_FALSE(Has(floors, "第5层")) << floors;
    EXPECT_TRUE(Has(floors, "texture \"bossyijisha\"")) << floors;  // the cleared floor is stamped
    EXPECT_TRUE(Has(floors, "sprite \"suo\"")) << floors;           // the floor above is locked
    // Each floor shows its boss's head, a picture of the atlas its sprite names as shipped.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    EXPECT_TRUE(Has(floors, "sprite \"BOSS_sd")) << floors;
    EXPECT_EQ(shipped_atlas::Undrawn(floors, atlases), std::vector<std::string>{}) << floors;
    EXPECT_TRUE(Has(temple, "神殿将军")) << temple;                  // the third floor's boss is selected
    EXPECT_TRUE(Has(temple, "林平")) << temple;
    EXPECT_TRUE(Has(temple, "攻击提升0.2%，防御提升0.4%")) << temple;
    EXPECT_TRUE(Has(temple, "btn_enter/")) << temple;

    // A finger drags the list down: the first floor comes into view at its top, the fourth leaves.
    const std::string dragged = e2e::Node(e2e::Node(screens[1], "Clan_SingBoss"), "bossList");
    for (const char* shown : {"第1层", "第2层", "第3层"}) EXPECT_TRUE(Has(dragged, shown)) << shown << "\n" << dragged;
    EXPECT_FALSE(Has(dragged, "第4层")) << dragged;

    // A tap on the first floor's row selects it: its boss, first killer and passes; it is not
    // the floor to challenge, so the enter button goes.
    const std::string first = e2e::Node(screens[2], "Clan_SingBoss");
    ASSERT_FALSE(first.empty()) << screens[2];
    EXPECT_TRUE(Has(first, "神殿守卫")) << first;
    EXPECT_TRUE(Has(first, "云中鹤")) << first;
    EXPECT_TRUE(Has(first, "已有6人通关")) << first;
    EXPECT_FALSE(Has(first, "btn_enter/")) << first;

    const std::string fund = After(screens[3], "Clan_Boss1/");
    ASSERT_FALSE(fund.empty()) << screens[3];
    EXPECT_TRUE(Has(fund, "段小楼")) << fund;
    EXPECT_TRUE(Has(fund, "云中鹤")) << fund;
    EXPECT_TRUE(Has(fund, "/1000")) << fund;
}

}  // namespace
