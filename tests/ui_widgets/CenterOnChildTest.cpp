// Centre-on-child scrolling: the nearest child is sprung to the clip centre.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "ui/widgets/BossCenterOnChild.h"
#include "uikit/SpringPanel.h"
#include "uikit/UIPanel.h"
#include "uikit/UICamera.h"
#include "uikit/UIScrollView.h"

namespace {

TEST(CenterOnChildTest, NearestChildToTheClipCentre) {
    engine::testing::RuntimeFixture rt;
    auto view = engine::GameObject::Create("view");
    auto panel = view->AddComponent<UIPanel>();
    panel->clipping = UIPanel::Clipping::SoftClip;
    panel->SetBaseClipRegion({30, 0, 100, 100});
    auto sv = view->AddComponent<UIScrollView>();
    sv->movement = UIScrollView::Movement::Horizontal;
    auto content = engine::GameObject::Create("content", view->transform());
    std::vector<engine::Ref<engine::GameObject>> kids;
    for (float x : {-100.0f, 0.0f, 100.0f}) {
        auto c = engine::GameObject::Create("c", content->transform());
        c->transform()->SetLocalPosition({x, 0, 0});
        kids.push_back(c);
    }
    auto centre = content->AddComponent<BossCenterOnChild>();
    engine::Ref<engine::GameObject> told;
    centre->onCenter = [&](engine::Ref<engine::GameObject> go) { told = go; };
    centre->Recenter();
    EXPECT_EQ(told, kids[1]);
    auto spring = view->GetComponent<SpringPanel>();
    ASSERT_TRUE(spring);
    EXPECT_FLOAT_EQ(spring->target.x, 30);
    EXPECT_FLOAT_EQ(spring->target.y, 0);  // a horizontal view drops the vertical offset

    // A drag longer than the threshold, the finger still on the centred child, steps to the
    // previous child (+60) or the next (-60); at the first child without wrap-around it stays.
    centre->nextPageThreshold = 50;
    UICamera::MouseOrTouch touch;
    UICamera::currentTouch = &touch;
    touch.totalDelta = {60, 0};
    centre->Recenter();
    EXPECT_EQ(told, kids[0]);
    touch.totalDelta = {-60, 0};
    content->transform()->SetLocalPosition({100, 0, 0});  // the centred first child is nearest: only paging moves on
    centre->Recenter();
    EXPECT_EQ(told, kids[1]);
    told = {};
    centre->CenterOn(kids[0]->transform());
    touch.totalDelta = {60, 0};
    content->transform()->SetLocalPosition({100, 0, 0});  // the first child now nearest the centre
    centre->Recenter();
    EXPECT_EQ(told, kids[0]);
    UICamera::currentTouch = nullptr;

    for (auto& k : kids) k->SetActive(false);
    centre->Recenter();
    EXPECT_FALSE(told);
}

}  // namespace
