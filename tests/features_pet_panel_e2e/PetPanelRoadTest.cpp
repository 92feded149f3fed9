// The built game_client on map 1 against the login and pet sessions, with the fighting pet 7 of
// kind 401 among four pets: the pet panel opens on the feed tab with the fighting pet first in
// the side list and its name and power beside the model; the tab message opens the star tab
// (the side list then shows stars); the help button opens the helper-pet tip.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "features_pet_e2e/PetClientRun.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/PetSession.h"
#include "peers/gameserver/PetSessionPanel.h"
#include "peers/gameserver/WorldSession.h"

namespace {

using e2e::Node;
using peers::PetSession;

class PetPanelRoad : public e2e::PetClientRun {};

// The text of the first label named name under node, or "".
std::string FirstLabel(const std::string& node, const std::string& name) {
    const std::string sub = Node(node, name);
    const size_t at = sub.find("label \"");
    if (at == std::string::npos) return {};
    const size_t end = sub.find('"', at + 7);
    return sub.substr(at + 7, end - at - 7);
}

TEST_F(PetPanelRoad, FeedTabFightingPetFirstTabMessageAndHelpTip) {
    std::string out, err;
    ASSERT_EQ(RunClient("pet_panel.txt", &out, &err), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 4u) << err << "\n" << out;

    // The feed tab: its page, the side list with the fighting pet's entry first and marked.
    const std::string panel = Node(screens[0], "Pad_Pet");
    ASSERT_FALSE(panel.empty()) << screens[0];
    EXPECT_FALSE(Node(panel, "Feed").empty()) << panel;
    const std::string grid = Node(Node(panel, "RightControl"), "Grid");
    ASSERT_FALSE(grid.empty()) << panel;
    EXPECT_EQ(FirstLabel(grid, "PetName"), "天狐") << grid;
    const size_t marker = grid.find("EquipTexture");
    ASSERT_NE(marker, std::string::npos) << grid;
    EXPECT_LT(marker, grid.find("PetName", grid.find("PetName") + 1)) << grid;
    // The order text in number words: kind 401's order row is of order 4.
    EXPECT_EQ(FirstLabel(grid, "UpStarTip"), "四阶") << grid;
    EXPECT_EQ(FirstLabel(Node(panel, "Info"), "PetName"), "天狐") << panel;
    // The fighting pet is selected: no equip button.
    EXPECT_TRUE(Node(panel, "EquipBtn").empty()) << panel;

    // The home pet selected: the equip button shows, and says the pet cannot fight from the home;
    // nothing is asked of the server.
    const std::string home = Node(screens[1], "Pad_Pet");
    EXPECT_EQ(FirstLabel(Node(home, "Info"), "PetName"), "天狐") << home;
    EXPECT_FALSE(Node(home, "EquipBtn").empty()) << home;
    EXPECT_NE(screens[1].find("家园中的宠物无法出战"), std::string::npos) << screens[1];
    EXPECT_EQ(Requests(peers::kPetPutOn).size(), 0u);

    // The star tab: its page instead of the feed page, the side list with star levels.
    const std::string star = Node(screens[2], "Pad_Pet");
    EXPECT_FALSE(Node(star, "UpStar").empty()) << star;
    EXPECT_TRUE(Node(Node(star, "Pages"), "Feed").empty()) << star;
    const std::string starGrid = Node(Node(star, "RightControl"), "Grid");
    EXPECT_TRUE(Node(starGrid, "UpStarTip").empty()) << starGrid;
    EXPECT_FALSE(Node(starGrid, "UpStarObj").empty()) << starGrid;

    // The help button: the helper-pet tip.
    EXPECT_TRUE(Node(screens[2], "PetHelpTip").empty()) << screens[2];
    EXPECT_FALSE(Node(screens[3], "PetHelpTip").empty()) << screens[3];
    // Over the panel, which stays open.
    EXPECT_FALSE(Node(screens[3], "Pad_Pet").empty()) << screens[3];
}

// The turn about the vertical axis ("rot=(x, y, z)") of the model shown in the viewer.
bool ModelTurn(const std::string& panel, float* y) {
    const std::string bag = Node(Node(panel, "ModelArea"), "ModelBag");
    const size_t rot = bag.find(" rot=(");
    float x = 0;
    return rot != std::string::npos && std::sscanf(bag.c_str() + rot, " rot=(%f, %f", &x, y) == 2;
}

// The feed tab as a finger meets it: the model's drag area lies clear of the food cells, so a
// finger on the model takes the model (a drag turns it) and one on a cell takes the cell.
TEST_F(PetPanelRoad, OnTheFeedTabAFingersDragOnTheModelTurnsItAndTheFoodCellsStillTakeAFinger) {
    std::string out, err;
    ASSERT_EQ(RunClient("pet_model_drag.txt", &out, &err, "--screen-geometry"), 0) << err << "\n" << out;
    const std::vector<std::string> screens = e2e::Screens(out);
    ASSERT_GE(screens.size(), 2u) << err << "\n" << out;
    const std::string before = Node(screens[0], "Pad_Pet");
    ASSERT_FALSE(Node(Node(Node(before, "Pages"), "Feed"), "BagGrid").empty()) << "the feed page's food cells show\n" << before;
    EXPECT_EQ(e2e::Aims(err, "UI Root/Pad_Pet/ModelArea"), std::vector<std::string>{"reached"}) << err;
    EXPECT_EQ(e2e::Aims(err, "UI Root/Pad_Pet/Pages/Feed/Bag/BagGrid/19"), std::vector<std::string>{"reached"}) << err;
    float turned = 0, was = 0;
    ASSERT_TRUE(ModelTurn(before, &was)) << before;
    ASSERT_TRUE(ModelTurn(Node(screens[1], "Pad_Pet"), &turned)) << screens[1];
    EXPECT_GT(std::abs(turned - was), 10.0f) << "the drag turned the model from " << was << " to " << turned;
}

}  // namespace
