// The scene-model group's load: from the instance cache, else from its bundle; the entity is
// removed once the load has ended, whatever the outcome.
#include "engine/Log.h"
#include "hotfix/Hook.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityInstancePool.h"
#include "world/entity/OtherEntityGroups.h"

SceneModelEntity::SceneModelEntity(int uid) { SetGUID(uid); }

void SceneModelEntity::Init(EntityData usedata) {
    CORV_HOTFIX_HOOK(void, "__SceneModelEntity__Init_Object_Void__Delegate", this, usedata);
    EntityBase::Init(usedata);
    ModelData = std::dynamic_pointer_cast<SceneModelData>(usedata);
}

engine::Ref<engine::GameObject> SceneModelEntity::GetModel() const {
    CORV_HOTFIX_HOOK(engine::Ref<engine::GameObject>, "__SceneModelEntity__GetModel_GameObject__Delegate", this);
    return CacheAsset;
}

void SceneModelEntity::ShowHideEntity(bool flag) {
    CORV_HOTFIX_HOOK(void, "__SceneModelEntity__ShowHideEntity_Boolean_Void__Delegate", this, flag);
    if (engine::Ref<engine::GameObject> go = GetModel(); go && go->activeSelf() != flag) go->SetActive(flag);
}

void SceneModelEntity::Destroy() {
    CORV_HOTFIX_HOOK(void, "__SceneModelEntity__Destroy_Void__Delegate", this);
    EntityBase::Destroy();
    if (ModelData) ModelData->Dispose();
    ModelData.reset();
}

std::shared_ptr<SceneModelEntity> SceneModelEntityManager::CreateEntity(int GUID,
                                                                        std::shared_ptr<SceneModelData> sceneModelData) {
    CORV_HOTFIX_HOOK(std::shared_ptr<SceneModelEntity>,
                     "__SceneModelEntityManager__CreateEntity_Int32_SceneModelData_SceneModelEntity__Delegate", this,
                     GUID, sceneModelData);
    auto entity = std::make_shared<SceneModelEntity>(GUID);
    entity->Init(sceneModelData);
    return entity;
}

int SceneModelEntityManager::SpwanEntityInternal(int GUID, EntityData data) {
    CORV_HOTFIX_HOOK(int, "__SceneModelEntityManager__SpwanEntityInternal_Int32_EntityDataBase_Int32__Delegate", this,
                     GUID, data);
    // A record of another class counts as none: the entity waits, loading nothing, for its
    // owner's destroy.
    if (data && !std::dynamic_pointer_cast<SceneModelData>(data))
        engine::LogWarning("SceneModelEntityManager: spawn record of another class taken as none");
    std::shared_ptr<SceneModelEntity> entity = CreateEntity(GUID, std::dynamic_pointer_cast<SceneModelData>(data));
    AddEntity(GUID, entity);
    engine::SharedRoutineRunner().StartCoroutine(SpawnSceneModel(this, life_, GUID, entity));
    return GUID;
}

engine::Routine SceneModelEntityManager::SpawnSceneModel(SceneModelEntityManager* self, std::weak_ptr<int> life,
                                                         int GUID, std::shared_ptr<SceneModelEntity> entity) {
    std::shared_ptr<SceneModelData> record = entity->ModelData;
    // No name: nothing to load; the entity waits until its owner destroys it.
    if (!record || record->ModelName.empty()) co_return;
    const std::string name = record->ModelName;
    // Kept apart: destroying the entity meanwhile disposes its record.
    auto ok = record->LoadAssetSuccessCallBack;
    auto fail = record->LoadAsseFailCallBack;
    engine::Ref<engine::GameObject> go = EntityInstancePool::Take(CacheType::ResName_Model, name);
    if (!go) {
        auto load = EntityAssetLoader::Load(EntityAssetKind::SceneModel, name);
        co_await load;
        go = load->instance;
    }
    if (life.expired() || !self->ContainsEntity(GUID)) {
        // Abandoned meanwhile: the loaded object has no receiver.
        if (go) engine::Destroy(engine::Ref<engine::Object>(go));
        if (fail) fail();
        entity->Destroy();
        co_return;
    }
    // The owner hears first, while the entity still stands in the group; then it goes.
    if (go) {
        if (ok) ok(GUID, go);
    } else if (fail) {
        fail();
    }
    if (!life.expired() && self->ContainsEntity(GUID)) self->DestroyAndRemoveEntity(GUID);
}
