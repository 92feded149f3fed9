#pragma once
// Holder of the main player's records. Partial: the world-object managers complete it.
class RoleInfo;

class PlayerManager {
public:
    // The current player's role data; set once the role data has arrived (main thread).
    static RoleInfo* characterInfo;
};
