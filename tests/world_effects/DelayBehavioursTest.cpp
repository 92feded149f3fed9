// Timing parts of effects on the virtual clock: delayed and repeated ground hits, a row of
// sub-effects released at intervals, and the slow motion's cooldown gate and countdown.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/effects/EffectSettings.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "world/effects/DelayBehaviours.h"
#include "world/effects/SlowPlay.h"

using engine::GameObject;
using engine::Ref;

namespace {

// Drives the delay components and the slow-motion timers frame by frame and checks when their
// effects show. The hit tests hang a collider part under an inactive settings object, count its
// collision callbacks, then activate the root and let Watch record when the count rises. The row
// test polls its sub-objects instead, and the last test calls the gate and countdown timers
// directly. Start times are read just before activation, so the expected delays count from there.
class DelayParts : public ::testing::Test {
protected:
    void SetUp() override {
        Ref<GameObject> ground = GameObject::Create("ground");
        ground->SetLayer(1);
        ground->AddComponent<engine::BoxCollider>()->size = {50, 0.2f, 50};
    }
    void TearDown() override { engine::Physics::Reset(); }
    float Now() { return engine::Time().time(); }
    // Steps of 0.01 s until `until`, noting when count rises.
    std::vector<float> Watch(const int& count, float until) {
        // Starts from the present count, so earlier hits are not reported; two hits within one
        // frame would give a single entry.
        std::vector<float> at;
        int seen = count;
        while (Now() < until - 1e-4f) {
            rt.Frames(1, 0.01f);
            if (count != seen) {
                at.push_back(Now());
                seen = count;
            }
        }
        return at;
    }

    engine::testing::RuntimeFixture rt;
};

TEST_F(DelayParts, ALoopedGroundHitCastsAtTheFirstDelayThenEveryLoopDelay) {
    Ref<GameObject> fx = GameObject::Create("fx");
    fx->SetActive(false);
    auto s = fx->AddComponent<engine::EffectSettings>();
    int hits = 0;
    s->AddCollisionEnter([&](engine::EffectSettings*, const engine::CollisionInfo&) { ++hits; });
    Ref<GameObject> part = GameObject::Create("part", fx->transform());
    part->transform()->SetPosition({0, 1, 0});
    part->AddComponent<engine::BoxCollider>();
    auto loop = part->AddComponent<LoopDelayCollisonEnter>();
    loop->LoopCount = 3;
    loop->FirstDelayTime = 0.2f;
    loop->LoopDelayTime = 0.5f;
    const float t0 = Now();
    fx->SetActive(true);
    // The window reaches past 1.7 s, where a fourth cast would fall if LoopCount were not kept,
    // and that would fail the size check.
    std::vector<float> at = Watch(hits, t0 + 2.0f);
    ASSERT_EQ(at.size(), 3u);
    // Never early; each wait ends in the frame after its time is reached and the next one
    // starts from nothing, so every cast so far may add up to a few 0.01 s frames.
    const float want[] = {0.2f, 0.7f, 1.2f};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_GE(at[i] - t0, want[i] - 1e-4f) << i;
        // The slack grows with the cast number: the third may land as late as 1.2 + 0.075 = 1.275
        // s.
        EXPECT_LE(at[i] - t0, want[i] + 0.025f * float(i + 1)) << i;
    }
}

TEST_F(DelayParts, ADelayedHitAtHalfSpeedCastsAfterTwiceItsDelay) {
    Ref<GameObject> fx = GameObject::Create("fx");
    fx->SetActive(false);
    auto s = fx->AddComponent<engine::EffectSettings>();
    int hits = 0;
    s->AddCollisionEnter([&](engine::EffectSettings*, const engine::CollisionInfo&) { ++hits; });
    Ref<GameObject> part = GameObject::Create("part", fx->transform());
    part->AddComponent<engine::BoxCollider>();
    auto d = part->AddComponent<DelayCollisionEnter>();
    d->delayTime = 0.5f;
    d->SetTimeSpeed(0.5f);
    const float t0 = Now();
    fx->SetActive(true);
    std::vector<float> at = Watch(hits, t0 + 1.5f);
    ASSERT_EQ(at.size(), 1u);
    // 0.5 s of effect time at speed 0.5 takes 0.5 / 0.5 = 1.0 s on the clock.
    EXPECT_NEAR(at[0] - t0, 1.0f, 0.025f);
}

TEST_F(DelayParts, ARowOfFourSubEffectsIsReleasedEveryInterval) {
    Ref<GameObject> fx = GameObject::Create("fx");
    fx->SetActive(false);
    fx->AddComponent<engine::EffectSettings>()->MoveSpeed = 7;
    Ref<GameObject> row = GameObject::Create("row", fx->transform());
    std::vector<Ref<GameObject>> subs;
    for (int i = 0; i < 4; ++i) {
        Ref<GameObject> g = GameObject::Create("sub", row->transform());
        g->AddComponent<engine::EffectSettings>();
        g->SetActive(false);
        subs.push_back(g);
    }
    row->AddComponent<InvokeIntervalEfficient>()->Interval = 0.3f;
    const float t0 = Now();
    fx->SetActive(true);
    // -1 marks a sub-effect not yet seen active; one that is never released keeps it and fails the
    // comparison below.
    std::vector<float> when(4, -1);
    while (Now() < t0 + 1.2f) {
        rt.Frames(1, 0.01f);
        for (size_t i = 0; i < 4; ++i)
            if (when[i] < 0 && subs[i]->activeSelf()) when[i] = Now() - t0;
    }
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(when[i], 0.3f * float(i), 0.025f) << i;
    // The test sets no speed on the sub-effects themselves; the 7 is expected to reach them from
    // the settings on fx.
    EXPECT_FLOAT_EQ(subs[2]->GetComponent<engine::EffectSettings>()->MoveSpeed, 7);
}

TEST_F(DelayParts, TheCooldownGateAndTheCountdownOfTheSlowMotion) {
    Ref<GameObject> host = GameObject::Create("slow");
    host->AddComponent<SlowPlay>();
    int ran = 0;
    timeCDcontrol gate([&] { ++ran; }, 4);
    gate.calldo();
    rt.Frames(100, 0.02f);  // 2 s
    // Refused, as only 2 s of the 4 s cooldown have passed; ResetReady then opens the gate without
    // waiting for the rest.
    gate.calldo();
    EXPECT_EQ(ran, 1);
    gate.ResetReady();
    gate.calldo();
    EXPECT_EQ(ran, 2);

    int fired = 0;
    timeControlOnce stopped([&] { ++fired; }, 0.5f);
    // Adding 10 instead of 1 tells the two timers apart: 10 at the end means only this one ran, 11
    // would mean both.
    timeControlOnce kept([&] { fired += 10; }, 0.5f);
    rt.Frames(10, 0.02f);
    stopped.stop();
    rt.Frames(50, 0.02f);
    EXPECT_EQ(fired, 10);
}

}  // namespace
