// The fight roads of the built game_client, walked by finger against the login service and the
// game server's world, skill and fight sessions on loopback: a new role of every career gets its
// own career's skills (its pad shows them, its normal attack and first skill go out as release
// requests, and its main task's row fights the task's monster with them); a kill's experience
// completes the level with its level-up shows; the monster kills the player, and either revival
// of the death dialog brings it back.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <ostream>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/TeamSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/task.pb.h"

namespace {

namespace fs = std::filesystem;
using Frame = peers::GameServerStandIn::Frame;

constexpr int64_t kNowMs = 1767225600000LL;
constexpr int32_t kGetTaskList = 5008, kTaskList = 5009;

// The skill ids a career may release: its normal attack and its four pad skills.
std::vector<int32_t> CareerSkillIds(int career) {
    const peers::SkillSession::CareerSkills& c = peers::SkillSession::SkillsOf(career);
    std::vector<int32_t> ids{c.normalAttack};
    for (const peers::SkillSession::SlotSkill& s : c.slots) ids.push_back(s.skill);
    return ids;
}

// The hit points of a fighter's dump line "hp <id> <hp>/<max>", -1 when absent.
int Hp(const std::string& screen, const std::string& id) {
    std::smatch m;
    return std::regex_search(screen, m, std::regex("- hp " + id + " (-?\\d+)/")) ? std::stoi(m[1]) : -1;
}

// The grid position of a player's dump line "player <id> at x,z (gx,gy) ...", (-1, -1) when absent.
std::pair<int32_t, int32_t> PlayerGrid(const std::string& screen, const std::string& id) {
    std::smatch m;
    if (!std::regex_search(screen, m, std::regex("- player " + id + " at [^(]*\\((-?\\d+),(-?\\d+)\\)"))) return {-1, -1};
    return {std::stoi(m[1]), std::stoi(m[2])};
}

// The creation script of a career's road: the template with the career's button filled in.
std::string CareerScript(const fs::path& tmp, const std::string& name, int career) {
    std::string text = e2e::ReadFile(fs::path(CORV_E2E_LOGIN_DIR) / "scripts" / name);
    text = std::regex_replace(text, std::regex("@JOB@"), "btn_job" + std::to_string(career));
    const fs::path script = tmp / name;
    std::ofstream(script) << text;
    return script.string();
}

// A new account of the test account: the login lists no role, so the client creates one.
class CareerRoad : public e2e::ClientRunFixture<::testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        // The bag guide of the main task has been seen: its mask would take the finger.
        fs::create_directories(tmp / "data");
        std::ofstream(tmp / "data" / "settings.json") << R"({"version": 1, "entries": {"1_9001_2": {"string": "done"}}})";
        peers::LoginSession::RoleExtras newAccount;
        newAccount.noRoles = true;
        peers::LoginSession::Install(game, [] { return kNowMs; }, newAccount);
        peers::WorldSession::Install(game, peers::WorldSession::kMainTaskMonster);
        skills = peers::SkillSession::Install(game);
        fight = peers::FightSession::Install(game);
    }
    std::shared_ptr<peers::SkillSession::Record> skills;
    std::shared_ptr<peers::FightSession::Record> fight;
};

std::string CareerName(const ::testing::TestParamInfo<int>& info) { return "Career" + std::to_string(info.param); }

