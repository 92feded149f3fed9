// Object caches, sectioned packages, the level string and the repair.
#include "ResFixture.h"

#include <fstream>

#include "engine/Log.h"
#include "engine/io/Device.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "resources/caches/DynamicObejctCacheManager.h"
#include "resources/caches/ObjectCacheManager.h"
#include "resources/caches/PermanentObejctCacheManager.h"
#include "resources/downloads/Repair.h"
#include "resources/downloads/SectionUpdateManager.h"
#include "resources/downloads/UpManager.h"
#include "resources/update/UpdateManager.h"

using namespace restest;
using namespace ObjectCaches;

// Runs the object caches against real bundle loads, then the section packages, then the repair
// panel. A spawn asks the dynamic cache, whose entries expire, before the permanent one, and
// persistent fills run as coroutines that load their copies one after another. Tests therefore
// step frames until cachingObjNum reads zero and the handle pool is back at its earlier size. Much
// of the state is static, such as the pools, the section switches, the saved priority and the
// repair flag, so tests set what they rely on or compare with a value read beforehand.
class Caches : public ResFixture {
protected:
    void SetUp() override {
        ResFixture::SetUp();
        auto go = engine::GameObject::Create("Root");
        caches = go->AddComponent<ObjectCacheManager>().get();
        caches->Init();
        // Fixes the multiple at 2.0, the value for 2048 MB, so the expiry test does not depend on
        // the memory of the machine it runs on. It has to come after Init, which would otherwise
        // have the last word.
        caches->DyObjectCacheMgr->dyAbandonMultiple = DynamicObejctCacheManager::InitAbandonMultiple(2048);
    }
    CacheObject Obj(const std::string& name) { return {engine::GameObject::Create(name), nullptr}; }
    ObjectCacheManager* caches = nullptr;
};

// The cases sit on both sides of each limit: below 1600 MB gives 0.5, from 1600 to 2047 gives 1.0,
// and 2048 or more gives 2.0.
TEST_F(Caches, AbandonTimeByMemory) {
    struct Case {
        int mb;
        float multiple;
    } cases[] = {{1024, 0.5f}, {1599, 0.5f}, {1600, 1.0f}, {2047, 1.0f}, {2048, 2.0f}, {8192, 2.0f}};
    for (const auto& c : cases) EXPECT_EQ(DynamicObejctCacheManager::InitAbandonMultiple(c.mb), c.multiple) << c.mb;
}

TEST_F(Caches, EntryOn2048MbStaysAt59sAndGoesAfter60s) {
    CacheObject o = Obj("fx");
    caches->CacheExsistObjToCachePool(eCacheObjectType::GameObject, 5, 0, "fx", o, false, true);
    EXPECT_FALSE(o.go->activeSelf());
    // 236 frames of 0.25 s make 59 s, and the six below bring the total to 60.5 s, so the limit is
    // crossed between the two checks. CheckDyCacheUseState is called by hand to make the expiry
    // happen at a known moment.
    rt.Frames(236, 0.25f);  // 59 s
    caches->CheckDyCacheUseState();
    EXPECT_TRUE(o.go);
    rt.Frames(6, 0.25f);  // 1.5 s more
    caches->CheckDyCacheUseState();
    EXPECT_FALSE(o.go);
}

TEST_F(Caches, PersistentParticlesLoadOneByOneFlaggedAsCached) {
    AddTemplate("particle/fx.prefab.corvpak", "fx");
    Manifests("particle/fx.prefab.corvpak:\n");
    int flagged = 0;
    resources::links().markCachedEffect = [&](engine::GameObject&) { ++flagged; };
    caches->CachePersistParticle("fx", 2);
    // Two copies were asked for but one load is counted, because the second is requested after the
    // first has ended.
    EXPECT_EQ(caches->cachingObjNum(), 1);
    // The loop has an upper limit so that a stalled fill fails the checks below and does not hang
    // the test.
    for (int i = 0; i < 20 && caches->cachingObjNum() != 0; ++i) Frames(1);
    Frames(8);
    EXPECT_EQ(caches->cachingObjNum(), 0);
    EXPECT_EQ(flagged, 2);
    // Both are lent out once, then the group has none left.
    EXPECT_FALSE(caches->SpawnByName("particle", "fx").empty());
    EXPECT_FALSE(caches->SpawnByName("particle", "fx").empty());
    EXPECT_TRUE(caches->SpawnByName("particle", "fx").empty());
}

