/*
 * Puts one front on two caches and owns both. Requests try the dynamic cache and then the
 * permanent one, hand-ins go to the dynamic one, and preloading runs as coroutines of this
 * behaviour that fill the permanent one. Until Init has built the caches, requests come back empty
 * and other calls do nothing. Since the fill routines work on the permanent cache, they are
 * stopped before it is cleared or replaced. PreCacheManager decides which effects to preload and
 * reaches the caches through Instance.
 */
#include "resources/caches/ObjectCacheManager.h"

#include <algorithm>

#include "common/LoggerHelper.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_effectcache.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "hotfix/Hook.h"
#include "resources/caches/DynamicObejctCacheManager.h"
#include "resources/caches/PermanentObejctCacheManager.h"

CORV_TYPE(ObjectCacheManager, engine::Behaviour);

using namespace ObjectCaches;

namespace {
// Set by Awake and cleared only by the object it points to, so an old manager going away does not
// wipe out a newer one.
ObjectCacheManager* gInstance = nullptr;
constexpr const char* kCacheObjectName = "CacheManager";
constexpr int kHolderRoom = 256;
}  // namespace

// Constructor and destructor are defined here because the header only forward declares both cache
// classes, and unique_ptr needs the full types to delete them.
ObjectCacheManager::ObjectCacheManager() = default;
ObjectCacheManager::~ObjectCacheManager() {
    if (gInstance == this) gInstance = nullptr;
}
ObjectCacheManager* ObjectCacheManager::Instance() { return gInstance; }

void ObjectCacheManager::Awake() { gInstance = this; }

// Routines go first, since a running fill holds a pointer to the permanent cache that Teardown
// deletes.
void ObjectCacheManager::OnDestroy() {
    StopAllCoroutines();
    ClearAllCaches();
    Teardown();
    if (gInstance == this) gInstance = nullptr;
}

// Number of preload requests under way; 0 while there is no permanent cache.
int ObjectCacheManager::cachingObjNum() const { return PeObejctCacheManager ? PeObejctCacheManager->cachingObjNum : 0; }

// Lets each cache release its objects before it is deleted. Both pointers are null afterwards,
// which the other methods check for, so a second call does nothing.
void ObjectCacheManager::Teardown() {
    if (DyObjectCacheMgr) DyObjectCacheMgr->Teardown();
    DyObjectCacheMgr.reset();
    if (PeObejctCacheManager) PeObejctCacheManager->OnDestroy();
    PeObejctCacheManager.reset();
}

// Can be called again: the holder is found by name and reused, while both caches are emptied and
// built anew.
void ObjectCacheManager::Init() {
    engine::Ref<engine::GameObject> holder = engine::FindObject(kCacheObjectName);
    if (!holder) holder = engine::GameObject::Create(kCacheObjectName);
    engine::DontDestroyOnLoad(holder);
    // The cached objects hang under the holder: room for a crowd's models from the start.
    holder->transform()->ReserveChildren(kHolderRoom);
    // Fill routines of the old caches must not outlive them.
    StopAllCoroutines();
    Teardown();
    DyObjectCacheMgr = std::make_unique<DynamicObejctCacheManager>(holder->transform());
    PeObejctCacheManager = std::make_unique<PermanentObejctCacheManager>(holder->transform());
}

// The two caches lend differently. An object from the dynamic cache is no longer tracked there,
// while one from the permanent cache stays listed as lent until ResetGameobjectProperty hands it
// back. The type matters only to the permanent cache, as its group.
CacheObject ObjectCacheManager::SpawnByName(const std::string& type, const std::string& name) {
    if (DyObjectCacheMgr)
        if (CacheObject o = DyObjectCacheMgr->SpawnModelByName(type, name); !o.empty()) return o;
    if (PeObejctCacheManager) return PeObejctCacheManager->SpawnByModeName(type, name);
    return {};
}

// Same order as SpawnByName, with the model id as the key.
CacheObject ObjectCacheManager::SpawnByStyle(const std::string& type, int style) {
    if (DyObjectCacheMgr)
        if (CacheObject o = DyObjectCacheMgr->SpawnByModelStyle(type, style); !o.empty()) return o;
    if (PeObejctCacheManager) return PeObejctCacheManager->SpawnByModelStyle(type, style);
    return {};
}

// Without a dynamic cache the object is neither kept nor released and stays with the caller.
void ObjectCacheManager::CacheExsistObjToCachePool(eCacheObjectType t, int maxcount, int modelId, const std::string& n,
                                                   const CacheObject& obj, bool persist, bool byName) {
    if (DyObjectCacheMgr) DyObjectCacheMgr->CacheExsistGOToCachePool(t, maxcount, modelId, n, obj, persist, byName);
}

// Loads the copies in the background, so a request made right after this call may still miss. They
// are marked persistent and survive ClearMapReliedCaches.
void ObjectCacheManager::CachePersistParticle(const std::string& name, int count) {
    if (PeObejctCacheManager) StartCoroutine(PeObejctCacheManager->LoadParticleToCache("particle", name, count, true));
}

// Passes persist as false, so these copies are released by the next ClearMapReliedCaches.
void ObjectCacheManager::CachePersistModel(int modelId, int count) {
    if (PeObejctCacheManager) StartCoroutine(PeObejctCacheManager->loadModelToCache(modelId, count, false));
}