// The pad of the new role holds its own career's first skill on slot 1, open; a finger on the
// normal attack and then on slot 1 sends the career's normal attack and that skill.
TEST_P(CareerRoad, ThePadHoldsTheCareersSkillsAndAFingerReleasesThem) {
    const int career = GetParam();
    const peers::SkillSession::CareerSkills& own = peers::SkillSession::SkillsOf(career);
    ASSERT_EQ(own.career, career);
    std::string out, err;
    ASSERT_EQ(RunClient(CareerScript(tmp, "career_pad.txt", career), &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_NE(screens[0].find("role_" + std::to_string(career) + "_0"), std::string::npos) << screens[0];
    // The new role plays at the level its creation answer gave.
    EXPECT_NE(e2e::Node(screens[0], "PlayerLvLab").find("label \"1\""), std::string::npos)
        << e2e::Node(screens[0], "PlayerLvLab");

    const std::string pad = e2e::Node(screens[0], "SkillPad");
    ASSERT_FALSE(pad.empty()) << screens[0];
    const std::string normal = e2e::Node(pad, "skill0"), first = e2e::Node(pad, "skill1");
    ASSERT_FALSE(first.empty()) << pad;
    EXPECT_NE(first.find("sprite \"skill_" + std::to_string(own.slots[0].skill) + "\""), std::string::npos) << first;
    EXPECT_EQ(first.find("item_lock/"), std::string::npos) << first;
    ASSERT_FALSE(normal.empty()) << pad;
    EXPECT_EQ(normal.find("item_lock/"), std::string::npos) << normal;

    // The normal attack (the career's row career x 100) and then the slot's skill went out.
    std::vector<int32_t> released;
    for (const auto& r : fight->releases) released.push_back(r.skillId);
    ASSERT_GE(released.size(), 2u) << err;
    EXPECT_EQ(released.front(), own.normalAttack) << ::testing::PrintToString(released);
    EXPECT_EQ(released.back(), own.slots[0].skill) << ::testing::PrintToString(released);
    const std::vector<int32_t> allowed = CareerSkillIds(career);
    for (int32_t id : released)
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), id), allowed.end()) << "skill " << id << " of another career";
}

INSTANTIATE_TEST_SUITE_P(EveryCareer, CareerRoad, ::testing::Values(1, 2, 3, 4), CareerName);

// The main task's row of a new role: a finger on its goal link walks the role to the wolf king,
// and the kill step casts the career's own skills at it until it falls.
class CareerTaskRoad : public CareerRoad {
protected:
    void SetUp() override {
        CareerRoad::SetUp();
        game.OnFrame(kGetTaskList, [](peers::GameServerStandIn& s, const Frame&) {
            Com::Message::S_GET_PLAYER_TASK_LIST list;
            Com::Message::PlayerTaskMsg* t = list.add_playertasklist();
            t->set_taskid(90010);
            t->set_type(1);
            t->set_playertaskid(90010);
            t->set_currenttrack("1102,10,4");
            s.SendMessage(kTaskList, list);
        });
    }
};

TEST_P(CareerTaskRoad, TheMainTaskRowFightsItsMonsterWithTheCareersSkills) {
    const int career = GetParam();
    std::string out, err;
    ASSERT_EQ(RunClient(CareerScript(tmp, "career_task.txt", career), &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_NE(screens[1].find("- ai run domission 90010"), std::string::npos) << screens[1];
    ASSERT_FALSE(fight->releases.empty()) << "the kill step cast nothing\n" << err;
    const std::vector<int32_t> allowed = CareerSkillIds(career);
    bool atWolf = false;
    for (const auto& r : fight->releases) {
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), r.skillId), allowed.end()) << "skill " << r.skillId;
        for (const std::string& target : r.targets) atWolf = atWolf || target == peers::WorldSession::kMonster.fighterId;
    }
    EXPECT_TRUE(atWolf) << err;
    EXPECT_TRUE(fight->monsterDied) << err;
}

INSTANTIATE_TEST_SUITE_P(NewCareers, CareerTaskRoad, ::testing::Values(2, 3, 4), CareerName);

// A kill's experience: the level-9 role of each career on its main task 90013 holds the normal attack until the
// wolf king falls; the kill completes level 9, and level 10 plays its shows: the level-up effect,
// the guide's new-skill window flying the career's second skill onto the slot that level opens,
// and the function-open card of the skill panel that opens at 10.
class LevelUpRoad : public e2e::ClientRunFixture<::testing::TestWithParam<int>> {
protected:
    static constexpr int32_t kLevel = 9;
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = kLevel;
        role.career = GetParam();
        role.mainTaskId = 90013;
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        peers::WorldSession::Install(game, peers::WorldSession::kMainTaskMonster);
        peers::SkillSession::Options skillOptions;
        skillOptions.roleLevel = kLevel;
        skillOptions.career = GetParam();
        skills = peers::SkillSession::Install(game, skillOptions);
        peers::FightSession::Options fightOptions;
        fightOptions.roleLevel = kLevel;
        fight = peers::FightSession::Install(game, fightOptions);
    }
    std::shared_ptr<peers::SkillSession::Record> skills;
    std::shared_ptr<peers::FightSession::Record> fight;
};