// Six objects go into a pool that holds five, and the sixth is destroyed, so handing an object
// over can end its life. The spawn then takes the first one and leaves four.
TEST_F(Caches, FullPoolDestroysTheNewcomerSpawnTakesTheOldest) {
    std::vector<CacheObject> objs;
    for (int i = 0; i < 6; ++i) {
        objs.push_back(Obj("fx" + std::to_string(i)));
        caches->CacheExsistObjToCachePool(eCacheObjectType::GameObject, 5, 0, "fx", objs.back(), false, true);
    }
    EXPECT_FALSE(objs[5].go);
    EXPECT_EQ(caches->SpawnByName("particle", "fx").go, objs[0].go);
    EXPECT_EQ(caches->DyObjectCacheMgr->dyGoCachePoolsByName["fx"]->GetCacheListCount(), 4);
    // An empty object is ignored and takes up no place.
    caches->CacheExsistObjToCachePool(eCacheObjectType::GameObject, 5, 0, "fx", CacheObject{}, false, true);
    EXPECT_EQ(caches->DyObjectCacheMgr->dyGoCachePoolsByName["fx"]->GetCacheListCount(), 4);
}

// Entries come back for the next objects handed in, and a name first asked for before any
// hand-in gets its size from that hand-in: both behave as new.
TEST_F(Caches, ReusedEntriesAndEarlyPoolsBehaveAsNew) {
    EXPECT_TRUE(caches->SpawnByName("model", "hero").empty());  // asked for before any hand-in
    std::vector<CacheObject> objs;
    // Later rounds go through entries used before, so a leftover flag or object reference would
    // show up as a wrong spawn. Both held objects are taken out at the end of a round, which
    // leaves the pool empty for the next.
    for (int round = 0; round < 3; ++round) {
        objs.clear();
        for (int i = 0; i < 3; ++i) {
            objs.push_back(Obj("hero" + std::to_string(i)));
            caches->CacheExsistObjToCachePool(eCacheObjectType::GameObject, 2, 0, "hero", objs.back(), false, true);
        }
        EXPECT_TRUE(objs[0].go && objs[1].go) << round;
        EXPECT_FALSE(objs[2].go) << round;  // the pool holds two
        EXPECT_FALSE(objs[0].go->activeSelf()) << round;
        EXPECT_EQ(caches->SpawnByName("model", "hero").go, objs[0].go) << round;
        EXPECT_EQ(caches->SpawnByName("model", "hero").go, objs[1].go) << round;
        EXPECT_TRUE(caches->SpawnByName("model", "hero").empty()) << round;
    }
}

TEST_F(Caches, DynamicEntryBeforePermanentAndMapClear) {
    CacheObject dyn = Obj("ring");
    CacheObject perm = Obj("ring");
    auto entry = std::make_shared<GameObjectCache>(0, "ring", perm.go, true, false, 1);
    // The entry is put straight into the group list so the test can watch isspawned: it must stay
    // false while the dynamic cache still has a ring to lend, and turn true at the second spawn.
    caches->PeObejctCacheManager->objectCaches["particle"].push_back(entry);
    caches->CacheExsistObjToCachePool(eCacheObjectType::GameObject, 5, 0, "ring", dyn, true, true);
    EXPECT_EQ(caches->SpawnByName("particle", "ring").go, dyn.go);
    EXPECT_FALSE(entry->isspawned);
    EXPECT_EQ(caches->SpawnByName("particle", "ring").go, perm.go);
    EXPECT_TRUE(entry->isspawned);
    // The lent object is given back first, so the map clear below finds it idle in the cache.
    EXPECT_TRUE(caches->ResetGameobjectProperty("particle", perm));
    CacheObject persistDyn = Obj("x");
    caches->CacheExsistObjToCachePool(eCacheObjectType::GameObject, 5, 0, "x", persistDyn, true, true);
    caches->ClearMapReliedCaches();
    EXPECT_FALSE(persistDyn.go);  // only the permanent cache honours persist
    EXPECT_FALSE(perm.go);        // not persistent
}

