// The celebration overlay on the virtual clock: particle overlays kept by name and replayed, the
// result banner (a new one cancels the closing steps of the one before), the number text and the
// camp stamp, and the messages that reach it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/FrameTimerHeap.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/template/Template.h"
#include "uikit/TweenAlpha.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"
#include "world/effects/overlay/EffectManager.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityManager.h"

namespace {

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
    void TearDown() override {
        EntityAssetLoader::ClearTemplates();
        EntityManager::SetCurrent(nullptr);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            Tavik::Util::FrameTimerHeap::Tick();
            rt.Frames(1, 0.02f);
        }
    }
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
    const size_t children = m->particleParent->childCount();
    m->ProcessEvent(msg);
    Frames(3);
    EXPECT_EQ(m->effectUI["ui_lizituowei_01"], first);
    EXPECT_EQ(m->particleParent->childCount(), children);
    // The trail ends itself once its flight is over.
    Frames(80);
    EXPECT_FALSE(first->activeSelf());
}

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

TEST_F(EffectOverlay, NumberTextAndCampStamp) {
    EXPECT_EQ(EffectManager::NumText(305), "t3t0t5");
    EXPECT_EQ(EffectManager::NumText(-12), "t-t1t2");
    auto num = MsgOneParam<int>(uint16_t(PadEffectEvents::ShowNumEffect), 305);
    m->ProcessEvent(num);
    EXPECT_EQ(m->NumLab->text(), "t3t0t5");
    EXPECT_TRUE(m->NumLab->gameObject()->activeSelf());
    Frames(85);
    EXPECT_FALSE(m->NumLab->gameObject()->activeSelf()) << "hidden after 1.6 s";
    m->ShowCampEffect(0);
    EXPECT_EQ(m->CampSprite->spriteName(), "正");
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
    Frames(86);  // just past 1.7 s: the burst has begun
    ASSERT_TRUE(bomb->activeSelf());
    auto fade = bomb->GetComponent<TweenAlpha>();
    ASSERT_TRUE(fade);
    EXPECT_FLOAT_EQ(fade->from, 0.4f);
    EXPECT_FLOAT_EQ(fade->to, 1.0f);
}

}  // namespace
