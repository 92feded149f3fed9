/*
 * Drives a clipped vertical list with simulated touches and direct calls, then checks how far it
 * has moved. Scrolling shifts the view's transform and moves the panel's clip offset the opposite
 * way, so the window stays put while the rows pass through it. Momentum, springs and centring need
 * time, so those tests run frames before they read the resting position.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "uikit/SpringPanel.h"
#include "uikit/UICenterOnChild.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UIGrid.h"
#include "uikit/UIScrollView.h"

using namespace engine;

// A vertical list: clip 200 x 200 centred at the origin, ten 200 x 50 rows from y 75 down.
class UIScrollViewTest : public UiFixture {
protected:
    Ref<UIScrollView> view;
    Ref<GameObject> content;
    // Row 0's top edge is 75 + 25 = 100, flush with the clip's top, so the list starts at rest.
    // The last row ends at -400, leaving 300 to scroll below the clip's bottom at -100.
    void SetUp() override {
        panel->clipping = UIPanel::Clipping::SoftClip;
        panel->SetClipSoftness({0, 0});
        panel->SetBaseClipRegion({0, 0, 200, 200});
        view = panelGo()->AddComponent<UIScrollView>();
        view->movement = UIScrollView::Movement::Vertical;
        content = Child(panelGo(), "Content");
        for (int i = 0; i < 10; ++i) {
            auto row = Sprite(content, "Row" + std::to_string(i), 200, 50, {0, 75.0f - 50.0f * float(i), 0}, 1, true);
            row->owner()->AddComponent<UIDragScrollView>();
        }
        rt.Frames(1);
    }
    // 0 at the start of the list, growing as the content moves up.
    float ContentTop() { return view->transform()->localPosition().y; }
    // Offsets are taken from the middle of a 1280 x 720 screen.
    static Vector2 Screen(float x, float y) { return {640 + x, 360 + y}; }
};

TEST_F(UIScrollViewTest, DragMovesTheContentAndKeepsTheClipInPlace) {
    UICamera::TouchDown(Screen(0, 0));
    for (int i = 1; i <= 10; ++i) UICamera::TouchMove(Screen(0, 10.0f * float(i)));
    EXPECT_TRUE(view->isDragging());
    // 40 px start the drag; the remaining 60 px move the content.
    EXPECT_NEAR(ContentTop(), 60, 0.01);
    EXPECT_NEAR(panel->clipOffset().y, -60, 0.01);
    EXPECT_GT(view->MoveDir.y, 0);
    int finished = 0;
    EventDelegate::Add(view->onDragFinished, EventDelegate([&] { ++finished; }));
    UICamera::TouchUp(Screen(0, 100));
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(view->isDragging());
    // Momentum carries the content a little further, then it stops.
    rt.Frames(60, 1.0f / 30);
    float resting = ContentTop();
    EXPECT_GT(resting, 60);
    rt.Frames(5, 1.0f / 30);
    EXPECT_FLOAT_EQ(ContentTop(), resting);
}

TEST_F(UIScrollViewTest, DraggingPastTheStartSpringsBack) {
    UICamera::Drag(Screen(0, 0), Screen(0, -140), 14);  // pull the top down past its start
    EXPECT_LT(ContentTop(), 0);
    auto spring = panelGo()->GetComponent<SpringPanel>();
    ASSERT_TRUE(spring);
    EXPECT_TRUE(spring->enabled());
    // Three seconds, enough for the spring to arrive and disable itself.
    rt.Frames(90, 1.0f / 30);
    EXPECT_NEAR(ContentTop(), 0, 0.5);
    EXPECT_FALSE(spring->enabled());
    // The content's top edge lines up with the clip's top again.
    Bounds b = view->bounds();
    Vector4 clip = panel->finalClipRegion();
    EXPECT_NEAR(b.max().y, clip.y + clip.w / 2, 0.5);
}

TEST_F(UIScrollViewTest, ResetPositionShowsTheStartAndDragAmountTheEnd) {
    view->SetDragAmount(0, 1, false);
    Bounds b = view->bounds();
    Vector4 clip = panel->finalClipRegion();
    EXPECT_NEAR(b.min().y, clip.y - clip.w / 2, 0.01);
    view->ResetPosition();
    // The clip region includes the scroll offset and must be read again after each move; the
    // bounds are in the view's own space, so the earlier ones still hold.
    clip = panel->finalClipRegion();
    EXPECT_NEAR(b.max().y, clip.y + clip.w / 2, 0.01);
    EXPECT_NEAR(ContentTop(), 0, 0.01);
}

TEST_F(UIScrollViewTest, CenterOnChildSpringsTheNearestChildToTheCentre) {
    auto centre = content->AddComponent<UICenterOnChild>();
    Ref<GameObject> told;
    centre->onCenter = [&](Ref<GameObject> go) { told = go; };
    rt.Frames(1);
    // Rows at 75 and 25 are equally near the centre 0: the first wins.
    EXPECT_EQ(told->name(), "Row1");
    rt.Frames(60, 1.0f / 30);
    // Row1 at y 25 reaches the centre by moving down 25. That lies before the list's start, yet
    // centring keeps it there.
    EXPECT_NEAR(ContentTop(), -25, 0.5);
    centre->CenterOn(content->transformRef().Find("Row5"));
    rt.Frames(60, 1.0f / 30);
    // Row5 lies at 75 - 250 = -175, so the content rises by 175.
    EXPECT_NEAR(ContentTop(), 175, 0.5);
    EXPECT_EQ(centre->centeredObject()->name(), "Row5");
}
