// The pages this feature puts into other panels' templates, as those templates ship: the boss
// panel's two side pages and the trial and event pages of the instance guide and the end panel.
// Each host is instantiated whole; every node reference written in a page's subtree must reach
// a node, every referencing field must hold what it names once loaded, every reference the page's
// class declares must be bound, every bound method must exist on its target, and the host's slot
// must hold the page's own class.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/object/Component.h"
#include "engine/object/FieldCodec.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/template/Template.h"
#include "TrialFixture.h"

namespace trialtemplatetest {
namespace {

using engine::Ref;
using nlohmann::json;

struct HostedPage {
    const char* node;   // under the host's root
    const char* type;   // the page's class
};
struct Host {
    const char* file;
    std::vector<HostedPage> pages;
};

const Host kHosts[] = {
    {"src/features/boss/views/ui/Pad_Boss.json", {{"RightLiLian", "RightLiLian"}, {"FuyinBoss", "RightFuyinBoss"}}},
    {"src/features/instance/guide/ui/Pad_CopyGuide.json",
     {{"team_Battle", "Team_Battle"},
      {"GS_Marry", "GS_MarryTip"},
      {"GS_mszc", "GS_Mszc"},
      {"GS_FundBoss", "GS_GuildBoss1"},
      {"GS_YuanGuBoss", "GS_GuildBoss2"},
      {"Gs_CorpsBattle", "GS_CorpsBattle"},
      {"Gs_Goddess", "GS_Goddess"},
      {"GS_GuildFeast", "GS_GuildFeast"},
      {"GS_CrossBoss", "GS_CrossBoss"},
      {"GS_CrossSingle", "GS_CrossSingle"},
      {"GS_FuyinJindi", "GS_FuyinJindi"},
      {"GS_BaBieTa", "GS_BaBie"},
      {"GS_tower", "GS_Tower"}}},
    {"src/features/instance/guide/ui/pad_CopyEnd.json",
     {{"CrossBoss", "GS_CrossBossEnd"}, {"FuyinJindiEnd", "GS_FuyinJindiEnd"}, {"GoddessEnd", "GS_GoddessEnd"}}},
};

// Fields of a shared base that a page does not use: the guild feast has no tab toggles.
bool Unused(std::string_view type, std::string_view field) {
    return type == "GS_GuildFeast" && (field == "TogGo1" || field == "TogGo2" || field == "TogLab1" || field == "TogLab2");
}

bool IsRef(const json& v) { return v.is_object() && v.contains("ref"); }

class TrialTemplates : public trialtest::TrialFixture {
protected:
    void TearDown() override {
        if (root) engine::DestroyImmediate(Ref<engine::Object>(root));
        TrialFixture::TearDown();
    }
    Ref<engine::GameObject> At(const std::string& path) const {
        const std::string rootName = root->name();
        if (path.empty()) return root;
        Ref<engine::Transform> t = root->transform()->Find(path);
        return t ? t->gameObject() : Ref<engine::GameObject>();
    }
    // Every reference anywhere in a value (fields, lists, nested delegates) names a node; a
    // delegate's method is one its target has.
    void CheckNested(const json& v, const std::string& where) {
        if (IsRef(v)) {
            const std::string path = v["ref"];
            if (!At(path)) missing.push_back(where + " -> " + path);
            return;
        }
        if (v.is_array())
            for (const json& e : v) CheckNested(e, where);
        if (!v.is_object()) return;
        if (v.contains("target") && v.contains("method") && IsRef(v["target"]) && v["target"].contains("component")) {
            const engine::TypeInfo* t = engine::TypeRegistry::Find(std::string(v["target"]["component"]));
            if (!t || !t->FindMethod(std::string(v["method"]))) missing.push_back(where + " calls no method " + std::string(v["method"]));
        }
        for (auto it = v.begin(); it != v.end(); ++it) CheckNested(it.value(), where + "." + it.key());
    }
    void CheckNode(const json& node, const std::string& path) {
        Ref<engine::GameObject> go = At(path);
        if (!go) {
            missing.push_back("node " + path);
            return;
        }
        for (const json& c : node.value("components", json::array())) {
            const std::string type = c["type"];
            engine::Component* comp = engine::detail::FindComponentByTypeName(*go, type);
            if (!comp) {
                missing.push_back(path + " has no " + type);
                continue;
            }
            const engine::TypeInfo* info = engine::TypeRegistry::OfObject(*comp);
            for (auto f = c["fields"].begin(); f != c["fields"].end(); ++f) {
                const std::string where = path + ":" + type + "." + f.key();
                CheckNested(f.value(), where);
                const bool ref = IsRef(f.value());
                const bool refList = f.value().is_array() && !f.value().empty() && IsRef(f.value()[0]);
                if (!ref && !refList) continue;
                const engine::FieldInfo* field = info ? info->FindField(f.key()) : nullptr;
                if (!field) {
                    missing.push_back(where + " is no field");
                    continue;
                }
                const engine::FieldValue live = field->get(*comp);
                if (ref && live.kind == engine::FieldValue::Kind::Null) missing.push_back(where + " is empty once loaded");
                if (refList) {
                    if (live.list.size() != f.value().size()) missing.push_back(where + " lost entries");
                    for (const engine::FieldValue& e : live.list)
                        if (e.kind == engine::FieldValue::Kind::Null) missing.push_back(where + " holds an empty entry");
                }
            }
        }
        for (const json& ch : node.value("children", json::array())) CheckNode(ch, path + "/" + std::string(ch["name"]));
    }

