// The built game_client's main screen as a finger meets it, on map 1 against the login service
// and the game server's demo world. With every group slid away (as when a full-screen panel
// opens) no control of the main screen takes a finger anywhere on the screen, at levels 1, 13
// and 50. At map entry (level 50, the app bar unfolded) a finger on the monster in the world's
// middle targets it; with the task list full a finger on the joystick's centre and 40 px above,
// below and to either side, dragged, moves the player. The boss bar and the target frame show
// their values side by side, none on another; the small function panel's captions each lie on a
// button of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "e2e_login/DumpRects.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/guild_task.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/scene.pb.h"
#include "protocol/proto/task.pb.h"

namespace {

constexpr int64_t kNow = 1767225600000LL;
constexpr int32_t kGetTaskList = 5008, kTaskList = 5009, kGuildTaskList = 8156;

struct Hit {
    std::string path;
    int y = 0;  // the lowest row of fingers that reached it
};

// The lines "hit: PATH at (X, Y)" of the "ui hits" run that ends at the n-th count line of the
// log (counted from 0). The fingers go row by row from the screen's bottom, so each point is
// the lowest at which the control took one.
std::vector<Hit> Hits(const std::string& err, int n) {
    std::vector<std::vector<Hit>> runs(1);
    std::istringstream lines(err);
    static const std::regex hit(R"re(\] hit: (.+) at \((\d+), (\d+)\)$)re");
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, hit)) runs.back().push_back({m[1].str(), std::stoi(m[3].str())});
        else if (line.find("] hits: ") != std::string::npos) runs.emplace_back();
    }
    return n + 1 < int(runs.size()) ? runs[size_t(n)] : std::vector<Hit>();
}

// In place, the app bar keeps to the upper half of the world; every group slid away, of the main
// screen only the currency bar, which the UI manager keeps over the panels it opens, may take a
// finger.
class HiddenGroupsRoad : public e2e::ClientRunFixture<::testing::TestWithParam<int>> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = GetParam();
        peers::LoginSession::Install(game, [] { return kNow; }, role);
        peers::WorldSession::Install(game);
    }
};

TEST_P(HiddenGroupsRoad, TheAppBarKeepsToTheUpperHalfAndHiddenGroupsTakeNoFinger) {
    std::string out, err;
    ASSERT_EQ(RunClient("hidden_groups.txt", &out, &err), 0) << err << "\n" << out;
    ASSERT_NE(err.find("hits: UI Root/Pad_MainGUI: "), std::string::npos) << err;
    // In place, the groups take fingers all over the screen: the check sees them. The app bar
    // keeps to the upper half, so the world's middle and lower half take the finger.
    const std::vector<Hit> shown = Hits(err, 0);
    EXPECT_GE(shown.size(), 10u) << "level " << GetParam();
    std::string low;
    for (const Hit& h : shown)
        if (h.path.rfind("UI Root/Pad_MainGUI/Group3/", 0) == 0 && h.y < 360) low += "    " + h.path + "\n";
    EXPECT_TRUE(low.empty()) << "at level " << GetParam() << " the app bar reaches into the world's lower half:\n" << low;
    std::string left;
    for (const Hit& h : Hits(err, 1))
        if (h.path.rfind("UI Root/Pad_MainGUI/TitleShow/", 0) != 0) left += "    " + h.path + "\n";
    EXPECT_TRUE(left.empty()) << "at level " << GetParam() << " a finger still reaches, every group hidden:\n" << left;
}

INSTANTIATE_TEST_SUITE_P(Levels, HiddenGroupsRoad, ::testing::Values(1, 13, 50),
                         [](const auto& info) { return "Level" + std::to_string(info.param); });

// Level 50: the app bar starts unfolded over the top right of the world.
class WorldTapRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        peers::LoginSession::Install(game, [] { return kNow; }, role);
        peers::WorldSession::Install(game);
    }
};

