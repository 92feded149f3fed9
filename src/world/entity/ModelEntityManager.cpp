/*
 * Spawns model entities from ModelData records and finds each an instance, at once from the pool
 * or through a coroutine that loads one. Arrived binds, places and shows the instance, then calls
 * the owner back; Failed removes the entity first and reports afterwards. Destroying an entity
 * returns its instance to the pool under its cache name, and may keep the entity itself in free_
 * for a later spawn. The coroutines can outlast the manager, so they hold life_ weakly and test it
 * before touching self.
 */
#include "world/entity/ModelEntityManager.h"

#include <algorithm>
#include <array>
#include <typeinfo>
#include <utility>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityInstancePool.h"

namespace {

// Searched in order by exact, case-sensitive name: "addon_wing" gives Wing, while "Addon_Wing"
// matches nothing and gives Other.
constexpr std::array<std::pair<std::string_view, eModelPositionType>, 12> kBindPoints{{
    {"baseModel", eModelPositionType::BaseModel},
    {"body", eModelPositionType::Cloth},
    {"addon_lefthand", eModelPositionType::LeftWeapon},
    {"addon_righthand", eModelPositionType::RightWeapon},
    {"addon_wing", eModelPositionType::Wing},
    {"addon_toufa", eModelPositionType::Hair},
    {"addon_tail", eModelPositionType::Tail},
    {"addon_qunzi", eModelPositionType::Gown},
    {"gloveleft", eModelPositionType::LeftGlove},
    {"gloveright", eModelPositionType::RightGlove},
    {"addon_back", eModelPositionType::Cloak},
    {"addon_warsoul", eModelPositionType::WarSoul},
}};

constexpr int kCachedPerModel = 5;
// Upper bound of free_, which is reserved to this size once so that later pushes do not
// reallocate.
constexpr size_t kFreeEntities = 64;

const T_base_modelshow* Row(int id) {
    const T_base_modelshowContainer* table = LoadConfigManager::ModelShowContainer;
    return table ? table->dic.Get(id) : nullptr;
}

}  // namespace

// Releases what the record refers to, including the callback's captures. Plain values such as
// ModelID and BindPoint stay readable.
void ModelData::Dispose() {
    CORV_HOTFIX_HOOK(void, "__ModelData__Dispose_Void__Delegate", this);
    Parent.reset();
    LoadAssetSuccessCallBack = nullptr;
}

void ModelEntity::Init(EntityData usedata) {
    CORV_HOTFIX_HOOK(void, "__ModelEntity__Init_EntityDataBase_Void__Delegate", this, usedata);
    EntityBase::Init(usedata);
    // A record of another class leaves modelData null and ModelID unchanged, which is why Reuse
    // has to zero both beforehand.
    modelData = std::dynamic_pointer_cast<ModelData>(usedata);
    if (modelData) ModelID = modelData->ModelID;
}

void ModelEntity::Show() {
    CORV_HOTFIX_HOOK(void, "__ModelEntity__Show_Void__Delegate", this);
    EntityBase::Show();
    // An entity hidden while its model was loading stays hidden here: ShowHideEntity(false) stored
    // the flag, and showing applies that flag instead of plain true.
    if (instance_ && instance_->activeSelf() != IsModelShow) instance_->SetActive(IsModelShow);
}

// Before the entity is in the Show state only the wish is stored; BindModel and Show apply it
// later.
void ModelEntity::ShowHideEntity(bool flag) {
    CORV_HOTFIX_HOOK(void, "__ModelEntity__ShowHideEntity_Boolean_Void__Delegate", this, flag);
    IsModelShow = flag;
    if (instance_ && EntityState() == eEntityState::Show && instance_->activeSelf() != flag) instance_->SetActive(flag);
}

void ModelEntity::BindModel(engine::Ref<engine::GameObject> go, std::string_view cacheName) {
    CORV_HOTFIX_HOOK(void, "__ModelEntity__BindModel_GameObject_String_Void__Delegate", this, go, cacheName);
    // A null object leaves the entity unbound, so a following Destroy has no instance to give
    // back.
    if (!go) return;
    instance_ = go;
    cacheName_.assign(cacheName);
    if (instance_->activeSelf() != IsModelShow) instance_->SetActive(IsModelShow);
}

