// The built game_client against the login, world and PvP sessions: a matched one-versus-one
// fight from the matching window's enter request through the battle map and the guide's 1v1 page
// to the won result, the stage-up show of the risen points and the end page; a ladder arena
// fight from the challenge through the arena instance's page, against the opponent there, to the
// arena result, and one given up; a 3v3 sign-up
// through the window into the battle map's 3v3 page with its roster; each checked
// in the dump and against the frames the stand-in received.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PvpSession.h"
#include "peers/gameserver/WarBandSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/arena.pb.h"

namespace pvpbattle {

constexpr int64_t kBattleServerMs = 1767225600000LL;

class PvpBattle : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        // A role the arena is open to (its app opens at 30).
        role.level = 40;
        peers::LoginSession::Install(game, [] { return kBattleServerMs; }, role);
        peers::WorldSession::Install(game);
        pvp = peers::PvpSession::Install(game, [] { return kBattleServerMs; });
        peers::WarBandSession::Install(game);
    }
    std::shared_ptr<peers::PvpSession::Record> pvp;
};

TEST_F(PvpBattle, AOneVersusOneFightFromTheEnterRequestToItsEndPage) {
    std::string out, err;
    ASSERT_EQ(RunClient("pvp_battle.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    // The window's countdown ends with the enter request of room 7 (once); the walk's position
    // report after it is the cue for the result.
    const std::string enterReq = "00 00 00 08 00 00 0E 1D 08 01 10 07 ";
    const size_t enter = wire.find(enterReq);
    ASSERT_NE(enter, std::string::npos);
    EXPECT_EQ(wire.find(enterReq, enter + 1), std::string::npos) << "the enter request went out twice";
    EXPECT_NE(wire.find(" 00 00 07 D4 ", enter), std::string::npos) << "no position report inside the battle map";
    {
        std::lock_guard<std::mutex> g(pvp->lock);
        EXPECT_EQ(pvp->fighting, 1);
        EXPECT_TRUE(pvp->resultSent);
    }

    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 3u) << out;
    // In the battle map, the guide's 1v1 page: both sides, the own HP at 800 of 1000, the clock.
    EXPECT_NE(dumps[0].find("map 3 line 1"), std::string::npos) << dumps[0];
    const std::string page = e2e::Node(dumps[0], "GS_PVP1V1");
    for (const char* shown : {"我方：英雄", "对手：对手0", "战力：5000", "progress 0.80", "\"80%\"", "\"100%\""})
        EXPECT_NE(page.find(shown), std::string::npos) << shown << page;
    const std::string clock = e2e::Node(page, "TimeLab");
    EXPECT_TRUE(clock.find("\"03:00\"") != std::string::npos || clock.find("\"02:5") != std::string::npos) << clock;
    // The won result: the points rose into the second stage (the stage-up show) and the end
    // countdown runs on the page.
    const std::string show = e2e::Node(dumps[1], "toolShowRank");
    EXPECT_NE(show.find("texture \"ranktype_2\""), std::string::npos) << dumps[1];
    EXPECT_NE(e2e::Node(dumps[1], "HornCont").find("秒后结算"), std::string::npos) << dumps[1];
    // After the end countdown the guide is closed and the end panel shows the won 1v1 page.
    EXPECT_EQ(dumps[2].find("Pad_CopyGuide/"), std::string::npos) << dumps[2];
    const std::string end = e2e::Node(dumps[2], "PVP_1V1End");
    for (const char* shown : {"texture \"shengli\"", "积分+150", "距离黄金还需450积分"})
        EXPECT_NE(end.find(shown), std::string::npos) << shown << dumps[2];
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("pvp") != std::string::npos || line.find("PvP") != std::string::npos ||
             line.find("stage-up") != std::string::npos || line.find("bundle") != std::string::npos ||
             line.find("asset") != std::string::npos))
            ADD_FAILURE() << line;
}

TEST_F(PvpBattle, AThreeVersusThreeSignUpIntoTheBattleMapsRoster) {
    std::string out, err;
    ASSERT_EQ(RunClient("pvp_3v3_battle.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    // The 3v3 matching request once, then the enter request of room 7.
    const std::string mate = "00 00 00 04 00 00 0E 75 ";
    const size_t first = wire.find(mate);
    ASSERT_NE(first, std::string::npos);
    EXPECT_EQ(wire.find(mate, first + 1), std::string::npos) << "the matching request went out twice";
    EXPECT_NE(wire.find("00 00 00 08 00 00 0E 7B 08 01 10 07 ", first), std::string::npos) << wire;
    {
        std::lock_guard<std::mutex> g(pvp->lock);
        EXPECT_EQ(pvp->fighting, 2);
    }
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 1u) << out;
    EXPECT_NE(dumps[0].find("map 3 line 1"), std::string::npos) << dumps[0];
    // The roster: the two mates (the own record is not listed) and the three opponents.
    const std::string page = e2e::Node(dumps[0], "GS_PVP3V3");
    for (const char* shown : {"\"队友0\"", "\"队友1\"", "战力：4800"}) EXPECT_NE(page.find(shown), std::string::npos) << shown << page;
    EXPECT_EQ(page.find("\"英雄\""), std::string::npos) << page;
    const std::string enemies = e2e::Node(page, "Enemys");
    for (const char* enemy : {"enemy0/", "enemy1/", "enemy2/"}) EXPECT_NE(enemies.find(enemy), std::string::npos) << enemy;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("pvp") != std::string::npos || line.find("PvP") != std::string::npos ||
             line.find("3v3") != std::string::npos || line.find("bundle") != std::string::npos))
            ADD_FAILURE() << line;
}

