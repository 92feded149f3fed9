/*
 * Places the trigger models that belong to tasks. CheckSceneTrigger picks the table rows that fit
 * a task and map, and CreatSceneTrigger builds one trigger object per row id and keeps it in
 * AllSceneTrigger. The constructors call Spawn, which asks the entity manager for a model; once
 * that has loaded, the callback passes it to the static OnModelLoaded of the matching trigger
 * kind.
 */
#include "world/scene/TaskTrigger.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_scenetrigger.h"
#include "session/GameServices.h"
#include "engine/object/GameObject.h"
#include "engine/physics/SphereCollider.h"
#include "hotfix/Hook.h"
#include "world/entity/EntityManager.h"
#include "world/entity/ModelEntityManager.h"
#include "world/scene/TerrainWorldManager.h"

// Does nothing without an entity manager, in which case ModelGuid is not assigned.
void TaskTrigger::Spawn(int32_t modelid, const std::string& bind, int32_t posx, int32_t posz, bool timeline) {
    CORV_HOTFIX_HOOK(void, "__TaskTrigger__Spawn_Int32_String_Int32_Int32_Boolean_Void__Delegate", this, modelid, bind,
                     posx, posz, timeline);
    EntityManager* entities = GameServices::Entity;
    if (!entities) return;
    auto data = std::make_shared<ModelData>();
    data->ModelID = modelid;
    data->IsQorxModel = false;
    data->EntityShowType = eEntityModelShowType::UsePosition;
    data->ModelType = eModelType::Item;
    // Table positions are divided by 25 to get world units, so 250 becomes 10. The height is
    // passed as 0 and the final position comes from RaycastPos.
    data->LocalPosition = TerrainWorldManager::RaycastPos(engine::Vector3(posx / 25.0f, 0, posz / 25.0f));
    if (timeline) data->BindPoint = bind;
    // The callback holds copies of bind and timeline and not the trigger itself, so it stays valid
    // even if the trigger is destroyed before the load ends.
    data->LoadAssetSuccessCallBack = [bind, timeline](bool ok, int guid, engine::Ref<engine::GameObject> model,
                                                      const std::string&) {
        if (timeline)
            TimeLineTrigger::OnModelLoaded(ok, guid, model, bind);
        else
            MoveToPointTrigger::OnModelLoaded(ok, guid, model, bind);
    };
    ModelGuid = entities->SpawnModel(data);
}

void TimeLineTrigger::OnModelLoaded(bool ok, int guid, engine::Ref<engine::GameObject> model,
                                    const std::string& timelineName) {
    CORV_HOTFIX_HOOK(void, "__TimeLineTrigger__OnModelLoaded_Boolean_Int32_GameObject_String_Void__Delegate", nullptr,
                     ok, guid, model, timelineName);
    // A failed load or a missing model leaves the trigger without a sphere size or timeline.
    if (!ok || !model) return;
    // The sphere the player walks into is sized here; the cutscene's trigger component takes the
    // entity and the timeline.
    if (auto sphere = model->GetComponentInChildren<engine::SphereCollider>()) sphere->radius = 7.5f;
    if (TaskTrigger::FillTimelineTrigger) TaskTrigger::FillTimelineTrigger(model, guid, timelineName);
}

void MoveToPointTrigger::OnModelLoaded(bool ok, int guid, engine::Ref<engine::GameObject> model,
                                       const std::string& bind) {
    CORV_HOTFIX_HOOK(void, "__MoveToPointTrigger__OnModelLoaded_Boolean_Int32_GameObject_String_Void__Delegate",
                     nullptr, ok, guid, model, bind);
}

TimeLineTrigger::TimeLineTrigger(int32_t modelid, int32_t closeTaskID, const std::string& timelineName, int32_t posx,
                                 int32_t posz) {
    CloseTaskID = closeTaskID;
    Spawn(modelid, timelineName, posx, posz, true);
}

MoveToPointTrigger::MoveToPointTrigger(int32_t modelid, int32_t closeTaskID, int32_t posx, int32_t posz) {
    CloseTaskID = closeTaskID;
    Spawn(modelid, "", posx, posz, false);
}

void TaskSceneTriggers::RemoveSceneTrigger(int32_t taskid) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__RemoveSceneTrigger_Int32_Void__Delegate", this, taskid);
    for (const auto& [id, trigger] : AllSceneTrigger)
        if (trigger && trigger->CloseTaskID >= taskid) removeTemp.push_back(id);
    removeTemp.clear();
}

// A mapid of -1 accepts rows of every map. The start task is included and the end task is not: a
// row from 100 to 105 fits tasks 100 to 104. If both ends are equal, only that one task fits.
void TaskSceneTriggers::CheckSceneTrigger(int32_t taskid, int32_t mapid) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__CheckSceneTrigger_Int32_Int32_Void__Delegate", this, taskid, mapid);
    const auto* c = LoadConfigManager::ScenetriggerContainer;
    if (!c) return;
    for (const T_base_scenetrigger& row : c->list) {
        if (mapid != -1 && row.MAPID != mapid) continue;
        if (row.STARTTASKID == taskid || (row.STARTTASKID < taskid && taskid < row.ENDTASKID)) CreatSceneTrigger(row);
    }
}

void TaskSceneTriggers::CreatSceneTrigger(const T_base_scenetrigger& row) {
    CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__CreatSceneTrigger_Object_Void__Delegate", this, &row);
    // Checks may run repeatedly for the same task; a row that already has its trigger is not
    // spawned a second time.
    if (AllSceneTrigger.ContainsKey(row.ID)) return;
    // The table's POSY is handed over as the ground z coordinate, and ENDTASKID becomes the
    // trigger's CloseTaskID. A type other than 1 or 2 creates nothing and leaves no entry.
    if (row.TRIGGERTYPE == 1)
        AllSceneTrigger.GetOrAdd(row.ID) =
            std::make_shared<TimeLineTrigger>(row.MODELID, row.ENDTASKID, row.TRIGGERCONDITION, row.POSX, row.POSY);
    else if (row.TRIGGERTYPE == 2)
        AllSceneTrigger.GetOrAdd(row.ID) = std::make_shared<MoveToPointTrigger>(row.MODELID, row.ENDTASKID, row.POSX, row.POSY);
}
