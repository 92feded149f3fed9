// The built game_client against the login, world and PvP sessions, by finger only, with the
// server put on a day of its life: before the third day the main screen's arena app tells when
// the arena opens and opens nothing; on the third day it opens the PvP panel, whose point award
// is claimed, whose ladder challenges are fought against the opponent in the arena instance, won
// (the new best rank's page on the panel's next opening) and lost, to their result page, over
// which no finger reaches the main screen, and whose one-versus-one sign-up is matched, fought,
// won (the risen points' stage-up tip, closed by a finger) and ended on its end page; each result
// page's button leads back to map 1 with the main screen whole. In a ladder fight the skill pad's
// buttons take a finger once the first blow has brought them back, and a role at level 12 fights
// on by itself with the skills it knows to the result.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/InstanceSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/NewServerSession.h"
#include "peers/gameserver/PvpSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/WarBandSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/combat.pb.h"
#include "roads_copy_e2e/EndPageChecks.h"

namespace arenaroad {

constexpr int64_t kServerMs = 1767225600000LL;

class ArenaRoad : public e2e::ClientRunFixture<> {
protected:
    // The role at level 40 (the arena app opens at 30) on the server's day-th day, with the
    // skills its level has taught it on the skill pad.
    void Start(int32_t day, int32_t level = 40) {
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.level = level;
        role.openServerDateMs = peers::NewServerSession::OpenDateMs(kServerMs, day);
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::SkillSession::Install(game, peers::SkillSession::Options{false, level, role.career});
        pvp = peers::PvpSession::Install(game, [] { return kServerMs; });
        peers::WarBandSession::Install(game);
        // The quit out of a battle map back to map 1.
        peers::InstanceSession::Install(game);
        std::lock_guard<std::mutex> g(pvp->lock);
        pvp->arenaFights = true;
    }
    void ExpectBackOnTheMap(const std::string& dump) {
        EXPECT_NE(dump.find("scene 3d 1 land_xsc"), std::string::npos) << dump;
        const std::string main = e2e::Node(dump, "Pad_MainGUI");
        for (const char* part : {"HeadInfo", "Chat", "UpAllApp", "SkillPad"})
            EXPECT_FALSE(e2e::Node(main, part).empty()) << part << "\n" << main;
        EXPECT_EQ(dump.find("pad_CopyEnd/"), std::string::npos) << dump;
        EXPECT_EQ(dump.find("Pad_CopyGuide/"), std::string::npos) << dump;
    }
    // In the arena: the challenged opponent stands on the map under its fighter id and name.
    void ExpectOpponentShown(const std::string& dump, const std::string& fighter, const std::string& name) {
        EXPECT_NE(dump.find("map 3 line 1"), std::string::npos) << dump;
        EXPECT_FALSE(e2e::Node(dump, "Pvp").empty()) << dump;
        EXPECT_FALSE(e2e::Node(e2e::Node(dump, "RemotePlayerManager"), fighter).empty()) << dump;
        EXPECT_NE(dump.find("- remote " + fighter + " " + name + " level 30"), std::string::npos) << dump;
    }
    void ExpectNoPvpErrors(const std::string& err) {
        std::istringstream lines(err);
        for (std::string line; std::getline(lines, line);)
            if (line.find("[Error]") != std::string::npos &&
                (line.find("pvp") != std::string::npos || line.find("PvP") != std::string::npos ||
                 line.find("arena") != std::string::npos || line.find("menu authority") != std::string::npos))
                ADD_FAILURE() << line;
    }
    // The skills of the releases the arena's opponent took, in order.
    std::vector<int32_t> ArenaReleases() {
        std::vector<int32_t> skills;
        std::lock_guard<std::mutex> g(pvp->lock);
        for (const peers::PvpSession::Request& r : pvp->requests) {
            if (r.id != kReleaseSkill) continue;
            Com::Message::C_RELEASE_SKILL release;
            EXPECT_TRUE(release.ParseFromArray(r.payload.data(), int(r.payload.size())));
            EXPECT_EQ(std::vector<std::string>(release.targetid().begin(), release.targetid().end()),
                      std::vector<std::string>{"arena-110"});
            skills.push_back(release.skillid());
        }
        return skills;
    }
    static constexpr int32_t kReleaseSkill = 3002;
    std::shared_ptr<peers::PvpSession::Record> pvp;
};

// The days before the third: the app answers with the opening day and opens no panel.
class ArenaClosed : public ArenaRoad, public ::testing::WithParamInterface<int32_t> {};

TEST_P(ArenaClosed, TheArenaAppTellsTheOpeningDayAndOpensNothing) {
    Start(GetParam());
    std::string out, err;
    ASSERT_EQ(RunClient("arena_closed.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 1u) << out;
    EXPECT_NE(dumps[0].find("开服第3天开启"), std::string::npos) << dumps[0];
    EXPECT_EQ(dumps[0].find("Pad_Pvp/"), std::string::npos) << dumps[0];
    ExpectNoPvpErrors(err);
}

INSTANTIATE_TEST_SUITE_P(Days, ArenaClosed, ::testing::Values(1, 2));

TEST_F(ArenaRoad, OnTheThirdDayALadderFightFromTheMainScreenToItsResultAndBack) {
    Start(3);
    std::string out, err;
    ASSERT_EQ(RunClient("arena_ladder.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 6u) << out;
    EXPECT_FALSE(e2e::Node(dumps[0], "Pad_Pvp").empty()) << dumps[0];
    // The point awards: the award of 100 points claimed, its button gone.
    const std::string awards = e2e::Node(dumps[1], "ScoreObj");
    EXPECT_NE(awards.find("当前积分:250"), std::string::npos) << dumps[1];
    EXPECT_TRUE(e2e::Node(awards, "GetBtn").empty()) << "the claimed award still offers its button\n" << awards;
    ExpectOpponentShown(dumps[2], "arena-110", "石像守卫");
    // The won fight: the opponent fell, the player took its strikes back, the new rank shows.
    EXPECT_NE(dumps[3].find("- hp arena-110 0/600"), std::string::npos) << dumps[3];
    const std::string result = e2e::Node(dumps[3], "SimplePvpPanel");
    for (const char* shown : {"第110名", "\"500\"", "秒后自动退出", "胜利底"})
        EXPECT_NE(result.find(shown), std::string::npos) << shown << dumps[3];
    e2e::ExpectEndPageKeepsTheFinger(dumps[3], err);
    EXPECT_NE(e2e::Node(e2e::Node(result, "LevelBtn"), "Label").find("label \"离开\""), std::string::npos) << result;
    ExpectBackOnTheMap(dumps[4]);
    // The arena app again: the page of the new best rank, from 120 up to 110 with its gold.
    const std::string history = e2e::Node(dumps[5], "HistoryPage");
    for (const char* shown : {"\"120\"", "\"110\"", "10", "500"})
        EXPECT_NE(history.find(shown), std::string::npos) << shown << "\n" << history;
    EXPECT_EQ(e2e::WireFrames(game.RawReceived(), peers::PvpSession::kArenaPtAwd).size(), 1u) << "one claim";
    // The arena's data asked on opening, the challenge of rank 110 once, the quit after the result.
    const std::string wire = e2e::Hex(game.RawReceived());
    EXPECT_FALSE(e2e::WireFrames(game.RawReceived(), peers::PvpSession::kArenaInfo).empty()) << wire;
    const std::string challenge = "00 00 00 08 00 00 2C E0 08 6E 10 01 ";
    const size_t at = wire.find(challenge);
    ASSERT_NE(at, std::string::npos) << wire;
    EXPECT_EQ(wire.find(challenge, at + 1), std::string::npos) << "the challenge went out twice";
    EXPECT_NE(wire.find("00 00 00 04 00 00 07 DF ", at), std::string::npos) << "no quit after the result";
    {
        std::lock_guard<std::mutex> g(pvp->lock);
        EXPECT_EQ(pvp->arenaResults, std::vector<bool>{true});
        EXPECT_EQ(pvp->foeHp, 0);
        EXPECT_EQ(pvp->playerHp, peers::PvpSession::kPlayerHp - 2 * 40) << "two strikes back before it fell";
    }
    ExpectNoPvpErrors(err);
}

// A challenge of the strongest opponent: the player's blows are answered until the player has no
// hit points left; the result keeps the own rank.
TEST_F(ArenaRoad, OnTheThirdDayALadderFightAgainstAStrongerOpponentIsLost) {
    Start(3);
    std::string out, err;
    ASSERT_EQ(RunClient("arena_ladder_lost.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 4u) << out;
    ExpectOpponentShown(dumps[1], "arena-100", "对手100");
    EXPECT_NE(dumps[2].find("- hp f_9001 0/500"), std::string::npos) << dumps[2];
    const std::string result = e2e::Node(dumps[2], "SimplePvpPanel");
    for (const char* shown : {"第120名", "失败底", "秒后自动退出"})
        EXPECT_NE(result.find(shown), std::string::npos) << shown << dumps[2];
    e2e::ExpectEndPageKeepsTheFinger(dumps[2], err);
    EXPECT_NE(e2e::Node(e2e::Node(result, "LevelBtn"), "Label").find("label \"离开\""), std::string::npos) << result;
    ExpectBackOnTheMap(dumps[3]);
    const std::string wire = e2e::Hex(game.RawReceived());
    const std::string challenge = "00 00 00 08 00 00 2C E0 08 64 10 01 ";
    const size_t at = wire.find(challenge);
    ASSERT_NE(at, std::string::npos) << wire;
    EXPECT_NE(wire.find("00 00 00 04 00 00 07 DF ", at), std::string::npos) << "no quit after the result";
    {
        std::lock_guard<std::mutex> g(pvp->lock);
        EXPECT_EQ(pvp->arenaResults, std::vector<bool>{false});
        EXPECT_EQ(pvp->playerHp, 0);
        EXPECT_EQ(pvp->foeHp, 3000 - 3 * peers::PvpSession::kArenaBlow);
    }
    ExpectNoPvpErrors(err);
}

// In the fight the skill pad takes a finger: its buttons stand on the screen once the first blow
// has brought them back, and a finger on skill 1 uses it on the opponent.
TEST_F(ArenaRoad, OnTheThirdDayALadderFightTakesAFingerOnTheSkillPad) {
    Start(3);
    std::string out, err;
    ASSERT_EQ(RunClient("arena_skill_pad.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 4u) << out;
    for (int slot = 0; slot <= 4; ++slot) {
        const std::string path = std::string("UI Root/Pad_MainGUI/SkillArea/SkillPad/") +
                                 (slot == 0 ? "" : "CanHideSkills/") + "skill" + std::to_string(slot) + "/btn_skill";
        EXPECT_EQ(e2e::Aims(err, path), std::vector<std::string>{"reached"}) << path;
    }
    // The level's skills sit on the pad unlocked.
    const std::string pad = e2e::Node(e2e::Node(dumps[1], "Pad_MainGUI"), "SkillPad");
    for (const char* slot : {"skill1", "skill2", "skill3", "skill4"}) {
        const std::string button = e2e::Node(pad, slot);
        ASSERT_FALSE(button.empty()) << slot << "\n" << pad;
        EXPECT_TRUE(e2e::Node(button, "item_lock").empty()) << slot << " is locked\n" << button;
    }
    // The automatic attack's first blows (its last skill first), then skill 1 by the finger; the
    // third blow fells the opponent.
    const std::vector<int32_t> skills = ArenaReleases();
    ASSERT_EQ(skills.size(), 3u);
    EXPECT_EQ(skills.front(), peers::SkillSession::kCareers[0].slots[3].skill);
    EXPECT_EQ(skills.back(), peers::SkillSession::kSlot1Skill) << "the finger on skill 1 sent no release";
    EXPECT_FALSE(e2e::Node(dumps[2], "SimplePvpPanel").empty()) << dumps[2];
    ExpectBackOnTheMap(dumps[3]);
    {
        std::lock_guard<std::mutex> g(pvp->lock);
        EXPECT_EQ(pvp->arenaResults, std::vector<bool>{true});
        EXPECT_EQ(pvp->foeHp, 0);
    }
    ExpectNoPvpErrors(err);
}

// A role at level 12 fights on by itself with the two skills it knows and its normal attack, each
// blow answered, until the opponent falls.
TEST_F(ArenaRoad, OnTheThirdDayALadderFightAtLevel12GoesOnToItsResult) {
    Start(3, 12);
    std::string out, err;
    ASSERT_EQ(RunClient("arena_ladder_level12.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 4u) << out;
    EXPECT_NE(e2e::Node(e2e::Node(dumps[1], "HeadInfo"), "PlayerLvLab").find("label \"12\""), std::string::npos)
        << dumps[1];
    ExpectOpponentShown(dumps[1], "arena-110", "石像守卫");
    const peers::SkillSession::CareerSkills& career = peers::SkillSession::kCareers[0];
    EXPECT_EQ(ArenaReleases(), (std::vector<int32_t>{career.slots[1].skill, career.slots[0].skill, career.normalAttack}));
    EXPECT_NE(dumps[2].find("- hp arena-110 0/600"), std::string::npos) << dumps[2];
    const std::string result = e2e::Node(dumps[2], "SimplePvpPanel");
    for (const char* shown : {"第110名", "胜利底"}) EXPECT_NE(result.find(shown), std::string::npos) << shown << dumps[2];
    ExpectBackOnTheMap(dumps[3]);
    {
        std::lock_guard<std::mutex> g(pvp->lock);
        EXPECT_EQ(pvp->arenaResults, std::vector<bool>{true});
        EXPECT_EQ(pvp->playerHp, peers::PvpSession::kPlayerHp - 2 * 40) << "two strikes back before it fell";
    }
    ExpectNoPvpErrors(err);
}

TEST_F(ArenaRoad, OnTheThirdDayAMatchedFightWithItsStageUpTipAndEndPage) {
    Start(3);
    std::string out, err;
    ASSERT_EQ(RunClient("arena_match.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> dumps = e2e::Screens(out);
    ASSERT_GE(dumps.size(), 6u) << out;
    EXPECT_FALSE(e2e::Node(dumps[0], "GS_PVP1V1").empty()) << dumps[0];
    // The won result: the stage-up tip over the battle map; a finger on it while it plays leaves
    // it up and walks nobody, once it has played closes it.
    const std::string kShown = "texture \"ranktype_2\"";
    EXPECT_NE(e2e::Node(dumps[1], "toolShowRank").find(kShown), std::string::npos) << dumps[1];
    EXPECT_NE(e2e::Node(dumps[2], "toolShowRank").find(kShown), std::string::npos) << dumps[2];
    EXPECT_NE(dumps[2].find("- ground taps 0"), std::string::npos) << dumps[2];
    EXPECT_EQ(e2e::Node(dumps[3], "toolShowRank").find(kShown), std::string::npos) << dumps[3];
    const std::string end = e2e::Node(dumps[4], "PVP_1V1End");
    for (const char* shown : {"texture \"shengli\"", "积分+150"}) EXPECT_NE(end.find(shown), std::string::npos) << shown << dumps[4];
    ExpectBackOnTheMap(dumps[5]);
    const std::string wire = e2e::Hex(game.RawReceived());
    const std::string enterReq = "00 00 00 08 00 00 0E 1D 08 01 10 07 ";
    const size_t enter = wire.find(enterReq);
    ASSERT_NE(enter, std::string::npos) << wire;
    EXPECT_EQ(wire.find(enterReq, enter + 1), std::string::npos) << "the enter request went out twice";
    EXPECT_NE(wire.find("00 00 00 04 00 00 07 DF ", enter), std::string::npos) << "no quit after the end page";
    ExpectNoPvpErrors(err);
}

}  // namespace arenaroad
