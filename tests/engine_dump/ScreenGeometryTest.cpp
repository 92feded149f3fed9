// The dump's geometry option over the UI toolkit's widgets: a line of the values that differ
// from the defaults, and nothing else changed.
#include <gtest/gtest.h>

#include <string>

#include "engine/dump/DumpHooks.h"
#include "engine/dump/ScreenDump.h"
#include "engine/math/Color.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "uikit/UIDump.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

using engine::GameObject;
using engine::Ref;
using engine::ScreenDump;
using engine::Vector3;

// rt is declared before panel, so it is built first and destroyed last: the panel is created, and
// its Ref dropped, while the runtime fixture still exists.
class ScreenGeometry : public ::testing::Test {
protected:
    // The hooks and scenes are static state shared by the whole process, so both are cleared
    // before the toolkit's dump is installed and a fresh "Main" scene is made active for Panel to
    // be created in.
    ScreenGeometry() {
        engine::DumpHooks::Reset();
        engine::SceneManager::Reset();
        UIDump::Install();
        engine::SceneManager::SetActiveScene(engine::SceneManager::CreateScene("Main"));
        panel = GameObject::Create("Panel");
    }
    ~ScreenGeometry() override {
        engine::DumpHooks::Reset();
        engine::SceneManager::Reset();
    }
    Ref<UILabel> Label(const char* name, const char* text) {
        auto label = GameObject::Create(name, panel->transform())->AddComponent<UILabel>();
        label->SetText(text);
        return label;
    }
    // The dump without its frame line.
    static std::string Body(const ScreenDump::Options& options) {
        // The frame line is cut off so that expected text need not carry a frame number. If the
        // text had no newline, find would give npos, npos + 1 wraps to 0, and the whole text would
        // come back.
        std::string text = ScreenDump::Render(options);
        return text.substr(text.find('\n') + 1);
    }

    engine::testing::RuntimeFixture rt;
    Ref<GameObject> panel;
};

TEST_F(ScreenGeometry, DefaultValuesLeaveTheDumpByteForByte) {
    Label("Title", "标题");
    GameObject::Create("Icon", panel->transform())->AddComponent<UISprite>()->SetSpriteName("icon");
    // A turn a hair short of a full one reads as none.
    Label("Turned", "t")->owner()->transformRef().SetLocalEulerAngles(Vector3(0, 0, -0.001f));
    // Both renderings are taken from the same unchanged scene with no frame run in between, so
    // even the frame line has to match and any extra geometry line shows up as a difference.
    for (bool all : {false, true}) {
        SCOPED_TRACE(all ? "all objects" : "objects with content");
        EXPECT_EQ(ScreenDump::Render({.allObjects = all, .geometry = true}), ScreenDump::Render({.allObjects = all}));
    }
}

TEST_F(ScreenGeometry, PositionRotationSizeAndColourThatDifferAreWritten) {
    panel->transformRef().SetLocalPosition(Vector3(10, -20, 0));
    auto title = Label("Title", "标题");
    // Colours are written as eight hex digits with alpha last: 204 is cc, and the alpha left out
    // here is written as ff, giving ffcc00ff. Below, an alpha of 128 gives 00000080.
    title->SetColor(engine::Color::FromBytes(255, 204, 0));
    title->SetDimensions(200, 30);
    title->owner()->transformRef().SetLocalEulerAngles(Vector3(0, 0, 90));
    auto icon = GameObject::Create("Icon", panel->transform())->AddComponent<UISprite>();
    icon->SetSpriteName("icon");
    icon->SetColor(engine::Color::FromBytes(0, 0, 0, 128));
    icon->owner()->transformRef().SetLocalPosition(Vector3(0, 0, -1));
    Label("Plain", "plain");
    // Shows nothing: listed (with its place) only with every object.
    GameObject::Create("Moved", panel->transform())->transformRef().SetLocalPosition(Vector3(5, 5, 5));
    // Not drawn: its size and place stay out with it.
    auto faded = Label("Faded", "faded");
    faded->SetAlpha(0);
    faded->SetDimensions(50, 50);
    faded->owner()->transformRef().SetLocalPosition(Vector3(1, 1, 0));

    const std::string shown =
        "scene Main/\n"
        "  Panel/\n"
        "    - geometry pos=(10.00, -20.00, 0.00)\n"
        "    Title/\n"
        "      - label \"标题\"\n"
        "      - geometry rot=(0.00, 0.00, 90.00) size=200x30 color=ffcc00ff\n"
        "    Icon/\n"
        "      - sprite \"icon\"\n"
        "      - geometry pos=(0.00, 0.00, -1.00) color=00000080\n"
        "    Plain/\n"
        "      - label \"plain\"\n"
        "=== end ===\n";
    // The comparison covers the whole body down to the end line, so it also proves that Moved and
    // Faded are absent and that Plain, with nothing changed, has no geometry line.
    EXPECT_EQ(Body({.geometry = true}), shown);
    const std::string all = Body({.allObjects = true, .geometry = true});
    // Faded's header is followed directly by a line holding only pos, then a newline. That shows
    // its label, its 50x50 size and its zero alpha are all left out even when every object is
    // listed.
    EXPECT_NE(all.find("    Moved/\n      - geometry pos=(5.00, 5.00, 5.00)\n    Faded/\n"
                       "      - geometry pos=(1.00, 1.00, 0.00)\n"),
              std::string::npos)
        << all;
    // Without the option none of it.
    EXPECT_EQ(Body({}).find("geometry"), std::string::npos);
}

}  // namespace
