#pragma once
// The object caches' front on the game manager's root: the dynamic cache first, then the
// permanent one. Owners hand objects in from their destroy paths and the next request of the
// same name takes one out instead of loading anew.
#include <memory>
#include <string>

#include "engine/object/Behaviour.h"
#include "resources/caches/CacheBase.h"

class PermanentObejctCacheManager;
namespace ObjectCaches {
class DynamicObejctCacheManager;
}

class ObjectCacheManager : public engine::Behaviour {
public:
    ObjectCacheManager();
    ~ObjectCacheManager() override;
    // The manager of the game manager's root, or null.
    static ObjectCacheManager* Instance();

    std::unique_ptr<ObjectCaches::DynamicObejctCacheManager> DyObjectCacheMgr;
    std::unique_ptr<PermanentObejctCacheManager> PeObejctCacheManager;
    int cachingObjNum() const;

    void Init();
    ObjectCaches::CacheObject SpawnByName(const std::string& type, const std::string& name);
    ObjectCaches::CacheObject SpawnByStyle(const std::string& type, int style);
    void CacheExsistObjToCachePool(ObjectCaches::eCacheObjectType objType, int maxcount, int modelId,
                                   const std::string& oName, const ObjectCaches::CacheObject& obj, bool persist,
                                   bool byName);
    void CachePersistParticle(const std::string& name, int count);
    void CachePersistModel(int modelId, int count);
    bool ResetGameobjectProperty(const std::string& type, const ObjectCaches::CacheObject& obj);
    bool RemoveAssetInPerCache(const std::string& assetName, AssetBundles::LoadedAssetOjbect* record);
    void ClearAllCaches();
    void ClearMapReliedCaches();
    void ClearDyMapReliedCaches();
    void CheckDyCacheUseState();

    void Awake() override;
    void OnDestroy() override;

private:
    void Teardown();
};

// What goes into the permanent cache ahead of time.
class PreCacheManager {
public:
    static constexpr int ShadowMaxNum = 20;
    static constexpr int DropShotMaxNum = 10;
    static void PreCacheShadows();
    static void CacheMajorSkills(int career);
    static void CacheMajorPlayerSkillRes(int skillResId, int count);
    // The target-selection ring; its effect name comes from the game constants.
    static void CacheSelectRoot(const std::string& targetSelectEffectName);
};
