/*
 * Keeps preloaded assets in lists by type and lends them out by marking entries, not by removing
 * them. Each load method describes its work as a FillJob, Fill requests the copies one after
 * another, and Keep turns every finished load into an entry. Spawn methods mark an idle entry as
 * lent and ResetGameobjectProperty makes it idle again. When the owner stops its routines, a fill
 * caught waiting records itself in stoppedFills, from where it is either restarted by the owner or
 * has its load finished and discarded.
 */
#include "resources/caches/PermanentObejctCacheManager.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "hotfix/Hook.h"
#include "resources/AssetBundleManager.h"
#include "resources/ResourceHooks.h"

using namespace ObjectCaches;

namespace {

// Types whose persistent entries and stopped fills outlast a map change. Both ClearMapReliedCaches
// and DropStoppedFills go by this list, so a type added here takes effect in both.
const std::string kMapKeptTypes[] = {"particle", "model", "audio", "ui"};

// Records the fill as stopped when the routine's frame goes while its load is under way
// (the owner stopped its routines); only records, since routines cannot start from here.
class StoppedFillWatch {
public:
    // Copies the job, because the original disappears with the routine's frame. The count includes
    // the copy being waited for. The target list is held by reference and must outlive the frame,
    // which is why owners stop their routines before deleting the cache.
    StoppedFillWatch(std::vector<PermanentObejctCacheManager::FillJob>& into,
                     const PermanentObejctCacheManager::FillJob& job, int remaining, AssetBundles::ABLoadInfo* h)
        : into_(into), job_(job) {
        job_.count = remaining;
        job_.pending = h;
    }
    // A copy would record the same pending handle twice, and it would then be waited for and
    // released twice.
    StoppedFillWatch(const StoppedFillWatch&) = delete;
    StoppedFillWatch& operator=(const StoppedFillWatch&) = delete;
    // Runs on both ways out of the wait; only a frame destroyed before Disarm leaves a record.
    ~StoppedFillWatch() {
        if (armed_) into_.push_back(std::move(job_));
    }
    // Called as soon as the wait is over, when the handle is again the routine's own to release.
    void Disarm() {
        CORV_HOTFIX_HOOK(void, "__StoppedFillWatch__Disarm_Void__Delegate", this);
        armed_ = false;
    }

private:
    std::vector<PermanentObejctCacheManager::FillJob>& into_;
    PermanentObejctCacheManager::FillJob job_;
    bool armed_ = true;
};

// A stopped load nobody caches any more: its handle goes back once the load has ended and what
// it yields is let go (the bundle manager closes its bundle on its next check).
engine::Routine FinishAndLetGo(AssetBundles::ABLoadInfo* h) {
    co_await engine::WaitUntil{[h] { return h->IsDone(); }};
    // Read before the handle is given back, since the handle must not be used after that.
    AssetBundles::LoadedAssetOjbect* rec = h->AssetOjbect;
    AssetBundles::ABLoadInfo::Release(h);
    if (rec) rec->Release();
}

}  // namespace

PermanentObejctCacheManager::PermanentObejctCacheManager(engine::Ref<engine::Transform> parent)
    : cacheMgrTrans(std::move(parent)) {}
PermanentObejctCacheManager::~PermanentObejctCacheManager() = default;

// The reference stays valid while other types are added, as map nodes do not move, but not past a
// clear of the map.
std::vector<std::shared_ptr<CacheBase>>& PermanentObejctCacheManager::GetCacheGroupList(const std::string& type) {
    return objectCaches[type];
}

void PermanentObejctCacheManager::AddToGameobjectCacheDic(eCacheObjectType objType, const std::string& type, int id,
                                                          const std::string& name, const CacheObject& obj,
                                                          bool despawn, bool persist) {
    std::shared_ptr<CacheBase> e;
    // Only the half of obj that fits the type is stored; the other half is ignored.
    if (objType == eCacheObjectType::GameObject)
        e = std::make_shared<GameObjectCache>(id, name, obj.go, despawn, persist, 1);
    else
        e = std::make_shared<AssetObjectCache>(id, name, obj.record, despawn, persist, 1);
    GetCacheGroupList(type).push_back(e);
    e->UnSpawn(cacheMgrTrans);
}

// Takes the entry out without releasing its record, which stays the caller's concern. Name and
// record must both match, and game object entries are passed over by the cast.
bool PermanentObejctCacheManager::RemoveAssetInPerCache(const std::string& assetName, AssetBundles::LoadedAssetOjbect* r) {
    for (auto& [g, list] : objectCaches) {
        for (auto it = list.begin(); it != list.end(); ++it) {
            auto* a = dynamic_cast<AssetObjectCache*>(it->get());
            if (a && a->Name == assetName && a->obj == r) {
                a->obj = nullptr;
                // Erasing makes the iterator invalid, so the method returns at once and removes
                // one entry at most.
                list.erase(it);
                return true;
            }
        }
    }
    return false;
}

// Releases lent entries as well as idle ones, so objects still out in use are affected too. Loads
// of stopped fills are finished and let go, persistent or not.
void PermanentObejctCacheManager::ClearAllCaches() {
    for (auto& [g, list] : objectCaches) {
        for (auto& e : list)
            if (e) e->Release();
        list.clear();
    }
    objectCaches.clear();
    DropStoppedFills(false);
}

void PermanentObejctCacheManager::OnDestroy() { ClearAllCaches(); }