// The name of each career's second skill, which level 10 puts on the pad.
std::string SecondSkillName(int career) {
    switch (career) {
    case 1: return "旋风斩";
    case 2: return "冰霜新星";
    case 3: return "多重射击";
    default: return "背刺";
    }
}

TEST_P(LevelUpRoad, AKillCompletesTheLevelAndLevelTenShowsItsNewSkillAndFunction) {
    const int32_t second = peers::SkillSession::SkillsOf(GetParam()).slots[1].skill;
    std::string out, err;
    ASSERT_EQ(RunClient("level_up.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << out;
    ASSERT_TRUE(fight->monsterDied) << err;
    EXPECT_EQ(fight->levelUps, std::vector<int32_t>{kLevel + 1});
    EXPECT_EQ(fight->exp, peers::FightSession::Options{}.killExp - peers::FightSession::LevelExp(kLevel));

    // Before the kill: level 9 with an empty experience bar.
    const std::string head = e2e::Node(screens[0], "PlayerLvLab");
    EXPECT_NE(head.find("label \"9\""), std::string::npos) << head;

    // The kill: level 10 on the head, the level-up effect, the experience left floats up, and
    // the guide's window announces the career's second skill.
    const std::string& kill = screens[1];
    EXPECT_NE(e2e::Node(kill, "PlayerLvLab").find("label \"10\""), std::string::npos) << kill;
    EXPECT_NE(kill.find("ui_shengji_simply(Clone)/"), std::string::npos) << kill;
    EXPECT_NE(kill.find("camera effect level-up"), std::string::npos) << kill;
    const std::string newSkill = e2e::Node(kill, "ToolOpenNewSkill");
    ASSERT_FALSE(newSkill.empty()) << kill;
    EXPECT_NE(newSkill.find(SecondSkillName(GetParam())), std::string::npos) << newSkill;

    // The window flew the skill onto slot 2, which level 10 opens, and the server put it there;
    // then the guide's function-open card of the skill panel shows.
    std::vector<peers::SkillSession::Request> putOn;
    {
        std::lock_guard<std::mutex> g(skills->lock);
        for (const auto& r : skills->requests)
            if (r.id == 6322) putOn.push_back(r);
    }
    ASSERT_EQ(putOn.size(), 1u) << err;
    EXPECT_EQ(putOn[0].a, 2) << "slot";
    EXPECT_EQ(putOn[0].c, second) << "skill";
    const std::string& opened = screens[2];
    const std::string card = e2e::Node(opened, "ToolOpenFunction");
    ASSERT_FALSE(card.empty()) << opened;
    EXPECT_NE(card.find("技能开启"), std::string::npos) << card;
    EXPECT_NE(card.find("学习和升级技能"), std::string::npos) << card;
    const std::string slot2 = e2e::Node(e2e::Node(opened, "SkillPad"), "skill2");
    EXPECT_NE(slot2.find("sprite \"skill_" + std::to_string(second) + "\""), std::string::npos) << slot2;
    EXPECT_EQ(slot2.find("item_lock/"), std::string::npos) << slot2;

    // The card flew to its entry and the guide ended: the main screen is the player's again.
    const std::string& after = screens[3];
    EXPECT_TRUE(e2e::Node(after, "ToolOpenFunction").empty()) << after;
    EXPECT_TRUE(e2e::Node(after, "ToolOpenNewSkill").empty()) << after;
    EXPECT_TRUE(e2e::Node(after, "Pad_Tutorial").empty()) << after;
    EXPECT_NE(after.find(" App18_Skill/"), std::string::npos) << after;
}

INSTANTIATE_TEST_SUITE_P(EveryCareer, LevelUpRoad, ::testing::Values(1, 2, 3, 4), CareerName);

// The monster's strike back kills the player: the death dialog shows its two revivals and the
// killer; a finger on one revives the player (on the spot with a revive stone in the bag, or at
// the map's spawn point) with full hit points, and the dialog is gone.
struct DeathCase {
    const char* button;
    int32_t revivalType;
    int32_t stones;  // revive stones in the bag
};
void PrintTo(const DeathCase& c, std::ostream* os) { *os << c.button; }

class DeathRoad : public e2e::ClientRunFixture<::testing::TestWithParam<DeathCase>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kNowMs; });
        world = peers::WorldSession::Install(game);
        peers::SkillSession::Install(game);
        peers::FightSession::Options options;
        options.deathAfterReleases = 1;
        fight = peers::FightSession::Install(game, options);
        peers::BagSession::Layout bag;
        if (GetParam().stones > 0) bag.stacks.push_back({302, peers::FightSession::kReviveStone, GetParam().stones});
        peers::BagSession::Install(game, [] { return kNowMs; }, bag, {});
    }
    std::shared_ptr<peers::WorldSession::Record> world;
    std::shared_ptr<peers::FightSession::Record> fight;
};

