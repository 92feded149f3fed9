// The skill panel's show stage on the virtual clock: the combo's steps and their key lights,
// the pending hit's delay in fixed steps, the flash's time, and the events it listens to only
// while it is set up.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "common/GameEvents.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/RuntimeFixture.h"
#include "world/skills/CombInfo.h"
#include "world/skills/stage/SkillSceneManager.h"

namespace {

// Each test gets a fresh scene object carrying the stage component, and a listener on ShowCombBtn
// that records what the stage lights and on which frame. The tests drive the stage by direct calls
// or events, advance frames through rt, then read the record or the stage's own fields.
class SkillStage : public ::testing::Test {
protected:
    void SetUp() override {
        go = engine::GameObject::Create("SkillScene");
        stage = go->AddComponent<SkillSceneManager>();
        keys_ = GameCallBack<std::string, float>([this](std::string key, float seconds) {
            lit.emplace_back(engine::Time().frameCount(), key + ":" + std::to_string(int(seconds * 1000)));
        });
        GameEvents::AddGameEvent(eGameEventTypes::ShowCombBtn, keys_);
    }
    void TearDown() override {
        // The callback captures this fixture, so it has to be unsubscribed before the fixture
        // dies, or a later ShowCombBtn would write into a dead lit.
        GameEvents::RemoveGameEvent(eGameEventTypes::ShowCombBtn, keys_);
        engine::DestroyImmediate(go);
    }
    struct Step {
        const char* key;
        int32_t skill;
        int32_t castMs;
    };
    static CombInfo Combo(std::vector<Step> steps) {
        CombInfo c;
        c.Id = 9;
        for (const Step& s : steps) {
            ::CombSkillInfo step;
            step.KeyCode = s.key;
            step.SkId = s.skill;
            step.CasterTime = s.castMs;
            c.CombSkillInfo.push_back(step);
        }
        return c;
    }

    // Declared first, so it is built before the handles below and destroyed after them.
    engine::testing::RuntimeFixture rt;
    engine::Ref<engine::GameObject> go;
    engine::Ref<SkillSceneManager> stage;
    std::vector<std::pair<int, std::string>> lit;  // frame, key:cast ms
    GameCallBack<std::string, float> keys_;
};

TEST_F(SkillStage, AComboPlaysItsStepsAfterEachCastTimeAndTheGap) {
    CombInfo combo = Combo({{"A", 1001, 800}, {"S", 1101, 600}, {"D", 1201, 1000}});
    ASSERT_EQ(combo.CombSkillInfo.size(), 3u);
    const int start = engine::Time().frameCount();
    stage->CheckUseComb(&combo);
    EXPECT_TRUE(lit.empty()) << "the first step waits for the next frame";
    // 200 frames are 4 s. The last key is due near frame 1 + 75 + 65 = 141, so the run leaves room
    // for all three.
    rt.Frames(200);
    ASSERT_EQ(lit.size(), 3u);
    EXPECT_EQ(lit[0].second, "A:800");
    EXPECT_EQ(lit[1].second, "S:600");
    EXPECT_EQ(lit[2].second, "D:1000");
    EXPECT_EQ(lit[0].first, start + 1);
    // 0.8 s + 0.7 s = 75 frames of 0.02 s; then 0.6 s + 0.7 s = 65 (a float sum of 0.02 s
    // steps may reach the mark one frame late).
    EXPECT_NEAR(lit[1].first - lit[0].first, 75, 1);
    EXPECT_NEAR(lit[2].first - lit[1].first, 65, 1);
    // D's own cast and gap would take another 85 frames, to about 226, past the 200 run here. The
    // combo therefore ends when its last key lights, without waiting out that step.
    EXPECT_FALSE(stage->_combCheck) << "the combo ends with its last step";
}

TEST_F(SkillStage, AStepOfTwoKeysLightsBoth) {
    // The key code is read letter by letter: "AD" raises one event for A and one for D, both with
    // the whole step's cast time.
    CombInfo combo = Combo({{"AD", 1001, 500}});
    stage->CheckUseComb(&combo);
    rt.Frames(2);
    ASSERT_EQ(lit.size(), 2u);
    EXPECT_EQ(lit[0].second, "A:500");
    EXPECT_EQ(lit[1].second, "D:500");
}

TEST_F(SkillStage, NoComboPlaysNothing) {
    stage->CheckUseComb(static_cast<CombInfo*>(nullptr));
    rt.Frames(10);
    EXPECT_TRUE(lit.empty());
    EXPECT_TRUE(stage->combCacheList.empty());
}

TEST_F(SkillStage, APendingHitLandsWhenTheFixedStepsReachItsDelay) {
    stage->_check = true;
    stage->_delayTm = 0.5f;
    stage->_baseId = 1001;
    // 24 steps add up to 0.48 s, just short of the 0.5 s delay, so the hit must still be pending
    // here.
    rt.Frames(24);
    EXPECT_TRUE(stage->_check);
    rt.Frames(1);
    EXPECT_FALSE(stage->_check) << "25 fixed steps of 0.02 s";
}

TEST_F(SkillStage, TwoFlashesShowOneFlashThatLastsFromTheSecond) {
    engine::Ref<engine::GameObject> flash = engine::GameObject::Create("chongping_eff", go->transform());
    flash->SetActive(false);
    stage->ChongPingEff = flash;
    stage->ShowChongPingEff();
    EXPECT_TRUE(flash->activeSelf());
    rt.Frames(15);  // 0.3 s
    // The second call restarts the time. The flash lasts between 0.4 s and 0.52 s (20 to 26
    // frames) from here; had the first call's time still counted, it would be dark by the next
    // check but one, 0.7 s after the first call.
    stage->ShowChongPingEff();
    EXPECT_TRUE(flash->activeSelf());
    rt.Frames(20);
    EXPECT_TRUE(flash->activeSelf()) << "0.4 s after the second";
    rt.Frames(6);
    EXPECT_FALSE(flash->activeSelf());
}

TEST_F(SkillStage, ListensToTheSkillEventsOnlyWhileSetUp) {
    // Sent before InitScene, so the stage is not subscribed yet and lastSkId keeps its 0.
    GameEvents::TriggerCheckEvent<int32_t>(eGameEventTypes::UseSkill, 1001);
    EXPECT_EQ(stage->lastSkId, 0);
    stage->InitScene("skillland");  // no such scene loaded: no models, still listening
    EXPECT_TRUE(stage->_done);
    CombInfo combo = Combo({{"S", 1101, 600}});
    GameEvents::TriggerCheckEvent<CombInfo*>(eGameEventTypes::UseCombSkill, &combo);
    rt.Frames(2);
    EXPECT_EQ(lit.size(), 1u);
    // Disable drops the subscriptions and sets _first again. The same combo event sent afterwards
    // adds no key, so the count stays at the one lit before.
    stage->Disable();
    EXPECT_TRUE(stage->_first) << "the next opening sets the stage up again";
    GameEvents::TriggerCheckEvent<CombInfo*>(eGameEventTypes::UseCombSkill, &combo);
    rt.Frames(2);
    EXPECT_EQ(lit.size(), 1u);
}

}  // namespace
