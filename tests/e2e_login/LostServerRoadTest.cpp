// The game server lost at the main screen for good: the client gives up reconnecting and goes
// back to the role step with nothing of the map left on screen; with the server back at the same
// address, entering again lands on a whole map. A link cut that comes back within the reconnect
// tries keeps the map and the bag.
//
// The script comes on the client's standard input in parts (with the virtual clock the client
// waits for each part), so the test kills and restarts the stand-in between them at known points.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

#include "ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace lost_server_road {

namespace fs = std::filesystem;
using e2e::Quoted;
using e2e::ReadFile;

class LostServerRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
        peers::WorldSession::Install(game);
    }

    // Starts the client reading its script from standard input.
    bool Start(const std::string& extra = {}) {
        outFile = tmp / "stdout.txt";
        errFile = tmp / "stderr.txt";
        const std::string cmd = Quoted(CORV_GAME_CLIENT) + " --data " + Quoted(tmp / "data") + " --package " +
                                Quoted(CORV_PACKAGE_DIR) + " --scene UpdateStep --virtual-time --start-time " +
                                std::to_string(game.clock().StartMs() / 1000) + " --ca-file " +
                                Quoted(CORV_LOGIN_CA_FILE) + " --login-url " + login->Url("/login") +
                                " --input - --screen - " + extra + " >" + Quoted(outFile) + " 2>" + Quoted(errFile);
        client = popen(cmd.c_str(), "w");
        return client != nullptr;
    }
    // Hands the client the next lines of its script.
    void Send(const std::string& lines) {
        std::fputs(lines.c_str(), client);
        std::fflush(client);
    }
    // Real-time wait until the client's log holds the text.
    bool WaitForLog(const std::string& text, std::chrono::seconds timeout = std::chrono::seconds(120)) const {
        const auto end = std::chrono::steady_clock::now() + timeout;
        while (std::chrono::steady_clock::now() < end) {
            if (ReadFile(errFile).find(text) != std::string::npos) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return false;
    }
    // Ends the input; returns the client's exit code.
    int Finish() {
        const int status = pclose(client);
        client = nullptr;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void TearDown() override {
        if (client) pclose(client);
        ClientRunFixture::TearDown();
    }

    fs::path outFile, errFile;
    FILE* client = nullptr;
};

// The login road up to the role screen, its role model shown.
constexpr const char* kToTheRoleScreen = R"(wait until scene LoginStep timeout 60
wait frames 2
type into "UI Root/LoginPanel/login/Account" "player01"
type into "UI Root/LoginPanel/login/Password" "pw-123456"
tap "UI Root/LoginPanel/login/BtnLogin"
wait until screen "测试服" timeout 300
tap "UI Root/LoginPanel/waitPanel/BtnEnter"
wait until scene CharBuilder timeout 300
wait until state Charbuilder timeout 300
wait seconds 3
wait frames 2
)";

const std::string kIntoTheMap = std::string(kToTheRoleScreen) + R"(tap "UI Root/CharacterBuilder/ChoosePage/BtnEnter"
wait until gone "LoadingPad(Clone)/Loading" timeout 60
wait until screen "scene 3d 1 land_xsc" timeout 30
wait seconds 2
dump
log "lost-server: at the main screen"
)";

// Reconnecting fails five times (a try every 6 s); the give-up dialog's confirm goes to the
// login step, which tears the map down.
constexpr const char* kBackToTheRoleStep = R"(wait until link Reconnecting timeout 60
wait until link ReconnectFailed timeout 120
wait frames 2
dump
log "lost-server: back at the role step"
)";

// The dialog's confirm goes to the login step, which offers the remembered server again; the
// role step follows, and from it the map; then the settings' role change goes back to the role
// step through the same teardown.
constexpr const char* kEnterAgain = R"(tap "UI Root/ToolTipsManager/ToolSystemTip/Sure"
wait until state Login timeout 60
wait until gone "LoadingPad(Clone)/Loading" timeout 60
wait frames 2
dump
tap "UI Root/LoginPanel/waitPanel/BtnEnter"
wait until state Charbuilder timeout 300
wait until gone "LoadingPad(Clone)/Loading" timeout 60
wait seconds 3
wait frames 2
dump
tap "UI Root/CharacterBuilder/ChoosePage/BtnEnter"
wait until gone "LoadingPad(Clone)/Loading" timeout 60
wait until screen "scene 3d 1 land_xsc" timeout 30
wait seconds 2
dump
ui open ShowPad_SystemSet
wait until screen "Pad_SystemSet" timeout 10
wait frames 2
tap "UI Root/Pad_SystemSet/SettingPanel/ChangeRoleBtn"
wait frames 2
tap "UI Root/ToolTipsManager/ToolDialogTip/Buttons/Sure"
wait until state Charbuilder timeout 300
wait until gone "LoadingPad(Clone)/Loading" timeout 60
wait frames 2
dump
quit
)";

