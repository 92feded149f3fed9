// Effect template parts on the virtual clock: quality levels and play speed of the effect
// control, the procedural scale of mesh effects, the periodic replay and the stacked layers.
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/media/ParticleSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/template/Template.h"
#include "world/effects/EffectControl.h"
#include "world/effects/EffectTemplateParts.h"
#include "world/effects/ParticleReShowActive.h"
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

// A ground ring as its template ships it: the per-axis scale curves and the colour over its
// lifetime come from the template, and the colour reaches the renderer's material.
TEST_F(EffectParts, CurvesAndColourOverLifetimeComeFromTheTemplate) {
    auto t = engine::Template::Parse(R"({"root": {"name": "ring", "scale": [1, 2, 3], "components": [
        {"type": "MeshRenderer"},
        {"type": "EffectControWithPartical", "fields": {"lifetime": 1, "isLoop": false, "angleSpeedZoom": 0,
          "scaleX": [{"time": 0, "value": 2}, {"time": 1, "value": 2}],
          "scaleZ": [{"time": 0, "value": 0.5}, {"time": 1, "value": 0.5}],
          "ColorLifetime": {"colorKeys": [{"color": [1, 0, 0], "time": 0}, {"color": [0, 0, 1], "time": 1}],
                            "alphaKeys": [{"alpha": 1, "time": 0}, {"alpha": 0, "time": 1}]}}}]}})",
                                     "ring.prefab.json");
    ASSERT_TRUE(t);
    auto go = t->Instantiate();
    ASSERT_TRUE(go);
    auto mesh = go->GetComponent<engine::MeshRenderer>();
    mesh->SetSharedMaterials({std::make_shared<engine::Material>(engine::Shader::FindOrCreate("Std"))});
    auto part = go->GetComponent<EffectControWithPartical>();
    ASSERT_TRUE(part);
    EXPECT_FLOAT_EQ(part->scaleX.Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(part->scaleY.Evaluate(0.5f), 1) << "an axis the template leaves out keeps its factor 1";
    rt.Frames(1, 0.02f);  // started; its first step, at time 0, puts the scale at the curves' start
    part->Step(0.02f);
    engine::Vector3 s = go->transform()->localScale();
    EXPECT_NEAR(s.x, 2, 1e-4);
    EXPECT_NEAR(s.y, 2, 1e-4);
    EXPECT_NEAR(s.z, 1.5f, 1e-4);
    engine::Color c = mesh->material()->GetColor("_Color");
    EXPECT_GT(c.r, 0.95f);  // red at the start of the run
    EXPECT_LT(c.b, 0.05f);
    while (part->timeCount < 0.75f) part->Step(0.02f);
    c = mesh->material()->GetColor("_Color");
    EXPECT_LT(c.r, 0.35f);
    EXPECT_GT(c.b, 0.65f);
    EXPECT_LT(c.a, 0.35f);
}

// The blinking child follows the component's own state: a child switched on by someone else
// in between is not hidden at the next switch (that one shows it), and the state survives a
// re-enable.
TEST_F(EffectParts, TheBlinkFollowsItsOwnShowState) {
    auto go = engine::GameObject::Create("blink");
    go->SetActive(false);
    auto child = Child(go, "child");
    auto blink = go->AddComponent<ParticleReShowActive>();
    blink->HideTime = 0.5f;
    blink->ChildParticle = child;
    go->SetActive(true);
    EXPECT_TRUE(blink->showtype);
    rt.Frames(30, 0.02f);  // 0.6 s: the first switch hides it
    EXPECT_FALSE(child->activeSelf());
    EXPECT_FALSE(blink->showtype);
    child->SetActive(true);  // switched on from outside
    rt.Frames(25, 0.02f);    // the second switch shows it, whatever the child was
    EXPECT_TRUE(child->activeSelf());
    EXPECT_TRUE(blink->showtype);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(blink->showtype) << "kept across enables";
    rt.Frames(30, 0.02f);
    EXPECT_FALSE(child->activeSelf());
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
