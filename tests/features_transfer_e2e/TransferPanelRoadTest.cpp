// The built game_client on map 1 at transfer level 4 of career 11 against the login, world and
// transfer sessions: the main screen's transfer icon opens the transfer panel on "FiveTransfer"
// (the link "openui_transfer_4") and asks for the transfer flag (7313); the chart of transfer
// level 4 shows its lit stars; a tap on an unlit star opens the requirement panel, whose
// experience button sends 7319; the 7320 answer hides the panel and lights the star.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "protocol/proto/role_records.pb.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TransferSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::TransferSession;

constexpr int64_t kServerMs = 1767225600000LL;

class TransferPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = 60;
        // Stars 1 and 2 of the chart's five lit; the script taps the third.
        const TransferSession::Options options = TransferSession::DemoStars();
        role.fillProperty = [options](Com::Message::PlayerPropertyMsg& p) {
            TransferSession::FillLoginData(p, options);
            p.set_exp(5000);  // enough for a star of the chart (1000)
        };
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        transfer = TransferSession::Install(game, options);
    }
    std::vector<std::string> Payloads(int32_t id) const {
        std::lock_guard<std::mutex> g(transfer->lock);
        std::vector<std::string> out;
        for (const TransferSession::Request& r : transfer->requests)
            if (r.id == id) out.emplace_back(r.payload.begin(), r.payload.end());
        return out;
    }
    std::shared_ptr<TransferSession::Record> transfer;
};

// The stars of the chart on a screen (named by position), in table order: true for a lit one.
std::vector<bool> StarsLit(const std::string& screen) {
    const std::string stars = Node(Node(Node(screen, "Pad_Transfer"), "Layer1"), "Stars");
    std::vector<bool> out;
    for (int i = 0;; ++i) {
        const std::string one = Node(stars, std::to_string(i));
        if (one.empty()) break;
        out.push_back(one.find("未点亮") == std::string::npos);
    }
    return out;
}

