// The built game_client into map 1: entering it sends the offline-bed request, and the two
// sleepers of the answer stand in the world section as remote players asleep on their beds
// (the bed points at the end of the demo table, beside the spawn point), each with its bed's
// particles.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BossSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PrestigeSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/player.pb.h"

namespace {

using peers::PrestigeSession;

class SleepersRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        record = PrestigeSession::Install(game);
    }
    std::shared_ptr<PrestigeSession::Record> record;
};

TEST_F(SleepersRoad, EnteringTheHomeMapShowsTheTwoSleepersAsleep) {
    std::string out, err;
    ASSERT_EQ(RunClient("sleepers.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    EXPECT_EQ(record->Of(PrestigeSession::kOfflineBed).size(), 1u) << "one request on entering map 1";
    const std::string& world = screens.back();
    for (int32_t id : {PrestigeSession::kSleeperA, PrestigeSession::kSleeperB}) {
        const std::string name = id == PrestigeSession::kSleeperA ? PrestigeSession::kSleeperAName
                                                                    : PrestigeSession::kSleeperBName;
        const std::string line = "remote bed_" + std::to_string(id) + " " + name + " level 0 buffs none asleep";
        EXPECT_NE(world.find(line), std::string::npos) << line << "\n" << world;
    }
    // Each sleeper's bed shows its state particles (the buff-show row of state 2) on its name anchor.
    size_t bubbles = 0;
    for (size_t at = world.find("sleep_zzz(Clone)/"); at != std::string::npos; at = world.find("sleep_zzz(Clone)/", at + 1))
        ++bubbles;
    EXPECT_EQ(bubbles, 2u) << world;
    if (HasFailure()) ADD_FAILURE() << "client log:\n" << err;
}

// The same map with the session that answers player look-ups: a finger on 路人甲, who stands
// where no bed is, selects him and no sleeper.
class TapPlayerRoad : public SleepersRoad {
protected:
    void SetUp() override {
        SleepersRoad::SetUp();
        peers::BossSession::Install(game, [] { return int64_t(1767225600000LL); });
    }
};

TEST_F(TapPlayerRoad, AFingerOnTheOtherPlayerSelectsHimNotASleeper) {
    std::string out, err;
    ASSERT_EQ(RunClient("tap_player.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    std::vector<int32_t> asked;
    for (const auto& f : game.Received()) {
        if (f.id != peers::BossSession::kSelectBasePlayer) continue;
        Com::Message::C_SELECT_BASE_PLAYER req;
        ASSERT_TRUE(req.ParseFromArray(f.payload.data(), int(f.payload.size())));
        asked.push_back(req.playerid());
    }
    EXPECT_EQ(asked, (std::vector<int32_t>{2002})) << "one look-up, of the tapped player";
    const std::string frame = e2e::Node(screens.back(), "OtherPlayerHp");
    EXPECT_NE(frame.find("路人甲"), std::string::npos) << screens.back();
    EXPECT_NE(frame.find("100/100"), std::string::npos) << frame;
    EXPECT_EQ(err.find("maximum is 0"), std::string::npos) << err;
}

}  // namespace
