// The built game_client on map 1 at 18:29:00 (server time, UTC) against the login, world and boss
// sessions, with the stone demon 1201 followed in the stored settings: after the map entry the
// death times are asked and the stand-in answers 1201 dead an hour ago; the notice shows its name
// and the last minute before its 18:30 revival, and the go-to button opens the boss panel. The
// pushed batch of auctions 7 and 8 is fetched one after the other; the pushed damage rank of the
// wolf king (HP 1000) shows on the main screen's rank tab.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "features_boss_e2e/CaptionSpots.h"
#include "peers/gameserver/BossSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

// 2026-01-01 18:29:00 UTC.
constexpr int64_t kServerMs = 1767225600000LL + (18 * 3600 + 29 * 60) * 1000LL;

class BossRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        setenv("TZ", "UTC0", 1);  // the revival points are read in the client's local time
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        game.clock().SetStartMs(kServerMs);  // the client starts there too
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BossSession::Options options;
        options.auctionIds = {7, 8};
        options.pushRank = true;
        bosses = peers::BossSession::Install(game, [] { return kServerMs; }, options);
        std::filesystem::create_directories(tmp / "data");
        std::ofstream(tmp / "data" / "settings.json")
            << R"({"version": 1, "entries": {"1_9001_bossattention_1201": {"int": 1201}}})";
    }
    std::shared_ptr<peers::BossSession::Record> bosses;
};

// The countdown number of the notice's time label ("<n>秒" or the like), -1 when none.
int Countdown(const std::string& node) {
    const size_t at = node.find(" time/");
    if (at == std::string::npos) return -1;
    const size_t text = node.find('"', at);
    if (text == std::string::npos) return -1;
    return std::atoi(node.c_str() + text + 1);
}

TEST_F(BossRoad, TheFollowedBossIsAnnouncedAndTheAuctionChainFetched) {
    std::string out, err;
    EXPECT_EQ(RunClient("boss_attention.txt", &out, &err), 0) << err;
    const std::string wire = e2e::Hex(game.RawReceived());
    EXPECT_NE(wire.find("00 00 00 04 00 00 0B BF "), std::string::npos) << "the death times are asked";
    const size_t first = wire.find("00 00 00 06 00 00 0B DE 08 07 ");
    const size_t second = wire.find("00 00 00 06 00 00 0B DE 08 08 ");
    ASSERT_NE(first, std::string::npos) << "the batch's first auction";
    ASSERT_NE(second, std::string::npos) << "the second one, after the first answer";
    EXPECT_LT(first, second);
    EXPECT_EQ(e2e::WireFrames(game.RawReceived(), 3038).size(), 2u) << "no auction asked twice";

    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 3u) << out;
    const std::string notice = e2e::Node(dumps[0], "ToolBossAttention");
    ASSERT_FALSE(notice.empty()) << dumps[0];
    EXPECT_NE(notice.find("石魔"), std::string::npos) << notice;
    EXPECT_NE(notice.find("sprite \"BOSS_shimo\""), std::string::npos) << "the boss's head";
    // The close button shows its face, drawn from the tip manager's atlas.
    EXPECT_NE(e2e::Node(notice, "CloseBtn").find("sprite \"btn_close\" atlas=TipsManager_Atlas"), std::string::npos)
        << notice;
    const int left = Countdown(notice);
    EXPECT_GE(left, 1) << notice;
    EXPECT_LE(left, 60) << notice;
    EXPECT_TRUE(e2e::Node(dumps[0], "Pad_Boss").empty()) << "the panel opens only on the go-to button";
    // Rows of 600 and 1 damage against 1000 hit points: the second is below 0.2 % and hides; the
    // own 5 damage is rank 3, and the 1 % tier needs 5 more.
    const std::string rank = e2e::Node(dumps[1], "BossHurtRankObj");
    ASSERT_FALSE(rank.empty()) << dumps[1];
    EXPECT_NE(rank.find("狂战"), std::string::npos) << rank;
    EXPECT_EQ(rank.find("路人"), std::string::npos) << rank;
    EXPECT_NE(rank.find("我的排名：第3名 伤害：5\""), std::string::npos) << rank;
    EXPECT_NE(rank.find("再造成5伤害可获得下一档奖励"), std::string::npos) << rank;
    EXPECT_FALSE(e2e::Node(dumps[2], "Pad_Boss").empty()) << dumps[2];
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("boss") != std::string::npos || line.find("auction") != std::string::npos ||
             line.find("AUCTION") != std::string::npos))
            ADD_FAILURE() << line;
}