TEST_F(WorldTapRoad, AFingerOnTheMonsterInTheWorldsMiddleTargetsIt) {
    std::string out, err;
    ASSERT_EQ(RunClient("world_tap.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    EXPECT_NE(screens[0].find("App25_Bag/"), std::string::npos) << "the app bar is unfolded\n" << screens[0];
    EXPECT_EQ(screens[0].find("monsterHeadText"), std::string::npos) << "no target before the tap\n" << screens[0];
    // The finger on the monster made it the target: its plate names it with its level, and no
    // app opened.
    EXPECT_NE(err.find(std::string("world tap ") + peers::WorldSession::kMonster.fighterId), std::string::npos) << err;
    const size_t plate = screens[1].find("monsterHeadText");
    ASSERT_NE(plate, std::string::npos) << screens[1];
    EXPECT_NE(screens[1].find("lv. 10 林间野狼", plate), std::string::npos) << screens[1];
    EXPECT_EQ(screens[1].find("Pad_ZeroBuy"), std::string::npos) << screens[1];
}

// The task list full: a main, a branch, a daily and a guild task, each with its row.
class JoystickRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        // The bag guide of the main task has been seen: its mask would take the finger.
        std::filesystem::create_directories(tmp / "data");
        std::ofstream(tmp / "data" / "settings.json") << R"({"version": 1, "entries": {"1_9001_2": {"string": "done"}}})";
        peers::LoginSession::Install(game, [] { return kNow; });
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
            Com::Message::PlayerTaskMsg* daily = list.add_dailytasklist();
            daily->set_taskid(95010);
            daily->set_type(3);
            daily->set_playertaskid(95010);
            daily->set_currenttrack("1102,10,0,3");
            s.SendMessage(kTaskList, list);
            Com::Message::S_GUILD_TASK_GET_LIST guild;
            Com::Message::GuildTaskMsg* g = guild.add_tasklist();
            g->set_playertaskid(77);
            g->set_guildtaskid(9001);
            g->set_state(1);
            g->set_trackinfo("1,5,3");
            s.SendMessage(kGuildTaskList, guild);
        });
    }
};

// The world section's line of the main player ("- player ID at X,Z ...").
std::string PlayerAt(const std::string& screen) {
    static const std::regex at(R"re(\n *- player \S+ at (-?[0-9.]+,-?[0-9.]+))re");
    std::smatch m;
    return std::regex_search(screen, m, at) ? m[1].str() : std::string();
}

TEST_F(JoystickRoad, AFingerAnywhereOnTheJoysticksCircleMovesThePlayer) {
    std::string out, err;
    ASSERT_EQ(RunClient("joystick.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 6u) << out;
    // The list came: the rows in its clip show (the others wait below it for a drag).
    for (const char* row : {"狼王(4/10)", "巡逻领地"})
        EXPECT_NE(screens[0].find(row), std::string::npos) << "the task list lacks " << row << "\n" << screens[0];
    // Each of the five fingers moves the player; none runs a task row's act or opens a panel.
    const char* fingers[] = {"centre", "40 px above", "40 px below", "40 px left", "40 px right"};
    std::string before = PlayerAt(screens[0]);
    ASSERT_FALSE(before.empty()) << screens[0];
    for (size_t i = 0; i < 5; ++i) {
        const std::string& s = screens[1 + i];
        EXPECT_NE(s.find("joystick moving"), std::string::npos) << fingers[i] << "\n" << s;
        EXPECT_EQ(s.find("- ai run domission"), std::string::npos) << fingers[i] << "\n" << s;
        EXPECT_EQ(s.find("Pad_Task/"), std::string::npos) << fingers[i] << "\n" << s;
        const std::string now = PlayerAt(s);
        EXPECT_NE(now, before) << fingers[i] << ": the player did not move\n" << s;
        before = now;
    }
}

using e2e::Overlapping;
using e2e::Rect;
using e2e::RectOf;

// A boss two units from the spawn point: its bar shows at map entry.
class BossBarLayoutRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kNow; });
        peers::MapSession::Install(game, [](peers::GameServerStandIn& s) {
            Com::Message::S_SYN_AROUND_DATA around;
            around.set_mapid(1);
            auto* m = around.add_monsterlist();
            m->set_fighterid("b_1102");
            m->set_objectid(1102);
            m->set_monsterid(1001);
            m->set_posx(1050);
            m->set_posy(1000);
            m->set_hp(1000);
            s.SendMessage(2005, around);
        });
    }
};

