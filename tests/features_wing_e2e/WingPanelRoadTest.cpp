// The built game_client on map 1 against the login and growth sessions: the growth session gives
// wing level 4 and no worn wing; the wing panel opens on the first look (unlocked from level 1)
// with the wear text; its equip button sends C_WING_WEAR for look 1, and the answer turns the
// button to the take-off text.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/GrowthSession.h"
#include "peers/gameserver/GrowthSessionWear.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::GrowthSession;
using peers::GrowthWear;

constexpr int64_t kServerMs = 1767225600000LL;

class WingPanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        growth = GrowthSession::Install(game);
    }
    std::vector<std::string> Payloads(int32_t id) const {
        std::lock_guard<std::mutex> g(growth->lock);
        std::vector<std::string> out;
        for (const GrowthSession::Request& r : growth->requests)
            if (r.id == id) out.emplace_back(r.payload.begin(), r.payload.end());
        return out;
    }
    std::shared_ptr<GrowthSession::Record> growth;
};

TEST_F(WingPanelRoad, WearsTheFirstLookAndTheAnswerOffersTakingItOff) {
    std::string out, err;
    ASSERT_EQ(RunClient("wing_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    // The demo tables hold every row and constant the panel reads.
    std::istringstream lines(err);
    for (std::string line; std::getline(lines, line);)
        if (line.find("[Error]") != std::string::npos &&
            (line.find("Pad_Wing") != std::string::npos || line.find("wing panel") != std::string::npos))
            ADD_FAILURE() << line;

    const std::string panel = Node(screens[0], "Pad_Wing");
    ASSERT_FALSE(panel.empty()) << screens[0];
    // No wing worn: the first look's row is the selected one and the panel shows it.
    const std::string grid = Node(panel, "WingGrid");
    EXPECT_NE(Node(grid, "1").find("toggle on"), std::string::npos) << grid;
    EXPECT_NE(Node(grid, "2").find("toggle off"), std::string::npos) << grid;
    // Every look's row shows its icon from the atlas the package ships.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    std::vector<std::string> icons;
    for (const std::string& row : {Node(grid, "1"), Node(grid, "2")}) {
        const std::string icon = Node(row, "icon");
        EXPECT_NE(icon.find("sprite \"icon_wing"), std::string::npos) << row;
        for (const std::string& u : shipped_atlas::Undrawn(icon, atlases)) icons.push_back(u);
    }
    EXPECT_EQ(icons, std::vector<std::string>{}) << grid;
    EXPECT_NE(Node(panel, "WingName").find("初生之翼"), std::string::npos) << panel;
    EXPECT_NE(Node(panel, "EquipBtnLab").find("穿戴"), std::string::npos) << panel;
    // The combat power is written as digit symbols; the panel's font draws each as its digit.
    const std::string fight = Node(panel, "FightValue");
    std::string digits;
    for (size_t at = fight.find("(sq"); at != std::string::npos && at + 4 < fight.size(); at = fight.find("(sq", at + 1))
        digits += fight[at + 3];
    EXPECT_FALSE(digits.empty()) << fight;
    EXPECT_EQ(e2e::LabelReads(fight), digits) << fight;

    const std::vector<std::string> wears = Payloads(GrowthWear::kWingWear);
    ASSERT_EQ(wears.size(), 1u) << err;
    EXPECT_EQ(wears[0], std::string("\x08\x01", 2));
    const std::string after = Node(screens[1], "Pad_Wing");
    EXPECT_NE(Node(after, "EquipBtnLab").find("卸下"), std::string::npos) << after;
    EXPECT_NE(Node(after, "state").find("穿戴中"), std::string::npos) << after;
}

}  // namespace
