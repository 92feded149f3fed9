// GUIDs, the groups in their order, refused spawns, destroy while loading, effect lifetime and
// the effect cache.
#include <gtest/gtest.h>

#include "EntityTestKit.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/Recycled.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "resources/bundles/ABLoadInfo.h"
#include "resources/caches/ObjectCacheManager.h"
#include "engine/media/AudioSource.h"
#include "world/entity/AudioEntityManager.h"
#include "resources/caches/PermanentObejctCacheManager.h"
#include "world/effects/EffectControl.h"
#include "world/entity/AnimatorControllerManager.h"
#include "world/entity/EffectEntity.h"
#include "world/entity/ModelEntityManager.h"
#include "world/entity/OtherEntityGroups.h"

using namespace entity_test;

namespace {

class EntityManagerTest : public EntityFixture {
protected:
    // Spawns model `id` under parent and lets its load end.
    int SpawnUnder(const engine::Ref<engine::GameObject>& parent, int id) {
        auto data = std::make_shared<ModelData>();
        data->ModelID = id;
        data->EntityShowType = eEntityModelShowType::UseParent;
        data->Parent = parent->transform();
        const int guid = manager->SpawnModel(data);
        Frames(3);
        return guid;
    }
};

std::shared_ptr<EffectDate> Effect(const std::string& name, eParticleEffectEndType end = eParticleEffectEndType::None) {
    auto e = std::make_shared<EffectDate>();
    e->EffectName = name;
    e->ParticleEndType = end;
    // A kind that is placed and shown (an effect of no kind is only handed to its requester).
    e->EffectType = eParticleEffectType::Other;
    // Placed without a parent: a parent-bound effect whose parent is gone is cancelled.
    e->EffectShowPosType = eEntityModelShowType::None;
    return e;
}

TEST_F(EntityManagerTest, OneCounterFromOneAcrossGroupsAndRefusedSpawns) {
    Rows("7,m7,,,,0\n");
    const int first = manager->SpawnEffect(Effect("fx"));
    EXPECT_EQ(first, 1);
    auto model = std::make_shared<ModelData>();
    model->ModelID = 7;
    EXPECT_EQ(manager->SpawnModel(model), 2);
    // A record of the wrong class counts as none: the entity waits, without a record, for its
    // owner's destroy.
    const int recordless = manager->SpawnAnimatorController(nullptr);
    EXPECT_EQ(recordless, 3);
    auto waiting = std::dynamic_pointer_cast<AnimatorControllerEntity>(
        manager->GetEntity(eEntityType::AnimatorController, recordless));
    ASSERT_TRUE(waiting);
    EXPECT_EQ(waiting->EntityState(), eEntityState::Wait);
    EXPECT_EQ(waiting->AnimatorControllerdata, nullptr);
    manager->DestroyAnimatorController(recordless);
    EXPECT_EQ(manager->GetEntity(eEntityType::AnimatorController, recordless), nullptr);
    EXPECT_EQ(manager->SpawnTexture(std::make_shared<TextureData>()), 4);
    // A valid GUID asked of the wrong type is none.
    EXPECT_NE(manager->GetEntity(eEntityType::ParticleEffect, first), nullptr);
    EXPECT_EQ(manager->GetEntity(eEntityType::Model, first), nullptr);
    manager->Clear();
    EXPECT_EQ(manager->GetEntityGroup(eEntityType::Model), nullptr);
    EXPECT_EQ(EntityManager::EntityUID, 4);
}

// A scene model spawned without a scene-model record (none, or one of another class) is kept,
// waiting without a record, under its GUID until its owner destroys it.
TEST_F(EntityManagerTest, ASceneModelWithoutItsRecordWaitsForItsOwnersDestroy) {
    SceneModelEntityManager* group = manager->GetSceneModelEntityManager();
    ASSERT_NE(group, nullptr);
    const std::pair<const char*, EntityData> cases[] = {
        {"none", nullptr},
        {"another class", std::make_shared<TextureData>()},
    };
    for (const auto& [what, data] : cases) {
        const int guid = group->SpawnEntity(data);
        Frames(2);
        auto waiting = std::dynamic_pointer_cast<SceneModelEntity>(manager->GetEntity(eEntityType::SceneModel, guid));
        ASSERT_TRUE(waiting) << what;
        EXPECT_EQ(waiting->EntityState(), eEntityState::Wait) << what;
        EXPECT_EQ(waiting->ModelData, nullptr) << what;
        manager->DestroySceneModel(guid);
        EXPECT_EQ(manager->GetEntity(eEntityType::SceneModel, guid), nullptr) << what;
    }
}

TEST_F(EntityManagerTest, GroupsInInitOrderUnderTheirTypes) {
    EXPECT_NE(manager->GetParticleEntityManager(), nullptr);
    EXPECT_NE(manager->GetModelEntityManager(), nullptr);
    EXPECT_NE(manager->GetAudioEntityManager(), nullptr);
    EXPECT_NE(manager->GetDynamicUIEntityManager(), nullptr);
    EXPECT_NE(manager->GetTextureEntityManager(), nullptr);
    EXPECT_NE(manager->GetAnimatorControllerManager(), nullptr);
    EXPECT_NE(manager->GetTimeLineModelEntityManager(), nullptr);
    EXPECT_NE(manager->GetSceneModelEntityManager(), nullptr);
    EXPECT_EQ(int(eEntityType::Model), 0);
    EXPECT_EQ(int(eEntityType::SceneModel), 7);
}

TEST_F(EntityManagerTest, ModelDestroyedWhileLoadingIsNeverReportedAndItsInstanceIsCached) {
    Rows("7,m7,,,,0\n");
    EntityAssetLoader::AddTemplate("character", "m7", Simple("m7"));
    engine::Ref<engine::GameObject> parent = engine::GameObject::Create("parent");
    int calls = 0;
    auto data = std::make_shared<ModelData>();
    data->ModelID = 7;
    data->EntityShowType = eEntityModelShowType::UseParent;
    data->Parent = parent->transform();
    data->LoadAssetSuccessCallBack = [&](bool, int, engine::Ref<engine::GameObject>, const std::string&) { ++calls; };
    const int guid = manager->SpawnModel(data);
    manager->DestroyModel(guid);
    EXPECT_EQ(manager->GetEntity(eEntityType::Model, guid), nullptr);
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Model, "character/m7"), 1);
    // The cached instance serves the next spawn inside the call.
    auto again = std::make_shared<ModelData>();
    again->ModelID = 7;
    again->EntityShowType = eEntityModelShowType::UseParent;
    again->Parent = parent->transform();
    bool ok = false;
    again->LoadAssetSuccessCallBack = [&](bool s, int, engine::Ref<engine::GameObject> go, const std::string&) {
        ok = s && go && go->transform()->parent() == parent->transform();
    };
    manager->SpawnModel(again);
    EXPECT_TRUE(ok);
}

