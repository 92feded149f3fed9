// The built game_client on map 1 against the stand-ins: each tip and dialog of the tips layer
// that a player opens over the main screen is opened as the player opens it (a finger on its
// button), and with it up a finger beside it reaches nothing of the main screen or the world:
// "ui letthrough" finds no control behind it, the main screen's controls lie under its mask
// ("ui aim"), and taps beside it open no panel, walk no hero and send the stand-in nothing.
// A finger on a tip's body, where it shows its text, keeps it up and reaches nothing behind.
// Each tip shows what it can fill (its title, a caption on every button, no raw key, no
// placeholder) and closes by its own control.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MarketSession.h"
#include "peers/gameserver/ShopSession.h"
#include "peers/gameserver/SocialSessionChat.h"
#include "peers/gameserver/WorldSession.h"

namespace {

namespace fs = std::filesystem;
using e2e::Node;

constexpr int64_t kModalServerMs = 1767225600000LL;
constexpr int32_t kSynPath = 2002;
constexpr const char* kTips = "UI Root/ToolTipsManager/";

// What a finger meets beside each tip: the controls of the main screen a finger would take
// there without the tip (the bag app, the portrait's PK button, the chat) and an empty spot of
// the world, where a tap walks the hero.
constexpr const char* kBehind[] = {"UI Root/Pad_MainGUI/Group3/UpAllApp/Grid/App25_Bag",
                                   "UI Root/Pad_MainGUI/Group0/HeadInfo/PkBtn"};
constexpr const char* kBeside[] = {"tap at 60 360", "tap at 1240 40", "tap at 640 40"};

struct Case {
    const char* tip;       // below the tips layer
    const char* open;      // the player's taps that open it
    const char* close;     // its own control that closes it
    const char* words;     // a text it shows once filled
    bool tapBesideCloses;  // a tap beside it closes it (its mask takes the tap outside)
    const char* over;      // a control of the panel it lies over; none: it lies over the main screen
    const char* once;      // a caption the tip shows exactly once
    const char* body = nullptr;  // a spot on its text ("at X Y"), no control there: a finger on it keeps the tip up
};

const Case kCases[] = {
    {"ToolChangePk", "tap \"UI Root/Pad_MainGUI/Group0/HeadInfo/PkBtn\"\n",
     "tap \"UI Root/ToolTipsManager/ToolChangePk/BtnClose\"\n", "和平模式", false, nullptr, "", "at 640 550"},
    {"ToolBuyGold", "tap \"UI Root/Pad_MainGUI/TitleShow/Gold\"\n",
     "tap \"UI Root/ToolTipsManager/ToolBuyGold/Bg/CloseBtn\"\n", "", false, nullptr, ""},
    {"ToolBuyTip",
     "ui open ShowPad_SystemSet\nwait frames 10\ntap \"UI Root/Pad_SystemSet/SettingPanel/Guaji\"\nwait frames 5\n"
     "tap \"UI Root/Pad_SystemSet/SettingPanel/Page1/AddOfflineTimeBtn\"\n",
     "tap \"UI Root/ToolTipsManager/ToolBuyTip/Bg/CancelBtn\"\nwait frames 4\ntap \"UI Root/Pad_SystemSet/BtnClose\"\n",
     "离线挂机卡", false, "UI Root/Pad_SystemSet/BtnClose", "购买"},
    {"ToolDialogTip",
     "ui open ShowPad_SystemSet\nwait frames 10\ntap \"UI Root/Pad_SystemSet/SettingPanel/ChangeRoleBtn\"\n",
     "tap \"UI Root/ToolTipsManager/ToolDialogTip/Buttons/Cancel\"\nwait frames 4\ntap \"UI Root/Pad_SystemSet/BtnClose\"\n", "",
     false, "UI Root/Pad_SystemSet/BtnClose", "取消", "at 640 475"},
    {"ToolTipItem",
     "tap \"UI Root/Pad_MainGUI/Group3/UpAllApp/Grid/App25_Bag\"\nwait frames 20\n"
     "tap \"UI Root/Pad_Bag/BagPage/BagScroll/Items/0\"\n",
     "tap \"UI Root/Pad_Bag/BtnClose\"\n", "小还丹", true, "UI Root/Pad_Bag/BtnClose", "购买", "at 680 605"},
};

// The controls a finger beside the tip would take without it.
std::vector<std::string> Behind(const Case& c) {
    if (c.over) return {c.over};
    return {std::begin(kBehind), std::end(kBehind)};
}

// The map's sessions; with the bag's demo script a use answer soon after map entry rewards an
// item, which the reward tip shows.
void InstallSessions(peers::GameServerStandIn& game, bool bagDemoScript) {
    peers::LoginSession::RoleExtras role;
    role.withServerTime = true;
    peers::LoginSession::Install(game, [] { return kModalServerMs; }, role);
    peers::WorldSession::Install(game);
    peers::SocialSessionChat::Install(game);
    if (bagDemoScript) peers::BagSession::Install(game, [] { return kModalServerMs; });
    else peers::BagSession::Install(game, [] { return kModalServerMs; }, {});
    peers::ShopSession::Install(game);
    peers::MarketSession::Install(game);
}

class ModalTips : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        InstallSessions(game, false);
    }
    // The map entry, then per case: open, dump, the checks, the taps beside, dump, close.
    fs::path Script() const {
        std::string text = e2e::ReadFile(fs::path(CORV_E2E_LOGIN_DIR) / "scripts" / "map_entry.txt");
        for (const Case& c : kCases) {
            const std::string path = std::string(kTips) + c.tip;
            text += std::string("log case ") + c.tip + "\n" + c.open + "wait until object \"" + path +
                    "\" timeout 10\nwait frames 6\n";
            // A finger on its body, where it shows its content: the tip stays (the dump below).
            if (c.body) text += std::string("tap ") + c.body + "\nwait frames 6\n";
            text += "dump\nui letthrough \"" + path + "\"\n";
            for (const std::string& b : Behind(c)) text += "ui aim \"" + b + "\"\n";
            text += std::string("log beside ") + c.tip + "\n";
            for (const char* t : kBeside) text += std::string(t) + "\nwait frames 3\n";
            text += "wait frames 10\ndump\n" + std::string(c.tapBesideCloses ? "" : c.close) + "wait frames 10\n";
        }
        text += "quit\n";
        const fs::path file = tmp / "modal_tips.txt";
        std::ofstream(file) << text;
        return file;
    }
};

