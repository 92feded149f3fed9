// The built game_client on map 1 on its virtual clock, against the login service and the game
// server's demo-world and fight sessions on loopback: a scripted skill use sends the release
// request; the server's result lowers the monster's hit points at once, while the monster's
// strike back, delayed by its 0.5 s delay row, leaves the player's hit points unchanged until
// that much virtual time has passed. A heal floats its word over the player and rewrites the
// main screen's HP label; while the player fights, its walk reports its position each tick.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/TransformSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/scene.pb.h"

namespace {

class FightRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        peers::SkillSession::Install(game);
    }
    void Fight(peers::FightSession::Options options = {}) { fight = peers::FightSession::Install(game, options); }

    std::shared_ptr<peers::FightSession::Record> fight;
};

std::vector<std::string> Screens(const std::string& out) {
    std::vector<std::string> screens;
    for (size_t at = out.find("=== screen"); at != std::string::npos;) {
        const size_t next = out.find("=== screen", at + 1);
        screens.push_back(out.substr(at, next == std::string::npos ? std::string::npos : next - at));
        at = next;
    }
    return screens;
}

// The number of the first group of re in a dump, -1 when absent.
long long DumpNumber(const std::string& screen, const std::regex& re) {
    std::smatch m;
    return std::regex_search(screen, m, re) ? std::stoll(m[1]) : -1;
}

// The hit points of a fighter's dump line "hp <id> <hp>/<max>", -1 when absent.
int Hp(const std::string& screen, const std::string& id) {
    return int(DumpNumber(screen, std::regex("- hp " + id + " (-?\\d+)/")));
}

