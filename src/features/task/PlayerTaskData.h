#pragma once
// The state of one task the player holds. Partial: the task feature completes it.
#include <cstdint>
#include <string>

struct T_base_game_task;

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
    int32_t Sort = 0;
    // Set once the track's order pulled this task to the top (the view then resets once).
    bool isSortTop = false;
    // Its game-task row, null when unknown (looked up when not set).
    const T_base_game_task* TaskData = nullptr;

    // The row of the task: TaskData, else the game-task table's row of TaskID.
    const T_base_game_task* GameRow() const;
    // 0 while the task's level gate (goal 84) or login-day gate (goal 158) is closed, else 1.
    int IsLimit() const;
    // A branch task the config pulls to the top of the track once its gate is open.
    bool NeedSortToTop() const;
    // The identity of a record object, as the task track's entries keep it.
    static int32_t OwnerKey(const void* record);
};
