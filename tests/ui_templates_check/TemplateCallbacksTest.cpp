// The callbacks of every shipped panel template (the ui/ folders under src/ and the placeholders
// in assets/ui/UIPrefabs) and of every scene (assets/scenes) read against the program's type registry, with the methods the main
// screen adds at run time registered first:
// - each callback names a component type of the program and one of its methods;
// - no tap reaches one method by both roads: the engine delivers a tap to every behaviour of
//   the tapped object as its "OnClick" (or "OnPress", "OnDoubleClick") message, so a button or
//   toggle of that object must not also call that message method of its own object.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/object/TypeInfo.h"
#include "engine/object/TypeRegistry.h"
#include "features/mainui/Pad_MainGUI.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The messages one tap delivers to the tapped object's behaviours.
constexpr const char* kTapMessages[] = {"OnPress", "OnClick", "OnDoubleClick"};
// The callback lists a tap runs on the tapped object.
constexpr std::pair<const char*, const char*> kTapLists[] = {{"UIButton", "onClick"}, {"UIToggle", "onChange"}};

bool IsTapMessage(const std::string& m) {
    for (const char* t : kTapMessages)
        if (m == t) return true;
    return false;
}
bool IsTapList(const std::string& type, const std::string& field) {
    for (const auto& [t, f] : kTapLists)
        if (type == t && field == f) return true;
    return false;
}

std::vector<fs::path> ShippedDocuments() {
    std::vector<fs::path> out;
    const fs::path src = fs::path(CORV_SOURCE_DIR) / "src";
    for (const auto& e : fs::recursive_directory_iterator(src)) {
        const fs::path& p = e.path();
        if (p.extension() != ".json") continue;
        // A template lives in a ui/ folder of its class's folder (or a page folder inside it).
        if (p.string().find("/ui/") == std::string::npos) continue;
        out.push_back(p);
    }
    for (const char* folder : {"assets/ui/UIPrefabs", "assets/scenes"}) {
        const fs::path dir = fs::path(CORV_SOURCE_DIR) / folder;
        if (fs::is_directory(dir))
            for (const auto& e : fs::directory_iterator(dir))
                if (e.path().extension() == ".json") out.push_back(e.path());
    }
    return out;
}

struct Finding {
    std::vector<std::string> unregistered;  // "file: node type.field -> Type.method"
    std::vector<std::string> twice;         // "file: node type.field -> Type.method"
};

// One callback entry: {"target": {"ref": path, "component": type}, "method": name}.
bool IsCallback(const Json& e) { return e.is_object() && e.contains("method") && e.contains("target"); }

void Walk(const Json& node, const std::string& path, const std::string& file, Finding& f) {
    std::set<std::string> ownTypes;
    if (node.contains("components"))
        for (const Json& c : node["components"]) ownTypes.insert(c.value("type", ""));
    if (node.contains("components"))
        for (const Json& c : node["components"]) {
            const std::string type = c.value("type", "");
            if (!c.contains("fields") || !c["fields"].is_object()) continue;
            for (const auto& [field, value] : c["fields"].items()) {
                std::vector<const Json*> entries;
                if (IsCallback(value)) entries.push_back(&value);
                if (value.is_array())
                    for (const Json& e : value)
                        if (IsCallback(e)) entries.push_back(&e);
                for (const Json* e : entries) {
                    const Json& target = (*e)["target"];
                    if (!target.is_object()) continue;  // an empty binding
                    const std::string method = (*e)["method"].is_string() ? (*e)["method"].get<std::string>() : "";
                    const std::string comp = target.value("component", "");
                    const std::string ref = target.value("ref", "");
                    const std::string where = file + ": " + (path.empty() ? "<root>" : path) + " " + type + "." +
                                              field + " -> " + comp + "." + method;
                    const engine::TypeInfo* info = engine::TypeRegistry::Find(comp);
                    if (method.empty() || !info || !info->FindMethod(method)) {
                        f.unregistered.push_back(where);
                        continue;
                    }
                    if (ref == path && IsTapMessage(method) && IsTapList(type, field) && ownTypes.count(comp))
                        f.twice.push_back(where);
                }
            }
        }
    if (node.contains("children"))
        for (const Json& ch : node["children"])
            Walk(ch, (path.empty() ? "" : path + "/") + ch.value("name", ""), file, f);
}

