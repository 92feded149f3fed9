// The camera effects manager on the virtual clock: the distortion pulse, the instance-end
// distortion, the timed screen objects and the map-change water.
#include <gtest/gtest.h>

#include "common/TimerHeap.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/render/LensDistortion.h"
#include "world/effects/camera/CamerasManager.h"

namespace {

class CamerasManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        go = engine::GameObject::Create("cameras");
        cam = engine::GameObject::Create("camera");
        lens = cam->AddComponent<engine::LensDistortion>();
        lens->SetEnabled(false);
        m = go->AddComponent<CamerasManager>();
        m->lensDistor = lens;
        m->StartDistortParam = {0, 0, 1};
        m->EndDistortParam = {10, 20, 2};
        Frames(1);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Tavik::Util::TimerHeap::Tick();
            rt.Frames(1, 0.02f);
        }
    }
    void Seconds(float s) { Frames(int(s / 0.02f + 0.5f)); }

    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go, cam;
    engine::Ref<engine::LensDistortion> lens;
    engine::Ref<CamerasManager> m;
};

TEST_F(CamerasManagerTest, DistortionPulseGoesOutAndBackThenDisables) {
    m->ShowHideCameraDistortion(true);
    EXPECT_TRUE(lens->enabled());
    Seconds(0.5f);
    EXPECT_NEAR(lens->distortion, 5, 0.5f);
    // A second start during the pulse does nothing.
    m->ShowHideCameraDistortion(true);
    Seconds(0.48f);
    EXPECT_NEAR(lens->distortion, 10, 0.5f);
    EXPECT_NEAR(lens->scale, 2, 0.05f);
    Seconds(1.0f);
    EXPECT_NEAR(lens->distortion, 0, 0.5f);
    Seconds(0.1f);
    EXPECT_FALSE(lens->enabled());
    EXPECT_EQ(lens->distortion, 0);
    EXPECT_EQ(lens->scale, 1);
}

TEST_F(CamerasManagerTest, InstanceEndCallsItsActionOnceAfterTheDistortion) {
    int calls = 0;
    m->ShowCopyEndCamera(true, [&] { ++calls; });
    Seconds(1.5f);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(lens->cubicDistortion, 20, 0.5f);
    EXPECT_EQ(lens->scale, 1);  // the scale stays at its start value
    Seconds(1.1f);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(lens->enabled());
    Seconds(2);
    EXPECT_EQ(calls, 1);
    // Without a lens effect nothing is stored or called.
    m->lensDistor = {};
    m->ShowCopyEndCamera(true, [&] { ++calls; });
    Seconds(3);
    EXPECT_EQ(calls, 1);
}

TEST_F(CamerasManagerTest, TimedObjectsAndWaterStayTheirTime) {
    struct Case {
        float secondCallAfter;  // < 0: one call
        float onFor;
    } cases[] = {{-1, 2.5f}, {1.0f, 3.5f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.onFor);
        auto fx = engine::GameObject::Create("upgrade");
        fx->SetActive(false);
        m->UpGradeEffect = fx;
        m->ShowUpGradeEffect();
        float t = 0;
        if (c.secondCallAfter > 0) {
            Seconds(c.secondCallAfter);
            t += c.secondCallAfter;
            m->ShowUpGradeEffect();
        }
        while (fx->activeSelf() && t < 10) {
            Frames(1);
            t += 0.02f;
        }
        EXPECT_NEAR(t, c.onFor, 0.05f);
    }
    auto water = engine::GameObject::Create("water");
    water->SetActive(false);
    m->waterEffs = {water};
    m->MapChangeCameraEff(2.7f);
    EXPECT_TRUE(water->activeSelf());
    Seconds(1.9f);
    EXPECT_TRUE(water->activeSelf());
    // The stay is whole seconds: off well before 2.7 s (the heap counts whole milliseconds a tick).
    Seconds(0.4f);
    EXPECT_FALSE(water->activeSelf());
    // Two changes a second apart: the first one's timer ends the water, a second later.
    m->MapChangeCameraEff(2);
    Seconds(1.0f);
    m->MapChangeCameraEff(2);
    Seconds(1.3f);
    EXPECT_FALSE(water->activeSelf()) << "the first change's two seconds";
}

}  // namespace
