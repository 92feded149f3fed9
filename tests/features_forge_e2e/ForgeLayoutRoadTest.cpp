// The built game_client on map 1 against the forging session, wearing the sword 1002 in slot 1:
// the forging panel's title, its upgrade page with the chain row below the model and its
// strengthen page (opened by a finger on its tab), as the slot records fill them, each caption
// clear of the others: the title off the first tab, the fixed hints off the cost and the
// material cells, the chain's name, progress and button side by side; the stone's tip, opened by a
// finger on its cell, offers no purchase the mall cannot serve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "features_boss_e2e/CaptionSpots.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/ForgeSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

// Its own namespace: the unity build joins this file with the other roads of the folder.
namespace forge_layout_road {

constexpr int64_t kServerMs = 1767225600000LL;

class ForgeLayoutRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        role.money = 10000;
        role.energy = 100;
        // The strengthen tab opens at level 20.
        role.level = 30;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; });
        peers::ForgeSession::Install(game);
    }
};

// The spot whose path ends with the given tail; fails the test when the dump shows none.
const e2e::CaptionSpot* Spot(const std::vector<e2e::CaptionSpot>& spots, const std::string& tail) {
    for (const e2e::CaptionSpot& s : spots)
        if (s.path.size() >= tail.size() && s.path.compare(s.path.size() - tail.size(), tail.size(), tail) == 0) return &s;
    ADD_FAILURE() << "nothing shown at " << tail;
    return nullptr;
}

std::string Where(const e2e::CaptionSpot& s) {
    return s.path + " \"" + s.text + "\" at (" + std::to_string(int(s.x)) + ", " + std::to_string(int(s.y)) + ") " +
           std::to_string(int(s.w)) + "x" + std::to_string(int(s.h));
}

// Every pair of (first, second) tails whose widgets lie on one another.
void ExpectApart(const std::vector<e2e::CaptionSpot>& spots, const std::vector<std::pair<std::string, std::string>>& pairs) {
    for (const auto& [first, second] : pairs) {
        const e2e::CaptionSpot* a = Spot(spots, first);
        const e2e::CaptionSpot* b = Spot(spots, second);
        if (a && b) EXPECT_FALSE(e2e::Overlap(*a, *b)) << Where(*a) << "\n  on " << Where(*b);
    }
}

TEST_F(ForgeLayoutRoad, TheTitleTheHintsAndTheChainRowStandClearOfWhatTheyShare) {
    std::string out, err;
    ASSERT_EQ(RunClient("forge_layout.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;

    // The upgrade page, filled: the title off the first tab, the hints off the material cell, the
    // chain row's three parts side by side.
    const std::vector<e2e::CaptionSpot> upgrade = e2e::CaptionSpots(screens[0], "Pad_BuildEquip", true);
    ExpectApart(upgrade, {{"Pad_BuildEquip/Title", "Tabs/shengji"},
                          {"Pages/shengji/Des/2", "Pages/shengji/NeedItemGrid/0"},
                          {"Pages/shengji/Des/2", "Pages/shengji/NeedGoldObj"},
                          {"CheckReward/LinkDes", "CheckReward/LinkNum"},
                          {"CheckReward/LinkNum", "CheckReward/ChainBtn"}});
    EXPECT_EQ(e2e::PiledCaptions(screens[0], "Pad_BuildEquip"), "");

    // The strengthen page after a finger on its tab: its three hints off the stone's cell and the
    // gold, the odds off both.
    const std::vector<e2e::CaptionSpot> strengthen = e2e::CaptionSpots(screens[1], "Pad_BuildEquip", true);
    ASSERT_NE(screens[1].find("失败次数达到保底次数时必定成功"), std::string::npos) << screens[1];
    ExpectApart(strengthen, {{"Pages/qianghua/Des/0", "Pages/qianghua/NeedItemGrid/0"},
                             {"Pages/qianghua/Des/1", "Pages/qianghua/NeedItemGrid/0"},
                             {"Pages/qianghua/Des/2", "Pages/qianghua/NeedGoldObj"},
                             {"Pages/qianghua/Des/2", "Pages/qianghua/StrengthenBtn"},
                             {"Pages/qianghua/OddsLab", "Pages/qianghua/NeedItemGrid/0"},
                             {"Pages/qianghua/OddsLab", "Pages/qianghua/NeedGoldObj"},
                             {"Pages/qianghua/NowBagItem", "Tabs/qianghua"}});
    EXPECT_EQ(e2e::PiledCaptions(screens[1], "Pad_BuildEquip"), "");

    // The stone's tip: the mall sells no strengthen stone, so the tip offers no purchase that
    // would close the forge for a mall page without it.
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    const std::string tip = e2e::Node(screens[2], "ToolTipItem");
    ASSERT_NE(tip.find("强化石"), std::string::npos) << screens[2];
    EXPECT_TRUE(e2e::Node(tip, "ButtonGouMai").empty()) << tip;
}

}  // namespace forge_layout_road
