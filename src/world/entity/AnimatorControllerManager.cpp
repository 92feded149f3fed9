/*
 * Loads an animator controller for each spawned entity and hands it to the callback in the spawn
 * record. Spawning adds the entity to the group and starts a routine, which finds the resource
 * name by model id, takes the controller from the object cache or loads it, and then checks that
 * manager and entity still exist. The callback is called on success only. A missing record or row
 * leaves the entity in the group, while a failed load removes it.
 */
#include "world/entity/AnimatorControllerManager.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/Log.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Objects.h"
#include "hotfix/Hook.h"
#include "resources/bundles/ABLoadInfo.h"
#include "resources/caches/ObjectCacheManager.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityInstancePool.h"

void AnimatorControllerEntity::Init(EntityData usedata) {
    CORV_HOTFIX_HOOK(void, "__AnimatorControllerEntity__Init_EntityDataBase_Void__Delegate", this, usedata);
    EntityBase::Init(usedata);
    // Null when the record is of another class; Destroy and _spawnModel both allow for that.
    AnimatorControllerdata = std::dynamic_pointer_cast<AnimatorControllerData>(usedata);
}

void AnimatorControllerEntity::Destroy() {
    CORV_HOTFIX_HOOK(void, "__AnimatorControllerEntity__Destroy_Void__Delegate", this);
    EntityBase::Destroy();
    if (AnimatorControllerdata) AnimatorControllerdata->Dispose();
}

std::shared_ptr<AnimatorControllerEntity> AnimatorControllerManager::CreateEntity(
    int GUID, std::shared_ptr<AnimatorControllerData> EffDate) {
    CORV_HOTFIX_HOOK(
        std::shared_ptr<AnimatorControllerEntity>,
        "__AnimatorControllerManager__CreateEntity_Int32_AnimatorControllerData_AnimatorControllerEntity__Delegate",
        this, GUID, EffDate);
    auto entity = std::make_shared<AnimatorControllerEntity>(GUID);
    entity->Init(EffDate);
    return entity;
}

int AnimatorControllerManager::SpwanEntityInternal(int GUID, EntityData entityData) {
    CORV_HOTFIX_HOOK(int, "__AnimatorControllerManager__SpwanEntityInternal_Int32_EntityDataBase_Int32__Delegate", this,
                     GUID, entityData);
    // A record of another class counts as none: the entity waits, unloaded, for its owner's destroy.
    auto record = std::dynamic_pointer_cast<AnimatorControllerData>(entityData);
    if (!record) engine::LogError("AnimatorControllerManager: spawn record of another class");
    auto entity = CreateEntity(GUID, record);
    // Must come before the routine starts. With a cached controller the routine has no wait before
    // its ContainsEntity test, and an entity not yet added would be destroyed there.
    AddEntity(GUID, entity);
    engine::SharedRoutineRunner().StartCoroutine(_spawnModel(this, life_, GUID, entity));
    return GUID;
}

// Static, with a weak token for the manager's lifetime, because the wait for the bundle can
// outlast the manager. The entity is held by value and so survives until the routine ends.
engine::Routine AnimatorControllerManager::_spawnModel(AnimatorControllerManager* self, std::weak_ptr<int> life,
                                                       int GUID, std::shared_ptr<AnimatorControllerEntity> entity) {
    std::shared_ptr<AnimatorControllerData> record = entity->AnimatorControllerdata;
    if (!record) co_return;
    const T_base_modelshowContainer* table = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* row = table ? table->dic.Get(record->ModelID) : nullptr;
    if (!row || row->RESNAME.empty()) co_return;  // the entity waits until its owner destroys it
    // A controller the object cache holds is delivered without opening its bundle again.
    engine::AssetPtr controller;
    if (ObjectCacheManager* cache = ObjectCacheManager::Instance())
        if (const ObjectCaches::CacheObject held = cache->SpawnByName(CacheType::ResName_Model, row->RESNAME); held.record)
            controller = held.record->asset;
    if (!controller) {
        // The bundle manager's controller request (held and public: its bundle stays open with the
        // controller), through the loader every entity kind uses.
        auto load = EntityAssetLoader::Load(EntityAssetKind::AnimatorController, row->RESNAME);
        co_await load;
        controller = load->asset;
    }
    // The token is tested before self is used. Calling Destroy on the entity itself needs no
    // manager, and it clears the record's callback, so nobody is called back.
    if (life.expired() || !self->ContainsEntity(GUID)) {
        entity->Destroy();
        co_return;
    }
    // A failed load ends the entity without calling the callback, so its owner gets no notice
    // through the record.
    if (!controller) {
        self->DestroyAndRemoveEntity(GUID);
        co_return;
    }
    // Taken out of the record before the call, so it fires once and stays intact if the callback
    // disposes the record.
    auto callback = std::move(record->LoadAssetSuccessCallBack);
    record->LoadAssetSuccessCallBack = nullptr;
    if (callback) callback(GUID, controller);
}
