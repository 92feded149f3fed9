#include "resources/caches/PermanentObejctCacheManager.h"

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceHooks.h"

using namespace ObjectCaches;

namespace {

const char* const kMapKeptTypes[] = {"particle", "model", "audio", "ui"};

}  // namespace

PermanentObejctCacheManager::PermanentObejctCacheManager(engine::Ref<engine::Transform> parent)
    : cacheMgrTrans(std::move(parent)) {}
PermanentObejctCacheManager::~PermanentObejctCacheManager() = default;

std::vector<std::shared_ptr<CacheBase>>& PermanentObejctCacheManager::GetCacheGroupList(const std::string& type) {
    return objectCaches[type];
}

void PermanentObejctCacheManager::AddToGameobjectCacheDic(eCacheObjectType objType, const std::string& type, int id,
                                                          const std::string& name, const CacheObject& obj,
                                                          bool despawn, bool persist) {
    std::shared_ptr<CacheBase> e;
    if (objType == eCacheObjectType::GameObject)
        e = std::make_shared<GameObjectCache>(id, name, obj.go, despawn, persist, 1);
    else
        e = std::make_shared<AssetObjectCache>(id, name, obj.record, despawn, persist, 1);
    GetCacheGroupList(type).push_back(e);
    e->UnSpawn(cacheMgrTrans);
}

bool PermanentObejctCacheManager::RemoveAssetInPerCache(const std::string& assetName, AssetBundles::LoadedAssetOjbect* r) {
    for (auto& [g, list] : objectCaches) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            auto* a = dynamic_cast<AssetObjectCache*>(it->get());
            if (a && a->Name == assetName && a->obj == r) {
                a->obj = nullptr;
                list.erase(it);
                return true;
            }
        }
    }
    return false;
}

void PermanentObejctCacheManager::ClearAllCaches() {
    for (auto& [g, list] : objectCaches) {
        for (auto& e : list)
            if (e) e->Release();
        list.clear();
    }
    objectCaches.clear();
}

void PermanentObejctCacheManager::OnDestroy() { ClearAllCaches(); }

void PermanentObejctCacheManager::ClearMapReliedCaches() {
    std::map<std::string, std::vector<std::shared_ptr<CacheBase>>> kept;
    for (const char* g : kMapKeptTypes) kept[g];
    for (auto& [g, list] : objectCaches) {
        for (auto& e : list) {
            if (!e) continue;
            // Persistent entries of other types cannot be kept; releasing them leaves no
            // parked object behind that nothing could reach any more.
            if (e->persist && kept.count(g)) kept[g].push_back(e);
            else e->Release();
        }
    }
    objectCaches = std::move(kept);
}

bool PermanentObejctCacheManager::ResetGameobjectProperty(const std::string& group, const CacheObject& obj) {
    if (obj.empty()) return false;
    for (auto& e : GetCacheGroupList(group)) {
        if (e && e->isspawned && e->Equal(obj)) {
            e->UnSpawn(cacheMgrTrans);
            e->isspawned = false;
            return true;
        }
    }
    return false;
}

CacheObject PermanentObejctCacheManager::SpawnByModeName(const std::string& group, const std::string& name) {
    for (auto& e : GetCacheGroupList(group)) {
        if (!e) {
            engine::LogError("SpawnByModeName item is null");
            continue;
        }
        if (!e->isspawned && e->Name == name) {
            e->isspawned = true;
            return e->GetObejct();
        }
    }
    return {};
}

CacheObject PermanentObejctCacheManager::SpawnByModelStyle(const std::string& group, int modelId) {
    for (auto& e : GetCacheGroupList(group)) {
        if (!e) {
            engine::LogError("SpawnByModelStyle item is null");
            continue;
        }
        if (!e->isspawned && e->modelId == modelId) {
            e->isspawned = true;
            return e->GetObejct();
        }
    }
    return {};
}

engine::Routine PermanentObejctCacheManager::LoadParticleToCache(std::string group, std::string name, int count, bool persist) {
    for (int i = 0; i < count; ++i) {
        auto* m = AssetBundles::AssetBundleManager::Instance();
        if (!m) co_return;
        ++cachingObjNum;
        AssetBundles::ABLoadInfo* h = m->CreatParticleAB(name, false, true);
        if (h) co_await engine::WaitUntil{[h] { return h->IsDone(); }};
        --cachingObjNum;
        AssetBundles::LoadedAssetOjbect* rec = h ? h->AssetOjbect : nullptr;
        AssetBundles::ABLoadInfo::Release(h);
        if (!rec) co_return;
        if (rec->eAssetObjectSpawnType != AssetBundles::eAssetObjectSpawnType::Instantiate || !rec->instance) {
            engine::LogError("LoadParticleToCache: " + name + " is no object instance");
            rec->Release();
            co_return;
        }
        if (const auto& mark = resources::links().markCachedEffect) mark(*rec->instance);
        AddToGameobjectCacheDic(eCacheObjectType::AssetObject, group, 0, name, CacheObject{{}, rec}, true, persist);
    }
}

engine::Routine PermanentObejctCacheManager::loadModelToCache(int modelId, int count, bool persist) {
    for (int i = 0; i < count; ++i) {
        ++cachingObjNum;
        AssetBundles::ABLoadInfo* h = AssetBundles::AssetBundleHelper::CreateModelAB(modelId, false, true, false);
        if (h) co_await engine::WaitUntil{[h] { return h->IsDone(); }};
        --cachingObjNum;
        AssetBundles::LoadedAssetOjbect* rec = h ? h->AssetOjbect : nullptr;
        AssetBundles::ABLoadInfo::Release(h);
        if (!rec) co_return;
        AddToGameobjectCacheDic(eCacheObjectType::AssetObject, "model", modelId, "", CacheObject{{}, rec}, true, persist);
    }
}

engine::Routine PermanentObejctCacheManager::LoadAudioToCache(std::string audioName, bool persist) {
    auto* m = AssetBundles::AssetBundleManager::Instance();
    if (!m) co_return;
    ++cachingObjNum;
    AssetBundles::ABLoadInfo* h = m->CreateAudio(audioName, true, true);
    if (h) co_await engine::WaitUntil{[h] { return h->IsDone(); }};
    --cachingObjNum;
    AssetBundles::LoadedAssetOjbect* rec = h ? h->AssetOjbect : nullptr;
    AssetBundles::ABLoadInfo::Release(h);
    if (!rec) co_return;
    AddToGameobjectCacheDic(eCacheObjectType::AssetObject, "audio", 0, audioName, CacheObject{{}, rec}, true, persist);
}
