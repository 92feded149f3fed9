// The arena's way back to the first chapter's town, walked by finger against the world (its
// monsters coming back after each kill, as the demo's), fight, PvP and instance sessions: a role
// of every career at peace on map 1 loses a ladder fight and wins one; each time the arena map
// shows the opponent alone, and back on map 1 the player stands alive with full hit points and
// the PK mode is peace again, as the server confirmed it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/NewServerSession.h"
#include "peers/gameserver/PvpSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/scene.pb.h"
#include "roads_tasks_e2e/RoadDumps.h"

namespace arenawayback {

using roads::CareerName;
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
    enum : size_t { kTown, kLostFight, kLostResult, kBackLost, kWonFight, kWonResult, kBackWon, kDumps };
    ASSERT_GE(screens.size(), size_t(kDumps)) << out;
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
