// Motion parts of effect templates on the virtual clock: the arc to the bullet target and its one
// hit, ground placement under the target, and the tilt parallax within its limits.
#include <gtest/gtest.h>

#include "engine/effects/EffectSettings.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "world/effects/MotionBehaviours.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// Runs the motion components on a stepped clock and reads the resulting transforms. Where a part
// depends on effect settings, they sit on the parent object, which stays inactive until target and
// fields are set, because activation starts the part.
class EffectMotion : public ::testing::Test {
protected:
    engine::testing::RuntimeFixture rt;
};

TEST_F(EffectMotion, TheArcRisesByItsAngleAndHitsOnceOnArrival) {
    // The control point lies a quarter of the way along, 2 of 8, and at 45 degrees it rises as far
    // as it has gone, so its height is 2 too.
    const Vector3 mid = Parabola::CalculateMiddlePoint({0, 0, 0}, {8, 0, 0}, 45);
    EXPECT_NEAR(mid.x, 2, 1e-5f);
    EXPECT_NEAR(mid.y, 2, 1e-5f);
    EXPECT_NEAR(mid.z, 0, 1e-5f);

    Ref<GameObject> fx = GameObject::Create("fx");
    fx->SetActive(false);
    auto s = fx->AddComponent<engine::EffectSettings>();
    s->TargetPosition = {8, 0, 0};
    int hits = 0;
    s->AddCollisionEnter([&](engine::EffectSettings*, const engine::CollisionInfo&) { ++hits; });
    Ref<GameObject> part = GameObject::Create("arc", fx->transform());
    auto arc = part->AddComponent<Parabola>();
    arc->totalTime = 1;
    arc->startAngle = 45;
    fx->SetActive(true);
    rt.Frames(1, 0.02f);
    EXPECT_NEAR(part->transform()->position().x, 0, 0.2f);
    // 61 frames are 1.22 s, past the total time of 1 s, so a hit repeated on each later frame
    // would show in the count.
    rt.Frames(60, 0.02f);
    EXPECT_EQ(hits, 1);
    EXPECT_NEAR(part->transform()->position().x, 8, 0.2f);
    EXPECT_FALSE(arc->isMoving);
}

TEST_F(EffectMotion, APartGoesUnderItsTargetAtItsOwnHeight) {
    Ref<GameObject> fx = GameObject::Create("fx");
    fx->SetActive(false);
    auto s = fx->AddComponent<engine::EffectSettings>();
    Ref<GameObject> target = GameObject::Create("target");
    target->transform()->SetPosition({5, 3, 7});
    s->Target = target;
    Ref<GameObject> part = GameObject::Create("ground", fx->transform());
    part->transform()->SetLocalPosition({0, 1, 0});
    part->AddComponent<SetStartPosByTarget>()->offset = {0, 0, 1};
    fx->SetActive(true);
    // The offset is subtracted: z is 7 - 1 = 6. Height comes from the part's own 1, not the
    // target's 3.
    EXPECT_EQ(part->transform()->position(), Vector3(5, 1, 6));
    fx->SetActive(false);
    // Deactivation restores the local position held before placement.
    EXPECT_EQ(part->transform()->localPosition(), Vector3(0, 1, 0));
}

TEST_F(EffectMotion, TheTiltParallaxStaysWithinItsLimits) {
    Ref<GameObject> g = GameObject::Create("bg");
    auto tilt = g->AddComponent<GravityAnimation>();
    tilt->minX = -10, tilt->maxX = 10, tilt->minY = -5, tilt->maxY = 5;
    rt.Frames(1);
    engine::Input::gyro().rotationRate = {0, -100, 0};
    rt.Frames(20, 0.02f);
    // A negative turn rate about y moves the picture towards positive x, where maxX stops it.
    EXPECT_FLOAT_EQ(g->transform()->localPosition().x, 10);
    // The mean speed is the whole range, 10 - (-10) = 20, over 0.6, about 33.3.
    EXPECT_NEAR(tilt->meanXSpeed, 20 / 0.6f, 1e-3f);
    // The gyro state is shared beyond this test, so it is put back.
    engine::Input::gyro().rotationRate = {};
    engine::Input::gyro().enabled = false;
}

}  // namespace
