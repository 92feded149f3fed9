// Templates carry captions, not names: no label's static text is a template's name, its own
// node's name, its parent's name written as an identifier (a tab or button that shows what it
// is called instead of what it says), or a bare widget word.
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

#include "language_scan/SourceScan.h"

namespace langscan {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Compared with the whole text, case included, so a caption that merely contains one of these
// words passes.
constexpr const char* kWidgetWords[] = {"Label", "Title", "Button", "Btn", "Text", "Name",
                                        "Tab",   "Toggle", "Sprite", "Lab",  "UILabel", "New Label"};

struct Shipped {
    std::string file;
    json doc;
};

std::vector<Shipped> ShippedTemplates() {
    std::vector<Shipped> all;
    const fs::path src = SourceDir() + "/src";
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        // Only .json files with a ui directory somewhere in their path count as templates.
        if (!e.is_regular_file() || e.path().extension() != ".json" || e.path().generic_string().find("/ui/") == std::string::npos) continue;
        // The false turns parse exceptions off: a malformed file gives a discarded value, which
        // the test reports by file name.
        json doc = json::parse(ReadFile(e.path().string()), nullptr, false);
        all.push_back({fs::relative(e.path(), src).generic_string(), std::move(doc)});
    }
    return all;
}

// Why a label's text is a name rather than a caption; empty when it is fine.
std::string Fault(const std::string& text, const std::string& node, const std::string& parent,
                  const std::set<std::string>& rootNames) {
    // Needs two characters or more and no leading digit, so Info matches, while 7 and a single
    // letter do not.
    static const std::regex kIdentifier("^[A-Za-z_][A-Za-z0-9_]+$");
    if (text.empty()) return {};
    // The order decides which reason is given: a text that is both a template's name and its
    // parent's name is reported as the former.
    if (rootNames.count(text)) return "a template's name";
    if (text == node) return "its own node's name";
    for (const char* w : kWidgetWords)
        if (text == w) return "a widget word";
    if (text == parent && std::regex_match(text, kIdentifier)) return "its parent's name";
    return {};
}

// Goes depth first through a node and its children, adding to the `out` and `faults` of the
// caller, so one pair gathers the results of all templates. `path` is only for the message;
// `parent` is the name of the node directly above.
void Walk(const json& node, const std::string& path, const std::string& parent, const std::set<std::string>& roots,
          const std::string& file, std::ostringstream& out, int& faults) {
    // value() throws on anything but an object, so other nodes are left here.
    if (!node.is_object()) return;
    const std::string name = node.value("name", "");
    for (const json& c : node.value("components", json::array())) {
        if (c.value("type", "") != "UILabel") continue;
        const json fields = c.value("fields", json::object());
        // A label without mText reads as empty text, which Fault accepts.
        const json text = fields.value("mText", json(""));
        if (!text.is_string()) continue;
        if (std::string why = Fault(text.get<std::string>(), name, parent, roots); !why.empty()) {
            ++faults;
            out << "\n  " << file << ": " << path << " shows \"" << text.get<std::string>() << "\" (" << why << ")";
        }
    }
    for (const json& child : node.value("children", json::array()))
        Walk(child, path + "/" + child.value("name", ""), name, roots, file, out, faults);
}

TEST(TemplateCaptions, TheFaultRuleTellsNamesFromCaptions) {
    const std::set<std::string> roots = {"Pad_Rank"};
    EXPECT_EQ(Fault("Pad_Rank", "Title", "Pad_Rank", roots), "a template's name");
    EXPECT_EQ(Fault("UpTogBase", "UpTogBase", "Base", roots), "its own node's name");
    EXPECT_EQ(Fault("Info", "Label", "Info", roots), "its parent's name");
    EXPECT_EQ(Fault("Label", "Caption", "Btn", roots), "a widget word");
    EXPECT_EQ(Fault("排行榜", "Title", "Pad_Rank", roots), "");
    EXPECT_EQ(Fault("", "Title", "Pad_Rank", roots), "");
    // Digit keys of a keypad are named after their digit.
    EXPECT_EQ(Fault("7", "Label", "7", roots), "");
    // Names are compared exactly, so an abbreviation of the parent's name passes.
    EXPECT_EQ(Fault("LEV", "Label", "Level", roots), "");
}

TEST(TemplateCaptions, NoLabelShowsATemplateOrWidgetName) {
    const auto templates = ShippedTemplates();
    // Guards against a pass that only means the search found few or no templates.
    ASSERT_GT(templates.size(), 100u);
    std::set<std::string> roots;
    // All root names are gathered before any template is walked, because a label may show the name
    // of a different template.
    for (const Shipped& t : templates) {
        // Must come before value(), which throws on a discarded document.
        ASSERT_FALSE(t.doc.is_discarded()) << t.file << " is not JSON";
        roots.insert(t.doc.value("root", json::object()).value("name", ""));
    }
    roots.erase("");
    std::ostringstream out;
    int faults = 0;
    for (const Shipped& t : templates) {
        const json root = t.doc.value("root", json::object());
        // A root has no parent; the empty name stands for that and cannot equal a text that Fault
        // compares, since empty texts return earlier.
        Walk(root, root.value("name", ""), "", roots, t.file, out, faults);
    }
    EXPECT_EQ(faults, 0) << faults << " labels show a name instead of a caption:" << out.str();
}

}  // namespace
}  // namespace langscan