TEST_F(LostServerRoad, TheRoleStepAfterALostServerShowsNoMapAndEntersAWholeMapAgain) {
    // The high settings level: the main camera's bloom shows its camera rig in the dump.
    ASSERT_TRUE(Start("--setting ShowLevel=2"));
    Send(kIntoTheMap);
    ASSERT_TRUE(WaitForLog("lost-server: at the main screen")) << ReadFile(errFile);
    // The server dies and stays away.
    game.Refuse(true);
    game.CloseClient();
    Send(kBackToTheRoleStep);
    ASSERT_TRUE(WaitForLog("lost-server: back at the role step")) << ReadFile(errFile);
    game.Refuse(false);
    Send(kEnterAgain);
    ASSERT_EQ(Finish(), 0) << ReadFile(errFile) << "\n" << ReadFile(outFile);

    const std::vector<std::string> screens = e2e::Screens(ReadFile(outFile));
    // The main screen, the give-up dialog over it, the login step, the role step, the map again,
    // the role step after the role change (and the dump at quit).
    ASSERT_GE(screens.size(), 6u) << ReadFile(outFile);
    const std::string &before = screens[0], &dialog = screens[1], &login = screens[2], &role = screens[3],
                      &again = screens[4], &changed = screens[5];
    ASSERT_NE(before.find("scene 3d 1 land_xsc"), std::string::npos) << before;
    ASSERT_FALSE(e2e::Node(before, "Pad_MainGUI").empty()) << before;
    ASSERT_NE(before.find("headtext "), std::string::npos) << before;
    EXPECT_NE(dialog.find("ToolSystemTip/"), std::string::npos) << dialog;

    // Nothing of the map is left over the login and role screens.
    for (const std::string* screen : {&login, &role, &changed}) {
        EXPECT_TRUE(e2e::Node(*screen, "Pad_MainGUI").empty()) << *screen;
        EXPECT_EQ(screen->find("headtext "), std::string::npos) << *screen;
        EXPECT_EQ(screen->find("- scene 3d"), std::string::npos) << *screen;
        EXPECT_EQ(screen->find("- object f_9001"), std::string::npos) << *screen;
    }
    EXPECT_FALSE(e2e::Node(login, "LoginPanel").empty()) << login;
    EXPECT_FALSE(e2e::Node(role, "CharacterBuilder").empty()) << role;
    EXPECT_FALSE(e2e::Node(changed, "CharacterBuilder").empty()) << changed;

    // The new entry lands on a whole map: its terrain scene, the main player, one main screen and
    // the head plates.
    EXPECT_NE(again.find("- scene 3d 1 land_xsc"), std::string::npos) << again;
    EXPECT_NE(again.find("- object f_9001 main state Idle"), std::string::npos) << again;
    EXPECT_NE(again.find("scene land_xsc/"), std::string::npos) << again;
    const std::string ui = e2e::Node(again, "UI Root", again.find("scene DontDestroyOnLoad/"));
    EXPECT_FALSE(e2e::Node(ui, "Pad_MainGUI").empty()) << again;
    EXPECT_EQ(ui.find(" Pad_MainGUI/\n", ui.find(" Pad_MainGUI/\n") + 1), std::string::npos) << again;
    EXPECT_NE(ui.find("headtext "), std::string::npos) << again;
    EXPECT_NE(ui.find("ToolTipsManager/"), std::string::npos) << again;
    // The map scene loaded again left no second camera rig behind.
    const size_t rig = again.find("\n  CameraRig/\n");
    ASSERT_NE(rig, std::string::npos) << again;
    EXPECT_EQ(again.find("\n  CameraRig/\n", rig + 1), std::string::npos) << again;
}

// The server lost on the role screen: the reconnect tip shows; a tap on enter connects afresh to
// the last server, which ends the reconnecting spell and its tip, and the refused connect says so
// in the role screen's tip; with the server back, the next enter logs in and lands on the map
// with no reconnect tip anywhere.

// The enter waits out the server entry's 5 s throttle (the role screen came within it) and
// comes before the reconnect loop's second try, 6 s after its first.
constexpr const char* kEnterWhileLost = R"(wait until link Reconnecting timeout 60
wait until screen "正在重新连接服务器" timeout 30
wait seconds 2
dump
tap "UI Root/CharacterBuilder/ChoosePage/BtnEnter"
wait until link ConnectFail timeout 60
wait frames 2
dump
log "lost-server: enter refused"
)";

constexpr const char* kEnterAgainOnceBack = R"(wait seconds 6
tap "UI Root/CharacterBuilder/ChoosePage/BtnEnter"
wait until gone "LoadingPad(Clone)/Loading" timeout 60
wait until screen "scene 3d 1 land_xsc" timeout 60
wait seconds 2
dump
quit
)";

