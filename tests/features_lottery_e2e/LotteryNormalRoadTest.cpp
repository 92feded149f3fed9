// The built game_client on map 1 against the login, world and lottery sessions: after the map
// entry the lottery server has the state asked (type 1); the panel opens with the free draw and
// its red dot; with the animation skipped the tap sends the free draw at once, and the answer
// shows the reward pop-up with the drawn item and the paid draw's text on the button. The lucky
// bag then draws its discount; the exchange shop scrolls its rows inside its clip. The operator
// lottery opens in its ended state while the server lists no operator activity.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/LotterySession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::LotterySession;

constexpr int64_t kServerMs = 1767225600000LL;

class LotteryNormalRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.createdAgo = 3600;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        lottery = LotterySession::Install(game);
    }
    // The requests of id the lottery session recorded, as hex.
    std::vector<std::string> Recorded(int32_t id) const {
        std::lock_guard<std::mutex> g(lottery->lock);
        std::vector<std::string> out;
        for (const LotterySession::Request& r : lottery->requests)
            if (r.id == id) out.push_back(e2e::Hex(r.payload));
        return out;
    }
    std::shared_ptr<LotterySession::Record> lottery;
};

// The lucky bag on offer shows as the main screen's app with its red dot (not drawn yet), and a
// finger on it opens the lucky bag.
TEST_F(LotteryNormalRoad, TheLuckyBagOnOfferShowsItsAppWithItsRedDotAndAFingerOpensIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("lucky_bag_entry.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string app = Node(Node(screens[0], "Pad_MainGUI"), "App39_LuckyBag");
    ASSERT_FALSE(app.empty()) << screens[0];
    EXPECT_FALSE(Node(app, "Red").empty()) << app;
    EXPECT_FALSE(Node(screens[1], "Pad_LuckyBag").empty()) << screens[1];
}

TEST_F(LotteryNormalRoad, TheFreeDrawIsDrawnAndItsRewardShown) {
    std::string out, err;
    ASSERT_EQ(RunClient("lottery_normal.txt", &out, &err, "--setting skipLotteryAnimi=1"), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    for (const char* frame : {"00 00 00 06 00 00 0C C6 08 01 ", "00 00 00 06 00 00 0C C8 08 06 "})
        EXPECT_NE(wire.find(frame), std::string::npos) << frame;
    EXPECT_EQ(Recorded(LotterySession::kGetInfo), std::vector<std::string>{"08 01 "});
    EXPECT_EQ(Recorded(LotterySession::kDoDraw), std::vector<std::string>{"08 06 "});
    // The demo tables hold every row and text the panel reads.
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("otter") != std::string::npos || line.find("CommonConstantExt") != std::string::npos))
            ADD_FAILURE() << line;

    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string opened = Node(screens[0], "Pad_LotteryNormal");
    ASSERT_FALSE(opened.empty()) << screens[0];
    // The main screen's lucky-bag entry: the role's tier offers a bag it has not had yet.
    EXPECT_FALSE(Node(Node(screens[0], "Pad_MainGUI"), "App39_LuckyBag").empty()) << screens[0];
    const std::string one = Node(opened, "LotteryOneBtn");
    EXPECT_NE(one.find("免费抽奖"), std::string::npos) << one;
    EXPECT_FALSE(Node(one, "Red").empty()) << one;
    EXPECT_NE(Node(opened, "HasLottyCnt").find("已抽奖次数：12"), std::string::npos) << opened;
    // The role made an hour before the server's now: the seven-day window from its creation day runs.
    EXPECT_EQ(Node(opened, "actEndTime").find("活动已结束"), std::string::npos) << opened;
    EXPECT_NE(Node(opened, "actEndTime").find("天"), std::string::npos) << opened;

    const std::string reward = Node(screens[1], "ToolShowReward");
    ASSERT_FALSE(reward.empty()) << screens[1];
    EXPECT_NE(reward.find("icon_1001"), std::string::npos) << reward;
    const std::string after = Node(Node(screens[1], "Pad_LotteryNormal"), "LotteryOneBtn");
    EXPECT_NE(after.find("抽一次"), std::string::npos) << after;
    EXPECT_TRUE(Node(after, "Red").empty()) << after;

    // The lucky bag of the role's tier: its discount drawn for free, the marker's laps ending on
    // the drawn seven tenths with the result box and the discounted price of 888.
    ASSERT_GE(screens.size(), 3u) << out;
    EXPECT_NE(wire.find("00 00 00 06 00 00 20 54 08 01 "), std::string::npos) << wire;
    const std::string bag = Node(screens[2], "Pad_LuckyBag");
    ASSERT_FALSE(bag.empty()) << screens[2];
    EXPECT_NE(Node(bag, "ResultContent").find("恭喜抽中7折"), std::string::npos) << bag;
    EXPECT_NE(Node(bag, "CurPrice").find("621"), std::string::npos) << bag;
    EXPECT_NE(Node(bag, "Rewards").find("icon_1001"), std::string::npos) << bag;
}

}  // namespace

