/*
 * Lends out idle objects from two maps of pools, one keyed by name and one by model id. A hand-in
 * wraps the object in an entry, stamps the time and queues it; a request takes an entry from a
 * pool, returns its object and gives the empty wrapper to a free list for the next hand-in. An
 * object therefore belongs to the cache only between hand-in and request. CheckDyCacheUseState has
 * to be called from outside now and then, as nothing here ages the pools by itself.
 */
#include "resources/caches/DynamicObejctCacheManager.h"

#include <algorithm>

#include "common/UtilityTools.h"
#include "engine/Clock.h"
#include "engine/object/GameObject.h"

namespace ObjectCaches {

namespace {
// Kept entries of each kind at most; more are freed.
constexpr size_t kFreeEntries = 64;
// Below kFreeEntries, so a burst of returned entries still finds 16 free places before any is
// destroyed.
constexpr size_t kReadyEntries = 48;
constexpr size_t kNameRoom = 48;
// Room a new pool's list has from its start.
constexpr int kPoolRoom = 16;
// A pool made when its name is first asked for, before anything is handed in: it takes no
// object until the first hand-in gives its size.
constexpr int kUnsized = -1;

// Replaces whatever the slot held. The reserve is only a starting size, not the limit: a maxcount
// of 5 reserves 5, 100 reserves 16, and an unsized pool also gets 16. The clamp keeps any other
// negative count from turning into a huge size_t.
void NewPool(std::unique_ptr<DyCachePool<CacheBase>>& slot, int maxcount) {
    slot = std::make_unique<DyCachePool<CacheBase>>(maxcount);
    slot->cachelist.reserve(size_t(maxcount == kUnsized ? kPoolRoom : std::clamp(maxcount, 0, kPoolRoom)));
}
}  // namespace

DynamicObejctCacheManager::DynamicObejctCacheManager(engine::Ref<engine::Transform> parent)
    : cacheMgrTrans(std::move(parent)), dyAbandonMultiple(InitAbandonMultiple(UtilityTools::GetSystemMemory())) {
    // Entries ready from the start (name room for a model's path), so that the first objects
    // handed in while a crowd comes and goes allocate no entries.
    freeGo_.reserve(kFreeEntries);
    freeAsset_.reserve(kFreeEntries);
    // Only game object entries are made ahead; asset entries join their free list once the first
    // of them have been used and recycled.
    for (size_t i = 0; i < kReadyEntries; ++i) {
        auto e = std::make_shared<GameObjectCache>(0, std::string(), engine::Ref<engine::GameObject>(), true, false, 1);
        e->Name.reserve(kNameRoom);
        freeGo_.push_back(std::move(e));
    }
}

DynamicObejctCacheManager::~DynamicObejctCacheManager() = default;

// Scales the idle time allowed before an object is dropped, so devices with less memory give
// objects up sooner: 1599 MB gives 0.5, 1600 gives 1 and 2048 gives 2.
float DynamicObejctCacheManager::InitAbandonMultiple(int mb) {
    if (mb < 1600) return 0.5f;
    if (mb < 2048) return 1.0f;
    return 2.0f;
}

// Takes over the object: it ends up either queued under the holder or, when the pool refuses it,
// released, so the caller must not go on using it. An empty object, or one lacking the half that
// objType asks for, is ignored. The first hand-in fixes a pool's limit; a different maxcount
// passed later for the same key has no effect.
void DynamicObejctCacheManager::CacheExsistGOToCachePool(eCacheObjectType objType, int maxcount, int modelId,
                                                         const std::string& oName, const CacheObject& obj, bool persist,
                                                         bool byName) {
    if (obj.empty()) return;
    if (objType == eCacheObjectType::GameObject ? !obj.go : !obj.record) return;
    std::shared_ptr<CacheBase> entry = NewEntry(objType, modelId, oName, obj, persist);
    DyCachePool<CacheBase>* pool;
    if (byName) {
        auto& slot = dyGoCachePoolsByName[oName];
        if (!slot) NewPool(slot, maxcount);
        else if (slot->MaxCachleSize == kUnsized) slot->MaxCachleSize = maxcount;
        pool = slot.get();
    } else {
        // No unsized case is needed here, because a failed request by id creates no pool.
        auto& slot = dyGoCachePoolsById[modelId];
        if (!slot) NewPool(slot, maxcount);
        pool = slot.get();
    }
    if (!pool->CanAddToCache()) {
        // Release must come before Recycle, which only clears the entry's pointer and would
        // otherwise lose the object without freeing it.
        entry->Release();
        Recycle(std::move(entry));
        return;
    }
    // A recycled entry starts with time 0; without this stamp the next check would count it as
    // long unused and drop it at once.
    entry->LastUseTime = engine::Time().time();
    pool->AddToCach(entry);
    entry->UnSpawn(cacheMgrTrans);
}

// Takes the last entry of the matching free list, or allocates one when that list is empty. Every
// field the previous use may have changed has to be set again here, so a new field in the entry
// types needs a line in refill too.
std::shared_ptr<CacheBase> DynamicObejctCacheManager::NewEntry(eCacheObjectType objType, int modelId,
                                                               const std::string& oName, const CacheObject& obj,
                                                               bool persist) {
    // A kept entry is filled as the constructor fills a new one (handed in despawned).
    const auto refill = [&](CacheBase& e) {
        e.modelId = modelId;
        // Copies into the buffer the entry already has, so a name that fits its capacity costs no
        // allocation.
        e.Name.assign(oName);
        e.ObjectType = objType;
        e.isspawned = false;
        e.persist = persist;
        e.LastUseTime = 0;
    };
    if (objType == eCacheObjectType::GameObject) {
        if (freeGo_.empty()) return std::make_shared<GameObjectCache>(modelId, oName, obj.go, true, persist, 1);
        std::shared_ptr<GameObjectCache> e = std::move(freeGo_.back());
        freeGo_.pop_back();
        refill(*e);
        e->obj = obj.go;
        if (e->obj) e->obj->SetActive(false);
        return e;
    }
    if (freeAsset_.empty()) return std::make_shared<AssetObjectCache>(modelId, oName, obj.record, true, persist, 1);
    std::shared_ptr<AssetObjectCache> e = std::move(freeAsset_.back());
    freeAsset_.pop_back();
    refill(*e);
    e->obj = obj.record;
    return e;
}

// Clears the entry's object and keeps the wrapper for NewEntry. Callers move their pointer in; a
// copy left elsewhere raises the use count to 2 and the entry is left alone, since refilling it
// would change it under the other holder.
void DynamicObejctCacheManager::Recycle(std::shared_ptr<CacheBase> entry) {
    // Only an entry nobody else holds; its object has gone back to the caller or been released.
    if (!entry || entry.use_count() != 1) return;
    if (auto go = std::dynamic_pointer_cast<GameObjectCache>(entry)) {
        go->obj = {};
        // The cast added a second owner; dropping the first leaves the free list as the only one.
        // With 64 entries already kept, this one is destroyed on return.
        entry.reset();
        if (freeGo_.size() < kFreeEntries) freeGo_.push_back(std::move(go));
    } else if (auto asset = std::dynamic_pointer_cast<AssetObjectCache>(entry)) {
        asset->obj = nullptr;
        entry.reset();
        if (freeAsset_.size() < kFreeEntries) freeAsset_.push_back(std::move(asset));
    }
}

// An empty result means a miss and the caller has to get the object elsewhere. A hit leaves the
// pool for good and comes back only through a new hand-in.
CacheObject DynamicObejctCacheManager::SpawnModelByName(const std::string&, const std::string& name) {
    auto it = dyGoCachePoolsByName.find(name);
    if (it == dyGoCachePoolsByName.end()) {
        // The instance asked for is being made anew: its pool is ready for when it comes back.
        NewPool(dyGoCachePoolsByName[name], kUnsized);
        return {};
    }
    if (!it->second->GetCacheListCount()) return {};
    auto e = it->second->LoadObjFromCache();
    if (!e) return {};
    // The object is copied out first, because Recycle clears it in the entry.
    CacheObject o = e->GetObejct();
    Recycle(std::move(e));
    return o;
}

// Works as SpawnModelByName does, except that an unknown id leaves the map unchanged.
CacheObject DynamicObejctCacheManager::SpawnByModelStyle(const std::string&, int modelId) {
    auto it = dyGoCachePoolsById.find(modelId);
    if (it == dyGoCachePoolsById.end() || !it->second->GetCacheListCount()) return {};
    auto e = it->second->LoadObjFromCache();
    if (!e) return {};
    CacheObject o = e->GetObejct();
    Recycle(std::move(e));
    return o;
}

namespace {
template <class Pool>
int Expired(const Pool& pool, float now, float limit) {
    // With a limit of 30 and a time of 100, entries stamped 60, 65 and 80 give 2, as 90 and 95 lie
    // before 100 and 110 does not. An entry idle for exactly the limit stays.
    int n = 0;
    for (const auto& e : pool.cachelist)
        if (e->LastUseTime + limit < now) ++n;
    return n;
}
template <class Pool>
void DropFront(Pool& pool, int n) {
    // Relies on the pool giving out its oldest entry first: hand-ins are stamped in queue order,
    // so the n expired entries are the first n. These wrappers are destroyed, not recycled.
    for (int i = 0; i < n; ++i) {
        auto e = pool.LoadObjFromCache();
        if (e) e->Release();
    }
}
}  // namespace

// Drops what has been idle too long from both maps. Emptied pools stay, keeping their limits for
// the next hand-in.
void DynamicObejctCacheManager::CheckDyCacheUseState() {
    const float now = engine::Time().time();
    const float limit = dyAbandonMultiple * ObjectCacheConst::Dynametimetoabandon;
    unusedDic.clear();
    for (auto& [name, pool] : dyGoCachePoolsByName) {
        if (!pool->GetCacheListCount()) continue;
        if (int n = Expired(*pool, now, limit); n > 0) unusedDic[name] = n;
    }
    // Pools are looked up again by name; each key was just read from the same map, so the lookup
    // inserts nothing.
    for (auto& [name, n] : unusedDic) DropFront(*dyGoCachePoolsByName[name], n);
    unusedDic.clear();
    for (auto& [id, pool] : dyGoCachePoolsById) {
        if (!pool->GetCacheListCount()) continue;
        DropFront(*pool, Expired(*pool, now, limit));
    }
}

// Frees every queued object, then the pools themselves, so limits are forgotten and set anew by
// later hand-ins. The free lists stay, as their entries hold no objects.
void DynamicObejctCacheManager::ClearAllCaches() {
    for (auto& [id, pool] : dyGoCachePoolsById) {
        for (auto& e : pool->cachelist) e->Release();
        pool->Dispose();
    }
    for (auto& [n, pool] : dyGoCachePoolsByName) {
        for (auto& e : pool->cachelist) e->Release();
        pool->Dispose();
    }
    dyGoCachePoolsById.clear();
    dyGoCachePoolsByName.clear();
}

void DynamicObejctCacheManager::Teardown() {
    cacheMgrTrans = {};
    ClearAllCaches();
}

}  // namespace ObjectCaches
