// Centre-on-child scrolling: the nearest child is sprung to the clip centre.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "ui/widgets/BossCenterOnChild.h"
#include "uikit/SpringPanel.h"
#include "uikit/UIPanel.h"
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

    for (auto& k : kids) k->SetActive(false);
    centre->Recenter();
    EXPECT_FALSE(told);
}

}  // namespace
