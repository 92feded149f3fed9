// The celebration overlay on the virtual clock: particle overlays kept by name and replayed, the
// result banner (a new one cancels the closing steps of the one before), the number text and the
// camp stamp, and the messages that reach it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <typeindex>

#include "ShippedFonts.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/FrameTimerHeap.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/scene/SceneManager.h"
#include "engine/template/Template.h"
#include "hotfix/FillSlot.h"
#include "uikit/TweenAlpha.h"
#include "uikit/TweenPosition.h"
#include "uikit/TweenScale.h"
#include "uikit/UISpriteAnimation.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/overlay/EffectManager.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityManager.h"

namespace {

// Plays the overlay's effects through ProcessEvent and its Show methods, then checks which objects
// are active after a given number of frames. The fixture builds a small overlay by hand, with its
// widgets bound while the root is inactive, and registers one particle template for the loader.
// Timed steps depend on the timer heap as well as the engine clock, so Frames advances both. The
// last test stands outside the fixture and loads the overlay from the map scene file, to check
// that its widgets are bound there.
class EffectOverlay : public ::testing::Test {
protected:
    void SetUp() override {
        EntityManager::SetCurrent(&em);
        EntityAssetLoader::AddTemplate(
            "particle", "ui_lizituowei_01",
            engine::Template::Parse(R"({"root": {"name": "ui_lizituowei_01", "components": [{"type": "EffectControl"}]}})",
                                    "ui_lizituowei_01"));
        root = engine::GameObject::Create("EffectManager");
        root->SetActive(false);
        m = root->AddComponent<EffectManager>();
        m->particleParent = engine::GameObject::Create("particles", root->transform())->transform();
        m->parent = engine::GameObject::Create("banner", root->transform());
        m->parent->SetActive(false);
        m->animationSprite = engine::GameObject::Create("sprite", m->parent->transform())->AddComponent<UISprite>();
        m->NumLab = engine::GameObject::Create("num", root->transform())->AddComponent<UILabel>();
        auto camp = engine::GameObject::Create("camp", root->transform());
        m->CampParent = camp;
        m->CampSprite = engine::GameObject::Create("stamp", camp->transform())->AddComponent<UISprite>();
        root->SetActive(true);
    }
    // Clears the loader's templates and the current manager pointer, which outlive a test; em is a
    // member and is destroyed with the fixture.
    void TearDown() override {
        EntityAssetLoader::ClearTemplates();
        EntityManager::SetCurrent(nullptr);
    }
    // Ticks the timer heap once before each engine frame of 0.02 s, so n frames stand for n * 0.02
    // s: 50 frames make 1 s.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Tavik::Util::FrameTimerHeap::Tick();
            rt.Frames(1, 0.02f);
        }
    }
    // Declared first, so the runtime is built before the entity manager and the object references
    // and is destroyed after them.
    engine::testing::RuntimeFixture rt;
    EntityManager em;
    engine::Ref<engine::GameObject> root;
    engine::Ref<EffectManager> m;
};

TEST_F(EffectOverlay, AKeptParticleOverlayIsReplayedNotSpawnedAgain) {
    auto msg = MsgOneParam<std::string>(uint16_t(PadEffectEvents::LoadShowEffect), "ui_lizituowei_01");
    m->ProcessEvent(msg);
    Frames(3);
    ASSERT_EQ(m->effectUI.count("ui_lizituowei_01"), 1u);
    engine::Ref<engine::GameObject> first = m->effectUI["ui_lizituowei_01"];
    EXPECT_TRUE(first->activeSelf());
    // Taken before the second message: a replay must leave this number unchanged, while a second
    // spawn would add a child.
    const size_t children = m->particleParent->childCount();
    m->ProcessEvent(msg);
    Frames(3);
    EXPECT_EQ(m->effectUI["ui_lizituowei_01"], first);
    EXPECT_EQ(m->particleParent->childCount(), children);
    // The trail ends itself once its flight is over.
    Frames(80);
    EXPECT_FALSE(first->activeSelf());
}

// The second banner starts at 1.0 s, so its own close is due at 2.4 s. The frames add up to 50 +
// 25 + 46 = 121, or 2.42 s, just past that.
TEST_F(EffectOverlay, ANewBannerCancelsTheClosingStepsOfTheOneBefore) {
    m->ShowEffect("胜利", true, false);
    EXPECT_TRUE(m->parent->activeSelf());
    Frames(50);  // 1.0 s
    m->ShowEffect("胜利", true, false);
    Frames(25);  // 1.5 s: the first banner's close at 1.4 s was cancelled
    EXPECT_TRUE(m->parent->activeSelf());
    Frames(46);  // past 1.4 s after the second
    EXPECT_FALSE(m->parent->activeSelf());
}