TEST_F(LostServerRoad, AnEnterOnTheRoleScreenAfterALostServerEndsTheReconnectTip) {
    ASSERT_TRUE(Start());
    Send(std::string(kToTheRoleScreen) + "log \"lost-server: at the role screen\"\n");
    ASSERT_TRUE(WaitForLog("lost-server: at the role screen")) << ReadFile(errFile);
    game.Refuse(true);
    game.CloseClient();
    Send(kEnterWhileLost);
    ASSERT_TRUE(WaitForLog("lost-server: enter refused")) << ReadFile(errFile);
    game.Refuse(false);
    game.ClearReceived();
    Send(kEnterAgainOnceBack);
    ASSERT_EQ(Finish(), 0) << ReadFile(errFile) << "\n" << ReadFile(outFile);

    const std::vector<std::string> screens = e2e::Screens(ReadFile(outFile));
    ASSERT_GE(screens.size(), 3u) << ReadFile(outFile);
    const std::string &lost = screens[0], &refused = screens[1], &world = screens[2];
    EXPECT_FALSE(e2e::Node(lost, "CharacterBuilder").empty()) << lost;
    EXPECT_NE(e2e::Node(lost, "ToolReconnect").find("正在重新连接服务器"), std::string::npos) << lost;
    // The enter's fresh connect ended the spell: no reconnect tip, the refusal in the role tip.
    EXPECT_TRUE(e2e::Node(refused, "ToolReconnect").empty()) << refused;
    EXPECT_NE(e2e::Node(e2e::Node(refused, "CharacterBuilder"), "tips").find("连接服务器失败，请稍后重试"), std::string::npos)
        << refused;
    // Back in: a new login (not a reconnection) and the map, without the tip.
    std::vector<int32_t> ids;
    for (const auto& f : game.Received()) ids.push_back(f.id);
    EXPECT_NE(std::find(ids.begin(), ids.end(), 1031), ids.end()) << "a new login";
    EXPECT_EQ(std::find(ids.begin(), ids.end(), 1033), ids.end()) << "no reconnection request";
    EXPECT_NE(world.find("- scene 3d 1 land_xsc"), std::string::npos) << world;
    EXPECT_TRUE(e2e::Node(world, "ToolReconnect").empty()) << world;
    EXPECT_EQ(world.find("正在重新连接服务器"), std::string::npos) << world;
}

// The link is cut at the main screen and the server refuses the first try; it is back before the
// tries run out, so the client reconnects in place: the map step, its main screen and the bag the
// server listed once stay, and the bag page opened afterwards shows the stack.
constexpr const char* kReconnecting = R"(wait until link Reconnecting timeout 60
log "lost-server: reconnecting"
)";

constexpr const char* kBackInPlace = R"(wait until link Connectted timeout 60
wait seconds 2
ui send 39023 0
wait frames 2
dump
quit
)";

TEST_F(LostServerRoad, ALinkBackWithinTheTriesReconnectsWithTheBagIntact) {
    constexpr int64_t kServerMs = 1767225600000LL;
    peers::BagSession::Install(game, [] { return kServerMs; }, peers::BagSession::Layout{}, {});
    ASSERT_TRUE(Start());
    Send(kIntoTheMap);
    ASSERT_TRUE(WaitForLog("lost-server: at the main screen")) << ReadFile(errFile);
    game.Refuse(true);
    game.CloseClient();
    Send(kReconnecting);
    ASSERT_TRUE(WaitForLog("lost-server: reconnecting")) << ReadFile(errFile);
    game.ClearReceived();
    game.Refuse(false);
    Send(kBackInPlace);
    ASSERT_EQ(Finish(), 0) << ReadFile(errFile) << "\n" << ReadFile(outFile);

    std::vector<int32_t> ids;
    for (const auto& f : game.Received()) ids.push_back(f.id);
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), 1033) << "the reconnection request, not a new login";
    EXPECT_EQ(std::count(ids.begin(), ids.end(), peers::BagSession::kGetBackPackList), 0)
        << "the bag is not asked for again";

    const std::vector<std::string> screens = e2e::Screens(ReadFile(outFile));
    ASSERT_GE(screens.size(), 2u);
    const std::string& after = screens[1];
    EXPECT_NE(after.find("- scene 3d 1 land_xsc"), std::string::npos) << after;
    EXPECT_FALSE(e2e::Node(after, "Pad_MainGUI").empty()) << after;
    const std::string cell = e2e::Node(e2e::Node(after, "Pad_Bag"), "0");
    EXPECT_NE(cell.find("sprite \"icon_1001\""), std::string::npos) << e2e::Node(after, "Pad_Bag");
    EXPECT_NE(cell.find("label \"3\""), std::string::npos) << cell;
}