// True only if the permanent cache had lent out this object under this type; on false the caller
// still has it to deal with.
bool ObjectCacheManager::ResetGameobjectProperty(const std::string& type, const CacheObject& obj) {
    return PeObejctCacheManager && PeObejctCacheManager->ResetGameobjectProperty(type, obj);
}

bool ObjectCacheManager::RemoveAssetInPerCache(const std::string& assetName, AssetBundles::LoadedAssetOjbect* r) {
    // A null record is turned away here because the search compares pointers and could match an
    // entry whose record is null.
    if (!r || !PeObejctCacheManager) return false;
    return PeObejctCacheManager->RemoveAssetInPerCache(assetName, r);
}

void ObjectCacheManager::ClearAllCaches() {
    StopAllCoroutines();
    // A stopped fill never reaches the line that counts its load down, so the count is reset by
    // hand.
    if (PeObejctCacheManager) PeObejctCacheManager->cachingObjNum = 0;
    if (DyObjectCacheMgr) DyObjectCacheMgr->ClearAllCaches();
    if (PeObejctCacheManager) PeObejctCacheManager->ClearAllCaches();
}

// For a map change: the dynamic cache is emptied completely, the permanent one keeps its
// persistent entries of certain types. Stopping the routines makes unfinished fills record
// themselves, which the last step depends on.
void ObjectCacheManager::ClearMapReliedCaches() {
    Tavik::Util::LoggerHelper::Info("ClearMapReliedCaches", true, false);
    StopAllCoroutines();
    if (PeObejctCacheManager) PeObejctCacheManager->cachingObjNum = 0;
    if (DyObjectCacheMgr) DyObjectCacheMgr->ClearDyMapReliedCaches();
    if (!PeObejctCacheManager) return;
    // Has to run before the fills are taken back, as it sorts out the stopped ones that are not to
    // continue.
    PeObejctCacheManager->ClearMapReliedCaches();
    // Persistent copies still loading go on after the change: their loads finish into the
    // cache and the copies not asked for yet are asked for again.
    for (auto& fill : PeObejctCacheManager->TakeStoppedFills()) StartCoroutine(PeObejctCacheManager->Fill(std::move(fill)));
}

// Leaves the permanent cache and its running fills alone.
void ObjectCacheManager::ClearDyMapReliedCaches() {
    if (DyObjectCacheMgr) DyObjectCacheMgr->ClearDyMapReliedCaches();
}

void ObjectCacheManager::CheckDyCacheUseState() {
    if (DyObjectCacheMgr) DyObjectCacheMgr->CheckDyCacheUseState();
}

void PreCacheManager::PreCacheShadows() {
    CORV_HOTFIX_HOOK(void, "__PreCacheManager__PreCacheShadows_Void__Delegate", nullptr);
    if (ObjectCacheManager* m = ObjectCacheManager::Instance()) m->CachePersistParticle("shadow", ShadowMaxNum);
}

// Preloads the effects of every table row for this career with a non-zero count. Nothing happens
// before the table is loaded or the manager exists.
void PreCacheManager::CacheMajorSkills(int career) {
    CORV_HOTFIX_HOOK(void, "__PreCacheManager__CacheMajorSkills_Int32_Void__Delegate", nullptr, career);
    if (!ObjectCacheManager::Instance() || !LoadConfigManager::effectcacheContainer) return;
    for (const auto& row : LoadConfigManager::effectcacheContainer->list)
        if (row.CAREER == career && row.CACHECOUNT != 0) CacheMajorPlayerSkillRes(row.SKILLEFFECT, row.CACHECOUNT);
}

// Starts one fill of count copies for each effect of the skill, so different effects can load side
// by side while the copies of one effect load in turn.
void PreCacheManager::CacheMajorPlayerSkillRes(int skillResId, int count) {
    CORV_HOTFIX_HOOK(void, "__PreCacheManager__CacheMajorPlayerSkillRes_Int32_Int32_Void__Delegate", nullptr, skillResId,
                     count);
    ObjectCacheManager* m = ObjectCacheManager::Instance();
    const DataBase* db = LoadConfigManager::languageDatabase;
    if (!m || !db) return;
    const Skill* skill = db->GetPlayerSkillEff(skillResId);
    if (!skill || skill->data.empty()) return;
    for (const SkillEffect& e : skill->data) {
        // The first unnamed effect ends the list: with names a, none, b only a is cached.
        if (e.particleName.empty()) break;
        std::string lower = e.particleName;
        // The permanent cache compares names exactly, so these copies are found only under the
        // lower-case name. The lambda takes unsigned char because tolower is undefined for
        // negative char values.
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
        m->CachePersistParticle(lower, count);
    }
}

// Caches a single persistent copy under the name exactly as given, without changing its case.
void PreCacheManager::CacheSelectRoot(const std::string& name) {
    CORV_HOTFIX_HOOK(void, "__PreCacheManager__CacheSelectRoot_Void__Delegate", nullptr, name);
    if (ObjectCacheManager* m = ObjectCacheManager::Instance()) m->CachePersistParticle(name, 1);
}
