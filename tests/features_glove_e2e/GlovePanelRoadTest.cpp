// The built game_client on map 1 against the gauntlet session (gauntlet 1 worn at level 3): the
// gauntlet panel opened by its opener shows gauntlet 1's pages; back on the activation page, the
// switch hiding other players' gauntlet effects is stored as 1 under the role id.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "e2e_login/ClientRunFixture.h"
#include "package_atlases_check/ShippedAtlas.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GloveSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;

constexpr int64_t kServerMs = 1767225600000LL;
constexpr int kRoleId = 9001;

class GlovePanelRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        peers::BagSession::Install(game, [] { return kServerMs; });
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

}  // namespace
