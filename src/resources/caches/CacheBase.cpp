/*
 * Implements the cache entries for game objects, loaded-asset records and audio clips, along with
 * the two log calls used by the pool templates. An entry is built either spawned or despawned, is
 * parked under a parent by UnSpawn and gives up its object in Release. UnSpawn leaves isspawned
 * alone, so the code that calls it has to keep that flag in step.
 */
#include "resources/caches/CacheBase.h"

#include <fmt/format.h>

#include "engine/Log.h"
#include "engine/Clock.h"
#include "engine/media/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "resources/bundles/ABLoadInfo.h"

namespace ObjectCaches {

// These two are ordinary functions so that the templates in the header need neither the log nor
// the formatting headers.
void LogIndexUnlegal(int i, int count) { engine::LogError(fmt::format("index unlegal{}cout =={}", i, count)); }
void LogCacheFull() { engine::LogError("cache size is larger than maxsize"); }

// The object's active state is forced to match the flag: with despawn true it is switched off and
// isspawned is false. The last argument is ignored.
GameObjectCache::GameObjectCache(int id, std::string name, engine::Ref<engine::GameObject> o, bool despawn, bool p, int)
    : obj(std::move(o)) {
    modelId = id;
    Name = std::move(name);
    ObjectType = eCacheObjectType::GameObject;
    isspawned = !despawn;
    persist = p;
    if (obj) obj->SetActive(!despawn);
}

AudioPoolCache::AudioPoolCache() { LastUseTime = engine::Time().time(); }

AudioPoolCache::AudioPoolCache(std::string name, std::shared_ptr<engine::AudioClip> clip, bool p)
    : audioclip(std::move(clip)) {
    Name = std::move(name);
    persist = p;
    LastUseTime = engine::Time().time();
}

AudioPoolCache::~AudioPoolCache() { audioclip.reset(); }

void GameObjectCache::Release() {
    // Clearing the reference after the destruction makes a second Release do nothing.
    if (obj) engine::DestroyImmediate(obj);
    obj = {};
}

void GameObjectCache::UnSpawn(engine::Ref<engine::Transform> parent) {
    if (!obj) return;
    obj->transform()->SetParent(parent, false);
    obj->SetActive(false);
}

// Unlike a GameObjectCache, this sets the flag but does not touch the record's instance, whose
// active state stays as the caller left it.
AssetObjectCache::AssetObjectCache(int id, std::string name, AssetBundles::LoadedAssetOjbect* r, bool despawn, bool p, int)
    : obj(r) {
    modelId = id;
    Name = std::move(name);
    ObjectType = eCacheObjectType::AssetObject;
    isspawned = !despawn;
    persist = p;
}

void AssetObjectCache::Release() {
    CORV_HOTFIX_HOOK(void, "__ObjectCaches_AssetObjectCache__Release_Void__Delegate", this);
    // The record is told to release itself and then merely forgotten; this entry does not delete
    // it.
    if (obj) obj->Release();
    obj = nullptr;
}

void AssetObjectCache::UnSpawn(engine::Ref<engine::Transform> parent) {
    CORV_HOTFIX_HOOK(void, "__ObjectCaches_AssetObjectCache__UnSpawn_Transform_Void__Delegate", this, parent);
    // Only a record spawned by instantiation with an instance present has something to park; for
    // others the call does nothing.
    if (!obj || obj->eAssetObjectSpawnType != AssetBundles::eAssetObjectSpawnType::Instantiate || !obj->instance) return;
    obj->instance->transform()->SetParent(parent, false);
    obj->instance->SetActive(false);
}

bool AssetObjectCache::Equal(const CacheObject& target) const {
    CORV_HOTFIX_HOOK(bool, "__ObjectCaches_AssetObjectCache__Equal_Object_Boolean__Delegate", this, target);
    // An entry whose record is gone matches nothing, not even an empty target.
    return target.record && target.record == obj;
}

CacheObject AssetObjectCache::GetObejct() const {
    CORV_HOTFIX_HOOK(CacheObject, "__ObjectCaches_AssetObjectCache__GetObejct_Object__Delegate", this);
    return {{}, obj};
}

}  // namespace ObjectCaches
