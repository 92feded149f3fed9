#pragma once
// Triggers that main-quest missions place in the world: a marker starting a cutscene timeline,
// or a point to walk to. Registered by trigger id on the terrain world manager.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

namespace engine {
class GameObject;
}

struct T_base_scenetrigger;

class TaskTrigger {
public:
    // The cutscene subsystem fills the trigger of a loaded cutscene marker (model, its entity,
    // the timeline id as text).
    static inline std::function<void(engine::Ref<engine::GameObject>, int, const std::string&)> FillTimelineTrigger;
    virtual ~TaskTrigger() = default;
    int32_t CloseTaskID = 0;
    int32_t ModelGuid = 0;

protected:
    void Spawn(int32_t modelid, const std::string& bind, int32_t posx, int32_t posz, bool timeline);
};

class TimeLineTrigger : public TaskTrigger {
public:
    TimeLineTrigger(int32_t modelid, int32_t closeTaskID, const std::string& timelineName, int32_t posx, int32_t posz);
    // The marker's model has loaded: its sphere is sized and its cutscene trigger filled.
    static void OnModelLoaded(bool ok, int guid, engine::Ref<engine::GameObject> model, const std::string& timelineName);
};

class MoveToPointTrigger : public TaskTrigger {
public:
    MoveToPointTrigger(int32_t modelid, int32_t closeTaskID, int32_t posx, int32_t posz);
    // The marker's model has loaded; no work of its own (a downloaded script may add some).
    static void OnModelLoaded(bool ok, int guid, engine::Ref<engine::GameObject> model, const std::string& bind);
};

class TaskSceneTriggers {
public:
    common::OrderedMap<int32_t, std::shared_ptr<TaskTrigger>> AllSceneTrigger;

    // The triggers active at mission taskid on map mapid (-1: every map).
    void CheckSceneTrigger(int32_t taskid, int32_t mapid);
    void CreatSceneTrigger(const T_base_scenetrigger& row);
    // Empties the registry; the trigger objects stay.
    void RemoveAllSceneTrigger() {
        CORV_HOTFIX_HOOK(void, "__TerrainWorldManager__RemoveAllSceneTrigger_Void__Delegate", this);
        AllSceneTrigger.Clear();
    }
    // Removal by mission: the triggers closing at or after taskid are listed, and the registry
    // stays as it is (what the removal is meant to do is not settled).
    void RemoveSceneTrigger(int32_t taskid);
    std::vector<int32_t> removeTemp;
};
