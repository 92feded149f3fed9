// The boss panel's training-page entry, in the built game_client against the instance session,
// for each way the server may take it: answered (the map entry), refused (its error notice) or
// never answered. The enter button waits only until the first answer; only the silent server
// gets the time-out tip.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

constexpr int64_t kEntryServerMs = 1767225600000LL;
constexpr const char* kTimeoutTip = "进入超时，请稍后再试";
constexpr const char* kTimeoutLog = "instance entry: the game server gave no answer within 10 s";
constexpr const char* kRefusal = "服务器繁忙，请稍后再试";

// The road to the boss panel and its instances' entries.
void InstallEntryRoad(peers::GameServerStandIn& game) {
    peers::LoginSession::RoleExtras role;
    role.withServerTime = true;
    peers::LoginSession::Install(game, [] { return kEntryServerMs; }, role);
    peers::WorldSession::Install(game);
    peers::InstanceSession::Install(game, [] { return kEntryServerMs; });
}

class EntryAnswers : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        InstallEntryRoad(game);
    }
};

TEST_F(EntryAnswers, AnsweredTheEntryGoesInAndNoTimeOutFollows) {
    std::string out, err;
    ASSERT_EQ(RunClient("boss_entry_answered.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    EXPECT_NE(screens[0].find("map 3 line 1"), std::string::npos) << screens[0];
    EXPECT_EQ(out.find(kTimeoutTip), std::string::npos) << out;
    EXPECT_EQ(err.find(kTimeoutLog), std::string::npos) << err;
    EXPECT_EQ(e2e::WireFrames(game.RawReceived(), peers::InstanceSession::kEnterInstance).size(), 1u);
}

// Refused: the error text shows at once and the button takes the next tap (a second entry goes
// out, refused again); silent: the tap during the wait sends nothing and the wait ends with the
// time-out tip.
struct Unanswered {
    const char* fault;
    bool refused;
};
void PrintTo(const Unanswered& u, std::ostream* os) { *os << u.fault; }

class EntryRefusedOrSilent : public e2e::ClientRunFixture<::testing::TestWithParam<Unanswered>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        InstallEntryRoad(game);
        std::string fault;
        ASSERT_TRUE(game.faults().AddFail(std::to_string(peers::InstanceSession::kEnterInstance) + "=" + GetParam().fault,
                                          fault))
            << fault;
    }
};

TEST_P(EntryRefusedOrSilent, TheWaitEndsAtTheFirstAnswerAndOnlySilenceTimesOut) {
    const bool refused = GetParam().refused;
    std::string out, err;
    ASSERT_EQ(RunClient("boss_entry_wait.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string tipNow = Node(screens[0], "ToolPopTip");
    const std::string tipLater = Node(screens[1], "ToolPopTip");
    EXPECT_EQ(tipNow.find(kRefusal) != std::string::npos, refused) << screens[0];
    EXPECT_EQ(tipNow.find(kTimeoutTip), std::string::npos) << screens[0];
    EXPECT_EQ(tipLater.find(kTimeoutTip) == std::string::npos, refused) << screens[1];
    EXPECT_EQ(err.find(kTimeoutLog) == std::string::npos, refused) << err;
    EXPECT_EQ(e2e::WireFrames(game.RawReceived(), peers::InstanceSession::kEnterInstance).size(), refused ? 2u : 1u)
        << e2e::Hex(game.RawReceived());
}

INSTANTIATE_TEST_SUITE_P(Server, EntryRefusedOrSilent,
                         ::testing::Values(Unanswered{"500", true}, Unanswered{"hang", false}),
                         [](const ::testing::TestParamInfo<Unanswered>& info) {
                             return std::string(info.param.refused ? "Refused" : "Silent");
                         });

}  // namespace
