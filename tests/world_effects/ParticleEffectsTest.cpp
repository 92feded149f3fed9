// The particle effect group on the virtual clock: the limit of players showing skill effects, the
// expiry of timed effects after their lifetime, a delayed spawn destroyed before it loads, and a
// cached object handed over before the spawn returns.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "world/entity/controller/BaseController.h"
#include "world/entity/CharacterGene.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "world/entity/AudioEntityManager.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityInstancePool.h"
#include "world/entity/EntityManager.h"
#include "world/effects/particles/ParticleEntityManager.h"

namespace {

class ParticleEffects : public ::testing::Test {
protected:
    void SetUp() override {
        EntityInstancePool::Clear();
        EntityManager::SetCurrent(&em);
        EntityAssetLoader::AddTemplate(
            "particle", "fx",
            engine::Template::Parse(
                R"({"root": {"name": "fx", "components": [{"type": "EffectControl", "fields": {"delayTime": 0.5}}]}})",
                "fx"));
    }
    void TearDown() override {
        EntityInstancePool::Clear();
        EntityAssetLoader::ClearTemplates();
        EntityManager::SetCurrent(nullptr);
    }
    static std::shared_ptr<EffectDate> Record(eParticleEffectType type = eParticleEffectType::Other) {
        auto e = std::make_shared<EffectDate>();
        e->EffectName = "fx";
        e->EffectType = type;
        e->ParticleEndType = eParticleEffectEndType::ManuaEnd;
        // No bind point: a record that asks for its parent has none here.
        e->EffectShowPosType = eEntityModelShowType::None;
        return e;
    }
    bool Alive(int guid) { return em.GetParticleEntityManager()->ContainsEntity(guid); }
    // Frames with the entity groups' pass, as the game manager runs it.
    void Frames(int n) {
        for (int i = 0; i < n; ++i) {
            rt.Frames(1, 0.02f);
            em.Update();
        }
    }

    engine::testing::RuntimeFixture rt;
    EntityManager em;
};

TEST_F(ParticleEffects, SkillEffectsOfMoreThanFiftyPlayersAreRefused) {
    for (uint32_t p = 1; p <= 50; ++p) {
        auto r = Record(eParticleEffectType::Skill);
        r->SrcPlayerId = p;
        EXPECT_TRUE(Alive(em.SpawnEffect(r))) << p;
    }
    auto extra = Record(eParticleEffectType::Skill);
    extra->SrcPlayerId = 51;
    EXPECT_FALSE(Alive(em.SpawnEffect(extra)));
    // The group's own step says it refused: 0, where a made effect gives its GUID back.
    struct Step : ParticleEntityManager {
        using ParticleEntityManager::SpwanEntityInternal;
    };
    EXPECT_EQ(static_cast<Step*>(em.GetParticleEntityManager())->SpwanEntityInternal(9001, extra), 0);
    // The main player's own effects are spared.
    extra->SrcIsMainPlayer = true;
    extra->Source = "skill";
    EXPECT_TRUE(Alive(em.SpawnEffect(extra)));
}

TEST_F(ParticleEffects, TimedEffectExpiresAfterItsLifetime) {
    auto r = Record();
    r->ParticleEndType = eParticleEffectEndType::ExistTime;
    const int guid = em.SpawnEffect(r);
    Frames(5);
    ASSERT_TRUE(Alive(guid));
    Frames(20);  // 0.5 s shown
    EXPECT_TRUE(Alive(guid)) << "the check runs at most every 0.1 s";
    Frames(10);
    EXPECT_FALSE(Alive(guid));
}

TEST_F(ParticleEffects, ADelayedSpawnDestroyedBeforeItLoadsNeverLoads) {
    int loaded = 0;
    auto r = Record();
    r->DelayStartTime = 1;
    r->LoadSuccessCallBack = [&](int, engine::Ref<engine::GameObject>) { ++loaded; };
    const int guid = em.SpawnEffect(r);
    Frames(25);
    em.DestroyEffect(guid);
    Frames(50);
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(Alive(guid));
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Particle, "fx"), 0)
        << "nothing was loaded, so nothing went back to the cache";
}

// An effect of no kind is only loaded for its requester: handed over, never placed or shown, and
// never expired; it stays until its requester ends it.
TEST_F(ParticleEffects, AnEffectOfNoKindIsHandedOverButNeverShown) {
    auto r = Record(eParticleEffectType::None);
    r->ParticleEndType = eParticleEffectEndType::ExistTime;
    engine::Ref<engine::GameObject> got;
    r->LoadSuccessCallBack = [&](int, engine::Ref<engine::GameObject> go) { got = go; };
    const int guid = em.SpawnEffect(r);
    Frames(60);
    ASSERT_TRUE(got);
    EXPECT_FALSE(got->activeSelf());
    ASSERT_TRUE(Alive(guid)) << "a waiting effect is never expired";
    auto e = std::dynamic_pointer_cast<EffectEntity>(em.GetParticleEntityManager()->GetEntity(guid));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->EntityState(), eEntityState::Wait);
    em.DestroyEffect(guid);
    EXPECT_FALSE(Alive(guid));
}