TEST_F(FightRoad, DelayedStrikeBackLeavesPlayerHpUntilItsTime) {
    Fight();
    std::string out, err;
    ASSERT_EQ(RunClient("fight.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;
    const std::string player = peers::LoginSession::kFighterId;
    const std::string monster = peers::WorldSession::kMonster.fighterId;

    // Before the skill: full hit points on both sides, nothing pending.
    ASSERT_EQ(Hp(screens[0], player), 500) << screens[0] << err;
    ASSERT_EQ(Hp(screens[0], monster), 100) << screens[0];

    // The release went out with the monster as its target.
    ASSERT_EQ(fight->releases.size(), 1u) << err;
    EXPECT_EQ(fight->releases[0].skillId, 1901);
    EXPECT_EQ(fight->releases[0].attacker, player);
    ASSERT_EQ(fight->releases[0].targets.size(), 1u);
    EXPECT_EQ(fight->releases[0].targets[0], monster);

    // The answer: the monster's hit points drop at once; the strike back waits.
    EXPECT_EQ(Hp(screens[1], monster), 100 - peers::FightSession::kPlayerDamage) << screens[1];
    EXPECT_EQ(Hp(screens[1], player), 500) << screens[1];
    EXPECT_NE(screens[1].find("damage pending 1"), std::string::npos) << screens[1];
    EXPECT_EQ(Hp(screens[2], player), 500) << screens[2];

    // Past 0.5 s of virtual time the delayed damage is applied and the queue is empty.
    EXPECT_EQ(Hp(screens[3], player), 500 - peers::FightSession::kMonsterDamage) << screens[3];
    EXPECT_NE(screens[3].find("damage pending 0"), std::string::npos) << screens[3];
}

// The death dialog of the main player: shown at its death, it revives the player at the birth
// point by itself once its 30 s have passed on the virtual clock.
TEST_F(FightRoad, DeathDialogRevivesAtTheBirthPointAfterThirtySeconds) {
    peers::FightSession::Options options;
    options.deathAfterReleases = 1;
    Fight(options);
    std::string out, err;
    ASSERT_EQ(RunClient("death.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    EXPECT_NE(screens[0].find("ToolDeathTip"), std::string::npos) << screens[0] << err;
    EXPECT_NE(screens[1].find("ToolDeathTip"), std::string::npos) << "still open after 21 s\n" << screens[1];
    EXPECT_EQ(screens[2].find("ToolDeathTip"), std::string::npos) << screens[2];
    ASSERT_EQ(fight->revivals.size(), 1u) << err;
    EXPECT_EQ(fight->revivals[0].type, 2) << "at the birth point";
    EXPECT_EQ(fight->revivals[0].flag, 0);
}

// The death dialog's buttons: the birth-point revival, the shortcut captions; a tap on the
// birth-point button asks for that revival at once and closes the dialog.
TEST_F(FightRoad, DeathDialogsBirthPointButtonRevivesAtOnce) {
    peers::FightSession::Options options;
    options.deathAfterReleases = 1;
    Fight(options);
    std::string out, err;
    ASSERT_EQ(RunClient("death_birth.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_NE(screens[0].find("回城复活"), std::string::npos) << screens[0] << err;
    EXPECT_NE(screens[0].find("原地复活"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("技能升级"), std::string::npos) << "the shortcut captions\n" << screens[0];
    EXPECT_EQ(screens[1].find("ToolDeathTip"), std::string::npos) << screens[1];
    ASSERT_EQ(fight->revivals.size(), 1u) << err;
    EXPECT_EQ(fight->revivals[0].type, 2) << "at the birth point";
    EXPECT_EQ(fight->revivals[0].flag, 0);
}

// The PK-mode picker: its state toggles and description lines; a tap on a state on a map that
// forces peace closes it, sends no change and shows the forced-safety notice.
TEST_F(FightRoad, PkPickerToggleOnAPeaceMapShowsTheForcedSafetyNotice) {
    Fight({});
    std::string out, err;
    ASSERT_EQ(RunClient("pk_picker.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_NE(screens[0].find("ToolChangePk/"), std::string::npos) << screens[0] << err;
    EXPECT_NE(screens[0].find("全体模式"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("选择攻击模式"), std::string::npos) << "the description line\n" << screens[0];
    // The current mode (peace) shows its toggle selected, the others not.
    const size_t peace = screens[0].find("Toggle0/"), all = screens[0].find("Toggle1/"), team = screens[0].find("Toggle2/");
    ASSERT_TRUE(peace != std::string::npos && all != std::string::npos && team != std::string::npos) << screens[0];
    EXPECT_NE(screens[0].substr(peace, all - peace).find("sprite \"tab_select\""), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].substr(all, team - all).find("sprite \"tab_select\""), std::string::npos) << screens[0];
    EXPECT_EQ(screens[1].find("ToolChangePk/"), std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("当前为和平模式"), std::string::npos) << screens[1];
    constexpr int32_t kChangePkMode = 2021;
    for (const auto& f : game.Received()) EXPECT_NE(f.id, kChangePkMode) << "no change asked on a peace map";
}

TEST_F(FightRoad, PadTapReleasesSlotOneShowsItsCooldownAndABuffGreysTheButtons) {
    peers::FightSession::Options options;
    options.buffAfterReleases = 2;  // the stroke that brings the idle skill buttons back, then slot 1
    options.buffId = 3801;  // a skill buff of type 38
    Fight(options);
    std::string out, err;
    ASSERT_EQ(RunClient("pad.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    ASSERT_NE(screens[0].find("SkillPad"), std::string::npos) << "the pad is on the main screen\n" << screens[0];
    ASSERT_GE(fight->releases.size(), 2u) << err;
    EXPECT_EQ(fight->releases[1].skillId, peers::SkillSession::kSlot1Skill);
    EXPECT_NE(screens[1].find("Lable_CoolDowTime"), std::string::npos) << "the cooldown label counts\n" << screens[1];
    EXPECT_EQ(screens[0].find("SkilltoBlack"), std::string::npos) << screens[0];
    EXPECT_NE(screens[2].find("SkilltoBlack"), std::string::npos) << "type 38 greys the buttons\n" << screens[2];
}

// Slot 0 holds the career's normal attack (row career x 100): unlocked, and holding it releases it.
TEST_F(FightRoad, PadNormalAttackSlotIsUnlockedAndHoldingItReleasesIt) {
    Fight();
    std::string out, err;
    ASSERT_EQ(RunClient("pad_normal.txt", &out, &err), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string normal = e2e::Node(screens[0], "skill0");
    ASSERT_FALSE(normal.empty()) << screens[0];
    EXPECT_EQ(normal.find("item_lock"), std::string::npos) << normal;
    ASSERT_GE(fight->releases.size(), 1u) << err;
    EXPECT_EQ(fight->releases[0].skillId, 100);
}

// A disguise buff swaps the player's shown model for the disguise's model, and the world dump
// says so.
TEST_F(FightRoad, ADisguiseBuffShowsTheDisguisesModel) {
    peers::FightSession::Options options;
    options.buffAfterReleases = 1;
    options.buffId = 3802;  // make-up 1: the demo monster's model
    Fight(options);
    std::string out, err;
    ASSERT_EQ(RunClient("makeup.txt", &out, &err), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_EQ(screens[0].find("- makeup "), std::string::npos) << screens[0];
    EXPECT_NE(screens[1].find("- makeup " + std::string(peers::LoginSession::kFighterId) + " 1 model resname_1"),
              std::string::npos)
        << screens[1] << err;
}

// The text of the main screen's HP label in a dump (its node's "- label" line), "" when absent.
std::string HpLabel(const std::string& screen) {
    static const std::regex re(R"re( Lable_HpShow/\n\s*- label "([^"]*)")re");
    std::smatch m;
    return std::regex_search(screen, m, re) ? std::string(m[1]) : std::string();
}

TEST_F(FightRoad, AHealFloatsItsWordOverThePlayerAndTheHpLabelFollowsEveryChange) {
    peers::FightSession::Options options;
    options.healAfterReleases = 2;
    Fight(options);
    std::string out, err;
    ASSERT_EQ(RunClient("heal.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    const std::string player = peers::LoginSession::kFighterId;
    const int full = 500, hurt = full - peers::FightSession::kMonsterDamage;
    const int healed = hurt + peers::FightSession::kPlayerHeal;

    EXPECT_EQ(HpLabel(screens[0]), std::to_string(full) + "/500") << screens[0] << err;
    // The strike back lowered the world's hit points and the label with them.
    ASSERT_EQ(Hp(screens[1], player), hurt) << screens[1];
    EXPECT_EQ(HpLabel(screens[1]), std::to_string(hurt) + "/500") << screens[1];
    // The heal: the world's hit points rise, the green heal word floats over the player's
    // head and the label shows the new value.
    ASSERT_EQ(fight->releases.size(), 2u) << err;
    EXPECT_EQ(Hp(screens[2], player), healed) << screens[2];
    EXPECT_NE(screens[2].find("\"(g+)(g3)(g0)\""), std::string::npos) << screens[2];
    EXPECT_EQ(HpLabel(screens[2]), std::to_string(healed) + "/500") << screens[2];
}

// The one-point paths (C_SYN_PATH with a single x, y pair) the stand-in received before and after
// the first skill release.
struct OnePointPaths {
    int beforeFight = 0, whileFighting = 0;
};
OnePointPaths CountOnePointPaths(const std::vector<peers::GameServerStandIn::Frame>& frames) {
    constexpr int32_t kSynPath = 2002, kReleaseSkill = 3002;
    OnePointPaths n;
    bool fighting = false;
    for (const auto& f : frames) {
        if (f.id == kReleaseSkill) fighting = true;
        if (f.id != kSynPath) continue;
        Com::Message::C_SYN_PATH path;
        if (!path.ParseFromArray(f.payload.data(), int(f.payload.size())) || path.path_size() != 2) continue;
        (fighting ? n.whileFighting : n.beforeFight) += 1;
    }
    return n;
}

TEST_F(FightRoad, WhileThePlayerFightsItsWalkReportsItsPositionEachTick) {
    Fight();
    std::string out, err;
    ASSERT_EQ(RunClient("fighting_walk.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    ASSERT_EQ(fight->releases.size(), 1u) << err;
    const OnePointPaths paths = CountOnePointPaths(game.Received());
    // A walk out of the fight sends its searched path and at most its arrival point; in the
    // fight (the combat flag of the skill use and of the strike back) each 0.1 s tick of the
    // walk adds the position.
    EXPECT_LE(paths.beforeFight, 1) << err;
    EXPECT_GE(paths.whileFighting, paths.beforeFight + 4) << err;
}

}  // namespace

namespace {

// A boss far below the player: targeting it for a skill tells that its kill gives no reward.
class BossTargetRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 25;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        // Scene monster 1101: a boss row of map 1 over the level-10 wolf.
        peers::WorldSession::Install(game, 1101);
        peers::SkillSession::Install(game);
        peers::FightSession::Install(game);
    }
};

TEST_F(BossTargetRoad, TargetingABossFarBelowThePlayerTellsItGivesNoReward) {
    std::string out, err;
    ASSERT_EQ(RunClient("pad_normal.txt", &out, &err), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string kTip = "该首领等级过低，击杀将无法获得奖励";
    EXPECT_EQ(screens[0].find(kTip), std::string::npos) << "nothing targeted yet";
    EXPECT_NE(screens[1].find(kTip), std::string::npos) << screens[1] << err;
}

// The anger button on the main screen: locked below the opening level, "no transformation worn"
// without one, and with the special transformation worn at its top star and full proficiency
// its ready face, whose tap asks the server to release the transformation's skill.
struct AngerCase {
    const char* name;
    int32_t level;
    bool wornSpecial;
    const char* face;  // the sprite of angryBg2Face
    const char* text;  // the text of angryDes ("" for none)
    bool released;     // whether the tap sends the release request
};

class AngerButtonRoad : public e2e::ClientRunFixture<::testing::TestWithParam<AngerCase>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        const AngerCase& c = GetParam();
        peers::TransformSession::Options transforms;
        transforms.wornSpecial = c.wornSpecial;
        peers::LoginSession::RoleExtras role;
        role.level = c.level;
        role.fillProperty = peers::TransformSession::LoginDataFill(transforms);
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        peers::SkillSession::Install(game);
        peers::TransformSession::Install(game, transforms);
    }
};

TEST_P(AngerButtonRoad, FaceTextAndTapFollowTheLevelAndTheWornTransformation) {
    constexpr uint32_t kReleaseTransformSkill = 3106;
    const AngerCase& c = GetParam();
    std::string out, err;
    ASSERT_EQ(RunClient("anger.txt", &out, &err, "--screen-all"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_EQ(err.find("no common constant"), std::string::npos) << err;
    EXPECT_EQ(err.find("no general value"), std::string::npos) << err;
    const std::string button = e2e::Node(screens[0], "ShapeChangeBtn");
    ASSERT_FALSE(button.empty()) << screens[0];
    EXPECT_NE(e2e::Node(button, "angryBg2Face").find("sprite \"" + std::string(c.face) + "\""), std::string::npos)
        << button;
    const std::string des = e2e::Node(button, "angryDes");
    if (*c.text)
        EXPECT_NE(des.find(c.text), std::string::npos) << button;
    else
        EXPECT_EQ(des.find("text \""), std::string::npos) << button;
    const size_t released = e2e::WireFrames(game.RawReceived(), kReleaseTransformSkill).size();
    EXPECT_EQ(released, c.released ? 1u : 0u) << "one tap, one release request at most";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AngerButtonRoad,
    ::testing::Values(AngerCase{"BelowTheOpeningLevel", 12, true, "锁", "22级开启变身", false},
                      AngerCase{"NothingWorn", 50, false, "锁", "未装备变身", false},
                      AngerCase{"SpecialWornAndReady", 50, true, "trans_wolf_special", "", true}),
    [](const ::testing::TestParamInfo<AngerCase>& info) { return std::string(info.param.name); });

// The shape-shift button is the main screen's anger-skill entry: below that entry's level (10 in
// the demo menu table) it is not on the screen at all; from it on it is, still locked below the
// transformation's own opening level.
class ShapeButtonLevel : public e2e::ClientRunFixture<::testing::TestWithParam<int32_t>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = GetParam();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        peers::SkillSession::Install(game);
    }
};

TEST_P(ShapeButtonLevel, TheButtonShowsFromItsEntrysLevel) {
    const int32_t level = GetParam();
    std::string out, err;
    ASSERT_EQ(RunClient("shape_level.txt", &out, &err, "--screen-all"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    // The aiming shapes' manager is one of the map scene's objects, kept on like the player
    // manager once the map's own scene is in, and there before any aim.
    const size_t kept = screens[0].find("scene DontDestroyOnLoad/");
    ASSERT_NE(kept, std::string::npos) << screens[0];
    EXPECT_FALSE(e2e::Node(screens[0], "WarningsManager", kept).empty()) << screens[0].substr(kept);
    EXPECT_EQ(err.find("lan.prefab.corvpak"), std::string::npos) << "the aiming shapes load: " << err;
    const std::string area = e2e::Node(screens[0], "SkillArea");
    ASSERT_FALSE(area.empty()) << screens[0];
    const std::string button = e2e::Node(area, "ShapeChangeBtn");
    if (level < 10) {
        EXPECT_TRUE(button.empty()) << area;
    } else {
        ASSERT_FALSE(button.empty()) << area;
        EXPECT_NE(e2e::Node(button, "angryBg2Face").find("sprite \"锁\""), std::string::npos) << button;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, ShapeButtonLevel, ::testing::Values(9, 10));

}  // namespace

// The target ring line of a dump ("target ring <guid>"), -1 when absent.
long long RingGuid(const std::string& screen) { return DumpNumber(screen, std::regex(R"(- target ring (\d+))")); }

// A tap on the main screen's switch-target button makes the monster in view the skill target:
// its head line is logged and the ring of the general table's ring effect hangs under it.
TEST_F(FightRoad, SwitchTargetButtonChoosesTheMonsterAndHangsTheRing) {
    Fight();
    std::string out, err;
    ASSERT_EQ(RunClient("switch_target.txt", &out, &err, "--log-level debug"), 0) << err << "\n" << out;
    const auto screens = Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_EQ(RingGuid(screens[0]), 0) << "no target before the tap\n" << screens[0];
    EXPECT_GT(RingGuid(screens[1]), 0) << screens[1] << err;
    EXPECT_NE(err.find("target lv."), std::string::npos) << "the chosen monster's head line\n" << err;
}
