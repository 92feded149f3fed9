// The built game_client in the demo world: a combo step of the player (the script's stand-in for
// the pad's combo key) shows the count over the player's head in the combo counter's digits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

class ComboCounter : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
    }
};

TEST_F(ComboCounter, TheFirstComboStepCountsOne) {
    std::string out, err;
    ASSERT_EQ(RunClient("combo_counter.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string& s = screens[0];
    const size_t combo = s.find("      Combo/");
    ASSERT_NE(combo, std::string::npos) << s;
    EXPECT_NE(s.find("\"(c1)\"", combo), std::string::npos) << s.substr(combo, 600);
}

}  // namespace
