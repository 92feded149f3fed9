/*
 * Creates a MapTrigger for the config rows of a map, or for a single trigger id, and keeps it in
 * mapTriggerDict until Dispose destroys and forgets them all.
 */
#include "world/scene/TerrainTriggerManager.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_map_trigger.h"
#include "hotfix/Hook.h"

namespace {

void SpawnInto(common::OrderedMap<int32_t, std::shared_ptr<MapTrigger>>& dict, int32_t id) {
    auto trigger = std::make_shared<MapTrigger>();
    trigger->MapTriggerID = id;
    // Registered before Spawn, so code that runs during the spawn can already find the trigger by
    // its id.
    dict.GetOrAdd(id) = trigger;
    trigger->Spawn(id);
}

}  // namespace

void TerrainTriggerManager::AddSceneDynamicTrigger(int32_t mapID) {
    CORV_HOTFIX_HOOK(void, "__TerrainTriggerManager__AddSceneDynamicTrigger_Int32_Void__Delegate", this, mapID);
    if (const auto* c = LoadConfigManager::mapTriggerContainer)
        for (const T_base_map_trigger& row : c->list)
            if (row.MAPID == mapID) SpawnInto(mapTriggerDict, row.TRIGGERID);
}

void TerrainTriggerManager::AddSingleDynamicTriger(int32_t triggerID) {
    CORV_HOTFIX_HOOK(void, "__TerrainTriggerManager__AddSingleDynamicTriger_Int32_Void__Delegate", this, triggerID);
    // A trigger removed singly still has its entry, so its id cannot be added this way again until
    // Dispose has cleared the dictionary.
    if (mapTriggerDict.ContainsKey(triggerID)) return;
    if (const auto* c = LoadConfigManager::mapTriggerContainer)
        for (const T_base_map_trigger& row : c->list)
            if (row.TRIGGERID == triggerID) SpawnInto(mapTriggerDict, row.TRIGGERID);
}

void TerrainTriggerManager::RemoveSingleDynamicTrigger(int32_t triggerID) {
    CORV_HOTFIX_HOOK(void, "__TerrainTriggerManager__RemoveSingleDynamicTrigger_Int32_Void__Delegate", this, triggerID);
    // An unknown id is ignored.
    if (auto* t = mapTriggerDict.Find(triggerID)) (*t)->Destroy();
}

void TerrainTriggerManager::Dispose() {
    CORV_HOTFIX_HOOK(void, "__TerrainTriggerManager__Dispose_Void__Delegate", this);
    // Triggers already removed singly are still listed and get Destroy a second time here, so
    // MapTrigger::Destroy has to accept repeated calls.
    for (auto& kv : mapTriggerDict) kv.second->Destroy();
    mapTriggerDict.Clear();
}