// Moves the surviving entries into a new map and releases the others. An entry needs both the
// persist mark and a listed type; being lent out makes no difference, so a lent persistent entry
// can still be handed back afterwards.
void PermanentObejctCacheManager::ClearMapReliedCaches() {
    std::map<std::string, std::vector<std::shared_ptr<CacheBase>>> kept;
    // Creates the listed groups empty, so that the count test below doubles as the check for a
    // listed type.
    for (const std::string& g : kMapKeptTypes) kept[g];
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
    DropStoppedFills(true);
}

// Finds the lent entry holding this object, parks it under the holder and makes it available
// again. Returns false for an object this group does not know or that is already idle.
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

// Lends the first idle entry of that name, in the order they were added. The entry stays in the
// list marked as lent, so as many can be out at once as copies were cached; after that the result
// is empty.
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

// Particles and audio cached by Keep all carry model id 0, so the id tells only models apart.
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
    return Fill({FillKind::Particle, std::move(group), std::move(name), 0, count, persist, nullptr});
}

// Models are stored under their id with no name, so they are requested through SpawnByModelStyle.
engine::Routine PermanentObejctCacheManager::loadModelToCache(int modelId, int count, bool persist) {
    return Fill({FillKind::Model, "model", "", modelId, count, persist, nullptr});
}

engine::Routine PermanentObejctCacheManager::LoadAudioToCache(std::string audioName, bool persist) {
    return Fill({FillKind::Audio, "audio", std::move(audioName), 0, 1, persist, nullptr});
}

// The job is taken by value so that it lives in the routine's frame across the waits; a reference
// could dangle by the time the routine resumes.
engine::Routine PermanentObejctCacheManager::Fill(FillJob job) {
    for (int i = 0; i < job.count; ++i) {
        // Only the first pass can find a handle left by a stopped fill; clearing it makes the
        // later passes request new loads.
        AssetBundles::ABLoadInfo* h = std::exchange(job.pending, nullptr);
        if (!h) {
            auto* m = AssetBundles::AssetBundleManager::Instance();
            // Model loads go through a static helper and need no manager instance; the other kinds
            // end here without one.
            if (!m && job.kind != FillKind::Model) co_return;
            // Counted up once per pass on either branch and down again after the wait.
            ++cachingObjNum;
            switch (job.kind) {
                case FillKind::Particle: h = m->CreatParticleAB(job.name, false, true); break;
                case FillKind::Model: h = AssetBundles::AssetBundleHelper::CreateModelAB(job.modelId, false, true, false); break;
                case FillKind::Audio: h = m->CreateAudio(job.name, true, true); break;
            }
        } else {
            ++cachingObjNum;
        }
        if (h) {
            // A job of 5 stopped during its third load has i at 2 and is recorded with count 3 and
            // this handle. Restarted, it waits for that load first and then requests 2 more.
            StoppedFillWatch watch(stoppedFills, job, job.count - i, h);
            co_await engine::WaitUntil{[h] { return h->IsDone(); }};
            watch.Disarm();
        }
        --cachingObjNum;
        // The record is fetched before the handle is released; from here on the record alone
        // carries the result.
        AssetBundles::LoadedAssetOjbect* rec = h ? h->AssetOjbect : nullptr;
        AssetBundles::ABLoadInfo::Release(h);
        // One failed load or refused record ends the whole fill, and the remaining copies are not
        // requested.
        if (!rec || !Keep(job, rec)) co_return;
    }
}

// Files a finished load under its job's type, as an idle entry. False means the record was not
// cached.
bool PermanentObejctCacheManager::Keep(const FillJob& job, AssetBundles::LoadedAssetOjbect* rec) {
    switch (job.kind) {
        case FillKind::Particle:
            // A particle must have come as an instance, because the mark below is applied to it;
            // any other record is released here, as no entry will own it.
            if (rec->eAssetObjectSpawnType != AssetBundles::eAssetObjectSpawnType::Instantiate || !rec->instance) {
                engine::LogError("LoadParticleToCache: " + job.name + " is no object instance");
                rec->Release();
                return false;
            }
            if (const auto& mark = resources::links().markCachedEffect) mark(*rec->instance);
            AddToGameobjectCacheDic(eCacheObjectType::AssetObject, job.group, 0, job.name, CacheObject{{}, rec}, true,
                                    job.persist);
            return true;
        case FillKind::Model:
            AddToGameobjectCacheDic(eCacheObjectType::AssetObject, "model", job.modelId, "", CacheObject{{}, rec}, true,
                                    job.persist);
            return true;
        case FillKind::Audio:
            AddToGameobjectCacheDic(eCacheObjectType::AssetObject, "audio", 0, job.name, CacheObject{{}, rec}, true,
                                    job.persist);
            return true;
    }
    return false;
}

// Leaves an empty list behind, so a restarted fill that is stopped again is recorded afresh and
// not mixed with those being restarted.
std::vector<PermanentObejctCacheManager::FillJob> PermanentObejctCacheManager::TakeStoppedFills() {
    return std::exchange(stoppedFills, {});
}

// Sorts the recorded fills: with keepPersistent, persistent ones of a listed type stay for
// TakeStoppedFills. The others give their pending load to the shared runner, because the owner may
// be stopping its routines or going away while that load still has to end.
void PermanentObejctCacheManager::DropStoppedFills(bool keepPersistent) {
    std::vector<FillJob> kept;
    for (FillJob& f : stoppedFills) {
        const bool keptType = std::find(std::begin(kMapKeptTypes), std::end(kMapKeptTypes), f.group) != std::end(kMapKeptTypes);
        if (keepPersistent && f.persist && keptType) kept.push_back(std::move(f));
        else if (f.pending) engine::SharedRoutineRunner().StartCoroutine(FinishAndLetGo(f.pending));
    }
    stoppedFills = std::move(kept);
}
