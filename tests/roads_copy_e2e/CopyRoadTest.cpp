// The built game_client against the login, world, skill and instance sessions, by finger only: the
// main screen's instance app, the selection panel's enter button, instance 10101 played as the
// server plays it (its three waves of monsters spawned from its scene-monster rows, each killed by
// the normal attack), its end page with the stars of the time taken, the rewards and the reward
// cards over a backdrop that keeps the finger off the main screen, a card turned, and the way
// back to map 1 with the main screen whole; the guide's leave
// button and its dialog. Each road is checked in the dumps and in the frames the stand-in got.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/instance.pb.h"
#include "roads_copy_e2e/EndPageChecks.h"

namespace copyroad {

constexpr int64_t kServerMs = 1767225600000LL;

// The requests of one id the instance session recorded, parsed.
template <class Msg>
std::vector<Msg> Requests(peers::InstanceSession::Record& record, int32_t id) {
    std::vector<Msg> out;
    std::lock_guard<std::mutex> g(record.lock);
    for (const auto& r : record.requests) {
        if (r.id != id) continue;
        out.emplace_back();
        out.back().ParseFromArray(r.payload.data(), int(r.payload.size()));
    }
    return out;
}

// The main screen's parts the instance hid, each back on the map: the portrait, the chat, the
// app bar, the skill pad.
void ExpectMainScreenWhole(const std::string& dump) {
    const std::string main = e2e::Node(dump, "Pad_MainGUI");
    ASSERT_FALSE(main.empty()) << dump;
    for (const char* part : {"HeadInfo", "Chat", "UpAllApp", "SkillPad", "LeftInfon"})
        EXPECT_FALSE(e2e::Node(main, part).empty()) << part << " is not shown on the map\n" << main;
    EXPECT_EQ(dump.find("Pad_CopyGuide/"), std::string::npos) << "the guide stays over the map";
    EXPECT_EQ(dump.find("pad_CopyEnd/"), std::string::npos) << "the end page stays over the map";
}

class CopyRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        // The instance app opens at level 20.
        role.level = 30;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        // The demo's world: map 1's monsters come back after each kill and stay on map 1.
        peers::WorldSession::Options town;
        town.respawn = true;
        peers::WorldSession::Install(game, town);
        peers::SkillSession::Install(game);
        world = peers::FightSession::Install(game);
        instances = peers::InstanceSession::Install(game);
    }
    void ExpectNoInstanceErrors(const std::string& err) {
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);)
            if (line.find("[Error]") != std::string::npos &&
                (line.find("instance") != std::string::npos || line.find("CopyEnd") != std::string::npos ||
                 line.find("Pad_CopyGuide") != std::string::npos || line.find("FlogCard") != std::string::npos))
                ADD_FAILURE() << line;
    }
    std::shared_ptr<peers::FightSession::Record> world;
    std::shared_ptr<peers::InstanceSession::Record> instances;
};

