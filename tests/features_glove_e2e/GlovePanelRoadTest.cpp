// The built game_client on map 1 against the gauntlet session (gauntlet 1 worn at level 3): the
// gauntlet panel opened by its opener shows gauntlet 1's pages; back on the activation page, the
// switch hiding other players' gauntlet effects is stored as 1 under the role id. With stones in
// the bag the upgrade page's cells take the shipped level rows' stones and send their upgrades,
// and the pages show the character wearing the gauntlet's model.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GloveSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/glove.pb.h"

namespace {

using e2e::Node;

constexpr int64_t kServerMs = 1767225600000LL;
constexpr int kRoleId = 9001;
constexpr int32_t kStone = 135002, kMiddleStone = 135003, kTopStone = 135004;

class GlovePanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        // Two of the three experience stones of the shipped level rows.
        peers::BagSession::Layout bag;
        bag.stacks.push_back({302, kStone, 5, 0});
        bag.stacks.push_back({303, kTopStone, 2, 0});
        peers::BagSession::Install(game, [] { return kServerMs; }, bag, peers::BagSession::DemoScript());
        glove = peers::GloveSession::Install(game);
    }
    std::shared_ptr<peers::GloveSession::Record> glove;
};

TEST_F(GlovePanelRoad, OpensTheWornGauntletsPagesAndKeepsTheHideSwitch) {
    std::string out, err;
    ASSERT_EQ(RunClient("glove_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;

    const std::string panel = Node(screens[0], "Pad_Glove");
    ASSERT_FALSE(panel.empty()) << screens[0];
    const std::string pages = Node(panel, "Bg");
    ASSERT_FALSE(pages.empty()) << panel;
    // Gauntlet 1 at forge level 0 and level 3 on the upgrade page.
    EXPECT_NE(Node(pages, "Upgrade").find("赤焰拳套.3级"), std::string::npos) << pages;
    EXPECT_TRUE(Node(panel, "Active").empty()) << panel;
    // The upgrade page's attribute rows show their icons from the panel's atlas as shipped.
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    const std::string upgrade = Node(pages, "Upgrade");
    EXPECT_NE(upgrade.find("\"pro_"), std::string::npos) << upgrade;
    EXPECT_EQ(shipped_atlas::Undrawn(upgrade, atlases), std::vector<std::string>{}) << upgrade;

    const std::string after = Node(screens[1], "Pad_Glove");
    EXPECT_FALSE(Node(after, "Active").empty()) << after;
    EXPECT_TRUE(Node(after, "Bg").empty()) << after;

    std::ifstream in(tmp / "data" / "settings.json");
    ASSERT_TRUE(in);
    const nlohmann::json all = nlohmann::json::parse(in, nullptr, false);
    ASSERT_TRUE(all.is_object() && all.contains("entries")) << all.dump();
    const std::string key = std::to_string(kRoleId) + "_glove_alleffect";
    ASSERT_TRUE(all["entries"].contains(key)) << all.dump();
    EXPECT_NE(all["entries"][key].dump().find('1'), std::string::npos) << all["entries"][key].dump();
}

// The upgrade page of the shipped rows: each of the three cells shows its stone (the second one
// the bag does not hold), a tap on the first cell asks for an upgrade with cell 1, the upgrade
// button for one with all the stones (index 4), and the level follows the server's answers. The
// upgrade and forging pages show the character with the gauntlet's right-hand model.
TEST_F(GlovePanelRoad, TheUpgradeCellsTakeTheShippedStonesAndTheModelWearsTheGauntlet) {
    std::string out, err;
    ASSERT_EQ(RunClient("glove_upgrade.txt", &out, &err, "--screen-all"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;

    const std::string upgrade = Node(Node(screens[0], "Pad_Glove"), "Upgrade");
    ASSERT_FALSE(upgrade.empty()) << screens[0];
    const std::string items = Node(upgrade, "Items");
    const std::pair<const char*, int32_t> cells[] = {{"1", kStone}, {"2", kMiddleStone}, {"3", kTopStone}};
    for (const auto& [cell, stone] : cells) {
        const std::string shown = Node(items, cell);
        EXPECT_NE(shown.find("\"icon_" + std::to_string(stone) + "\""), std::string::npos) << cell << "\n" << items;
    }
    EXPECT_NE(Node(Node(items, "1"), "Num").find("\"x5\""), std::string::npos) << items;
    EXPECT_NE(Node(Node(items, "2"), "Num").find("\"x0\""), std::string::npos) << items;
    shipped_atlas::Atlases atlases{std::filesystem::path(CORV_PACKAGE_DIR) / "assetbundles_android"};
    EXPECT_EQ(shipped_atlas::Undrawn(items, atlases), std::vector<std::string>{}) << items;
    // The character wears gauntlet 1's right-hand model on its glove anchor.
    const std::string model = Node(upgrade, "Model");
    EXPECT_NE(Node(model, "GloveRight").find("glove01_r(Clone)/"), std::string::npos) << model;

    std::vector<std::pair<int32_t, int32_t>> upgrades;
    {
        std::lock_guard<std::mutex> g(glove->lock);
        for (const peers::GloveSession::Request& r : glove->requests) {
            Com::Message::C_QUANTAO_UPGRADE msg;
            if (r.id == peers::GloveSession::kUpgrade && msg.ParseFromArray(r.payload.data(), int(r.payload.size())))
                upgrades.emplace_back(msg.idx(), msg.itemidx());
        }
    }
    EXPECT_EQ(upgrades, (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {1, 4}}));
    EXPECT_NE(Node(Node(screens[1], "Pad_Glove"), "Upgrade").find("赤焰拳套.5级"), std::string::npos) << screens[1];

    const std::string forge = Node(Node(screens[2], "Pad_Glove"), "Forge");
    ASSERT_FALSE(forge.empty()) << screens[2];
    EXPECT_NE(Node(Node(forge, "Model"), "GloveRight").find("glove01_r(Clone)/"), std::string::npos) << forge;
}

}  // namespace
