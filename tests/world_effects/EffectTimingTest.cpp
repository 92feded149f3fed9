// Small timing components on the virtual clock: the number tween, the delays that run at an
// effect's own speed, the title words that appear one after another, and the object that turns
// toward the camera.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "uikit/UISprite.h"
#include "world/effects/SimulateTimeScaleControll.h"
#include "world/effects/SlowPlay.h"
#include "world/effects/camera/LookAtCamera.h"
#include "world/effects/headwords/WordAppearEffect.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenScale.h"
#include "engine/template/Template.h"
#include "world/effects/numberAddProcess.h"
#include "world/player/WorldManager.h"

namespace {

// Checks small timed components by stepping the clock a known number of frames and comparing
// callbacks, scales or angles with the expected moment. The number tween and the title words
// report through callbacks that write to locals. The delay tests use a counting subclass that
// records when the base class calls it, and vary the effect's speed. A SlowPlay object is created
// before each test and stays in the scene while it runs.
class EffectTiming : public ::testing::Test {
protected:
    void SetUp() override {
        slowGo = engine::GameObject::Create("slow");
        slow = slowGo->AddComponent<SlowPlay>();
    }
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> slowGo;
    engine::Ref<SlowPlay> slow;
};

TEST_F(EffectTiming, NumberTweenEndsWithTheEndValueAfterItsEndCallback) {
    std::vector<float> seen;
    std::vector<std::string> order;
    numberAddProcess run(45, 35, 0.1f, [&](float v) {
        seen.push_back(v);
        order.push_back("do");
    }, [&] { order.push_back("end"); });
    // 0.2 s of frames for a tween of 0.1 s, so it has ended well before the checks; at 0.02 s a
    // frame, 0.1 s gives about five steps.
    rt.Frames(10, 0.02f);
    ASSERT_GE(seen.size(), 5u);
    for (size_t i = 1; i < seen.size(); ++i) EXPECT_LE(seen[i], seen[i - 1]);
    // The first value reported is already below 45: the start value itself is not passed to the
    // callback.
    EXPECT_LT(seen.front(), 45);
    EXPECT_FLOAT_EQ(seen.back(), 35);
    ASSERT_GE(order.size(), 2u);
    // At the end the end callback runs first and the closing value follows, so code in the end
    // callback cannot count on having received 35.
    EXPECT_EQ(order[order.size() - 2], "end");
    EXPECT_EQ(order.back(), "do");
    EXPECT_FALSE(run.running());
}

TEST_F(EffectTiming, NumberTweenOfNoTimeMakesOneStepAndStopIsSilent) {
    std::vector<float> seen;
    int ends = 0;
    numberAddProcess zero(1, 9, 0, [&](float v) { seen.push_back(v); }, [&] { ++ends; });
    rt.Frames(3, 0.02f);
    // With a duration of zero the tween goes straight to the end value in one call, with no value
    // in between.
    EXPECT_EQ(seen, std::vector<float>{9});
    EXPECT_EQ(ends, 1);
    seen.clear();
    numberAddProcess stopped(0, 1, 1, [&](float v) { seen.push_back(v); }, [&] { ++ends; });
    stopped.stop();
    rt.Frames(3, 0.02f);
    EXPECT_TRUE(seen.empty());
    // The count still stands at 1 from the first tween: stop drops the end callback along with the
    // steps.
    EXPECT_EQ(ends, 1);
}

// Counts how often the base class runs the delayed work. It sets isTriggered itself, and the tests
// expect the delay to rest from then on.
class CountingDelay : public SimulateTimeScaleControllDelay {
public:
    void InitDelayParams() override { passTime = 0; }
    void ProcessDelayFunc() override {
        ++fired;
        isTriggered = true;
    }
    int fired = 0;
};

TEST_F(EffectTiming, DelayRunsAtTheEffectsSpeed) {
    struct C {
        float speed;
        // Frames needed for 1 s of effect time, 1 / (0.02 * speed): at speed 2 a frame counts for
        // 0.04 s, which makes 25.
        int framesBefore;
    } cases[] = {{1, 50}, {2, 25}, {0.5f, 100}};
    for (const C& c : cases) {
        auto go = engine::GameObject::Create("effect");
        auto d = go->AddComponent<CountingDelay>();
        d->SetDelayFuncTime(1);
        d->SetTimeSpeed(c.speed);
        rt.Frames(c.framesBefore - 1, 0.02f);
        EXPECT_EQ(d->fired, 0) << c.speed;
        // Three frames cover the one that completes the wait, the one after it that does the work,
        // and one spare for rounding.
        rt.Frames(3, 0.02f);
        EXPECT_EQ(d->fired, 1) << c.speed;
        rt.Frames(5, 0.02f);
        EXPECT_EQ(d->fired, 1) << "once triggered it rests";
    }
}

// The frame whose time completes the wait does not run the delayed work; the next frame does.
TEST_F(EffectTiming, DelayedWorkRunsInTheFrameAfterTheWaitIsComplete) {
    struct C {
        float speed;
        // The wait takes 0.5 / (0.25 * speed) frames and the work one more: 2 + 1 at speed 1, 1 +
        // 1 at speed 2 and 4 + 1 at speed 0.5. These times are exact in binary, so the frame can
        // be compared exactly.
        int firingFrame;
    } cases[] = {{1, 3}, {2, 2}, {0.5f, 5}};
    for (const C& c : cases) {
        auto go = engine::GameObject::Create("effect");
        auto d = go->AddComponent<CountingDelay>();
        d->SetDelayFuncTime(0.5f);  // two frames of 0.25 s at speed 1, exactly
        d->SetTimeSpeed(c.speed);
        int frame = 0;
        // The limit of 10 frames ends the loop if the delay never fires, and the comparison below
        // then fails.
        while (d->fired == 0 && frame < 10) {
            rt.Frames(1, 0.25f);
            ++frame;
        }
        EXPECT_EQ(frame, c.firingFrame) << c.speed;
        engine::DestroyImmediate(engine::Ref<engine::Object>(go));
    }
}

TEST_F(EffectTiming, TitleWordsAppearOneAfterAnother) {
    auto title = engine::GameObject::Create("title");
    std::vector<engine::Ref<engine::GameObject>> words;
    for (int i = 0; i < 4; ++i) {
        words.push_back(engine::GameObject::Create("w", title->transform()));
        words.back()->AddComponent<UISprite>();
    }
    auto effect = title->AddComponent<WordAppearEffect>();
    bool done = false;
    effect->Show([&] { done = true; });
    rt.Frames(10, 0.02f);
    EXPECT_LT(words[0]->transform()->localScale().x, 20.0f);
    // The exact value 20 shows that the last word has not begun to shrink at 0.2 s, while the
    // first already has.
    EXPECT_FLOAT_EQ(words[3]->transform()->localScale().x, 20.0f) << "the last starts 1.5 s later";
    rt.Frames(75, 0.02f);  // 1.7 s
    EXPECT_FALSE(done);
    rt.Frames(10, 0.02f);  // 1.9 s
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(words[3]->transform()->localScale().x, 1.0f);
    // Stop during a show puts every word at rest at once.
    effect->Show(nullptr);
    rt.Frames(2, 0.02f);
    // After 0.04 s the later words have not started yet, so Stop must also set those to their
    // final scale and alpha.
    effect->Stop();
    for (const auto& w : words) {
        EXPECT_FLOAT_EQ(w->transform()->localScale().x, 1.0f);
        EXPECT_FLOAT_EQ(w->GetComponent<UISprite>()->alpha(), 1.0f);
    }
}

// The easing curves of a title template reach the words' tweens; a template without them keeps
// the tweens' own easing.
TEST_F(EffectTiming, TitleWordsTakeTheTemplatesEasingCurves) {
    auto t = engine::Template::Parse(R"({"root": {"name": "title", "children": [
        {"name": "w", "components": [{"type": "UISprite"}]}], "components": [
        {"type": "WordAppearEffect", "fields": {"AnimDuration": 0.5,
          "TempScaleCurve": [{"time": 0, "value": 0, "inTangent": 0, "outTangent": 0},
                             {"time": 1, "value": 1, "inTangent": 0, "outTangent": 0}]}}]}})",
                                     "title.prefab.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> root = t->Instantiate();
    ASSERT_TRUE(root);
    auto effect = root->GetComponent<WordAppearEffect>();
    ASSERT_TRUE(effect && effect->TempScaleCurve);
    EXPECT_FALSE(effect->TempAlphaCurve) << "not in the template";
    EXPECT_EQ(effect->TempScaleCurve->keys().size(), 2u);
    effect->Show(nullptr);
    // The template gives the word only a sprite, so the tweens read below are there because Show
    // was called.
    engine::Ref<engine::GameObject> word = root->transform()->GetChild(0)->gameObject();
    auto scale = word->GetComponent<TweenScale>();
    auto alpha = word->GetComponent<TweenAlpha>();
    ASSERT_TRUE(scale && alpha);
    EXPECT_EQ(scale->animationCurve.keys().size(), 2u);
    EXPECT_FLOAT_EQ(scale->animationCurve.keys()[1].inTangent, 0.0f) << "the template's flat ending";
    EXPECT_FLOAT_EQ(alpha->animationCurve.keys()[0].outTangent, 1.0f) << "the tween's own easing";
    engine::DestroyImmediate(root);
}

