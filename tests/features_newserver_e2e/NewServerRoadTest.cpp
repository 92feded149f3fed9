// The built game_client on map 1 of a server opened a day ago, against the login, world and
// new-server sessions: the main screen shows the new-server entry; opening the panel asks for
// the activity records and the rankings; the popular page shows the seven-day spending targets
// with the claimable one placed first; its claim is sent and the answer shows the reward tip; the
// recharge race's rank button asks for the recharge ranking, whose answer opens the pop-up.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/NewServerSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::NewServerSession;

constexpr int64_t kServerMs = 1767225600000LL;
constexpr int64_t kDayMs = 86400000LL;

class NewServerRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.openServerDateMs = kServerMs - kDayMs;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        newServer = NewServerSession::Install(game, [] { return kServerMs; });
    }
    std::vector<std::string> Recorded(int32_t id) const {
        std::lock_guard<std::mutex> g(newServer->lock);
        std::vector<std::string> out;
        for (const NewServerSession::Request& r : newServer->requests)
            if (r.id == id) out.push_back(e2e::Hex(r.payload));
        return out;
    }
    std::shared_ptr<NewServerSession::Record> newServer;
};

// Where a row (named by its table index) stands in the grid's dump.
size_t RowAt(const std::string& grid, const std::string& name) { return grid.find(" " + name + "/\n"); }