TEST_P(DeathRoad, TheDeathDialogsRevivalBringsThePlayerBack) {
    const DeathCase c = GetParam();
    std::string text = e2e::ReadFile(fs::path(CORV_E2E_LOGIN_DIR) / "scripts" / "death_revive.txt");
    text = std::regex_replace(text, std::regex("@BTN@"), c.button);
    const fs::path script = tmp / "death_revive.txt";
    std::ofstream(script) << text;
    std::string out, err;
    ASSERT_EQ(RunClient(script.string(), &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    const std::string player = peers::LoginSession::kFighterId;

    ASSERT_TRUE(fight->playerDied || !fight->revivals.empty()) << err;
    const std::string dialog = e2e::Node(screens[0], "ToolDeathTip");
    ASSERT_FALSE(dialog.empty()) << screens[0];
    EXPECT_NE(dialog.find("原地复活"), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("回城复活"), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("林间野狼"), std::string::npos) << dialog;
    // The revival's count of revive stones, and the count-down to the revival at the spawn point.
    EXPECT_NE(dialog.find("原地复活（剩余" + std::to_string(c.stones) + "）"), std::string::npos) << dialog;
    const std::string countdown = e2e::Node(dialog, "reBrithLabTex");
    std::smatch left;
    ASSERT_TRUE(std::regex_search(countdown, left, std::regex("label \"(\\d+)\""))) << countdown;
    EXPECT_GT(std::stoi(left[1]), 20) << countdown;
    EXPECT_LE(std::stoi(left[1]), 30) << countdown;
    EXPECT_EQ(Hp(screens[0], player), 0) << screens[0];

    ASSERT_EQ(fight->revivals.size(), 1u) << err;
    EXPECT_EQ(fight->revivals[0].type, c.revivalType);
    EXPECT_EQ(fight->revivals[0].flag, 0);
    // The joystick's step took the player off the spawn point: a revival on the spot stands it
    // where it fell, the other at the spawn point.
    const std::pair<int32_t, int32_t> spawn{peers::MapSession::kMaps[0].spawnX, peers::MapSession::kMaps[0].spawnY};
    ASSERT_FALSE(world->positions.empty()) << err;
    const std::pair<int32_t, int32_t> fell = world->positions.back();
    ASSERT_NE(fell, spawn);
    const std::pair<int32_t, int32_t> revived{fight->revivals[0].posX, fight->revivals[0].posY};
    EXPECT_EQ(revived, c.revivalType == 1 ? fell : spawn);
    EXPECT_EQ(PlayerGrid(screens[1], player), revived) << screens[1];
    EXPECT_TRUE(e2e::Node(screens[1], "ToolDeathTip").empty()) << screens[1];
    EXPECT_EQ(Hp(screens[1], player), 500) << screens[1];
    // The revival on the spot spent one revive stone: the bag's second cell holds one less (its
    // count shown from two on; none left: the cell is empty); the other spent none.
    const std::string stoneCell = e2e::Node(e2e::Node(e2e::Node(screens[2], "Pad_Bag"), "Items"), "1");
    ASSERT_FALSE(stoneCell.empty()) << screens[2];
    const int32_t stonesLeft = c.revivalType == 1 ? c.stones - 1 : c.stones;
    if (stonesLeft > 0) {
        EXPECT_NE(stoneCell.find("sprite \"icon_1001\""), std::string::npos) << stoneCell;
        EXPECT_NE(stoneCell.find("label \"" + std::to_string(stonesLeft) + "\""), std::string::npos) << stoneCell;
    } else {
        EXPECT_EQ(stoneCell.find("icon_"), std::string::npos) << stoneCell;
    }
}

// The stand-in process's switch for the death road: a release count is taken, anything else is
// refused with the usage.
TEST(DeathSwitch, TheStandInTakesAReleaseCountAndRefusesOthers) {
    for (const char* bad : {"0", "x", "-2"}) {
        std::string out;
        const int rc = e2e::RunCaptured(std::string(CORV_GAME_SERVER_STANDIN) + " --death-after " + bad +
                                            " </dev/null 2>&1",
                                        &out);
        EXPECT_EQ(rc, 2) << bad << ": " << out;
        EXPECT_NE(out.find(std::string("bad release count ") + bad), std::string::npos) << out;
    }
    // Taken, it runs until its input closes.
    std::string out;
    EXPECT_EQ(e2e::RunCaptured(std::string(CORV_GAME_SERVER_STANDIN) + " --death-after 1 </dev/null 2>&1", &out), 0) << out;
    EXPECT_EQ(out.find("usage"), std::string::npos) << out;
}

// A stand-in with its session's services whose input closes at once ends at once too, however
// soon after start-up its services' listening begins (a stop before it would be lost).
TEST(StandInExit, ASessionWhoseInputClosesAtOnceEnds) {
    for (int run = 0; run < 12; ++run) {
        std::string out;
        const int rc = e2e::RunCaptured("timeout 10 " + std::string(CORV_GAME_SERVER_STANDIN) +
                                            " --session --death-after 1 </dev/null 2>&1",
                                        &out);
        ASSERT_EQ(rc, 0) << "run " << run << (rc == 124 ? ": still running after 10 s" : "") << "\n" << out;
    }
}

// 路人甲's team invitation arrives as the player enters the map, and the monster kills the player
// before it is answered: the invitation lies over the death dialog. A finger on its refuse sends
// the refusal to the inviter and takes it away for good; the death dialog under it is untouched
// and a finger on its revival on the spot revives the player, spending one revive stone.
class InvitationOverDeath : public e2e::ClientRunFixture<::testing::Test> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kNowMs; });
        peers::WorldSession::Install(game);
        peers::SkillSession::Install(game);
        peers::FightSession::Options options;
        options.deathAfterReleases = 1;
        fight = peers::FightSession::Install(game, options);
        team = peers::TeamSession::Install(game);
        peers::BagSession::Layout bag;
        bag.stacks.push_back({302, peers::FightSession::kReviveStone, 2});
        peers::BagSession::Install(game, [] { return kNowMs; }, bag, {});
    }
    std::shared_ptr<peers::FightSession::Record> fight;
    std::shared_ptr<peers::TeamSession::Record> team;
};

