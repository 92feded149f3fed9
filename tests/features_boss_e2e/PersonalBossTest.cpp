// The built game_client against the login, world, bag, boss and instance sessions: the boss
// panel's personal page shows the tree demon; its challenge asks to enter the demon's instance
// (the bag holds its entry item) and starts the walk to the demon's place there (650,600 in server
// units, not the map's corner a row without a place gives); the instance map follows.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/BossSession.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace personalboss {
namespace {

constexpr int64_t kPersonalServerMs = 1767225600000LL;

class PersonalBossRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kPersonalServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kPersonalServerMs; });
        peers::BossSession::Install(game, [] { return kPersonalServerMs; });
        instances = peers::InstanceSession::Install(game, [] { return kPersonalServerMs; });
    }
    std::shared_ptr<peers::InstanceSession::Record> instances;
};

TEST_F(PersonalBossRoad, TheChallengeEntersTheBossInstanceWalkingToTheBoss) {
    std::string out, err;
    ASSERT_EQ(RunClient("personal_boss.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 3u) << out;
    EXPECT_NE(e2e::Node(dumps[0], "PersonalBossName").find("树妖"), std::string::npos) << dumps[0];
    // One entry of the demon's instance, answered with its map.
    const auto entries = e2e::WireFrames(game.RawReceived(), peers::InstanceSession::kEnterInstance);
    EXPECT_EQ(entries.size(), 1u) << e2e::Hex(game.RawReceived());
    EXPECT_NE(dumps[2].find("- map 3 line 1 server map 3"), std::string::npos) << dumps[2];
    // The boss's place is its row's (650,600), not the map's corner that a missing one gives.
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("no x,y pair") != std::string::npos || line.find("47001") != std::string::npos)
            ADD_FAILURE() << line;
}

}  // namespace
}  // namespace personalboss
