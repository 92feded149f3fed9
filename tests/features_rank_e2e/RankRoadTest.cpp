// The built game_client on map 1 against the login, world and rank sessions: the ranking panel
// opened by its opener asks for the first kind's page and shows its three rows with the own
// rank; a tap on the level kind and one back on the battle kind each ask once; the guild tab
// asks for the guild kind; a tap on the village head opens his talk with
// his two function buttons, and the first button runs its link; the achievement panel asks for
// the achievement data, lists the claimable line first and claims it.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/RankSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/rank.pb.h"

namespace {

constexpr int64_t kServerMs = 1767225600000LL;

class RankRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        rank = peers::RankSession::Install(game, rankNum);
    }
    int32_t rankNum = peers::RankSession::kRankNum;
    std::shared_ptr<peers::RankSession::Record> rank;
};

TEST_F(RankRoad, RankingTabsTheVillageHeadsTalkAndAnAchievementClaim) {
    std::string out, err;
    ASSERT_EQ(RunClient("rank_road.txt", &out, &err), 0) << err << "\n" << out;
    // The first kind's page (page 1, every career), then the guild tab's first kind.
    const std::string wire = e2e::Hex(game.RawReceived());
    EXPECT_NE(wire.find("00 00 00 06 00 00 10 CD 08 01 "), std::string::npos) << wire;
    EXPECT_GE(rank->Of(4301).size(), 1u);
    EXPECT_EQ(rank->Of(4321).size(), 1u);
    // One tap on a kind selects it and asks for its page once: the level kind, then back to
    // the battle kind.
    std::vector<int32_t> asked;
    {
        std::lock_guard<std::mutex> hold(rank->lock);
        for (const auto& r : rank->requests)
            if (r.id >= 4301 && r.id <= 4399) asked.push_back(r.id);
    }
    std::string seq;
    for (int32_t id : asked) seq += std::to_string(id) + " ";
    // The open asks twice for the first kind: its toggle switched on runs the kind's change
    // (one request) and the selection asks again. Each tap after it asks once.
    const std::vector<int32_t> want = {4301, 4301, 4303, 4301, 4321};
    EXPECT_EQ(asked, want) << seq;
    // The panel shows the three rows (their players and values) and the own rank with its value.
    EXPECT_NE(out.find("我的排名 :   2"), std::string::npos) << out;
    EXPECT_NE(out.find("我的数值：12345"), std::string::npos) << out;
    for (const char* label : {"- label \"甲\"", "- label \"乙\"", "- label \"丙\"", "- label \"3000\""})
        EXPECT_NE(out.find(label), std::string::npos) << label;
    // The column titles: the shared ones around the battle kind's value, then the guild tab's own.
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const auto titles = [&](size_t i, std::vector<std::string> want) {
        const std::string row = e2e::Node(e2e::Node(screens[i], "Pad_Rank"), "Titles");
        for (const std::string& t : want) EXPECT_NE(row.find("label \"" + t + "\""), std::string::npos) << t << "\n" << row;
    };
    titles(0, {"排名", "玩家", "战力", "职业"});
    titles(1, {"排名", "军团", "军团战力", "成员"});
    // The help button's tip.
    EXPECT_NE(out.find("选择左侧的榜单与职业查看排名，拉动列表越过首尾可以翻页。"), std::string::npos) << out;
    // The village head's own talk with his two buttons; the first one's link ran.
    EXPECT_NE(out.find("年轻人，村里最近不太平，去副本里看看吧。"), std::string::npos) << out;
    EXPECT_NE(out.find("前往副本[url=openui_copymap_0_0] [/url]"), std::string::npos) << out;
    EXPECT_NE(out.find("兑换物品[url=openui_exchange_1001][/url]"), std::string::npos) << out;
    EXPECT_NE(out.find("Pad_CopyMapNew/"), std::string::npos) << err;
    // The achievement data asked on open, the claim of 1001, the line turned to "got".
    EXPECT_NE(wire.find("00 00 00 04 00 00 11 42 "), std::string::npos) << wire;
    EXPECT_NE(wire.find("00 00 00 07 00 00 11 44 08 E9 07 "), std::string::npos) << wire;
    EXPECT_EQ(rank->Of(peers::RankSession::kClaimAchievement).size(), 1u);
    EXPECT_NE(out.find("初出茅庐"), std::string::npos);
    EXPECT_NE(out.find("- texture \"got\""), std::string::npos);
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("pad_npc") != std::string::npos || line.find("rank") != std::string::npos ||
             line.find("Achievement") != std::string::npos))
            ADD_FAILURE() << line;
}

