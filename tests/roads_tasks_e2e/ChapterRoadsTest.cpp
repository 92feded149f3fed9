// The first chapter's roads of the built game_client, walked by finger against the login service
// and the game server's world, fight, skill and task sessions on loopback: a new role of every
// career plays the main tasks of the first chapter as the server grants them, and the level-up
// they bring shows the guide's new skill and function-open tips; the monsters' strikes kill the
// player at 0 hit points and a finger revives it, and the hand-ins' gold moves the money bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/TaskSession.h"
#include "peers/gameserver/WorldSession.h"
#include "roads_tasks_e2e/RoadDumps.h"

namespace {

namespace fs = std::filesystem;

using roads::CareerName;
using roads::Gold;
using roads::kNowMs;
using roads::PlayerHp;
using roads::PlayerMaxHp;

// The maximum hit points of the login data (the login session's).
constexpr int kLoginMaxHp = 500;

// The script of a career's road: the template with the career's button filled in.
std::string CareerScript(const fs::path& tmp, const std::string& name, int career) {
    std::string text = e2e::ReadFile(fs::path(CORV_E2E_LOGIN_DIR) / "scripts" / name);
    text = std::regex_replace(text, std::regex("@JOB@"), "btn_job" + std::to_string(career));
    const fs::path script = tmp / name;
    std::ofstream(script) << text;
    return script.string();
}

// A new account: the login lists no role, so the client creates one, which starts the chapter.
class ChapterRoad : public e2e::ClientRunFixture<::testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        // The bag guide of the main task has been seen: its mask would take the finger.
        fs::create_directories(tmp / "data");
        std::ofstream(tmp / "data" / "settings.json") << R"({"version": 1, "entries": {"1_9001_2": {"string": "done"}}})";
        peers::LoginSession::RoleExtras newAccount;
        newAccount.noRoles = true;
        // The gold the server's record of the role holds, in its login data too.
        newAccount.money = int32_t(peers::BagSession::kGold);
        peers::LoginSession::Install(game, [] { return kNowMs; }, newAccount);
        peers::WorldSession::Options world;
        world.sceneMonsterId = peers::WorldSession::kMainTaskMonster;
        world.respawn = true;
        peers::WorldSession::Install(game, world);
        skills = peers::SkillSession::Install(game);
        peers::FightSession::Options fightOptions;
        fightOptions.killExp = peers::FightSession::kWolfExp;
        fight = peers::FightSession::Install(game, fightOptions);
        tasks = peers::TaskSession::Install(game);
        // The bag with what the server pushes by itself.
        peers::BagSession::Install(game, [] { return kNowMs; }, peers::BagSession::WorldScript());
    }
    std::shared_ptr<peers::FightSession::Record> fight;
    std::shared_ptr<peers::TaskSession::Record> tasks;
    std::shared_ptr<peers::SkillSession::Record> skills;
};

