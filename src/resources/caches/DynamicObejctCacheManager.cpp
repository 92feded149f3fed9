#include "resources/caches/DynamicObejctCacheManager.h"

#include "common/UtilityTools.h"
#include "engine/Clock.h"

namespace ObjectCaches {

DynamicObejctCacheManager::DynamicObejctCacheManager(engine::Ref<engine::Transform> parent)
    : cacheMgrTrans(std::move(parent)), dyAbandonMultiple(InitAbandonMultiple(UtilityTools::GetSystemMemory())) {}

DynamicObejctCacheManager::~DynamicObejctCacheManager() = default;

float DynamicObejctCacheManager::InitAbandonMultiple(int mb) {
    if (mb < 1600) return 0.5f;
    if (mb < 2048) return 1.0f;
    return 2.0f;
}

void DynamicObejctCacheManager::CacheExsistGOToCachePool(eCacheObjectType objType, int maxcount, int modelId,
                                                         const std::string& oName, const CacheObject& obj, bool persist,
                                                         bool byName) {
    if (obj.empty()) return;
    std::shared_ptr<CacheBase> entry;
    if (objType == eCacheObjectType::GameObject) {
        if (!obj.go) return;
        entry = std::make_shared<GameObjectCache>(modelId, oName, obj.go, true, persist, 1);
    } else {
        if (!obj.record) return;
        entry = std::make_shared<AssetObjectCache>(modelId, oName, obj.record, true, persist, 1);
    }
    DyCachePool<CacheBase>* pool;
    if (byName) {
        auto& slot = dyGoCachePoolsByName[oName];
        if (!slot) slot = std::make_unique<DyCachePool<CacheBase>>(maxcount);
        pool = slot.get();
    } else {
        auto& slot = dyGoCachePoolsById[modelId];
        if (!slot) slot = std::make_unique<DyCachePool<CacheBase>>(maxcount);
        pool = slot.get();
    }
    if (!pool->CanAddToCache()) {
        entry->Release();
        return;
    }
    entry->LastUseTime = engine::Time().time();
    pool->AddToCach(entry);
    entry->UnSpawn(cacheMgrTrans);
}

CacheObject DynamicObejctCacheManager::SpawnModelByName(const std::string&, const std::string& name) {
    auto it = dyGoCachePoolsByName.find(name);
    if (it == dyGoCachePoolsByName.end() || !it->second->GetCacheListCount()) return {};
    auto e = it->second->LoadObjFromCache();
    return e ? e->GetObejct() : CacheObject{};
}

CacheObject DynamicObejctCacheManager::SpawnByModelStyle(const std::string&, int modelId) {
    auto it = dyGoCachePoolsById.find(modelId);
    if (it == dyGoCachePoolsById.end() || !it->second->GetCacheListCount()) return {};
    auto e = it->second->LoadObjFromCache();
    return e ? e->GetObejct() : CacheObject{};
}

namespace {
template <class Pool>
int Expired(const Pool& pool, float now, float limit) {
    int n = 0;
    for (const auto& e : pool.cachelist)
        if (e->LastUseTime + limit < now) ++n;
    return n;
}
template <class Pool>
void DropFront(Pool& pool, int n) {
    for (int i = 0; i < n; ++i) {
        auto e = pool.LoadObjFromCache();
        if (e) e->Release();
    }
}
}  // namespace

void DynamicObejctCacheManager::CheckDyCacheUseState() {
    const float now = engine::Time().time();
    const float limit = dyAbandonMultiple * ObjectCacheConst::Dynametimetoabandon;
    unusedDic.clear();
    for (auto& [name, pool] : dyGoCachePoolsByName) {
        if (!pool->GetCacheListCount()) continue;
        if (int n = Expired(*pool, now, limit); n > 0) unusedDic[name] = n;
    }
    for (auto& [name, n] : unusedDic) DropFront(*dyGoCachePoolsByName[name], n);
    unusedDic.clear();
    for (auto& [id, pool] : dyGoCachePoolsById) {
        if (!pool->GetCacheListCount()) continue;
        DropFront(*pool, Expired(*pool, now, limit));
    }
}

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