TEST_F(CopyRoad, AnInstancePlayedByFingerFromItsEntryToItsEndPageAndBack) {
    std::string out, err;
    ASSERT_EQ(RunClient("copy_run.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 7u) << out;

    // Inside: the guide's first wave, its two monsters in the world and none of the next wave.
    const std::string& wave1 = dumps[1];
    EXPECT_NE(wave1.find("map 3 line 1"), std::string::npos) << wave1;
    EXPECT_NE(wave1.find("试炼野狼：0/2"), std::string::npos) << wave1;
    const std::string monsters = e2e::Node(wave1, "MonsterManager");
    for (size_t i : {0u, 1u})
        EXPECT_FALSE(e2e::Node(monsters, peers::InstanceSession::SpawnFighter(i)).empty())
            << peers::InstanceSession::SpawnFighter(i) << "\n" << wave1;
    EXPECT_TRUE(e2e::Node(monsters, peers::InstanceSession::SpawnFighter(2)).empty()) << "the second wave waits for the first";
    // The instance's around data is its own: none of map 1's monsters stands in it.
    for (size_t i : {1u, 2u, 3u})
        EXPECT_TRUE(e2e::Node(e2e::Node(dumps[i], "MonsterManager"), peers::WorldSession::kMonster.fighterId).empty())
            << dumps[i];
    // The second wave: the guide counts it, its monsters came with it.
    const std::string& wave2 = dumps[2];
    EXPECT_NE(wave2.find("试炼山贼："), std::string::npos) << wave2;
    EXPECT_FALSE(e2e::Node(e2e::Node(wave2, "MonsterManager"), peers::InstanceSession::SpawnFighter(2)).empty()) << wave2;

    // The last wave: the wolf king alone, whom the auto-fight leaves to the finger.
    EXPECT_NE(dumps[3].find("试炼狼王：0/1"), std::string::npos) << dumps[3];
    // The end page: won, three stars (cleared well within 60 s), the figures and the cards.
    const std::string end = e2e::Node(dumps[4], "simplePanel");
    ASSERT_FALSE(end.empty()) << dumps[4];
    EXPECT_NE(end.find("胜利底"), std::string::npos) << end;
    EXPECT_NE(end.find("秒后自动退出"), std::string::npos) << end;
    EXPECT_NE(e2e::Node(end, "expValue").find("1200"), std::string::npos) << end;
    EXPECT_NE(e2e::Node(end, "goldValue").find("300"), std::string::npos) << end;
    EXPECT_NE(e2e::Node(end, "KillNum").find("x5"), std::string::npos) << end;
    const std::string stars = e2e::Node(end, "StarObj");
    for (const char* star : {"Star0/", "Star1/", "Star2/"}) EXPECT_NE(stars.find(star), std::string::npos) << star << stars;
    // Over the battle map the end page keeps every finger off the main screen, its title at the top.
    e2e::ExpectEndPageKeepsTheFinger(dumps[4], err);
    const std::vector<std::string> attack = e2e::Aims(err, "UI Root/Pad_MainGUI/SkillArea/SkillPad/skill0/btn_skill");
    ASSERT_EQ(attack.size(), 1u) << err;
    EXPECT_EQ(attack[0], "under the modal mask UI Root/pad_CopyEnd/simplePanel/Mask");
    const std::string cards = e2e::Node(end, "Cards");
    ASSERT_FALSE(cards.empty()) << "the won run offers its reward cards\n" << end;
    EXPECT_NE(e2e::Node(cards, "Card0").find("免费"), std::string::npos) << cards;
    // The turned card shows its reward (card place 0: item 1001); the others now cost 10.
    const std::string turned = e2e::Node(e2e::Node(dumps[5], "simplePanel"), "Cards");
    EXPECT_NE(e2e::Node(turned, "Card0").find("icon_1001"), std::string::npos) << turned;
    EXPECT_NE(e2e::Node(turned, "Card1").find("\"10\""), std::string::npos) << turned;

    // Back on map 1 with the main screen whole; the money bar holds the run's gold, which the
    // server credited and synced.
    EXPECT_NE(dumps[6].find("scene 3d 1 land_xsc"), std::string::npos) << dumps[6];
    ExpectMainScreenWhole(dumps[6]);
    const std::string gold = std::to_string(peers::BagSession::kGold + peers::InstanceSession::kGold);
    EXPECT_NE(e2e::Node(dumps[6], "GoldLabel").find("label \"" + gold + "\""), std::string::npos) << dumps[6];

    // What the stand-in got: the entry of 10101, the blows inside (every monster's hit points
    // spent), none for the world's monster, the card at place 0, the quit.
    const auto enters = Requests<Com::Message::C_ENTER_INSTANCE>(*instances, peers::InstanceSession::kEnterInstance);
    ASSERT_EQ(enters.size(), 1u);
    EXPECT_EQ(enters[0].instanceid(), peers::InstanceSession::kClearedInstance);
    {
        std::lock_guard<std::mutex> g(instances->lock);
        EXPECT_TRUE(instances->ended);
        EXPECT_EQ(instances->stars, 3) << instances->costSeconds << " s";
        for (int32_t hp : instances->hp) EXPECT_EQ(hp, 0);
        EXPECT_EQ(instances->cards, std::vector<int32_t>{0});
    }
    // At least the six blows the five monsters take (the auto-fight's and the finger's).
    EXPECT_GE(e2e::WireFrames(game.RawReceived(), peers::InstanceSession::kReleaseSkill).size(), 6u);
    EXPECT_TRUE(world->releases.empty()) << "a blow inside the instance reached the world's fight";
    const auto cardsAsked =
        Requests<Com::Message::C_GET_INSTANCE_CARDREWARD>(*instances, peers::InstanceSession::kGetCardReward);
    ASSERT_EQ(cardsAsked.size(), 1u);
    EXPECT_EQ(cardsAsked[0].pos(), 0);
    const std::string wire = e2e::Hex(game.RawReceived());
    const size_t quit = wire.find("00 00 00 04 00 00 07 DF ");
    ASSERT_NE(quit, std::string::npos) << "the end page's leave button sends the quit";
    ExpectNoInstanceErrors(err);
}

TEST_F(CopyRoad, TheGuidesLeaveButtonAsksAndItsDialogLeadsBackToTheMap) {
    std::string out, err;
    ASSERT_EQ(RunClient("copy_leave.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 3u) << out;
    const std::string dialog = e2e::Node(dumps[0], "ToolDialogTip");
    EXPECT_NE(dialog.find("确定离开副本吗？"), std::string::npos) << dumps[0];
    // Closed: still inside, the dialog gone, nothing sent.
    EXPECT_NE(dumps[1].find("map 3 line 1"), std::string::npos) << dumps[1];
    EXPECT_EQ(dumps[1].find("确定离开副本吗？"), std::string::npos) << dumps[1];
    // Confirmed: back on map 1, whole.
    EXPECT_NE(dumps[2].find("scene 3d 1 land_xsc"), std::string::npos) << dumps[2];
    ExpectMainScreenWhole(dumps[2]);
    EXPECT_EQ(e2e::WireFrames(game.RawReceived(), peers::InstanceSession::kQuitMap).size(), 1u)
        << "the close sent a quit, or the OK none";
    ExpectNoInstanceErrors(err);
}

}  // namespace copyroad

namespace copyroad {

TEST_F(CopyRoad, TheSweepWindowShowsOnlyWhatItCanFillAndItsFlipCost) {
    std::string out, err;
    ASSERT_EQ(RunClient("copy_sweep.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 2u) << out;
    const std::string window = e2e::Node(dumps[0], "ShaoDangObj");
    ASSERT_FALSE(window.empty()) << dumps[0];
    EXPECT_NE(window.find("消耗扫荡券×1"), std::string::npos) << window;
    // 10101 takes no entry ticket: no ticket icon and no empty count.
    EXPECT_TRUE(e2e::Node(window, "SweepNeedItemCount").empty()) << window;
    EXPECT_TRUE(e2e::Node(window, "SweepgNeedItemSprIcon").empty()) << window;
    // The paid flip: its caption, unticked it costs nothing, ticked its price of 10.
    const std::string flip = e2e::Node(window, "FuFei");
    EXPECT_NE(flip.find("额外付费翻牌一次，消耗绑钻"), std::string::npos) << flip;
    EXPECT_NE(e2e::Node(flip, "NeedYbLab").find("0\""), std::string::npos) << flip;
    EXPECT_NE(e2e::Node(e2e::Node(dumps[1], "FuFei"), "NeedYbLab").find("10\""), std::string::npos) << dumps[1];
}

}  // namespace copyroad

namespace copyroad {

// The stars of a run by the time it took against 10101's limits (60 and 120 s): the server's
// clock reads the entry's moment first, then that moment plus the run's seconds.
struct StarsCase {
    const char* name;
    int64_t seconds;
    int32_t stars;
};

class CopyStars : public e2e::ClientRunFixture<::testing::TestWithParam<StarsCase>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = 30;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::SkillSession::Install(game);
        peers::FightSession::Install(game);
        auto calls = std::make_shared<int>(0);
        const int64_t later = GetParam().seconds * 1000;
        instances = peers::InstanceSession::Install(game, [calls, later] { return kServerMs + ((*calls)++ ? later : 0); });
    }
    std::shared_ptr<peers::InstanceSession::Record> instances;
};

TEST_P(CopyStars, TheEndPageShowsTheStarsOfTheTimeTaken) {
    const StarsCase& c = GetParam();
    std::string out, err;
    ASSERT_EQ(RunClient("copy_run.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 5u) << out;
    const std::string end = e2e::Node(dumps[4], "simplePanel");
    const std::string stars = e2e::Node(end, "StarObj");
    for (int32_t i = 0; i < 3; ++i)
        EXPECT_EQ(stars.find("Star" + std::to_string(i) + "/") != std::string::npos, i < c.stars) << i << "\n" << end;
    // Only a three-star clear may be swept.
    EXPECT_EQ(end.find("三星通关，可扫荡") != std::string::npos, c.stars == 3) << end;
    std::lock_guard<std::mutex> g(instances->lock);
    EXPECT_EQ(instances->stars, c.stars);
    EXPECT_EQ(instances->costSeconds, c.seconds);
}

INSTANTIATE_TEST_SUITE_P(Times, CopyStars,
                         ::testing::Values(StarsCase{"Quick", 30, 3}, StarsCase{"Slower", 90, 2},
                                           StarsCase{"Slow", 200, 1}),
                         [](const ::testing::TestParamInfo<StarsCase>& i) { return std::string(i.param.name); });

}  // namespace copyroad