// The kind column scrolls under a finger: before the drag its last kind lies past the clip and
// takes no finger; after a drag on a kind it does, and its tap asks for its page.
TEST_F(RankRoad, TheKindColumnScrollsUnderAFingersDrag) {
    std::string out, err;
    ASSERT_EQ(RunClient("rank_kinds.txt", &out, &err), 0) << err << "\n" << out;
    const std::string last = "aim: UI Root/Pad_Rank/Left/LeftOptionScroll/Table/12: ";
    const size_t before = err.find(last);
    ASSERT_NE(before, std::string::npos) << err;
    EXPECT_NE(err.compare(before + last.size(), 7, "reached"), 0) << "the last kind is in reach before any drag";
    const size_t after = err.find(last, before + 1);
    ASSERT_NE(after, std::string::npos) << err;
    EXPECT_EQ(err.compare(after + last.size(), 7, "reached"), 0) << err.substr(after, 300);
    EXPECT_EQ(err.find("reach: UI Root/Pad_Rank/Left/LeftOptionScroll/Table/12"), std::string::npos) << err;
    std::vector<int32_t> asked;
    {
        std::lock_guard<std::mutex> hold(rank->lock);
        for (const auto& r : rank->requests)
            if (r.id >= 4301 && r.id <= 4399) asked.push_back(r.id);
    }
    ASSERT_GE(asked.size(), 3u);
    EXPECT_NE(asked.back(), 4301) << "the last kind's tap asked for no page of its own";
}

// The NPC dialog's detail button opens the info tip on the NPC: his name, his detail text and one
// row per function link, captioned by the link's name; a row hides itself and runs its link.
TEST_F(RankRoad, TheNpcDialogsDetailButtonOpensTheNpcInfoTip) {
    std::string out, err;
    ASSERT_EQ(RunClient("npc_info.txt", &out, &err), 0) << err << "\n" << out;
    EXPECT_EQ(e2e::ReachFaults(err, "UI Root/Pad_Npc"), "") << "the NPC dialog: controls a finger cannot use";
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << out;
    const std::string tip = e2e::Node(screens[0], "ToolNPCInfoTip");
    ASSERT_FALSE(tip.empty()) << screens[0];
    EXPECT_NE(e2e::Node(tip, "labTitle").find("\"村长\""), std::string::npos) << tip;
    EXPECT_NE(e2e::Node(tip, "labExplane").find("新手村的长者，村里的大小事务都由他打理。"), std::string::npos) << tip;
    const std::string rows = e2e::Node(tip, "tfFunction");
    EXPECT_NE(e2e::Node(rows, "0").find("\"前往副本\""), std::string::npos) << rows;
    EXPECT_NE(e2e::Node(rows, "1").find("\"兑换物品\""), std::string::npos) << rows;
    // The first row hid itself and ran link 701, the instance panel.
    EXPECT_EQ(e2e::Node(e2e::Node(screens[1], "tfFunction"), "0"), "") << screens[1];
    EXPECT_NE(e2e::Node(screens[1], "Pad_CopyMapNew"), "") << screens[1];
}

// An NPC without a task for the player (the village head): the dialog's OK button carries its
// caption, 点击关闭, nothing behind the dialog takes a finger, and the button closes the dialog.
TEST_F(RankRoad, TheOkButtonOfATaskFreeNpcSaysItClosesTheDialogAndDoes) {
    std::string out, err;
    ASSERT_EQ(RunClient("npc_ok.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string ok = e2e::Node(e2e::Node(screens[0], "Pad_Npc"), "BtnOk");
    ASSERT_FALSE(ok.empty()) << screens[0];
    EXPECT_NE(ok.find("label \"点击关闭\""), std::string::npos) << ok;
    EXPECT_NE(err.find("letthrough: UI Root/Pad_Npc: 0 controls behind it take a finger"), std::string::npos) << err;
    EXPECT_EQ(e2e::Node(screens[1], "Pad_Npc"), "") << screens[1];
}

}  // namespace

namespace {

// A ranking of 45 places: three pages of twenty.
class RankPagesRoad : public RankRoad {
protected:
    RankPagesRoad() { rankNum = 45; }
    // The pages the battle kind's requests asked for, in order.
    std::vector<int> PagesAsked() {
        std::vector<int> pages;
        for (const auto& r : rank->Of(4301)) {
            Com::Message::C_GET_BATTLE_VALUE_RANK req;
            EXPECT_TRUE(req.ParseFromArray(r.payload.data(), int(r.payload.size())));
            pages.push_back(req.page());
        }
        return pages;
    }
};

// Fingers turn the ranking's pages: the rows pushed up past the list's bottom ask for page 2,
// whose rows replace the first twenty; pulled down past its top, page 1 is asked again.
TEST_F(RankPagesRoad, DraggingTheRowsPastTheListsEndsTurnsThePage) {
    std::string out, err;
    ASSERT_EQ(RunClient("rank_pages.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << out;
    // Only the rows inside the list's clip are dumped.
    const std::string first = e2e::Node(screens[0], "ListParent");
    EXPECT_NE(e2e::Node(first, "001"), "") << first;
    EXPECT_EQ(e2e::Node(first, "021"), "") << first;
    // The open asks page 1 twice (the toggle's change and the selection), the push page 2, the
    // pull page 1 again.
    EXPECT_EQ(PagesAsked(), (std::vector<int>{1, 1, 2, 1})) << err;
    const std::string second = e2e::Node(screens[1], "ListParent");
    EXPECT_NE(e2e::Node(second, "021"), "") << second;
    EXPECT_EQ(e2e::Node(second, "001"), "") << second;
    EXPECT_NE(second.find("label \"玩家21\""), std::string::npos) << second;
    const std::string third = e2e::Node(screens[2], "ListParent");
    EXPECT_NE(e2e::Node(third, "001"), "") << third;
    EXPECT_EQ(e2e::Node(third, "021"), "") << third;
}

}  // namespace