// The boss panel on map 1: opening it asks for the last auctions, the death times, the Shenji
// towers (type 13) and the hunter bosses in this order; the page link brings the wild page,
// which selects the stone demon, asks for its last killer (1201) and shows the answer's killer;
// its attention toggle stores the boss under the role's attention key. The Shenji page opens on
// floor 3; its challenge and the ticket confirmation ask to enter the floor, and the answer opens
// the guide with the floor's page, the living saintess first with her count.
template <class Base = ::testing::Test>
class BossPanelRoadBase : public e2e::ClientRunFixture<Base> {
protected:
    void SetUp() override {
        e2e::ClientRunFixture<Base>::SetUp();
        setenv("TZ", "UTC0", 1);
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        this->game.clock().SetStartMs(kServerMs);  // the client starts there too
        peers::LoginSession::Install(this->game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(this->game);
        peers::BossSession::Install(this->game, [] { return kServerMs; });
    }
};
using BossPanelRoad = BossPanelRoadBase<>;

TEST_F(BossPanelRoad, ThePanelAsksItsDataAndTheWildPageFollowsTheStoneDemon) {
    std::string out, err;
    EXPECT_EQ(RunClient("boss_panel.txt", &out, &err), 0) << err;
    const std::string wire = e2e::Hex(game.RawReceived());
    const size_t last15 = wire.find("00 00 00 04 00 00 0B E3 ");
    ASSERT_NE(last15, std::string::npos) << "the last auctions";
    const size_t dead = wire.find("00 00 00 04 00 00 0B BF ", last15);
    const size_t towers = wire.find("00 00 00 06 00 00 0C B2 08 0D ", last15);
    const size_t hunters = wire.find("00 00 00 04 00 00 0D F4 ", last15);
    ASSERT_NE(dead, std::string::npos) << "the death times after the auctions";
    ASSERT_NE(towers, std::string::npos) << "the Shenji towers";
    ASSERT_NE(hunters, std::string::npos) << "the hunter bosses";
    EXPECT_LT(dead, towers);
    EXPECT_LT(towers, hunters);
    EXPECT_NE(wire.find("00 00 00 07 00 00 0D CC 08 B1 09 ", hunters), std::string::npos) << "the stone demon's killer asked";

    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 2u) << out;
    const std::string killer = e2e::Node(dumps[0], "LastKillWildBossPlayer");
    EXPECT_NE(killer.find("猎手"), std::string::npos) << dumps[0];
    EXPECT_NE(e2e::Node(dumps[0], "BossGrid").find("石魔"), std::string::npos) << "the wild list's stone demon";
    std::ifstream settings(tmp / "data" / "settings.json");
    std::stringstream text;
    text << settings.rdbuf();
    EXPECT_TRUE(std::regex_search(text.str(), std::regex(R"(_9001_bossattention_1201"\s*:\s*\{\s*"int"\s*:\s*1201)")))
        << text.str();

    EXPECT_NE(wire.find("00 00 00 09 00 00 0F AD 08 D1 0F 10 68 ", hunters), std::string::npos) << "the killer 2001 looked up";
    ASSERT_GE(dumps.size(), 4u) << out;
    const std::string floors = e2e::Node(dumps[2], "FloorBtnGrid");
    EXPECT_NE(floors.find("3/"), std::string::npos) << "floor 3's button: " << floors;
    EXPECT_NE(e2e::Node(dumps[2], "ShenJiBossName").find("神迹宝箱"), std::string::npos) << "the kind-21 monster first";
    const size_t enter = wire.find("00 00 00 06 00 00 0C B4 08 03 ", hunters);
    EXPECT_NE(enter, std::string::npos) << "the floor's entry";
    const std::string page = e2e::Node(dumps[3], "ShenjiInfoGrid");
    ASSERT_FALSE(page.empty()) << dumps[3];
    const size_t saint = page.find("圣女"), guard = page.find("神迹守卫");
    ASSERT_NE(saint, std::string::npos) << page;
    EXPECT_LT(saint, guard) << page;
    EXPECT_NE(page.find("1个"), std::string::npos) << "the saintess's count: " << page;
}

// The world page as the panel ships: every caption on a place of its own (the fixed texts sit on
// the tabs, buttons and toggles they name, none piled in a corner), nothing of the main screen
// behind the panel takes a finger. The auction log lies over the page with a mask: a finger on
// the page's tab or challenge button meets the mask; a tap on the mask
// leaves the log open, its close button takes it away.
TEST_F(BossPanelRoad, CaptionsStandApartAndTheAuctionLogKeepsTheFingerOffWhatLiesBehind) {
    std::string out, err;
    ASSERT_EQ(RunClient("boss_captions.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 4u) << err << "\n" << out;
    const std::string page = e2e::Node(dumps[0], "Pad_Boss");
    ASSERT_FALSE(e2e::Node(page, "RightWorld").empty()) << page;
    EXPECT_EQ(e2e::PiledCaptions(dumps[0], "Pad_Boss"), "") << page;
    EXPECT_NE(e2e::Node(page, "dropToggle").find("label \"掉落奖励\""), std::string::npos) << page;
    EXPECT_NE(e2e::Node(e2e::Node(page, "Tabs"), "WorldBoss").find("label \"世界首领\""), std::string::npos) << page;
    // Before the log and with it open.
    const std::string none = "letthrough: UI Root/Pad_Boss: 0 controls behind it take a finger";
    const size_t first = err.find(none);
    ASSERT_NE(first, std::string::npos) << err;
    EXPECT_NE(err.find(none, first + 1), std::string::npos) << err;

    const std::string log = e2e::Node(dumps[1], "HistorySalePanel");
    ASSERT_FALSE(log.empty()) << dumps[1];
    EXPECT_NE(log.find("label \"拍卖记录\""), std::string::npos) << log;
    for (const char* behind : {"UI Root/Pad_Boss/Tabs/LiLian", "UI Root/Pad_Boss/RightWorld/WorldChallengeBtn"}) {
        const std::vector<std::string> aims = e2e::Aims(err, behind);
        ASSERT_EQ(aims.size(), 1u) << behind << "\n" << err;
        EXPECT_NE(aims[0].find("HistorySalePanel/Mask"), std::string::npos) << behind << ": " << aims[0];
    }
    EXPECT_EQ(e2e::Aims(err, "UI Root/Pad_Boss/HistorySalePanel/CloseBtn"), std::vector<std::string>{"reached"}) << err;
    EXPECT_FALSE(e2e::Node(dumps[2], "HistorySalePanel").empty()) << "a tap beside the log leaves it open\n" << dumps[2];
    EXPECT_TRUE(e2e::Node(dumps[3], "HistorySalePanel").empty()) << dumps[3];
    EXPECT_FALSE(e2e::Node(dumps[3], "Pad_Boss").empty()) << dumps[3];
}

// One page's kill-history overlay as the panel ships: the script that walks it, the page, the
// overlay, and the request asking the stand-in for the page's killer (empty where the page asks
// nobody: the Shenji page reads its killer from the tower report, which names none here).
struct KillHistoryPage {
    const char* name;     // as its killer label names it
    const char* script;
    const char* page;     // its node's name
    const char* overlay;  // path
    const char* ask;      // the killer request on the wire
};

void PrintTo(const KillHistoryPage& c, std::ostream* os) { *os << c.name << " page"; }

std::string LastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

class KillHistoryRoad : public BossPanelRoadBase<::testing::TestWithParam<KillHistoryPage>> {};

// A finger on the page's kill-history button opens the overlay over the page, the stand-in's
// killer staying on it. The overlay holds the finger: its close button is the first thing a finger
// meets there, a finger at the model or the tabs meets its mask, nothing behind it takes a
// finger, and a tap on the world tab's spot leaves the page and the overlay as they were. Once
// the close button has taken the overlay away, the killer button looks up 2001. A page that asks
// nobody never looks anyone up.
TEST_P(KillHistoryRoad, TheOverlayOpensByItsButtonAndHoldsTheFingerUntilItsClose) {
    const KillHistoryPage& c = GetParam();
    const std::string overlayName = LastName(c.overlay), killer = "LastKill" + std::string(c.name) + "BossPlayer";
    const bool asks = *c.ask != 0;
    std::string out, err;
    EXPECT_EQ(RunClient(c.script, &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 3u) << err << "\n" << out;

    const std::string overlay = e2e::Node(dumps[0], overlayName);
    ASSERT_FALSE(overlay.empty()) << dumps[0];
    EXPECT_NE(overlay.find("label \"历史击杀\""), std::string::npos) << overlay;
    EXPECT_NE(e2e::Node(overlay, "CloseBtn").find("label \"关闭\""), std::string::npos) << overlay;
    if (asks) EXPECT_NE(e2e::Node(dumps[0], killer).find("猎手"), std::string::npos) << dumps[0];
    EXPECT_EQ(e2e::Aims(err, std::string(c.overlay) + "/CloseBtn"), std::vector<std::string>{"reached"}) << err;
    const std::vector<std::string> model = e2e::Aims(err, "UI Root/Pad_Boss/ModelDrag");
    ASSERT_EQ(model.size(), 1u) << err;
    EXPECT_NE(model[0].find(std::string(c.overlay) + "/Mask"), std::string::npos) << model[0];
    const std::vector<std::string> tab = e2e::Aims(err, "UI Root/Pad_Boss/Tabs/WorldBoss");
    ASSERT_EQ(tab.size(), 1u) << err;
    EXPECT_NE(tab[0].find(std::string(c.overlay) + "/Mask"), std::string::npos) << tab[0];
    EXPECT_NE(err.find("letthrough: " + std::string(c.overlay) + ": 0 controls behind it take a finger"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find("layout: " + std::string(c.overlay) + ": 0 layout faults"), std::string::npos) << err;

    // The tap on the world tab's spot met the mask: the page and its overlay stay up.
    EXPECT_FALSE(e2e::Node(dumps[1], overlayName).empty()) << dumps[1];
    const std::string page = e2e::Node(dumps[1], c.page);
    ASSERT_FALSE(page.empty()) << dumps[1];
    EXPECT_TRUE(e2e::Node(e2e::Node(dumps[1], "Pad_Boss"), "RightWorld").empty()) << dumps[1];
    if (asks) EXPECT_NE(e2e::Node(page, killer).find("猎手"), std::string::npos) << page;

    EXPECT_TRUE(e2e::Node(dumps[2], overlayName).empty()) << dumps[2];
    EXPECT_FALSE(e2e::Node(dumps[2], c.page).empty()) << dumps[2];

    // Every ask is for the page's boss's killer; the killer was looked up once, after the overlay
    // had gone.
    const std::vector<std::vector<uint8_t>> asked = e2e::WireFrames(game.RawReceived(), 3532);
    const std::vector<std::vector<uint8_t>> lookups = e2e::WireFrames(game.RawReceived(), 4013);
    if (!asks) {
        EXPECT_TRUE(asked.empty());
        EXPECT_TRUE(lookups.empty()) << "no killer known, nobody looked up";
        return;
    }
    ASSERT_FALSE(asked.empty());
    for (const auto& ask : asked) EXPECT_EQ(e2e::Hex(ask), c.ask);
    ASSERT_EQ(lookups.size(), 1u);
    EXPECT_EQ(e2e::Hex(lookups[0]), "00 00 00 09 00 00 0F AD 08 D1 0F 10 68 ") << "the killer 2001 looked up";
}

INSTANTIATE_TEST_SUITE_P(
    Pages, KillHistoryRoad,
    ::testing::Values(
        KillHistoryPage{"Wild", "boss_kill_history.txt", "RightWildBoss", "UI Root/Pad_Boss/WildHistoryKillPanel",
                        "00 00 00 07 00 00 0D CC 08 B1 09 "},
        KillHistoryPage{"Digong", "boss_kill_history_digong.txt", "RightDigongBoss",
                        "UI Root/Pad_Boss/RightDigongBoss/DigongHistoryKillPanel", "00 00 00 07 00 00 0D CC 08 F9 0A "},
        KillHistoryPage{"ShenJi", "boss_kill_history_shenji.txt", "ShenJiBoss",
                        "UI Root/Pad_Boss/ShenJiBoss/ShenJiHistoryKillPanel", ""}),
    [](const ::testing::TestParamInfo<KillHistoryPage>& info) { return std::string(info.param.name); });

}  // namespace