// The screen's panels below the UI root ("    Pad_Xxx/" lines).
std::vector<std::string> Panels(const std::string& screen) {
    std::vector<std::string> out;
    static const std::regex line(R"re(\n    (Pad_\w+)/\n)re");
    for (std::sregex_iterator it(screen.begin(), screen.end(), line), end; it != end; ++it) out.push_back((*it)[1]);
    return out;
}

TEST_F(ModalTips, AFingerBesideEachTipReachesNothingBehindIt) {
    std::string out, err;
    ASSERT_EQ(RunClient(Script().string(), &out, &err), 0) << err.substr(err.size() > 8000 ? err.size() - 8000 : 0);
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2 * std::size(kCases)) << err;
    std::map<std::string, size_t> aimed;  // the aims of each control read so far
    for (size_t i = 0; i < std::size(kCases); ++i) {
        const Case& c = kCases[i];
        SCOPED_TRACE(c.tip);
        const std::string& open = screens[2 * i];
        const std::string& after = screens[2 * i + 1];
        const std::string tip = Node(open, c.tip);
        ASSERT_FALSE(tip.empty()) << open;
        if (*c.words) EXPECT_NE(tip.find(c.words), std::string::npos) << tip;
        EXPECT_EQ(std::regex_search(tip, std::regex(R"re(\{\d\})re")), false) << tip;
        if (*c.once) {
            const std::string caption = std::string("label \"") + c.once + "\"";
            size_t n = 0;
            for (size_t at = tip.find(caption); at != std::string::npos; at = tip.find(caption, at + 1)) ++n;
            EXPECT_EQ(n, 1u) << c.once << "\n" << tip;
        }
        // Every button of it shows its caption.
        EXPECT_EQ(tip.find("- label \"\"\n"), std::string::npos) << tip;
        const std::string path = std::string(kTips) + c.tip;
        EXPECT_NE(err.find("letthrough: " + path + ": 0 controls behind it take a finger"), std::string::npos)
            << err.substr(err.find("log case") == std::string::npos ? 0 : 0, 0);
        for (const std::string& b : Behind(c)) {
            const auto aims = e2e::Aims(err, b);
            const size_t k = aimed[b]++;
            ASSERT_GT(aims.size(), k) << b;
            EXPECT_EQ(aims[k].rfind("under the modal mask " + path, 0), 0u) << b << ": " << aims[k];
        }
        // Nothing behind took the taps beside it: no panel opened over what was open.
        EXPECT_EQ(Panels(after), Panels(open)) << after;
        EXPECT_EQ(Node(after, c.tip).empty(), c.tapBesideCloses) << after;
    }
    // No tap beside a tip walked the hero.
    for (const auto& f : game.Received()) EXPECT_NE(f.id, kSynPath) << "a path sync: the hero walked";
}

