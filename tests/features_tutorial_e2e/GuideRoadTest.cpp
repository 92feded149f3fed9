// The built game_client on map 1 against the stand-ins: the task list's main task 90010 at
// level 12 starts guide 2. Its talk words show, the guide lays a copy of the main screen's bag
// app under its select parent with the arrow beside it, the settings file marks the guide done
// under the role's key, and a tap on the copy ends the guide.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TaskSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

class GuideRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        peers::TaskSession::Install(game, [](peers::GameServerStandIn&) {});
    }
};

// The lines of the guide panel's part of a screen.
std::string GuidePart(const std::string& screen) {
    const size_t at = screen.find("Pad_Tutorial/");
    return at == std::string::npos ? std::string() : screen.substr(at, 3000);
}

// The name of the first node the dump lists under the node `parent` (its next line).
std::string FirstChild(const std::string& part, const std::string& parent) {
    const size_t at = part.find(parent + "/\n");
    if (at == std::string::npos) return {};
    const size_t line = at + parent.size() + 2;
    const size_t end = part.find('\n', line);
    std::string child = part.substr(line, end - line);
    child.erase(0, child.find_first_not_of(' '));
    return child;
}

TEST_F(GuideRoad, MainTaskStartsTheBagGuideAndATapOnTheCopyEndsIt) {
    std::string out, err;
    EXPECT_EQ(RunClient("guide_road.txt", &out, &err), 0) << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string guide = GuidePart(screens[0]);
    EXPECT_NE(guide.find("背包里有新得到的装备，点开看看吧！"), std::string::npos) << screens[0];
    EXPECT_NE(guide.find("点击背包打开"), std::string::npos) << guide;
    EXPECT_EQ(FirstChild(guide, "SelectParent"), "App25_Bag/") << guide;
    EXPECT_EQ(FirstChild(guide, "Arrow"), "spriteArrow/") << guide;

    // Done under the role's key of guide 2 (server id _ role id _ 2).
    std::ifstream in(tmp / "data" / "settings.json");
    std::stringstream settings;
    settings << in.rdbuf();
    EXPECT_TRUE(std::regex_search(settings.str(), std::regex(R"("\d+_9001_2"\s*:\s*\{\s*"string"\s*:\s*"done")"))) << settings.str();

    // The tap on the copy ends the guide: the guide panel is gone from the screen.
    EXPECT_EQ(screens[1].find("背包里有新得到的装备"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("Pad_Tutorial/"), std::string::npos) << screens[1];
}

}  // namespace
