#pragma once
// The map triggers of the current map, by trigger id.
#include <cstdint>
#include <memory>

#include "common/OrderedMap.h"
#include "world/scene/MapTrigger.h"

class TerrainTriggerManager {
public:
    common::OrderedMap<int32_t, std::shared_ptr<MapTrigger>> mapTriggerDict;

    void AddSceneDynamicTrigger(int32_t mapID);
    void AddSingleDynamicTriger(int32_t triggerID);
    // Destroys the trigger; its entry stays until Dispose.
    void RemoveSingleDynamicTrigger(int32_t triggerID);
    void Dispose();
};