class RewardOverMap : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        InstallSessions(game, true);
    }
};

// The reward tip that shows soon after map entry does not take the taps of a panel the player
// opens while it shows: the panel opened above it takes them, and the notice gives way.
TEST_F(RewardOverMap, APanelOpenedOverTheRewardTipTakesItsTaps) {
    std::string out, err;
    ASSERT_EQ(RunClient("reward_then_bag.txt", &out, &err), 0) << err.substr(err.size() > 8000 ? err.size() - 8000 : 0);
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err;
    EXPECT_FALSE(Node(screens[0], "ToolShowReward").empty()) << screens[0];
    EXPECT_FALSE(Node(screens[1], "Pad_Bag").empty()) << screens[1];
    EXPECT_TRUE(Node(screens[1], "ToolShowReward").empty()) << screens[1];
    for (const char* cell : {"UI Root/Pad_Bag/BagPage/BagScroll/Items/0", "UI Root/Pad_Bag/BtnClose",
                             "UI Root/Pad_Bag/BagPage/BagScroll/Items/10", "UI Root/Pad_Bag/BagPage/BagScroll/Items/11"})
        EXPECT_EQ(e2e::Aims(err, cell), std::vector<std::string>{"reached"}) << cell;
}

// Waking past the pause deadline: the reconnect tip counts its three seconds down (3, 2, 1) over
// its mask, then hides on the role screen.
TEST_F(ModalTips, ALateReturnCountsDownOverTheMaskThenTheTipGoes) {
    std::string out, err;
    ASSERT_EQ(RunClient("late_return.txt", &out, &err), 0) << err.substr(err.size() > 8000 ? err.size() - 8000 : 0);
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err;
    const char* counts[] = {"3", "2", "1"};
    for (size_t i = 0; i < 3; ++i) {
        const std::string tip = Node(screens[i], "ToolReconnect");
        EXPECT_NE(tip.find("连接已恢复，即将返回角色界面"), std::string::npos) << tip;
        EXPECT_NE(Node(tip, "Time").find(std::string("label \"") + counts[i] + "\""), std::string::npos) << tip;
    }
    EXPECT_NE(err.find("letthrough: UI Root/ToolTipsManager/ToolReconnect: 0 controls behind it take a finger"),
              std::string::npos);
    EXPECT_NE(screens[3].find("scene CharBuilder"), std::string::npos) << screens[3];
    EXPECT_TRUE(Node(screens[3], "ToolReconnect").empty()) << screens[3];
}

}  // namespace