TEST_F(EntityManagerTest, ModelLoadOutcomes) {
    // Row 9 names a bundle outside the character folder: refused like a missing one.
    Rows("7,m7,,,,0\n8,,,,,0\n9,../../m7,,,,0\n");
    EntityAssetLoader::AddTemplate("character", "m7", Simple("m7"));
    // A model without a model-show row fails with the error line and stays, waiting, until its
    // owner destroys it; every other failure takes the entity away.
    struct Case {
        int id;
        bool withParent;
        bool success;
        bool kept;
    } cases[] = {{7, true, true, true},   {7, false, false, false}, {8, true, false, false},
                 {99, true, false, true}, {9, true, false, false}};
    for (const Case& c : cases) {
        engine::Ref<engine::GameObject> parent = engine::GameObject::Create("p");
        auto data = std::make_shared<ModelData>();
        data->ModelID = c.id;
        data->EntityShowType = eEntityModelShowType::UseParent;
        if (c.withParent) data->Parent = parent->transform();
        int calls = 0;
        bool result = !c.success;
        data->LoadAssetSuccessCallBack = [&](bool s, int, engine::Ref<engine::GameObject>, const std::string&) {
            ++calls;
            result = s;
        };
        engine::LogCapture log;
        const int guid = manager->SpawnModel(data);
        Frames(3);
        EXPECT_EQ(calls, 1) << c.id;
        EXPECT_EQ(result, c.success) << c.id;
        EXPECT_EQ(manager->GetEntity(eEntityType::Model, guid) != nullptr, c.kept) << c.id;
        EXPECT_EQ(log.ContainsAt(engine::LogLevel::Error, "T_BASE_MODEL_SHOW IS NULL" + std::to_string(c.id)), c.id == 99)
            << c.id;
        if (c.kept && !c.success) {
            EXPECT_EQ(manager->GetModelEntityManager()->GetModelEntity(guid)->EntityState(), eEntityState::Wait);
            manager->DestroyModel(guid);
            EXPECT_EQ(manager->GetEntity(eEntityType::Model, guid), nullptr);
            EXPECT_EQ(calls, 1) << "told once";
        }
    }
}

