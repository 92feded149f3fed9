// The built game_client on map 1: the chapter effect panel opened by its opener names chapter 1
// of task 90010; a tap on its background folds it, the two trails loaded from the particle
// bundles meet, the bright spot flies, and the panel hides, with no error on the way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TaskSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

class ChapterEffectRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        peers::TaskSession::Install(game);
    }
};

// The panel's part of a screen.
std::string EffectPart(const std::string& screen) {
    const size_t at = screen.find("Pad_ChapterEffect/");
    return at == std::string::npos ? std::string() : screen.substr(at, 4000);
}

TEST_F(ChapterEffectRoad, TheChapterShowsThenTheTrailsAndTheSpotBeforeThePanelHides) {
    std::string out, err;
    EXPECT_EQ(RunClient("chapter_effect.txt", &out, &err), 0) << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;
    const std::string shown = EffectPart(screens[0]);
    EXPECT_NE(shown.find("第一章"), std::string::npos) << screens[0];
    EXPECT_NE(shown.find("初入江湖"), std::string::npos) << shown;
    EXPECT_NE(shown.find("少年离开村庄"), std::string::npos) << shown;
    // The trails, then the spot on its own; the panel gone at the end.
    const std::string trails = EffectPart(screens[1]);
    EXPECT_NE(trails.find("ui_lizituowei(Clone)/"), std::string::npos) << screens[1];
    EXPECT_EQ(trails.find("ui_liangdian(Clone)/"), std::string::npos) << trails;
    const std::string spot = EffectPart(screens[2]);
    EXPECT_NE(spot.find("ui_liangdian(Clone)/"), std::string::npos) << screens[2];
    EXPECT_EQ(spot.find("ui_lizituowei(Clone)/"), std::string::npos) << spot;
    EXPECT_EQ(screens[3].find("Pad_ChapterEffect/bg"), std::string::npos) << screens[3];
    EXPECT_EQ(err.find("[Error]"), std::string::npos) << err;
}

}  // namespace