TEST_F(PvpBattle, ALadderFightInTheArenaInstance) {
    {
        std::lock_guard<std::mutex> g(pvp->lock);
        pvp->arenaFights = true;
    }
    std::string out, err;
    ASSERT_EQ(RunClient("pvp_ladder_fight.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    // The challenge of rank 110 (the first card) goes out once; the player's blows inside the
    // arena fell the opponent: the won result.
    const std::string enterReq = "00 00 00 08 00 00 2C E0 08 6E 10 01 ";
    const size_t enter = wire.find(enterReq);
    ASSERT_NE(enter, std::string::npos) << wire;
    EXPECT_EQ(wire.find(enterReq, enter + 1), std::string::npos) << "the challenge went out twice";
    EXPECT_NE(wire.find(" 00 00 0B BA ", enter), std::string::npos) << "no blow inside the arena";
    {
        std::lock_guard<std::mutex> g(pvp->lock);
        EXPECT_TRUE(pvp->arenaInside);
        EXPECT_EQ(pvp->arenaResults, std::vector<bool>{true});
        EXPECT_EQ(pvp->foeHp, 0);
    }

    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 2u) << out;
    // In the arena, the guide's ladder page: its texts and the 120 s fight counting down.
    EXPECT_NE(dumps[0].find("map 3 line 1"), std::string::npos) << dumps[0];
    const std::string page = e2e::Node(dumps[0], "Pvp");
    for (const char* shown : {"\"剩余时间\"", "\"离开战场\""})
        EXPECT_NE(page.find(shown), std::string::npos) << shown << page;
    const std::string clock = e2e::Node(page, "OpenTime");
    EXPECT_TRUE(clock.find("\"01:5") != std::string::npos || clock.find("\"02:00\"") != std::string::npos) << clock;
    // The won fight: the end panel's arena result with the new rank and the gold.
    const std::string result = e2e::Node(dumps[1], "SimplePvpPanel");
    for (const char* shown : {"第110名", "\"500\"", "秒后自动退出"})
        EXPECT_NE(result.find(shown), std::string::npos) << shown << dumps[1];
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("arena") != std::string::npos || line.find("ladder") != std::string::npos ||
             line.find("bundle") != std::string::npos || line.find("asset") != std::string::npos))
            ADD_FAILURE() << line;
}

// Leaving the arena on the guide's button gives the challenge up (11489 with the challenged rank, as
// the fight's countdown does when it runs out), which the server ends lost; the end panel shows it.
TEST_F(PvpBattle, ALadderFightGivenUpEndsLost) {
    {
        std::lock_guard<std::mutex> g(pvp->lock);
        pvp->arenaFights = true;
    }
    std::string out, err;
    ASSERT_EQ(RunClient("pvp_ladder_leave.txt", &out, &err), 0) << err << "\n" << out;
    std::vector<Com::Message::C_PLAYER_LOSE_ARENA> givenUp;
    {
        std::lock_guard<std::mutex> g(pvp->lock);
        EXPECT_TRUE(pvp->resultSent);
        for (const auto& r : pvp->requests) {
            if (r.id != peers::PvpSession::kLoseArena) continue;
            givenUp.emplace_back();
            ASSERT_TRUE(givenUp.back().ParseFromArray(r.payload.data(), int(r.payload.size())));
        }
    }
    ASSERT_EQ(givenUp.size(), 1u) << err;
    EXPECT_EQ(givenUp[0].idx(), 110);
    EXPECT_EQ(givenUp[0].fighterid(), "arena-110");
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 1u) << out;
    const std::string result = e2e::Node(dumps[0], "SimplePvpPanel");
    ASSERT_FALSE(result.empty()) << dumps[0];
    // The lost result: the defeat title, the rank kept at 120, the loss's gold.
    const std::string gold = "\"" + std::to_string(peers::PvpSession::kLostGold) + "\"";
    for (const std::string& shown : {std::string("失败底"), std::string("第120名"), gold, std::string("秒后自动退出")})
        EXPECT_NE(result.find(shown), std::string::npos) << shown << result;
}

}  // namespace pvpbattle
