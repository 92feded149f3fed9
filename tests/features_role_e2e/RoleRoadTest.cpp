// The built game_client on map 1 on its virtual clock, against the login service and the game
// server's role session. The burst after the title list reaches the main screen (money, the
// new level, combat power 1200) and the level-up glow shows on the camera. The login title 7 stands on the main player's plate; the
// title list says it ends 6 s later: the client asks for its removal at the first sweep after
// that and again 4 s later; the server answers the second request, the plate drops the title
// and no further request follows.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/RoleSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kServerMs = 1767225600000LL;
constexpr int32_t kLoseTitle = 7418;
// C_LOSE_TITLE of title 7 on the wire: length 6, id 7418, field 1 = 7.
const std::vector<uint8_t> kLoseTitle7 = {0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x1C, 0xFA, 0x08, 0x07};

class RoleRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.titles = {peers::RoleSession::kTitleId};
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::RoleSession::Install(game, [] { return kServerMs; });
    }
    // Runs the road; the first dump (just after the map entry) and the last.
    void Run(std::string& first, std::string& last) {
        std::string out, err;
        ASSERT_EQ(RunClient("titles.txt", &out, &err), 0) << err << "\n" << out;
        const std::vector<std::string> screens = e2e::Screens(out);
        ASSERT_GE(screens.size(), 2u) << out;
        first = screens.front();
        last = screens.back();
    }
};

// Title 7's text (its show item's name) on the main player's plate.
bool PlateShowsTitle(const std::string& screen) {
    const size_t plate = screen.find("titlesLabParent/");
    return plate != std::string::npos && screen.find("- label \"逍遥客\"", plate) != std::string::npos;
}

// The label under the named object of the main screen's head.
std::string HeadLabel(const std::string& screen, const std::string& object) {
    const size_t at = screen.find(object + "/\n");
    if (at == std::string::npos) return {};
    const size_t q = screen.find("- label \"", at);
    if (q == std::string::npos) return {};
    const size_t from = q + 9;
    return screen.substr(from, screen.find('"', from) - from);
}

size_t Occurrences(const std::vector<uint8_t>& hay, const std::vector<uint8_t>& needle) {
    size_t n = 0;
    for (auto it = hay.begin(); (it = std::search(it, hay.end(), needle.begin(), needle.end())) != hay.end(); ++it) ++n;
    return n;
}

TEST_F(RoleRoad, TheEndedTitleIsAskedAwayUntilConfirmedAndLeavesThePlate) {
    std::string first, last;
    Run(first, last);
    EXPECT_TRUE(PlateShowsTitle(first)) << "login title 7 on the plate\n" << first;
    EXPECT_FALSE(PlateShowsTitle(last)) << "the plate drops the title\n" << last;

    size_t loses = 0;
    for (const auto& f : game.Received()) loses += f.id == kLoseTitle;
    EXPECT_EQ(loses, 2u) << "at the end, again 4 s later, none after the answer";
    EXPECT_EQ(Occurrences(game.RawReceived(), kLoseTitle7), 2u);
}

TEST_F(RoleRoad, TheSyncBurstReachesTheMainScreen) {
    std::string first, last;
    Run(first, last);
    EXPECT_EQ(HeadLabel(first, "GoldLabel"), std::to_string(peers::RoleSession::kMoney)) << first;
    EXPECT_EQ(HeadLabel(first, "PlayerLvLab"), std::to_string(peers::RoleSession::kLevel)) << first;
    EXPECT_EQ(HeadLabel(first, "FightValue"), std::to_string(peers::RoleSession::kPower)) << first;
    EXPECT_NE(first.find("camera effect level-up UpGradeEffect"), std::string::npos) << "the level-up glow\n" << first;
    EXPECT_EQ(last.find("camera effect level-up"), std::string::npos) << "the glow ends\n" << last;
}

}  // namespace