// The handle and record pools exist before a test reads how many they hold free.
void MakePools() {
    // Allocating and releasing one item creates the pool and leaves that item free in it. Without
    // this, the first real load would change the free count for good and the comparisons with the
    // earlier count would fail.
    AssetBundles::ABLoadInfo::Release(AssetBundles::ABLoadInfo::Allocate("warm"));
    AssetBundles::LoadedAssetOjbect::Release(
        AssetBundles::LoadedAssetOjbect::Allocate("warm", "warm", nullptr, AssetBundles::eAssetObjectSpawnType::None));
}

// A map change while a persistent fill waits for a load: that load still ends in the cache,
// its handle goes back, and the copies not asked for yet are asked for after the change.
TEST_F(Caches, MapChangeDuringPersistentFillKeepsEveryCopy) {
    AddTemplate("particle/fx.prefab.corvpak", "fx");
    Manifests("particle/fx.prefab.corvpak:\n");
    MakePools();
    const size_t handlesFree = AssetBundles::ABLoadInfo::PoolFree();
    const auto holder = engine::FindObject("CacheManager");
    ASSERT_TRUE(holder);
    // The change comes once during the first load and once with one copy cached and the second
    // load under way. In the second case the three copies are one kept, one that was loading and
    // one asked for afterwards.
    for (size_t cachedBefore : {size_t{0}, size_t{1}}) {
        caches->CachePersistParticle("fx", 3);
        for (int i = 0; i < 50 && caches->PeObejctCacheManager->GetCacheGroupList("particle").size() < cachedBefore; ++i)
            Frames(1);
        ASSERT_EQ(caches->PeObejctCacheManager->GetCacheGroupList("particle").size(), cachedBefore);
        ASSERT_EQ(caches->cachingObjNum(), 1) << cachedBefore;  // a load under way
        // A free count that differs from the earlier one shows that a handle is out, so the map
        // change really hits a load under way.
        ASSERT_NE(AssetBundles::ABLoadInfo::PoolFree(), handlesFree);
        caches->ClearMapReliedCaches();
        // Both conditions are needed: the load count can be zero while a handle is still out, and
        // the other way round between two copies.
        for (int i = 0; i < 100 && (caches->cachingObjNum() != 0 || AssetBundles::ABLoadInfo::PoolFree() != handlesFree);
             ++i)
            Frames(1);
        EXPECT_EQ(AssetBundles::ABLoadInfo::PoolFree(), handlesFree) << cachedBefore;
        EXPECT_EQ(caches->cachingObjNum(), 0) << cachedBefore;
        const auto& list = caches->PeObejctCacheManager->GetCacheGroupList("particle");
        ASSERT_EQ(list.size(), 3u) << cachedBefore;
        for (const auto& e : list) {
            // Copies loaded from bundles are stored as AssetObjectCache, which keeps the loaded
            // record and not just the game object. The cast gives null for another kind of entry,
            // and the assertion stops there before obj is read.
            auto* entry = dynamic_cast<AssetObjectCache*>(e.get());
            ASSERT_TRUE(entry && entry->obj && entry->obj->instance) << cachedBefore;
            EXPECT_FALSE(entry->isspawned);
            EXPECT_FALSE(entry->obj->instance->activeSelf());
            EXPECT_EQ(entry->obj->instance->transform()->parent(), holder->transform());
        }
        EXPECT_EQ(AssetBundles::AssetBundleManager::m_LoadedAssetObjectList.size(), 3u) << cachedBefore;
        // Clears the cache for the next round. The sweep after it is what drops the records of the
        // destroyed instances, so the order matters.
        caches->ClearAllCaches();
        AssetBundles::AssetBundleManager::CheckLoadedAssetObjectInfos();
        ASSERT_TRUE(AssetBundles::AssetBundleManager::m_LoadedAssetObjectList.empty());
    }
}