// Each model type is placed by its own load-over, all alike; a type outside the three is bound
// and called back, but not placed and its entity not shown.
TEST_F(EntityManagerTest, AModelIsPlacedByTheLoadOverOfItsType) {
    Rows("7,m7,,,,0\n");
    EntityAssetLoader::AddTemplate("character", "m7", Simple("m7"));
    struct Case {
        eModelType type;
        bool placed;
    } cases[] = {{eModelType::Scene, true}, {eModelType::Item, true}, {eModelType::Char, true},
                 {static_cast<eModelType>(7), false}};
    for (const Case& c : cases) {
        // The cached instance of the case before comes again: each case its own position.
        const float y = 2.0f + float(static_cast<int>(c.type));
        engine::Ref<engine::GameObject> parent = engine::GameObject::Create("p");
        auto data = std::make_shared<ModelData>();
        data->ModelID = 7;
        data->ModelType = c.type;
        data->EntityShowType = eEntityModelShowType::UseParent;
        data->Parent = parent->transform();
        data->LocalPosition = engine::Vector3(1, y, 3);
        int calls = 0;
        bool result = false;
        engine::Ref<engine::GameObject> model;
        data->LoadAssetSuccessCallBack = [&](bool s, int, engine::Ref<engine::GameObject> go, const std::string&) {
            ++calls;
            result = s;
            model = go;
        };
        const int guid = manager->SpawnModel(data);
        Frames(3);
        const int type = static_cast<int>(c.type);
        EXPECT_EQ(calls, 1) << type;
        EXPECT_TRUE(result) << type;
        ASSERT_TRUE(model) << type;
        std::shared_ptr<ModelEntity> entity = manager->GetModelEntityManager()->GetModelEntity(guid);
        ASSERT_TRUE(entity) << type;
        EXPECT_EQ(entity->GetModel().get(), model.get()) << type;
        EXPECT_EQ(model->transform()->parent().get() == parent->transform().get(), c.placed) << type;
        EXPECT_EQ(model->transform()->localPosition().y == y, c.placed) << type;
        EXPECT_EQ(entity->EntityState(), c.placed ? eEntityState::Show : eEntityState::Wait) << type;
        entity.reset();
        manager->DestroyModel(guid);
        EXPECT_EQ(manager->GetEntity(eEntityType::Model, guid), nullptr);
    }
}

// A destroyed model entity serves a later spawn: it comes back as a new one would, shown
// (though hidden before), under its new GUID and model, and hands its instance back by name.
TEST_F(EntityManagerTest, ModelEntityDestroyedAndSpawnedAgainStartsAsANewOne) {
    Rows("7,m7,,,,0\n8,m8,,,,0\n");
    EntityAssetLoader::AddTemplate("character", "m7", Simple("m7"));
    EntityAssetLoader::AddTemplate("character", "m8", Simple("m8"));
    engine::Ref<engine::GameObject> parent = engine::GameObject::Create("parent");
    auto spawn = [&](int id) { return SpawnUnder(parent, id); };
    ModelEntityManager& models = *manager->GetModelEntityManager();
    const int first = spawn(7);
    std::shared_ptr<ModelEntity> entity = models.GetModelEntity(first);
    ASSERT_TRUE(entity && entity->GetCacheModel());
    ModelEntity* const before = entity.get();
    manager->ShowHideModel(first, false);
    EXPECT_FALSE(entity->GetCacheModel()->activeSelf());
    entity.reset();
    manager->DestroyModel(first);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Model, "character/m7"), 1);

    const int second = spawn(8);
    entity = models.GetModelEntity(second);
    ASSERT_TRUE(entity && entity->GetCacheModel());
    EXPECT_EQ(entity.get(), before);  // the same entity, reused
    EXPECT_EQ(entity->GUID(), second);
    EXPECT_EQ(entity->ModelID, 8);
    EXPECT_TRUE(entity->IsModelShow);
    EXPECT_EQ(entity->EntityState(), eEntityState::Show);
    EXPECT_TRUE(entity->GetCacheModel()->activeSelf());
    EXPECT_TRUE(entity->GetCacheModel()->name().starts_with("m8")) << entity->GetCacheModel()->name();
    EXPECT_FALSE(models.GetModelEntity(first));
    entity.reset();
    manager->DestroyModel(second);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Model, "character/m8"), 1);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Model, "character/m7"), 1);
}

