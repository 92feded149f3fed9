// Pointers and lessons: the bounded lookup, the frame, collider and arrow placement, the copy
// of a target, the combo arrow's geometry.
#include <cmath>

#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "features_tutorial/GuideFixture.h"
#include "uikit/UISprite.h"
#include "uikit/UIWidget.h"

namespace {

using tutorialtest::GuideFixture;
using engine::GameObject;
using engine::Ref;

// Adds nothing to the shared fixture but a suite name. GoogleTest builds a new fixture object for
// each test, so no test may count on members an earlier one filled.
class Pointer : public GuideFixture {};

TEST_F(Pointer, LookupsAreSpacedAndGiveUpAtTheEleventh) {
    Guides("2,1,12,90010,90010,0,1,0\n2,2,12,90010,90010,1,0,0\n");
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    pad->CheckTutorial(false);
    // The guide must be showing here, or the loop below would end at once with no lookups
    // recorded.
    ASSERT_TRUE(pad->IsShow());
    Mark();
    std::vector<float> lookups;
    auto never = [&lookups]() -> Ref<GameObject> {
        lookups.push_back(engine::Time().realtimeSinceStartup());
        return {};
    };
    // CheckObj is called every frame but looks up only when its wait is over. Ten gaps of five
    // 0.05 s frames take about 50 frames, so 200 leaves ample room and still stops the loop if the
    // guide never ends.
    for (int frame = 0; frame < 200 && pad->IsShow(); ++frame) {
        pad->CheckObj(never, "Nowhere/Button");
        rt.Frames(1, 0.05f);
    }
    ASSERT_EQ(lookups.size(), 11u);  // the 11th failure gives up
    for (size_t i = 1; i < lookups.size(); ++i) {
        // The wait must exceed 0.2 s, so with 0.05 s frames the next lookup falls on the fifth
        // frame, at 0.25 s. The small tolerance absorbs float rounding in the summed times.
        EXPECT_GT(lookups[i] - lookups[i - 1], 0.2f);
        EXPECT_LE(lookups[i] - lookups[i - 1], 0.25f + 1e-4f);
    }
    EXPECT_FALSE(pad->IsShow());  // the guide ended
    ASSERT_FALSE(commands.empty());
    EXPECT_EQ(commands.back().first, 1);  // auto-play back on the main task
}

TEST_F(Pointer, AFoundObjectResetsTheCount) {
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    int calls = 0;
    Ref<GameObject> target = pad->gameObject();
    // Four lookups come back empty and the fifth finds the target, well under the limit of eleven
    // failures.
    auto late = [&]() -> Ref<GameObject> { return ++calls >= 5 ? target : Ref<GameObject>(); };
    bool found = false;
    for (int frame = 0; frame < 100 && !found; ++frame) {
        found = pad->CheckObj(late, "Late");
        rt.Frames(1, 0.05f);
    }
    EXPECT_TRUE(found);
    EXPECT_EQ(calls, 5);
    EXPECT_EQ(pad->LoadCount, 0);
}

TEST_F(Pointer, FrameColliderAndArrowAroundATarget) {
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    ASSERT_TRUE(pad->SelectParent && pad->SelectFrame && pad->WidgetCollider && pad->Arrow);
    pad->ShowPad(true);  // bounds count shown widgets
    Ref<GameObject> target = GameObject::Create("Target");
    target->transformRef().SetParent(pad->SelectParent, false);
    auto w = target->AddComponent<UIWidget>();
    w->SetDimensions(100, 40);
    pad->SetFrameColliderPosition(3, target->transform());
    // The frame adds 15 to each side length of the 100 × 40 target, and the collider adds 40.
    EXPECT_EQ(pad->SelectFrame->width(), 115);
    EXPECT_EQ(pad->SelectFrame->height(), 55);
    EXPECT_EQ(pad->WidgetCollider->width(), 140);
    EXPECT_EQ(pad->WidgetCollider->height(), 80);
    // The finger's area follows the widget, as the template ships it.
    auto box = pad->WidgetCollider->gameObject()->GetComponent<engine::BoxCollider>();
    ASSERT_TRUE(box);
    EXPECT_EQ(box->size.x, 140);
    EXPECT_EQ(box->size.y, 80);
    const engine::Vector3 c = pad->WidgetCollider->transform()->localPosition();
    const engine::Vector3 a = pad->Arrow->localPosition();
    // Direction 3 puts the arrow level with the collider's centre and 110 to its right, 40 past
    // the half width of 70. Its angle is 45 × 3 − 45 = 90.
    EXPECT_NEAR(a.x - c.x, 110, 1e-3);
    EXPECT_NEAR(a.y - c.y, 0, 1e-3);
    EXPECT_NEAR(pad->Arrow->localEulerAngles().z, 90, 1e-2);
    // On the target for a direction outside 1-8: rotation 45 × dir − 45.
    EXPECT_EQ(Pad_Tutorial::GetEulerAnglesByType(0).z, -45);
    // 45 × 9 − 45 stays 360 and is not wrapped to 0.
    EXPECT_EQ(Pad_Tutorial::GetEulerAnglesByType(9).z, 360);
    engine::DestroyImmediate(engine::Ref<engine::Object>(target));
}

TEST_F(Pointer, ComboArrowGeometry) {
    Pad_Tutorial* pad = Panel();
    ASSERT_NE(pad, nullptr);
    // Centre (0, 0); the first two buttons' midpoint (30, −40).
    const engine::Vector3 at[] = {{60, -80, 0}, {0, 0, 0}, {-60, 80, 0}};
    std::vector<Ref<GameObject>> made;
    for (auto p : at) {
        Ref<GameObject> b = GameObject::Create("skill");
        b->transformRef().SetPosition(p);
        made.push_back(b);
    }
    pad->comboSkillBtnList = made;
    struct Case {
        int outNum;
        float x, y;
    };
    // The midpoint lies 50 from the centre, so at distance 100 it scales to (60, −80). Case 3
    // mirrors x, case 2 mirrors y and case 1 mirrors both.
    for (Case c : {Case{3, -60, -80}, Case{1, -60, 80}, Case{2, 60, 80}}) {
        const engine::Vector3 p = pad->DisCenterPoint(100, c.outNum);
        EXPECT_NEAR(p.x, c.x, 1e-3) << c.outNum;
        EXPECT_NEAR(p.y, c.y, 1e-3) << c.outNum;
        EXPECT_EQ(p.z, 0);
    }
    // Both results match the unsigned angle between up and the second point minus the first: (−10,
    // 10) is 45 off, and the swapped (10, −10) is 135 off.
    EXPECT_NEAR(Pad_Tutorial::ArrowAngle({10, 0, 0}, {0, 10, 0}), 45, 1e-3);
    EXPECT_NEAR(Pad_Tutorial::ArrowAngle({0, 10, 0}, {10, 0, 0}), 135, 1e-3);
    for (auto& b : made) engine::DestroyImmediate(engine::Ref<engine::Object>(b));
}

}  // namespace
