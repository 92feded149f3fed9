#pragma once
// One task of the main player: an accepted main, branch, transfer, daily, collection or
// treasure-hunt task, a daily task still on offer, a teaser of a task not yet open, or the
// record auto-play prepares for a daily task it is about to accept.
#include <cstdint>
#include <string>

struct T_base_game_task;
namespace Com::Message {
class PlayerTaskMsg;
}

class PlayerTaskData {
public:
    PlayerTaskData() = default;
    // From a server record (teaser false for every server task).
    PlayerTaskData(const Com::Message::PlayerTaskMsg& msg, bool teaser);
    // From values: the task panel's offers and the teasers.
    PlayerTaskData(std::string track, int32_t playerTaskId, int32_t star, int32_t submitState, int32_t taskId,
                   int32_t type, int32_t digX, int32_t digY, bool teaser, int32_t acceptTime);
    // For auto-play: a daily task prepared before the server accepted it.
    PlayerTaskData(int32_t type, int32_t finishNpcId, int32_t funType, int32_t taskId, int32_t submitState);

    // The server's progress text of the task (segments separated by ";"); empty for a teaser.
    std::string CurrentTrack;
    // The server's id of this task instance (track messages name it); 0 for client records.
    int32_t PlayerTaskID = 0;
    int32_t Star = 0;
    // -1 offered, 0 in progress, 1 goal reached (may be handed in), 2 reward to collect.
    int32_t SubmitState = 0;
    int32_t TaskID = 0;
    int32_t Type = 0;
    // Where a treasure dig's monster waits.
    int32_t wabaoPosX = 0, wabaoPosY = 0;
    // Filled only by the auto-play constructor.
    int32_t FinishNpcId = 0;
    int32_t FunType = 0;
    bool isUnopened = false;
    int32_t AcceptTime = 0;
    int32_t Sort = 0;
    // Its game-task row; set only by the server-record constructor for ids of that table.
    const T_base_game_task* TaskData = nullptr;
    // Set once the track's order pulled this task to the top (the view then resets once).
    bool isSortTop = false;

    // The row of the task: TaskData, else the game-task table's row of TaskID.
    const T_base_game_task* GameRow() const;
    // 0 while the task's level gate (goal 84) or login-day gate (goal 158) is closed, else 1.
    int IsLimit() const;
    // A branch task the config pulls to the top of the track once its gate is open.
    bool NeedSortToTop() const;
    // The identity of a record object, as the task track's entries keep it.
    static int32_t OwnerKey(const void* record);

private:
    // The daily row's TASK_SORT, else the game row's, else 0.
    void SortFromEitherTable();
};