namespace {

// The operator lottery, which the server lists no activity for: the panel opens in its ended
// state and closing it asks the server for the ranking (type 3); so do the lucky egg and the
// firework panels, which send nothing, and the festival hall shows no tab.
TEST_F(LotteryNormalRoad, TheOperatorLotteryOpensEndedAndAsksForTheRankingOnClose) {
    std::string out, err;
    ASSERT_EQ(RunClient("lottery_operator.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    EXPECT_NE(wire.find("00 00 00 06 00 00 0C 06 08 03 "), std::string::npos) << wire;
    EXPECT_EQ(Recorded(LotterySession::kGetAppInfo), std::vector<std::string>{"08 03 "});
    EXPECT_TRUE(Recorded(LotterySession::kDoAppDraw).empty());
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    const std::string opened = Node(screens[0], "Pad_Lottery");
    ASSERT_FALSE(opened.empty()) << screens[0];
    EXPECT_NE(Node(opened, "actEndTime").find("活动已结束"), std::string::npos) << opened;
    // Before the wheel's reply the activity data's free time is 0: the first draw reads free.
    EXPECT_NE(Node(opened, "LotteryOneBtn").find("免费抽奖"), std::string::npos) << opened;
    EXPECT_NE(Node(opened, "HasLottyCnt").find("已抽奖次数：0"), std::string::npos) << opened;

    // The lucky egg and the firework panels open ended; smash-all with no egg sends nothing.
    ASSERT_GE(screens.size(), 3u) << out;
    const std::string egg = Node(screens[1], "Pad_LuckyEgg");
    ASSERT_FALSE(egg.empty()) << screens[1];
    EXPECT_NE(Node(egg, "ActTimeLab").find("活动已结束"), std::string::npos) << egg;
    EXPECT_NE(Node(egg, "SmashOneBtn").find("免费砸蛋"), std::string::npos) << egg;
    EXPECT_EQ(wire.find("00 00 0C 0E "), std::string::npos) << wire;  // no golden-egg smash (3086)
    const std::string firework = Node(screens[2], "Pad_Firework");
    ASSERT_FALSE(firework.empty()) << screens[2];
    EXPECT_NE(Node(firework, "actEndTime").find("活动已结束"), std::string::npos) << firework;

    // The festival hall with no festival activity: its tabs and pages stay hidden.
    ASSERT_GE(screens.size(), 4u) << out;
    const std::string festival = Node(screens[3], "Pad_Festival");
    ASSERT_FALSE(festival.empty()) << screens[3];
    for (const char* hidden : {"LoginAwd", "TotalRecharge11", "DoubleDrop", "loginAwdPage", "totalRechargePage"})
        EXPECT_TRUE(Node(festival, hidden).empty()) << hidden << "\n" << festival;
    EXPECT_FALSE(Node(festival, "closeBtn").empty()) << festival;
}

}  // namespace

namespace {

// The server lottery's exchange shop with more offers than its list shows: a drag on a row
// scrolls the rows, and only those inside the list's clip are drawn.
TEST_F(LotteryNormalRoad, TheShopListScrollsItsRowsInsideItsClip) {
    std::string out, err;
    ASSERT_EQ(RunClient("lottery_shop_scroll.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    // Six demo offers, three rows high in view: the first offer's row (ten left) is drawn, the
    // last one's (a hundred left) lies below the clip and is not.
    const std::string before = Node(Node(screens[0], "ShopPanel"), "Scroll");
    ASSERT_FALSE(before.empty()) << screens[0];
    EXPECT_NE(before.find("clip=("), std::string::npos) << before;
    EXPECT_NE(before.find("剩余10次"), std::string::npos) << before;
    EXPECT_EQ(before.find("剩余100次"), std::string::npos) << before;
    // Dragged up by more than two rows: the first row has left the clip at the top and the last
    // one has come in from below.
    const std::string after = Node(Node(screens[1], "ShopPanel"), "Scroll");
    ASSERT_FALSE(after.empty()) << screens[1];
    EXPECT_EQ(after.find("剩余10次"), std::string::npos) << after;
    EXPECT_NE(after.find("剩余100次"), std::string::npos) << after;
    EXPECT_NE(after.find("剩余5次"), std::string::npos) << after;
}

}  // namespace