void ModelEntity::Reuse(int uid) {
    CORV_HOTFIX_HOOK(void, "__ModelEntity__Reuse_Int32_Void__Delegate", this, uid);
    SetGUID(uid);
    // Without this the entity would still count as Destroyed, and LoadModel would discard the
    // model loaded for its new spawn.
    ChangeState(eEntityState::None);
    modelData.reset();
    ModelID = 0;
    IsModelShow = true;
    instance_.reset();
    cacheName_.clear();
}

// May run again on a destroyed entity: the instance and record are already reset, so only
// something bound since then is handled. LoadModel relies on this to give back an instance that
// came too late.
void ModelEntity::Destroy() {
    CORV_HOTFIX_HOOK(void, "__ModelEntity__Destroy_Void__Delegate", this);
    EntityBase::Destroy();
    // The cache name decides the instance's fate: with one it goes to the pool for another spawn,
    // without one no spawn could find it, so it is destroyed.
    if (instance_ && !cacheName_.empty()) {
        EntityInstancePool::Give(CacheType::ResName_Model, cacheName_, instance_, kCachedPerModel);
    } else if (instance_) {
        engine::Destroy(engine::Ref<engine::Object>(instance_));
    }
    instance_.reset();
    if (modelData) {
        // The record is shared, so any other holder sees its callback and parent emptied too.
        // Arrived and Failed take the callback out before this can happen.
        modelData->Dispose();
        modelData.reset();
    }
}

eModelPositionType ModelEntityManager::GetModePositionTypeByBindPoint(std::string_view bindPoint) {
    CORV_HOTFIX_HOOK(eModelPositionType,
                     "__ModelEntityManager__GetModePositionTypeByBindPoint_String_eModelPositionType__Delegate",
                     nullptr, bindPoint);
    for (const auto& [name, pos] : kBindPoints)
        if (name == bindPoint) return pos;
    return eModelPositionType::Other;
}

// Every model type is placed the same way: under its parent for UseParent, then its local
// values, then shown.
static void PlaceLoaded(engine::GameObject& go, ModelEntity& entity) {
    // Callers must have checked modelData. All local values are overwritten, so a pooled instance
    // keeps none of its previous placement.
    const ModelData& record = *entity.modelData;
    engine::Transform& t = *go.transform();
    // Done before the local values are set, so that they are relative to the new parent.
    if (record.EntityShowType == eEntityModelShowType::UseParent) t.SetParent(record.Parent, false);
    t.SetLocalPosition(record.LocalPosition);
    t.SetLocalScale(record.LocalScale);
    t.SetLocalEulerAngles(record.LocalAngle);
    entity.Show();
}

void ModelEntityManager::OnSceneModelLoadOver(int GUID, engine::Ref<engine::GameObject> go,
                                              const std::shared_ptr<ModelEntity>& entity) {
    CORV_HOTFIX_HOOK(void, "__ModelEntityManager__OnSceneModelLoadOver_Int32_GameObject_ModelEntity_Void__Delegate",
                     this, GUID, go, entity);
    if (go && entity && entity->modelData) PlaceLoaded(*go, *entity);
}

void ModelEntityManager::OnItemModelLoadOver(int GUID, engine::Ref<engine::GameObject> go,
                                             const std::shared_ptr<ModelEntity>& entity) {
    CORV_HOTFIX_HOOK(void, "__ModelEntityManager__OnItemModelLoadOver_Int32_GameObject_ModelEntity_Void__Delegate",
                     this, GUID, go, entity);
    if (go && entity && entity->modelData) PlaceLoaded(*go, *entity);
}

void ModelEntityManager::OnCharModelLoadOver(int GUID, engine::Ref<engine::GameObject> go,
                                             const std::shared_ptr<ModelEntity>& entity) {
    CORV_HOTFIX_HOOK(void, "__ModelEntityManager__OnCharModelLoadOver_Int32_GameObject_ModelEntity_Void__Delegate",
                     this, GUID, go, entity);
    if (go && entity && entity->modelData) PlaceLoaded(*go, *entity);
}

std::shared_ptr<ModelEntity> ModelEntityManager::GetModelEntity(int GUID) const {
    CORV_HOTFIX_HOOK(std::shared_ptr<ModelEntity>, "__ModelEntityManager__GetModelEntity_Int32_ModelEntity__Delegate",
                     this, GUID);
    // Gives null both for an unknown GUID and for an entity of another class.
    return std::dynamic_pointer_cast<ModelEntity>(GetEntity(GUID));
}