TEST_F(TransferPanelRoad, TheIconOpensTheNextTransferAndAStarIsLitByExperience) {
    std::string out, err;
    ASSERT_EQ(RunClient("transfer_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;
    // The demo tables hold every row the panel and its pages read.
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos) ADD_FAILURE() << line;

    // The icon is on the main screen at transfer level 4.
    EXPECT_FALSE(Node(screens[0], "App43_Zhuanzhi").empty()) << screens[0];
    // "openui_transfer_4" selects the fifth toggle and its star page, and the panel asks for the flag.
    const std::string panel = Node(screens[1], "Pad_Transfer");
    ASSERT_FALSE(panel.empty()) << screens[1];
    EXPECT_NE(Node(panel, "FiveTransfer").find("toggle on"), std::string::npos) << panel;
    EXPECT_NE(Node(panel, "OneTransfer").find("toggle off"), std::string::npos) << panel;
    EXPECT_FALSE(Node(panel, "MediumTransfer(Clone)").empty()) << panel;
    EXPECT_EQ(Payloads(TransferSession::kCheckTransferFlag).size(), 1u);
    EXPECT_EQ(StarsLit(screens[1]), (std::vector<bool>{true, true, false, false, false})) << panel;
    EXPECT_TRUE(Node(panel, "TransferRequire").empty()) << panel;
    // Transfer 5 raises the level cap to its row's cap; while its stars are unlit the page shows
    // what is still needed, and neither the finished mark nor its text.
    const std::string chart = Node(panel, "StarControl");
    EXPECT_NE(Node(chart, "OpenLevelLimit").find("\"等级上限提升至80级\""), std::string::npos) << chart;
    EXPECT_EQ(chart.find("已完成本次转职"), std::string::npos) << chart;
    EXPECT_TRUE(Node(chart, "TransferOverShow").empty()) << chart;
    // The chart's stars, lines, big stars and buttons are pictures of the atlases their sprites
    // name, as the package ships them.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    EXPECT_NE(chart.find("\"剑士小球\""), std::string::npos) << chart;
    EXPECT_EQ(shipped_atlas::Undrawn(chart, atlases), std::vector<std::string>{}) << chart;
    EXPECT_NE(Node(Node(chart, "Need"), "TransferBtnDes").find("星位全部点亮后可转职"), std::string::npos) << chart;

    // The unlit third star opens its requirement panel.
    const std::string require = Node(Node(screens[2], "Pad_Transfer"), "TransferRequire");
    ASSERT_FALSE(require.empty()) << screens[2];
    EXPECT_NE(Node(require, "UpNeedExp").find("(5000/1000)"), std::string::npos) << require;
    // The requirement panel's body and buttons show their faces from the atlases they name.
    EXPECT_NE(Node(require, "Bg").find("sprite \"require_bg\""), std::string::npos) << require;
    EXPECT_EQ(shipped_atlas::Undrawn(require, atlases), std::vector<std::string>{}) << require;

    // Its experience button: small star (1), experience (1), level 4, step 1, star 3.
    const std::vector<std::string> stars = Payloads(TransferSession::kStar);
    ASSERT_EQ(stars.size(), 1u) << err;
    EXPECT_EQ(stars[0], std::string("\x08\x01\x10\x01\x18\x04\x20\x01\x28\x03", 10));
    // The 7320 answer hides the panel and lights the star.
    const std::string after = Node(screens[3], "Pad_Transfer");
    EXPECT_TRUE(Node(after, "TransferRequire").empty()) << after;
    EXPECT_EQ(StarsLit(screens[3]), (std::vector<bool>{true, true, true, false, false})) << after;
}

// The bag's job page at transfer level 4: both stages' icons and the gains' attribute icons draw,
// each from an atlas that holds it.
TEST_F(TransferPanelRoad, TheBagsJobPageDrawsItsStageAndAttributeIcons) {
    std::string out, err;
    ASSERT_EQ(RunClient("bag_job_page.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    const std::string page = Node(screens[0], "ChangeJobPage");
    ASSERT_FALSE(page.empty()) << screens[0];
    EXPECT_TRUE(e2e::DrawsFrom(Node(page, "LeftJob"), "zz_icon_11_4", "Pad_Bag_Atlas")) << page;
    EXPECT_TRUE(e2e::DrawsFrom(Node(page, "RightJob"), "zz_icon_11_5", "Pad_Bag_Atlas")) << page;
    const std::string gains = Node(page, "Atts");
    EXPECT_TRUE(e2e::DrawsFrom(gains, "pro_3", "Pad_Bag_Atlas")) << gains;
    EXPECT_TRUE(e2e::DrawsFrom(gains, "pro_4", "Pad_Bag_Atlas")) << gains;
    shipped_atlas::Atlases atlases(std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android");
    const std::vector<std::string> undrawn = shipped_atlas::Undrawn(Node(page, "LeftJob") + Node(page, "RightJob") + gains, atlases);
    EXPECT_TRUE(undrawn.empty()) << undrawn.size() << " icons draw nothing, the first " << undrawn.front() << "\n" << page;
}

// Before the first transfer, with the transfer not allowed, the first page's button enters the
// trial instance; the server leaving the entry unanswered, more taps send nothing until the
// button's wait ends with its tip, and a tap after that sends again.
class TransferTrialWait : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = 30;
        TransferSession::Options options;
        options.transferFlag = 0;
        role.fillProperty = [options](Com::Message::PlayerPropertyMsg& p) { TransferSession::FillLoginData(p, options); };
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        TransferSession::Install(game, options);
    }
    size_t Entries() const {
        size_t n = 0;
        for (const auto& f : game.Received()) n += f.id == kEnterInstance;
        return n;
    }
    static constexpr int32_t kEnterInstance = 3211;
};

TEST_F(TransferTrialWait, TheTrialButtonWaitsForTheEntrysAnswerThenTellsAndSendsAgain) {
    std::string out, err;
    ASSERT_EQ(RunClient("transfer_trial_wait.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    EXPECT_FALSE(Node(screens[0], "FirstTransfer(Clone)").empty()) << screens[0];
    EXPECT_EQ(screens[0].find("进入超时，请稍后再试"), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("进入超时，请稍后再试"), std::string::npos) << screens[1];
    EXPECT_EQ(Entries(), 2u) << "one entry for the three taps, one for the tap after the wait";
}

// The first page's cards show their branches' pictures; a finger on one puts the selection
// frame on it, drawn from the panel's atlas.
TEST_F(TransferTrialWait, ACardsTapPutsTheSelectionFrameOnIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("first_transfer_pick.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    const std::string page = Node(screens[0], "FirstTransfer(Clone)");
    ASSERT_FALSE(page.empty()) << screens[0];
    const std::string left = Node(page, "11"), right = Node(page, "12");
    EXPECT_TRUE(e2e::DrawsFrom(left, "zz_icon_11_1", "Common_Atlas")) << left;
    EXPECT_TRUE(e2e::DrawsFrom(right, "zz_icon_12_1", "Common_Atlas")) << right;
    const std::string frame = Node(right, "SelectSprite");
    EXPECT_TRUE(e2e::DrawsFrom(frame, "选中框", "Pad_Transfer_Atlas")) << "the picked card carries the frame\n" << page;
    EXPECT_TRUE(Node(left, "SelectSprite").empty()) << left;
}


// The panel as a finger meets it: a finger where the skill pad's switch-target button lies under
// the panel reaches the panel (no target is picked); a finger's drag
// moves the page's suit list, one on a piece brought into view shows that piece (item 1002) in
// its tip, and one on a star of the chart opens the star's requirement panel.
TEST_F(TransferPanelRoad, AFingerMeetsThePagesListAndChartNeverTheMainScreenUnderThePanel) {
    std::string out, err;
    ASSERT_EQ(RunClient("panel_finger.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos) ADD_FAILURE() << line;

    ASSERT_FALSE(Node(Node(screens[0], "Pad_Transfer"), "MediumTransfer(Clone)").empty()) << screens[0];
    ASSERT_GE(screens.size(), 5u);
    // A finger where the switch-target button lies under the panel picks no target.
    const size_t ring = screens[1].find("target ring ");
    EXPECT_TRUE(ring == std::string::npos || screens[1][ring + 12] == '0')
        << screens[1].substr(ring == std::string::npos ? 0 : ring, 40);
    // The suit's six pieces (the sword 1006 first, the iron sword 1002 last) overflow the list's
    // clip: a drag to the left brings the last into view and takes the first out.
    auto piece = [&](size_t screen, const char* cell) {
        return Node(Node(Node(screens[screen], "Suit"), "Grid"), cell);
    };
    EXPECT_NE(piece(0, "0").find("icon_1006"), std::string::npos) << Node(screens[0], "Suit");
    EXPECT_EQ(piece(0, "5").find("icon_1002"), std::string::npos) << Node(screens[0], "Suit");
    EXPECT_NE(piece(2, "5").find("icon_1002"), std::string::npos) << Node(screens[2], "Suit");
    EXPECT_EQ(piece(2, "0").find("icon_1006"), std::string::npos) << Node(screens[2], "Suit");
    const std::string tip = Node(screens[3], "ToolTipItem");
    EXPECT_NE(tip.find("icon_1002"), std::string::npos) << screens[3];
    EXPECT_NE(tip.find("铁剑"), std::string::npos) << tip;
    EXPECT_EQ(Node(screens[4], "ToolTipItem"), "") << "a finger beside the tip takes it away";
    EXPECT_FALSE(Node(screens[4], "TransferRequire").empty()) << screens[4];
}

}  // namespace