// Ten wolf kings fall (each kill brought another back and showed its count on the row); the
// fifth's and the ninth's strikes take the player's last hit points, and each death shows the
// server's death tip naming its killer, whose revival at the spawn point a finger takes. The
// finished row hands 初入江湖 in, 拜见村长 follows and its talk hands it in with its reward: the
// money bar rises by the row's gold with its bubble, and the experience takes the role to level 10
// with its level-up effect; 清剿树妖 is granted, and the guide of level 10 shows the career's new
// skill and the skill function's card, which a finger sends away; the row then sends the role to
// map 2's tree demons (the third's strike kills it again), and the finished row hands the
// chapter's last task in. No reward window shows an item the server did not give.
TEST_P(ChapterRoad, ANewRolePlaysTheFirstChaptersTasksToTheirEndAndItsLevelUpShowsItsTips) {
    std::string out, err;
    ASSERT_EQ(RunClient(CareerScript(tmp, "chapter_one.txt", GetParam()), &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    // The dumps of the script, in order.
    enum : size_t {
        kEntry, kFirstKill, kFirstDeath, kRevived, kWolvesDone, kElderTask, kElderTalk, kTreeTask, kNewSkill,
        kFunctionCard, kCardGone, kMap2, kMap2Death, kTreesDone, kChapterDone, kDumps
    };
    ASSERT_GE(screens.size(), size_t(kDumps)) << out;
    {
        std::lock_guard<std::mutex> g(tasks->lock);
        EXPECT_EQ(tasks->handedIn, (std::vector<int32_t>{90010, 90012, 90013})) << err;
        // The chapter is over: no main task is held; the next chapter's first waits for level 15.
        EXPECT_EQ(tasks->mainTask, 0);
        EXPECT_EQ(tasks->unacceptable, 90014);
    }
    // Each kill brought its monster back: the kill step always found its next target.
    const std::shared_ptr<peers::WorldSession::Life> life = peers::WorldSession::LifeOf(game);
    ASSERT_NE(life, nullptr);
    EXPECT_GE(life->Respawns(), 10);

    const auto row = [&](size_t i) {
        return e2e::Node(screens[i], "mainmission");
    };
    EXPECT_NE(row(kEntry).find("狼王(0/10)"), std::string::npos) << row(kEntry);
    EXPECT_NE(row(kFirstKill).find("狼王(1/10)"), std::string::npos) << row(kFirstKill);
    // Dead at 0 hit points: the death tip names the wolf king (its scene-monster row's name) and
    // the system chat says who won; a finger on the revival at the spawn point stood the player
    // up again with full hit points, the tip gone. The server killed the player three times (twice
    // by a wolf king, once by a tree demon) and was asked for three revivals at the spawn point.
    const auto deathTip = [&](size_t i, const char* killer) {
        const std::string tip = e2e::Node(screens[i], "ToolDeathTip");
        ASSERT_FALSE(tip.empty()) << screens[i];
        EXPECT_NE(tip.find("你被击倒了"), std::string::npos) << tip;
        EXPECT_NE(e2e::Node(tip, "Atkter").find(std::string("label \"") + killer + "\""), std::string::npos) << tip;
        EXPECT_EQ(PlayerHp(screens[i]), 0) << screens[i];
    };
    deathTip(kFirstDeath, "狼王");
    EXPECT_NE(row(kFirstDeath).find("狼王(4/10)"), std::string::npos) << row(kFirstDeath);
    EXPECT_NE(e2e::Node(screens[kRevived], "ChatTable").find("你被狼王击败了"), std::string::npos) << screens[kRevived];
    EXPECT_TRUE(e2e::Node(screens[kRevived], "ToolDeathTip").empty()) << screens[kRevived];
    // Each level the kills gave raised the maximum; the revival filled the player up to it.
    EXPECT_GT(PlayerMaxHp(screens[kRevived]), kLoginMaxHp) << screens[kRevived];
    EXPECT_EQ(PlayerHp(screens[kRevived]), PlayerMaxHp(screens[kRevived])) << screens[kRevived];
    deathTip(kMap2Death, "树妖");
    EXPECT_EQ(fight->deaths, (std::vector<int32_t>{1102, 1102, 1150}));
    ASSERT_EQ(fight->revivals.size(), 3u) << err;
    for (const peers::FightSession::Revival& r : fight->revivals) EXPECT_EQ(r.type, 2);
    // The last revival stood the player at map 2's spawn point, where it fell.
    EXPECT_EQ(fight->revivals.back().posX, peers::MapSession::kMaps[1].spawnX);
    EXPECT_FALSE(fight->playerDied);

    EXPECT_NE(row(kWolvesDone).find("任务完成"), std::string::npos) << row(kWolvesDone);
    EXPECT_NE(row(kElderTask).find("拜见村长"), std::string::npos) << row(kElderTask);
    // The elder's talk.
    const std::string npc = e2e::Node(screens[kElderTalk], "Pad_Npc");
    ASSERT_FALSE(npc.empty()) << screens[kElderTalk];
    EXPECT_NE(npc.find("村长"), std::string::npos) << npc;
    // The money bar: the role's gold through the hand-ins of 初入江湖 (no gold), then 拜见村长's
    // reward on top, with the gain's bubble; 清剿树妖 gives none either.
    const int64_t held = peers::BagSession::kGold;
    const int64_t elderGold = peers::TaskSession::kChapter[1].money;
    ASSERT_GT(elderGold, 0);
    for (size_t i : {size_t(kEntry), size_t(kWolvesDone), size_t(kElderTask)})
        EXPECT_EQ(Gold(screens[i]), std::to_string(held)) << i << "\n" << screens[i];
    for (size_t i : {size_t(kTreeTask), size_t(kTreesDone), size_t(kChapterDone)})
        EXPECT_EQ(Gold(screens[i]), std::to_string(held + elderGold)) << i << "\n" << screens[i];
    const std::string bubble = e2e::Node(screens[kTreeTask], "ToolPopTip");
    EXPECT_NE(bubble.find("获得金币×" + std::to_string(elderGold)), std::string::npos) << bubble;
    EXPECT_NE(bubble.find("sprite \"icon_gold\""), std::string::npos) << bubble;
    EXPECT_EQ(peers::BagSession::Money(game, peers::BagSession::kKeyGold), held + elderGold);
    // No reward window came unasked.
    for (size_t i = 0; i < screens.size(); ++i)
        EXPECT_TRUE(e2e::Node(screens[i], "ToolShowReward").empty()) << i << "\n" << screens[i];
    // The reward's experience completed level 9: the role plays at 10 with 清剿树妖.
    EXPECT_NE(row(kTreeTask).find("树妖(0/5)"), std::string::npos) << row(kTreeTask);
    EXPECT_NE(e2e::Node(screens[kTreeTask], "PlayerLvLab").find("label \"10\""), std::string::npos) << screens[kTreeTask];
    // The nine levels from 1 to 10 each raised the maximum hit points, as the server synced them.
    EXPECT_EQ(PlayerMaxHp(screens[kTreeTask]), kLoginMaxHp + 9 * peers::FightSession::kHpPerLevel) << screens[kTreeTask];
    EXPECT_NE(screens[kTreeTask].find("ui_shengji_simply(Clone)/"), std::string::npos) << screens[kTreeTask];
    // The hand-ins played the task-complete overlay over the screen.
    EXPECT_NE(e2e::Node(screens[kTreeTask], "EffectManager").find("ui_renwuwancheng_simply(Clone)/"), std::string::npos)
        << screens[kTreeTask];
    EXPECT_NE(std::find(fight->levelUps.begin(), fight->levelUps.end(), 10), fight->levelUps.end());
    // The guide's new skill and the skill function's card.
    const std::string newSkill = e2e::Node(screens[kNewSkill], "ToolOpenNewSkill");
    ASSERT_FALSE(newSkill.empty()) << screens[kNewSkill];
    const std::string skill = std::to_string(peers::SkillSession::SkillsOf(GetParam()).slots[1].skill);
    EXPECT_NE(newSkill.find("sprite \"skill_" + skill + "\""), std::string::npos) << newSkill;
    EXPECT_NE(e2e::Node(screens[kNewSkill], "Pad_Tutorial").find("恭喜升级！新的技能已经解锁"), std::string::npos)
        << screens[kNewSkill];
    const std::string card = e2e::Node(screens[kFunctionCard], "ToolOpenFunction");
    ASSERT_FALSE(card.empty()) << screens[kFunctionCard];
    EXPECT_NE(card.find("技能开启"), std::string::npos) << card;
    // The finger on its mask sent it to its entry: gone with the guide, the main screen the
    // player's again.
    EXPECT_TRUE(e2e::Node(screens[kCardGone], "ToolOpenFunction").empty()) << screens[kCardGone];
    EXPECT_TRUE(e2e::Node(screens[kCardGone], "ToolOpenNewSkill").empty()) << screens[kCardGone];
    EXPECT_EQ(e2e::Node(screens[kCardGone], "Pad_Tutorial").find("LeftWord"), std::string::npos) << screens[kCardGone];
    // The new skill flew onto slot 2, which level 10 opens, and the server was asked to put it there.
    std::vector<peers::SkillSession::Request> putOn;
    {
        std::lock_guard<std::mutex> g(skills->lock);
        for (const auto& r : skills->requests)
            if (r.id == 6322) putOn.push_back(r);
    }
    ASSERT_EQ(putOn.size(), 1u) << err;
    EXPECT_EQ(putOn[0].a, 2) << "slot";
    EXPECT_EQ(std::to_string(putOn[0].c), skill);
    const std::string slot2 = e2e::Node(e2e::Node(screens[kCardGone], "SkillPad"), "skill2");
    EXPECT_NE(slot2.find("sprite \"skill_" + skill + "\""), std::string::npos) << slot2;
    EXPECT_EQ(slot2.find("item_lock/"), std::string::npos) << slot2;
    // The row then sent the role to map 2's tree demons, who came back after their respawn time
    // until five fell; the finished row handed 清剿树妖 in, and no main task follows.
    EXPECT_NE(screens[kMap2].find("scene 3d 2 "), std::string::npos) << screens[kMap2];
    EXPECT_NE(row(kMap2).find("树妖(1/5)"), std::string::npos) << row(kMap2);
    EXPECT_NE(row(kTreesDone).find("任务完成"), std::string::npos) << row(kTreesDone);
    EXPECT_EQ(row(kChapterDone).find("清剿树妖"), std::string::npos) << row(kChapterDone);
    EXPECT_NE(row(kChapterDone).find("林中魔影"), std::string::npos) << row(kChapterDone);
    EXPECT_NE(row(kChapterDone).find("15级后开放更多任务"), std::string::npos) << row(kChapterDone);
}

INSTANTIATE_TEST_SUITE_P(EveryCareer, ChapterRoad, ::testing::Values(1, 2, 3, 4), CareerName);

}  // namespace
