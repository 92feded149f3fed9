// The built game_client on map 1 against the login, world and instance sessions, driven into the
// instance selection panel: the help-pet queues asked at start-up, the instance data asked on
// opening, the first card with its count and its locked second mode, the help tip while its
// button is held, a sweep of both entries left and the entry request, each checked in the dump
// and as the exact frames the stand-in received; the sweep window's buy button opening the mall.
#include <gtest/gtest.h>

#include <regex>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PetSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

constexpr int64_t kServerMs = 1767225600000LL;

// The login with the server time, the world session and the instance session whose clock reads
// instanceMs (0: the wall clock); withPets adds the pet session (no pets fought, the help queues answered).
class InstanceRunBase : public e2e::ClientRunFixture<> {
protected:
    void Start(int64_t instanceMs, bool withPets) {
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        if (withPets) peers::PetSession::Install(game, [] { return kServerMs; }, peers::PetSession::Options{0});
        peers::InstanceSession::ServerClock clock;
        if (instanceMs != 0) clock = [instanceMs] { return instanceMs; };
        instances = peers::InstanceSession::Install(game, std::move(clock));
    }
    std::shared_ptr<peers::InstanceSession::Record> instances;
};

class CopyMapE2e : public InstanceRunBase {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        Start(0, false);
    }
};

TEST_F(CopyMapE2e, ThePanelShowsTheCardsSweepsTheEntriesLeftAndEnters) {
    std::string out, err;
    ASSERT_EQ(RunClient("copymap_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    const size_t ask = wire.find("00 00 00 04 00 00 0C 81 ");
    const size_t sweep = wire.find("00 00 00 0B 00 00 0C 99 08 E7 4E 10 02 F5 01 ");
    const size_t enter = wire.find("00 00 00 07 00 00 0C 8B 08 F5 4E ");
    ASSERT_NE(ask, std::string::npos) << "opening asks for the instance data";
    ASSERT_NE(sweep, std::string::npos) << "sweep all: instance 10101, two runs, one card flip";
    ASSERT_NE(enter, std::string::npos) << "the entry of instance 10101";
    // The game-data start-up asks for every help-pet queue: operation 1, the help rows' kinds
    // 1, 2 and 200 in table order (08 01 12 04 01 02 C8 01 as scrambled on the wire).
    EXPECT_NE(wire.find("00 00 00 0C 00 00 2C B6 08 FD 12 04 01 01 C8 01 "), std::string::npos)
        << "the help-pet queues are asked for after the map entry";
    EXPECT_LT(ask, sweep);
    EXPECT_LT(sweep, enter);

    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 3u) << out;
    EXPECT_NE(dumps[0].find("试炼副本1/3"), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("20级"), std::string::npos) << "mode 2 locked at level 20";
    EXPECT_NE(dumps[0].find("[198F4E]10级可扫荡"), std::string::npos);
    // The chosen mode's drops: instance 10101's two items, each in its own reward cell.
    const std::string rewards = e2e::Node(dumps[0], "RewdItems");
    EXPECT_NE(rewards.find("icon_1001"), std::string::npos) << dumps[0];
    EXPECT_NE(rewards.find("icon_1006"), std::string::npos) << rewards;
    const std::string kHelp = "通关星级越高奖励越多";
    EXPECT_EQ(dumps[0].find(kHelp), std::string::npos) << "the help tip waits for a press";
    EXPECT_NE(dumps[1].find(kHelp), std::string::npos) << "held, the help button shows the normal toggle's help";
    // After the sweep: both runs listed by the result tip, the card used up, the help tip gone.
    const std::string& swept = dumps[2];
    EXPECT_NE(swept.find("试炼副本3/3"), std::string::npos) << swept;
    // The result tip lists both runs as they rise through its view: the first at the start, the
    // last at the end of the scroll.
    ASSERT_GE(dumps.size(), 4u) << out;
    EXPECT_NE(e2e::Node(swept, "ToolJctSaodangTip").find("第一次扫荡"), std::string::npos) << swept;
    EXPECT_NE(e2e::Node(dumps[3], "ToolJctSaodangTip").find("第二次扫荡"), std::string::npos) << dumps[3];
    EXPECT_NE(swept.find("x 1200"), std::string::npos);
    // The first run lists its card flip (the server's first card, item 1001) under its title.
    const std::string firstRun = e2e::Node(swept, "tempItem(Clone)");
    EXPECT_NE(e2e::Node(firstRun, "fanPaiTitleDes").find("翻牌奖励"), std::string::npos) << firstRun;
    EXPECT_NE(e2e::Node(firstRun, "FanPaiScroll").find("sprite \"icon_1001\""), std::string::npos) << firstRun;
    EXPECT_EQ(swept.find(kHelp), std::string::npos) << "released";
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos && line.find("instance") != std::string::npos)
            ADD_FAILURE() << line;
}