// A fill stopped while it waits, by a map change it does not outlive, by clearing everything
// or by the caches being set up again: its load ends, the handle goes back, what it yields is let go (its bundle closes)
// and nothing more is asked for.
TEST_F(Caches, StoppedFillNobodyKeepsLetsItsLoadGo) {
    AddTemplate("particle/fx.prefab.corvpak", "fx");
    Manifests("particle/fx.prefab.corvpak:\n");
    MakePools();
    const size_t handlesFree = AssetBundles::ABLoadInfo::PoolFree();
    // Records are counted as well as handles, since a dropped load could return its handle and
    // still keep its record.
    const size_t recordsFree = AssetBundles::LoadedAssetOjbect::PoolFree();
    enum class Stop { MapChange, ClearAll, InitAgain };
    struct Case {
        const char* what;
        bool persist;
        Stop stop;
    } cases[] = {{"map change, not persistent", false, Stop::MapChange},
                 {"everything cleared", true, Stop::ClearAll},
                 {"set up again", true, Stop::InitAgain}};
    for (const auto& c : cases) {
        // The coroutine is started directly because CachePersistParticle takes no persist flag,
        // and the first case needs a fill that is not persistent.
        caches->StartCoroutine(caches->PeObejctCacheManager->LoadParticleToCache("particle", "fx", 2, c.persist));
        ASSERT_EQ(caches->cachingObjNum(), 1) << c.what;
        switch (c.stop) {
            case Stop::MapChange: caches->ClearMapReliedCaches(); break;
            case Stop::ClearAll: caches->ClearAllCaches(); break;
            case Stop::InitAgain: caches->Init(); break;
        }
        for (int i = 0; i < 100 && AssetBundles::ABLoadInfo::PoolFree() != handlesFree; ++i) Frames(1);
        EXPECT_EQ(AssetBundles::ABLoadInfo::PoolFree(), handlesFree) << c.what;
        Frames(20);  // room for a copy wrongly asked for again
        EXPECT_EQ(caches->cachingObjNum(), 0) << c.what;
        EXPECT_TRUE(caches->PeObejctCacheManager->GetCacheGroupList("particle").empty()) << c.what;
        // The sweep has to run before the next three checks: it is the step that returns records
        // and closes the bundle once nobody keeps the loaded copy.
        AssetBundles::AssetBundleManager::CheckLoadedAssetObjectInfos();
        EXPECT_TRUE(AssetBundles::AssetBundleManager::m_LoadedAssetObjectList.empty()) << c.what;
        EXPECT_EQ(AssetBundles::LoadedAssetOjbect::PoolFree(), recordsFree) << c.what;
        EXPECT_FALSE(AssetBundles::AssetBundleManager::IsOpen("particle/fx.prefab.corvpak")) << c.what;
        // Checked again after the extra frames, because a new request made in them would have
        // taken a handle out.
        EXPECT_EQ(AssetBundles::ABLoadInfo::PoolFree(), handlesFree) << c.what;
    }
}

class Packages : public ResFixture {
protected:
    // A listed audio file of the priority.
    static GameFileVersionConfig Audio(const std::string& stem, int priority) {
        GameFileVersionConfig f;
        // The listed names start with a slash; stem "f" with priority 3 gives /audio/f3.corvpak.
        f.filename = "/audio/" + stem + std::to_string(priority) + ".corvpak";
        f.priority = priority;
        return f;
    }
};

TEST_F(Packages, LevelStringPairsAndBadPairs) {
    // A bad pair is skipped and reading goes on after it, as with "x,50". In "1,,2,3" the 1 pairs
    // with an empty level and is dropped, and 2,3 is read as the next pair although no semicolon
    // stands before it.
    struct Case {
        const char* text;
        std::vector<std::pair<int, int>> expected;
    } cases[] = {
        {"1,30;2,50", {{1, 30}, {2, 50}}},
        {"", {}},
        {"1,30;x,50;3,70", {{1, 30}, {3, 70}}},
        {"1,30;2", {{1, 30}}},
        {"1,,2,3", {{2, 3}}},
    };
    for (const auto& c : cases) {
        // Each call replaces the static list, so pairs from the case before must not turn up in
        // the result.
        SectionUpdateManager::InitPackageResourceLevelConfigs(c.text);
        std::vector<std::pair<int, int>> got;
        for (auto& p : SectionUpdateManager::PackageLevelConfig) got.emplace_back(p.PackagePriority, p.PakageMaxLevel);
        EXPECT_EQ(got, c.expected) << c.text;
    }
    SectionUpdateManager::InitPackageResourceLevelConfigs("1,30;2,50;3,80");
    // The result is the highest priority whose level has been reached: level 60 is past 30 and 50
    // but not 80, which gives 2, and level 10 is below all three, which gives 0.
    EXPECT_EQ(SectionUpdateManager::GetNecessaryPackagePriority(60), 2);
    EXPECT_EQ(SectionUpdateManager::GetNecessaryPackagePriority(10), 0);
}

