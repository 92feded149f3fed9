#pragma once
// Scene decorations in three graphics levels, spawned as models when a map is entered in the
// version of the player's level, swapped when the level changes, dropped when the map is left.
// A behaviour on the game manager's root object.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"

namespace engine {
class GameObject;
class Transform;
}
struct T_base_TerrainLevelItem;

class TerrainLevelItem {
public:
    TerrainLevelItem(int32_t modelId, int32_t mapId);
    int32_t ItemModeleID = -1;
    engine::Ref<engine::GameObject> CacheObject;
    int32_t GUID = 0;
    int32_t MapID = 0;

    void CreatTerrainWorldtem();
    void UpdateLevelItem(int32_t modelID);
    void Dispose();
};

class TerrainLevelItemManager : public engine::Behaviour {
public:
    static TerrainLevelItemManager* Instance();

    engine::Ref<engine::Transform> TerrainLevelParent;
    int32_t GraphicLevel = 3;
    std::vector<int32_t> RemoveLevelItemIDList;
    common::OrderedMap<int32_t, std::shared_ptr<TerrainLevelItem>> AllTerrainLevelItem;
    // The graphics level of the settings (3 when no settings record exists).
    inline static std::function<int32_t()> graphicLevel;
    // In place of the entity manager's model entities (tests).
    using ModelLoaded = std::function<void(bool ok, int guid, engine::Ref<engine::GameObject> go)>;
    inline static std::function<int32_t(int32_t modelId, ModelLoaded)> modelSpawner;
    inline static std::function<void(int32_t)> modelDestroyer;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    static int32_t GetModelByGraphicLevel(const T_base_TerrainLevelItem& row, int32_t level);
    void EntryScene(int32_t newMapID);
    void ExitScene(int32_t oldMapId);
    void UpdateSceneLvelItem(int32_t graphicLevel);
};