    engine::testing::RuntimeFixture rt;
    Ref<engine::GameObject> root;
    std::vector<std::string> missing;
};

TEST_F(TrialTemplates, EveryBoundPathOfThePagesInTheirHostsResolves) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    for (const Host& host : kHosts) {
        const std::filesystem::path file = std::filesystem::path(src) / host.file;
        std::ifstream in(file);
        ASSERT_TRUE(in) << host.file;
        const json doc = json::parse(in);
        engine::LogCapture cap;
        auto t = engine::Template::Load(file);
        ASSERT_TRUE(t) << host.file;
        root = t->Instantiate();
        ASSERT_TRUE(root) << host.file;
        for (auto& l : cap.Lines())
            if (l.level >= engine::LogLevel::Error) ADD_FAILURE() << host.file << ": " << l.message;
        const json& top = doc["root"];
        for (const HostedPage& page : host.pages) {
            const json* node = nullptr;
            for (const json& ch : top["children"])
                if (ch["name"] == page.node) node = &ch;
            ASSERT_NE(node, nullptr) << host.file << " has no node " << page.node;
            Ref<engine::GameObject> go = At(page.node);
            ASSERT_TRUE(go) << page.node;
            engine::Component* pageComp = engine::detail::FindComponentByTypeName(*go, page.type);
            EXPECT_NE(pageComp, nullptr) << page.node << " is not a " << page.type;
            // Every reference the page's class declares is bound by its node.
            if (const engine::TypeInfo* info = pageComp ? engine::TypeRegistry::OfObject(*pageComp) : nullptr)
                for (const engine::FieldInfo* f : info->AllFields())
                    if (f->get(*pageComp).kind == engine::FieldValue::Kind::Null && !Unused(page.type, f->name))
                        missing.push_back(std::string(page.node) + ":" + page.type + "." + f->name + " is left unbound");
            // The host's own field for the node is the page (the panel's slot).
            bool slotted = false;
            for (const json& c : top["components"])
                for (auto f = c["fields"].begin(); f != c["fields"].end(); ++f)
                    slotted |= IsRef(f.value()) && f.value()["ref"] == page.node;
            EXPECT_TRUE(slotted) << host.file << " holds " << page.node << " in no field";
            CheckNode(*node, page.node);
        }
        engine::DestroyImmediate(Ref<engine::Object>(root));
    }
    EXPECT_TRUE(missing.empty()) << missing.size() << " unbound, the first: " << (missing.empty() ? "" : missing.front());
    for (size_t i = 0; i < missing.size() && i < 20; ++i) ADD_FAILURE() << missing[i];
}

// The tower floor's page as it ships: its quit line and fold arrow answer a tap with their
// handlers, and its escape bar carries the marks the escapes light.
TEST_F(TrialTemplates, TheTowerFloorPagesQuitFoldAndMarkTheirEscapes) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    ASSERT_NE(src, nullptr);
    const std::filesystem::path file = std::filesystem::path(src) / "src/features/instance/guide/ui/Pad_CopyGuide.json";
    std::ifstream in(file);
    const json doc = json::parse(in);
    const json* page = nullptr;
    for (const json& ch : doc["root"]["children"])
        if (ch["name"] == "GS_BaBieTa") page = &ch;
    ASSERT_NE(page, nullptr);
    std::map<std::string, std::string> taps;
    std::map<std::string, std::string> pathOf;  // node name -> its path under the page
    size_t marks = 0;
    std::function<void(const json&, const std::string&)> walk = [&](const json& node, const std::string& at) {
        for (const json& ch : node.value("children", json::array())) {
            const std::string name = ch["name"];
            const std::string path = at.empty() ? name : at + "/" + name;
            pathOf[name] = path;
            for (const json& c : ch.value("components", json::array()))
                if (c["type"] == "UIButton" && c["fields"].contains("onClick")) taps[name] = c["fields"]["onClick"][0]["method"];
            if (name == "TaoPaoNumSpr") marks = ch.value("children", json::array()).size();
            if (taps.count(name)) {
                bool collider = false;
                for (const json& c : ch["components"]) collider |= c["type"] == "BoxCollider";
                EXPECT_TRUE(collider) << name << " takes no finger";
            }
            walk(ch, path);
        }
    };
    walk(*page, "");
    EXPECT_EQ(taps["QuitBtnDes"], "QuitMap");
    EXPECT_EQ(taps["IconArrow"], "OnClickArrow");
    EXPECT_GE(marks, 5u) << "the escape bar has no marks to light";
    // The floor's information lies in the block the photo mode hides, the block in the bar the
    // arrow folds, and the bar, the arrow and the quit line in the left widget a notch moves.
    for (const char* part : {"MapName", "OverTime", "TipsDes", "OutNum", "SaveNum", "AwardLab", "TaoPaoBarSpr",
                             "TaoPaoNumSpr", "RewardGrid"})
        EXPECT_EQ(pathOf[part], std::string("LeftTogWgt/IconsTween/InfobgObj/") + part);
    EXPECT_EQ(pathOf["IconArrow"], "LeftTogWgt/IconArrow") << "the arrow stays in reach when the bar folds";
    EXPECT_EQ(pathOf["QuitBtnDes"], "LeftTogWgt/QuitBtnDes");