// A job-transfer banner: its timed steps run by name after their delays, the second star starts
// the new-skill animation, whose empty ShowSkillPad step comes 0.5 s later and whose close 1.5 s.
TEST_F(EffectOverlay, TimedStepsRunByNameAndTheTransferBannerStartsTheNewSkillAnimation) {
    m->AnimParent = engine::GameObject::Create("newskill", root->transform());
    m->AnimParent->SetActive(false);
    std::vector<std::pair<std::string, float>> seen;
    const std::string prefix = "__EffectManager__";
    for (const char* step : {"ShowStar1", "HideStar1", "ShowSkillPad"}) {
        const std::string name = step;
        // Fills the slot named after the step, for example
        // __EffectManager__ShowStar1_Void__Delegate, with a recorder. The name is captured by
        // value because the loop variable is gone by the time the step runs.
        ASSERT_TRUE((hotfix::FillSlot<void(void*)>(prefix + name + "_Void__Delegate", [&seen, name](void*) {
            seen.emplace_back(name, engine::Time().time());
        })));
    }
    const float start = engine::Time().time();
    m->ShowEffect("转职成功", true, false);
    Frames(28);  // 0.56 s
    EXPECT_FALSE(m->AnimParent->activeSelf());
    Frames(4);  // 0.64 s
    EXPECT_TRUE(m->AnimParent->activeSelf()) << "the second star starts the new-skill animation";
    Frames(50);  // 1.64 s
    EXPECT_TRUE(m->AnimParent->activeSelf());
    Frames(30);  // 2.24 s
    EXPECT_FALSE(m->AnimParent->activeSelf());
    EXPECT_FALSE(m->parent->activeSelf());
    // The recorders refer to the local list, so the slots are emptied before the size check, which
    // leaves the test when it fails.
    for (const char* step : {"ShowStar1", "HideStar1", "ShowSkillPad"}) hotfix::ClearSlot(prefix + step + "_Void__Delegate");
    ASSERT_EQ(seen.size(), 3u);
    // ShowSkillPad belongs to the new-skill animation: that starts with the second star at about
    // 0.6 s, and 0.6 + 0.5 gives 1.1 s.
    const std::pair<const char*, float> want[] = {{"ShowStar1", 0.2f}, {"HideStar1", 1.0f}, {"ShowSkillPad", 1.1f}};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(seen[i].first, want[i].first);
        EXPECT_NEAR(seen[i].second - start, want[i].second, 0.03f) << want[i].first;
    }
    // The same banner for equipment starts no new-skill animation.
    m->ShowEffect("转职成功", true, true);
    // 40 frames are 0.8 s, enough to pass the 0.6 s mark at which the first banner started the
    // animation.
    Frames(40);
    EXPECT_FALSE(m->AnimParent->activeSelf());
}

TEST_F(EffectOverlay, NumberTextAndCampStamp) {
    // A t goes in front of every character, the minus sign included, so -12 becomes t- t1 t2
    // without the spaces.
    EXPECT_EQ(EffectManager::NumText(305), "t3t0t5");
    EXPECT_EQ(EffectManager::NumText(-12), "t-t1t2");
    auto num = MsgOneParam<int>(uint16_t(PadEffectEvents::ShowNumEffect), 305);
    m->ProcessEvent(num);
    EXPECT_EQ(m->NumLab->text(), "t3t0t5");
    EXPECT_TRUE(m->NumLab->gameObject()->activeSelf());
    // 85 frames are 1.7 s, just over the 1.6 s the number stays up.
    Frames(85);
    EXPECT_FALSE(m->NumLab->gameObject()->activeSelf()) << "hidden after 1.6 s";
    m->ShowCampEffect(0);
    EXPECT_EQ(m->CampSprite->spriteName(), "正");
    // No frame runs between the two calls, so the second stamp replaces the first while that one
    // is still showing.
    m->ShowCampEffect(2);
    EXPECT_EQ(m->CampSprite->spriteName(), "邪");
    Frames(115);
    EXPECT_FALSE(m->CampParent->activeSelf());
}

