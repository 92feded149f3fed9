// The scroll helpers sit in the templates of the panels that use them: the strong-tip list's
// scroll bar lights its arrow, the pet-help row is a carousel, and the team's two level wheels
// scale and fade their labels.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

Json Read(const char* relative) {
    std::ifstream in(fs::path(CORV_SOURCE_DIR) / relative);
    return Json::parse(in, nullptr, false);
}

// The node at a path of child names below the root, null when missing.
const Json* Node(const Json& root, const std::vector<std::string>& path) {
    const Json* n = &root;
    for (const std::string& name : path) {
        const auto children = n->find("children");
        if (children == n->end()) return nullptr;
        const Json* next = nullptr;
        for (const Json& c : *children)
            if (c.value("name", "") == name) next = &c;
        if (!next) return nullptr;
        n = next;
    }
    return n;
}

bool Carries(const Json* node, const std::string& type) {
    if (!node) return false;
    for (const Json& c : node->value("components", Json::array()))
        if (c.value("type", "") == type) return true;
    return false;
}

TEST(ScrollHelperPlaces, ThePanelsThatUseThemCarryThem) {
    const Json tips = Read("src/ui/tips/ui/ToolTipsManager.json");
    ASSERT_FALSE(tips.is_discarded());
    const Json* bar = Node(tips["root"], {"ToolStrongTips", "ScrollBar"});
    EXPECT_TRUE(Carries(bar, "ScrollBarCtr"));
    EXPECT_TRUE(Carries(bar, "UIScrollBar"));
    EXPECT_TRUE(Carries(bar, "UISprite")) << "the arrow is the bar's own sprite";
    EXPECT_TRUE(Carries(Node(tips["root"], {"PetHelpTip", "tempPet"}), "ScrollViewPositionTools"));

    const Json team = Read("src/features/team/ui/Pad_Team.json");
    ASSERT_FALSE(team.is_discarded());
    for (const char* wheel : {"CenterLeft", "CenterRight"}) {
        const Json* grid = Node(team["root"], {"TeamPanle", "SelectFbPanle", wheel, "Grid"});
        ASSERT_NE(grid, nullptr) << wheel;
        for (const Json& label : grid->value("children", Json::array()))
            EXPECT_TRUE(Carries(&label, "ScrollViewPositionToolsTeamLv")) << wheel << " " << label.value("name", "");
    }
}

}  // namespace