// The first build of a look takes room for more of it at once; later builds of the look use
// that room and take none ahead again.
TEST_F(EntityManagerTest, TheFirstBuildOfALookReservesRoomForMoreOfIt) {
    if (!engine::recycled::Keeping()) GTEST_SKIP() << "blocks are not kept in this build";
    Rows("7,m7,,,,0\n8,m8,,,,0\n");
    EntityAssetLoader::AddTemplate("character", "m7", Simple("m7"));
    EntityAssetLoader::AddTemplate("character", "m8", Simple("m8"));
    engine::Ref<engine::GameObject> parent = engine::GameObject::Create("parent");
    auto spawn = [&](int id) {
        const int guid = SpawnUnder(parent, id);
        EXPECT_TRUE(manager->GetModelEntityManager()->GetModelEntity(guid)->GetCacheModel());
        return guid;
    };
    // Each model is one object with its transform and a renderer: the object's class holds it.
    const size_t objectBytes = sizeof(engine::GameObject);
    const size_t ahead = ModelEntityManager::kReservedModelsPerLook;
    const size_t idle0 = engine::recycled::IdleBlocks(objectBytes);
    // A build with a reservation leaves more idle room than before it, one without leaves less
    // (the lists also serve a routine's frame or other blocks of the class on the way).
    spawn(7);
    const size_t idle1 = engine::recycled::IdleBlocks(objectBytes);
    EXPECT_GT(idle1, idle0);
    EXPECT_GE(idle1, ahead);
    spawn(7);  // the same look: served from the room, nothing reserved again
    const size_t idle2 = engine::recycled::IdleBlocks(objectBytes);
    EXPECT_LT(idle2, idle1);
    spawn(8);  // another look reserves its own
    EXPECT_GT(engine::recycled::IdleBlocks(objectBytes), idle2);
}

// A look made ready ahead waits in the object cache with room for more of it: its first model
// is served within the spawn call. Made ready before any model was set up, its room is taken
// with the first set-up.
TEST_F(EntityManagerTest, ALookMadeReadyAheadWaitsInTheCacheWithRoomForMore) {
    if (!engine::recycled::Keeping()) GTEST_SKIP() << "blocks are not kept in this build";
    Rows("7,m7,,,,0\n8,m8,,,,0\n9,m9,,,,0\n");
    for (const char* n : {"m7", "m8", "m9"}) EntityAssetLoader::AddTemplate("character", n, Simple(n));
    engine::Ref<engine::GameObject> parent = engine::GameObject::Create("parent");
    ModelEntityManager& models = *manager->GetModelEntityManager();
    const size_t objectBytes = sizeof(engine::GameObject);
    const size_t ahead = ModelEntityManager::kReservedModelsPerLook;

    // Before any set-up: built into the cache, its room waits for the first set-up.
    models.PrepareLook(9);
    Frames(3);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Model, "character/m9"), 1);
    const size_t beforeSetUp = engine::recycled::IdleBlocks(objectBytes);
    SpawnUnder(parent, 7);  // the first set-up: m7's room and m9's
    EXPECT_GE(engine::recycled::IdleBlocks(objectBytes), beforeSetUp + 2 * ahead - 1);

    // Once set-ups are known: room at once, asked again or while under way nothing more.
    const size_t idle0 = engine::recycled::IdleBlocks(objectBytes);
    models.PrepareLook(8);
    models.PrepareLook(8);
    Frames(3);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Model, "character/m8"), 1);
    const size_t idle1 = engine::recycled::IdleBlocks(objectBytes);
    EXPECT_GE(idle1, idle0 + ahead - 1);
    models.PrepareLook(8);
    models.PrepareLook(7);  // built and set up before: ready
    Frames(3);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Model, "character/m8"), 1);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Model, "character/m7"), 0);
    EXPECT_EQ(engine::recycled::IdleBlocks(objectBytes), idle1);

    // The first model of the look: the cached one, at once.
    auto data = std::make_shared<ModelData>();
    data->ModelID = 8;
    data->EntityShowType = eEntityModelShowType::UseParent;
    data->Parent = parent->transform();
    bool arrived = false;
    data->LoadAssetSuccessCallBack = [&](bool ok, int, engine::Ref<engine::GameObject>, const std::string&) {
        arrived = ok;
    };
    const int guid = manager->SpawnModel(data);
    EXPECT_TRUE(arrived);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Model, "character/m8"), 0);
    EXPECT_TRUE(models.GetModelEntity(guid)->GetCacheModel()->transform()->IsChildOf(*parent->transform()));
    // No such row: nothing.
    models.PrepareLook(99);
    Frames(3);
    EXPECT_EQ(engine::recycled::IdleBlocks(objectBytes), idle1);
}

