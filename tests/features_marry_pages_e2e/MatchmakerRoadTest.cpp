// The built game_client against the stand-ins: the matchmaker panel's opener loads it from the
// package onto its matchmaker page with the panel's own texts; its close button closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kNowMs = 1767225600000LL;

class MatchmakerRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kNowMs; });
        peers::WorldSession::Install(game);
    }
};

bool Has(const std::string& s, const std::string& text) { return s.find(text) != std::string::npos; }

TEST_F(MatchmakerRoad, TheOpenerShowsTheMatchmakerPage) {
    std::string out, err;
    ASSERT_EQ(RunClient("matchmaker.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_TRUE(Has(screens[0], "CupidPage/")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "有缘千里来相会")) << screens[0];
    EXPECT_TRUE(Has(screens[0], "筹备婚事")) << screens[0];
    EXPECT_FALSE(Has(screens[0], "DivorcePage/")) << screens[0];
    EXPECT_FALSE(Has(screens[1], "CupidPage/")) << screens[1];
}

// The invitation to marry has its way in on the matchmaker page of a player who is not married:
// its button shows the invitation in place of the matchmaker page, and the invitation's guide
// button shows the guide with the panel still open.
TEST_F(MatchmakerRoad, TheMatchmakerPageLeadsAnUnmarriedPlayerToTheInvitationAndItsGuide) {
    std::string out, err;
    ASSERT_EQ(RunClient("matchmaker_wana.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    EXPECT_TRUE(Has(e2e::Node(screens[0], "WanaBtn"), "\"我要结婚\"")) << screens[0];
    EXPECT_FALSE(Has(screens[1], "CupidPage/")) << screens[1];
    const std::string wana = e2e::Node(screens[1], "WanaMarryPage");
    ASSERT_FALSE(wana.empty()) << screens[1];
    EXPECT_TRUE(Has(wana, "[CC6686]找到心仪的那个人，一起去月老处缔结良缘吧")) << wana;
    EXPECT_FALSE(Has(screens[2], "WanaMarryPage/")) << screens[2];
    EXPECT_TRUE(Has(screens[2], "1.两人组队，由队长与月老对话")) << screens[2];
}

}  // namespace
