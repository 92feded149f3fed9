#pragma once
// The mission feature's data. Partial: the server's permission for the next job transfer.
class MissionData {
public:
    static MissionData& Instance();

    bool IsCanTransfer = false;
    // Entering instances by walking to their NPC is allowed.
    bool canEnter = false;
};
