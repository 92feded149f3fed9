/*
 * Checks the math types against values that can be worked out by hand: rotations, vector moves,
 * matrices, curves, colours, rectangles and bounds. The tests share no state. Besides plain values
 * they pin down conventions other code relies on, such as the order of Euler turns, half-to-even
 * rounding and which rectangle edges count as inside.
 */
#include <gtest/gtest.h>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Rect.h"

namespace {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Math, EulerAnglesRoundTripAndOrder) {
    const Vector3 cases[] = {{0, 0, 0}, {30, 0, 0}, {0, 45, 0}, {0, 0, 60}, {10, 20, 30}, {350, 270, 5}, {80, 190, 300}};
    for (Vector3 e : cases) {
        SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
        Quaternion q = Quaternion::Euler(e);
        // Different angle triples can describe the same rotation, so the test compares the rebuilt
        // rotation with the first one and not the angles themselves.
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_TRUE(q == back);
        EXPECT_NEAR(Quaternion::Angle(q, back), 0.0f, 0.05f);
    }
    // Z, then X, then Y: a roll does not change where forward points.
    ExpectNear(Quaternion::Euler(0, 90, 45) * Vector3::forward(), {1, 0, 0});
    // Fixes the signs: a positive turn about X tips forward downwards, and a positive turn about Z
    // takes right to up.
    ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), {0, -1, 0});
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), {0, 1, 0});
}

TEST(Math, LookRotationSlerpAndAngles) {
    Vector3 dir = Vector3(1, 0, 1).normalized();
    ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir);
    // The edge case of looking straight along the up axis, where up cannot help to fix the roll.
    ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up());
    Quaternion a = Quaternion::identity(), b = Quaternion::Euler(0, 90, 0);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::Slerp(a, b, 0.5f)), 45.0f, 1e-3f);
    EXPECT_NEAR(Quaternion::Angle(a, Quaternion::RotateTowards(a, b, 10)), 10.0f, 1e-3f);
    EXPECT_NEAR(Vector3::Angle({1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(Vector3::Distance({0, 0, 0}, {3, 4, 0}), 5.0f, 1e-6f);
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0});
    // The step of 3 is longer than the distance of 1, so the move stops on the target.
    ExpectNear(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), {1, 0, 0});
    // Direction and length are blended separately: halfway between the two axes, with a length
    // halfway between 1 and 2.
    ExpectNear(Vector3::Slerp({1, 0, 0}, {0, 0, 2}, 0.5f), Vector3(1, 0, 1).normalized() * 1.5f);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20.0f);
    // The short way round is 20 degrees, so half of it gives 350 + 10 = 360. The result is not
    // wrapped back to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360.0f);
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);  // halves to even
}

TEST(Math, SmoothDampReachesTargetWithoutOvershoot) {
    float x = 0, v = 0, prev = 0;
    for (int i = 0; i < 300; ++i) {
        // 300 steps of 1/30 s cover 10 s, many times the smoothing time of 0.3 s. The checks below
        // also demand that x does not turn back on the way.
        x = Mathf::SmoothDamp(x, 10, v, 0.3f, Mathf::Infinity, 1.0f / 30);
        EXPECT_LE(x, 10.0f + 1e-4f);
        EXPECT_GE(x, prev - 1e-6f);
        prev = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(Math, MatricesInvertAndTransform) {
    auto m = engine::Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    // Scale, then turn, then move: (0,0,1) becomes (0,0,2), then (2,0,0), then (3,2,3).
    // MultiplyVector below leaves out the move and stops at (2,0,0).
    ExpectNear(m.MultiplyPoint({0, 0, 1}), {3, 2, 3});
    ExpectNear(m.inverse().MultiplyPoint(m.MultiplyPoint({5, -1, 2})), {5, -1, 2});
    ExpectNear(m.MultiplyVector({0, 0, 1}), {2, 0, 0});
}

TEST(Math, AnimationCurveHermiteAndWrap) {
    engine::AnimationCurve linear = engine::AnimationCurve::Linear(0, 0, 2, 4);
    struct Case {
        float t;
        float v;
    };
    // The slope is 2 between the keys. Times -1 and 3 lie outside them and get the value of the
    // nearest key.
    for (Case c : {Case{-1, 0}, Case{0, 0}, Case{0.5f, 1}, Case{1, 2}, Case{2, 4}, Case{3, 4}})
        EXPECT_NEAR(linear.Evaluate(c.t), c.v, 1e-5f) << c.t;
    engine::AnimationCurve ease = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_NEAR(ease.Evaluate(0.5f), 0.5f, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(0.25f), 0.15625f, 1e-5f);  // 3t^2 - 2t^3
    engine::AnimationCurve loop({engine::Keyframe(0, 0, 1, 1), engine::Keyframe(1, 1, 1, 1)});
    loop.postWrapMode = engine::WrapMode::Loop;
    EXPECT_NEAR(loop.Evaluate(1.25f), 0.25f, 1e-5f);
    // Infinite tangents make a step: the value of the left key holds until the next key is
    // reached.
    engine::AnimationCurve step({engine::Keyframe(0, 1, 0, INFINITY), engine::Keyframe(1, 5, INFINITY, 0)});
    EXPECT_FLOAT_EQ(step.Evaluate(0.9f), 1.0f);
    // Returns the index of the new key, here 1 between the keys at 0 and 1. A second key at the
    // same time is refused with -1.
    EXPECT_EQ(loop.AddKey(0.5f, 3), 1);
    EXPECT_EQ(loop.AddKey(0.5f, 4), -1);
}

TEST(Math, ColoursRectsBounds) {
    EXPECT_EQ(engine::Color::FromRgba32(0xff8000ffu).ToRgba32(), 0xff8000ffu);
    engine::Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.Contains({9.9f, 4.9f}));
    // The far edges are outside: x = 10 does not count in a rectangle 10 wide.
    EXPECT_FALSE(r.Contains({10, 1}));
    engine::Bounds b({0, 0, 0}, {2, 2, 2});
    // The box starts out from -1 to 1 on each axis. Taking in x = 3 stretches x to -1..3, which
    // moves the centre to 1.
    b.Encapsulate(Vector3(3, 0, 0));
    ExpectNear(b.max(), {3, 1, 1});
    ExpectNear(b.center, {1, 0, 0});
}

}  // namespace