// Returns the GUID on every path, failures included; the outcome is told only by the record's
// callback, which may already have run when this returns.
int ModelEntityManager::SpwanEntityInternal(int GUID, EntityData data) {
    CORV_HOTFIX_HOOK(int, "__ModelEntityManager__SpwanEntityInternal_Int32_EntityDataBase_Int32__Delegate", this, GUID,
                     data);
    // A record of another class has no callback that could be reached here, so this case is only
    // logged and no entity is created.
    auto record = std::dynamic_pointer_cast<ModelData>(data);
    if (!record) {
        engine::LogError("ModelEntityManager: spawn record of another class refused");
        return GUID;
    }
    std::shared_ptr<ModelEntity> entity = CreateEntity(GUID, record);
    // Must come before any arrival or failure: Failed removes the entity by GUID, and LoadModel
    // drops a load whose GUID the group does not contain.
    AddEntity(GUID, entity);
    const T_base_modelshow* row = Row(record->ModelID);
    if (!row) {
        // The entity stays (waiting) until its owner destroys it; the owner learns of the failure.
        engine::LogError("T_BASE_MODEL_SHOW IS NULL" + std::to_string(record->ModelID));
        ReportFailure(GUID, *record);
        return GUID;
    }
    // With RESNAME "a" and UIRESNAME "b", a UI-view model loads "b" and any other loads "a"; if
    // UIRESNAME is empty both load "a".
    const std::string resName = record->IsQorxModel && !row->UIRESNAME.empty() ? row->UIRESNAME : row->RESNAME;
    if (resName.empty()) {
        // Nothing to load: failed like a load without an object.
        engine::LogWarningF("model {}: no resource", record->ModelID);
        // Unlike the missing row above, this removes the entity, so the returned GUID no longer
        // names one.
        Failed(GUID, entity);
        return GUID;
    }
    const bool particle = record->ModelParticleType == eModelParticleType::Particle;
    // Must spell the same key as LoadModel builds from folder and resName, or returned instances
    // would never be found: a particle with resource "x" is "particle/x" in both.
    cacheNameText_.assign(particle ? "particle/" : "character/");
    cacheNameText_ += resName;
    if (engine::Ref<engine::GameObject> cached = EntityInstancePool::Take(CacheType::ResName_Model, cacheNameText_)) {
        // The callback inside may spawn again and overwrite cacheNameText_. That does no harm
        // because BindModel has copied the name by then.
        Arrived(GUID, entity, cached, cacheNameText_);
        return GUID;
    }
    engine::SharedRoutineRunner().StartCoroutine(
        LoadModel(this, life_, GUID, entity, particle ? "particle" : "character", resName));
    return GUID;
}

// Parameters are taken by value because they must live in the coroutine across the wait, after the
// spawn call's locals are gone.
engine::Routine ModelEntityManager::LoadModel(ModelEntityManager* self, std::weak_ptr<int> life, int GUID,
                                              std::shared_ptr<ModelEntity> entity, std::string folder,
                                              std::string resName) {
    auto load = EntityAssetLoader::Load(
        folder == "particle" ? EntityAssetKind::ModelParticle : EntityAssetKind::Model, resName);
    co_await load;
    // "<folder>/<resName>" in room kept between loads: the entity copies it first thing
    // (BindModel), before any callback that could start another load.
    static thread_local std::string cacheName;
    cacheName.assign(folder).append("/").append(resName);
    // The order matters: self may be used only once life is known not to have expired. The state
    // test covers a GUID destroyed and spawned again during the load, where the group contains the
    // GUID but this entity is the old one.
    if (life.expired() || !self->ContainsEntity(GUID) || entity->EntityState() == eEntityState::Destroyed) {
        // Destroyed while loading: the instance goes to the cache, nobody is called back.
        entity->BindModel(load->instance, cacheName);
        // Also disposes the record if that has not happened yet, which drops its callback
        // uncalled.
        entity->Destroy();
        co_return;
    }
    if (!load->instance) {
        self->Failed(GUID, entity);
        co_return;
    }
    // What setting the model up takes (its owner's callback) comes on top of what building it took.
    engine::recycled::Room setUp;
    {
        engine::recycled::Counting counting(setUp);
        self->Arrived(GUID, entity, load->instance, cacheName);
    }
    // Tested again because the owner's callback inside Arrived may have destroyed the manager.
    if (!life.expired()) self->ReserveLook(cacheName, load->room, &setUp);
}

