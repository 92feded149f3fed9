// The built game_client on map 1 against the trial session: after map entry the hero trial's
// state is asked for (type 1 cleared to floor 2); the hero trial panel shows floor 3 as the next
// door, whose tap and confirmation enter HERO_ID 103 and show the floor's guide page with its
// first wave not yet cleared; the BBT tower panel asks for its state,
// shows the reached floor 2 and floor 1's waiting reward, whose tap takes it and turns the cell
// to taken.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "features_boss_e2e/CaptionSpots.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/TrialSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::TrialSession;

constexpr int64_t kServerMs = 1767225600000LL;

class TrialRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; });
        trial = TrialSession::Install(game, [] { return kServerMs; });
        instance = peers::InstanceSession::Install(game, [] { return kServerMs; });
    }
    std::vector<std::vector<uint8_t>> Frames(int32_t id) const {
        std::lock_guard<std::mutex> g(trial->lock);
        std::vector<std::vector<uint8_t>> out;
        for (const TrialSession::Request& r : trial->requests)
            if (r.id == id) out.push_back(e2e::Wire(r));
        return out;
    }
    std::shared_ptr<TrialSession::Record> trial;
    std::shared_ptr<peers::InstanceSession::Record> instance;
};

TEST_F(TrialRoad, HeroFloorEnteredAndBbtRewardTaken) {
    // The tower floor's first entry goes unanswered.
    std::string fault;
    ASSERT_TRUE(game.faults().AddFail(std::to_string(peers::InstanceSession::kEnterInstance) + "=hang:1", fault)) << fault;
    std::string out, err;
    ASSERT_EQ(RunClient("trial_road.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    const auto init = Frames(TrialSession::kInitHero);
    ASSERT_EQ(init.size(), 1u) << err;
    EXPECT_EQ(init[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x0C, 0xF6}));

    // The floor items of type 1's tower, named by their floors.
    const std::string tower = Node(Node(screens[0], "Pad_HeroTest"), "Wrap");
    const std::string floor3 = Node(tower, "3");
    ASSERT_FALSE(floor3.empty()) << screens[0];
    EXPECT_NE(Node(floor3, "Door").find("门1"), std::string::npos) << floor3;
    EXPECT_NE(Node(Node(tower, "2"), "Door").find("门3"), std::string::npos) << tower;
    EXPECT_NE(Node(Node(tower, "4"), "Door").find("门2"), std::string::npos) << tower;

    const auto enter = Frames(TrialSession::kEnterHero);
    ASSERT_EQ(enter.size(), 1u) << err;
    EXPECT_EQ(enter[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x0C, 0xFE, 0x08, 0x67}));

    const auto info = Frames(TrialSession::kBbtInfo);
    ASSERT_GE(info.size(), 1u) << err;
    EXPECT_EQ(info[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x0D, 0x0D}));
    // Under the BBT panel the floor's guide page hides its information block and leave button.
    EXPECT_TRUE(Node(Node(screens[1], "Pad_CopyGuide"), "GS_tower").empty()) << screens[1];
    const std::string bbt = Node(screens[1], "Pad_BaBieTa");
    ASSERT_FALSE(bbt.empty()) << screens[1];
    EXPECT_NE(Node(bbt, "CurnFloorLab").find("当前层数：2"), std::string::npos) << bbt;
    EXPECT_NE(Node(bbt, "Cell0").find("babiekelingqu"), std::string::npos) << bbt;

    const auto take = Frames(TrialSession::kReceiveFloor);
    ASSERT_EQ(take.size(), 1u) << err;
    EXPECT_EQ(take[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x0D, 0x09, 0x08, 0xF9, 0xD2, 0x01}));
    EXPECT_NE(Node(Node(screens[2], "Pad_BaBieTa"), "Cell0").find("babieyilingqu"), std::string::npos) << screens[2];

    // The tower's next floor (27003): the unanswered entry and the tap during its wait send one
    // request; ten seconds on the tip shows and the button takes the next, answered with the
    // floor's map and its guide.
    ASSERT_GE(screens.size(), 6u) << err << "\n" << out;
    const std::vector<uint8_t> towerFloor3{0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x0C, 0x8B, 0x08, 0xFB, 0xD2, 0x01};
    const auto entries = e2e::WireFrames(game.RawReceived(), peers::InstanceSession::kEnterInstance);
    EXPECT_EQ(entries, (std::vector<std::vector<uint8_t>>{towerFloor3, towerFloor3})) << err;
    EXPECT_EQ(Node(screens[3], "ToolPopTip").find("进入超时"), std::string::npos) << screens[3];
    EXPECT_NE(Node(screens[4], "ToolPopTip").find("进入超时，请稍后再试"), std::string::npos) << screens[4];
    const std::string guide = Node(Node(screens[5], "Pad_CopyGuide"), "GS_BaBieTa");
    ASSERT_FALSE(guide.empty()) << screens[5];
    EXPECT_NE(Node(guide, "MapName").find("通天塔第3层"), std::string::npos) << guide;
}

