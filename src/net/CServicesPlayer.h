#pragma once
// Player requests. Partial: the role feature completes this class with its other requests.
#include <string>

class CServicesPlayer {
public:
    // C_UPDATE_GAME_STEP with a progress code (20 once the game connection is open).
    static void SendUpdateGameStep(int step);
    // C_USER_RECONNECTION after a reconnect; playerId 0 when the role stands in no map.
    static void SendReConnection(const std::string& userName, int playerId, const std::string& site,
                                 int connectionFlag);
};
