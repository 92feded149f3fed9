// The built game_client on map 1 against the login, world and activity sessions: after the map
// entry the activity server gets the list request (type 1) and, among the activities' data
// requests, the flash sale's (app 17); the main screen's icon row shows the running flash sale
// with its name and a countdown below an hour and a few minutes, and the luck draw, each icon
// on the atlas that holds its sprite.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/ActivitySession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::ActivitySession;

constexpr int64_t kServerMs = 1767225600000LL;

class BackstageAppsRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        activity = ActivitySession::Install(game, [] { return kServerMs; });
    }
    std::vector<int32_t> RecordedIds() const {
        std::lock_guard<std::mutex> g(activity->lock);
        std::vector<int32_t> out;
        for (const ActivitySession::Request& r : activity->requests) out.push_back(r.id);
        return out;
    }
    std::shared_ptr<ActivitySession::Record> activity;
};

TEST_F(BackstageAppsRoad, TheListIsAskedAndTheFlashSaleIconCountsDown) {
    std::string out, err;
    ASSERT_EQ(RunClient("backstage_apps.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    const size_t list = wire.find("00 00 00 06 00 00 0C 02 08 01 ");
    ASSERT_NE(list, std::string::npos) << wire;
    // The flash sale's goods are asked for after the list arrived.
    EXPECT_NE(wire.find("00 00 00 06 00 00 0C 9E 08 11 ", list), std::string::npos) << wire;
    // The luck draw's three kinds of data, once each (the festival app is still to start).
    for (const char* frame : {"00 00 00 06 00 00 0C 06 08 01 ", "00 00 00 06 00 00 0C 06 08 02 ",
                              "00 00 00 06 00 00 0C 06 08 03 "})
        EXPECT_NE(wire.find(frame), std::string::npos) << frame;
    // The session recorded the list request before the flash sale's.
    const std::vector<int32_t> ids = RecordedIds();
    const auto listAt = std::find(ids.begin(), ids.end(), ActivitySession::kGetAppTimes);
    ASSERT_NE(listAt, ids.end());
    EXPECT_NE(std::find(listAt, ids.end(), ActivitySession::kGetBuyItemInfo), ids.end());

    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    const std::string row = Node(Node(screens[0], "Pad_MainGUI"), "BackstageApps");
    ASSERT_FALSE(row.empty()) << screens[0];
    const std::string flash = Node(row, "4");  // the row's copies stand in reverse order: entry 0 is the last made
    ASSERT_FALSE(flash.empty()) << row;
    EXPECT_NE(flash.find("限时抢购"), std::string::npos) << flash;
    EXPECT_NE(flash.find("app_flashsale"), std::string::npos) << flash;
    std::smatch m;
    EXPECT_TRUE(std::regex_search(flash, m, std::regex("01:0[0-2]:[0-5][0-9]"))) << flash;
    EXPECT_NE(Node(row, "3").find("幸运转盘"), std::string::npos) << row;
    // The double drop takes the festival icon; the festival login after it leaves its icon empty
    // (one festival icon a list); the golden eggs run.
    EXPECT_NE(Node(row, "2").find("节日活动"), std::string::npos) << row;
    EXPECT_TRUE(Node(row, "1").empty()) << row;
    EXPECT_NE(Node(row, "0").find("砸金蛋"), std::string::npos) << row;
    // The icons start on the app atlas; the flash sale's sprite lies only in the head-icon atlas,
    // so its icon switches to that one, while the others keep the app atlas.
    EXPECT_TRUE(e2e::DrawsFrom(flash, "app_flashsale", "HeadIcon_Atlas")) << flash;
    EXPECT_TRUE(e2e::DrawsFrom(Node(row, "3"), "app_lottery", "MainGUIApp_Atlas")) << row;
    EXPECT_TRUE(e2e::DrawsFrom(Node(row, "0"), "app_egg", "MainGUIApp_Atlas")) << row;
}

// The flash-sale icon's tap opens the flash sale with both goods; its first opening of the day
// is reported once (C_COUNT_PANEL_INFO 152, app 17, count 1), not again at the second opening.
// The luck draw's, the festival's and the golden eggs' icons open their panels by their links.
TEST_F(BackstageAppsRoad, TheFlashSaleIconOpensBothGoodsAndReportsTheDaysFirstOpening) {
    std::string out, err;
    ASSERT_EQ(RunClient("backstage_flash_tap.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    const std::string report = "00 00 00 0B 00 00 0C 14 08 E7 01 10 11 98 01 ";
    const size_t first = wire.find(report);
    ASSERT_NE(first, std::string::npos) << wire;
    EXPECT_EQ(wire.find(report, first + report.size()), std::string::npos) << wire;

    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    const std::string panel = Node(screens[0], "Pad_FlashSale");
    ASSERT_FALSE(panel.empty()) << screens[0];
    for (const char* good : {"超值礼包", "限时特惠"}) EXPECT_NE(panel.find(good), std::string::npos) << good << "\n" << panel;
    EXPECT_NE(Node(panel, "time").find("活动时间："), std::string::npos) << panel;
    // The other icons open what their links name: the wheel, the festival, the golden eggs.
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;
    EXPECT_FALSE(Node(screens[1], "Pad_Lottery").empty()) << screens[1];
    EXPECT_FALSE(Node(screens[2], "Pad_Festival").empty()) << screens[2];
    EXPECT_FALSE(Node(screens[3], "Pad_LuckyEgg").empty()) << screens[3];
    EXPECT_EQ(err.find("the link table has no row"), std::string::npos) << err;
}

}  // namespace