TEST_F(InvitationOverDeath, AFingerOnRefuseClosesTheInvitationAndTheRevivalStillAnswers) {
    std::string out, err;
    ASSERT_EQ(RunClient("invite_over_death.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    // Both up, the invitation over the dialog; its frame keeps the finger off the dialog's
    // buttons under it (those beside it stay in reach).
    const std::string invite = e2e::Node(screens[0], "ToolTeamTip");
    ASSERT_FALSE(invite.empty()) << screens[0];
    EXPECT_NE(invite.find(peers::TeamSession::kLeaderName), std::string::npos) << invite;
    EXPECT_NE(invite.find("拒绝"), std::string::npos) << invite;
    ASSERT_FALSE(e2e::Node(screens[0], "ToolDeathTip").empty()) << screens[0];
    ASSERT_NE(err.find("letthrough: UI Root/ToolTipsManager/ToolTeamTip:"), std::string::npos) << err;
    EXPECT_EQ(err.find("ToolDeathTip/Type1/vipBtn: a finger"), std::string::npos) << err;
    // The refusal went to the inviter once, and the invitation is gone for good; the dialog stays.
    std::vector<peers::TeamSession::Request> answers;
    {
        std::lock_guard<std::mutex> g(team->lock);
        for (const auto& r : team->requests)
            if (r.id == 5229 || r.id == 5230) answers.push_back(r);
    }
    ASSERT_EQ(answers.size(), 1u) << err;
    EXPECT_EQ(answers[0].id, 5230);
    // C_REFUSE_INVITE_TEAM naming the inviter, 2002.
    EXPECT_EQ(answers[0].payload, (std::vector<uint8_t>{0x08, 0xd2, 0x0f}));
    for (const std::string& screen : {screens[1], screens[2]})
        EXPECT_TRUE(e2e::Node(screen, "ToolTeamTip").empty()) << screen;
    EXPECT_FALSE(e2e::Node(screens[1], "ToolDeathTip").empty()) << screens[1];
    // The revival on the spot answered its finger.
    ASSERT_EQ(fight->revivals.size(), 1u) << err;
    EXPECT_EQ(fight->revivals[0].type, 1);
    EXPECT_TRUE(e2e::Node(screens[2], "ToolDeathTip").empty()) << screens[2];
}

// An existing role of each career on map 1 after a joystick step: its pad's skill buttons have
// slid away beside the normal attack (out of reach). A finger tapping the normal attack's middle
// every other frame releases the normal attack, and the skill buttons that its release brings
// back slide past under the finger without taking it.
class PadUnderTheFinger : public e2e::ClientRunFixture<::testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.career = GetParam();
        peers::LoginSession::Install(game, [] { return kNowMs; }, role);
        world = peers::WorldSession::Install(game);
        peers::SkillSession::Options skillOptions;
        skillOptions.career = GetParam();
        skillOptions.roleLevel = role.level;
        peers::SkillSession::Install(game, skillOptions);
        fight = peers::FightSession::Install(game);
    }
    std::shared_ptr<peers::WorldSession::Record> world;
    std::shared_ptr<peers::FightSession::Record> fight;
};

