// The built game_client on map 1 against the login, world and welfare sessions: the map entry
// asks for the login rewards; the login gift panel opens on its opener with gift 1 taken and
// gift 2 (login day 2) selected; its receive button claims gift 102, and the server's answer
// shows the reward pop-up (item 1001 x10) and gift 2's taken mark; the offline panel opened and
// closed tells the server with the type-4 request. A level-12 player's hope tree shows no
// waterings and the reward row of level 10; its watering button asks the server, whose answer
// turns the count to 1.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WelfareSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using Bytes = std::vector<uint8_t>;
using e2e::Node;
using e2e::Wire;
using peers::WelfareSession;

constexpr int64_t kServerMs = 1767225600000LL;

class WelfareRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = RoleLevel();
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        welfare = WelfareSession::Install(game);
    }
    virtual int32_t RoleLevel() const { return 30; }
    std::vector<WelfareSession::Request> Requests() const {
        std::lock_guard<std::mutex> g(welfare->lock);
        return welfare->requests;
    }
    std::shared_ptr<WelfareSession::Record> welfare;
};

TEST_F(WelfareRoad, TheSecondLoginGiftIsReceived) {
    std::string out, err;
    ASSERT_EQ(RunClient("login_gift.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("LoginGift") != std::string::npos || line.find("Wellfare") != std::string::npos ||
             line.find("welfare") != std::string::npos))
            ADD_FAILURE() << line;

    const std::vector<WelfareSession::Request> got = Requests();
    bool asked = false, claimed = false;
    for (const auto& r : got) {
        if (r.id == WelfareSession::kLoginAwarded && Wire(r) == Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x2C, 0xED})
            asked = true;
        if (r.id == WelfareSession::kLoginRewardById &&
            Wire(r) == Bytes{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x2C, 0xEF, 0x08, 0x66})
            claimed = true;
    }
    EXPECT_TRUE(asked) << "the map entry asks for the login rewards";
    EXPECT_TRUE(claimed) << "the receive button claims gift 102";

    const std::string grid = Node(Node(screens[0], "Column"), "Grid");
    ASSERT_FALSE(grid.empty()) << screens[0];
    // Gift 1 received: the column has scrolled by one row, gift 2 selected at its top.
    const std::string first = Node(grid, "0"), second = Node(grid, "1");
    EXPECT_EQ(first, "") << "the received gift 1 is still in view\n" << grid;
    EXPECT_NE(Node(second, "SelectFlag"), "") << "gift 2 is selected\n" << second;
    EXPECT_EQ(Node(second, "Flag"), "") << second;

    const std::string tip = Node(screens[1], "ToolShowReward");
    EXPECT_NE(tip.find("icon_1001"), std::string::npos) << screens[1];
    EXPECT_NE(tip.find("label \"10\""), std::string::npos) << tip;
    // Gift 2 received: the column scrolls on, gift 3 at its top.
    const std::string afterGrid = Node(Node(screens[1], "Column"), "Grid");
    EXPECT_EQ(Node(afterGrid, "1"), "") << "the received gift 2 is still in view\n" << afterGrid;
    EXPECT_NE(Node(afterGrid, "2"), "") << afterGrid;

    bool closed = false;
    for (const auto& r : got)
        if (r.id == WelfareSession::kOfflineInfo &&
            Wire(r) == Bytes{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x0D, 0xEE, 0x08, 0x04})
            closed = true;
    EXPECT_TRUE(closed) << "closing the offline panel sends type 4";
    EXPECT_EQ(Node(screens[2], "Pad_OffLine"), "") << screens[2];

    // The login-gift data handed the artifact's row (the third day) on: selected, it shows the
    // artifact's model (model-show row 52013) and the artifact's remaining attempts.
    ASSERT_GE(screens.size(), 4u) << out;
    const std::string detail = Node(Node(screens[3], "Pad_LoginGift"), "Detail");
    EXPECT_NE(detail.find("label \"神器礼包\""), std::string::npos) << detail;
    EXPECT_NE(Node(detail, "ModelParent").find("resname_1(Clone)/"), std::string::npos) << detail;
    EXPECT_NE(Node(Node(screens[3], "ShenQi"), "Residue").find("5/5"), std::string::npos) << screens[3];
}

class HopeTreeRoad : public WelfareRoad {
protected:
    int32_t RoleLevel() const override { return 12; }
};

TEST_F(HopeTreeRoad, TheWateringCountComesFromTheServer) {
    std::string out, err;
    ASSERT_EQ(RunClient("hope_tree.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos && line.find("Trees") != std::string::npos) ADD_FAILURE() << line;

    const std::string tree = Node(screens[0], "Pad_Trees");
    ASSERT_FALSE(tree.empty()) << screens[0];
    EXPECT_NE(Node(tree, "Times").find("浇水次数：0"), std::string::npos) << tree;
    // Level 12 takes the row of level 10: two of item 1001 and one of 1002.
    const std::string items = Node(tree, "Items");
    EXPECT_NE(items.find("icon_1001"), std::string::npos) << items;
    EXPECT_NE(items.find("label \"2\""), std::string::npos) << items;
    EXPECT_NE(items.find("icon_1002"), std::string::npos) << items;
    EXPECT_NE(Node(Node(screens[1], "Pad_Trees"), "Times").find("浇水次数：1"), std::string::npos) << screens[1];

    const std::vector<WelfareSession::Request> got = Requests();
    int watered = 0;
    bool closed = false;
    for (const auto& r : got) {
        if (r.id == WelfareSession::kJiaoHua && Wire(r) == Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x0D, 0xEA}) ++watered;
        if (r.id == WelfareSession::kOfflineInfo &&
            Wire(r) == Bytes{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x0D, 0xEE, 0x08, 0x04})
            closed = true;
    }
    EXPECT_EQ(watered, 1) << "one tap, one watering";
    EXPECT_TRUE(closed) << "closing the offline panel sends type 4";

    // The older welfare panel opens on its sign-in tab, asks for the level packs taken, and at
    // level 12 keeps its offline tab hidden.
    ASSERT_GE(screens.size(), 4u) << out;
    const std::string older = Node(screens[3], "Pad_WelFare");
    ASSERT_FALSE(older.empty()) << screens[3];
    EXPECT_FALSE(Node(older, "DailySign").empty()) << older;
    EXPECT_TRUE(Node(Node(older, "Tabs"), "OfflineReward").empty()) << older;
    bool askedPacks = false;
    for (const auto& r : got)
        if (r.id == WelfareSession::kFcLevel && Wire(r) == Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x20, 0xDA}) askedPacks = true;
    EXPECT_TRUE(askedPacks) << "the panel asks for the level packs taken";
}


