#pragma once
// The mission feature's data. Partial: the server's permission for the next job transfer,
// and what the auto-play asks of the task lists (gather tasks, starting a gather, the
// entries of the held and acceptable tasks).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "features/task/PlayerTaskData.h"

namespace Com::Message {
class PlayerAcceptTaskMsg;
}  // namespace Com::Message

class MissionData {
public:
    static MissionData& Instance();

    bool IsCanTransfer = false;
    // Entering instances by walking to their NPC is allowed.
    bool canEnter = false;

    // The special daily task offered by daily-mission NPCs.
    int32_t SpecialDailyTaskID = 0;
    // The daily task a stand-in task replaced, until it is handed in.
    int32_t CacheDailyTask = 0;

    // The ids named by the accepted gather tasks of the main and daily lists (none are held yet).
    std::vector<int32_t> GetHaveCollectTask() const { return {}; }
    // Starts gathering from the gather point in range: faces it and shows the gather bar.
    void StartGather(int32_t itemId, int32_t sceneMonsterId);

    // The player's entry of a task: the daily list for a daily task, otherwise the held
    // game tasks. None when the player does not hold it.
    PlayerTaskData* GetMisMsgByID(int32_t id, bool isdailytask);
    // A daily task the player may accept, none when it is not offered.
    const Com::Message::PlayerAcceptTaskMsg* GetAcceptMisByID(int32_t id) const;
    // The game tasks handed in by a transformation: the general setting "Transformation_task"
    // split at ","; none when the setting is missing.
    std::optional<std::vector<int32_t>> GetTransformationTask() const;

    // The task lists as the task messages fill them.
    std::map<int32_t, PlayerTaskData> playerTasks;
    std::map<int32_t, PlayerTaskData> dailyTasks;
    std::map<int32_t, std::shared_ptr<Com::Message::PlayerAcceptTaskMsg>> acceptTasks;
};