TEST_F(NewServerRoad, ThePopularSevenDayTargetIsClaimedFromTheTopRow) {
    std::string out, err;
    ASSERT_EQ(RunClient("newserver.txt", &out, &err), 0) << err << "\n" << out;
    const std::string wire = e2e::Hex(game.RawReceived());
    // The map entry asks for the level times and records; the panel asks for records and ranks.
    for (const char* frame : {"00 00 00 04 00 00 22 A6 ", "00 00 00 04 00 00 11 31 ", "00 00 00 04 00 00 11 39 "})
        EXPECT_NE(wire.find(frame), std::string::npos) << frame;
    EXPECT_GE(Recorded(NewServerSession::kGetOpenActData).size(), 2u);
    EXPECT_EQ(Recorded(NewServerSession::kGetRankData).size(), 1u);

    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;
    EXPECT_FALSE(Node(screens[0], "App34_NewServer").empty()) << screens[0];

    // The ranking page first: the level race's rows by place, the first-placed player.
    const std::string panel = Node(screens[1], "Pad_NewServer");
    ASSERT_FALSE(panel.empty()) << screens[1];
    const std::string rankPage = Node(panel, "RankPage");
    EXPECT_NE(rankPage.find("冲级达人"), std::string::npos) << rankPage;
    EXPECT_NE(rankPage.find("第1名"), std::string::npos) << rankPage;
    EXPECT_NE(rankPage.find("第2-3名"), std::string::npos) << rankPage;
    EXPECT_NE(rankPage.find("参与奖"), std::string::npos) << rankPage;
    EXPECT_NE(Node(rankPage, "FirstName").find("剑圣"), std::string::npos) << rankPage;
    EXPECT_NE(Node(rankPage, "FirstLvl").find("Lv.40"), std::string::npos) << rankPage;
    // The single place's badge is drawn from the panel's atlas, which holds it; so is every
    // sprite of the rows.
    EXPECT_TRUE(e2e::DrawsFrom(Node(rankPage, "ActivityGrid"), "排名底1", "Pad_NewServer_Atlas")) << rankPage;
    shipped_atlas::Atlases atlases(std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android");
    const std::vector<std::string> undrawn = shipped_atlas::Undrawn(Node(rankPage, "ActivityGrid"), atlases);
    EXPECT_TRUE(undrawn.empty()) << testing::PrintToString(undrawn) << "\n" << rankPage;

    // The popular page: the spending targets, the claimable one (30 of 30) above the others.
    const std::string popular = Node(screens[2], "Pad_NewServer");
    const std::string seven = Node(popular, "SevenDayActivity");
    ASSERT_FALSE(seven.empty()) << popular;
    const std::string grid = Node(seven, "Grid");
    const std::string claimable = Node(grid, "1"), notReached = Node(grid, "0"), claimed = Node(grid, "2");
    EXPECT_NE(claimable.find("[288D2D]30/30"), std::string::npos) << grid;
    EXPECT_NE(notReached.find("[D42B09]5/10"), std::string::npos) << grid;
    EXPECT_NE(claimed.find("[288D2D]50/50"), std::string::npos) << grid;
    // Claimable first, then the one not reached, then the claimed one.
    ASSERT_NE(RowAt(grid, "2"), std::string::npos) << grid;
    EXPECT_LT(RowAt(grid, "1"), RowAt(grid, "0")) << grid;
    EXPECT_LT(RowAt(grid, "0"), RowAt(grid, "2")) << grid;

    // The claim of type 1, reward 101, and the reward tip of its rewards.
    EXPECT_NE(wire.find("00 00 00 08 00 00 11 35 08 01 10 65 "), std::string::npos) << wire;
    EXPECT_EQ(Recorded(NewServerSession::kReceiveReward), std::vector<std::string>{"08 01 10 65 "});
    const std::string reward = Node(screens[3], "ToolShowReward");
    ASSERT_FALSE(reward.empty()) << screens[3];
    EXPECT_NE(reward.find("icon_1006"), std::string::npos) << reward;

    // The recharge race (type 170): its rank button asks for the recharge ranking of type 170,
    // and the pop-up lists it, the first amount masked, and the player's own unranked line.
    EXPECT_EQ(Recorded(NewServerSession::kGetPayRank), std::vector<std::string>{"10 AA 01 "});
    ASSERT_GE(screens.size(), 5u) << out;
    const std::string pank = Node(Node(screens[4], "Pad_NewServer"), "ChargePank");
    ASSERT_FALSE(pank.empty()) << screens[4];
    EXPECT_NE(pank.find("充值排行"), std::string::npos) << pank;
    const std::string rows = Node(pank, "Grid");
    EXPECT_NE(rows.find("剑圣"), std::string::npos) << pank;
    EXPECT_NE(rows.find("****"), std::string::npos) << pank;
    EXPECT_EQ(rows.find("6480"), std::string::npos) << pank;
    EXPECT_NE(rows.find("3280"), std::string::npos) << pank;
    EXPECT_NE(Node(pank, "MyRank").find("648"), std::string::npos) << pank;
    // The places' badges: the first place's medal, and the plain badge of the unranked line,
    // each from an atlas that holds it.
    EXPECT_TRUE(e2e::DrawsFrom(Node(rows, "Badge"), "1", "Pad_NewServer_Atlas")) << rows;
    EXPECT_TRUE(e2e::DrawsFrom(Node(Node(pank, "MyRank"), "Badge"), "普通等级", "Pad_NewServer_Atlas")) << pank;
    std::string badges;
    for (size_t at = rows.find(" Badge/\n"); at != std::string::npos; at = rows.find(" Badge/\n", at + 1)) badges += Node(rows, "Badge", at);
    const std::vector<std::string> undrawnBadges = shipped_atlas::Undrawn(badges + Node(Node(pank, "MyRank"), "Badge"), atlases);
    EXPECT_TRUE(undrawnBadges.empty()) << testing::PrintToString(undrawnBadges) << "\n" << pank;
}

// The ranking page's count-down counts to the end of the server's day (UTC+8): a device at UTC
// and one at UTC+8 read the same time left at the same moment.
TEST_F(NewServerRoad, TheRankingCountDownIsTheSameInEveryZone) {
    std::vector<std::string> lefts;
    for (const char* zone : {"+8", "UTC"}) {
        // Each device starts afresh: no account or settings kept from the other run.
        std::filesystem::remove_all(tmp / "data");
        std::string out, err;
        ASSERT_EQ(RunClient("newserver_rank.txt", &out, &err, std::string("--time-zone ") + zone), 0) << err << "\n" << out;
        const std::vector<std::string> screens = e2e::Screens(out);
        ASSERT_GE(screens.size(), 2u) << zone << "\n" << out;
        const std::string left = Node(Node(Node(screens[1], "Pad_NewServer"), "RankPage"), "LeftTime");
        ASSERT_FALSE(left.empty()) << zone << "\n" << screens[1];
        lefts.push_back(left);
    }
    EXPECT_EQ(lefts[1], lefts[0]) << "UTC against UTC+8";
}

}  // namespace