Finding Scan() {
    Finding f;
    for (const fs::path& p : ShippedDocuments()) {
        std::ifstream in(p, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        const Json doc = Json::parse(s.str(), nullptr, false);
        const std::string file = fs::relative(p, CORV_SOURCE_DIR).string();
        if (!doc.is_discarded() && doc.contains("root")) {
            Walk(doc["root"], "", file, f);
        } else if (!doc.is_discarded() && doc.contains("roots") && doc["roots"].is_array()) {
            // A scene: its references are paths from its top-level objects, names included.
            for (const Json& r : doc["roots"]) Walk(r, r.value("name", ""), file, f);
        } else {
            ADD_FAILURE() << p << ": neither a template nor a scene";
        }
    }
    return f;
}

std::string Lines(const std::vector<std::string>& v) {
    std::string out;
    for (const auto& l : v) out += "\n  " + l;
    return out;
}

class ShippedTemplateCallbacks : public testing::Test {
protected:
    static void SetUpTestSuite() {
        Pad_MainGUI::RegisterShortcutMethods();
        found = Scan();
    }
    static Finding found;
};
Finding ShippedTemplateCallbacks::found;

TEST_F(ShippedTemplateCallbacks, EveryCallbackIsARegisteredMethodOfItsComponent) {
    EXPECT_GT(ShippedDocuments().size(), 100u);
    EXPECT_TRUE(found.unregistered.empty()) << found.unregistered.size() << " callbacks name no registered method:"
                                            << Lines(found.unregistered);
}

TEST_F(ShippedTemplateCallbacks, NoTapReachesOneMethodByTheMessageAndABinding) {
    EXPECT_TRUE(found.twice.empty()) << "a tap on these objects runs the method twice:" << Lines(found.twice);
}

// Colliders that keep another size than their widget's, and why.
struct OtherSize {
    const char* file;  // the template's file name
    const char* path;  // the node's path from the template's root
    const char* why;
};
constexpr OtherSize kOtherSizes[] = {
    // Backdrops over the whole screen behind a pop-up: a tap anywhere beside it closes it.
    {"Pad_Bag.json", "/Pad_Bag/AttPage/AttributeTips", "the attribute pop-up closes on a tap anywhere"},
    {"Pad_MainGUI.json", "/Pad_MainGUI/EmoticonPanel/Root/CloseBtn", "the picker closes on a tap beside it"},
    {"Pad_Chat.json", "/Pad_Chat/GreyBtn", "the grey background closes the panel"},
    {"Pad_Chat.json", "/Pad_Chat/FunPanel/FunPanelMask", "the function panel's mask closes it"},
    {"Pad_Chat.json", "/Pad_Chat/BroadCastPanel/BroadCastFunPanel/BroadCastEmojiMask", "the emoji mask closes it"},
    {"Pad_Chat.json", "/Pad_Chat/Views/Emoji/Mask", "the emoji view's mask closes it"},
    {"Pad_SocialInfo.json", "/Pad_SocialInfo/FriendPage/ChatBg/Emoji/Mask", "the emoji view's mask closes it"},
    {"Pad_Team.json", "/Pad_Team/TeamPanle/MyTeamPlayer/Slot0/ClearRobot/ClearBg", "the pop-up's background closes it"},
    {"Pad_Team.json", "/Pad_Team/TeamPanle/MyTeamPlayer/Slot1/ClearRobot/ClearBg", "the pop-up's background closes it"},
    {"Pad_Team.json", "/Pad_Team/TeamPanle/MyTeamPlayer/Slot2/ClearRobot/ClearBg", "the pop-up's background closes it"},
    {"Pad_Team.json", "/Pad_Team/TeamPanle/MyTeamPlayer/Slot3/ClearRobot/ClearBg", "the pop-up's background closes it"},
    {"Pad_Team.json", "/Pad_Team/TeamPanle/MyTeamPlayer/Slot4/ClearRobot/ClearBg", "the pop-up's background closes it"},
    {"Pad_Team.json", "/Pad_Team/TeamPanle/callBg", "the full-screen catcher behind the post selector"},
    // Empty holders of the main screen (10 x 10) whose collider has the size of what they show.
    {"Pad_MainGUI.json", "/Pad_MainGUI/Group1/Chat/OtherChat", "a holder: its chat line"},
    {"Pad_MainGUI.json", "/Pad_MainGUI/Group3/Folding/previewIcon", "a holder: the preview's title and text"},
    {"Pad_MainGUI.json", "/Pad_MainGUI/Group5/LeftAllInfon/LeftArrowCheckBox", "a holder: its arrow"},
    {"Pad_MainGUI.json", "/Pad_MainGUI/Group8/DownIcons/FishTipIcon", "a holder: its icon"},
    {"Pad_MainGUI.json", "/Pad_MainGUI/Group8/DownIcons/PetFeed", "a holder: its caption"},
};

bool KeepsOtherSize(const std::string& file, const std::string& path) {
    for (const OtherSize& o : kOtherSizes)
        if (file == o.file && path == o.path) return true;
    return false;
}

// Every collider a shipped template gives a widget has that widget's size (its first widget's:
// the area a finger sees is the area it takes; a collider of no size is a point no finger lands
// on) unless the list above says why not, and none ships turned off: a control whose collider is
// off at run time is one the game switched off (the reach check relies on it).
TEST(ShippedTemplateColliders, EachHasItsWidgetsSizeAndNoneShipsTurnedOff) {
    static const std::set<std::string> widgets{"UISprite", "UILabel", "UITexture", "UIWidget", "UI2DSprite"};
    std::vector<std::string> points, off, sizes;
    std::set<std::string> listed;
    for (const fs::path& file : ShippedDocuments()) {
        std::ifstream in(file);
        const Json doc = Json::parse(in, nullptr, false);
        if (doc.is_discarded()) continue;
        auto walk = [&](auto&& self, const Json& node, const std::string& path) -> void {
            if (!node.is_object()) return;
            const std::string here = path + "/" + node.value("name", "");
            bool widget = false;
            const Json* collider = nullptr;
            const Json* first = nullptr;
            if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
                for (const Json& c : *comps) {
                    if (!c.is_object()) continue;
                    const std::string type = c.value("type", "");
                    widget = widget || widgets.count(type) != 0;
                    if (!first && widgets.count(type)) first = &c;
                    if (type == "BoxCollider") collider = &c;
                }
            if (collider) {
                if (collider->value("enabled", true) == false) off.push_back(file.filename().string() + ": " + here);
                const Json fields = collider->value("fields", Json::object());
                const Json size = fields.is_object() ? fields.value("size", Json()) : Json();
                const bool point = !size.is_array() || size.size() < 2 || !size[0].is_number() ||
                                   !size[1].is_number() ||
                                   (std::abs(size[0].get<double>()) <= 1 && std::abs(size[1].get<double>()) <= 1);
                if (point && widget) points.push_back(file.filename().string() + ": " + here);
                if (!point && first) {
                    const Json wf = first->value("fields", Json::object());
                    const double w = wf.is_object() ? wf.value("mWidth", 100.0) : 100.0;
                    const double h = wf.is_object() ? wf.value("mHeight", 100.0) : 100.0;
                    const double cw = size[0].get<double>(), ch = size[1].get<double>();
                    const std::string name = file.filename().string();
                    if (std::abs(cw - w) > 0.5 || std::abs(ch - h) > 0.5) {
                        if (KeepsOtherSize(name, here)) listed.insert(name + ": " + here);
                        else
                            sizes.push_back(name + ": " + here + " collider " + std::to_string(int(cw)) + "x" +
                                            std::to_string(int(ch)) + " on a " + std::to_string(int(w)) + "x" +
                                            std::to_string(int(h)) + " widget");
                    }
                }
            }
            if (auto children = node.find("children"); children != node.end() && children->is_array())
                for (const Json& child : *children) self(self, child, here);
        };
        if (doc.is_object() && doc.contains("root")) walk(walk, doc["root"], "");
        if (doc.is_object() && doc.contains("roots") && doc["roots"].is_array())
            for (const Json& root : doc["roots"]) walk(walk, root, "");
    }
    EXPECT_TRUE(points.empty()) << points.size() << " colliders of no size:" << Lines(points);
    EXPECT_TRUE(off.empty()) << off.size() << " colliders shipped turned off:" << Lines(off);
    EXPECT_TRUE(sizes.empty()) << sizes.size() << " colliders of another size than their widget:" << Lines(sizes);
    // Every entry of the list still names a collider of another size (a mended one leaves it).
    EXPECT_EQ(listed.size(), std::size(kOtherSizes)) << "entries of kOtherSizes that no longer apply";
}

}  // namespace

