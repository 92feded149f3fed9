/*
 * Keeps idle game objects for reuse, filed under a type and a name. While an ObjectCacheManager
 * instance exists, Take and Give work through that cache; otherwise they use the free lists in
 * Pools. An instance that came out of a cache record is noted in Lent, so that Give can later
 * return the record rather than the bare object. All of this state is static and unlocked, so
 * calls belong on one thread. Count and Clear look at Pools alone and do not touch the object
 * cache or Lent.
 */
#include "world/entity/EntityInstancePool.h"

#include <map>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "resources/bundles/ABLoadInfo.h"
#include "resources/caches/ObjectCacheManager.h"

namespace {

// The capacity is set by the Give that creates the pool and stays until Clear.
struct Pool {
    int capacity = 0;
    std::vector<engine::Ref<engine::GameObject>> free;
};

std::map<std::string, Pool, std::less<>>& Pools() {
    static std::map<std::string, Pool, std::less<>> pools;
    return pools;
}

std::string Key(std::string_view type, std::string_view name) {
    std::string k(type);
    k += '/';
    k += name;
    return k;
}

// The object cache takes its names as strings: these are reused (main thread only), so that
// handing an instance back and taking it again copies no name onto the heap.
const std::string& TypeText(std::string_view s) {
    // The returned reference holds its text only until the next call. Type and name have a buffer
    // each because both are passed in the same cache call.
    static std::string text;
    text.assign(s);
    return text;
}
const std::string& NameText(std::string_view s) {
    static std::string text;
    text.assign(s);
    return text;
}

// Instances the game's object cache lent from loaded-asset records (its permanent store keeps
// those): handed back, the record is what that store recognises.
std::vector<std::pair<engine::Ref<engine::GameObject>, AssetBundles::LoadedAssetOjbect*>>& Lent() {
    static std::vector<std::pair<engine::Ref<engine::GameObject>, AssetBundles::LoadedAssetOjbect*>> lent;
    return lent;
}

// Removes the entry it finds, so a record is handed out once per loan; null means obj did not come
// from a record. Entries whose object has been destroyed are dropped first, which keeps the list
// from growing.
AssetBundles::LoadedAssetOjbect* TakeLent(const engine::Ref<engine::GameObject>& obj) {
    auto& lent = Lent();
    std::erase_if(lent, [](const auto& e) { return !e.first; });
    for (auto it = lent.begin(); it != lent.end(); ++it) {
        if (it->first == obj) {
            AssetBundles::LoadedAssetOjbect* record = it->second;
            lent.erase(it);
            return record;
        }
    }
    return nullptr;
}

engine::Ref<engine::Transform> CacheRoot() {
    static engine::Ref<engine::GameObject> root;
    // Made again if the old root was destroyed; it is kept across scene loads, and the idle
    // instances under it with it.
    if (!root) {
        root = engine::GameObject::Create("EntityInstancePool");
        engine::DontDestroyOnLoad(root);
    }
    return root->transform();
}

}  // namespace

engine::Ref<engine::GameObject> EntityInstancePool::Take(std::string_view type, std::string_view name) {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__EntityInstancePool__Take_String_String_GameObject__Delegate",
                     nullptr, type, name);
    if (ObjectCacheManager* cache = ObjectCacheManager::Instance()) {
        const ObjectCaches::CacheObject o = cache->SpawnByName(TypeText(type), NameText(name));
        // With neither an object nor a record this returns an empty reference, which the caller
        // sees as a miss.
        if (o.go || !o.record) return o.go;
        if (o.record->instance) {
            Lent().emplace_back(o.record->instance, o.record);
            return o.record->instance;
        }
        // A record without an instance serves no entity: it goes straight back.
        cache->ResetGameobjectProperty(TypeText(type), o);
        return {};
    }
    auto it = Pools().find(Key(type, name));
    if (it == Pools().end()) return {};
    auto& list = it->second.free;
    while (!list.empty()) {
        // The instance given back last goes out first. It is still inactive and under the cache
        // root, as Give left it.
        engine::Ref<engine::GameObject> go = list.back();
        list.pop_back();
        if (go) return go;  // an instance destroyed while cached is skipped
    }
    return {};
}

bool EntityInstancePool::Give(std::string_view type, std::string_view name, engine::Ref<engine::GameObject> obj,
                              int capacity) {
    CORV_HOTFIX_HOOK(bool, "__EntityInstancePool__Give_String_String_GameObject_Int32_Boolean__Delegate", nullptr, type,
                     name, obj, capacity);
    if (!obj) return false;
    if (ObjectCacheManager* cache = ObjectCacheManager::Instance()) {
        // An instance of the permanent store goes back there; any other the dynamic cache keeps
        // (or releases when that name's pool is full).
        AssetBundles::LoadedAssetOjbect* record = TakeLent(obj);
        // Only one half is filled: the record for a lent instance, otherwise the object.
        const ObjectCaches::CacheObject own = record ? ObjectCaches::CacheObject{{}, record} : ObjectCaches::CacheObject{obj, nullptr};
        if (cache->ResetGameobjectProperty(TypeText(type), own)) return true;
        cache->CacheExsistObjToCachePool(ObjectCaches::eCacheObjectType::GameObject, capacity, 0, NameText(name),
                                         ObjectCaches::CacheObject{obj, nullptr}, false, true);
        // True means obj was handed over, even if the cache did not keep it.
        return true;
    }
    auto [it, added] = Pools().try_emplace(Key(type, name));
    if (added) it->second.capacity = capacity;
    auto& list = it->second.free;
    // Destroyed entries must not use up room: with capacity 5 and five entries, one of them
    // destroyed, four remain and obj is kept as the fifth.
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& g) { return !g; });
    if (int(list.size()) >= it->second.capacity) {
        engine::Destroy(engine::Ref<engine::Object>(obj));
        // After this obj is destroyed, so the caller must not use it again.
        return false;
    }
    obj->SetActive(false);
    obj->transform()->SetParent(CacheRoot(), false);
    list.push_back(obj);
    return true;
}

int EntityInstancePool::Count(std::string_view type, std::string_view name) {
    CORV_HOTFIX_HOOK(int, "__EntityInstancePool__Count_String_String_Int32__Delegate", nullptr, type, name);
    auto it = Pools().find(Key(type, name));
    if (it == Pools().end()) return 0;
    int n = 0;
    // Destroyed instances still in the list are not counted.
    for (const auto& g : it->second.free) n += g ? 1 : 0;
    return n;
}

void EntityInstancePool::Clear() {
    CORV_HOTFIX_HOOK(void, "__EntityInstancePool__Clear_Void__Delegate", nullptr);
    for (auto& [key, pool] : Pools())
        for (auto& g : pool.free)
            if (g) engine::Destroy(engine::Ref<engine::Object>(g));
    // The capacities go too, so the next Give of a name sets its own.
    Pools().clear();
}
