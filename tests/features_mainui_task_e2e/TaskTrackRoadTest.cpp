// The built game_client on map 1 against the demo world: once the main screen asks for its
// operator apps the stand-in grants a main and a branch task, and the dump shows them in the
// task track, the main task in the fixed main entry and the branch task in a made entry; two
// taps on the portrait switch to the head menu and back. The task list the client asks for
// after entering the map (with the guild's task list) fills the track with the goal texts.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <tuple>
#include <utility>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/GuildSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/FightSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/guild_task.pb.h"
#include "protocol/proto/task.pb.h"
#include "protocol/proto/daily_task.pb.h"

namespace {

constexpr int32_t kAppTimes = 3074, kAcceptTask = 5005;

class TaskTrackRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        game.OnFrame(kAppTimes, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_ACCEPT_TASK msg;
            for (auto [id, type] : {std::pair{90010, 1}, std::pair{90011, 2}}) {
                Com::Message::PlayerTaskMsg* t = msg.add_playertask();
                t->set_taskid(id);
                t->set_type(type);
                t->set_playertaskid(id);
            }
            s.SendMessage(kAcceptTask, msg);
        });
    }
};

std::string LastScreen(const std::string& out) {
    const size_t at = out.rfind("=== screen");
    return at == std::string::npos ? std::string() : out.substr(at);
}

// The dump's lines from the node named `node` (its label follows on the next lines).
std::string After(const std::string& screen, const std::string& node) {
    const size_t at = screen.find("BranchStoryList/");
    const size_t n = at == std::string::npos ? at : screen.find(" " + node + "/", at);
    return n == std::string::npos ? std::string() : screen.substr(n, 600);
}

TEST_F(TaskTrackRoad, GrantedTasksShowInTheTrack) {
    std::string out, err;
    ASSERT_EQ(RunClient("tracker.txt", &out, &err), 0) << err << "\n" << out;
    const std::string screen = LastScreen(out);
    ASSERT_NE(screen.find("Pad_MainGUI"), std::string::npos) << screen;
    EXPECT_NE(After(screen, "mainmission").find("label \"[FFCC26][主线][-][FFFFFF]初入江湖[-]"), std::string::npos)
        << screen;
    EXPECT_NE(After(screen, "mission").find("label \"[FFCC26][支线][-][FFFFFF]林中采药[-]"), std::string::npos)
        << screen;
}

