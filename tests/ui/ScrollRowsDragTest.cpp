// Every list of every panel template moves under a finger's drag on its rows: a row's collider
// takes the press, so each collider inside a scroll view carries something that hands the drag
// on to the list (a drag-scroll-view receiver) or takes the drag itself (a dragged icon, a
// slider, a nested list).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace {

namespace fs = std::filesystem;

// Components that answer a drag on their own object.
const std::set<std::string>& DragTakers() {
    static const std::set<std::string> types = {
        "UIDragScrollView", "UIDragDropItem", "DragMap",        "PetSkillBoxMoveIcon", "PetMoveIcon",
        "UISlider",         "UIScrollBar",    "UIDragRotation", "UIDragObject",        "UIScrollView"};
    return types;
}

// The colliders under a scroll view of the node that pass no drag, one path a line.
void RowsWithoutDrag(const nlohmann::json& node, bool inList, const std::string& path, std::string* out) {
    const std::string me = path.empty() ? node.value("name", "") : path + "/" + node.value("name", "");
    bool collider = false, takesDrag = false, list = false;
    if (node.contains("components"))
        for (const auto& c : node["components"]) {
            const std::string type = c.value("type", "");
            collider = collider || type == "BoxCollider";
            takesDrag = takesDrag || DragTakers().count(type) > 0;
            list = list || type == "UIScrollView";
        }
    if (inList && collider && !takesDrag) *out += "  " + me + "\n";
    if (node.contains("children"))
        for (const auto& child : node["children"]) RowsWithoutDrag(child, inList || list, me, out);
}

TEST(ScrollRowsDrag, EveryRowOfEveryTemplatesListPassesAFingersDragToItsList) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    int templates = 0, lists = 0;
    std::string faults;
    for (const auto& entry : fs::recursive_directory_iterator(fs::path(src) / "src")) {
        const fs::path& p = entry.path();
        if (p.extension() != ".json" || p.parent_path().filename() != "ui") continue;
        std::ifstream in(p);
        const nlohmann::json doc = nlohmann::json::parse(in, nullptr, false);
        if (doc.is_discarded() || !doc.contains("root")) continue;
        ++templates;
        const std::string text = doc.dump();
        for (size_t at = text.find("\"UIScrollView\""); at != std::string::npos; at = text.find("\"UIScrollView\"", at + 1))
            ++lists;
        std::string rows;
        RowsWithoutDrag(doc["root"], false, "", &rows);
        if (!rows.empty()) faults += fs::relative(p, src).string() + ":\n" + rows;
    }
    EXPECT_GE(templates, 100) << "the panel templates were not found";
    EXPECT_GE(lists, 100) << "the templates' lists were not found";
    EXPECT_TRUE(faults.empty()) << "rows a finger cannot drag their list by:\n" << faults;
}

}  // namespace
