// The built game_client on map 1 against the login service and the demo world: with the skill
// session, the skill pad's first career slot draws its skill's icon from the skill icon atlas;
// with a stack of pills in the bag, the bag page's cell draws the item's icon from the item icon
// atlas; both as the package ships the atlases and the start-up preloads them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "e2e_login/ClientRunFixture.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/SkillSession.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::DrawsFrom;
using e2e::Node;

constexpr int64_t kServerMs = 1767225600000LL;

class IconAtlasesRoad : public e2e::ClientRunFixture<> {
protected:
    void SetUp() override {
        ClientRunFixture::SetUp();
        peers::LoginSession::RoleExtras role;
        role.withServerTime = true;
        peers::LoginSession::Install(game, [] { return kServerMs; }, role);
        peers::WorldSession::Install(game);
    }
    std::vector<std::string> Run(const char* script) {
        std::string out, err;
        EXPECT_EQ(RunClient(script, &out, &err), 0) << err << "\n" << out;
        std::vector<std::string> screens = e2e::Screens(out);
        EXPECT_FALSE(screens.empty()) << out;
        return screens;
    }
};

TEST_F(IconAtlasesRoad, ASkillSlotDrawsItsIconFromTheSkillIconAtlas) {
    peers::SkillSession::Options skills;
    skills.roleLevel = 12;
    peers::SkillSession::Install(game, skills);
    const std::vector<std::string> screens = Run("skill_icon.txt");
    ASSERT_FALSE(screens.empty());
    const std::string slot = Node(Node(screens[0], "SkillPad"), "skill1");
    ASSERT_FALSE(slot.empty()) << screens[0];
    EXPECT_TRUE(DrawsFrom(slot, "skill_1001", "AllIcon_Atlas2")) << slot;
}

TEST_F(IconAtlasesRoad, BagCellsDrawTheirItemsIconsFromTheItemIconAtlas) {
    peers::BagSession::Layout layout;
    layout.bagSize = 20;
    layout.stacks = {{301, 1001, 3}};
    peers::BagSession::Install(game, [] { return kServerMs; }, layout, {});
    const std::vector<std::string> screens = Run("item_icon.txt");
    ASSERT_FALSE(screens.empty());
    const std::string items = Node(Node(screens[0], "Pad_Bag"), "Items");
    ASSERT_FALSE(items.empty()) << screens[0];
    EXPECT_TRUE(DrawsFrom(Node(items, "0"), "icon_1001", "AllIcon_Atlas")) << Node(items, "0");
    EXPECT_EQ(Node(items, "1").find("icon_"), std::string::npos) << "an empty cell draws no icon\n" << Node(items, "1");
}

// The be-stronger guide's scored features draw their icons from the head icon atlas the start-up
// preloads.
TEST_F(IconAtlasesRoad, TheStrongerGuidesScoredFeaturesDrawFromTheHeadIconAtlas) {
    const std::vector<std::string> screens = Run("stronger_icon.txt");
    ASSERT_FALSE(screens.empty());
    const std::string guide = Node(screens[0], "Pad_Stronger");
    ASSERT_FALSE(guide.empty()) << screens[0];
    EXPECT_TRUE(DrawsFrom(guide, "strong_2", "HeadIcon_Atlas")) << guide;
}

}  // namespace