TEST_F(TaskTrackRoad, PortraitTapsSwitchToTheHeadMenuAndBack) {
    std::string out, err;
    ASSERT_EQ(RunClient("head_menu.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    // The head menu's face: the part groups stand off screen, so the dump shows none of their
    // widgets; the second tap tweens them back.
    for (const char* group : {"      Group1/", "      Group2/", "      Group10/"}) {
        EXPECT_EQ(screens[0].find(group), std::string::npos) << group << "\n" << screens[0];
        EXPECT_NE(screens[1].find(group), std::string::npos) << group << "\n" << screens[1];
    }
}

// The daily task of the demo lists: a kill of the wolf king, 3 of 10.
void AddDailyKill(Com::Message::S_GET_PLAYER_TASK_LIST& list) {
    Com::Message::PlayerTaskMsg* daily = list.add_dailytasklist();
    daily->set_taskid(95010);
    daily->set_type(3);
    daily->set_playertaskid(95010);
    daily->set_currenttrack("1102,10,0,3");
}

// The stand-in answers the client's task-list request with the full list (a kill goal, a
// collect goal and a daily kill goal with their progress) and pushes the guild's task list with one accepted task.
class TaskListRoad : public e2e::ClientRunFixture<> {
protected:
    static constexpr int32_t kGetTaskList = 5008, kTaskList = 5009, kTaskTrack = 5046, kGuildTaskList = 8156;
    void SetUp() override {
        ClientRunFixture::SetUp();
        // The bag guide of the main task has been seen: it would stop the act the tap starts.
        std::filesystem::create_directories(tmp / "data");
        std::ofstream(tmp / "data" / "settings.json") << R"({"version": 1, "entries": {"1_9001_2": {"string": "done"}}})";
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        game.OnFrame(kGetTaskList, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_GET_PLAYER_TASK_LIST list;
            for (auto [id, type, track] : {std::tuple{90010, 1, "1102,10,4"}, std::tuple{90011, 2, "1,2001,5,2"}}) {
                Com::Message::PlayerTaskMsg* t = list.add_playertasklist();
                t->set_taskid(id);
                t->set_type(type);
                t->set_playertaskid(id);
                t->set_currenttrack(track);
            }
            AddDailyKill(list);
            s.SendMessage(kTaskList, list);
            Com::Message::S_GUILD_TASK_GET_LIST guild;
            Com::Message::GuildTaskMsg* g = guild.add_tasklist();
            g->set_playertaskid(77);
            g->set_guildtaskid(9001);
            g->set_state(1);
            g->set_trackinfo("1,5,3");
            s.SendMessage(kGuildTaskList, guild);
            // One more kill of the main task's monster.
            Com::Message::S_SYN_PLAYER_TASK_TRACK track;
            track.set_playertaskid(90010);
            track.set_type(1);
            track.set_currenttrack("1102,10,5");
            s.SendMessage(kTaskTrack, track);
        });
    }
};

TEST_F(TaskListRoad, TheTaskListShowsGoalTextsAndTheGuildTask) {
    std::string out, err;
    ASSERT_EQ(RunClient("tracker_scrolled.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    // The script's dumps, then the one at its end.
    ASSERT_GE(screens.size(), 5u) << out;
    // The list's first rows in its clip; the rows below it once a finger dragged the list up,
    // and up again.
    const std::string screen = screens[screens.size() - 4];
    const std::string scrolled = screens[screens.size() - 3] + screens[screens.size() - 2];
    ASSERT_NE(screen.find("Pad_MainGUI"), std::string::npos) << screen;
    EXPECT_NE(After(screen, "mainmission").find("[e0efff]击败[url=AutoMis_90010]狼王(5/10)[/url]"), std::string::npos)
        << screen;
    const std::string rows = screen + scrolled;
    EXPECT_NE(rows.find("[e0efff]收集[url=AutoMis_90011]止血草(2/5)[/url]"), std::string::npos) << scrolled;
    EXPECT_NE(rows.find("[e0efff]击败[url=AutoMis_95010_1]狼王(3/10)[/url]"), std::string::npos) << scrolled;
    // The dump writes a label's line break as a backslash and an n.
    EXPECT_NE(rows.find("[FFCC26][帮会][-][FFFFFF]巡逻领地[-]\\n击退入侵者(3/5)"), std::string::npos) << scrolled;
    // The goal link's tap runs the main task's act: the wolf king's kill on this map.
    EXPECT_NE(screen.find("- ai run domission 90010"), std::string::npos) << screen;
}

// The task list holds one daily task; the game server answers the first move the player makes
// with that task's claimed reward and no next offer (the end of its chain).
class DailyClaimRoad : public e2e::ClientRunFixture<> {
protected:
    static constexpr int32_t kGetTaskList = 5008, kTaskList = 5009, kSynPath = 2002, kSynPos = 2004, kDailyReward = 5052;
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
        auto listed = std::make_shared<std::atomic<int>>(0);
        game.OnFrame(kGetTaskList, [listed](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_GET_PLAYER_TASK_LIST list;
            AddDailyKill(list);
            s.SendMessage(kTaskList, list);
            *listed = 1;
        });
        // A walk reports its path or its position: the first of either after the list.
        for (int32_t id : {kSynPath, kSynPos}) {
            peers::GameServerStandIn::Script walk = game.ScriptOf(id);
            game.OnFrame(id, [walk, listed](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame& f) {
                if (walk) walk(s, f);
                int armed = 1;
                if (!listed->compare_exchange_strong(armed, 2)) return;
                Com::Message::S_GET_DAILYTASK_REWARD claimed;
                claimed.set_taskid(95010);
                s.SendMessage(kDailyReward, claimed);
            });
        }
    }
};

TEST_F(DailyClaimRoad, AClaimedDailyTaskThatEndsItsChainLeavesTheTrack) {
    std::string out, err;
    ASSERT_EQ(RunClient("daily_claimed.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    ASSERT_NE(screens[0].find("[url=AutoMis_95010_1]"), std::string::npos) << screens[0];
    ASSERT_NE(screens[1].find("Pad_MainGUI"), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("AutoMis_95010"), std::string::npos) << screens[1];
}

// The main task's row, tapped by its path or by a finger on its goal link, walks the player to
// the wolf king on this map and fights it: the auto-play's kill act casts, and the game server
// sees the casts.
class MainRowRoad : public e2e::ClientRunFixture<::testing::TestWithParam<const char*>> {
protected:
    static constexpr int32_t kGetTaskList = 5008, kTaskList = 5009;
    void SetUp() override {
        ClientRunFixture::SetUp();
        // The bag guide of the main task has been seen: its mask would take the finger.
        std::filesystem::create_directories(tmp / "data");
        std::ofstream(tmp / "data" / "settings.json") << R"({"version": 1, "entries": {"1_9001_2": {"string": "done"}}})";
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        // The demo world's monster, as the session stand-in serves it.
        peers::WorldSession::Install(game, peers::WorldSession::kMainTaskMonster);
        peers::SkillSession::Install(game);
        fight = peers::FightSession::Install(game);
        game.OnFrame(kGetTaskList, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_GET_PLAYER_TASK_LIST list;
            Com::Message::PlayerTaskMsg* t = list.add_playertasklist();
            t->set_taskid(90010);
            t->set_type(1);
            t->set_playertaskid(90010);
            t->set_currenttrack("1102,10,4");
            s.SendMessage(kTaskList, list);
        });
    }
    std::shared_ptr<peers::FightSession::Record> fight;
};

TEST_P(MainRowRoad, TheMainTaskRowWalksToItsMonsterAndFights) {
    std::string out, err;
    ASSERT_EQ(RunClient(GetParam(), &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_NE(After(screens[0], "mainmission").find("[url=AutoMis_90010]"), std::string::npos) << screens[0];
    EXPECT_NE(screens[0].find("- ai stop"), std::string::npos) << screens[0];
    // Six seconds after the tap: the mission act fights the wolf king, and the casts went out
    // at it.
    EXPECT_NE(screens[1].find("- ai run domission 90010"), std::string::npos) << screens[1];
    ASSERT_FALSE(fight->releases.empty()) << err;
    bool atWolf = false;
    for (const auto& r : fight->releases)
        for (const std::string& target : r.targets) atWolf = atWolf || target == peers::WorldSession::kMonster.fighterId;
    EXPECT_TRUE(atWolf) << err;
}

INSTANTIATE_TEST_SUITE_P(Tap, MainRowRoad, ::testing::Values("main_row_path.txt", "main_row_finger.txt"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             return std::string(i.param).find("path") != std::string::npos ? "ByPath" : "ByFinger";
                         });

// A role of guild 7 whose guild task is done: the guild's task list the client asks for holds it
// in state 2 (ready to hand in), and the role has no other task.
class GuildHandInRoad : public e2e::ClientRunFixture<> {
protected:
    static constexpr int32_t kGuildTaskList = 8156;
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.guildId = 7;
        role.guildName = "龙门";
        role.level = 30;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
        peers::GuildSession::Membership membership;
        membership.playerId = peers::LoginSession::kPlayerId;
        membership.expelOnCue = false;
        peers::GuildSession::InstallMembership(game, membership);
        game.OnFrame(peers::GuildSession::kTaskGetList, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame&) {
            Com::Message::S_GUILD_TASK_GET_LIST guild;
            Com::Message::GuildTaskMsg* g = guild.add_tasklist();
            g->set_playertaskid(77);
            g->set_guildtaskid(9001);
            g->set_state(2);
            g->set_trackinfo("1,5,5");
            s.SendMessage(kGuildTaskList, guild);
        });
    }
};

TEST_F(GuildHandInRoad, AFingerOnAFinishedGuildTaskOpensTheGuildsTaskPage) {
    std::string out, err;
    ASSERT_EQ(RunClient("guild_hand_in.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    ASSERT_NE(After(screens[0], "mission").find("[url=openui_clan_2_5][/url]"), std::string::npos) << screens[0];
    EXPECT_EQ(screens[0].find("Pad_Clan"), std::string::npos) << screens[0];
    // The guild panel on its activity tab's task page, where the finished task offers its claim.
    const size_t clan = screens[1].find("    Pad_Clan/");
    ASSERT_NE(clan, std::string::npos) << screens[1];
    const std::string panel = screens[1].substr(clan);
    EXPECT_NE(panel.find("Clan_Activity/"), std::string::npos) << panel;
    EXPECT_NE(panel.find("label \"领取奖励\""), std::string::npos) << panel;
}

// A level-30 role: the demo menu rows show the bag (always) and the skills (from level 10)
// and keep the guild (from level 40) hidden; a joystick walk rewrites the position label.
class EntriesRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras extras;
        extras.level = 30;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, extras);
        peers::WorldSession::Install(game);
    }
};

// The label under the mini map's position node, empty without one.
std::string PositionLabel(const std::string& screen) {
    const size_t at = screen.find(" mapPos/");
    const size_t label = at == std::string::npos ? at : screen.find("- label \"", at);
    return label == std::string::npos ? std::string() : screen.substr(label, screen.find('\n', label) - label);
}

TEST_F(EntriesRoad, MenuRowsOfTheRolesLevelAndTheWalkingPosition) {
    std::string out, err;
    ASSERT_EQ(RunClient("entries.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string& first = screens[0];
    EXPECT_NE(first.find(" App25_Bag/"), std::string::npos) << first;
    EXPECT_NE(first.find(" App18_Skill/"), std::string::npos) << first;
    EXPECT_EQ(first.find(" App21_Clan/"), std::string::npos) << first;
    const std::string before = PositionLabel(first), after = PositionLabel(screens[1]);
    EXPECT_FALSE(after.empty()) << screens[1];
    EXPECT_NE(before, after) << screens[1];
}

}  // namespace
