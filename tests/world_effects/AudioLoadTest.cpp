// Where a sound's clip comes from: the object cache first (its dynamic pools and the permanent
// store), else its bundle through the bundle manager, fetched from the resource server when
// dynamic download is on; a clip that cannot be had ends its entity with one logged error.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Log.h"
#include "engine/bundle/BundleWriter.h"
#include "engine/media/AudioClip.h"
#include "engine/media/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "resources/ServerFixture.h"
#include "resources/bundles/ABLoadInfo.h"
#include "resources/caches/DynamicObejctCacheManager.h"
#include "resources/caches/ObjectCacheManager.h"
#include "resources/caches/PermanentObejctCacheManager.h"
#include "world/entity/AudioEntityManager.h"
#include "world/entity/EntityManager.h"

namespace {

using namespace restest;
using M = AssetBundles::AssetBundleManager;

class AudioLoad : public ServerFixture {
protected:
    void SetUp() override {
        ServerFixture::SetUp();
        cache = manager->gameObject()->AddComponent<ObjectCacheManager>().get();
        cache->Init();
        EntityManager::EntityUID = 0;
        entities = std::make_unique<EntityManager>();
        EntityManager::SetCurrent(entities.get());
    }
    void TearDown() override {
        EntityManager::SetCurrent(nullptr);
        entities.reset();
        ServerFixture::TearDown();
    }
    static std::string Path(const std::string& name) { return "audio/" + name + ".corvpak"; }
    // A clip bundle of one second under root (the package, the data folder or the server).
    void Clip(const fs::path& root, const std::string& name) {
        engine::BundleWriter w(Path(name));
        std::string err;
        ASSERT_TRUE(w.Add(name + ".ogg", engine::AssetKind::Audio, {1, 2, 3, 4}, name, err)) << err;
        w.SetMainAsset(name);
        auto bytes = w.Finish(err);
        ASSERT_TRUE(bytes) << err;
        Write(root, Path(name), *bytes);
    }
    int Spawn(const std::string& name) {
        auto data = std::make_shared<AudioData>();
        data->AudioName = name;
        return entities->SpawnAudio(data);
    }
    AudioEntityManager& Group() { return *entities->GetAudioEntityManager(); }
    std::shared_ptr<AudioEntity> Entity(int id) { return std::dynamic_pointer_cast<AudioEntity>(Group().GetEntity(id)); }
    bool Playing(int id) {
        auto e = Entity(id);
        return e && e->EntityState() == eEntityState::Show && e->AudioSrc && e->AudioSrc->isPlaying() &&
               e->AudioSrc->clip && e->AudioSrc->clip == e->Clip();
    }
    // Frames with the entity manager's update, until the sound plays or has gone.
    void Settle(int id, int frames = 20) {
        for (int i = 0; i < frames && Group().ContainsEntity(id) && !Playing(id); ++i) {
            Frames(1);
            entities->Update();
        }
    }
    int Pooled(const std::string& name) const {
        auto& pools = cache->DyObjectCacheMgr->dyGoCachePoolsByName;
        auto it = pools.find(name);
        return it == pools.end() ? 0 : it->second->GetCacheListCount();
    }