namespace {

// Panels without a backdrop, and why: most leave what lies around them in use.
struct OpenAround {
    const char* panel;
    const char* why;
};
constexpr OpenAround kOpenAround[] = {
    {"Pad_MainGUI", "the main screen itself"},
    {"ToolTipsManager", "the tips layer: each tip brings its own mask"},
    {"pad_CopyEnd", "the instance's end pages: the panel hides no other and stays loaded between runs"},
    {"Pad_CopyGuide", "the instance's guide over the world: the world and the joystick stay in use"},
    {"Pad_Tutorial", "the guide's mask leaves the guided control free"},
    {"Pad_CutScene", "a cut scene: its own collider takes the screen while it plays"},
    {"Pad_LoadResPanel", "the download icon floats over the main screen"},
    {"Pad_BlackTalk", "the narration takes no tap"},
};

const Json* FirstWidget(const Json& node) {
    static const std::set<std::string> widgets{"UISprite", "UILabel", "UITexture", "UIWidget", "UI2DSprite"};
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const Json& c : *comps)
            if (c.is_object() && widgets.count(c.value("type", ""))) return &c;
    return nullptr;
}
bool Has(const Json& node, const char* type) {
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const Json& c : *comps)
            if (c.is_object() && c.value("type", "") == type) return true;
    return false;
}
int PanelDepth(const Json& node) {
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
        for (const Json& c : *comps)
            if (c.is_object() && c.value("type", "") == "UIPanel") return c.value("fields", Json::object()).value("mDepth", 0);
    return 0;
}
// A panel's template: its root carries a panel class (one the panel base derives).
bool IsPanel(const Json& root) {
    const engine::TypeInfo* base = engine::TypeRegistry::Find("PadBase");
    if (!base) return false;
    if (auto comps = root.find("components"); comps != root.end() && comps->is_array())
        for (const Json& c : *comps)
            if (const engine::TypeInfo* t = c.is_object() ? engine::TypeRegistry::Find(c.value("type", "")) : nullptr;
                t && t->IsSubclassOf(*base))
                return true;
    return false;
}
int WidgetDepth(const Json& w) { return w.value("fields", Json::object()).value("mDepth", 0); }

