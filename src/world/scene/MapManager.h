#pragma once
// The map the main player stands in: current map and line, the PK mode of the map, the data
// of the last enter-map message, and the start of a change to another map. Partial: the
// safe areas, map entries and special-map animations come with the scene subsystem.
#include <cstdint>
#include <memory>

#include "world/scene/PlayerMapInfo.h"

class MapManager {
public:
    // The map manager, or none.
    static MapManager* Instance();
    static MapManager& CreateInstance();
    static void DestroyInstance();

    int32_t currentId = 0;
    int32_t currentLine = 0;
    int32_t PkMode = 0;
    bool isCopyMap = false;
    bool inSafeArea = false;

    // Made on first use.
    ::PlayerMapInfo& PlayerMapInfo();
    bool HasPlayerMapInfo() const { return playerMapInfo_ != nullptr; }

    // The id of the map the server last put the player in.
    inline static int32_t ServerCurrentMapID = 0;
    static void SetCurrentServerMapId(int32_t mapID) { ServerCurrentMapID = mapID; }

    // Asks for the map step with the map (the change from map to map); refused while a
    // change already runs (false, logged).
    bool processMapChange(int32_t mapId);
    // The change has made mapId the current map.
    void OnChangeMap(int32_t mapId, bool iscopymap);

private:
    std::unique_ptr<::PlayerMapInfo> playerMapInfo_;
};
