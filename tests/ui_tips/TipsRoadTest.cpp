// The built game_client on the login road into the map: a system prompt from the game server
// shows as a filled bubble of the tips layer, and a dropped link shows the layer's reconnect tip
// and, once every reconnect is refused, its give-up system tip.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"

namespace {

namespace fs = std::filesystem;
using Frame = peers::GameServerStandIn::Frame;
using e2e::Quoted;
using e2e::ReadFile;

class TipsRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); });
    }
    int Run(std::string* out, std::string* err) { return RunClient("prompt_in_map.txt", out, err); }
};

TEST_F(TipsRoad, APromptInTheMapAndTheReconnectTipShowOnScreen) {
    auto prompted = std::make_shared<std::atomic<bool>>(false);
    std::thread dropper;
    // In the map the stand-in greets with its system prompt, and a moment later (real time, so
    // that the prompt's frame is written first) the test drops the link and refuses every
    // reconnect.
    peers::MapSession::Install(game, [prompted, &dropper](peers::GameServerStandIn& s) {
        prompted->store(true);
        dropper = std::thread([&s] {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            s.Refuse(true);
            s.CloseClient();
        });
    });
    std::string out, err;
    const int code = Run(&out, &err);
    if (dropper.joinable()) dropper.join();
    ASSERT_TRUE(*prompted) << err;
    ASSERT_EQ(code, 0) << err << "\n" << out;
    // The layer's template names a tip of every feature; each is a component type of the client.
    EXPECT_EQ(err.find("tips layer failed"), std::string::npos) << err;
    EXPECT_EQ(err.find("the tips layer's template"), std::string::npos) << err;
    const auto bubble = out.find("恭喜Zhang获得300金币");
    ASSERT_NE(bubble, std::string::npos) << out;
    EXPECT_NE(out.rfind("ToolTipsManager", bubble), std::string::npos) << "the bubble is the tips layer's";
    // The dropped link: the reconnect tip of the same layer.
    const auto reconnect = out.find("正在重新连接服务器", bubble);
    ASSERT_NE(reconnect, std::string::npos) << out;
    EXPECT_NE(out.rfind("ToolReconnect/", reconnect), std::string::npos);
    // A try counts nothing down: the tip shows no empty count line while the tries go on.
    const std::vector<std::string> screens = e2e::Screens(out);
    std::vector<std::string> down;
    for (const std::string& sc : screens)
        if (sc.find("正在重新连接服务器") != std::string::npos) down.push_back(e2e::Node(sc, "ToolReconnect"));
    ASSERT_GE(down.size(), 2u) << out;
    EXPECT_EQ(e2e::Node(down[0], "Time"), "") << down[0];
    // With the link down nothing behind the tip takes a finger: the bag app lies under its mask
    // and a tap beside it opens nothing.
    EXPECT_NE(err.find("letthrough: UI Root/ToolTipsManager/ToolReconnect: 0 controls behind it take a finger"),
              std::string::npos)
        << err;
    const auto aims = e2e::Aims(err, "UI Root/Pad_MainGUI/Group3/UpAllApp/Grid/App25_Bag");
    ASSERT_EQ(aims.size(), 1u) << err;
    EXPECT_EQ(aims[0].rfind("under the modal mask UI Root/ToolTipsManager/ToolReconnect", 0), 0u) << aims[0];
    for (const std::string& sc : screens) EXPECT_EQ(sc.find("\n    Pad_Bag/"), std::string::npos) << "the bag opened";
    // Every reconnect refused: the reconnect tip goes and the system tip offers the login
    // again or the way out.
    const auto giveUp = out.find("与服务器的连接已断开，请重新登录", reconnect);
    ASSERT_NE(giveUp, std::string::npos) << err << "\n" << out;
    const auto screen = out.rfind("=== screen", giveUp);
    const auto tip = out.rfind("ToolSystemTip/", giveUp);
    ASSERT_NE(tip, std::string::npos);
    EXPECT_GT(tip, screen);
    EXPECT_NE(out.rfind("ToolTipsManager/", tip), std::string::npos);
    const std::string shown = out.substr(screen, out.find("=== end ===", giveUp) - screen);
    EXPECT_NE(shown.find("label \"重新登录\""), std::string::npos) << shown;
    EXPECT_NE(shown.find("label \"退出游戏\""), std::string::npos) << shown;
    EXPECT_EQ(shown.find("ToolReconnect/"), std::string::npos) << "the reconnect tip is hidden";
    // The layer hangs on the one persistent UI root, not on a root of its own.
    const auto layer = shown.find("\n    ToolTipsManager/");
    ASSERT_NE(layer, std::string::npos) << shown;
    std::string root;
    for (size_t at = layer; at > 0 && (at = shown.rfind("\n  ", at - 1)) != std::string::npos;) {
        if (shown[at + 3] == ' ') continue;
        root = shown.substr(at + 3, shown.find('\n', at + 1) - at - 3);
        break;
    }
    EXPECT_EQ(root, "UI Root/") << shown;
}

}  // namespace
