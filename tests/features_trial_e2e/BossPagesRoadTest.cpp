// The built game_client on map 1 against the login, world, instance, boss and trial sessions: the
// boss panel opens on its training page with a card per daily instance type; the gold instance's
// card (type 201, its first mode chosen) enters instance 20101. The Fuyin page shows both floors,
// its go button opens the ticket panel with the floor's ticket, and the confirmation enters floor
// 1, whose answer opens the instance guide on the land page with full energy, fifty minutes and
// both bosses refreshed.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BossSession.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/TrialSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

constexpr int64_t kPagesServerMs = 1767225600000LL;

class BossPagesRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kPagesServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::InstanceSession::Install(game, [] { return kPagesServerMs; });
        peers::BossSession::Install(game, [] { return kPagesServerMs; });
        peers::TrialSession::Install(game, [] { return kPagesServerMs; });
    }
};

TEST_F(BossPagesRoad, TrainingCardEnteredAndFuyinFloorEntered) {
    // The card's entry stays unanswered, so the road stays on the panel for the Fuyin page.
    std::string fault;
    ASSERT_TRUE(game.faults().AddFail(std::to_string(peers::InstanceSession::kEnterInstance) + "=hang:1", fault)) << fault;
    std::string out, err;
    ASSERT_EQ(RunClient("boss_pages_road.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;

    // The training page's cards: the experience instance first, then the gold one.
    const std::string cards = Node(Node(screens[0], "RightLiLian"), "Cards");
    ASSERT_FALSE(cards.empty()) << screens[0];
    EXPECT_NE(Node(cards, "card0").find("经验副本"), std::string::npos) << cards;
    EXPECT_NE(Node(cards, "card1").find("金币副本"), std::string::npos) << cards;

    const auto enter = e2e::WireFrames(game.RawReceived(), peers::InstanceSession::kEnterInstance);
    ASSERT_EQ(enter.size(), 1u) << err;
    EXPECT_EQ(enter[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x0C, 0x8B, 0x08, 0x85, 0x9D, 0x01}));

    // Both Fuyin floors by their maps' names.
    const std::string layers = Node(screens[1], "LayerGrid");
    ASSERT_FALSE(layers.empty()) << screens[1];
    EXPECT_NE(Node(layers, "1").find("封印禁地一层"), std::string::npos) << layers;
    EXPECT_NE(Node(layers, "2").find("封印禁地二层"), std::string::npos) << layers;

    // The ticket panel shows floor 1's ticket, item 1001.
    const std::string ticket = Node(screens[2], "EnterTicketPanel");
    ASSERT_FALSE(ticket.empty()) << screens[2];
    EXPECT_NE(Node(ticket, "DownName").find("小还丹"), std::string::npos) << ticket;

    const auto floor = e2e::WireFrames(game.RawReceived(), peers::TrialSession::kEnterZldt);
    ASSERT_EQ(floor.size(), 1u) << err;
    EXPECT_EQ(floor[0], (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x0C, 0xB4, 0x08, 0x01}));
    // The answer opens the guide on the land page: full energy for the 3,000 s stay and both
    // living bosses refreshed.
    const std::string land = Node(Node(screens[3], "Pad_CopyGuide"), "GS_FuyinJindi");
    ASSERT_FALSE(land.empty()) << screens[3];
    EXPECT_NE(Node(land, "EnergyLab").find("100/100"), std::string::npos) << land;
    // The client's server clock runs on from the last time the server gave it (the unanswered card
    // entry's wait moves the virtual clock on by its give-up time too), so the 3,000 s stay shows
    // within its first minute: minutes and seconds, the hours folded in (the page's unit test pins
    // 50:00 at 3,000 s).
    const std::string clock = Node(land, "TimeLab");
    EXPECT_TRUE(std::regex_search(clock, std::regex("label \"(50:00|49:[0-5][0-9])\""))) << land;
    for (const char* row : {"boss0", "boss1"}) {
        const std::string text = Node(Node(land, row), "TimeLab");
        EXPECT_NE(text.find("[198F4E]"), std::string::npos) << row << ": " << land;
        EXPECT_NE(text.find("已刷新"), std::string::npos) << row << ": " << land;
        // A finger finds each row's click area where the row shows.
        const std::string bg = std::string("UI Root/Pad_CopyGuide/GS_FuyinJindi/Info/TogGo1/BossSv/BossGrid/") + row + "/Bg";
        EXPECT_EQ(e2e::Aims(err, bg), std::vector<std::string>{"reached"}) << row;
    }
}

// The Fuyin page's rules panel closes by its close button; the ticket panel keeps a finger off the
// page behind it and closes by its cancel, entering nothing.
TEST_F(BossPagesRoad, TheFuyinRulesAndTicketPanelsCloseByTheirButtons) {
    std::string out, err;
    ASSERT_EQ(RunClient("fuyin_panels_close.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;
    EXPECT_FALSE(Node(screens[0], "TipPanel").empty()) << "the rules are open\n" << screens[0];
    EXPECT_NE(Node(Node(screens[0], "TipPanel"), "CloseBtn").find("关闭"), std::string::npos) << screens[0];
    EXPECT_TRUE(Node(screens[1], "TipPanel").empty()) << "closed by its button\n" << screens[1];
    EXPECT_FALSE(Node(screens[1], "FuyinBoss").empty()) << "the page stays\n" << screens[1];
    // The ticket panel over the page: the element button behind it takes no finger.
    EXPECT_FALSE(Node(screens[2], "EnterTicketPanel").empty()) << screens[2];
    EXPECT_TRUE(Node(screens[2], "MyProPanel").empty()) << "the backdrop took the finger\n" << screens[2];
    EXPECT_NE(Node(Node(screens[2], "EnterTicketPanel"), "CancelBtn").find("取消"), std::string::npos) << screens[2];
    EXPECT_TRUE(Node(screens[3], "EnterTicketPanel").empty()) << "cancelled\n" << screens[3];
    EXPECT_FALSE(Node(screens[3], "FuyinBoss").empty()) << screens[3];
    EXPECT_TRUE(e2e::WireFrames(game.RawReceived(), peers::TrialSession::kEnterZldt).empty()) << "nothing entered";
}

// The training page's enter button, answered: the panel closes and the player goes into the gold
// instance's map at the entry's position.
TEST_F(BossPagesRoad, TheTrainingCardsEntryGoesIntoTheInstance) {
    std::string out, err;
    ASSERT_EQ(RunClient("boss_daily_enter.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << err << "\n" << out;
    EXPECT_EQ(e2e::WireFrames(game.RawReceived(), peers::InstanceSession::kEnterInstance).size(), 1u) << err;
    EXPECT_NE(screens[0].find("map 3 line 1 server map 3"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("(500,500)"), std::string::npos) << screens[0];
    EXPECT_EQ(Node(screens[0], "Pad_Boss"), "") << screens[0];
}

}  // namespace
