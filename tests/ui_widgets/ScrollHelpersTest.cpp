// Carousel entries grow and come to the front near the middle; the wheel also fades.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "ui/widgets/ScrollViewPositionTools.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

namespace {

TEST(ScrollHelpersTest, CarouselScaleAndDepth) {
    engine::testing::RuntimeFixture rt;
    // The depth of 10 is set before Start, and each expected depth below is that base plus an
    // offset, never the previous result plus one: 262 at 0.4 is followed by 304 at 0, not 556.
    auto entry = engine::GameObject::Create("entry");
    auto sprite = entry->AddComponent<UISprite>();
    sprite->SetDepth(10);
    auto tool = entry->AddComponent<ScrollViewPositionTools>();
    tool->Start();
    struct Case {
        float x, scale;
        int depth;
    };
    // Scale drops by 0.35 per unit of x, so 0.4 gives 0.98 - 0.14 = 0.84. The first two offsets
    // are 300 times the scale (252 and 294), but at 0.8, where the scale is 0.7, the sprite is
    // back at its base depth.
    for (const Case& c : {Case{0.4f, 0.84f, 10 + 252}, Case{0, 0.98f, 10 + 294}, Case{0.8f, 0.7f, 10}}) {
        SCOPED_TRACE(c.x);
        entry->transform()->SetPosition({c.x, 0, 0});
        tool->Update();
        EXPECT_NEAR(entry->transform()->localScale().x, c.scale, 1e-5);
        EXPECT_EQ(sprite->depth(), c.depth);
    }
    // Not moved since: whatever was set in between stays.
    entry->transform()->SetLocalScale({5, 5, 5});
    tool->Update();
    EXPECT_FLOAT_EQ(entry->transform()->localScale().x, 5);
}

TEST(ScrollHelpersTest, WheelScaleAndAlpha) {
    engine::testing::RuntimeFixture rt;
    auto entry = engine::GameObject::Create("entry");
    auto label = entry->AddComponent<UILabel>();
    auto tool = entry->AddComponent<ScrollViewPositionToolsTeamLv>();
    tool->Start();
    // The wheel is driven by y, where the carousel above is driven by x.
    entry->transform()->SetPosition({0, 0.25f, 0});
    tool->Update();
    EXPECT_NEAR(entry->transform()->localScale().x, 1.275f, 1e-5);
    EXPECT_NEAR(label->alpha(), 0.5f, 1e-5);
}

}  // namespace

#include "engine/input/GestureInput.h"
#include "ui/widgets/UICompatibility.h"

namespace {

TEST(ScrollHelpersTest, UiCompatibilitySwitch) {
    engine::testing::RuntimeFixture rt;
    auto c = engine::GameObject::Create("c")->AddComponent<UICompatibility>();
    c->SetCompatibility(true);
    EXPECT_TRUE(engine::GestureInput::uiCompatibility);
    // The flag is static and outlives the component, so the test ends with it off.
    c->SetCompatibility(false);
    EXPECT_FALSE(engine::GestureInput::uiCompatibility);
}

}  // namespace
