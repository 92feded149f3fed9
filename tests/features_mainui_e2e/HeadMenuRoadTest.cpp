// The built game_client's head menu and the main screen's small pop-ups as a finger meets them,
// on map 1 against the login service and the game server's demo world (a role of level 50, so
// that most features are open).
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

class HeadMenuRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.level = 50;
        peers::LoginSession::Install(game, [] { return int64_t(1767225600000LL); }, role);
        peers::WorldSession::Install(game);
    }
};

// The object's own lines of a dump (its header and properties, not its children).
std::string OwnLines(const std::string& screen, const std::string& name) {
    const std::string node = e2e::Node(screen, name);
    const size_t first = node.find('\n');
    if (first == std::string::npos) return node;
    size_t end = first;
    while (end != std::string::npos && end + 1 < node.size()) {
        const size_t next = node.find('\n', end + 1);
        const std::string line = node.substr(end + 1, next == std::string::npos ? std::string::npos : next - end - 1);
        if (!line.empty() && line.back() == '/') break;
        end = next;
    }
    return node.substr(0, end);
}

// The local place an object's dump gives ("geometry pos=(x, y, z)"), "home" when none.
std::string LocalPlace(const std::string& screen, const std::string& name) {
    const std::string own = OwnLines(screen, name);
    const size_t at = own.find("geometry pos=(");
    return at == std::string::npos ? "home" : own.substr(at + 14, own.find(')', at) - at - 14);
}

// The controls of the n-th "ui hits" run of the log (counted from 0).
std::vector<std::string> HitPaths(const std::string& err, int n) {
    std::vector<std::vector<std::string>> runs(1);
    std::istringstream lines(err);
    static const std::regex hit(R"re(\] hit: (.+) at \((\d+), (\d+)\)$)re");
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        if (std::regex_search(line, m, hit)) runs.back().push_back(m[1].str());
        else if (line.find("] hits: ") != std::string::npos) runs.emplace_back();
    }
    return n + 1 < int(runs.size()) ? runs[size_t(n)] : std::vector<std::string>();
}

constexpr const char* kMainGroups[] = {"Group0", "Group1", "Group2", "Group3", "Group5",
                                   "Group6", "Group8", "Group9", "Group10"};