constexpr const char* kUnderRoot = " (a panel drawn under the root's)";

// Where a finger meets a collider of the template in hit order, relative to the root panel (its
// panel's depth x 1000 + its widget's depth; without a widget its highest child widget's), and
// the panels drawn under the root panel (the rows the code clones into them count too).
void HitDepths(const Json& node, int rootDepth, int offset, bool isRoot, std::vector<std::pair<int, std::string>>& out,
               const std::string& path) {
    int here = offset;
    if (!isRoot && Has(node, "UIPanel")) {
        here = (PanelDepth(node) - rootDepth) * 1000;
        if (here < 0) out.emplace_back(here, path + kUnderRoot);
    }
    if (Has(node, "BoxCollider")) {
        int d = here;
        if (const Json* w = FirstWidget(node)) d += WidgetDepth(*w);
        else {
            int best = INT_MIN;
            auto walk = [&](auto&& self, const Json& n) -> void {
                if (const Json* cw = FirstWidget(n)) best = std::max(best, WidgetDepth(*cw));
                if (auto ch = n.find("children"); ch != n.end() && ch->is_array())
                    for (const Json& c : *ch) self(self, c);
            };
            walk(walk, node);
            d += best == INT_MIN ? 0 : best;
        }
        out.emplace_back(d, path);
    }
    if (auto ch = node.find("children"); ch != node.end() && ch->is_array())
        for (const Json& c : *ch) HitDepths(c, rootDepth, here, false, out, path + "/" + c.value("name", ""));
}

