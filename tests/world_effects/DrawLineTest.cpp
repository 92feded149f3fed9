// The drawing pad on the virtual clock: a held pointer inside the area draws one stroke, leaving
// the area ends it at the border, and coming back starts the next stroke with the next number.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/template/Template.h"
#include "world/effects/overlay/DrawLine.h"

using engine::GameObject;
using engine::Input;
using engine::Ref;

namespace {

// Feeds simulated pointer positions and a held button to a drawing pad and checks the strokes it
// leaves in linesDrawn. One test builds the pad by hand and follows the pointer out of the area
// and back; the other instantiates it from a template to check the stroke material. Both run one
// frame before they set the area's corners, and only then move the pointer and press. Input is
// global state, so it is installed before each test and reset after it.
class DrawPad : public ::testing::Test {
protected:
    void SetUp() override { Input::Install(); }
    void TearDown() override { Input::Reset(); }
    engine::testing::RuntimeFixture rt;
};

TEST_F(DrawPad, AStrokeEndsAtTheBorderAndReEnteringStartsTheNext) {
    Ref<GameObject> prefab = GameObject::Create("linePrefab");
    prefab->AddComponent<engine::LineRenderer>();
    prefab->SetActive(false);
    Ref<GameObject> strokes = GameObject::Create("Strokes");
    Ref<GameObject> padGo = GameObject::Create("Pad");
    auto pad = padGo->AddComponent<DrawLine>();
    pad->linePrefab = prefab->GetComponent<engine::LineRenderer>();
    pad->Parent = strokes->transform();
    int acts = 0;
    pad->DrawAct = [&] { ++acts; };
    // This frame comes before the corners are set, so nothing the pad does in its first frame can
    // replace the test's area.
    rt.Frames(1);
    // No camera: the pointer's world point is its screen point. The area spans 100..300 x 100..200.
    pad->x0 = {100, 100, 0}, pad->x1 = {100, 200, 0}, pad->y0 = {300, 200, 0}, pad->y1 = {300, 100, 0};
    EXPECT_FALSE(pad->Drawed);
    Input::SimulateMouseMove({150, 150});
    // The button is never released in this test, so moving back into the area is all it takes to
    // begin the second stroke.
    Input::SimulateMouseButton(0, true);
    rt.Frames(3);
    ASSERT_EQ(pad->linesDrawn.size(), 1u);
    EXPECT_EQ(pad->linesDrawn[0]->name(), "Line0");
    EXPECT_TRUE(pad->Drawed);
    EXPECT_GE(pad->linesDrawn[0]->GetComponent<engine::LineRenderer>()->positionCount(), 1);
    // x = 350 lies beyond the right border at 300 while y stays in range, so only the horizontal
    // limit ends the stroke.
    Input::SimulateMouseMove({350, 150});
    rt.Frames(2);
    EXPECT_FALSE(pad->currentLine);
    Input::SimulateMouseMove({200, 150});
    rt.Frames(2);
    ASSERT_EQ(pad->linesDrawn.size(), 2u);
    EXPECT_EQ(pad->linesDrawn[1]->name(), "Line1");
    // Read while the second stroke is still being held: two strokes have been started by now, yet
    // DrawAct has run once.
    EXPECT_EQ(acts, 1);
    pad->DeleteLastLine();
    EXPECT_EQ(pad->linesDrawn.size(), 1u);
}

// The stroke shader comes with the pad's template and every stroke's material uses it.
TEST_F(DrawPad, StrokesUseTheShaderOfThePadsTemplate) {
    auto stroke = engine::Shader::FindOrCreate("Divine/Stroke");
    // SetAssetResolver hands back the resolver that was in force, which is kept in outer and put
    // back after Instantiate. The temporary one knows a single asset, and answers null for any
    // other kind or path.
    engine::AssetResolver outer = engine::SetAssetResolver(
        [&](std::string_view kind, std::string_view path, std::type_index) -> std::shared_ptr<void> {
            return kind == "shader" && path == "Divine/Stroke" ? stroke : nullptr;
        });
    auto t = engine::Template::Parse(R"({"root": {"name": "Pad", "children": [
        {"name": "linePrefab", "active": false, "components": [{"type": "LineRenderer"}]},
        {"name": "Strokes"}], "components": [
        {"type": "DrawLine", "fields": {"linePrefab": {"ref": "linePrefab", "component": "LineRenderer"},
          "Parent": {"ref": "Strokes", "component": "Transform"},
          "shard": {"asset": "shader", "path": "Divine/Stroke"}}}]}})",
                                     "pad.prefab.json");
    ASSERT_TRUE(t);
    Ref<GameObject> root = t->Instantiate();
    engine::SetAssetResolver(outer);
    ASSERT_TRUE(root);
    auto pad = root->GetComponent<DrawLine>();
    ASSERT_TRUE(pad);
    // Compares pointers: the field must hold the very shader object the resolver returned, not
    // another one of the same name.
    EXPECT_EQ(pad->shard, stroke);
    rt.Frames(1);
    pad->x0 = {100, 100, 0}, pad->x1 = {100, 200, 0}, pad->y0 = {300, 200, 0}, pad->y1 = {300, 100, 0};
    Input::SimulateMouseMove({150, 150});
    Input::SimulateMouseButton(0, true);
    rt.Frames(2);
    ASSERT_EQ(pad->linesDrawn.size(), 1u);
    auto line = pad->linesDrawn[0]->GetComponent<engine::LineRenderer>();
    // Stops the test here if the stroke has no material, since the next line indexes the first
    // one.
    ASSERT_FALSE(line->sharedMaterials().empty());
    EXPECT_EQ(line->sharedMaterials()[0]->shader(), stroke);
}

}  // namespace