TEST_F(BossBarLayoutRoad, IconNameLevelCountAndBarsStandSideBySide) {
    std::string out, err;
    ASSERT_EQ(RunClient("layout_boss.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string bar = e2e::Node(screens[0], "BossHpContent");
    ASSERT_NE(bar.find("\"狼王.Lv10\""), std::string::npos) << screens[0];
    ASSERT_NE(bar.find("\"1000/1000\""), std::string::npos) << bar;
    std::string missing;
    const std::string over = Overlapping(screens[0], {"Pad_MainGUI", "Group0", "BossHpContent"},
                                         {"BossIcon", "BossName", "BossLvl", "BossBloodNum", "hpNum", "BossHpSpite"}, &missing);
    EXPECT_TRUE(missing.empty()) << "no place for: " << missing << "\n" << bar;
    EXPECT_TRUE(over.empty()) << "the boss bar's parts lie on one another:\n" << over << bar;
    // Three bars full: the current one and the one beneath in their colours, the boss's icon;
    // each drawn from an atlas the package ships that holds it.
    EXPECT_NE(bar.find("- sprite \"BOSS_langwang\""), std::string::npos) << bar;
    EXPECT_NE(bar.find("- sprite \"BOSS青色血条\""), std::string::npos) << bar;
    EXPECT_NE(bar.find("- sprite \"BOSS绿色血条\""), std::string::npos) << bar;
    shipped_atlas::Atlases atlases(std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android");
    const std::vector<std::string> undrawn = shipped_atlas::Undrawn(bar, atlases);
    EXPECT_TRUE(undrawn.empty()) << undrawn.size() << " parts drawn from no atlas, first " << undrawn.front() << "\n"
                                 << bar;
}

// Another player a few steps from the main player; the server answers the tap's request with
// its record.
class TargetFrameLayoutRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return kNow; });
        peers::MapSession::Install(game, [](peers::GameServerStandIn& s) {
            Com::Message::S_SYN_AROUND_DATA around;
            around.set_mapid(1);
            auto* p = around.add_playerlist();
            p->set_fighterid("p_3001");
            p->set_playerid(3001);
            p->set_name("路人丙");
            p->set_career(1);
            p->set_level(12);
            p->set_posx(1050);
            p->set_posy(1000);
            p->set_moveendposx(1050);
            p->set_moveendposy(1000);
            p->set_hp(100);
            p->set_maxhp(100);
            s.SendMessage(2005, around);
        });
        game.OnFrame(4013, [](peers::GameServerStandIn& s, const peers::GameServerStandIn::Frame& f) {
            Com::Message::C_SELECT_BASE_PLAYER req;
            if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
            Com::Message::S_SELECT_BASE_PLAYER reply;
            reply.set_from(req.from());
            Com::Message::BasePlayerMsg* m = reply.mutable_playermsg();
            m->set_playerid(req.playerid());
            m->set_name("路人丙");
            m->set_level(12);
            m->set_career(1);
            m->set_gender(2);
            m->set_hp(60);
            m->set_maxhp(100);
            m->set_online(1);
            s.SendMessage(4014, reply);
        });
    }
};

TEST_F(TargetFrameLayoutRoad, NameLevelAndHitPointsStandApart) {
    std::string out, err;
    ASSERT_EQ(RunClient("layout_target.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 1u) << out;
    const std::string frame = e2e::Node(screens[0], "OtherPlayerHp");
    ASSERT_NE(frame.find("\"60/100\""), std::string::npos) << screens[0];
    std::string missing;
    const std::string over =
        Overlapping(screens[0], {"Pad_MainGUI", "Group0", "OtherPlayerHp"},
                    {"OtherPlayerHead", "OtherPlayerName", "OtherPlayerLvl", "OtherPlayerBlood", "OtherPlayerBloodValue"}, &missing);
    EXPECT_TRUE(missing.empty()) << "no place for: " << missing << "\n" << frame;
    EXPECT_TRUE(over.empty()) << "the target frame's parts lie on one another:\n" << over << frame;
}

// The small function panel: 设置, 邮件, 好友 and 排行 each on a button of its own.
class SmallFunctionRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        peers::LoginSession::Install(game, [] { return kNow; }, role);
        peers::WorldSession::Install(game);
    }
};

TEST_F(SmallFunctionRoad, EachCaptionLiesOnItsOwnButton) {
    std::string out, err;
    ASSERT_EQ(RunClient("small_function.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const struct {
        const char* button;
        const char* caption;
    } buttons[] = {{"SetBtn", "设置"}, {"MailBtn", "邮件"}, {"FriendBtn", "好友"}, {"RankBtn", "排行"}};
    for (const auto& b : buttons)
        EXPECT_NE(e2e::Node(screens[0], b.button).find(std::string("\"") + b.caption + "\""), std::string::npos)
            << b.button << "\n" << screens[0];
    // A finger reaches each of them, and each answers its tap.
    EXPECT_EQ(e2e::ReachFaults(err, "UI Root/Pad_MainGUI/Group7"), "") << screens[0];
    EXPECT_NE(screens[1].find("Pad_SystemSet/"), std::string::npos) << screens[1];
}

}  // namespace
