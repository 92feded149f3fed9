// Bullets of skill effects: the settings' collision event and destroy callback, the plain
// mover, the wiring of a placed skill effect (targets, layers, hit filter) and the two
// projectile flights, all on the virtual clock.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/effects/EffectSettings.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "world/combat/SkillEffectManager.h"
#include "world/effects/ProjectileBehaviours.h"
#include "world/effects/bullets/SkillBulletHits.h"
#include "world/entity/controller/BaseController.h"

using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// The physics state is static, so it is reset after each test; otherwise a wall of one test could
// stop a bullet of the next.
class Bullets : public ::testing::Test {
protected:
    void TearDown() override { engine::Physics::Reset(); }

    // A wall of the given layer across the z axis at z.
    static Ref<GameObject> Wall(float z, int layer = 0) {
        Ref<GameObject> w = GameObject::Create("wall");
        w->SetLayer(layer);
        w->transform()->SetPosition({0, 0, z});
        auto box = w->AddComponent<engine::BoxCollider>();
        box->size = {20, 20, 0.2f};
        return w;
    }
    // An effect object with settings and its "Target" child.
    static Ref<GameObject> Effect() {
        // Handed back inactive, so that a test can fill the settings and wire the effect before
        // its first activation. The child's name matters, as the wiring looks for "Target".
        Ref<GameObject> fx = GameObject::Create("fx");
        fx->SetActive(false);
        fx->AddComponent<engine::EffectSettings>();
        GameObject::Create("Target", fx->transform());
        return fx;
    }

    engine::testing::RuntimeFixture rt;
};

TEST_F(Bullets, AHandlerRemovedByIdNoLongerHearsHitsAndTheDestroyCallbackRunsOncePerUse) {
    Ref<GameObject> fx = Effect();
    auto s = fx->GetComponent<engine::EffectSettings>();
    int first = 0, second = 0, destroyed = 0;
    // The id returned here removes this handler alone: the first hit reaches both handlers, the
    // second only the other one, giving 1 and 2.
    const int a = s->AddCollisionEnter([&](engine::EffectSettings*, const engine::CollisionInfo&) { ++first; });
    s->AddCollisionEnter([&](engine::EffectSettings*, const engine::CollisionInfo&) { ++second; });
    s->OnCollisionHandler(engine::CollisionInfo{});
    s->RemoveCollisionEnter(a);
    s->OnCollisionHandler(engine::CollisionInfo{});
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
    // Turning the object off is what runs the callback, and running it uses it up; a reused effect
    // has to be given a new one.
    s->DestroyCallback = [&] { ++destroyed; };
    fx->SetActive(true);
    fx->SetActive(false);
    fx->SetActive(true);
    fx->SetActive(false);
    EXPECT_EQ(destroyed, 1);
}

TEST_F(Bullets, TheMoverStopsAtTheFirstAcceptedWallUnlessHitThrough) {
    struct Case {
        bool hitThrough;
        int expectedHits;
    };
    for (Case c : {Case{false, 1}, Case{true, 2}}) {
        Ref<GameObject> near = Wall(3), far = Wall(6);
        Ref<GameObject> fx = GameObject::Create("fx");
        fx->SetActive(false);
        auto s = fx->AddComponent<engine::EffectSettings>();
        // At speed 10 the 9 units take 0.9 s, well within the 2 s run below, and the walls at 3
        // and 6 both lie on the way. The object ends inactive in both cases, whether a wall or the
        // end of its distance stopped it.
        s->MoveSpeed = 10;
        s->MoveDistance = 9;
        s->IsHitThrough = c.hitThrough;
        fx->AddComponent<engine::EffectSettingsMover>();
        int hits = 0;
        s->AddCollisionEnter([&](engine::EffectSettings*, const engine::CollisionInfo& info) {
            EXPECT_FALSE(info.useSetTarget);
            EXPECT_TRUE(info.Hit.collider);
            ++hits;
        });
        fx->SetActive(true);
        rt.Frames(100, 0.02f);
        EXPECT_EQ(hits, c.expectedHits) << c.hitThrough;
        EXPECT_FALSE(fx->activeSelf());
        near->SetActive(false);
        far->SetActive(false);
    }
}