// The challenge tower's second left toggle shows its nine-floor view, filled from the floor shown
// (27002's chapter 2, floor 2 of 2, first cleared by 先锋); the view's cloak button hides the
// player's model and the first toggle hides the view again.
TEST_F(TrialRoad, ChallengeToggleShowsTheNineFloorView) {
    std::string out, err;
    ASSERT_EQ(RunClient("trial_nine.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    EXPECT_GE(Frames(TrialSession::kReqJct).size(), 1u) << err;
    const std::string nine = Node(Node(screens[0], "Pad_Challenge"), "NineContent");
    ASSERT_FALSE(nine.empty()) << screens[0];
    EXPECT_EQ(Node(screens[0], "ChallengePanle"), "") << screens[0];
    // The chapter's one floor names its tile, labelled, with the player's model standing on it.
    const std::string tile = Node(Node(nine, "FatherPos"), "2");
    ASSERT_FALSE(tile.empty()) << nine;
    EXPECT_NE(Node(tile, "Lab").find("\"第2层\""), std::string::npos) << tile;
    EXPECT_NE(Node(Node(tile, "ModelTrans"), "role_1_0(Clone)"), "") << tile;
    // Only the chapter's floors show: no tile stands there unnamed and without its label.
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ(Node(Node(nine, "FatherPos"), "Tile" + std::to_string(i)), "") << i << "\n" << nine;
    EXPECT_NE(Node(nine, "CarAnnMax").find("\"2/2层\""), std::string::npos) << nine;
    EXPECT_NE(Node(nine, "IndexLevel").find("sprite \"2\""), std::string::npos) << nine;
    EXPECT_NE(Node(nine, "FirstPassName").find("\"先锋\""), std::string::npos) << nine;
    EXPECT_NE(Node(nine, "ResetCnt").find("今日免费扫荡次数:"), std::string::npos) << nine;
    EXPECT_NE(Node(nine, "RestBuyCnt").find("VIP可购买扫荡次数:"), std::string::npos) << nine;
    EXPECT_NE(Node(Node(nine, "CloakBtn"), "Lab").find("披风"), std::string::npos) << nine;
    // The cloak button hides the model; the first toggle brings the floor view back instead.
    const std::string cloaked = Node(Node(screens[1], "Pad_Challenge"), "NineContent");
    ASSERT_FALSE(cloaked.empty()) << screens[1];
    EXPECT_EQ(Node(cloaked, "ModelTrans"), "") << cloaked;
    EXPECT_EQ(Node(Node(screens[2], "Pad_Challenge"), "NineContent"), "") << screens[2];
    EXPECT_NE(Node(Node(screens[2], "Pad_Challenge"), "ChallengePanle"), "") << screens[2];
}

// The challenge tower's next level (JCT_ID 2) asks a combat power of 1500, red for the role
// without one; its challenge, confirmed by finger, moves the player into the level's map (MAP_ID
// 3 of its row), where the level's entry opens the instance guide; the server holds the player
// there and got one entry.
TEST_F(TrialRoad, TheTowersChallengeEntersItsLevelsMap) {
    std::string out, err;
    ASSERT_EQ(RunClient("tower_enter.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string mark = Node(Node(screens[0], "Pad_Challenge"), "RightZhanLi");
    EXPECT_NE(mark.find("1500\""), std::string::npos) << mark;
    EXPECT_NE(screens[1].find("map 3 line 1"), std::string::npos) << screens[1];
    EXPECT_FALSE(Node(screens[1], "Pad_CopyGuide").empty()) << screens[1];
    EXPECT_EQ(peers::MapSession::MapOf(game), TrialSession::kJctMap);
    EXPECT_EQ(Frames(TrialSession::kEnterJct).size(), 1u) << err;
}

// The tower's and the hero trial's entries that the server never answers: each button waits for
// the answer, so the taps during the wait send nothing more, and the wait ends after ten seconds
// with the time-out tip. The hero trial opens with its arrow on the next floor.
TEST_F(TrialRoad, UnansweredTowerAndHeroEntriesSendOnceAndEndWithTheTimeOutTip) {
    std::string fault;
    ASSERT_TRUE(game.faults().AddFail(std::to_string(TrialSession::kEnterJct) + "=hang", fault)) << fault;
    ASSERT_TRUE(game.faults().AddFail(std::to_string(TrialSession::kEnterHero) + "=hang", fault)) << fault;
    std::string out, err;
    ASSERT_EQ(RunClient("trial_enter_wait.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << err << "\n" << out;
    const std::string kTimeout = "进入超时，请稍后再试";
    EXPECT_EQ(Node(screens[0], "ToolPopTip").find(kTimeout), std::string::npos) << screens[0];
    EXPECT_NE(Node(screens[1], "ToolPopTip").find(kTimeout), std::string::npos) << screens[1];
    EXPECT_EQ(e2e::WireFrames(game.RawReceived(), TrialSession::kEnterJct).size(), 1u) << "three taps, one entry";

    // The hero trial's next floor (3) carries the arrow.
    const std::string floor3 = Node(Node(Node(screens[2], "Pad_HeroTest"), "Wrap"), "3");
    ASSERT_FALSE(floor3.empty()) << screens[2];
    EXPECT_NE(Node(Node(floor3, "floor"), "Arrow").find("sprite \"arrow\""), std::string::npos) << floor3;
    // The door's wait ends with the time-out tip too.
    EXPECT_NE(Node(screens[4], "ToolPopTip").find(kTimeout), std::string::npos) << screens[4];
    EXPECT_EQ(e2e::WireFrames(game.RawReceived(), TrialSession::kEnterHero).size(), 1u)
        << "two taps on the door, one entry";
}

// A tower not begun (the trial's second type, no floor cleared): its items show the floors from
// the first up, none below it, each number on its own door; a finger on the first floor's door
// asks to challenge floor 1 of the tower's keeper, and cancelling sends nothing.
TEST_F(TrialRoad, ATowerNotBegunOffersItsFirstFloorNotFloorZero) {
    std::string out, err;
    ASSERT_EQ(RunClient("hero_floors.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    const std::string wrap = Node(Node(screens[0], "Tower2"), "Wrap");
    ASSERT_FALSE(wrap.empty()) << screens[0];
    for (const char* below : {" 0/\n", " -1/\n", " -2/\n"}) EXPECT_EQ(wrap.find(below), std::string::npos) << below << wrap;
    EXPECT_FALSE(Node(wrap, "1").empty()) << wrap;
    EXPECT_EQ(e2e::PiledCaptions(screens[0], "Pad_HeroTest"), "") << screens[0];
    EXPECT_NE(err.find("letthrough: UI Root/Pad_HeroTest: 0 controls behind it take a finger"), std::string::npos) << err;
    const std::string dialog = Node(screens[1], "ToolDialogTip");
    EXPECT_NE(dialog.find("确定挑战魔导第1层吗？"), std::string::npos) << dialog;
    EXPECT_EQ(dialog.find("第0层"), std::string::npos) << dialog;
    EXPECT_TRUE(Node(screens[2], "ToolDialogTip").empty()) << screens[2];
    EXPECT_TRUE(Frames(TrialSession::kEnterHero).empty()) << "a cancelled challenge enters nothing";
}

// The entered hero floor's guide page shows its information block: the floor, the time left and
// the first wave not yet cleared. A panel opened over it hides the block with the leave button;
// the panel's close button brings both back.
TEST_F(TrialRoad, TheFloorsInformationBlockHidesUnderAPanelAndComesBack) {
    std::string out, err;
    ASSERT_EQ(RunClient("tower_block.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    struct Case {
        size_t screen;
        bool shown;
    } cases[] = {{0, true}, {1, false}, {2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen);
        const std::string page = Node(Node(screens[c.screen], "Pad_CopyGuide"), "GS_tower");
        EXPECT_EQ(page.empty(), !c.shown) << screens[c.screen];
        if (!c.shown) continue;
        const std::string block = Node(page, "InfobgObj");
        EXPECT_NE(Node(block, "FloorName").find("剑圣试炼第3层"), std::string::npos) << page;
        // 01:35 left at the entry; the client's clock runs on (in real time) until the dump.
        EXPECT_NE(Node(block, "title").find("剩余时间：01:3"), std::string::npos) << page;
        EXPECT_NE(Node(block, "MonDetails0").find("[e74444]1/3"), std::string::npos) << page;
        EXPECT_NE(Node(page, "LeaveBtn").find("离开"), std::string::npos) << page;
    }
}

}  // namespace