void ModelEntityManager::ReserveLook(std::string_view cacheName, const engine::recycled::Room& built,
                                     const engine::recycled::Room* setUp) {
    CORV_HOTFIX_HOOK(void, "__ModelEntityManager__ReserveLook_String_Room_Room_Void__Delegate", this, cacheName, built,
                     setUp);
    if (setUp) {
        setUpSeen_ = true;
        // Keeps the maximum per size class, not the largest set-up as a whole: blocks of 3, 0, 2
        // followed by 1, 4, 2 give 3, 4, 2.
        for (size_t i = 0; i < setUp->blocks.size(); ++i)
            setUpRoom_.blocks[i] = std::max(setUpRoom_.blocks[i], setUp->blocks[i]);
        // Looks made ready before any model was set up take their set-up room now.
        for (const engine::recycled::Room& room : builtWithoutSetUp_) {
            engine::recycled::Reserve(room, kReservedModelsPerLook);
            engine::recycled::Reserve(setUpRoom_, kReservedModelsPerLook);
        }
        builtWithoutSetUp_.clear();
    }
    // Later models of a reserved look only raise the maxima above. A look is never taken out of
    // the set, so its room is reserved once in the manager's life.
    if (reservedLooks_.find(cacheName) != reservedLooks_.end()) return;
    reservedLooks_.emplace(cacheName);
    if (!setUp && !setUpSeen_) {
        // Made ready, and no model set up yet to tell what a set-up takes: reserved with the first.
        builtWithoutSetUp_.push_back(built);
        return;
    }
    engine::recycled::Reserve(built, kReservedModelsPerLook);
    // A look's own set-up is the better measure; the maximum over all looks stands in when this
    // one was only prepared.
    engine::recycled::Reserve(setUp ? *setUp : setUpRoom_, kReservedModelsPerLook);
}

// Covers what a spawn with the "character/" prefix and RESNAME would take; a particle, or a
// UI-view model with its own UIRESNAME, has a different cache name and gains nothing.
void ModelEntityManager::PrepareLook(int modelId) {
    CORV_HOTFIX_HOOK(void, "__ModelEntityManager__PrepareLook_Int32_Void__Delegate", this, modelId);
    const T_base_modelshow* row = Row(modelId);
    if (!row || row->RESNAME.empty()) return;
    cacheNameText_.assign("character/");
    cacheNameText_ += row->RESNAME;
    if (reservedLooks_.find(cacheNameText_) != reservedLooks_.end() ||
        preparingLooks_.find(cacheNameText_) != preparingLooks_.end())
        return;
    // Entered before the routine starts, so that a second request during the load finds it and
    // starts no other.
    preparingLooks_.emplace(cacheNameText_);
    engine::SharedRoutineRunner().StartCoroutine(PrepareLookSteps(this, life_, row->RESNAME));
}

engine::Routine ModelEntityManager::PrepareLookSteps(ModelEntityManager* self, std::weak_ptr<int> life,
                                                     std::string resName) {
    auto load = EntityAssetLoader::Load(EntityAssetKind::Model, resName);
    co_await load;
    const std::string cacheName = "character/" + resName;
    // The manager is gone, so self must not be touched, and the instance is destroyed instead of
    // pooled.
    if (life.expired()) {
        if (load->instance) engine::Destroy(engine::Ref<engine::Object>(load->instance));
        co_return;
    }
    // Erased before the result is looked at: after a failed load the look is in neither set, and a
    // later PrepareLook can try again.
    self->preparingLooks_.erase(cacheName);
    if (!load->instance) co_return;  // the load logged why
    // Its models will be set up as others were: the most room a set-up took is reserved with it.
    self->ReserveLook(cacheName, load->room, nullptr);
    EntityInstancePool::Give(CacheType::ResName_Model, cacheName, load->instance, kCachedPerModel);
}

// Only creates and initialises; adding the entity to the group is left to the caller.
std::shared_ptr<ModelEntity> ModelEntityManager::CreateEntity(int GUID, std::shared_ptr<ModelData> EffDate) {
    CORV_HOTFIX_HOOK(std::shared_ptr<ModelEntity>,
                     "__ModelEntityManager__CreateEntity_Int32_ModelData_ModelEntity__Delegate", this, GUID, EffDate);
    // A destroyed entity nobody holds serves as a new one.
    std::shared_ptr<ModelEntity> entity;
    if (free_.empty()) {
        entity = std::make_shared<ModelEntity>(GUID);
    } else {
        entity = std::move(free_.back());
        free_.pop_back();
        // Must precede Init, which fills the record and ModelID that this clears.
        entity->Reuse(GUID);
    }
    entity->Init(std::move(EffDate));
    return entity;
}

