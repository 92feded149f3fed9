// The built game_client on map 1 against the demo world: the main screen's own buttons reach
// their methods. The PK button opens the PK-mode changer, the small function panel's unstuck
// button asks for a transfer into the current map once confirmed and its photo button for the
// photo information, the feature notice panel stays open until its OK
// button closes it, and the diamond counter opens the mall through its link row. A level-50 role
// sees every feature's app with its name.
#include <gtest/gtest.h>

#include <regex>
#include <fstream>
#include <filesystem>
#include <algorithm>
#include <utility>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/DumpRects.h"
#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PetSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/scene.pb.h"

namespace {

constexpr int32_t kAskPhotoInfo = 3102, kMapTransfer = 2014;

class ModeButtonsRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
    }
};

TEST_F(ModeButtonsRoad, PkPhotoFeatureNoticeAndDiamondCounterButtons) {
    std::string out, err;
    ASSERT_EQ(RunClient("mode_buttons.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;
    EXPECT_NE(screens[0].find("ToolChangePk/"), std::string::npos) << screens[0];
    int photoAsks = 0, transfers = 0;
    for (const auto& f : game.Received()) {
        photoAsks += f.id == kAskPhotoInfo;
        if (f.id != kMapTransfer) continue;
        ++transfers;
        Com::Message::C_MAP_TRANSFER m;
        ASSERT_TRUE(m.ParseFromArray(f.payload.data(), int(f.payload.size())));
        EXPECT_EQ(m.objid(), 1) << "into the current map";
        EXPECT_EQ(m.type(), 1);
        EXPECT_EQ(m.transfertype(), 0);
    }
    EXPECT_EQ(photoAsks, 1);
    EXPECT_EQ(transfers, 1) << "the confirmed unstuck dialog";
    // The notice stays a second after opening, and its OK button closes it.
    EXPECT_NE(screens[1].find("功能预告"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[2].find("功能预告"), std::string::npos) << screens[2];
    EXPECT_NE(screens[3].find("Pad_ShoppingMall"), std::string::npos) << screens[3];
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("not a registered method") != std::string::npos || line.find("no action for the keyword") != std::string::npos)
            ADD_FAILURE() << line;
}

// The portrait's VIP button, as the template ships it, runs its link row: the mall opens on its
// recharge page.
TEST_F(ModeButtonsRoad, TheVipButtonOpensTheMallOnItsRechargePage) {
    std::string out, err;
    ASSERT_EQ(RunClient("vip_button.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    EXPECT_NE(screens[0].find("Pad_ShoppingMall"), std::string::npos) << screens[0];
    EXPECT_EQ(err.find("not a registered method"), std::string::npos) << err;
}

// The questionnaire button shows while the general key holds an address, and a finger on it
// hands that address to the system browser, silently: nothing opens in the game.
TEST_F(ModeButtonsRoad, TheQuestionnaireButtonOpensItsAddressInTheBrowser) {
    std::string out, err;
    ASSERT_EQ(RunClient("questionnaire.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    EXPECT_NE(screens[0].find("QuestionnaireBtn"), std::string::npos) << "shown: the demo key is set\n" << screens[0];
    const std::string tapLine = "tap: UI Root/Pad_MainGUI/Group10/Top/QuestionnaireBtn: not shown";
    EXPECT_EQ(err.find(tapLine), std::string::npos) << err;
    size_t opened = 0;
    for (size_t at = 0; (at = err.find("open URL ", at)) != std::string::npos; ++at) {
        ++opened;
        EXPECT_EQ(err.compare(at, 36, "open URL https://survey.example.test"), 0) << err.substr(at, 80);
    }
    EXPECT_EQ(opened, 1u) << "one address per tap\n" << err;
    EXPECT_EQ(err.find("no general key Questionnaire"), std::string::npos);
}

// A level-50 role: every feature with an app slot and a demo row shows its app with its name;
// the artifact app without an artifact and the forging app without equipment show their tips;
// the first tap on the task tab opens the task panel.
class AppsRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
    }
};

TEST_F(AppsRoad, EveryFeatureHasItsAppAtLevelFifty) {
    std::string out, err;
    ASSERT_EQ(RunClient("apps_level50.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    // Each app's object and the name under it (slot, then the name its row's id reads).
    const struct {
        const char* node;
        const char* name;
    } apps[] = {{"App20_Forege", "锻造"}, {"App12_Mount", "坐骑"},   {"App47_Wing", "翅膀"},
                {"App19_FasionShow", "时装"}, {"App4_Boss", "首领"}, {"App3_Challange", "挑战"},
                {"App38_HeroTest", "英雄试炼"}, {"App37_Achievement", "成就"}, {"App5_Shop", "商城"},
                {"App13_Market", "市场"}, {"App14_NewWellfare", "福利"}, {"App16_SystemSet", "设置"},
                {"App36_TanBao", "探宝"}, {"App42_Shenqi", "神器"}, {"App22_Rank", "排行榜"}};
    for (const auto& a : apps) {
        const std::string node = e2e::Node(screens[0], a.node);
        EXPECT_NE(node.find(std::string("\"") + a.name + "\""), std::string::npos) << a.node << "\n" << node;
    }
    // The activity entry (row 1, from level 15) draws its row's icon from an atlas whose shipped
    // bundle holds it, as every shown app of the bar does.
    EXPECT_TRUE(e2e::DrawsFrom(e2e::Node(screens[0], "App0_Activity"), "activity", "MainGUIApp_Atlas"))
        << e2e::Node(screens[0], "App0_Activity");
    shipped_atlas::Atlases atlases(std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android");
    for (const std::string& undrawn : shipped_atlas::Undrawn(e2e::Node(screens[0], "UpAllApp"), atlases))
        ADD_FAILURE() << "an app shows no picture: " << undrawn;
    // The war letter's own row (id 30): its app shows while a letter can open, and opens its panel.
    EXPECT_NE(e2e::Node(screens[0], "App29_WarLetter").find("\"战书\""), std::string::npos) << screens[0];
    EXPECT_NE(e2e::Node(screens[0], "App30_Bottle").find("\"漂流瓶\""), std::string::npos)
        << "the drifting bottle's own row names its app";
    // Without an artifact its app says so; without equipment forging refuses with its tip.
    EXPECT_NE(screens[1].find("暂未获得神器"), std::string::npos) << screens[1];
    EXPECT_NE(screens[2].find("请先穿戴装备"), std::string::npos) << screens[2];
    // The task tab is selected from the start: its first tap opens nothing, the second opens the
    // task panel.
    ASSERT_GE(screens.size(), 5u);
    EXPECT_EQ(screens[2].find("Pad_Task/"), std::string::npos);
    EXPECT_EQ(screens[3].find("Pad_Task/"), std::string::npos) << screens[3];
    EXPECT_NE(screens[4].find("Pad_Task/"), std::string::npos) << screens[4];
    ASSERT_GE(screens.size(), 6u);
    EXPECT_NE(screens[5].find("Pad_WarLetter/"), std::string::npos) << screens[5];
}

// Where a node of a screen dumped with its geometry stands on the 1280x720 screen: the UI root's
// centre plus the local positions of the node and its ancestors (all at scale 1).
std::pair<float, float> ScreenPoint(const std::string& screen, const std::vector<std::string>& path) {
    const std::vector<e2e::dumprects::Entry> stack = e2e::dumprects::PathOf(screen, path);
    if (stack.empty()) return {-1.0f, -1.0f};
    std::pair<float, float> at{640.0f, 360.0f};
    for (const e2e::dumprects::Entry& e : stack) at = {at.first + e.x, at.second + e.y};
    return at;
}

// Folded, the upper-right bar leaves the ground under it to the finger: a tap where the war
// letter's app stood walks the player; unfolded again, the same tap opens the war letter.
TEST_F(AppsRoad, TheFoldedAppBarLeavesTheGroundToTheFinger) {
    std::string out, err;
    // Where the war letter's app stands on this screen, from a first run.
    ASSERT_EQ(RunClient("apps_fold_where.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> first = e2e::Screens(out);
    ASSERT_GE(first.size(), 1u) << out;
    const auto [x, y] =
        ScreenPoint(first[0], {"Pad_MainGUI", "Group3", "UpAllApp", "Grid", "App29_WarLetter"});
    ASSERT_TRUE(x > 0 && x < 1280 && y > 0 && y < 720) << x << "," << y << "\n" << first[0];

    std::string script = e2e::ReadFile(std::filesystem::path(CORV_E2E_LOGIN_DIR) / "scripts" / "apps_fold.txt");
    const std::string at = "tap at " + std::to_string(int(x)) + " " + std::to_string(int(y));
    for (size_t i = script.find("tap at APP"); i != std::string::npos; i = script.find("tap at APP"))
        script.replace(i, 10, at);
    const std::filesystem::path road = tmp / "apps_fold.txt";
    std::ofstream(road) << script;
    // A data folder of its own: the login page of a second run would remember the account.
    const std::filesystem::path data = tmp / "data-fold";
    std::filesystem::create_directories(data);
    std::string roadOut;
    ASSERT_EQ(RunClient(road.string(), &roadOut, &err, "--data " + e2e::Quoted(data)), 0) << err << "\n" << roadOut;
    const std::vector<std::string> screens = e2e::Screens(roadOut);
    ASSERT_GE(screens.size(), 5u) << roadOut;
    const auto ai = [&screens](size_t i) {
        const size_t p = screens[i].find("  - ai ");
        return p == std::string::npos ? std::string() : screens[i].substr(p + 7, screens[i].find('\n', p) - p - 7);
    };
    // Folded: the finger where the app stood walks the player and opens nothing.
    EXPECT_EQ(ai(1).rfind("stop", 0), 0u) << ai(1);
    EXPECT_EQ(ai(2).rfind("run move", 0), 0u) << ai(2);
    EXPECT_EQ(screens[2].find("Pad_WarLetter/"), std::string::npos) << screens[2];
    // Unfolded again: the same finger meets the war letter's app.
    EXPECT_NE(screens[4].find("Pad_WarLetter/"), std::string::npos) << screens[4];
}

// The main screen's ways into the map and the pet panels: the mini map takes a touch on its
// area, and the pet icon, shown while a pet fights, has its tap.
class WaysInRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.petUseId = peers::PetSession::kFightingPet;
        // The pet panel opens from level 25.
        role.level = 50;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        peers::PetSession::Install(game, [] { return int64_t(1767225600000LL); });
    }
};

TEST_F(WaysInRoad, TheMiniMapOpensTheMapPanelAndThePetIconThePetPanel) {
    std::string out, err;
    ASSERT_EQ(RunClient("ways_in.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    EXPECT_EQ(screens[0].find("Pad_Map/"), std::string::npos) << screens[0];
    EXPECT_FALSE(e2e::Node(screens[0], "PetIcon").empty()) << "the fighting pet shows its icon\n" << screens[0];
    EXPECT_NE(screens[1].find("Pad_Map/"), std::string::npos) << screens[1];
    EXPECT_NE(screens[2].find("Pad_Pet/"), std::string::npos) << screens[2];
}

}  // namespace