TEST_F(EffectOverlay, TheCampBurstFadesInFromItsOwnStartAlpha) {
    auto bomb = engine::GameObject::Create("bomb", m->CampParent->transform());
    auto sprite = bomb->AddComponent<UISprite>();
    sprite->SetAlpha(0.9f);  // what an earlier burst left
    bomb->SetActive(false);
    m->BombObj = bomb;
    m->ShowCampEffect(1);
    // The test adds no TweenAlpha to the burst, so the one found below was put there when the
    // burst began.
    Frames(86);  // just past 1.7 s: the burst has begun
    ASSERT_TRUE(bomb->activeSelf());
    auto fade = bomb->GetComponent<TweenAlpha>();
    ASSERT_TRUE(fade);
    // The fade must start from 0.4 and not from the 0.9 the sprite was left with, or a repeated
    // burst would hardly fade in.
    EXPECT_FLOAT_EQ(fade->from, 0.4f);
    EXPECT_FLOAT_EQ(fade->to, 1.0f);
}

// The map scene's own overlay: its template binds every widget the overlay plays, and the
// level-up banner's stars and the camp stamp's sparkle come up on their times.
TEST(EffectOverlayTemplate, TheMapScenesOverlayBindsItsStarsTweensBurstAndNewSkillAnimation) {
    engine::testing::RuntimeFixture rt;
    const engine::AssetResolver previous = world_effects_test::ResolveShippedFonts();
    // The scene is looked up under CORV_SOURCE_DIR, or under the working directory if that is not
    // set. If the file cannot be read the text stays empty, and parsing it throws.
    const char* src = std::getenv("CORV_SOURCE_DIR");
    std::ifstream in(std::filesystem::path(src ? src : ".") / "assets/scenes/Map.json");
    std::stringstream text;
    text << in.rdbuf();
    const nlohmann::json scene = nlohmann::json::parse(text.str());
    // Only the overlay's root is taken from the scene, so the test loads nothing else of the map;
    // the check below demands exactly one such root.
    nlohmann::json roots = nlohmann::json::array();
    for (const auto& r : scene["roots"])
        if (r["name"] == "EffectManager") roots.push_back(r);
    ASSERT_EQ(roots.size(), 1u);
    const std::string part = nlohmann::json{{"roots", roots}}.dump();
    // The source captures the scene text by value, so it does not depend on this test's locals,
    // and returns nullopt for other scene names.
    engine::SceneManager::AddSceneSource([part](std::string_view name) -> std::optional<engine::SceneText> {
        if (name != "MapOverlay") return std::nullopt;
        return engine::SceneText{part, "memory:MapOverlay"};
    });
    ASSERT_TRUE(engine::SceneManager::LoadScene("MapOverlay"));
    rt.Frames(1);
    EffectManager* m = EffectManager::Instance();
    ASSERT_NE(m, nullptr);
    EXPECT_TRUE(m->star1 && m->star2 && m->tsLevelUp && m->tpLevelUp && m->LevelUpStar1 && m->LevelUpStar2);
    EXPECT_TRUE(m->NumShowEffect && m->StarEffect && m->BombObj && m->BombStar && m->AnimParent && m->Anim);
    m->ShowLevelUp();
    // Does the same as the fixture's Frames, which a plain TEST cannot reach.
    auto frames = [&rt](int n) {
        for (int i = 0; i < n; ++i) {
            Tavik::Util::FrameTimerHeap::Tick();
            rt.Frames(1, 0.02f);
        }
    };
    frames(10);
    EXPECT_FALSE(m->LevelUpStar1->gameObject()->activeSelf()) << "the first star comes after 0.4 s";
    // 10 + 12 frames are 0.44 s, just past the star's 0.4 s; the check before was made at 0.2 s.
    frames(12);
    EXPECT_TRUE(m->LevelUpStar1->gameObject()->activeSelf());
    m->ShowCampEffect(0);
    frames(1);
    EXPECT_TRUE(m->StarEffect->gameObject()->activeSelf()) << "the stamp's sparkle plays with it";
    // The floating number's label draws its "t" digit keys with its bitmap font.
    m->ShowNumEffect(305);
    ASSERT_TRUE(m->NumLab);
    // The label stores the key string, while the reading shows what the font draws for it: each t
    // key comes out as one digit.
    EXPECT_EQ(m->NumLab->DumpDetails(), "label \"t3t0t5\" reads \"305\"");
    engine::SetAssetResolver(previous);
}

}  // namespace
