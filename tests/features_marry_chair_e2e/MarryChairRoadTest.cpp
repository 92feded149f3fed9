// The built game_client with a role married to 路人甲 against the login, world, bag and marriage
// stand-ins: the marriage panel's chair tab shows the couple's chair of type 2 at its first stage
// with the entries of the chair types and the couple seated on it, and its inject button sends C_MARRY_CHAIR (1, 2) whose
// reply fills the bar by one inject.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MarrySession.h"
#include "peers/gameserver/MarrySessionChair.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kNowMs = 1767225600000LL;

class MarryChairTabRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        const auto now = [] { return kNowMs; };
        peers::LoginSession::RoleExtras withClock;
        withClock.withServerTime = true;
        peers::LoginSession::Install(game, now, withClock);
        peers::WorldSession::Install(game);
        // The first stage's cost (item 1001) is in the bag.
        peers::BagSession::Install(game, now, {});
        peers::MarrySession::Options noInvitation;
        noInvitation.sweetOnFirstMove = false;
        peers::MarrySession::Install(game, now, noInvitation);
        peers::MarrySessionChair::Install(game, now);
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

TEST_F(MarryChairTabRoad, TheChairTabShowsTheCouplesChairAndAnInjectFillsItsBar) {
    std::string out, err;
    ASSERT_EQ(RunClient("marry_chair.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;

    const std::string tab = e2e::Node(screens[0], "ChairPage");
    ASSERT_FALSE(tab.empty()) << screens[0];
    EXPECT_TRUE(Has(tab, "- label \"一阶\"")) << tab;
    EXPECT_TRUE(Has(tab, "- label \"0/300\"")) << tab;
    EXPECT_TRUE(Has(tab, "- label \"注入\"")) << tab;
    EXPECT_TRUE(Has(tab, "- label \"[198F4E]3/3\"")) << tab;
    // The couple sits on the chair: the player (male) on the man's seat, 路人甲 on the woman's.
    EXPECT_TRUE(Has(tab, "Model/\n          marrychair01(Clone)/\n            Seat/\n              Man/\n"
                         "                ManModel/\n                  role_1_0(Clone)/\n"
                         "                    - animator state \"sit\""))
        << tab;
    EXPECT_TRUE(Has(tab, "              Women/\n                WomenModel/\n                  role_1_1(Clone)/\n"
                         "                    - animator state \"sit\""))
        << tab;
    // The couple's type is selected; the type after it waits for its conditions.
    const std::string selected = e2e::Node(tab, "SelectPos");
    EXPECT_TRUE(Has(selected, "ChairSelectObj/")) << tab;
    EXPECT_TRUE(Has(tab, "- label \"比翼椅\"\n            Grade/\n              - label \"1阶\"")) << tab;
    EXPECT_TRUE(Has(tab, "- label \"连理椅\"\n            Grade/\n              - label \"\" fill=optional\n            UnActiveObj/"))
        << tab;

    // The inject request as it went onto the game socket, and the reply's fill.
    const std::vector<uint8_t> raw = game.RawReceived();
    const std::vector<uint8_t> inject = {0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x22, 0xEE, 0x08, 0x01, 0x10, 0x02};
    EXPECT_NE(std::search(raw.begin(), raw.end(), inject.begin(), inject.end()), raw.end());
    EXPECT_TRUE(Has(e2e::Node(screens[1], "ChairPage"), "- label \"10/300\"")) << screens[1];
}

}  // namespace