// With the bag's list, so the sign's reward finds an empty cell.
class HallFingerRoad : public WelfareRoad {
protected:
    void SetUp() override {
        WelfareRoad::SetUp();
        peers::BagSession::Install(game, [] { return kServerMs; }, peers::BagSession::Layout{}, {});
    }
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
};

// The welfare hall as a finger meets it: its link leaves the main screen in place under it, yet a
// finger where the portrait and the normal attack lie reaches the hall (the head group stays, no
// head menu's money bar comes, the player does not strike); a finger on the first reward cell of
// the sign-in list shows day 1's reward (item 1001) in its tip, and the page's button signs; the
// online page's five gifts move under a finger's drag. The page's marks and buttons are drawn.
TEST_F(HallFingerRoad, AFingerOnTheHallMeetsItsPageNeverTheMainScreenUnderIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("hall_finger.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos) ADD_FAILURE() << line;

    const std::string before = screens[0], after = screens[1];
    ASSERT_FALSE(Node(Node(before, "Pad_NewWellFare"), "Register").empty()) << before;
    ASSERT_FALSE(Node(Node(before, "Pad_MainGUI"), "PlayerHead").empty()) << "the main screen stays under the hall";
    EXPECT_FALSE(Node(Node(after, "Pad_MainGUI"), "PlayerHead").empty()) << "the portrait's tap opened the head menu";
    EXPECT_EQ(Node(after, "RightBg"), "") << Node(after, "TitleShow");
    EXPECT_EQ(e2e::PlayerState(before), "ready");
    EXPECT_EQ(e2e::PlayerState(after), "ready") << "the normal attack under the hall struck";
    EXPECT_FALSE(Node(after, "Pad_NewWellFare").empty()) << after;

    const std::string tip = Node(screens[2], "ToolTipItem");
    EXPECT_NE(tip.find("icon_1001"), std::string::npos) << screens[2];
    EXPECT_NE(tip.find("小还丹"), std::string::npos) << tip;
    EXPECT_EQ(Node(screens[3], "ToolTipItem"), "") << "a finger beside the tip takes it away";
    size_t signs = 0;
    for (const auto& r : Requests())
        if (r.id == WelfareSession::kSign) ++signs;
    EXPECT_EQ(signs, 1u) << "the page's sign button\n" << screens[3];
    EXPECT_NE(screens[3].find("本月已签到3天"), std::string::npos) << "the sign's answer counts today in";
    // What the sign-in page shows is drawn: the received days' shade and mark, the sign button's
    // face and the month's digit, each from an atlas the package ships that holds it.
    const std::string signIn = Node(Node(screens[3], "Pages"), "Register");
    ASSERT_FALSE(signIn.empty()) << screens[3];
    EXPECT_TRUE(e2e::DrawsFrom(Node(signIn, "Grey"), "黑色遮罩", "Common_Atlas")) << signIn;
    EXPECT_TRUE(e2e::DrawsFrom(Node(Node(signIn, "Grey"), "Mark"), "勾", "Pad_NewWellFare_Atlas")) << signIn;
    EXPECT_NE(Node(signIn, "MonthSp2").find("- sprite \""), std::string::npos) << signIn;
    const std::vector<std::string> undrawn = shipped_atlas::Undrawn(signIn, atlases);
    EXPECT_TRUE(undrawn.empty()) << testing::PrintToString(undrawn) << "\n" << signIn;

    // The online page: its last gift (120 minutes) lies past the list's clip until a finger's
    // drag over a row brings it up, and takes the first (10 minutes) out.
    ASSERT_GE(screens.size(), 6u);
    auto gifts = [&](size_t i) { return Node(Node(Node(screens[i], "Pages"), "OnLine"), "UiGrid"); };
    auto shows = [](const std::string& row, const char* text) { return row.find(text) != std::string::npos; };
    EXPECT_TRUE(shows(Node(gifts(4), "0"), "\"10分钟\"")) << screens[4];
    EXPECT_FALSE(shows(Node(gifts(4), "4"), "\"120分钟\"")) << gifts(4);
    EXPECT_TRUE(shows(Node(gifts(5), "4"), "\"120分钟\"")) << gifts(5);
    EXPECT_FALSE(shows(Node(gifts(5), "0"), "\"10分钟\"")) << gifts(5);
    // A row's receive button has a face, not only its caption.
    EXPECT_TRUE(e2e::DrawsFrom(Node(Node(gifts(4), "0"), "GetBtn"), "按钮", "Common_Atlas")) << gifts(4);
}

}  // namespace
