// The first chapter's roads of the built game_client, walked by finger against the login service
// and the game server's world, fight, skill and task sessions on loopback: a new role of every
// career plays the main tasks of the first chapter as the server grants them, and the level-up
// they bring shows the guide's new skill and function-open tips.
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
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/TaskSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

namespace fs = std::filesystem;

constexpr int64_t kNowMs = 1767225600000LL;

// The script of a career's road: the template with the career's button filled in.
std::string CareerScript(const fs::path& tmp, const std::string& name, int career) {
    std::string text = e2e::ReadFile(fs::path(CORV_E2E_LOGIN_DIR) / "scripts" / name);
    text = std::regex_replace(text, std::regex("@JOB@"), "btn_job" + std::to_string(career));
    const fs::path script = tmp / name;
    std::ofstream(script) << text;
    return script.string();
}

std::string CareerName(const ::testing::TestParamInfo<int>& info) { return "Career" + std::to_string(info.param); }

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
    }
    std::shared_ptr<peers::FightSession::Record> fight;
    std::shared_ptr<peers::TaskSession::Record> tasks;
    std::shared_ptr<peers::SkillSession::Record> skills;
};

// Ten wolf kings fall (each kill brought another back and showed its count on the row); the
// finished row hands 初入江湖 in, 拜见村长 follows and its talk hands it in with its reward, whose
// experience takes the role to level 10 with its level-up effect; 清剿树妖 is granted, and the
// guide of level 10 shows the career's new skill and the skill function's card, which a finger
// sends away; the row then sends the role to map 2's tree demons, and the finished row hands the
// chapter's last task in.
TEST_P(ChapterRoad, ANewRolePlaysTheFirstChaptersTasksToTheirEndAndItsLevelUpShowsItsTips) {
    std::string out, err;
    ASSERT_EQ(RunClient(CareerScript(tmp, "chapter_one.txt", GetParam()), &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 8u) << out;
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
    EXPECT_NE(row(0).find("狼王(0/10)"), std::string::npos) << row(0);
    EXPECT_NE(row(1).find("狼王(1/10)"), std::string::npos) << row(1);
    EXPECT_NE(row(2).find("任务完成"), std::string::npos) << row(2);
    EXPECT_NE(row(3).find("拜见村长"), std::string::npos) << row(3);
    // The elder's talk.
    const std::string npc = e2e::Node(screens[4], "Pad_Npc");
    ASSERT_FALSE(npc.empty()) << screens[4];
    EXPECT_NE(npc.find("村长"), std::string::npos) << npc;
    // The reward's experience completed level 9: the role plays at 10 with 清剿树妖.
    EXPECT_NE(row(5).find("树妖(0/5)"), std::string::npos) << row(5);
    EXPECT_NE(e2e::Node(screens[5], "PlayerLvLab").find("label \"10\""), std::string::npos) << screens[5];
    EXPECT_NE(screens[5].find("ui_shengji_simply(Clone)/"), std::string::npos) << screens[5];
    EXPECT_NE(std::find(fight->levelUps.begin(), fight->levelUps.end(), 10), fight->levelUps.end());
    // The guide's new skill and the skill function's card.
    const std::string newSkill = e2e::Node(screens[6], "ToolOpenNewSkill");
    ASSERT_FALSE(newSkill.empty()) << screens[6];
    const std::string skill = std::to_string(peers::SkillSession::SkillsOf(GetParam()).slots[1].skill);
    EXPECT_NE(newSkill.find("sprite \"skill_" + skill + "\""), std::string::npos) << newSkill;
    EXPECT_NE(e2e::Node(screens[6], "Pad_Tutorial").find("恭喜升级！新的技能已经解锁"), std::string::npos) << screens[6];
    const std::string card = e2e::Node(screens[7], "ToolOpenFunction");
    ASSERT_FALSE(card.empty()) << screens[7];
    EXPECT_NE(card.find("技能开启"), std::string::npos) << card;
    // The finger on its mask sent it to its entry: gone with the guide, the main screen the
    // player's again.
    ASSERT_GE(screens.size(), 10u) << out;
    EXPECT_TRUE(e2e::Node(screens[8], "ToolOpenFunction").empty()) << screens[8];
    EXPECT_TRUE(e2e::Node(screens[8], "ToolOpenNewSkill").empty()) << screens[8];
    EXPECT_EQ(e2e::Node(screens[8], "Pad_Tutorial").find("LeftWord"), std::string::npos) << screens[8];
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
    const std::string slot2 = e2e::Node(e2e::Node(screens[8], "SkillPad"), "skill2");
    EXPECT_NE(slot2.find("sprite \"skill_" + skill + "\""), std::string::npos) << slot2;
    EXPECT_EQ(slot2.find("item_lock/"), std::string::npos) << slot2;
    // The row then sent the role to map 2's tree demons, who came back after their respawn time
    // until five fell; the finished row handed 清剿树妖 in, and no main task follows.
    ASSERT_GE(screens.size(), 12u) << out;
    EXPECT_NE(screens[9].find("scene 3d 2 "), std::string::npos) << screens[9];
    EXPECT_NE(row(9).find("树妖(1/5)"), std::string::npos) << row(9);
    EXPECT_NE(row(10).find("任务完成"), std::string::npos) << row(10);
    EXPECT_EQ(row(11).find("清剿树妖"), std::string::npos) << row(11);
    EXPECT_NE(row(11).find("林中魔影"), std::string::npos) << row(11);
    EXPECT_NE(row(11).find("15级后开放更多任务"), std::string::npos) << row(11);
}

INSTANTIATE_TEST_SUITE_P(EveryCareer, ChapterRoad, ::testing::Values(1, 2, 3, 4), CareerName);

}  // namespace
