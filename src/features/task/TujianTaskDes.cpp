#include "features/task/TujianTaskDes.h"

#include "features/task/GoalTrack.h"

std::string TujianTaskDes::HandleGameTaskFunDes(int32_t funType, const T_base_game_task*, const PlayerTaskData*) {
    // No collection goal type is registered yet.
    goaltrack::LogUnregistered(funType);
    return {};
}
