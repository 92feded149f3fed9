/*
 * Checks the UI layer's layout arithmetic on a scene taken from the fixture: a root, a panel and a
 * UI camera. Each test builds sprites, acts on them and compares positions, sizes, depths or
 * values with numbers worked out by hand, mostly in design pixels with the origin at the centre.
 * Some results are read straight after the call; those that need per-frame work, such as an anchor
 * following a resized target or a spring moving, are read only after rt.Frames has run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "uikit/SpringPosition.h"
#include "uikit/UIMath.h"
#include "uikit/UIProgressBar.h"
#include "uikit/UISlider.h"

using namespace engine;

class UIWidgetTest : public UiFixture {};

TEST_F(UIWidgetTest, RootScalesTheDesignHeightToTheScreen) {
    rt.Frames(1);
    // The 720 design pixels span 2 world units, one above and one below the centre.
    EXPECT_NEAR(root->transformRef().localScale().x, 2.0f / 720, 1e-7);
    Device::Facts().screenWidth = 1024;
    Device::Facts().screenHeight = 768;  // narrower than 16:9: the height stays the design height
    EXPECT_EQ(root->GetComponent<UIRoot>()->activeHeight(), 720);
    root->GetComponent<UIRoot>()->fitWidth = true;
    // 1280 * 768 / 1024 = 960: the height grows until the full design width fits the narrower
    // screen.
    EXPECT_EQ(root->GetComponent<UIRoot>()->activeHeight(), 960);  // the whole 1280 width shows
    // A widget 100 px right of the centre sits at viewport x 0.5 + 100 / 1280 on 1280 x 720.
    Device::Reset();
    auto s = Sprite(panelGo(), "S", 10, 10, {100, 0, 0});
    rt.Frames(1);
    Vector3 v = camera->WorldToViewportPoint(s->transform()->position());
    EXPECT_NEAR(v.x, 0.5f + 100.0f / 1280, 1e-5);
    // The inverse mapping: screen x 740 is the centre 640 plus the sprite's 100 px.
    Vector3 w = camera->ScreenToWorldPoint({740, 360, 0});
    EXPECT_NEAR(w.x, s->transform()->position().x, 1e-5);
    // With an engine camera on the object its projection is used.
    auto cam = camera->owner()->AddComponent<Camera>();
    cam->orthographic = true;
    // A half height of 1 matches the root's 2-unit span, so the viewport result must not change,
    // and 720 px over 2 units gives the 360 pixels per unit below.
    cam->orthographicSize = 1;
    cam->nearClipPlane = -10;
    EXPECT_NEAR(camera->WorldToViewportPoint(s->transform()->position()).x, 0.5f + 100.0f / 1280, 1e-5);
    EXPECT_NEAR(camera->pixelsPerUnit(), 360, 1e-3);
}

TEST_F(UIWidgetTest, AnchorsPlaceTheRedDotInTheTopRightCorner) {
    auto control = Sprite(panelGo(), "Btn", 100, 60, {50, 20, 0});
    auto dot = Sprite(control->gameObject(), "Red", 10, 10);
    // The arguments pair a relative position with a pixel offset. Two edges lie 26 px inside the
    // control's right and top edges and two lie on them, so the dot becomes 26 x 26 whatever its
    // initial size.
    dot->SetAnchor(control->gameObject(), 1, -26, 1, -26, 1, 0, 1, 0);
    auto c = dot->localCorners();
    Vector3 p = dot->transform()->localPosition();
    EXPECT_EQ(dot->width(), 26);
    EXPECT_EQ(dot->height(), 26);
    // Corner 2 is the top right one; the centred 100 x 60 control ends at 50 and 30.
    EXPECT_FLOAT_EQ(p.x + c[2].x, 50);  // the control's right edge in its own space
    EXPECT_FLOAT_EQ(p.y + c[2].y, 30);
    // Anchors follow the target each frame.
    control->SetWidth(200);
    rt.Frames(1);
    EXPECT_FLOAT_EQ(dot->transform()->localPosition().x + dot->localCorners()[2].x, 100);
}

TEST_F(UIWidgetTest, PixelPerfectTakesTheAtlasSizeAndPivotChangesKeepTheRectangle) {
    auto s = Sprite(panelGo(), "Icon", 10, 10, {3.4f, 7.6f, 0});
    s->SetSpriteName("icon");  // 25 x 25: odd sizes round up to even
    s->MakePixelPerfect();
    EXPECT_EQ(s->width(), 26);
    EXPECT_EQ(s->height(), 26);
    EXPECT_EQ(s->transform()->localPosition(), Vector3(3, 8, 0));
    auto before = s->worldCorners();
    // SetPivot has to move the transform to make up for the new pivot, or the sprite would jump on
    // screen.
    s->SetPivot(UIPivot::TopLeft);
    auto after = s->worldCorners();
    EXPECT_NEAR(after[0].x, before[0].x, 1e-4);
    EXPECT_NEAR(after[0].y, before[0].y, 1e-4);
}

TEST_F(UIWidgetTest, RelativeBoundsFlagsAndClippingChildren) {
    auto parent = Child(panelGo(), "Row");
    auto own = parent->AddComponent<UISprite>();
    own->SetDimensions(20, 20);
    Sprite(parent, "Wide", 100, 10, {100, 0, 0});
    auto inner = Child(parent, "Inner");
    auto clip = inner->AddComponent<UIPanel>();
    clip->clipping = UIPanel::Clipping::SoftClip;
    // Centre and size: the region spans y from -220 to -180, away from InnerItem's own -150 to
    // 150, so the minimum shows which of the two was counted.
    clip->SetBaseClipRegion({0, -200, 40, 40});
    Sprite(inner, "InnerItem", 300, 300);
    auto* t = &parent->transformRef();
    // With descendants: own widget, the wide child and the inner panel's clip region.
    Bounds all = UIMath::CalculateRelativeWidgetBounds(t, t, false, true);
    EXPECT_FLOAT_EQ(all.max().x, 150);
    EXPECT_FLOAT_EQ(all.min().y, -220);
    // Without descendants the own widget alone counts.
    Bounds self = UIMath::CalculateRelativeWidgetBounds(t, t, false, false);
    EXPECT_FLOAT_EQ(self.size().x, 20);
    // As root, an object's own clipping panel is ignored and its widgets count.
    auto* it = &inner->transformRef();
    EXPECT_FLOAT_EQ(UIMath::CalculateRelativeWidgetBounds(it, it, false, true, true).size().x, 300);
    EXPECT_FLOAT_EQ(UIMath::CalculateRelativeWidgetBounds(it, it, false, true, false).size().x, 40);
    // Inactive objects count only when asked.
    inner->SetActive(false);
    // With Inner skipped, the row's own 20 px height sets the minimum: -20 / 2 = -10.
    EXPECT_FLOAT_EQ(UIMath::CalculateRelativeWidgetBounds(t, t, false, true).min().y, -10);
    EXPECT_FLOAT_EQ(UIMath::CalculateRelativeWidgetBounds(t, t, true, true).min().y, -220);
}

TEST_F(UIWidgetTest, PanelsConstrainTargetsAtOnceOrWithASpring) {
    panel->clipping = UIPanel::Clipping::SoftClip;
    panel->SetClipSoftness({0, 0});
    panel->SetBaseClipRegion({0, 0, 200, 200});
    auto box = Sprite(panelGo(), "Box", 50, 50, {120, 0, 0});
    EXPECT_TRUE(panel->ConstrainTargetToBounds(box->owner()->transformRef(), true));
    // The region's right edge is at 100 and the box is 50 wide, so its centre stops at 100 - 25 =
    // 75.
    EXPECT_NEAR(box->transform()->localPosition().x, 75, 1e-3);
    // Already inside, so there is nothing to move and the call reports false.
    EXPECT_FALSE(panel->ConstrainTargetToBounds(box->owner()->transformRef(), true));
    box->transform()->SetLocalPosition({0, -150, 0});
    EXPECT_TRUE(panel->ConstrainTargetToBounds(box->owner()->transformRef(), false));
    auto spring = box->owner()->GetComponent<SpringPosition>();
    ASSERT_TRUE(spring);
    int done = 0;
    // Set before any frame runs, so the spring cannot finish unnoticed.
    spring->onFinished = [&] { ++done; };
    rt.Frames(60, 1.0f / 30);
    EXPECT_NEAR(box->transform()->localPosition().y, -75, 1e-3);
    EXPECT_EQ(done, 1);
}

TEST_F(UIWidgetTest, ProgressBarsAndSlidersFollowTheirValue) {
    auto bg = Sprite(panelGo(), "Bar", 200, 20, {0, 0, 0}, 0, true);
    auto fg = Sprite(bg->gameObject(), "Fg", 200, 20);
    // Unlike SetPivot, the raw setter leaves the position at 0, so the bar now spans 0 to 200
    // instead of -100 to 100.
    bg->SetRawPivot(UIPivot::Left);
    fg->SetRawPivot(UIPivot::Left);
    // The collider must follow the new span: the tap below lands at 150, outside the old one.
    UITools::UpdateWidgetCollider(bg->gameObject());
    auto bar = bg->owner()->AddComponent<UISlider>();
    bar->foregroundWidget = fg;
    bar->backgroundWidget = bg;
    int changes = 0;
    EventDelegate::Add(bar->onChange, EventDelegate([&] {
        ++changes;
        EXPECT_EQ(UIProgressBar::current, bar.get());
    }));
    bar->SetValue(0.25f);
    EXPECT_EQ(fg->width(), 50);
    EXPECT_EQ(changes, 1);
    // Five steps leave four gaps of 0.25. 0.3 therefore snaps to the value already held, and no
    // second change is reported.
    bar->numberOfSteps = 5;
    bar->SetValue(0.3f);  // snaps to 0.25
    EXPECT_FLOAT_EQ(bar->value(), 0.25f);
    EXPECT_EQ(changes, 1);
    // A tap at three quarters of the track sets 0.75.
    UICamera::Tap({640 + 150, 360});
    EXPECT_FLOAT_EQ(bar->value(), 0.75f);
    EXPECT_EQ(fg->width(), 150);
}

TEST_F(UIWidgetTest, DepthHelpersShiftPanelsOrWidgets) {
    auto pad = Child(root, "Pad");
    auto padPanel = pad->AddComponent<UIPanel>();
    padPanel->SetDepth(4);
    auto inner = Child(pad, "Inner")->AddComponent<UIPanel>();
    inner->SetDepth(6);
    // The result tells what was shifted, not how many: 1 for panels (two move here), 2 for
    // widgets, 0 for an empty object.
    EXPECT_EQ(UITools::AdjustDepth(pad, 100), 1);
    EXPECT_EQ(padPanel->depth(), 100);
    EXPECT_EQ(inner->depth(), 102);  // keeps its offset from the root panel
    auto group = Child(panelGo(), "Group");
    auto a = Sprite(group, "a", 10, 10, {}, 3);
    auto b = Sprite(group, "b", 10, 10, {}, 5);
    EXPECT_EQ(UITools::AdjustDepth(group, 10), 2);
    EXPECT_EQ(a->depth(), 13);
    EXPECT_EQ(b->depth(), 15);
    // One above the highest widget depth under the panel, 15.
    EXPECT_EQ(UITools::CalculateNextDepth(panelGo()), 16);
    EXPECT_EQ(UITools::AdjustDepth({}, 1), 0);
}
