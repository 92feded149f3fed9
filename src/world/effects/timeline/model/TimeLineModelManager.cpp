// The cutscene group's load: the model-show row names the timeline asset (UIRESNAME, a cutscene
// bundle) and the cutscene object's template (RESNAME); both are loaded, then handed to the
// record's callback once. A load that outlives its entity destroys what it made.
#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "engine/Log.h"
#include "engine/asset/TextAsset.h"
#include "engine/media/TrackTimeline.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "hotfix/Hook.h"
#include "world/entity/EntityAssetLoader.h"
#include "world/entity/EntityManager.h"
#include "world/entity/OtherEntityGroups.h"

// Runs when the entity is destroyed. The record owns the game object once the load has stored it,
// so the object goes with it, and dropping the callback means a disposed record reports to nobody.
// A second call finds the fields already empty and changes nothing.
void TimelineModelData::Dispose() {
    CORV_HOTFIX_HOOK(void, "__TimelineModelData__Dispose_Void__Delegate", this);
    ModelID = 0;
    LoadTimeLineCallBack = nullptr;
    Parent.reset();
    if (timeGameObject) engine::Destroy(engine::Ref<engine::Object>(timeGameObject));
    timeGameObject.reset();
    playableAsset.reset();
}

void TimelineModelEntity::Init(EntityData usedata) {
    CORV_HOTFIX_HOOK(void, "__TimelineModelEntity__Init_EntityDataBase_Void__Delegate", this, usedata);
    EntityBase::Init(usedata);
    // A record of another class casts to null here, which is why Destroy and SpawnModel test
    // timelineModelData before using it.
    timelineModelData = std::dynamic_pointer_cast<TimelineModelData>(usedata);
}

void TimelineModelEntity::Destroy() {
    CORV_HOTFIX_HOOK(void, "__TimelineModelEntity__Destroy_Void__Delegate", this);
    EntityBase::Destroy();
    // Dispose empties the record but the entity keeps pointing to it, so a waiting SpawnModel
    // learns of the destroy from group membership or entity state, not from a null pointer.
    if (timelineModelData) timelineModelData->Dispose();
}

std::shared_ptr<TimelineModelEntity> TimeLineModelManager::CreateEntity(int guid,
                                                                         std::shared_ptr<TimelineModelData> data) {
    CORV_HOTFIX_HOOK(std::shared_ptr<TimelineModelEntity>,
                     "__TimeLineModelManager__CreateEntity_Int32_TimelineModelData_TimelineModelEntity__Delegate", this,
                     guid, data);
    auto entity = std::make_shared<TimelineModelEntity>(guid);
    entity->Init(data);
    return entity;
}

int TimeLineModelManager::SpwanEntityInternal(int GUID, EntityData data) {
    CORV_HOTFIX_HOOK(int, "__TimeLineModelManager__SpwanEntityInternal_Int32_EntityDataBase_Int32__Delegate", this,
                     GUID, data);
    auto record = std::dynamic_pointer_cast<TimelineModelData>(data);
    if (!record) {
        engine::LogError("TimeLineModelManager: spawn record of another class refused");
        // The GUID comes back on a refusal too, although no entity was added under it.
        return GUID;
    }
    auto entity = CreateEntity(GUID, record);
    // The entity has to be in the group before the routine starts, because SpawnModel takes an id
    // missing from the group for a destroyed entity and throws its load away.
    AddEntity(GUID, entity);
    engine::SharedRoutineRunner().StartCoroutine(SpawnModel(this, life_, GUID, entity));
    return GUID;
}

// Static because the routine can outlive the manager: self may be touched only after life proves
// unexpired. The entity is held by value, which keeps it alive across the waits.
engine::Routine TimeLineModelManager::SpawnModel(TimeLineModelManager* self, std::weak_ptr<int> life, int GUID,
                                                 std::shared_ptr<TimelineModelEntity> entity) {
    std::shared_ptr<TimelineModelData> record = entity->timelineModelData;
    const int modelId = record ? record->ModelID : 0;
    const T_base_modelshowContainer* table = LoadConfigManager::ModelShowContainer;
    const T_base_modelshow* row = table ? table->dic.Get(modelId) : nullptr;
    // On this exit and the next one the entity stays in its group without a model, and the
    // callback is not called.
    if (!row) {
        engine::LogError("T_BASE_MODEL_SHOW IS NULL TimelineModelData ModelID=" + std::to_string(modelId));
        co_return;
    }
    if (row->RESNAME.empty() || row->UIRESNAME.empty()) {
        engine::LogDebug("T_BASE_MODEL_SHOW Load TimeLine NAME IS NULL  " + std::to_string(row->ID));
        co_return;
    }
    // Both names are copied so that nothing after the waits depends on the table row.
    const std::string assetName = row->UIRESNAME;
    const std::string objectName = row->RESNAME;
    // Both loads are requested before the first wait, so the second request does not depend on the
    // first one finishing.
    auto assetLoad = EntityAssetLoader::Load(EntityAssetKind::Cutscene, assetName);
    auto objectLoad = EntityAssetLoader::Load(EntityAssetKind::Model, objectName);
    co_await assetLoad;
    std::shared_ptr<engine::TrackTimelineAsset> asset;
    // A failed load, an asset that is not text or text that does not parse leaves asset null. The
    // routine still waits for the object, since an instance that arrives has to be destroyed.
    if (auto text = std::dynamic_pointer_cast<engine::TextAsset>(assetLoad->asset)) {
        std::string error;
        asset = engine::TrackTimelineAsset::FromText(assetName, text->text(), error);
        if (!asset) engine::LogError(error);
    }
    co_await objectLoad;
    engine::Ref<engine::GameObject> obj = objectLoad->instance;
    // Tested after the last wait, as any earlier answer could be stale by now. The expired token
    // must come first: it stops the test before self is dereferenced.
    const bool gone = life.expired() || !self->ContainsEntity(GUID) ||
                      entity->EntityState() == eEntityState::Destroyed || !entity->timelineModelData;
    if (gone) {
        // Destroyed while loading: what was made goes with it, nobody is called back.
        if (obj) engine::Destroy(engine::Ref<engine::Object>(obj));
        co_return;
    }
    // The callback gets both parts or is not called: an object without its timeline is destroyed
    // here and never reaches the record.
    if (!obj || !asset) {
        if (obj) engine::Destroy(engine::Ref<engine::Object>(obj));
        co_return;
    }
    record->timeGameObject = obj;
    record->playableAsset = asset;
    // The callback is moved to a local and the field cleared before the call, so it runs once, and
    // a Dispose made from inside it cannot destroy the function being executed.
    auto cb = std::move(record->LoadTimeLineCallBack);
    record->LoadTimeLineCallBack = nullptr;
    if (cb) cb(obj, asset);
}
