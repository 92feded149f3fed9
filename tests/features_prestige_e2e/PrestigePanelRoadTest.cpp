// The built game_client on map 1 against the login, world and prestige sessions: the role stands
// at realm 1 at level 40, so realm 2's needs are met; the prestige panel opens on its realm page
// with the row of realm 1 selected, the tip button of that row shows realm 1's tip beside it, the
// level-up button sends C_WUXUN_UPLEVEL with an empty payload, and the 7202 answer shows the success effect and moves the selection to realm 2's row.
// The daily-reward window opens over the page, keeps the page's controls from a finger and
// closes by its X.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PrestigeSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::PrestigeSession;

constexpr int64_t kServerMs = 1767225600000LL;

class PrestigePanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = 40;
        role.fillProperty = PrestigeSession::FillLoginData();
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        prestige = PrestigeSession::Install(game);
    }
    std::shared_ptr<PrestigeSession::Record> prestige;
};

// The row (named after its realm) that holds the selection mark.
std::string SelectedRow(const std::string& page) {
    const std::string list = Node(page, "LeftTween");
    for (const char* realm : {"1", "2", "3"}) {
        const std::string row = Node(list, realm);
        if (!Node(row, "SelectBg").empty()) return realm;
    }
    return "";
}

TEST_F(PrestigePanelRoad, TheLevelUpTapAsksForTheNextRealmAndTheAnswerSelectsIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("prestige_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    // The demo tables hold every row and text the panel reads.
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("restige") != std::string::npos || line.find("realm") != std::string::npos))
            ADD_FAILURE() << line;

    const std::string page = Node(Node(screens[0], "Pad_Prestige"), "PrestigePage");
    ASSERT_FALSE(page.empty()) << screens[0];
    EXPECT_EQ(SelectedRow(page), "1") << page;
    EXPECT_NE(Node(page, "RightTitel").find("初窥门径"), std::string::npos) << page;
    // The right side's attribute and privilege icons are pictures of the page's atlas as shipped.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    const std::string atts = Node(page, "Atts");
    EXPECT_NE(atts.find("\"pro_"), std::string::npos) << atts;
    EXPECT_EQ(shipped_atlas::Undrawn(atts, atlases), std::vector<std::string>{}) << atts;

    // The row's tip button: the tip box sits under realm 1's row with that realm's text.
    const std::string row = Node(Node(Node(screens[1], "Pad_Prestige"), "LeftTween"), "1");
    const std::string tip = Node(row, "TipBg");
    ASSERT_FALSE(tip.empty()) << row;
    EXPECT_NE(tip.find("境界一：初入声望之路"), std::string::npos) << tip;

    const std::vector<PrestigeSession::Request> ups = prestige->Of(PrestigeSession::kWuxunUplevel);
    ASSERT_EQ(ups.size(), 1u) << err;
    EXPECT_TRUE(ups[0].payload.empty());

    const std::string after = Node(screens[2], "Pad_Prestige");
    EXPECT_FALSE(Node(after, "SuccessEffect").empty()) << after;
    EXPECT_EQ(SelectedRow(Node(after, "PrestigePage")), "2") << after;
}

// The daily-reward window: the reward button opens it over the realm page, which takes no finger
// while it is open; its X closes it, and the row's tip button answers again.
TEST_F(PrestigePanelRoad, TheRewardWindowClosesByItsXAndHandsThePageBack) {
    std::string out, err;
    ASSERT_EQ(RunClient("prestige_reward.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;
    auto panel = [&](size_t i) { return Node(screens[i], "Pad_Prestige"); };

    EXPECT_FALSE(Node(panel(0), "RewardPanel").empty()) << panel(0);
    // The window lies over the row: the tap behind it shows no tip.
    EXPECT_FALSE(Node(panel(1), "RewardPanel").empty()) << panel(1);
    EXPECT_TRUE(Node(panel(1), "TipBg").empty()) << panel(1);

    EXPECT_TRUE(Node(panel(2), "RewardPanel").empty()) << panel(2);
    EXPECT_FALSE(Node(panel(2), "PrestigePage").empty()) << panel(2);
    const std::string tip = Node(Node(Node(panel(3), "LeftTween"), "1"), "TipBg");
    EXPECT_NE(tip.find("境界一：初入声望之路"), std::string::npos) << panel(3);
    // Neither tap on the window asked for the reward.
    EXPECT_TRUE(prestige->Of(PrestigeSession::kDailyReward).empty()) << err;
}

}  // namespace
