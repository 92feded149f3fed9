#pragma once
// The dynamic object cache: bounded first-in-first-out pools by name or model id of objects
// that were in use, dropped after a while of disuse (15, 30 or 60 s by device memory).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "resources/caches/CacheBase.h"

namespace ObjectCaches {

class DynamicObejctCacheManager {
public:
    explicit DynamicObejctCacheManager(engine::Ref<engine::Transform> parent);
    ~DynamicObejctCacheManager();

    engine::Ref<engine::Transform> cacheMgrTrans;
    std::map<std::string, std::unique_ptr<DyCachePool<CacheBase>>> dyGoCachePoolsByName;
    std::map<int, std::unique_ptr<DyCachePool<CacheBase>>> dyGoCachePoolsById;
    float dyAbandonMultiple = 1.0f;
    std::map<std::string, int> unusedDic;

    void CacheExsistGOToCachePool(eCacheObjectType objType, int maxcount, int modelId, const std::string& oName,
                                  const CacheObject& obj, bool persist, bool byName);
    CacheObject SpawnModelByName(const std::string& type, const std::string& name);
    CacheObject SpawnByModelStyle(const std::string& type, int modelId);
    void CheckDyCacheUseState();
    void ClearAllCaches();
    void ClearDyMapReliedCaches() { ClearAllCaches(); }
    static float InitAbandonMultiple(int memoryMB);
    void Teardown();

private:
    // Entries that left their pools, filled anew for the next object handed in (their name
    // buffers kept), so that handing objects in and out allocates no entries.
    std::vector<std::shared_ptr<GameObjectCache>> freeGo_;
    std::vector<std::shared_ptr<AssetObjectCache>> freeAsset_;
    std::shared_ptr<CacheBase> NewEntry(eCacheObjectType objType, int modelId, const std::string& oName,
                                        const CacheObject& obj, bool persist);
    void Recycle(std::shared_ptr<CacheBase> entry);
};

}  // namespace ObjectCaches