// The portrait opens the head menu over its own backdrop: its entries, each with its caption, are
// all a finger reaches of the main screen besides the currency row; an entry opens what it names
// and its close brings the head menu back; the portrait (and a tap on the backdrop) closes it and
// every group of the main screen is back where it stood.
TEST_F(HeadMenuRoad, ThePortraitsMenuOpensItsEntriesAndGivesTheMainScreenBack) {
    std::string out, err;
    ASSERT_EQ(RunClient("head_menu.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 6u) << out;
    const std::string& start = screens[0];
    ASSERT_NE(start.find("Pad_MainGUI/"), std::string::npos) << start;
    // Off the screen the head menu is not drawn.
    EXPECT_EQ(e2e::Node(start, "HeadMenu0"), "") << e2e::Node(start, "HeadMenu");

    // The head menu: slid in, the groups away, the entries with their captions.
    const std::string& menu = screens[1];
    EXPECT_EQ(LocalPlace(menu, "HeadMenu0"), "home") << OwnLines(menu, "HeadMenu0");
    EXPECT_NE(e2e::Node(menu, "CloseTexture").find("texture \"closebg\""), std::string::npos) << e2e::Node(menu, "HeadMenu");
    // The head block's group has slid off the screen (nothing of it drawn) or away from its place.
    EXPECT_TRUE(e2e::Node(menu, "Group0").empty() || LocalPlace(menu, "Group0") != LocalPlace(start, "Group0"))
        << e2e::Node(menu, "Group0");
    const struct {
        const char* node;
        const char* caption;
    } entries[] = {{"HeadApp18_Skill", "技能"}, {"HeadApp24_Pet", "宠物"}, {"HeadApp20_Forege", "锻造"},
                   {"HeadApp47_Wing", "翅膀"},  {"HeadApp21_Clan", "帮会"}, {"HeadApp16_SystemSet", "设置"}};
    for (const auto& e : entries)
        EXPECT_NE(e2e::Node(menu, e.node).find(std::string("\"") + e.caption + "\""), std::string::npos)
            << e.node << "\n" << e2e::Node(menu, "Apps");
    EXPECT_EQ(e2e::ReachFaults(err, "UI Root/Pad_MainGUI/HeadMenu"), "");
    // A finger anywhere meets the head menu (its entries, its way back, its backdrop) or the
    // currency row, nothing else of the main screen.
    const std::vector<std::string> hits = HitPaths(err, 0);
    ASSERT_FALSE(hits.empty()) << "the hits check did not run";
    bool skill = false, backdrop = false, portrait = false, close = false;
    for (const std::string& h : hits) {
        const bool menuPart = h.rfind("UI Root/Pad_MainGUI/HeadMenu/", 0) == 0;
        EXPECT_TRUE(menuPart || h.rfind("UI Root/Pad_MainGUI/TitleShow/", 0) == 0) << h;
        skill |= h.find("/HeadApp18_Skill") != std::string::npos;
        backdrop |= h.find("/CloseTexture") != std::string::npos;
        portrait |= h.find("/HeadPortrait") != std::string::npos;
        close |= h.find("/HeadMenu0/BtnClose") != std::string::npos;
    }
    EXPECT_TRUE(skill && backdrop && portrait && close) << skill << backdrop << portrait << close;
    EXPECT_NE(e2e::Node(menu, "BtnClose").find("\"返回\""), std::string::npos) << e2e::Node(menu, "HeadMenu0");

    // The skill entry opened the skill panel; its close brought the head menu back.
    EXPECT_NE(screens[2].find("Pad_NewSkill/"), std::string::npos) << screens[2];
    EXPECT_EQ(screens[3].find("Pad_NewSkill/"), std::string::npos) << screens[3];
    EXPECT_NE(e2e::Node(screens[3], "HeadApp18_Skill"), "") << screens[3];
    EXPECT_EQ(LocalPlace(screens[3], "HeadMenu0"), "home") << OwnLines(screens[3], "HeadMenu0");

    // The portrait closed it, and a tap on the backdrop closed it the second time: the head menu
    // away, every group where it stood at the start.
    for (size_t i : {size_t(4), size_t(5)}) {
        EXPECT_EQ(e2e::Node(screens[i], "HeadMenu0"), "") << i << "\n" << e2e::Node(screens[i], "HeadMenu");
        EXPECT_EQ(e2e::Node(screens[i], "CloseTexture"), "") << i;
        for (const char* g : kMainGroups) EXPECT_EQ(LocalPlace(screens[i], g), LocalPlace(start, g)) << i << " " << g;
    }
}


// The auto-play line of a screen ("stop", "run move ...").
std::string AiLine(const std::string& screen) {
    const size_t p = screen.find("  - ai ");
    return p == std::string::npos ? std::string() : screen.substr(p + 7, screen.find('\n', p) - p - 7);
}

// The small function menu, the chat settings and the reserve tip, each up in turn: a finger
// anywhere on the screen meets the pop-up or nothing (never the main screen behind it), and a
// finger beside it on open ground does not walk the player. The small function menu goes with
// that tap, the chat settings stay until their confirm button, the reserve tip until its close;
// with nothing up the same finger walks.
TEST_F(HeadMenuRoad, TheMainScreensPopUpsKeepAFingerBesideThemFromWhatLiesBehind) {
    std::string out, err;
    ASSERT_EQ(RunClient("popups.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 5u) << out;
    const char* within[] = {"UI Root/Pad_MainGUI/Group7/AllBtn/", "UI Root/Pad_MainGUI/Group1/Chat/ChatSettingPanel/",
                            "UI Root/Pad_MainGUI/HpReserveTip/"};
    for (int run = 0; run < 3; ++run) {
        const std::vector<std::string> hits = HitPaths(err, run);
        EXPECT_FALSE(hits.empty()) << "no control of pop-up " << run << " takes a finger";
        for (const std::string& h : hits) EXPECT_EQ(h.rfind(within[run], 0), 0u) << run << ": " << h;
    }
    // The small function menu was up (its backdrop among what takes a finger), and the tap
    // beside it closed it without a walk.
    const std::vector<std::string> menuHits = HitPaths(err, 0);
    EXPECT_NE(std::find(menuHits.begin(), menuHits.end(), "UI Root/Pad_MainGUI/Group7/AllBtn/Mask"), menuHits.end());
    EXPECT_FALSE(e2e::Node(screens[0], "SmallFunctionBg").empty()) << screens[0];
    EXPECT_EQ(e2e::Node(screens[1], "SmallFunctionBg"), "") << e2e::Node(screens[1], "Group7");
    EXPECT_EQ(AiLine(screens[1]).rfind("stop", 0), 0u) << AiLine(screens[1]);
    // The chat settings and the reserve tip stayed, and nobody walked.
    EXPECT_FALSE(e2e::Node(screens[2], "ChatSettingPanel").empty()) << screens[2];
    // Its switches and its confirm button say what they are.
    for (const auto& [node, caption] : {std::pair{"Channel0", "世界"}, std::pair{"Channel6", "答题"},
                                        std::pair{"ConfirmBtn", "确定"}})
        EXPECT_NE(e2e::Node(screens[2], node).find(std::string("\"") + caption + "\""), std::string::npos)
            << node << "\n" << e2e::Node(screens[2], "ChatSettingPanel");
    EXPECT_EQ(AiLine(screens[2]).rfind("stop", 0), 0u) << AiLine(screens[2]);
    EXPECT_FALSE(e2e::Node(screens[3], "HpReserveTip").empty()) << screens[3];
    // Its five reserve items are in the item table, each cell with its count.
    EXPECT_EQ(err.find("物品配置表不包含900"), std::string::npos) << err.substr(err.find("物品配置表不包含900"), 200);
    EXPECT_NE(e2e::Node(screens[3], "Item4").find("label \"x0\""), std::string::npos) << e2e::Node(screens[3], "Items");
    EXPECT_EQ(AiLine(screens[3]).rfind("stop", 0), 0u) << AiLine(screens[3]);
    // Each closed by its own button: the same finger now walks.
    EXPECT_EQ(e2e::Node(screens[4], "ChatSettingPanel"), "") << screens[4];
    EXPECT_EQ(e2e::Node(screens[4], "HpReserveTip"), "") << screens[4];
    EXPECT_EQ(AiLine(screens[4]).rfind("run move", 0), 0u) << AiLine(screens[4]);
}


// A panel of the head-menu kind opened over another panel (the marriage panel's matchmaker, by its
// shop button) and closed: the head menu was never the face the player chose, so the main screen
// comes back whole without it, and its bag app opens the bag.
TEST_F(HeadMenuRoad, AHeadMenuKindOfPanelOpenedFromAPanelLeavesNoHeadMenuBehind) {
    std::string out, err;
    ASSERT_EQ(RunClient("marry_shop_back.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    EXPECT_NE(screens[0].find("    Pad_GetMarry/"), std::string::npos) << screens[0];
    const std::string& back = screens[1];
    EXPECT_EQ(back.find("    Pad_GetMarry/"), std::string::npos) << back;
    EXPECT_EQ(e2e::Node(back, "HeadMenu0"), "") << e2e::Node(back, "HeadMenu");
    EXPECT_EQ(e2e::Node(back, "CloseTexture"), "") << e2e::Node(back, "HeadMenu");
    for (const char* part : {"HeadInfo", "Chat", "SkillPad", "App25_Bag"})
        EXPECT_NE(e2e::Node(back, part), "") << part << "\n" << back;
    EXPECT_NE(screens[2].find("    Pad_Bag/"), std::string::npos) << screens[2];
}

}  // namespace
