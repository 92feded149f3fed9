// Time-scale curves, slow motion and the scale-in on the virtual clock.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "common/FrameTimerHeap.h"
#include "config/DataBase.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "world/effects/SlowPlay.h"
#include "world/effects/TimeScaleController.h"

namespace {

using Tavik::Util::FrameTimerHeap;

// Drives the time-scale controller, the slow motion and the scale-in component frame by frame and
// checks the scale they leave behind. Curve() builds flat curves, so a run's length can be worked
// out by hand. Controller tests step through Frame(), which records the scale after the update and
// before the clock moves on; the two component tests need only the runtime's own frames. The
// engine's time scale is global state shared by the tests, so teardown sets it back to 1.
TimeScaleCurve Curve(float value, float totalTm, float delayMs = 0, bool skill = false) {
    TimeScaleCurve c;
    c.tAnimCurve = engine::AnimationCurve::Constant(0, 1, value);
    c.totalTm = totalTm;
    c.delay = delayMs;
    c.SimulateSkill = skill;
    return c;
}

class TimeScaleTest : public ::testing::Test {
protected:
    void TearDown() override {
        controller.Clear();
        engine::Time().SetTimeScale(1);
    }
    // One frame of dt real seconds: the timer heap, the controller, then the routines.
    void Frame(float dt = 0.02f) {
        FrameTimerHeap::Tick();
        controller.Update();
        scales.push_back(engine::Time().timeScale());
        rt.Frames(1, dt);
    }
    // Real seconds until the global channel is idle again.
    float RunToEnd(float limit = 10) {
        float real = 0;
        // The limit ends the loop if the channel stays active; the result of about 10 s then fails
        // the length check.
        while (controller.active() && real < limit) {
            Frame();
            real += 0.02f;
        }
        return real;
    }