    // The tower floor's page: its leave button and its tips button.
    const json* tower = nullptr;
    for (const json& ch : doc["root"]["children"])
        if (ch["name"] == "GS_tower") tower = &ch;
    ASSERT_NE(tower, nullptr);
    std::map<std::string, std::string> towerTaps;
    std::function<void(const json&)> buttons = [&](const json& node) {
        for (const json& ch : node.value("children", json::array())) {
            for (const json& c : ch.value("components", json::array()))
                if (c["type"] == "UIButton" && c["fields"].contains("onClick"))
                    towerTaps[ch["name"]] = c["fields"]["onClick"][0]["method"];
            buttons(ch);
        }
    };
    buttons(*tower);
    EXPECT_EQ(towerTaps["LeaveBtn"], "OnClickExit") << "no way off the floor";
    EXPECT_EQ(towerTaps["InfoBtn"], "OnClickInfo");
    // The information block the page folds and hides holds the floor's texts; the leave button
    // stands apart (it is hidden with the block, never folded).
    const json* block = nullptr;
    std::set<std::string> inBlock;
    for (const json& ch : (*tower)["children"])
        if (ch["name"] == "InfobgObj") block = &ch;
    ASSERT_NE(block, nullptr);
    for (const json& ch : block->value("children", json::array())) inBlock.insert(ch["name"]);
    for (const char* part : {"FloorName", "timeLabel", "title", "MonDetails", "nameLab", "desc", "descName",
                             "award_items_parent", "tips"})
        EXPECT_TRUE(inBlock.count(part)) << part << " stays put when the block folds";
    EXPECT_FALSE(inBlock.count("LeaveBtn"));
}

}  // namespace
}  // namespace trialtemplatetest
