#pragma once
// The permanent object cache: named groups filled ahead of time, whose entries are lent out
// and handed back (partial: what the cache front and the preload use).
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Routine.h"
#include "resources/caches/CacheBase.h"

class PermanentObejctCacheManager {
public:
    explicit PermanentObejctCacheManager(engine::Ref<engine::Transform> parent);
    ~PermanentObejctCacheManager();

    std::map<std::string, std::vector<std::shared_ptr<ObjectCaches::CacheBase>>> objectCaches;
    int cachingObjNum = 0;
    engine::Ref<engine::Transform> cacheMgrTrans;

    bool RemoveAssetInPerCache(const std::string& assetName, AssetBundles::LoadedAssetOjbect* record);
    void ClearAllCaches();
    void Teardown();
    void ClearMapReliedCaches();
    bool ResetGameobjectProperty(const std::string& group, const ObjectCaches::CacheObject& obj);
    ObjectCaches::CacheObject SpawnByModeName(const std::string& group, const std::string& name);
    ObjectCaches::CacheObject SpawnByModelStyle(const std::string& group, int modelId);
    engine::Routine LoadParticleToCache(std::string group, std::string name, int count, bool persist);
    engine::Routine loadModelToCache(int modelId, int count, bool persist);
};
