#include "resources/caches/PermanentObejctCacheManager.h"

#include "engine/Log.h"
#include "resources/AssetBundleManager.h"

using namespace ObjectCaches;

PermanentObejctCacheManager::PermanentObejctCacheManager(engine::Ref<engine::Transform> parent)
    : cacheMgrTrans(std::move(parent)) {}
PermanentObejctCacheManager::~PermanentObejctCacheManager() = default;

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
    for (auto& [g, list] : objectCaches)
        for (auto& e : list) e->Release();
    objectCaches.clear();
}

void PermanentObejctCacheManager::Teardown() { ClearAllCaches(); }

void PermanentObejctCacheManager::ClearMapReliedCaches() {
    static const char* kGroups[] = {"particle", "model", "audio", "ui"};
    std::map<std::string, std::vector<std::shared_ptr<CacheBase>>> kept;
    for (const char* g : kGroups) kept[g];
    for (auto& [g, list] : objectCaches) {
        for (auto& e : list) {
            if (!e->persist) e->Release();
            else if (kept.count(g)) kept[g].push_back(e);
            else e->Release();
        }
    }
    objectCaches = std::move(kept);
}

bool PermanentObejctCacheManager::ResetGameobjectProperty(const std::string& group, const CacheObject& obj) {
    if (obj.empty()) return false;
    auto it = objectCaches.find(group);
    if (it == objectCaches.end()) return false;
    for (auto& e : it->second) {
        if (e && e->isspawned && e->Equal(obj)) {
            e->UnSpawn(cacheMgrTrans);
            e->isspawned = false;
            return true;
        }
    }
    return false;
}

CacheObject PermanentObejctCacheManager::SpawnByModeName(const std::string& group, const std::string& name) {
    auto it = objectCaches.find(group);
    if (it == objectCaches.end()) return {};
    for (auto& e : it->second) {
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
    auto it = objectCaches.find(group);
    if (it == objectCaches.end()) return {};
    for (auto& e : it->second) {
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
        auto e = std::make_shared<AssetObjectCache>(0, name, rec, true, persist, 1);
        objectCaches[group].push_back(e);
        e->UnSpawn(cacheMgrTrans);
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
        auto e = std::make_shared<AssetObjectCache>(modelId, "", rec, true, persist, 1);
        objectCaches["model"].push_back(e);
        e->UnSpawn(cacheMgrTrans);
    }
}
