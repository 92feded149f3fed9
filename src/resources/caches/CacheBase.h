/*
 * Defines what an object cache stores and the lists it stores it in. CacheObject is the common
 * handle: entries derived from CacheBase hand one out through GetObejct and are looked up with one
 * through Equal. CachePool holds shared entries with a size limit, and DyCachePool adds first-in,
 * first-out use on top. Removing an entry from a pool just drops the pool's share of it; Release
 * has to be called separately to give up the object behind it.
 */
#pragma once
// Entries and pools of the object caches.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class AudioClip;
class GameObject;
class Transform;
}  // namespace engine
namespace AssetBundles {
class LoadedAssetOjbect;
}

namespace ObjectCaches {

enum class eCacheObjectType : int32_t { AssetObject = 0, GameObject = 1 };

struct ObjectCacheConst {
    static constexpr float Dynametimetoabandon = 30.0f;
    static constexpr bool despawnOnStart = true;
};

// What an entry holds: an engine object or a loaded-asset record.
struct CacheObject {
    engine::Ref<engine::GameObject> go;
    // A plain pointer that keeps nothing alive; it must not be used after the record is gone.
    AssetBundles::LoadedAssetOjbect* record = nullptr;
    bool operator==(const CacheObject& o) const { return go == o.go && record == o.record; }
    bool empty() const {
        CORV_HOTFIX_HOOK(bool, "__ObjectCaches_CacheObject__empty_Boolean__Delegate", this);
        return !go && !record;
    }
};

// The virtual defaults are harmless: Release and UnSpawn do nothing, Equal matches nothing and
// GetObejct gives an empty handle. AudioPoolCache relies on all four. No destructor in this family
// calls Release.
class CacheBase {
public:
    virtual ~CacheBase() = default;
    std::string Name;
    int modelId = 0;
    eCacheObjectType ObjectType = eCacheObjectType::GameObject;
    bool isspawned = false;
    bool persist = false;
    float LastUseTime = 0;

    virtual void Release() {}
    virtual void UnSpawn(engine::Ref<engine::Transform> parent) { (void)parent; }
    virtual bool Equal(const CacheObject& target) const { (void)target; return false; }
    virtual CacheObject GetObejct() const { return {}; }
};

class GameObjectCache : public CacheBase {
public:
    GameObjectCache(int modelId, std::string name, engine::Ref<engine::GameObject> obj, bool despawn, bool persist, int count);
    engine::Ref<engine::GameObject> obj;
    void Release() override;
    void UnSpawn(engine::Ref<engine::Transform> parent) override;
    // The record must be null too, so a handle to a loaded-asset record never matches a game
    // object entry.
    bool Equal(const CacheObject& target) const override { return target.go == obj && !target.record; }
    CacheObject GetObejct() const override { return {obj, nullptr}; }
};

class AssetObjectCache : public CacheBase {
public:
    AssetObjectCache(int modelId, std::string name, AssetBundles::LoadedAssetOjbect* record, bool despawn, bool persist,
                     int count);
    // Null after Release; until then the record must outlive the entry or be released through it.
    AssetBundles::LoadedAssetOjbect* obj = nullptr;
    void Release() override;
    void UnSpawn(engine::Ref<engine::Transform> parent) override;
    bool Equal(const CacheObject& target) const override;
    CacheObject GetObejct() const override;
};

// A cached sound clip. Kept for scripts: nothing in the client makes one.
class AudioPoolCache : public CacheBase {
public:
    AudioPoolCache();
    AudioPoolCache(std::string name, std::shared_ptr<engine::AudioClip> clip, bool persist);
    ~AudioPoolCache() override;
    std::shared_ptr<engine::AudioClip> audioclip;
};

template <class T>
class CachePool {
public:
    CachePool() = default;
    explicit CachePool(int size) : MaxCachleSize(size) {}
    std::vector<std::shared_ptr<T>> cachelist;
    // Checked only when an entry is added, so lowering it later does not shorten the list. Zero or
    // less lets nothing in.
    int MaxCachleSize = 5;
    int GetCacheListCount() const { return static_cast<int>(cachelist.size()); }
    std::shared_ptr<T> GetObjWithIndex(int i) const;
    bool CanAddToCache() const { return GetCacheListCount() < MaxCachleSize; }
};

// Members of the base are reached through "this->" because the base depends on T, and plain names
// would not be looked up there.
template <class T>
class DyCachePool : public CachePool<T> {
public:
    explicit DyCachePool(int size) : CachePool<T>(size) {}
    void AddToCach(std::shared_ptr<T> entry);
    // Hands out the oldest entry and removes it, so the caller must add it again to keep it
    // cached: with A, B and C added in that order it returns A and leaves B and C. Null when the
    // pool is empty.
    std::shared_ptr<T> LoadObjFromCache() {
        if (this->cachelist.empty()) return nullptr;
        auto e = this->cachelist.front();
        this->cachelist.erase(this->cachelist.begin());
        return e;
    }
    // Compares no times: it drops the n entries at the front, which are the oldest additions, so
    // the caller works out n.
    void RemoveExceedTime(int n) {
        // Caps n at the list size, so 5 asked of 3 entries removes 3. There is no lower bound, so
        // n must not be negative.
        n = std::min<int>(n, this->GetCacheListCount());
        this->cachelist.erase(this->cachelist.begin(), this->cachelist.begin() + n);
    }
    void Dispose() { this->cachelist.clear(); }
};

void LogIndexUnlegal(int i, int count);
void LogCacheFull();

template <class T>
std::shared_ptr<T> CachePool<T>::GetObjWithIndex(int i) const {
    // Tested while i is still signed; after the cast below a negative index would become a huge
    // one.
    if (i < 0 || i >= GetCacheListCount()) {
        LogIndexUnlegal(i, GetCacheListCount());
        return nullptr;
    }
    return cachelist[static_cast<size_t>(i)];
}

template <class T>
void DyCachePool<T>::AddToCach(std::shared_ptr<T> entry) {
    // The size test comes before the duplicate test, so adding an entry that is already in a full
    // pool also logs the error. The entry is then not stored, and the caller still has to deal
    // with its object.
    if (!this->CanAddToCache()) {
        LogCacheFull();
        return;
    }
    // Entries are compared by pointer, so two entries for the same object both go in. A repeated
    // entry is skipped silently and keeps its place in the order.
    if (std::find(this->cachelist.begin(), this->cachelist.end(), entry) == this->cachelist.end())
        this->cachelist.push_back(std::move(entry));
}

}  // namespace ObjectCaches