// The sweep window's buy button opens the sweep-item link (row 601: the shopping mall).
TEST_F(CopyMapE2e, TheSweepWindowsBuyButtonOpensTheShoppingMall) {
    std::string out, err;
    ASSERT_EQ(RunClient("copymap_buy_sweep.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 3u) << out;
    EXPECT_EQ(dumps[1].find("Pad_ShoppingMall"), std::string::npos) << "no mall before the tap";
    EXPECT_NE(dumps[1].find("购买扫荡券"), std::string::npos) << "the sweep window shows its buy button";
    EXPECT_NE(dumps[2].find("Pad_ShoppingMall"), std::string::npos) << dumps[2];
    EXPECT_EQ(err.find("link row 601"), std::string::npos) << err;
}

// The team tab lists the shown team instance (组队副本·狼穴); its team button, the tab's way in in
// place of the hidden solo enter button, opens the team panel.
TEST_F(CopyMapE2e, TheTeamTabShowsTheTeamInstanceAndItsTeamButtonOpensTheTeamPanel) {
    std::string out, err;
    ASSERT_EQ(RunClient("copymap_team.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 2u) << out;
    const std::string detail = e2e::Node(e2e::Node(dumps[0], "Pad_CopyMapNew"), "Detail");
    ASSERT_FALSE(detail.empty()) << dumps[0];
    // Instance 30101's two entries on its card, the team size and the team button.
    EXPECT_NE(e2e::Node(dumps[0], "card0").find("0/2"), std::string::npos) << dumps[0];
    EXPECT_NE(detail.find("2-5"), std::string::npos) << detail;
    EXPECT_NE(e2e::Node(detail, "TeamEnterBtn").find("组队进入"), std::string::npos) << detail;
    EXPECT_TRUE(e2e::Node(detail, "EnterMapBtn").empty()) << detail;
    EXPECT_FALSE(e2e::Node(dumps[1], "Pad_Team").empty()) << dumps[1];
}

}  // namespace

namespace {

// The entry the server never answers: the enter button waits, a tap during the wait sends
// nothing, and ten seconds on the wait ends with the time-out tip.
class CopyMapHang : public InstanceRunBase {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        Start(0, false);
        std::string fault;
        ASSERT_TRUE(game.faults().AddFail(std::to_string(peers::InstanceSession::kEnterInstance) + "=hang", fault))
            << fault;
    }
};

TEST_F(CopyMapHang, AnUnansweredEntryEndsWithTheTimeOutTipAndSendsOncePerWait) {
    std::string out, err;
    ASSERT_EQ(RunClient("copymap_hang.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 2u) << out;
    EXPECT_EQ(e2e::Node(dumps[0], "ToolPopTip").find("进入超时"), std::string::npos) << dumps[0];
    EXPECT_NE(e2e::Node(dumps[1], "ToolPopTip").find("进入超时，请稍后再试"), std::string::npos) << dumps[1];
    // Instance 10101 asked for by the first tap and by the tap after the wait; the tap during the
    // wait sent nothing.
    const std::vector<uint8_t> entry{0x00, 0x00, 0x00, 0x07, 0x00, 0x00, 0x0C, 0x8B, 0x08, 0xF5, 0x4E};
    EXPECT_EQ(e2e::WireFrames(game.RawReceived(), peers::InstanceSession::kEnterInstance),
              (std::vector<std::vector<uint8_t>>{entry, entry}))
        << e2e::Hex(game.RawReceived());
}

// The entry the server refuses with its error notice: the text shows, the button takes each
// next tap at once, and no time-out tip follows.
class CopyMapRefused : public InstanceRunBase {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        Start(0, false);
        std::string fault;
        ASSERT_TRUE(game.faults().AddFail(std::to_string(peers::InstanceSession::kEnterInstance) + "=500", fault))
            << fault;
    }
};

TEST_F(CopyMapRefused, ARefusedEntryShowsTheServersTextAndTheButtonTakesTheNextTap) {
    std::string out, err;
    ASSERT_EQ(RunClient("copymap_refused.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 2u) << out;
    EXPECT_NE(e2e::Node(dumps[0], "ToolPopTip").find("服务器繁忙，请稍后再试"), std::string::npos) << dumps[0];
    EXPECT_EQ(out.find("进入超时"), std::string::npos) << out;
    EXPECT_EQ(err.find("instance entry: the game server gave no answer"), std::string::npos) << err;
    // Each of the three taps asked again.
    EXPECT_EQ(e2e::WireFrames(game.RawReceived(), peers::InstanceSession::kEnterInstance).size(), 3u)
        << e2e::Hex(game.RawReceived());
}

}  // namespace

namespace {

// The run of one instance: the guide at entry, the end page after the kills and the result, and
// the way back to map 1 through the end page's leave button (the world and skill sessions: the
// wolf king of the last wave falls to the normal attack).
class CopyMapRun : public InstanceRunBase {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        Start(kServerMs + 60'000, false);
        peers::SkillSession::Install(game);
    }
};

// The map button enters as the entry button does, with one entry request of the chosen instance.
TEST_F(CopyMapRun, TheMapButtonSendsTheEntryAndTheGuideShowsTheFirstWave) {
    std::string out, err;
    ASSERT_EQ(RunClient("copymap_map.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 1u) << out;
    EXPECT_FALSE(e2e::Node(dumps[0], "Pad_CopyGuide").empty()) << dumps[0];
    EXPECT_NE(dumps[0].find("波次：[e74444]1/3"), std::string::npos) << dumps[0];
    const auto enters = e2e::WireFrames(game.RawReceived(), peers::InstanceSession::kEnterInstance);
    ASSERT_EQ(enters.size(), 1u) << e2e::Hex(game.RawReceived());
    EXPECT_EQ(e2e::Hex(enters[0]), "00 00 00 07 00 00 0C 8B 08 F5 4E ") << "instance 10101, no NPC";
}

TEST_F(CopyMapRun, TheGuideTheEndPageAndTheWayBack) {
    std::string out, err;
    const int rc = RunClient("copymap_run.txt", &out, &err);
    ASSERT_EQ(rc, 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 3u) << out;
    const std::string& guide = dumps[0];
    EXPECT_NE(guide.find("Pad_CopyGuide"), std::string::npos) << guide;
    EXPECT_NE(guide.find("波次：[e74444]1/3"), std::string::npos) << guide;
    EXPECT_NE(guide.find("试炼野狼：0/2"), std::string::npos) << "the wave's monster row";
    EXPECT_NE(guide.find("\"05:00\""), std::string::npos) << "the time left at entry";
    const std::string& ended = dumps[1];
    EXPECT_NE(ended.find("胜利底"), std::string::npos) << ended;
    EXPECT_NE(ended.find("秒后自动退出"), std::string::npos) << "the 20 s countdown runs";
    EXPECT_EQ(ended.find("波次："), std::string::npos) << "the guide closed";
    EXPECT_NE(dumps[2].find("Pad_MainGUI"), std::string::npos) << "the main screen is back";
    // Back on the map the left area shows the task page with its tab on; the instance's own
    // tabs (battle tips, boss rank, Mszc) are parked again.
    const std::string left = e2e::Node(dumps[2], "LeftInfon");
    EXPECT_FALSE(e2e::Node(left, "TaskInfo").empty()) << left;
    EXPECT_NE(e2e::Node(left, "TaskToggle").find("toggle on"), std::string::npos) << left;
    for (const char* tab : {"BattleTipsToggle", "BossHurtRankToggle", "MszcTipsToggle"})
        EXPECT_TRUE(e2e::Node(left, tab).empty()) << tab << "\n" << left;
    const std::string wire = e2e::Hex(game.RawReceived());
    const size_t enter = wire.find("00 00 00 07 00 00 0C 8B 08 F5 4E ");
    const size_t leave = wire.find("00 00 00 04 00 00 07 DF ", enter == std::string::npos ? 0 : enter);
    ASSERT_NE(enter, std::string::npos);
    ASSERT_NE(leave, std::string::npos) << "the end page's leave button sends the quit";
    EXPECT_NE(wire.find("00 00 00 06 00 00 07 D1 08 01 ", leave), std::string::npos) << "back to map 1";
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("instance") != std::string::npos || line.find("Pad_CopyGuide") != std::string::npos ||
             line.find("CopyEnd") != std::string::npos))
            ADD_FAILURE() << line;
}

}  // namespace

namespace {

// The help pets: the start-up's queue request is answered with the queue of help type 1 (pets 9
// and 8); entering instance 10101 (type 1) puts the queued pets of a grade above 2 beside the
// main player: pet 9's kind 401, not pet 8's kind 101 (grade 1).
class HelpPetRun : public InstanceRunBase {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        Start(kServerMs + 60'000, true);
    }
};

TEST_F(HelpPetRun, TheQueuedHelpPetsOfAGradeAboveTwoStandBesideThePlayerInTheInstance) {
    std::string out, err;
    ASSERT_EQ(RunClient("copymap_help.txt", &out, &err, "--screen-all"), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 2u) << out;
    EXPECT_EQ(dumps[0].find("- follower "), std::string::npos) << "no help pets on map 1";
    const std::string& inside = dumps[1];
    // The follower line "follower baobao id PET style STYLE of FIGHTER at X,Z".
    const std::regex helper(R"(- follower baobao id (\d+) style (\d+) of (\S+) at (-?[\d.]+),(-?[\d.]+))");
    std::vector<std::smatch> found;
    for (auto it = std::sregex_iterator(inside.begin(), inside.end(), helper); it != std::sregex_iterator(); ++it)
        found.push_back(*it);
    ASSERT_EQ(found.size(), 1u) << inside;
    EXPECT_EQ(found[0][1].str(), std::to_string(peers::PetSession::kHelpQueue[0]));
    EXPECT_EQ(found[0][2].str(), "180401") << "kind 401's model";
    EXPECT_EQ(found[0][3].str(), peers::LoginSession::kFighterId);
    // Beside the instance's entry (20, 20), where the player stood when they came (the entry's
    // auto-fight walks the player on towards the first wave, the pet a step behind).
    const std::regex player(R"(- player \S+ at (-?[\d.]+),(-?[\d.]+))");
    std::smatch at;
    ASSERT_TRUE(std::regex_search(inside, at, player)) << inside;
    const float dx = std::stof(found[0][4].str()) - 20.0f, dz = std::stof(found[0][5].str()) - 20.0f;
    EXPECT_LE(dx * dx + dz * dz, 2.0f * 2.0f + 0.01f) << found[0].str() << " / " << at.str();
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("help pet") != std::string::npos || line.find("PetPlay") != std::string::npos))
            ADD_FAILURE() << line;
}

}  // namespace
