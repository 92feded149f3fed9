// Effect template parts on the virtual clock: quality levels and play speed of the effect
// control, the procedural scale of mesh effects, the periodic replay and the stacked layers.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "world/effects/EffectControl.h"
#include "world/effects/EffectTemplateParts.h"
#include "world/effects/SimulateTimeScaleControll.h"

namespace {

class EffectParts : public ::testing::Test {
protected:
    engine::Ref<engine::GameObject> Child(engine::Ref<engine::GameObject> parent, const char* name) {
        return engine::GameObject::Create(name, parent->transform());
    }
    engine::testing::RuntimeFixture rt;
};

TEST_F(EffectParts, QualityLevelsShowTheirListsAndDisableRestoresThem) {
    struct C {
        int level;
        bool l1, l2, l3;
    } cases[] = {{1, true, false, false}, {2, true, true, false}, {3, true, true, true}, {0, true, true, true},
                 {4, true, true, true}};
    for (const C& c : cases) {
        auto root = engine::GameObject::Create("fx");
        root->SetActive(false);
        auto a = Child(root, "a"), b = Child(root, "b"), d = Child(root, "d");
        auto control = root->AddComponent<EffectControl>();
        control->Level_1Objs = {a};
        control->Level_2objs = {b, {}};
        control->Level_3objs = {d};
        control->SetParticleLevel(c.level);
        root->SetActive(true);
        EXPECT_EQ(a->activeSelf(), c.l1) << c.level;
        EXPECT_EQ(b->activeSelf(), c.l2) << c.level;
        EXPECT_EQ(d->activeSelf(), c.l3) << c.level;
        root->SetActive(false);
        EXPECT_TRUE(a->activeSelf() && b->activeSelf() && d->activeSelf()) << c.level;
    }
}

class OwnTime : public SimulateTimeScaleControllBase {};

TEST_F(EffectParts, PlaySpeedReachesAnimatorsParticlesAndOwnTimeScripts) {
    auto root = engine::GameObject::Create("fx");
    auto anim = Child(root, "anim")->AddComponent<engine::Animator>();
    auto ps = Child(root, "ps")->AddComponent<engine::ParticleSystem>();
    auto script = Child(root, "script")->AddComponent<OwnTime>();
    auto control = root->AddComponent<EffectControl>();
    EXPECT_TRUE(control->CollectSpeedableObject());
    EXPECT_FALSE(control->CollectSpeedableObject()) << "nothing new";
    control->ChangePlaySpeed(0.5f);
    EXPECT_FLOAT_EQ(anim->speed, 0.5f);
    EXPECT_FLOAT_EQ(ps->main.simulationSpeed, 0.5f);
    EXPECT_FLOAT_EQ(script->TimeSpeed(), 0.5f);
}

TEST_F(EffectParts, CurveScaleKeepsTheTemplateScaleAndTheDelayReArms) {
    auto go = engine::GameObject::Create("ring");
    go->transform()->SetLocalScale({1, 2, 3});
    go->AddComponent<engine::MeshRenderer>();
    auto part = go->AddComponent<EffectControWithPartical>();
    part->DeltaTime = 0.5f;
    part->isLoop = false;
    part->lifetime = 1;
    part->angleSpeedZoom = 90;
    rt.Frames(1, 0.02f);  // started
    go->SetActive(false);
    go->SetActive(true);
    for (int i = 0; i < 24; ++i) part->Step(0.02f);
    EXPECT_EQ(part->timeCount, 0) << "still in its start delay";
    for (int i = 0; i < 80; ++i) part->Step(0.02f);
    const engine::Vector3 s = go->transform()->localScale();
    EXPECT_NEAR(s.x, 1, 1e-4);
    EXPECT_NEAR(s.y, 2, 1e-4);
    EXPECT_NEAR(s.z, 3, 1e-4);
    EXPECT_GE(part->timeCount, 1.0f) << "without a loop it stays at its end";
    // Disabled it goes back to its template pose and re-arms its delay when enabled again.
    go->SetActive(false);
    EXPECT_EQ(part->timeCount, 0);
    go->SetActive(true);
    EXPECT_FLOAT_EQ(part->deltaTime, 0.5f);
}

TEST_F(EffectParts, CoreParticleShowsTwoSecondsOfEveryThree) {
    auto go = engine::GameObject::Create("auto");
    auto core = Child(go, "core");
    auto play = go->AddComponent<AutoPlayParticle>();
    play->coreParticle = core;
    play->autoPlayTime = 3;
    play->autoDieTime = 2;
    rt.Frames(1, 0.02f);
    rt.Frames(101, 0.02f);  // 2 s after start: the first hide
    EXPECT_FALSE(core->activeSelf());
    rt.Frames(51, 0.02f);  // past 3 s: played again
    EXPECT_TRUE(core->activeSelf());
    rt.Frames(98, 0.02f);  // under 2 s later: still shown
    EXPECT_TRUE(core->activeSelf());
    rt.Frames(3, 0.02f);  // 2 s after the replay: hidden
    EXPECT_FALSE(core->activeSelf());
}

TEST_F(EffectParts, StackCountShowsThatManyLayers) {
    auto go = engine::GameObject::Create("stacks");
    auto start = Child(go, "start");
    auto layers = go->AddComponent<AutoPlayParticleSuperposed>();
    layers->StartGameObject = start;
    for (int i = 0; i < 3; ++i) layers->allParticleSuperposeds.push_back(Child(go, "layer"));
    struct C {
        int n, shown;
    } cases[] = {{0, 0}, {2, 2}, {5, 3}};
    for (const C& c : cases) {
        layers->PlayParticleSuperposed(c.n);
        int shown = 0;
        for (const auto& l : layers->allParticleSuperposeds) shown += l->activeSelf();
        EXPECT_EQ(shown, c.shown) << c.n;
    }
    layers->InitData();
    for (const auto& l : layers->allParticleSuperposeds) EXPECT_FALSE(l->activeSelf());
    EXPECT_TRUE(start->activeSelf());
}

}  // namespace
