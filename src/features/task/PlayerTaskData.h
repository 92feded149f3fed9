#pragma once
// The state of one task the player holds. Partial: the task feature completes it.
#include <cstdint>
#include <string>

class PlayerTaskData {
public:
    PlayerTaskData() = default;
    // A task entry made on the client's side (a daily task standing in for another).
    PlayerTaskData(int32_t type, int32_t finishNpc, int32_t funType, int32_t taskId, int32_t submitState)
        : TaskID(taskId), Type(type), SubmitState(submitState), FinishNpc(finishNpc), FunType(funType) {}

    // The server's id of this accepted instance of the task (track messages name it).
    int32_t PlayerTaskID = 0;
    int32_t TaskID = 0;
    int32_t Type = 0;
    int32_t Star = 0;
    int32_t AcceptTime = 0;
    // 1: the goal is reached and the task can be handed in; 2: a daily task handed in whose
    // reward waits; 7: a game task to be handed in at once.
    int32_t SubmitState = 0;
    // The server's progress text of the task (segments separated by ";").
    std::string CurrentTrack;
    // Where a treasure hunt's monster waits (grid units).
    int32_t wabaoPosX = 0, wabaoPosY = 0;
    int32_t FinishNpc = 0;
    int32_t FunType = 0;
};