// A collider over the whole screen on the root (which ships inactive: the code shows it) or on
// one of its active children in the middle.
bool IsBackdrop(const Json& node, bool isRoot) {
    if (!Has(node, "BoxCollider") || (!isRoot && node.value("active", true) == false)) return false;
    if (auto p = node.find("position"); p != node.end() && p->is_array() && p->size() >= 2 &&
                                         (std::abs((*p)[0].get<double>()) > 1 || std::abs((*p)[1].get<double>()) > 1))
        return false;
    for (const Json& c : node["components"])
        if (c.is_object() && c.value("type", "") == "BoxCollider") {
            const Json size = c.value("fields", Json::object()).value("size", Json());
            return size.is_array() && size.size() >= 2 && size[0].get<double>() >= 1280 && size[1].get<double>() >= 720;
        }
    return false;
}

}  // namespace

// Every panel template (a root with its own panel and a panel class) has a collider over the
// whole screen on its root or background, below every control and pop-up of the panel in hit
// order: a tap anywhere on the open panel goes to the panel, never to what lies behind it.
TEST(ShippedPanelBackdrops, EveryPanelTakesATapAnywhereOnItBelowItsOwnControls) {
    std::vector<std::string> missing, above;
    int panels = 0;
    for (const fs::path& file : ShippedDocuments()) {
        const std::string name = file.stem().string();
        if (file.string().find("/src/") == std::string::npos) continue;
        std::ifstream in(file);
        const Json doc = Json::parse(in, nullptr, false);
        if (!doc.is_object() || !doc.contains("root") || !Has(doc["root"], "UIPanel") || !IsPanel(doc["root"])) continue;
        bool open = false;
        for (const OpenAround& o : kOpenAround) open = open || name == o.panel;
        if (open) continue;
        ++panels;
        const Json& root = doc["root"];
        const int rootDepth = PanelDepth(root);
        std::vector<std::pair<int, std::string>> depths;
        HitDepths(root, rootDepth, 0, true, depths, "");
        std::string backdrop;
        bool found = IsBackdrop(root, true);
        if (!found)
            for (const Json& child : root.value("children", Json::array()))
                if (IsBackdrop(child, false)) {
                    found = true;
                    backdrop = "/" + child.value("name", "");
                    break;
                }
        if (!found) {
            missing.push_back(name);
            continue;
        }
        int own = 0;
        for (const auto& [d, path] : depths)
            if (path == backdrop) own = d;
        for (const auto& [d, path] : depths)
            if (path != backdrop && path != backdrop + kUnderRoot && d <= own)
                above.push_back(name + ": " + (path.empty() ? "<root>" : path) + " at " + std::to_string(d) +
                                " lies under the backdrop " + (backdrop.empty() ? "<root>" : backdrop) + " at " +
                                std::to_string(own));
    }
    EXPECT_GT(panels, 70);
    EXPECT_TRUE(missing.empty()) << missing.size() << " panels without a collider over the whole screen:" << Lines(missing);
    EXPECT_TRUE(above.empty()) << above.size() << " controls a panel's backdrop covers:" << Lines(above);
}
