/*
 * Parses JSON object templates, instantiates them and checks the resulting tree of GameObjects
 * field by field, along with the refusals and what they log. Widget and Panel are registered under
 * the names the JSON uses, and the Templates fixture holds the runtime and an asset resolver that
 * builds a Sprite from a path. kPanel is the good template that several tests share: it is
 * instantiated whole, written to disk, cut into prefixes and flipped byte by byte. Log messages
 * are read through a LogCapture, which must exist before the call whose message it is to catch.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Gradient.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/TypeRegistry.h"
#include "engine/template/Template.h"

namespace {

using engine::GameObject;
using engine::Ref;

// The asset type behind Widget's sprite field. Its name is the path given to the resolver, so a
// test can tell from the object which path was asked for.
struct Sprite {
    std::string name;
};

struct Entry {
    int id = 0;
    std::string label;
};

// Carries one field for each kind of value the tests put in a template: numbers, text, lists,
// references, an asset, nested structs, a curve and a gradient.
struct Widget : engine::Behaviour {
    int depth = 0;
    float alpha = 1;
    std::string text;
    std::vector<int> ids;
    engine::Color color;
    engine::Vector3 offset;
    Ref<GameObject> target;
    Ref<Widget> buddy;
    std::shared_ptr<Sprite> sprite;
    std::vector<Entry> entries;
    engine::AnimationCurve curve;
    engine::Gradient tint;
    // Tells whether fields were set before Awake: -1 means Awake has not run, 0 that it ran while
    // depth still had its default, and 10 that it saw kPanel's value. It is not registered as a
    // field, so Awake alone writes it.
    int depthAtAwake = -1;
    void Awake() override { depthAtAwake = depth; }
};
// Adds one field to Widget. kPanel sets depth, text and others on a Panel, so those names have to
// be found through the registered base.
struct Panel : Widget {
    bool modal = false;
};

}  // namespace

// The strings are the keys the JSON must use; a key outside this list, such as "idd", gets the
// template refused.
CORV_STRUCT(Entry, engine::Member("id", &Entry::id), engine::Member("label", &Entry::label));
// A member left out here cannot be set from a template, and a changed string breaks the JSON that
// uses the old one: "dept" instead of "depth" is refused.
CORV_TYPE(Widget, engine::Behaviour, engine::Field("entries", &Widget::entries), engine::Field("depth", &Widget::depth), engine::Field("alpha", &Widget::alpha),
          engine::Field("text", &Widget::text), engine::Field("ids", &Widget::ids),
          engine::Field("color", &Widget::color), engine::Field("offset", &Widget::offset),
          engine::Field("target", &Widget::target), engine::Field("buddy", &Widget::buddy),
          engine::Field("sprite", &Widget::sprite), engine::Field("curve", &Widget::curve),
          engine::Field("tint", &Widget::tint));
CORV_TYPE(Panel, Widget, engine::Field("modal", &Panel::modal));

namespace {

// Several parts are there to test the reader. Curve and colour keys are written latest first, one
// colour has three numbers and the other four, and some members are absent. A reference is a path
// from the root, with "" for the root itself, and the root's component refers to children that
// come later in the text, so the nodes must exist before references can be resolved.
const char* kPanel = R"({
  "root": {
    "name": "Panel", "layer": 5, "tag": "UiIgnore", "position": [1, 2, 3], "euler": [0, 90, 0],
    "components": [{"type": "Panel", "fields": {
        "depth": 10, "modal": true, "alpha": 0.5, "text": "[ff0000]确定[-]", "ids": [1, 2, 3],
        "color": [1, 0.5, 0], "offset": [0, 1, 0], "target": {"ref": "Body/Close"},
        "buddy": {"ref": "Body", "component": "Widget"}, "sprite": {"asset": "sprite", "path": "btn_close"},
        "entries": [{"id": 1, "label": "one"}, {"id": 2}],
        "curve": [{"time": 1, "value": 2, "inTangent": 0, "outTangent": 0},
                  {"time": 0, "value": 0, "outTangent": 4}],
        "tint": {"mode": 1, "colorKeys": [{"color": [0, 0, 1], "time": 1}, {"color": [1, 0, 0, 1], "time": 0}],
                 "alphaKeys": [{"alpha": 0.5, "time": 0}]}}}],
    "children": [
      {"name": "Body", "components": [{"type": "Widget", "fields": {"depth": 11, "target": {"ref": ""}}}],
       "children": [{"name": "Close", "active": false}]}
    ]
  }
})";

class Templates : public ::testing::Test {
protected:
    engine::testing::RuntimeFixture rt;
    void SetUp() override {
        // Both returns must be shared_ptr<void>, or the lambda's return type cannot be deduced.
        // The cast shares ownership, so the object is still destroyed as a Sprite. The path
        // "missing" stands for an asset that cannot be found.
        engine::SetAssetResolver([](std::string_view kind, std::string_view path, std::type_index) {
            if (kind != "sprite" || path == "missing") return std::shared_ptr<void>();
            return std::static_pointer_cast<void>(std::make_shared<Sprite>(Sprite{std::string(path)}));
        });
    }
    // The resolver is set by a free function and not held by the fixture, so it is cleared here to
    // keep it from serving later tests.
    void TearDown() override { engine::SetAssetResolver(nullptr); }
};

TEST_F(Templates, InstantiateSetsNodesFieldsReferencesAndAssetsBeforeAwake) {
    auto t = engine::Template::Parse(kPanel, "Panel.json");
    ASSERT_TRUE(t);
    auto parent = GameObject::Create("UI Root");
    auto go = t->Instantiate(parent->transform());
    ASSERT_TRUE(go);
    EXPECT_EQ(go->name(), "Panel(Clone)");
    EXPECT_EQ(go->layer(), 5);
    EXPECT_EQ(go->tag(), "UiIgnore");
    EXPECT_EQ(go->transform()->parent(), parent->transform());
    EXPECT_EQ(go->transform()->localPosition(), engine::Vector3(1, 2, 3));
    EXPECT_NEAR(go->transform()->localEulerAngles().y, 90.0f, 1e-3f);
    auto p = go->GetComponent<Panel>();
    ASSERT_TRUE(p);
    EXPECT_EQ(p->depth, 10);
    // Equal to depth only if the fields were filled in before Awake ran.
    EXPECT_EQ(p->depthAtAwake, 10);
    EXPECT_TRUE(p->modal);
    EXPECT_FLOAT_EQ(p->alpha, 0.5f);
    EXPECT_EQ(p->text, "[ff0000]确定[-]");
    EXPECT_EQ(p->ids, (std::vector<int>{1, 2, 3}));
    // The template gives three numbers, so the alpha has to come out as 1.
    EXPECT_EQ(p->color, engine::Color(1, 0.5f, 0, 1));
    // Find has to reach Close although the template makes it inactive.
    auto close = go->transform()->Find("Body/Close");
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->owner()->activeSelf());
    EXPECT_EQ(p->target, close->gameObject());
    auto body = go->transform()->Find("Body")->GetComponent<Widget>();
    EXPECT_EQ(p->buddy, body);
    // Body's "ref": "" leads to the root of the instance, not to Body itself.
    EXPECT_EQ(body->target, go);
    ASSERT_TRUE(p->sprite);
    EXPECT_EQ(p->sprite->name, "btn_close");
    ASSERT_EQ(p->entries.size(), 2u);
    EXPECT_EQ(p->entries[0].label, "one");
    EXPECT_EQ(p->entries[1].id, 2);
    // The curve's keys come in time order, absent members as 0, and shape the evaluation.
    ASSERT_EQ(p->curve.length(), 2);
    EXPECT_EQ(p->curve.keys()[0].time, 0);
    EXPECT_EQ(p->curve.keys()[0].outTangent, 4);
    EXPECT_EQ(p->curve.keys()[0].inTangent, 0);
    EXPECT_EQ(p->curve.keys()[1].value, 2);
    const float mid = p->curve.Evaluate(0.5f);
    // The expected curve is built with its keys already in time order. A straight line from 0 to 2
    // would give 1 at time 0.5; the outTangent of 4 lifts the result above that.
    EXPECT_NEAR(mid, engine::AnimationCurve({{0, 0, 0, 4}, {1, 2, 0, 0}}).Evaluate(0.5f), 1e-6f);
    EXPECT_GT(mid, 1.0f);  // steeper than the straight line at the start
    // Time 5 lies past the last key at time 1, so that key's value holds.
    EXPECT_EQ(p->curve.Evaluate(5), 2);
    // The gradient's keys in time order, its mode, an alpha taken from its keys.
    EXPECT_EQ(p->tint.mode, engine::Gradient::Mode::Fixed);
    ASSERT_EQ(p->tint.colorKeys().size(), 2u);
    EXPECT_EQ(p->tint.colorKeys()[0].color.r, 1);
    EXPECT_EQ(p->tint.Evaluate(1).b, 1);
    // The one alpha key sits at time 0, and its 0.5 applies at later times too.
    EXPECT_FLOAT_EQ(p->tint.Evaluate(0.5f).a, 0.5f);
    // A copy carries the nested structs and the curve too.
    auto copy = engine::Instantiate(go);
    EXPECT_EQ(copy->GetComponent<Panel>()->entries[0].label, "one");
    // Compared exactly, since equal keys must give the same float.
    EXPECT_EQ(copy->GetComponent<Panel>()->curve.Evaluate(0.5f), mid);
    // Every instance is its own tree.
    auto second = t->Instantiate({}, false, false);
    // This call asks for no "(Clone)" suffix, unlike the first one.
    EXPECT_EQ(second->name(), "Panel");
    // The reference must lead into the second tree; a target kept from the first instance would be
    // equal here.
    EXPECT_NE(second->GetComponent<Panel>()->target, p->target);
}

TEST_F(Templates, MalformedTemplatesAreRefusedNamingTheFile) {
    // The why text is a piece of the message that must be logged, so a template refused for
    // another reason still fails its case.
    struct Case {
        const char* name;
        std::string json;
        const char* why;
    };
    const std::string full = kPanel;
    const Case cases[] = {
        {"truncated", full.substr(0, full.size() / 2), "malformed"},
        {"empty", "", "malformed"},
        {"not an object", "[1, 2]", "not an object"},
        {"no root", R"({"nodes": []})", "unknown key"},
        {"unknown type", R"({"root": {"name": "a", "components": [{"type": "Nope"}]}})", "Nope"},
        {"unknown field", R"({"root": {"components": [{"type": "Widget", "fields": {"dept": 1}}]}})", "dept"},
        {"wrong value type", R"({"root": {"components": [{"type": "Widget", "fields": {"depth": "ten"}}]}})",
         "integer"},
        {"short vector", R"({"root": {"components": [{"type": "Widget", "fields": {"offset": [1, 2]}}]}})", "3"},
        {"out of range", R"({"root": {"components": [{"type": "Widget", "fields": {"depth": 1e20}}]}})", "range"},
        {"dangling reference", R"({"root": {"components": [{"type": "Widget", "fields": {"target": {"ref": "X/Y"}}}]}})",
         "X/Y"},
        {"reference to a missing component",
         R"({"root": {"components": [{"type": "Widget", "fields": {"buddy": {"ref": "", "component": "Panel"}}}]}})",
         "Panel"},
        {"unknown struct member",
         R"({"root": {"components": [{"type": "Widget", "fields": {"entries": [{"idd": 1}]}}]}})", "idd"},
        {"curve not a list", R"({"root": {"components": [{"type": "Widget", "fields": {"curve": 3}}]}})",
         "keyframes"},
        {"curve key not a structure",
         R"({"root": {"components": [{"type": "Widget", "fields": {"curve": [[0, 1]]}}]}})", "keyframe"},
        {"curve key member unknown",
         R"({"root": {"components": [{"type": "Widget", "fields": {"curve": [{"tim": 0}]}}]}})", "tim"},
        {"curve key not a number",
         R"({"root": {"components": [{"type": "Widget", "fields": {"curve": [{"time": "a"}]}}]}})", "number"},
        {"gradient not a structure", R"({"root": {"components": [{"type": "Widget", "fields": {"tint": [1]}}]}})",
         "gradient"},
        {"gradient member unknown",
         R"({"root": {"components": [{"type": "Widget", "fields": {"tint": {"keys": []}}}]}})", "keys"},
        {"gradient mode out of range",
         R"({"root": {"components": [{"type": "Widget", "fields": {"tint": {"mode": 7}}}]}})", "mode"},
        {"gradient key time not finite",
         R"({"root": {"components": [{"type": "Widget", "fields": {"tint": {"alphaKeys": [{"time": "x"}]}}}]}})",
         "finite"},
        {"bad layer", R"({"root": {"layer": 99}})", "layer"},
        {"bad position", R"({"root": {"position": [1, "a", 3]}})", "position"},
        {"transform as component", R"({"root": {"components": [{"type": "Transform"}]}})", "Transform"},
        {"too deep", std::string(200, '[') + std::string(200, ']'), "too deep"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Made anew for each case, so that a message from an earlier one cannot satisfy the
        // checks.
        engine::LogCapture cap;
        std::string json = c.json;
        // The table holds just 200 nested brackets for this case. They are wrapped as the value of
        // ids, because a bare list at the top would be a case of "not an object" instead.
        if (std::string(c.name) == "too deep")
            json = R"({"root": {"components": [{"type": "Widget", "fields": {"ids": )" + c.json + "}}]}}";
        EXPECT_FALSE(engine::Template::Parse(json, "bad/Panel.json"));
        EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Error, "bad/Panel.json"));
        EXPECT_TRUE(cap.Contains(c.why)) << (cap.Lines().empty() ? "" : cap.Lines().back().message);
    }
}

// Unlike a dangling reference, which Parse refuses, an asset that is not found lets the template
// load and instantiate. The capture spans both calls, so the warning may come from either.
TEST_F(Templates, MissingAssetsLeaveTheFieldEmptyWithAWarning) {
    engine::LogCapture cap;
    auto t = engine::Template::Parse(
        R"({"root": {"components": [{"type": "Widget", "fields": {"sprite": {"asset": "sprite", "path": "missing"}}}]}})",
        "a.json");
    ASSERT_TRUE(t);
    auto go = t->Instantiate();
    EXPECT_FALSE(go->GetComponent<Widget>()->sprite);
    EXPECT_TRUE(cap.ContainsAt(engine::LogLevel::Warning, "missing"));
}

TEST_F(Templates, LoadsFromAFileAndRefusesUnreadableOnes) {
    // The process id in the name keeps test runs at the same time out of each other's directory.
    auto dir = std::filesystem::temp_directory_path() / ("tpl_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // Load opens the file.
    std::ofstream(dir / "Panel.json") << kPanel;
    EXPECT_TRUE(engine::Template::Load(dir / "Panel.json"));
    engine::LogCapture cap;
    EXPECT_FALSE(engine::Template::Load(dir / "Nope.json"));
    EXPECT_TRUE(cap.Contains("Nope.json"));
    std::filesystem::remove_all(dir);
}

TEST_F(Templates, ArbitraryBytesNeverCrashTheParser) {
    // Every prefix of a valid template, and a few byte flips of it.
    std::string full = kPanel;
    engine::LogCapture cap;
    // Starts at the empty string and goes up in steps of 7 bytes, so cuts fall inside keys,
    // numbers and strings alike.
    for (size_t n = 0; n < full.size(); n += 7) (void)engine::Template::Parse(full.substr(0, n), "prefix");
    for (size_t i = 0; i < full.size(); i += 13) {
        std::string flipped = full;
        // XOR with a nonzero value changes the byte each time; the cast is needed because the
        // operation yields an int.
        flipped[i] = char(flipped[i] ^ 0x5a);
        // A flip inside a string can leave a valid template, so whatever still parses is
        // instantiated as well.
        if (auto t = engine::Template::Parse(flipped, "flipped")) (void)t->Instantiate();
    }
    // No result is checked: reaching this point is the test.
    SUCCEED();
}

}  // namespace
