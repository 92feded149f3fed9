// The arena's way back to the first chapter's town, walked by finger against the world (its
// monsters coming back after each kill, as the demo's), fight, PvP, shop and instance sessions: a
// role of every career at peace on map 1 logs in without a gain bubble for the money it holds,
// loses a ladder fight and wins one; each time the arena map shows the opponent alone, the end
// page shows the award's experience and gold, and back on map 1 the player stands alive with full
// hit points, the PK mode is peace again, as the server confirmed it, and the money bar holds the
// award's gold; the arena's rank page then names the rank the win took.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/NewServerSession.h"
#include "peers/gameserver/PvpSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/scene.pb.h"
#include "roads_tasks_e2e/RoadDumps.h"

namespace arenawayback {

using roads::CareerName;
using roads::Gold;
using roads::kNowMs;
using roads::PlayerHp;

constexpr int32_t kLevel = 40, kArenaDay = 3, kChangePkMode = 2021;

class ArenaWayBack : public e2e::ClientRunFixture<::testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = kLevel;
        role.career = GetParam();
        role.openServerDateMs = peers::NewServerSession::OpenDateMs(kNowMs, kArenaDay);
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Options world;
        world.sceneMonsterId = peers::WorldSession::kMainTaskMonster;
        world.respawn = true;
        peers::WorldSession::Install(game, world);
        peers::SkillSession::Install(game, peers::SkillSession::Options{false, kLevel, GetParam()});
        peers::FightSession::Options fightOptions;
        fightOptions.roleLevel = kLevel;
        fight = peers::FightSession::Install(game, fightOptions);
        pvp = peers::PvpSession::Install(game, [] { return kNowMs; });
        // The quit out of the arena back to map 1.
        peers::InstanceSession::Install(game);
        // The diamonds synced after the map entry.
        peers::ShopSession::Install(game);
        std::lock_guard<std::mutex> g(pvp->lock);
        pvp->arenaFights = true;
    }
    std::shared_ptr<peers::FightSession::Record> fight;
    std::shared_ptr<peers::PvpSession::Record> pvp;
};

// The PK modes the client asked the server for, in order.
std::vector<int32_t> PkRequests(const std::vector<peers::GameServerStandIn::Frame>& frames) {
    std::vector<int32_t> modes;
    for (const peers::GameServerStandIn::Frame& f : frames) {
        if (f.id != kChangePkMode) continue;
        Com::Message::C_CHANGE_PK_MODE req;
        if (req.ParseFromArray(f.payload.data(), int(f.payload.size()))) modes.push_back(req.pkmode());
    }
    return modes;
}

