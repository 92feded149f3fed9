#pragma once
// The permanent object cache: entries per cache type, filled ahead of time by load routines,
// lent out and handed back, emptied on map changes except for the persistent ones.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Routine.h"
#include "resources/caches/CacheBase.h"

namespace AssetBundles {
class ABLoadInfo;
class LoadedAssetOjbect;
}  // namespace AssetBundles

class PermanentObejctCacheManager {
public:
    enum class FillKind { Particle, Model, Audio };
    // What a fill routine still has to cache. `pending` is the load a stopped fill was waiting
    // for: its completion still writes to that handle, so it cannot go back to the pool before
    // the load ends.
    struct FillJob {
        FillKind kind = FillKind::Particle;
        std::string group;
        std::string name;
        int modelId = 0;
        int count = 0;
        bool persist = false;
        AssetBundles::ABLoadInfo* pending = nullptr;
    };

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

    // Caches the job's copies one load at a time, first waiting for its pending load if any.
    engine::Routine Fill(FillJob job);
    // Fills stopped while a load was under way, recorded as the routine ends. A map change
    // keeps the persistent ones here for the owner to start again; the rest have their loads
    // finished and let go.
    std::vector<FillJob> stoppedFills;
    std::vector<FillJob> TakeStoppedFills();

private:
    bool Keep(const FillJob& job, AssetBundles::LoadedAssetOjbect* record);
    void DropStoppedFills(bool keepPersistent);
};