TEST_F(Bullets, WiringAimsAtTheTargetChildWhenTheListIsEmptyAndLeavesCleanOnDestroy) {
    Ref<GameObject> fx = Effect();
    auto s = fx->GetComponent<engine::EffectSettings>();
    auto d = std::make_shared<SkillEffectData>();
    d->EffectMoveType = MoveType::BulletWithTargets;
    d->EffectTargetType = TargetType::Self;
    d->TargetPosition = {1, 2, 3};
    // The record names no target of its own, so the child fills both the settings' list and the
    // record's TargetObject.
    ASSERT_TRUE(SkillBulletHits::WireBullet(d, *fx));
    ASSERT_EQ(s->Targets.size(), 1u);
    EXPECT_EQ(s->Targets[0], fx->transform()->Find("Target"));
    EXPECT_EQ(d->TargetObject, fx->transform()->Find("Target"));
    EXPECT_EQ(s->TargetPosition, Vector3(1, 2, 3));
    // Aimed at Self, the bullet can hit layer 22 only; aimed at Other, as in the hit filter test,
    // its mask is -1, which is every layer.
    EXPECT_EQ(s->LayerMask, 1 << 22);
    EXPECT_FALSE(s->IsHitThrough);
    fx->SetActive(true);
    fx->SetActive(false);
    EXPECT_TRUE(s->Targets.empty());
}

// Each object lacks one of the two things needed: bare has the child but no settings, noChild the
// settings but no child.
TEST_F(Bullets, WiringCancelsAnEffectWithoutSettingsOrTargetChild) {
    auto d = std::make_shared<SkillEffectData>();
    d->EffectMoveType = MoveType::Bullet;
    Ref<GameObject> bare = GameObject::Create("bare");
    GameObject::Create("Target", bare->transform());
    EXPECT_FALSE(SkillBulletHits::WireBullet(d, *bare));
    Ref<GameObject> noChild = GameObject::Create("nochild");
    noChild->AddComponent<engine::EffectSettings>();
    EXPECT_FALSE(SkillBulletHits::WireBullet(d, *noChild));
}

TEST_F(Bullets, TheHitFilterOfBulletsAtOthersSkipsNpcsProtectedAreasAndTheCaster) {
    Ref<GameObject> casterGo = GameObject::Create("caster");
    auto caster = casterGo->AddComponent<BaseController>();
    caster->CacheTrans = casterGo->transform();
    caster->ObType = eObjectType::Monster;
    caster->IsInitial = true;
    Ref<GameObject> fx = Effect();
    auto d = std::make_shared<SkillEffectData>();
    d->Src = caster;
    d->EffectMoveType = MoveType::Bullet;
    d->EffectTargetType = TargetType::Other;
    d->SkillID = 0;
    ASSERT_TRUE(SkillBulletHits::WireBullet(d, *fx));
    auto s = fx->GetComponent<engine::EffectSettings>();
    EXPECT_EQ(s->LayerMask, -1);
    ASSERT_TRUE(s->UseHitCheck);
    auto hitOn = [](Ref<GameObject> g) {
        engine::RaycastHit h;
        h.collider = g->GetOrAddComponent<engine::BoxCollider>();
        return h;
    };
    struct Case {
        int layer;
        bool accepted;
    };
    for (Case c : {Case{0, true}, Case{11, false}, Case{15, false}, Case{1, false}, Case{22, true}}) {
        Ref<GameObject> g = GameObject::Create("thing");
        g->SetLayer(c.layer);
        EXPECT_EQ(s->AcceptsHit(hitOn(g)), c.accepted) << c.layer;
    }
    // The caster was given no layer of its own, and a thing on layer 0 passed above, so it is
    // refused for being the caster.
    EXPECT_FALSE(s->AcceptsHit(hitOn(casterGo)));
    // The record gone with its effect: nothing passes.
    d.reset();
    // A fresh object like this one would have passed before the reset. The filter must therefore
    // not own the record: an owning reference would keep it alive and go on accepting hits.
    EXPECT_FALSE(s->AcceptsHit(hitOn(GameObject::Create("late"))));
}

