// The path tween: from the object's own position through the points in order at a constant pace,
// the speed setting the duration over the time, no turning, one finish callback.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/math/Quaternion.h"
#include "uikit/TweenPath.h"

using namespace engine;

class TweenPathTest : public UiFixture {};

TEST_F(TweenPathTest, WalksThePointsInOrderAtTheSpeedOrOverTheTime) {
    struct Case {
        float speed, time, secondsToHalf;
    };
    // 70 units of path: speed 35 takes 2 s whatever the time; without a speed the time counts.
    const Case cases[] = {{35, 10, 1.0f}, {0, 1, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        auto go = GameObject::Create("Ball");
        go->transformRef().SetPosition({0, 0, 0});
        const Quaternion turned = Quaternion::Euler(0, 0, 30);
        go->transformRef().SetRotation(turned);
        auto tw = TweenPath::Begin(go, {{30, 0, 0}, {30, 40, 0}}, c.speed, c.time);
        ASSERT_TRUE(tw);
        int finished = 0;
        tw->SetOnFinished(EventDelegate([&] { ++finished; }));
        rt.Frames(1, 0.05f);  // starts the clock
        rt.Frames(int(c.secondsToHalf / 0.05f + 0.5f), 0.05f);
        const Vector3 half = go->transformRef().position();
        EXPECT_NEAR(half.x, 30, 0.5);
        EXPECT_NEAR(half.y, 5, 0.9);
        EXPECT_EQ(finished, 0);
        rt.Frames(int(c.secondsToHalf / 0.05f + 0.5f) + 4, 0.05f);
        EXPECT_EQ(go->transformRef().position(), Vector3(30, 40, 0));
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(go->transformRef().rotation(), turned);
        DestroyImmediate(go);
    }
}
