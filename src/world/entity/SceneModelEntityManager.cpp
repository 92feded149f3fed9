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

int SceneModelEntityManager::SpwanEntityInternal(int GUID, EntityData data) {
    CORV_HOTFIX_HOOK(int, "__SceneModelEntityManager__SpwanEntityInternal_Int32_EntityDataBase_Int32__Delegate", this,
                     GUID, data);
    // A record of another class counts as none: the entity waits, loading nothing, for its
    // owner's destroy.
    if (data && !std::dynamic_pointer_cast<SceneModelData>(data))
        engine::LogWarning("SceneModelEntityManager: spawn record of another class taken as none");
    auto entity = std::make_shared<RecordEntity<SceneModelData>>(GUID);
    entity->Init(data);
    AddEntity(GUID, entity);
    engine::SharedRoutineRunner().StartCoroutine(SpawnSceneModel(this, life_, GUID, entity));
    return GUID;
}

engine::Routine SceneModelEntityManager::SpawnSceneModel(SceneModelEntityManager* self, std::weak_ptr<int> life,
                                                         int GUID, std::shared_ptr<RecordEntity<SceneModelData>> entity) {
    std::shared_ptr<SceneModelData> record = entity->record;
    // No name: nothing to load; the entity waits until its owner destroys it.
    if (!record || record->ModelName.empty()) co_return;
    const std::string name = record->ModelName;
    // Kept apart: destroying the entity meanwhile disposes its record.
    auto ok = record->LoadAssetSuccessCallBack;
    auto fail = record->LoadAsseFailCallBack;
    engine::Ref<engine::GameObject> go = EntityInstancePool::Take(CacheType::ResName_Model, name);
    if (!go) {
        auto load = EntityAssetLoader::Load("scenemodel", name);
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
