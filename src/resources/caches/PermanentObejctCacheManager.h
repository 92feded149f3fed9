#pragma once
// The permanent object cache: entries per cache type, filled ahead of time by load routines,
// lent out and handed back, emptied on map changes except for the persistent ones.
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

    // The type's list, created empty on first request.
    std::vector<std::shared_ptr<ObjectCaches::CacheBase>>& GetCacheGroupList(const std::string& type);
    // Adds an entry (idle when despawn) and parks its object under the cache holder.
    void AddToGameobjectCacheDic(ObjectCaches::eCacheObjectType objType, const std::string& type, int id,
                                 const std::string& name, const ObjectCaches::CacheObject& obj, bool despawn,
                                 bool persist);
    bool RemoveAssetInPerCache(const std::string& assetName, AssetBundles::LoadedAssetOjbect* record);
    void ClearAllCaches();
    // Releases everything and drops the map (the owner discards this object afterwards).
    void OnDestroy();
    void ClearMapReliedCaches();
    bool ResetGameobjectProperty(const std::string& group, const ObjectCaches::CacheObject& obj);
    ObjectCaches::CacheObject SpawnByModeName(const std::string& group, const std::string& name);
    ObjectCaches::CacheObject SpawnByModelStyle(const std::string& group, int modelId);
    engine::Routine LoadParticleToCache(std::string group, std::string name, int count, bool persist);
    engine::Routine loadModelToCache(int modelId, int count, bool persist);
    engine::Routine LoadAudioToCache(std::string audioName, bool persist);
};
