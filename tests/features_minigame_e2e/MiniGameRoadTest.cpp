// The built game_client on map 1 against the login, world, bag and mini-game sessions. The quiz
// button asks for the questions and the rank list; the panel opens on the first question's
// answering window, answer B is tapped and goes out (bank id 3, choice 1) when the window closes.
// The fishing panel's cast carries the bait of the bag's first cell (2001); once the stand-in
// accepts it the step picture is "throwstick"; after the strike the reel is left alone, so the
// marker drifts out of every fast zone and the count-down runs out, which the role's privilege
// (level 12 against constant 181) makes a catch; 3.5 s later the catch is reported and the
// stand-in's reward (rows 1801 doubled by 1802) shows in the reward window.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MiniGameSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using Bytes = std::vector<uint8_t>;
using e2e::Node;
using e2e::Wire;
using peers::MiniGameSession;

constexpr int64_t kServerMs = 1767225600000LL;

class MiniGameRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        const auto clock = [] { return kServerMs; };
        peers::LoginSession::Install(game, clock, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Layout bag;
        // The rod 1011 waits in the bag beside the bait; the sword 401 is worn.
        bag.stacks = {{301, 1001, 3}, {302, 2001, 5}, {303, 1011, 1}};
        bagRecord = peers::BagSession::Install(game, clock, bag, {});
        minigames = MiniGameSession::Install(game, clock);
    }
    std::vector<MiniGameSession::Request> Requests() const {
        std::lock_guard<std::mutex> g(minigames->lock);
        return minigames->requests;
    }
    // The wire frames the stand-in got of one id, in order.
    std::vector<Bytes> FramesOf(int32_t id) const {
        std::vector<Bytes> out;
        for (const auto& r : Requests())
            if (r.id == id) out.push_back(Wire(r));
        return out;
    }
    std::shared_ptr<MiniGameSession::Record> minigames;
    std::shared_ptr<peers::BagSession::Record> bagRecord;
};

TEST_F(MiniGameRoad, QuizAnswerGoesOutAtTheWindowsEndAndTheFishingCatchIsReported) {
    std::string out, err;
    ASSERT_EQ(RunClient("quiz_fish.txt", &out, &err, "--screen-all"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 6u) << err << "\n" << out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("fish") != std::string::npos || line.find("Question") != std::string::npos ||
             line.find("quiz") != std::string::npos))
            ADD_FAILURE() << line;

    // The quiz button: the question list, then the rank list of page 0 (empty payloads).
    // (The map entry's dice board request comes before them.)
    std::vector<int32_t> quiz;
    for (const auto& r : Requests())
        if (r.id == MiniGameSession::kQuestion || r.id == MiniGameSession::kQuestionRank) quiz.push_back(r.id);
    ASSERT_GE(quiz.size(), 2u);
    EXPECT_EQ(quiz[0], MiniGameSession::kQuestion);
    EXPECT_EQ(quiz[1], MiniGameSession::kQuestionRank);
    EXPECT_EQ(FramesOf(MiniGameSession::kQuestion).at(0), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x1F, 0xF6}));
    EXPECT_EQ(FramesOf(MiniGameSession::kQuestionRank).at(0), (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x20, 0x0D}));
    // The board's state at map entry: the whole state of group 1 after the purchase rows were read.
    ASSERT_FALSE(FramesOf(MiniGameSession::kDragonInfo).empty());
    EXPECT_EQ(FramesOf(MiniGameSession::kDragonInfo)[0], (Bytes{0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x2B, 0x48, 0x08, 0x01, 0x18, 0x01}));
    const std::string answering = Node(screens[0], "AnswerPage");
    ASSERT_FALSE(answering.empty()) << screens[0];
    EXPECT_NE(answering.find("钓鱼需要准备什么？"), std::string::npos) << answering;
    EXPECT_NE(answering.find("(1/2)"), std::string::npos) << answering;
    EXPECT_NE(Node(Node(answering, "Answers"), "1").find("答案底（选中）"), std::string::npos) << answering;
    // Answer B of bank question 3, sent once as the window closed; single score.
    const std::vector<Bytes> answers = FramesOf(MiniGameSession::kGiveAnswer);
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0], (Bytes{0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x1F, 0xF8, 0x08, 0x03, 0x10, 0x01}));
    EXPECT_NE(Node(screens[1], "AnswerPage").find("回答正确"), std::string::npos) << screens[1];
    // Closing during the quiz puts its whole content away, the title with it.
    EXPECT_NE(Node(screens[1], "Pad_Question").find("答题"), std::string::npos) << screens[1];
    EXPECT_EQ(Node(screens[2], "Pad_Question").find("答题"), std::string::npos) << Node(screens[2], "Pad_Question");

    // The cast: Fishing 1 with bait 2001, one of it.
    const std::vector<Bytes> fishing = FramesOf(MiniGameSession::kDoFishing);
    ASSERT_GE(fishing.size(), 2u);
    EXPECT_EQ(fishing[0], (Bytes{0x00, 0x00, 0x00, 0x0B, 0x00, 0x00, 0x0B, 0xED, 0x08, 0xE7, 0x10, 0xD1, 0x0F, 0x01, 0x01}));
    EXPECT_NE(Node(screens[3], "Panel_Fish").find("throwstick"), std::string::npos) << screens[3];
    // The reel ran out with depth left; the privilege made it a catch, reported 3.5 s later.
    EXPECT_NE(Node(screens[4], "Panel_Fish").find("fishsucess"), std::string::npos) << screens[4];
    ASSERT_EQ(fishing.size(), 2u) << "one cast and one result";
    EXPECT_EQ(fishing[1], (Bytes{0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x0B, 0xED, 0x08, 0x02, 0x18, 0x01}));
    // Sitting down to fish puts the bag's rod on in the right weapon's place (one request, for
    // 303); while fishing the main player holds the rod, not the sword.
    std::vector<Bytes> putOn;
    {
        std::lock_guard<std::mutex> g(bagRecord->lock);
        for (const auto& r : bagRecord->requests)
            if (r.id == peers::BagSession::kEquipmentPutOn) putOn.push_back(r.payload);
    }
    ASSERT_EQ(putOn.size(), 2u) << "the rod for the run, the sword when it ends";
    EXPECT_EQ(putOn[0], (Bytes{0x08, 0xAF, 0x02, 0x10, 0x01})) << "rod 303 at place 1";
    // The panel's close ends the run: the sword worn before (401, back in the bag since the rod
    // went on) goes on again at its own place, and the player holds it instead of the rod.
    EXPECT_EQ(putOn[1], (Bytes{0x08, 0x91, 0x03, 0x10, 0x01})) << "sword 401 at place 1";
    ASSERT_GE(screens.size(), 7u) << out;
    const std::string after = Node(Node(screens[6], "Player"), "RightHand");
    EXPECT_NE(after.find("sword01(Clone)/"), std::string::npos) << Node(screens[6], "Player");
    EXPECT_EQ(after.find("fishrod01(Clone)/"), std::string::npos) << after;
    const std::string hand = Node(Node(screens[3], "Player"), "RightHand");
    EXPECT_NE(hand.find("fishrod01(Clone)/"), std::string::npos) << Node(screens[3], "Player");
    EXPECT_EQ(hand.find("sword01(Clone)/"), std::string::npos) << hand;
    // The stand-in's catch: 1801 (two of 1001, one of 1003) with 1802 (one more 1001) merged.
    const std::string tip = Node(screens[5], "ToolShowReward");
    EXPECT_NE(tip.find("icon_1001"), std::string::npos) << screens[5];
    EXPECT_NE(tip.find("label \"3\""), std::string::npos) << tip;
}