    // Declared first, so the runtime is built before the controller and destroyed after it.
    engine::testing::RuntimeFixture rt;
    TimeScaleController controller;
    std::vector<float> scales;
};

TEST_F(TimeScaleTest, GlobalCurveLastsInScaledTimeAndEndsAtExactlyOne) {
    struct Case {
        // The real length is totalTm / value: 0.5 s of scaled time at 0.2 takes 2.5 real seconds,
        // and a zero total ends at once.
        float value, totalTm, realLength;
    } cases[] = {{0.2f, 0.5f, 2.5f}, {1.0f, 0.5f, 0.5f}, {0.5f, 0.0f, 0.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        auto curve = Curve(c.value, c.totalTm);
        controller.DelayStartTimeCurve(&curve);
        Frame();
        // The extra 0.02 s is the frame already run before RunToEnd() began counting.
        const float real = RunToEnd() + 0.02f;
        EXPECT_NEAR(real, c.realLength, 0.05f);
        Frame();
        EXPECT_EQ(engine::Time().timeScale(), 1.0f);
    }
}

TEST_F(TimeScaleTest, NewCurveTakesOverWithoutAFrameAtOne) {
    auto a = Curve(0.5f, 1.0f), b = Curve(0.25f, 0.2f);
    controller.DelayStartTimeCurve(&a);
    // Five frames are 0.1 real seconds, or 0.05 s at half speed, so the first curve is still far
    // from its 1 s end when the second starts.
    for (int i = 0; i < 5; ++i) Frame();
    controller.DelayStartTimeCurve(&b);
    scales.clear();
    RunToEnd();
    ASSERT_GE(scales.size(), 2u);
    // The last sample is left out because the frame that ends the curve may already record 1.
    for (size_t i = 0; i + 1 < scales.size(); ++i) EXPECT_LT(scales[i], 1.0f) << i;
    Frame();
    EXPECT_EQ(engine::Time().timeScale(), 1.0f);
}

TEST_F(TimeScaleTest, DelayedCurveStoppedBeforeItsDelayNeverRuns) {
    auto c = Curve(0.2f, 0.5f, 300);
    controller.DelayStartTimeCurve(&c);
    for (int i = 0; i < 5; ++i) Frame();  // 100 ms
    controller.StopTimeScaleCur();
    // Another 600 ms carries the clock well past the 300 ms delay, so a start still pending would
    // show up here.
    for (int i = 0; i < 30; ++i) Frame();
    EXPECT_FALSE(controller.active());
    for (float s : scales) EXPECT_EQ(s, 1.0f);
    // Not stopped, it starts after its delay.
    controller.DelayStartTimeCurve(&c);
    // At most 400 ms, enough for the 300 ms delay; the loop stops at the first active frame
    // because the curve would otherwise run on.
    for (int i = 0; i < 20 && !controller.active(); ++i) Frame();
    EXPECT_TRUE(controller.active());
}

TEST_F(TimeScaleTest, SkillCurveLeavesTheEngineTimeScaleAlone) {
    auto c = Curve(0.3f, 0.2f, 0, true);
    controller.DelayStartTimeCurve(&c);
    for (int i = 0; i < 3; ++i) Frame();
    EXPECT_TRUE(controller.skillScaleInstance->isCurScale);
    EXPECT_FLOAT_EQ(controller.skillScaleInstance->CurrentTimeScale, 0.3f);
    // After 23 frames, 0.46 s have passed. The curve's 0.2 s are not stretched by its own scale,
    // which would make them last about 0.67 s.
    for (int i = 0; i < 20; ++i) Frame();
    EXPECT_FALSE(controller.skillScaleInstance->isCurScale);
    EXPECT_EQ(controller.skillScaleInstance->CurrentTimeScale, 1.0f);
    for (float s : scales) EXPECT_EQ(s, 1.0f);
    // A channel that may not scale ignores starts.
    controller.EnableTimeScale(false);
    auto g = Curve(0.3f, 0.2f);
    controller.DelayStartTimeCurve(&g);
    EXPECT_FALSE(controller.active());
}

TEST_F(TimeScaleTest, SlowMotionRunsOncePerCooldown) {
    auto go = engine::GameObject::Create("slow");
    auto slow = go->AddComponent<SlowPlay>();
    rt.Frames(1);
    slow->start();
    EXPECT_FLOAT_EQ(engine::Time().timeScale(), 0.06f);
    float real = 0;
    while (engine::Time().timeScale() < 1 && real < 5) {
        rt.Frames(1, 0.02f);
        real += 0.02f;
    }
    EXPECT_NEAR(real, 1.2f, 0.05f);
    slow->start();  // within 4 s of game time: refused
    EXPECT_EQ(engine::Time().timeScale(), 1.0f);
    // The reset reopens the gate, so bossDie() can slow the game without waiting out the cooldown.
    slow->SlowPlayReset();
    slow->bossDie();
    EXPECT_FLOAT_EQ(engine::Time().timeScale(), 0.06f);
    slow->clear();
    EXPECT_EQ(engine::Time().timeScale(), 1.0f);
    EXPECT_TRUE(slow->m_update.empty());
    // Clearing dropped the gate's countdown with the steps: the gate opens and then shuts again.
    slow->start();
    EXPECT_FLOAT_EQ(engine::Time().timeScale(), 0.06f);
    // Two real seconds outlast the 1.2 s slow motion but stay short of the 4 s cooldown, so the
    // next start must be refused.
    rt.Frames(100, 0.02f);
    EXPECT_EQ(engine::Time().timeScale(), 1.0f);
    slow->start();
    EXPECT_EQ(engine::Time().timeScale(), 1.0f) << "still cooling down";
}

TEST_F(TimeScaleTest, ScaleInGrowsTheTargetOverItsTime) {
    auto go = engine::GameObject::Create("fx");
    auto target = engine::GameObject::Create("mesh", go->transform());
    // Kept inactive until the target and time are set, since activation already puts the target's
    // scale to 0.
    go->SetActive(false);
    auto scale = go->AddComponent<ScaleGameobject>();
    scale->TargetTransform = target->transform();
    scale->TotalTime = 0.5f;
    go->SetActive(true);
    EXPECT_EQ(target->transform()->localScale().x, 0.0f);
    // 13 frames are 0.26 s of the 0.5 s, so the scale should be about 0.52.
    rt.Frames(13, 0.02f);
    EXPECT_NEAR(target->transform()->localScale().x, 0.5f, 0.05f);
    rt.Frames(20, 0.02f);
    // One frame adds 0.02 / 0.5 = 0.04, so the tolerance lets growth stop one step short of full
    // size.
    EXPECT_NEAR(target->transform()->localScale().x, 1.0f, 0.041f);
    go->SetActive(false);
    EXPECT_EQ(target->transform()->localScale().x, 0.0f);
}

}  // namespace
