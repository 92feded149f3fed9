// The target ring from the object cache: a ring that is a scene object hangs under the target;
// a cached ring that is a bare asset is dropped from the persistent cache and shows nothing;
// the radius scale, a new target, no model, removing twice and an add before the ring is cached.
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
    // A ring that is a scene object, kept in the persistent cache.
    engine::Ref<engine::GameObject> KeepRing() {
        AssetBundles::LoadedAssetOjbect* record = AssetBundles::LoadedAssetOjbect::Allocate(
            "ring01", "particle/ring01", nullptr, AssetBundles::eAssetObjectSpawnType::Instantiate);
        engine::Ref<engine::GameObject> ring = engine::GameObject::Create("ring01");
        record->instance = ring;
        Keep(record);
        return ring;
    }
    static bool Holds(const TargetSelectRootManager& rings) { return rings.SelectRootParticle || rings.ringObject; }

    GameConst consts;
    engine::Ref<engine::GameObject> holder, target;
    engine::Ref<ObjectCacheManager> cache;
};

TEST_F(TargetRing, ARingThatIsASceneObjectHangsUnderTheTarget) {
    engine::Ref<engine::GameObject> ring = KeepRing();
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

// The ring takes the target's body radius across and keeps its own height; a radius of about
// nothing gives the ring's own size. It sits at the model's origin, unturned, whatever it held.
TEST_F(TargetRing, TheRingIsScaledToTheRadiusAndSitsAtTheOriginOfTheModel) {
    engine::Ref<engine::GameObject> ring = KeepRing();
    TargetSelectRootManager rings;
    const struct {
        float radius;
        engine::Vector3 scale;
    } cases[] = {{2.5f, {2.5f, 2.5f, 1}}, {0.0f, {1, 1, 1}}, {0.8f, {0.8f, 0.8f, 1}}, {1e-6f, {1, 1, 1}},
                 {-0.0f, {1, 1, 1}}};
    uint32_t guid = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.radius);
        ring->transform()->SetLocalPosition({3, 4, 5});
        ring->transform()->SetLocalEulerAngles({0, 90, 0});
        rings.AddTargetSelectRoot(++guid, target, c.radius);
        ASSERT_EQ(ring->transform()->parent(), target->transform());
        const engine::Vector3 s = ring->transform()->localScale();
        EXPECT_FLOAT_EQ(s.x, c.scale.x);
        EXPECT_FLOAT_EQ(s.y, c.scale.y);
        EXPECT_FLOAT_EQ(s.z, c.scale.z);
        const engine::Vector3 p = ring->transform()->localPosition();
        EXPECT_FLOAT_EQ(p.x * p.x + p.y * p.y + p.z * p.z, 0.0f);
        EXPECT_NEAR(ring->transform()->localEulerAngles().y, 0.0f, 1e-3);
        EXPECT_EQ(rings.SelectRootGuid, guid);
    }
}

// A second target moves the one ring; removing it gives it back once, and again changes nothing.
TEST_F(TargetRing, ANewTargetMovesTheRingAndRemovingTwiceIsHarmless) {
    engine::Ref<engine::GameObject> ring = KeepRing();
    engine::Ref<engine::GameObject> other = engine::GameObject::Create("other_model");
    TargetSelectRootManager rings;
    rings.AddTargetSelectRoot(7, target, 1.5f);
    rings.AddTargetSelectRoot(8, other, 1.5f);
    EXPECT_EQ(ring->transform()->parent(), other->transform());
    EXPECT_EQ(target->transform()->childCount(), 0);
    EXPECT_EQ(rings.SelectRootGuid, 8u);
    rings.RemoveSelectRoot();
    EXPECT_EQ(rings.SelectRootGuid, 0u);
    EXPECT_FALSE(Holds(rings));
    EXPECT_EQ(Kept(), 1u);
    rings.RemoveSelectRoot();
    rings.Clear();
    EXPECT_EQ(rings.SelectRootGuid, 0u);
    EXPECT_FALSE(Holds(rings));
    EXPECT_EQ(Kept(), 1u) << "given back once";
    engine::DestroyImmediate(other);
}

// No model to hang it on: nothing is shown and no ring stays held; the ring goes back.
TEST_F(TargetRing, AnAddWithoutAModelShowsNothingAndHoldsNoRing) {
    engine::Ref<engine::GameObject> ring = KeepRing();
    TargetSelectRootManager rings;
    rings.AddTargetSelectRoot(7, engine::Ref<engine::GameObject>{}, 2.0f);
    EXPECT_FALSE(Holds(rings));
    EXPECT_EQ(rings.SelectRootGuid, 0u);
    EXPECT_NE(ring->transform()->parent(), target->transform());
    EXPECT_EQ(Kept(), 1u) << "the ring is back in its entry";
    // The ring is still there for the next target.
    rings.AddTargetSelectRoot(7, target, 2.0f);
    EXPECT_EQ(ring->transform()->parent(), target->transform());
}

// The ring not cached yet: the first add starts caching it and shows nothing, a second add while
// that runs shows nothing either, and an add once it is cached shows it.
TEST_F(TargetRing, AnAddBeforeTheRingIsCachedShowsNothingUntilItIs) {
    TargetSelectRootManager rings;
    ASSERT_EQ(Kept(), 0u);
    rings.AddTargetSelectRoot(7, target, 2.0f);
    EXPECT_FALSE(Holds(rings));
    EXPECT_TRUE(rings.isLoadingSelectRoot) << "caching started";
    EXPECT_EQ(rings.SelectRootGuid, 0u);
    rings.AddTargetSelectRoot(7, target, 2.0f);
    EXPECT_FALSE(Holds(rings));
    EXPECT_EQ(rings.SelectRootGuid, 0u);
    EXPECT_EQ(target->transform()->childCount(), 0);
    engine::Ref<engine::GameObject> ring = KeepRing();  // the cache has it now
    rings.AddTargetSelectRoot(7, target, 2.0f);
    EXPECT_FALSE(rings.isLoadingSelectRoot);
    EXPECT_EQ(ring->transform()->parent(), target->transform());
    EXPECT_TRUE(ring->activeSelf());
    EXPECT_EQ(rings.SelectRootGuid, 7u);
}

}  // namespace
