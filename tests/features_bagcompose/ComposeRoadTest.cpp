// The built game_client on map 1 on its virtual clock against the bag session: the bag holds
// item 1001 x 3, which pays recipe 1 of the demo rows once. `ui open ShowPad_ComnposePanel`
// shows the compose page with the energy caption and the material's owned-over-needed caption;
// the compose-once button sends recipe 1 once and the session's level sync reaches the panel; the
// decompose tab shows under each gained material its number. A finger on the page caption opens
// the recipe-page drop-down; its second toggle switches the list to page 2 and closes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using Frame = peers::GameServerStandIn::Frame;
using peers::BagSession;

constexpr int64_t kServerMs = 1767225600000LL;

class ComposeRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
        BagSession::Layout layout;
        layout.stacks.push_back({302, 1002, 1});  // taken apart by recipe 301 of the demo rows
        bag = BagSession::Install(game, [] { return kServerMs; }, layout, BagSession::DemoScript());
    }
    std::vector<std::vector<uint8_t>> Payloads(int32_t id) const {
        std::vector<std::vector<uint8_t>> out;
        for (const Frame& f : game.Received())
            if (f.id == id) out.push_back(f.payload);
        return out;
    }
    // The caption line of every shown cell's DownName on a screen, in dump order.
    static std::vector<std::string> DownNames(const std::string& screen) {
        std::vector<std::string> out;
        for (size_t at = screen.find(" DownName/\n"); at != std::string::npos;
             at = screen.find(" DownName/\n", at + 1)) {
            std::string node = e2e::Node(screen, "DownName", at);
            const size_t label = node.find("- label ");
            if (label != std::string::npos) out.push_back(node.substr(label, node.find('\n', label) - label));
        }
        return out;
    }
    std::shared_ptr<BagSession::Record> bag;
};

TEST_F(ComposeRoad, ThePanelOpensAndComposesOnce) {
    std::string out, err;
    ASSERT_EQ(RunClient("compose_road.txt", &out, &err), 0) << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    EXPECT_NE(screens[0].find("Pad_Compose"), std::string::npos);
    // Energy: the allowance 100 of the demo constants, nothing spent.
    EXPECT_NE(screens[0].find("[68FF54]100/100"), std::string::npos) << screens[0];
    // The material cell under the target shows the owned over the needed count: 3 of 3, green.
    const std::string caption = e2e::Node(e2e::Node(screens[0], "CellTemplate(Clone)"), "DownName");
    EXPECT_NE(caption.find("- label \"[198F4E]3/3\""), std::string::npos) << screens[0];
    // Recipe 1 once: ComposeID 1, Num 1.
    const auto composes = Payloads(BagSession::kBlacksmithCompose);
    ASSERT_EQ(composes.size(), 1u) << err;
    EXPECT_EQ(composes[0], (std::vector<uint8_t>{0x08, 0x01, 0x20, 0x01}));
    // The level sync of the answer reaches the open panel: experience 10 of level 1's 100.
    EXPECT_NE(screens[1].find("10/100"), std::string::npos) << screens[1];

    // The captions under the material cells: owned over needed on the compose page; on the
    // decompose page, which picks the bag's 1002, the numbers recipe 301 gives, in green.
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    EXPECT_EQ(DownNames(screens[0]), (std::vector<std::string>{"- label \"[198F4E]3/3\""})) << screens[0];
    EXPECT_EQ(DownNames(screens[2]),
              (std::vector<std::string>{"- label \"[198F4E]3\"", "- label \"[198F4E]1\""}))
        << screens[2];
}

// The rows the recipe list shows on a screen, each shown row's lines, in dump order.
std::vector<std::string> Rows(const std::string& screen) {
    std::vector<std::string> out;
    const std::string grid = e2e::Node(e2e::Node(screen, "ScrollView"), "Grid");
    for (size_t at = grid.find(" ItemTemplate(Clone)/\n"); at != std::string::npos;
         at = grid.find(" ItemTemplate(Clone)/\n", at + 1))
        out.push_back(e2e::Node(grid, "ItemTemplate(Clone)", at));
    return out;
}

TEST_F(ComposeRoad, AFingerPicksTheRecipePageFromTheDropDown) {
    std::string out, err;
    ASSERT_EQ(RunClient("compose_pages.txt", &out, &err), 0) << err;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 3u) << err << "\n" << out;
    // Page 1 of the demo rows: recipes 1 and 2 (礼包, 布衣); the drop-down is closed and its
    // caption reads the list's name.
    const std::vector<std::string> page1 = Rows(screens[0]);
    ASSERT_EQ(page1.size(), 2u) << screens[0];
    EXPECT_NE(page1[0].find("- label \"[2E5B90]礼包\""), std::string::npos) << page1[0];
    EXPECT_EQ(e2e::Node(screens[0], "Pop"), "") << screens[0];
    EXPECT_NE(e2e::Node(screens[0], "PopShowLab").find("合成列表"), std::string::npos) << screens[0];

    // The caption opened the drop-down: one toggle per normal page, named by its page id.
    const std::string pop = e2e::Node(screens[1], "Pop");
    ASSERT_NE(pop, "") << screens[1];
    EXPECT_NE(e2e::Node(pop, "1").find("丹药"), std::string::npos) << pop;
    EXPECT_NE(e2e::Node(pop, "2").find("武器"), std::string::npos) << pop;

    // The second toggle shows page 2, recipe 3 alone (item 1006, 长剑), picks it for the target
    // area and closes the drop-down.
    const std::vector<std::string> page2 = Rows(screens[2]);
    ASSERT_EQ(page2.size(), 1u) << screens[2];
    EXPECT_NE(page2[0].find("- sprite \"icon_1006\""), std::string::npos) << page2[0];
    EXPECT_NE(e2e::Node(screens[2], "TargetName").find("长剑"), std::string::npos) << screens[2];
    EXPECT_EQ(e2e::Node(screens[2], "Pop"), "") << screens[2];
}

}  // namespace