    ObjectCacheManager* cache = nullptr;
    std::unique_ptr<EntityManager> entities;
};

// A clip the object cache holds is lent to the next sound of its name and goes back where it
// came from: with its bundle gone from the device, no load could have served it.
TEST_F(AudioLoad, ACachedClipIsTakenFromTheCacheNotLoadedAgain) {
    enum class From { DynamicPool, PermanentStore };
    for (From from : {From::DynamicPool, From::PermanentStore}) {
        SCOPED_TRACE(from == From::DynamicPool ? "dynamic pool" : "permanent store");
        cache->ClearAllCaches();
        Clip(PackageBundles(), "x");
        Manifests("audio/x.corvpak:\n");
        AssetBundles::LoadedAssetOjbect* cached = nullptr;
        if (from == From::DynamicPool) {
            const int first = Spawn("x");
            Settle(first);
            ASSERT_TRUE(Playing(first));
            cached = Entity(first)->AudioClip;
            entities->DestroyAudio(first);
            EXPECT_EQ(Pooled("x"), 1);
        } else {
            cache->StartCoroutine(cache->PeObejctCacheManager->LoadAudioToCache("x", true));
            auto& store = cache->PeObejctCacheManager->GetCacheGroupList("audio");
            for (int i = 0; i < 20 && store.empty(); ++i) Frames(1);
            ASSERT_EQ(store.size(), 1u);
            cached = store[0]->GetObejct().record;
        }
        ASSERT_TRUE(cached);
        fs::remove(PackageBundles() / Path("x"));
        const int id = Spawn("x");
        EXPECT_TRUE(Playing(id)) << "a clip at hand plays at once";
        EXPECT_EQ(Entity(id)->AudioClip, cached);
        EXPECT_EQ(Pooled("x"), 0);
        entities->DestroyAudio(id);
        if (from == From::DynamicPool) {
            EXPECT_EQ(Pooled("x"), 1);
        } else {
            auto& store = cache->PeObejctCacheManager->GetCacheGroupList("audio");
            ASSERT_EQ(store.size(), 1u);
            EXPECT_FALSE(store[0]->isspawned) << "back in the permanent store";
            EXPECT_EQ(Pooled("x"), 0) << "and not pooled beside it";
        }
        // Lent again: the second sound plays it too.
        const int again = Spawn("x");
        EXPECT_TRUE(Playing(again));
        EXPECT_EQ(Entity(again)->AudioClip, cached);
        entities->DestroyAudio(again);
    }
}

// Each sound loads its own copy while none is cached; at most ten of them wait in the pool of
// the name, the rest are let go (and their bundle closes with the last).
TEST_F(AudioLoad, AtMostTenClipsOfANameArePooled) {
    Clip(PackageBundles(), "x");
    Manifests("audio/x.corvpak:\n");
    std::vector<int> ids;
    for (int i = 0; i < 12; ++i) ids.push_back(Spawn("x"));
    Settle(ids.back(), 100);
    for (int id : ids) ASSERT_TRUE(Playing(id)) << id;
    entities->DestroyAllAudio();
    EXPECT_EQ(Pooled("x"), 10);
    M::CheckLoadedAssetObjectInfos();
    EXPECT_EQ(M::m_LoadedAssetObjectList.size(), 10u) << "the two let go are freed";
    EXPECT_TRUE(M::IsOpen(Path("x")));
    cache->ClearAllCaches();
    M::CheckLoadedAssetObjectInfos();
    EXPECT_FALSE(M::IsOpen(Path("x")));
}

// Without an object cache to take it (none, or one not set up yet) an ended sound lets its clip
// go, and the bundle closes with it.
TEST_F(AudioLoad, WithoutACacheAnEndedSoundLetsItsClipGo) {
    Clip(PackageBundles(), "x");
    Manifests("audio/x.corvpak:\n");
    engine::DestroyImmediate(manager->gameObject()->GetComponent<ObjectCacheManager>());
    ASSERT_EQ(ObjectCacheManager::Instance(), nullptr);
    for (bool unset : {false, true}) {
        SCOPED_TRACE(unset ? "a cache not set up" : "no cache");
        if (unset) engine::GameObject::Create("Caches")->AddComponent<ObjectCacheManager>();
        ASSERT_EQ(ObjectCacheManager::Instance() != nullptr, unset);
        const int id = Spawn("x");
        Settle(id);
        ASSERT_TRUE(Playing(id));
        ASSERT_TRUE(M::IsOpen(Path("x")));
        entities->DestroyAudio(id);
        M::CheckLoadedAssetObjectInfos();
        EXPECT_FALSE(M::IsOpen(Path("x")));
        EXPECT_TRUE(M::m_LoadedAssetObjectList.empty());
    }
}

// A sound removed before its clip arrives never plays; the clip it was loading goes to the pool.
TEST_F(AudioLoad, ASoundRemovedWhileLoadingHandsItsClipToThePool) {
    Clip(PackageBundles(), "x");
    Manifests("audio/x.corvpak:\n");
    const int id = Spawn("x");
    auto e = Entity(id);
    entities->DestroyAudio(id);
    for (int i = 0; i < 20 && Pooled("x") == 0; ++i) Frames(1);
    EXPECT_EQ(Pooled("x"), 1);
    EXPECT_FALSE(e->AudioClip);
    EXPECT_FALSE(e->AudioSrc);
    EXPECT_FALSE(Group().ContainsEntity(id));
}

// Where the bundle is: on the device, on the resource server only (fetched when dynamic
// download is on), nowhere; and a client without a bundle manager. A sound that cannot get its
// clip goes away with the loader's errors (the download's two: the retries spent, the file
// given up) and none of its own, and nothing waits on.
TEST_F(AudioLoad, TheBundleIsOpenedFetchedOrMissed) {
    struct Case {
        const char* what;
        bool onDevice;
        bool onServer;
        bool download;
        bool plays;
        size_t fetches;
        size_t errors;
    } cases[] = {
        {"on the device", true, false, false, true, 0, 0},
        {"on the server, download on", false, true, true, true, 1, 0},
        {"on no server, download on", false, false, true, false, 4, 2},
        {"on the server, download off", false, true, false, false, 0, 1},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string name = "s" + std::to_string(n++);
        if (c.onDevice) Clip(PackageBundles(), name);
        if (c.onServer) Clip(tmp / "server", name);
        Manifests(Path(name) + ":\n");
        Sectioned(c.download);
        engine::LogCapture log;
        const int id = Spawn(name);
        ASSERT_TRUE(PumpUntil([&] { return Playing(id) || !Group().ContainsEntity(id); }));
        EXPECT_EQ(Playing(id), c.plays);
        EXPECT_EQ(Fetches(Path(name)), c.fetches);
        EXPECT_EQ(fs::exists(DataBundles() / Path(name)), c.fetches && c.plays) << "a fetched bundle is kept";
        EXPECT_EQ(log.Count(engine::LogLevel::Error), c.errors);
        entities->DestroyAllAudio();
    }
    // No bundle manager (the return to the update step): the sound goes at once, said once.
    SectionUpdateManager::EnableUpdate = SectionUpdateManager::EnableDynamicDownloadResFile = false;
    Clip(PackageBundles(), "late");
    Manifests("audio/late.corvpak:\n");
    engine::DestroyImmediate(manager->gameObject()->GetComponent<M>());
    ASSERT_EQ(M::Instance(), nullptr);
    engine::LogCapture log;
    const int id = Spawn("late");
    Frames(2);
    EXPECT_FALSE(Group().ContainsEntity(id));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "late"));
}

}  // namespace