// A server away for good: after the five tries the give-up dialog says why and offers its two
// answers over the map. Its 重新登录 leads back in through the login and role steps, where
// nothing of the role left behind is waited for; the new stay enters the world once, and a link
// cut later comes back in place without entering it again.
constexpr const char* kGivenUp = R"(wait until link Reconnecting timeout 60
wait until link ReconnectFailed timeout 120
wait seconds 2
wait frames 2
dump
log "outage: given up"
)";

// The answer, then 12 s on the login screen (more than the role-data watch's 10 s), the role
// screen and the map.
constexpr const char* kLogInAgain = R"(tap "UI Root/ToolTipsManager/ToolSystemTip/Sure"
wait until state Login timeout 60
wait until gone "LoadingPad(Clone)/Loading" timeout 60
wait seconds 12
wait frames 2
dump
tap "UI Root/LoginPanel/waitPanel/BtnEnter"
wait until state Charbuilder timeout 300
wait until gone "LoadingPad(Clone)/Loading" timeout 60
wait seconds 3
wait frames 2
tap "UI Root/CharacterBuilder/ChoosePage/BtnEnter"
wait until gone "LoadingPad(Clone)/Loading" timeout 60
wait until screen "scene 3d 1 land_xsc" timeout 60
wait seconds 5
wait frames 2
dump
log "outage: back in the world"
)";

constexpr const char* kCutAndBack = R"(wait until link Reconnecting timeout 60
wait until link Connectted timeout 60
wait seconds 5
wait frames 2
dump
quit
)";

TEST_F(LostServerRoad, AGiveUpAnsweredByLoggingInAgainEntersTheWorldOnceAndALaterCutComesBackInPlace) {
    constexpr int32_t kUserRequestData = 1038, kReqEnterMap = 2001, kReconnection = 1033;
    ASSERT_TRUE(Start());
    Send(kIntoTheMap);
    ASSERT_TRUE(WaitForLog("lost-server: at the main screen")) << ReadFile(errFile);
    game.Refuse(true);
    game.CloseClient();
    Send(kGivenUp);
    ASSERT_TRUE(WaitForLog("outage: given up", std::chrono::seconds(240))) << ReadFile(errFile);
    game.Refuse(false);
    game.ClearReceived();
    Send(kLogInAgain);
    ASSERT_TRUE(WaitForLog("outage: back in the world", std::chrono::seconds(240))) << ReadFile(errFile);
    auto count = [this](int32_t id) {
        size_t n = 0;
        for (const auto& f : game.Received()) n += f.id == id;
        return n;
    };
    // One entry: the role data and the map entry asked once.
    EXPECT_EQ(count(kUserRequestData), 1u);
    EXPECT_EQ(count(kReqEnterMap), 1u);
    game.ClearReceived();
    game.CloseClient();
    Send(kCutAndBack);
    ASSERT_EQ(Finish(), 0) << ReadFile(errFile) << "\n" << ReadFile(outFile);
    // Back in place: the reconnection, no second entry.
    EXPECT_EQ(count(kReconnection), 1u);
    EXPECT_EQ(count(kUserRequestData), 0u);
    EXPECT_EQ(count(kReqEnterMap), 0u);

    const std::vector<std::string> screens = e2e::Screens(ReadFile(outFile));
    ASSERT_GE(screens.size(), 5u) << ReadFile(outFile);
    const std::string &givenUp = screens[1], &login = screens[2], &world = screens[3], &back = screens[4];
    // Still over the map: the dialog with its word and both its answers.
    const std::string dialog = e2e::Node(givenUp, "ToolSystemTip");
    ASSERT_FALSE(dialog.empty()) << givenUp;
    EXPECT_NE(dialog.find("与服务器的连接已断开，请重新登录"), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("重新登录"), std::string::npos) << dialog;
    EXPECT_NE(dialog.find("退出游戏"), std::string::npos) << dialog;
    EXPECT_FALSE(e2e::Node(givenUp, "Pad_MainGUI").empty()) << givenUp;
    EXPECT_TRUE(e2e::Node(givenUp, "CharacterBuilder").empty()) << givenUp;
    // The login screen waits for nothing of the role left behind.
    EXPECT_FALSE(e2e::Node(login, "LoginPanel").empty()) << login;
    EXPECT_EQ(login.find("角色数据获取超时"), std::string::npos) << login;
    for (const std::string* s : {&world, &back}) {
        EXPECT_NE(s->find("- scene 3d 1 land_xsc"), std::string::npos) << *s;
        EXPECT_EQ(s->find("角色数据获取超时"), std::string::npos) << *s;
        EXPECT_TRUE(e2e::Node(*s, "ToolReconnect").empty()) << *s;
    }
}

}  // namespace lost_server_road