// The dice board from cell 1: the board's cells show their rows; one throw goes out for two taps
// while the die rolls; after the walk the die shows the stand-in's 3 and a throw less is left.
TEST_F(MiniGameRoad, TheDiceBoardShowsItsCellsAndSendsOneThrowForTwoTaps) {
    std::string out, err;
    ASSERT_EQ(RunClient("dice.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos && line.find("dice") != std::string::npos) ADD_FAILURE() << line;

    const std::string board = Node(screens[0], "Pad_PlayCraps");
    ASSERT_FALSE(board.empty()) << screens[0];
    // The demo board's rows on their cells: the reward at 5, the arrow at 8, the end row's reward
    // (its POS 40) on cell 32.
    const std::string cells = Node(board, "BoxTsm");
    EXPECT_NE(Node(Node(cells, "4"), "Icon").find("icon_1001"), std::string::npos) << cells;
    EXPECT_NE(Node(Node(cells, "4"), "Num").find("label \"2\""), std::string::npos) << cells;
    EXPECT_NE(Node(Node(cells, "7"), "Icon").find("向前箭头"), std::string::npos) << cells;
    // The cells' backgrounds and icons, the grade boxes and the die draw from the board's atlas.
    EXPECT_NE(Node(Node(cells, "7"), "Icon").find("atlas=PlayCraps_Atlas"), std::string::npos) << cells;
    EXPECT_NE(Node(board, "TouziSp").find("sprite \"1\" atlas=PlayCraps_Atlas"), std::string::npos) << board;
    EXPECT_NE(Node(cells, "0").find("sprite \"空格子\" atlas=PlayCraps_Atlas"), std::string::npos) << cells;
    EXPECT_NE(Node(Node(board, "BoxBtns"), "0").find("atlas=PlayCraps_Atlas"), std::string::npos) << board;
    EXPECT_NE(Node(Node(cells, "31"), "Num").find("label \"10\""), std::string::npos) << cells;
    EXPECT_NE(Node(board, "LeftTimesLab").find("剩余次数: 6"), std::string::npos) << board;

    const std::vector<Bytes> throws = FramesOf(MiniGameSession::kDragonStart);
    ASSERT_EQ(throws.size(), 1u) << "one throw for two taps";
    EXPECT_EQ(throws[0], (Bytes{0x00, 0x00, 0x00, 0x04, 0x00, 0x00, 0x2B, 0x4A}));
    // While the die rolls it shows its roll frames; after the walk the stand-in's 3 and one
    // throw less is left.
    EXPECT_NE(Node(Node(screens[1], "Pad_PlayCraps"), "TouziSp").find("sprite \"touzi_"), std::string::npos) << screens[1];
    const std::string after = Node(screens[2], "Pad_PlayCraps");
    EXPECT_NE(Node(after, "TouziSp").find("sprite \"3\""), std::string::npos) << after;
    EXPECT_NE(Node(after, "LeftTimesLab").find("剩余次数: 5"), std::string::npos) << after;
}

// The dice board's buy panel: the recharge button opens the recharge page of the mall through
// row 308 of the link table, and the buy panel closes.
TEST_F(MiniGameRoad, TheDiceBoardsRechargeButtonOpensTheRechargePage) {
    std::string out, err;
    ASSERT_EQ(RunClient("dice_charge.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string buy = Node(Node(screens[0], "Pad_PlayCraps"), "BuyPanel");
    ASSERT_FALSE(Node(buy, "ChargeBtn").empty()) << screens[0];
    EXPECT_TRUE(Node(buy, "GreyChargeBtn").empty()) << buy;
    const std::string mall = Node(screens[1], "Pad_ShoppingMall");
    ASSERT_FALSE(mall.empty()) << screens[1];
    EXPECT_NE(Node(Node(mall, "Tabs"), "charge").find("toggle on"), std::string::npos) << mall;
    EXPECT_TRUE(Node(screens[1], "BuyPanel").empty()) << screens[1];
    EXPECT_EQ(err.find("the link table has no row"), std::string::npos) << err;
    EXPECT_EQ(err.find("did not take the keyword"), std::string::npos) << err;
}

// The demo map's pond: the main screen's fishing icon comes when the player walks into it, goes
// when it steps out and comes again; a tap on it opens the fishing panel.
TEST_F(MiniGameRoad, WalkingIntoThePondShowsTheFishingIconWhichOpensTheFishingPanel) {
    std::string out, err;
    ASSERT_EQ(RunClient("pond.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << err << "\n" << out;
    // The player's cell on each screen ("at X,Z"), and whether the icon (its caption) shows.
    const auto cell = [](const std::string& screen) {
        const size_t at = screen.find("- player ");
        const size_t xy = at == std::string::npos ? at : screen.find(" at ", at);
        if (xy == std::string::npos) return std::pair<int, int>{-1, -1};
        const std::string rest = screen.substr(xy + 4, 24);
        return std::pair<int, int>{int(std::stof(rest)), int(std::stof(rest.substr(rest.find(',') + 1)))};
    };
    const auto inPond = [](std::pair<int, int> c) {
        return c.first >= 60 && c.first <= 69 && c.second >= 10 && c.second <= 17;
    };
    const auto iconShown = [](const std::string& screen) {
        return Node(Node(screen, "FishTipIcon"), "fishButton").find("label \"钓鱼\"") != std::string::npos;
    };
    const bool expected[] = {false, true, false, true};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(inPond(cell(screens[i])), expected[i]) << "screen " << i << ": " << cell(screens[i]).first << ","
                                                         << cell(screens[i]).second;
        EXPECT_EQ(iconShown(screens[i]), expected[i]) << "screen " << i << "\n" << Node(screens[i], "DownIcons");
    }
    EXPECT_FALSE(Node(screens[4], "Panel_Fish").empty()) << screens[4];
}

// Closed during a question the quiz hides only its content and keeps counting; its backdrop goes
// with the content, so the main screen it covered takes a finger again (the bag's button opens
// the bag).
TEST_F(MiniGameRoad, AQuizClosedDuringAQuestionLeavesTheMainScreenToTheFinger) {
    std::string out, err;
    ASSERT_EQ(RunClient("quiz_close.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string app = "UI Root/Pad_MainGUI/Group3/UpAllApp/Grid/App25_Bag";
    const std::vector<std::string> aims = e2e::Aims(err, app);
    ASSERT_EQ(aims.size(), 2u) << err;
    EXPECT_EQ(aims[0], "under the modal mask UI Root/Pad_Question/Hide") << "the open quiz covers the main screen";
    EXPECT_EQ(aims[1], "reached") << "after the close";
    // The quiz stays, its content gone.
    const std::string quiz = Node(screens[0], "Pad_Question");
    EXPECT_FALSE(quiz.empty()) << screens[0];
    EXPECT_TRUE(Node(quiz, "Hide").empty()) << quiz;
    // The finger's tap on the bag's button opened the bag.
    EXPECT_TRUE(Node(screens[0], "BagPage").empty()) << screens[0];
    EXPECT_FALSE(Node(screens[1], "BagPage").empty()) << screens[1];
}

}  // namespace
