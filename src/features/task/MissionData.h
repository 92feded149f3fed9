#pragma once
// The mission feature's data. Partial: the server's permission for the next job transfer,
// and what the auto-play asks of the task lists (gather tasks, starting a gather).
#include <cstdint>
#include <vector>

class MissionData {
public:
    static MissionData& Instance();

    bool IsCanTransfer = false;
    // Entering instances by walking to their NPC is allowed.
    bool canEnter = false;

    // The special daily task offered by daily-mission NPCs.
    int32_t SpecialDailyTaskID = 0;

    // The ids named by the accepted gather tasks of the main and daily lists (none are held yet).
    std::vector<int32_t> GetHaveCollectTask() const { return {}; }
    // Starts gathering from the gather point in range: faces it and shows the gather bar.
    void StartGather(int32_t itemId, int32_t sceneMonsterId);
};
