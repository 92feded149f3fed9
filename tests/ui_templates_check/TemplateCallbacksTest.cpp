// The callbacks of every shipped panel template (the ui/ folders under src/ and the placeholders
// in assets/ui/UIPrefabs) and of every scene (assets/scenes) read against the program's type registry, with the methods the main
// screen adds at run time registered first:
// - each callback names a component type of the program and one of its methods;
// - no tap reaches one method by both roads: the engine delivers a tap to every behaviour of
//   the tapped object as its "OnClick" (or "OnPress", "OnDoubleClick") message, so a button or
//   toggle of that object must not also call that message method of its own object.
#include <gtest/gtest.h>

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

// Every collider a shipped template gives a widget has that widget's size (a collider of no size
// is a point no finger lands on), and none ships turned off: a control whose collider is off at
// run time is one the game switched off (the reach check relies on it).
TEST(ShippedTemplateColliders, EachHasItsWidgetsSizeAndNoneShipsTurnedOff) {
    static const std::set<std::string> widgets{"UISprite", "UILabel", "UITexture", "UIWidget", "UI2DSprite"};
    std::vector<std::string> points, off;
    for (const fs::path& file : ShippedDocuments()) {
        std::ifstream in(file);
        const Json doc = Json::parse(in, nullptr, false);
        if (doc.is_discarded()) continue;
        auto walk = [&](auto&& self, const Json& node, const std::string& path) -> void {
            if (!node.is_object()) return;
            const std::string here = path + "/" + node.value("name", "");
            bool widget = false;
            const Json* collider = nullptr;
            if (auto comps = node.find("components"); comps != node.end() && comps->is_array())
                for (const Json& c : *comps) {
                    if (!c.is_object()) continue;
                    const std::string type = c.value("type", "");
                    widget = widget || widgets.count(type) != 0;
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
}

}  // namespace