TEST_F(Bullets, TheBallisticLaunchOfSixUnitsAhead) {
    struct Case {
        float aheadZ;
        float scale;
        float gravity;
        Vector3 speed;
    };
    // Gravity is 9.8 times the square of 10 over the distance, about 27.2 at 6 units. At 1 unit
    // the expected 245 is that of distance 2, not 980, so a short range counts as 2 here. The
    // forward speed is 1, so the flight lasts as many seconds as there are units ahead, and the
    // upward speed is gravity times half of that: 3 * 27.2 is about 81.7, and 0.5 * 245 is 122.5.
    const float g6 = 9.8f * (10.0f / 6) * (10.0f / 6), g2 = 9.8f * 25;
    for (Case c : {Case{6, 1.25f, g6, {0, 3 * g6, 1}}, Case{1, 0.5f, g2, {0, 0.5f * g2, 1}}}) {
        Ref<GameObject> root = GameObject::Create("root");
        Ref<GameObject> part = GameObject::Create("part", root->transform());
        part->SetActive(false);
        auto b = part->AddComponent<MagicRealProjectileCollisionBehavior>();
        b->IsParentMove = false;
        // Called by hand because an inactive object does not wake by itself; staying inactive, it
        // works out the launch without flying.
        b->Awake();
        b->cacheTargetPosition = {0, 0, c.aheadZ};
        b->InitSpeend();
        EXPECT_FLOAT_EQ(b->SpeendScale, c.scale);
        EXPECT_NEAR(b->Gravity, c.gravity, 1e-3f);
        EXPECT_NEAR(b->NowSpeend.x, c.speed.x, 1e-4f);
        EXPECT_NEAR(b->NowSpeend.y, c.speed.y, 1e-2f);
        EXPECT_NEAR(b->NowSpeend.z, c.speed.z, 1e-4f);
        EXPECT_EQ(b->SpeendDir, SpeendDirType::SpeendZ);
    }
}

TEST_F(Bullets, AHomingProjectileAtAStaticTargetReportsOneHitAndShowsItsHitEffect) {
    Ref<GameObject> fx = GameObject::Create("fx");
    fx->SetActive(false);
    auto s = fx->AddComponent<engine::EffectSettings>();
    s->MoveSpeed = 5;
    s->MoveDistance = 50;
    s->ColliderRadius = 0.1f;
    s->LayerMask = 1 << 22;
    Ref<GameObject> target = GameObject::Create("Target", fx->transform());
    // Four units at speed 5 take 0.8 s of the 2 s run. Nothing in this scene has been given a
    // collider, so arriving at the target is what makes the hit.
    target->transform()->SetLocalPosition({0, 0, 4});
    s->Target = target;
    Ref<GameObject> mover = GameObject::Create("mover", fx->transform());
    Ref<GameObject> part = GameObject::Create("part", mover->transform());
    Ref<GameObject> boom = GameObject::Create("boom", fx->transform());
    auto p = part->AddComponent<MagicProjectileCollisionBehavior>();
    p->HitShowEffect = boom;
    int hits = 0;
    s->AddCollisionEnter([&](engine::EffectSettings*, const engine::CollisionInfo& info) {
        // No ray hit this flight: the report carries an empty hit, not an old one.
        EXPECT_FALSE(info.Hit.collider);
        ++hits;
    });
    fx->SetActive(true);
    // The hit effect was active until here; starting the flight hides it, so that the hit can show
    // it.
    EXPECT_FALSE(boom->activeSelf());
    rt.Frames(100, 0.02f);
    EXPECT_EQ(hits, 1);
    EXPECT_FALSE(part->activeSelf());
    EXPECT_TRUE(boom->activeSelf());
    // It is the part's parent that travels. The 0.2 allows for the collider radius of 0.1 and one
    // frame's step, 5 * 0.02 = 0.1.
    EXPECT_NEAR(mover->transform()->localPosition().z, 4, 0.2f);
}

}  // namespace
