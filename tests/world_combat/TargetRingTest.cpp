// The target ring from the object cache: a ring that is a scene object hangs under the target;
// a cached ring that is a bare asset is dropped from the persistent cache and shows nothing.
#include <gtest/gtest.h>

#include "../world_scene/TableRows.h"

#include <memory>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_general.h"
#include "core/data/GameConst.h"
#include "engine/asset/Asset.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "resources/bundles/ABLoadInfo.h"
#include "resources/caches/ObjectCacheManager.h"
#include "resources/caches/PermanentObejctCacheManager.h"
#include "session/GameServices.h"
#include "world/combat/CombatServices.h"
#include "world/entity/EntityInstancePool.h"

namespace {

class TargetRing : public ::testing::Test {
protected:
    void SetUp() override {
        LoadConfigManager::ResetTables();
        scene_test::Store("generalContainer", T_base_general::Desc(),
                          {{{"KEY", "targetselecteffectname"}, {"VALUE", "ring01"}}});
        GameServices::GameConst = &consts;
        consts.InitialGeneralGameConst();
        ASSERT_EQ(consts.TargetSelectEffectName(), "ring01");
        holder = engine::GameObject::Create("cache_root");
        cache = holder->AddComponent<ObjectCacheManager>();
        cache->Init();
        target = engine::GameObject::Create("target_model");
    }
    void TearDown() override {
        engine::DestroyImmediate(target);
        engine::DestroyImmediate(holder);
        GameServices::GameConst = nullptr;
        LoadConfigManager::ResetTables();
    }
    // A persistent ring entry holding the record.
    void Keep(AssetBundles::LoadedAssetOjbect* record) {
        cache->PeObejctCacheManager->AddToGameobjectCacheDic(ObjectCaches::eCacheObjectType::AssetObject,
                                                             CacheType::ResName_Particle, 0, "ring01",
                                                             ObjectCaches::CacheObject{{}, record}, true, true);
    }
    size_t Kept() { return cache->PeObejctCacheManager->GetCacheGroupList(CacheType::ResName_Particle).size(); }

    GameConst consts;
    engine::Ref<engine::GameObject> holder, target;
    engine::Ref<ObjectCacheManager> cache;
};

TEST_F(TargetRing, ARingThatIsASceneObjectHangsUnderTheTarget) {
    AssetBundles::LoadedAssetOjbect* record = AssetBundles::LoadedAssetOjbect::Allocate(
        "ring01", "particle/ring01", nullptr, AssetBundles::eAssetObjectSpawnType::Instantiate);
    engine::Ref<engine::GameObject> ring = engine::GameObject::Create("ring01");
    record->instance = ring;
    Keep(record);
    TargetSelectRootManager rings;
    rings.AddTargetSelectRoot(7, target, 2.5f);
    EXPECT_EQ(rings.SelectRootGuid, 7u);
    EXPECT_EQ(ring->transform()->parent(), target->transform());
    EXPECT_TRUE(ring->activeSelf());
    rings.RemoveSelectRoot();
    EXPECT_EQ(Kept(), 1u) << "the ring goes back to its entry";
}

TEST_F(TargetRing, ACachedRingThatIsABareAssetLeavesThePersistentCacheAndShowsNothing) {
    AssetBundles::LoadedAssetOjbect* record = AssetBundles::LoadedAssetOjbect::Allocate(
        "ring01", "particle/ring01", std::make_shared<engine::Asset>("ring01", engine::AssetKind::Text),
        AssetBundles::eAssetObjectSpawnType::Reference);
    const size_t freeBefore = AssetBundles::LoadedAssetOjbect::PoolFree();
    Keep(record);
    ASSERT_EQ(Kept(), 1u);
    TargetSelectRootManager rings;
    rings.AddTargetSelectRoot(7, target, 2.5f);
    EXPECT_EQ(rings.SelectRootParticle, nullptr);
    EXPECT_FALSE(rings.ringObject);
    EXPECT_EQ(rings.SelectRootGuid, 0u);
    EXPECT_EQ(target->transform()->childCount(), 0);
    EXPECT_EQ(Kept(), 0u) << "the unusable entry is gone, so the next add loads a ring again";
    EXPECT_EQ(AssetBundles::LoadedAssetOjbect::PoolFree(), freeBefore + 1) << "its record is given back";
}

}  // namespace