TEST_F(ParticleEffects, ACachedObjectIsHandedOverBeforeTheSpawnReturns) {
    em.DestroyEffect(em.SpawnEffect(Record()));  // the first load fills the cache
    Frames(3);
    em.DestroyEffect(em.SpawnEffect(Record()));
    Frames(3);
    int loaded = 0;
    auto r = Record();
    r->LoadSuccessCallBack = [&](int, engine::Ref<engine::GameObject> go) { loaded += go ? 1 : 0; };
    em.SpawnEffect(r);
    EXPECT_EQ(loaded, 1);
}

TEST_F(ParticleEffects, ARefusedTemplateNameEndsItsEffectAsAFailedLoad) {
    int loaded = 0;
    for (const char* name : {"../fx", "nothere"}) {
        auto r = Record();
        r->EffectName = name;
        r->LoadSuccessCallBack = [&](int, engine::Ref<engine::GameObject>) { ++loaded; };
        const int guid = em.SpawnEffect(r);
        Frames(5);
        EXPECT_FALSE(Alive(guid)) << name;
    }
    EXPECT_EQ(loaded, 0);
}

TEST_F(ParticleEffects, AnOwnerCountsOnceAndGoesWithItsLastSkillEffect) {
    ParticleEntityManager* group = em.GetParticleEntityManager();
    std::vector<int> guids;
    for (int i = 0; i < 3; ++i) {
        auto r = Record(eParticleEffectType::Skill);
        r->SrcPlayerId = 7;
        guids.push_back(em.SpawnEffect(r));
    }
    EXPECT_EQ(group->OwnerCount(), 1u);
    em.DestroyEffect(guids[0]);
    em.DestroyEffect(guids[1]);
    EXPECT_EQ(group->OwnerCount(), 1u);
    em.DestroyEffect(guids[2]);
    EXPECT_EQ(group->OwnerCount(), 0u);
}

// An effect entity added to the group by hand is listed under its owner as a spawned one is;
// an entity of another class is told and still kept.
TEST_F(ParticleEffects, AnEntityAddedByHandIsListedUnderItsOwnerAndAStrangerIsKept) {
    ParticleEntityManager* group = em.GetParticleEntityManager();
    auto r = Record(eParticleEffectType::ControllerGround);
    r->SrcPlayerId = 9;
    group->AddEntity(501, group->CreateEntity(501, r));
    EXPECT_EQ(group->OwnerCount(), 1u);
    group->DestroyAndRemoveEntity(501);
    EXPECT_EQ(group->OwnerCount(), 0u);

    engine::LogCapture log;
    group->AddEntity(502, std::make_shared<AudioEntity>(502));
    EXPECT_TRUE(log.Contains("CheckAddPlayerEffect  Error"));
    EXPECT_TRUE(group->ContainsEntity(502));
    EXPECT_EQ(group->OwnerCount(), 0u);
    // The expiry pass and the buff-effect passes leave the stranger alone while effects expire.
    auto state = Record(eParticleEffectType::State);
    state->Parent = engine::GameObject::Create("holder")->transform();
    const int buff = em.SpawnEffect(state);
    Frames(3);
    ASSERT_TRUE(Alive(buff));
    group->ShowHideAllStateEffect(false);
    group->DestroyAllStateEffect();
    EXPECT_FALSE(Alive(buff));
    EXPECT_TRUE(group->ContainsEntity(502));
    group->RemoveEntity(502);
}

TEST_F(ParticleEffects, AnOtherEffectWithoutParentOrPositionShowsAtTheOrigin) {
    // Asked to sit on its parent, a UI effect whose parent is gone is cancelled.
    auto lost = Record(eParticleEffectType::Other);
    lost->EffectShowPosType = eEntityModelShowType::UseParent;
    const int cancelled = em.SpawnEffect(lost);
    Frames(3);
    EXPECT_FALSE(Alive(cancelled));
    auto r = Record(eParticleEffectType::Other);
    engine::Ref<engine::GameObject> shown;
    r->LoadSuccessCallBack = [&](int, engine::Ref<engine::GameObject> go) { shown = go; };
    const int guid = em.SpawnEffect(r);
    Frames(3);
    ASSERT_TRUE(Alive(guid));
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->transform()->position(), engine::Vector3::zero());
    // A model effect whose parent went away is cancelled instead.
    auto m = Record(eParticleEffectType::Model);
    const int gone = em.SpawnEffect(m);
    Frames(3);
    EXPECT_FALSE(Alive(gone));
}

// A skill effect whose bind point went away while it loaded is cancelled before its bullet is armed.
TEST_F(ParticleEffects, ASkillEffectWithoutItsBindPointIsCancelledBeforeItsBulletIsArmed) {
    int wired = 0;
    ParticleEntityManager::WireBullet = [&](const std::shared_ptr<EffectDate>&, engine::GameObject&) {
        ++wired;
        return true;
    };
    auto r = Record(eParticleEffectType::Skill);
    r->EffectShowPosType = eEntityModelShowType::UseParent;
    auto owner = engine::GameObject::Create("owner");
    auto src = owner->AddComponent<BaseController>();
    src->ObType = eObjectType::MajorCharacter;
    r->Src = src;
    auto bind = engine::GameObject::Create("bind");
    r->Parent = bind->transform();
    engine::DestroyImmediate(bind);
    const int guid = em.SpawnEffect(r);
    Frames(3);
    EXPECT_FALSE(Alive(guid));
    EXPECT_EQ(wired, 0);
    ParticleEntityManager::WireBullet = nullptr;
    engine::DestroyImmediate(owner);
}

}  // namespace