TEST_F(Packages, EmptyPrioritiesAreCreatedAndPassedAtOnce) {
    SectionUpdateManager s;
    for (int p : {1, 3, 5}) {
        const GameFileVersionConfig f = Audio("f", p);
        s.AddUnLoadedResource(f);
        s.AddUnLoadedResource(f);  // refused the second time
    }
    // Closing the list fills the gaps: files exist for priorities 1, 3 and 5, and packages 2 and 4
    // are created empty, which makes five.
    s.AddUnloadResourceOver("http://server/");
    EXPECT_EQ(s.maxPriority, 5);
    EXPECT_EQ(s.resourcePackages.size(), 5u);
    EXPECT_EQ(s.GetPackage(3)->unloadedResourceList.size(), 1u);
    // This is the one file in package 1, because its duplicate was refused, so its success
    // completes the package.
    s.OnReourceDownLoadSuccess(Audio("f", 1));
    EXPECT_TRUE(s.GetPackage(1)->isAllDownLoadOver);
    s.StartDownloadPackgeRes(2);  // package 2 is empty: complete at once
    EXPECT_TRUE(s.GetPackage(2)->isAllDownLoadOver);
    EXPECT_GE(s.GetCurPriority(), 2);
}

// Downloads are gathered package by package in the order the packages were made, not by
// priority.
TEST_F(Packages, DownloadsFollowTheOrderThePackagesWereMadeIn) {
    SectionUpdateManager s;
    for (int p : {3, 1, 2}) s.AddUnLoadedResource(Audio("g", p));
    std::vector<int> order;
    for (SectionUpdatePackage* pkg : s.GetPrioritizedPackages(3)) order.push_back(pkg->priority);
    EXPECT_EQ(order, (std::vector<int>{3, 1, 2}));
    order.clear();
    // The limit filters by priority but does not sort: 3 is left out and 1, 2 keep the order they
    // were made in.
    for (SectionUpdatePackage* pkg : s.GetPrioritizedPackages(2)) order.push_back(pkg->priority);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(Packages, LoadedPriorityNeverGoesDownAndPresenceChecks) {
    // The priority is kept in the settings and never lowered by SetLoadedPriority, so an earlier
    // higher value would make the check below fail unless it is reset directly.
    engine::Settings::SetInt("ClientLoadedResourcePriority", 0);
    SectionUpdateManager::SetLoadedPriority(4);
    SectionUpdateManager::SetLoadedPriority(2);
    EXPECT_EQ(engine::Settings::GetInt("ClientLoadedResourcePriority"), 4);
    // With updates off, any file counts as present, whatever the lists hold. The list is consulted
    // after the switch is on.
    SectionUpdateManager::EnableUpdate = false;
    EXPECT_TRUE(SectionUpdateManager::IsResInLocal("anything"));
    SectionUpdateManager::EnableUpdate = true;
    SectionUpdateManager s;
    GameFileVersionConfig local;
    local.filename = "/audio/here.corvpak";
    s.InitSetLocalResourceList({local});
    // The query has no leading slash while the listed name has one, and the two must still match.
    EXPECT_TRUE(SectionUpdateManager::IsResInLocal("audio/here.corvpak"));
    EXPECT_FALSE(SectionUpdateManager::IsResInLocal("audio/missing.corvpak"));
    // With both switches off a map counts as present without a look at any list; with dynamic
    // download on, map 0 does not.
    SectionUpdateManager::EnableUpdate = false;
    SectionUpdateManager::EnableDynamicDownloadResFile = false;
    EXPECT_TRUE(SectionUpdateManager::isContainsMapRes(7));
    SectionUpdateManager::EnableDynamicDownloadResFile = true;
    EXPECT_FALSE(SectionUpdateManager::isContainsMapRes(0));
    SectionUpdateManager::EnableDynamicDownloadResFile = false;
    EXPECT_TRUE(SectionUpdateManager::IsEntryLoad("no_such_panel", AssetBundles::eAssetbundleType::UIPanel).empty());
}

class RepairPanel : public ResFixture {};

TEST_F(RepairPanel, ConfirmDeletesTheListAndReturnsCancelKeepsIt) {
    // Repair works on this file in the data folder: deleting it is what the confirmation does, so
    // its presence tells whether a repair took place.
    const fs::path list = DataBundles() / "rr.dat";
    std::ofstream(list) << "filename,md5text,fileSize\n";
    auto go = engine::GameObject::Create("Repair");
    Repair* repair = go->AddComponent<Repair>().get();
    auto up = engine::GameObject::Create("Update")->AddComponent<UpdateManager>();
    // Repair depends on this switch while an UpdateManager exists; the later part of the test
    // shows what decides once it is gone.
    up->EnableUpdateResource = true;
    std::function<void()> sure, cancel;
    // The hook keeps the two callbacks and does not answer, so the test can choose the button and
    // the moment. It captures locals of this test by reference.
    resources::links().showLoadingErrorDialog = [&](const std::string&, const std::string&, const std::string&,
                                                    const std::string&, bool one, std::function<void()> s,
                                                    std::function<void()> c) {
        EXPECT_FALSE(one);
        sure = std::move(s);
        cancel = std::move(c);
        return true;
    };
    int reloads = 0;
    resources::links().changeStateLoginToUpdate = [&] { ++reloads; };
    repair->OnClickConfirm();
    ASSERT_TRUE(cancel);
    // Cancelling hides the panel, so it has to be made active again before the next click.
    cancel();
    EXPECT_FALSE(go->activeSelf());
    EXPECT_TRUE(fs::exists(list));
    go->SetActive(true);
    repair->OnClickConfirm();
    sure();
    EXPECT_FALSE(fs::exists(list));
    EXPECT_TRUE(Repair::isDeleByRepair);
    EXPECT_EQ(reloads, 1);
    // The flag is static and nothing here clears it by itself, so it is reset before each new
    // check.
    Repair::isDeleByRepair = false;

    // The confirmation answered after the panel's scene has gone still repairs.
    std::ofstream(list) << "filename,md5text,fileSize\n";
    repair->OnClickConfirm();
    // The dialog can outlive the panel, so the stored callback must work without the Repair object
    // it came from.
    engine::DestroyImmediate(go);
    sure();
    EXPECT_FALSE(fs::exists(list));
    EXPECT_EQ(reloads, 2);
    Repair::isDeleByRepair = false;

    // On the login screen the update scene's manager is gone: its switches as the section
    // downloads keep them decide. Off: the list stays; on: it goes.
    engine::DestroyImmediate(up->gameObject());
    ASSERT_EQ(UpdateManager::Instance(), nullptr);
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "kept switch on" : "kept switch off");
        SectionUpdateManager::EnableUpdate = on;
        std::ofstream(list) << "filename,md5text,fileSize\n";
        auto login = engine::GameObject::Create("Repair");
        login->AddComponent<Repair>()->OnClickConfirm();
        sure();
        EXPECT_EQ(fs::exists(list), !on);
        EXPECT_EQ(Repair::isDeleByRepair, on);
        engine::DestroyImmediate(login);
    }
    // Of the two rounds just the one with the switch on asked for the update step again, which
    // moves the count from 2 to 3.
    EXPECT_EQ(reloads, 3);

    // A list that cannot be deleted (here a folder with something in it): no repair is
    // marked, the update step is not asked again, and the failure is logged.
    SectionUpdateManager::EnableUpdate = true;
    Repair::isDeleByRepair = false;
    fs::remove(list);
    // A folder that is not empty can't be removed by a plain file delete, which makes the failure
    // the same on each run.
    fs::create_directories(list / "inside");
    engine::LogCapture log;
    auto stuck = engine::GameObject::Create("Repair");
    stuck->AddComponent<Repair>()->OnClickConfirm();
    sure();
    EXPECT_TRUE(fs::exists(list));
    EXPECT_FALSE(Repair::isDeleByRepair);
    EXPECT_EQ(reloads, 3);
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "could not be deleted"));
    engine::DestroyImmediate(stuck);
    // A recursive delete is needed here for the same reason, and the static switches below are put
    // back for the tests that follow.
    fs::remove_all(list);
    SectionUpdateManager::EnableUpdate = false;
    Repair::isDeleByRepair = false;
}