TEST_F(EntityManagerTest, EffectWithExistTimeLivesItsLifetimeFromShow) {
    auto t = engine::Template::Parse(
        R"({"root": {"name": "fx", "components": [{"type": "EffectControl", "fields": {"delayTime": 2.0}}]}})", "fx");
    EntityAssetLoader::AddTemplate("particle", "fx", t);
    Frames(10);
    const int guid = manager->SpawnEffect(Effect("fx", eParticleEffectEndType::ExistTime));
    Frames(3);
    auto e = std::static_pointer_cast<EffectEntity>(manager->GetEntity(eEntityType::ParticleEffect, guid));
    ASSERT_TRUE(e);
    ASSERT_EQ(e->EntityState(), eEntityState::Show);
    const float shown = e->StartTime;
    while (engine::Time().time() < shown + 2.0f) {
        manager->Update();
        ASSERT_NE(manager->GetEntity(eEntityType::ParticleEffect, guid), nullptr);
        Frames(1);
    }
    const float over = engine::Time().time();
    while (manager->GetEntity(eEntityType::ParticleEffect, guid)) {
        manager->Update();
        Frames(1);
    }
    EXPECT_LE(engine::Time().time() - over, 0.1f + 0.021f);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Particle, "fx"), 1);
}

TEST_F(EntityManagerTest, HiddenBeforeLoadStaysHiddenAndTheCacheHoldsFive) {
    EntityAssetLoader::AddTemplate("particle", "spark", Simple("spark"));
    std::vector<int> guids;
    for (int i = 0; i < 6; ++i) guids.push_back(manager->SpawnEffect(Effect("spark")));
    manager->ShowHideEffectParticle(guids[0], false);
    Frames(2);
    auto first = std::static_pointer_cast<EffectEntity>(manager->GetEntity(eEntityType::ParticleEffect, guids[0]));
    ASSERT_TRUE(first && first->EffectAsset);
    EXPECT_FALSE(first->EffectAsset->activeSelf());
    engine::Ref<engine::GameObject> sixth =
        std::static_pointer_cast<EffectEntity>(manager->GetEntity(eEntityType::ParticleEffect, guids[5]))->EffectAsset;
    for (int g : guids) manager->DestroyEffect(g);
    EXPECT_EQ(EntityInstancePool::Count(CacheType::ResName_Particle, "spark"), 5);
    Frames(1);
    EXPECT_FALSE(sixth);  // released, not cached
}

// An effect lent by the object cache's permanent store goes back there when it is destroyed,
// and is lent again; nothing of it lands in the dynamic pools.
TEST_F(EntityManagerTest, AnEffectOfThePermanentStoreGoesBackThere) {
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("cache_root");
    engine::Ref<ObjectCacheManager> cache = holder->AddComponent<ObjectCacheManager>();
    ASSERT_EQ(ObjectCacheManager::Instance(), cache.get());
    cache->Init();
    AssetBundles::LoadedAssetOjbect* record = AssetBundles::LoadedAssetOjbect::Allocate(
        "spark", "particle/spark", nullptr, AssetBundles::eAssetObjectSpawnType::Instantiate);
    engine::Ref<engine::GameObject> kept = engine::GameObject::Create("spark_kept");
    record->instance = kept;
    cache->PeObejctCacheManager->AddToGameobjectCacheDic(ObjectCaches::eCacheObjectType::AssetObject,
                                                         CacheType::ResName_Particle, 0, "spark",
                                                         ObjectCaches::CacheObject{{}, record}, true, true);
    auto& entries = cache->PeObejctCacheManager->GetCacheGroupList(CacheType::ResName_Particle);
    ASSERT_EQ(entries.size(), 1u);
    for (int round = 0; round < 2; ++round) {
        const int guid = manager->SpawnEffect(Effect("spark"));
        Frames(2);
        auto e = std::static_pointer_cast<EffectEntity>(manager->GetEntity(eEntityType::ParticleEffect, guid));
        ASSERT_TRUE(e) << round;
        EXPECT_EQ(e->EffectAsset, kept) << "lent by the permanent store, round " << round;
        EXPECT_TRUE(entries[0]->isspawned) << round;
        manager->DestroyEffect(guid);
        EXPECT_FALSE(entries[0]->isspawned) << "back in the permanent store, round " << round;
        ASSERT_TRUE(kept);
        EXPECT_FALSE(kept->activeSelf()) << round;
    }
    EXPECT_EQ(cache->SpawnByName(CacheType::ResName_Particle, "spark").record, record);
    EXPECT_TRUE(cache->SpawnByName(CacheType::ResName_Particle, "spark").empty()) << "no copy in the dynamic pools";
    engine::DestroyImmediate(holder);
}