TEST_F(EffectTiming, LookAtCameraTurnsAboutTheVerticalAxisOnly) {
    auto worldGo = engine::GameObject::Create("world");
    auto world = worldGo->AddComponent<WorldManager>();
    auto camGo = engine::GameObject::Create("cam");
    camGo->transform()->SetPosition({10, 5, 0});
    world->MainCamera = camGo->AddComponent<engine::Camera>();
    auto parent = engine::GameObject::Create("parent");
    auto board = engine::GameObject::Create("board", parent->transform());
    // A pitch of 20 degrees is set beforehand, so the test can tell that the turn leaves it alone
    // although the camera stands 5 units higher.
    board->transform()->SetLocalEulerAngles({20, 0, 0});
    auto look = board->AddComponent<LookAtCamera>();
    look->mode = LookAtMode::LockExcepY;
    rt.Frames(2, 0.02f);
    ASSERT_TRUE(look->tempobject);
    const engine::Vector3 e = board->transform()->localEulerAngles();
    EXPECT_NEAR(e.x, 20, 0.01f);
    // The camera is at x = 10, z = 0 and the board at the origin, so the direction on the ground
    // is +x, a yaw of 90 degrees from +z.
    EXPECT_NEAR(e.y, 90, 0.5f) << "faces +x where the camera is";
    // The helper object exists only while the component is enabled; one frame is allowed for it to
    // go.
    look->SetEnabled(false);
    rt.Frames(1, 0.02f);
    EXPECT_FALSE(look->tempobject);
}

}  // namespace