void ModelEntityManager::DestroyAndRemoveEntity(int GUID) {
    CORV_HOTFIX_HOOK(void, "__ModelEntityManager__DestroyAndRemoveEntity_Int32_Void__Delegate", this, GUID);
    // This local reference keeps the entity alive after the group has let go of it, and is the one
    // counted below.
    EntityPtr entity = GetEntity(GUID);
    if (!entity) return;
    entity->Destroy();
    RemoveEntity(entity->GUID());
    // Held by nobody else (no loading routine, no caller): it serves the next spawn.
    const auto& object = *entity;
    // A count of 1 means only the local reference is left. A running LoadModel holds another;
    // reusing its entity would let the old load bind its model to the new spawn. Failed's callers
    // hold one as well, so entities that fail are not kept. The typeid test turns away derived
    // classes, as CreateEntity must hand out plain ModelEntity objects.
    if (entity.use_count() == 1 && free_.size() < kFreeEntities && typeid(object) == typeid(ModelEntity)) {
        if (free_.capacity() == 0) free_.reserve(kFreeEntities);
        free_.push_back(std::static_pointer_cast<ModelEntity>(std::move(entity)));
    }
}

void ModelEntityManager::Arrived(int GUID, const std::shared_ptr<ModelEntity>& entity,
                                 engine::Ref<engine::GameObject> go, std::string_view cacheName) {
    CORV_HOTFIX_HOOK(void, "__ModelEntityManager__Arrived_Int32_ModelEntity_GameObject_String_Void__Delegate", this,
                     GUID, entity, go, cacheName);
    // Held locally because destroying the entity resets its modelData while the record is still
    // needed here.
    std::shared_ptr<ModelData> record = entity->modelData;
    // Bound before the checks, so that an instance which cannot be used still returns to the pool
    // when Failed destroys the entity.
    entity->BindModel(go, cacheName);
    if (!record || !go || (record->EntityShowType == eEntityModelShowType::UseParent && !record->Parent)) {
        Failed(GUID, entity);
        return;
    }
    // The load-over of its type places and shows it (a type without one only calls back).
    switch (record->ModelType) {
        case eModelType::Char: OnCharModelLoadOver(GUID, go, entity); break;
        case eModelType::Item: OnItemModelLoadOver(GUID, go, entity); break;
        case eModelType::Scene: OnSceneModelLoadOver(GUID, go, entity); break;
    }
    // Callbacks may destroy the entity (and dispose the record), so keep what they need. The
    // callback moves out: a record is called back once, and a copy of its captures would allocate.
    ModelData::LoadCallback callback = std::move(record->LoadAssetSuccessCallBack);
    // A moved-from std::function is in an unspecified state, so it is emptied explicitly.
    record->LoadAssetSuccessCallBack = nullptr;
    const std::string bindPoint = record->BindPoint;
    // Last step on purpose: the callback may destroy the entity or the manager, so no member is
    // used after it.
    if (callback) callback(true, GUID, go, bindPoint);
}

// BindPoint is passed straight from the record, without a copy, so the caller must keep the record
// alive during the callback; the spawn does so with its local pointer.
void ModelEntityManager::ReportFailure(int GUID, ModelData& record) {
    CORV_HOTFIX_HOOK(void, "__ModelEntityManager__ReportFailure_Int32_ModelData_Void__Delegate", nullptr, GUID, record);
    ModelData::LoadCallback callback = std::move(record.LoadAssetSuccessCallBack);
    record.LoadAssetSuccessCallBack = nullptr;
    if (callback) callback(false, GUID, {}, record.BindPoint);
}

void ModelEntityManager::Failed(int GUID, const std::shared_ptr<ModelEntity>& entity) {
    CORV_HOTFIX_HOOK(void, "__ModelEntityManager__Failed_Int32_ModelEntity_Void__Delegate", this, GUID, entity);
    std::shared_ptr<ModelData> record = entity->modelData;
    // Taken out like an arrival's: called once, after the entity (and the record) is disposed.
    ModelData::LoadCallback callback;
    if (record) {
        // Has to happen before DestroyAndRemoveEntity, whose Dispose would clear the callback and
        // leave the owner without an answer.
        callback = std::move(record->LoadAssetSuccessCallBack);
        record->LoadAssetSuccessCallBack = nullptr;
    }
    const std::string bindPoint = record ? record->BindPoint : std::string();
    DestroyAndRemoveEntity(GUID);
    // By now the GUID is free again, so the owner's callback finds no entity under it and may
    // spawn anew.
    if (callback) callback(false, GUID, {}, bindPoint);
}