// An idle sound source is the object cache's pooled "AudioSource" object: one handed to the
// cache by name is the next source a sound takes, parented under the sounds' root and inactive.
TEST_F(EntityManagerTest, AnIdleSoundSourceComesFromTheObjectCache) {
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("cache_root");
    engine::Ref<ObjectCacheManager> cache = holder->AddComponent<ObjectCacheManager>();
    cache->Init();
    AudioEntityManager* audio = manager->GetAudioEntityManager();
    ASSERT_NE(audio, nullptr);
    engine::Ref<engine::AudioSource> made = audio->GetAudioSrc();
    ASSERT_TRUE(made) << "none pooled: a new one";
    cache->CacheExsistObjToCachePool(ObjectCaches::eCacheObjectType::GameObject, 10, 0, "AudioSource",
                                     ObjectCaches::CacheObject{made->gameObject(), nullptr}, true, true);
    engine::Ref<engine::AudioSource> again = audio->GetAudioSrc();
    EXPECT_EQ(again, made) << "the cached source is taken again";
    EXPECT_EQ(again->transform()->parent(), audio->AudioParent);
    EXPECT_FALSE(again->gameObject()->activeSelf());
    EXPECT_NE(audio->GetAudioSrc(), made) << "taken out of the cache, it is not handed out twice";
    engine::DestroyImmediate(holder);
}

TEST_F(EntityManagerTest, AnimatorControllerWithoutRowWaitsWithoutCallback) {
    Rows("7,m7,,,,0\n");
    auto data = std::make_shared<AnimatorControllerData>();
    data->ModelID = 5;
    int calls = 0;
    data->LoadAssetSuccessCallBack = [&](int, engine::AssetPtr) { ++calls; };
    const int guid = manager->SpawnAnimatorController(data);
    Frames(3);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(manager->GetEntity(eEntityType::AnimatorController, guid), nullptr);
}

// A controller the object cache already holds is handed over without a bundle load (this
// fixture has no controller bundle at all), once, and the callback is then cleared.
TEST_F(EntityManagerTest, AnAnimatorControllerHeldByTheObjectCacheComesWithoutALoad) {
    engine::Ref<engine::GameObject> holder = engine::GameObject::Create("cache_root");
    engine::Ref<ObjectCacheManager> cache = holder->AddComponent<ObjectCacheManager>();
    cache->Init();
    auto asset = std::make_shared<engine::Asset>("ctl_a", engine::AssetKind::AnimatorController);
    AssetBundles::LoadedAssetOjbect* record = AssetBundles::LoadedAssetOjbect::Allocate(
        "ctl_a", "controller/ctl_a", asset, AssetBundles::eAssetObjectSpawnType::Reference);
    cache->PeObejctCacheManager->AddToGameobjectCacheDic(ObjectCaches::eCacheObjectType::AssetObject,
                                                         CacheType::ResName_Model, 0, "ctl_a",
                                                         ObjectCaches::CacheObject{{}, record}, true, true);
    Rows("9,ctl_a,,,,0\n");
    auto data = std::make_shared<AnimatorControllerData>();
    data->ModelID = 9;
    std::vector<engine::AssetPtr> delivered;
    data->LoadAssetSuccessCallBack = [&](int, engine::AssetPtr a) { delivered.push_back(a); };
    const int guid = manager->SpawnAnimatorController(data);
    Frames(3);
    ASSERT_EQ(delivered.size(), 1u);
    EXPECT_EQ(delivered[0], asset);
    EXPECT_FALSE(data->LoadAssetSuccessCallBack);
    manager->DestroyAnimatorController(guid);
    engine::DestroyImmediate(holder);
}

}  // namespace