TEST_P(ArenaWayBack, AfterALostAndAWonLadderFightThePlayerStandsAliveAtPeaceInTown) {
    std::string out, err;
    ASSERT_EQ(RunClient("arena_way_back.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    enum : size_t {
        kArrived, kTown, kLostFight, kLostResult, kBackLost, kWonFight, kWonResult, kBackWon, kRankPage, kDumps
    };
    ASSERT_GE(screens.size(), size_t(kDumps)) << out;
    // The login data carried the balances the server then synced: no gain bubble for them.
    const std::string pops = e2e::Node(screens[kArrived], "ToolPopTip");
    for (const char* gain : {"获得金币", "获得钻石", "获得绑定钻石"})
        EXPECT_EQ(pops.find(gain), std::string::npos) << gain << "\n" << pops;
    const int64_t held = peers::BagSession::kGold;
    EXPECT_EQ(Gold(screens[kTown]), std::to_string(held)) << screens[kTown];
    // Each end page shows its award; back in town the money bar holds the award's gold, which the
    // server credited and synced.
    const auto award = [&](size_t i, int exp, int gold) {
        const std::string page = e2e::Node(screens[i], "SimplePvpPanel");
        EXPECT_NE(e2e::Node(page, "expValue").find("label \"" + std::to_string(exp) + "\""), std::string::npos) << page;
        EXPECT_NE(e2e::Node(page, "goldValue").find("label \"" + std::to_string(gold) + "\""), std::string::npos) << page;
    };
    award(kLostResult, peers::PvpSession::kLostExp, peers::PvpSession::kLostGold);
    award(kWonResult, peers::PvpSession::kWonExp, peers::PvpSession::kWonGold);
    EXPECT_EQ(Gold(screens[kBackLost]), std::to_string(held + peers::PvpSession::kLostGold)) << screens[kBackLost];
    EXPECT_EQ(Gold(screens[kBackWon]), std::to_string(held + peers::PvpSession::kLostGold + peers::PvpSession::kWonGold))
        << screens[kBackWon];
    EXPECT_EQ(peers::BagSession::Money(game, peers::BagSession::kKeyGold),
              held + peers::PvpSession::kLostGold + peers::PvpSession::kWonGold);
    // The won fight took the arena monster's rank (110, from 120): the rank page says so.
    const std::string rankPage = e2e::Node(screens[kRankPage], "RankPanel");
    ASSERT_FALSE(rankPage.empty()) << screens[kRankPage];
    EXPECT_NE(rankPage.find("(w1)(w1)(w0)"), std::string::npos) << rankPage;
    EXPECT_EQ(rankPage.find("(w1)(w2)(w0)"), std::string::npos) << rankPage;
    const std::string peace = "sprite \"pkicon_0\"";
    EXPECT_NE(e2e::Node(screens[kTown], "PkBtn").find(peace), std::string::npos) << screens[kTown];
    // In the arena the opponent stands alone: none of map 1's monsters came along.
    for (size_t i : {size_t(kLostFight), size_t(kWonFight)}) {
        EXPECT_NE(screens[i].find("map 3 line 1"), std::string::npos) << screens[i];
        EXPECT_EQ(screens[i].find("- hp m_"), std::string::npos) << screens[i];
    }
    EXPECT_NE(screens[kLostResult].find("失败底"), std::string::npos) << screens[kLostResult];
    EXPECT_EQ(PlayerHp(screens[kLostResult]), 0) << screens[kLostResult];
    EXPECT_NE(screens[kWonResult].find("胜利底"), std::string::npos) << screens[kWonResult];
    // Back on map 1 after either fight: alive with full hit points, no death tip, and the PK mode
    // the arena took is peace again.
    for (size_t i : {size_t(kBackLost), size_t(kBackWon)}) {
        EXPECT_NE(screens[i].find("scene 3d 1 land_xsc"), std::string::npos) << screens[i];
        EXPECT_EQ(PlayerHp(screens[i]), peers::PvpSession::kPlayerHp) << screens[i];
        EXPECT_TRUE(e2e::Node(screens[i], "ToolDeathTip").empty()) << screens[i];
        EXPECT_NE(e2e::Node(screens[i], "PkBtn").find(peace), std::string::npos) << screens[i];
    }
    {
        std::lock_guard<std::mutex> g(pvp->lock);
        EXPECT_EQ(pvp->arenaResults, (std::vector<bool>{false, true}));
        EXPECT_TRUE(pvp->arenaLeft);
    }
    // The client asked for peace on each way back (at the map change's end and as the safe area
    // takes it in), and the server granted it.
    const std::vector<int32_t> asked = PkRequests(game.Received());
    EXPECT_GE(asked.size(), 2u) << err;
    EXPECT_EQ(std::count(asked.begin(), asked.end(), 0), std::ptrdiff_t(asked.size())) << err;
    EXPECT_EQ(peers::MapSession::PkModeOf(game), 0);
    EXPECT_FALSE(fight->playerDied);
    EXPECT_EQ(fight->playerHp, peers::PvpSession::kPlayerHp);
}

INSTANTIATE_TEST_SUITE_P(EveryCareer, ArenaWayBack, ::testing::Values(1, 2, 3, 4), CareerName);

}  // namespace arenawayback