TEST_P(PadUnderTheFinger, TheNormalAttacksFingerReleasesTheNormalAttackAfterAStepAndThroughTheSlide) {
    const int32_t normal = peers::SkillSession::SkillsOf(GetParam()).normalAttack;
    std::string out, err;
    ASSERT_EQ(RunClient("pad_still.txt", &out, &err), 0) << err << "\n" << out;
    ASSERT_GE(e2e::Screens(out).size(), 1u) << out;
    ASSERT_FALSE(world->positions.empty()) << "the joystick walked nothing\n" << err;
    // Both fingers on the normal attack released it, the one during the slide too; no slot's
    // skill went out.
    std::vector<int32_t> released;
    for (const auto& r : fight->releases) released.push_back(r.skillId);
    ASSERT_EQ(released.size(), 2u) << ::testing::PrintToString(released) << "\n" << err;
    for (int32_t id : released) EXPECT_EQ(id, normal) << ::testing::PrintToString(released);
    // Its release brought the skill buttons back: the script's last look at the pad finds them
    // in their places under a finger.
    const std::string hits = "hits: UI Root/Pad_MainGUI/SkillArea/SkillPad:";
    const size_t end = err.rfind(hits);
    ASSERT_NE(end, std::string::npos) << err;
    const size_t begin = err.rfind(hits, end - 1);
    ASSERT_NE(begin, std::string::npos) << err;
    const std::string last = err.substr(begin, end - begin);
    for (const char* slot : {"skill1", "skill2"})
        EXPECT_NE(last.find(std::string("hit: UI Root/Pad_MainGUI/SkillArea/SkillPad/CanHideSkills/") + slot +
                            "/btn_skill at"),
                  std::string::npos)
            << slot << "\n" << last;
}

INSTANTIATE_TEST_SUITE_P(EveryCareer, PadUnderTheFinger, ::testing::Values(1, 2, 3, 4), CareerName);

INSTANTIATE_TEST_SUITE_P(Revivals, DeathRoad,
                         ::testing::Values(DeathCase{"dzBtn", 1, 3}, DeathCase{"dzBtn", 1, 1}, DeathCase{"hcBtn", 2, 0}),
                         [](const ::testing::TestParamInfo<DeathCase>& i) {
                             if (i.param.revivalType != 1) return std::string("AtTheSpawnPoint");
                             return std::string(i.param.stones > 1 ? "OnTheSpot" : "OnTheSpotWithTheLastStone");
                         });

}  // namespace
