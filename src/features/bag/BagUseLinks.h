#pragma once
// What item use needs of the layers above the bag: the map the main player is on, where it
// stands, the map transfer, the walk to an item's place and the main screen's buffs. The
// auto-play's and the main screen's installers set them; unset, the step is skipped (logged).
#include <cstdint>
#include <functional>
#include <optional>

#include "engine/math/Vector3.h"

struct BagUseLinks {
    // The current map id (the map manager's currentId); 0 before the first map.
    static inline std::function<int32_t()> CurrentMapId;
    // The main player's position in world units; none without a main player.
    static inline std::function<std::optional<engine::Vector3>()> MainPlayerPosition;
    // Asks the server to move the player to a map; then runs once the request has gone out.
    static inline std::function<void(int32_t mapId, std::function<void()> then)> MapTransfer;
    // Stops the main player's auto-play and starts its cross-map walk to the place (server
    // units); on arrival the item of that bag id is shown alone in the new-item notice.
    static inline std::function<void(int32_t mapId, int32_t x, int32_t y, int32_t backpackId)> WalkToUsePlace;
    // Whether a buff shown on the main screen has an item id equal to or above this one.
    static inline std::function<bool(int32_t itemId)> HasBuffFromItemAtLeast;
};
