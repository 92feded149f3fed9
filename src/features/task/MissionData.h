#pragma once
// The mission feature's data. Partial: the server's permission for the next job transfer,
// and what the auto-play asks of the task lists (gather tasks, starting a gather, the
// entries of the held and acceptable tasks).
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/task/PlayerTaskData.h"

namespace Com::Message {
class PlayerAcceptTaskMsg;
class PlayerTaskMsg;
class RewardMsg;
class S_GET_PLAYER_TASK_LIST;
class S_SYN_PLAYER_TASK_TRACK;
class S_DELETE_TASK;
class S_ACCEPT_TASK;
class S_SUBMIT_TASK;
}  // namespace Com::Message

// What a hand-in changes above the task layer; set at start-up.
struct T_base_daily_task;
struct T_base_game_task;

struct MissionLinks {
    // The reward on the role: experience, bound ingots, ingots, money and items.
    static inline std::function<void(const Com::Message::RewardMsg&)> ApplyReward;
    // A new main task: the role's current mission and its open menus.
    static inline std::function<void(int32_t taskId)> MainTaskAccepted;
    // Starts the follow-up main or branch task on auto-play (now, or after the next map
    // change when the player is in an instance).
    static inline std::function<void(int32_t taskId)> RunFollowUp;
    // The platform's story reports (the role and the platform live above this layer): the
    // milestone post of a level (with the level key and step only when the role is at that
    // level; nothing without a platform manager or a role) and an event point.
    static inline std::function<void(int32_t level, const std::string& key, const std::string& step)> StoryMilestone;
    static inline std::function<void(const std::string& name, const std::string& key, const std::string& value)>
        EventPoint;
    // Runs a text link (the feature a handed-in task unlocks).
    static inline std::function<void(const std::string& link)> RunLink;
    // The main screen checks its app-arrival tips (a new task may unlock one).
    static inline std::function<void()> CheckAppTip;
    // The role's level and login days (the task gates read them).
    static inline std::function<std::pair<int32_t, int32_t>()> RoleLevelAndLoginDays;
    // The role's count of a daily kind today (the daily title's progress).
    static inline std::function<int32_t(int32_t type)> DailyProgress;
    // What the goal texts read and send: the count of an item in the bags, the role's
    // experience points to hand in, and the hand-in of a finished daily task.
    static inline std::function<int64_t(int32_t itemId)> ItemCount;
    static inline std::function<int32_t()> RoleSkexp;
    // The role's career (1 to 3), 0 without a role.
    static inline std::function<int32_t()> RoleCareer;
    static inline std::function<void(int32_t taskId, int32_t finish)> SubmitDailyTask;
};

class MissionData {
public:
    static MissionData& Instance();
    // Registers the goal-text builders (again for every new data object).
    MissionData();

    bool IsCanTransfer = false;
    // Re-checks the tasks not yet open against a new level; the task list keeps no unopened
    // tasks yet, so only a script gives it work.
    void GetUnopenedTask(int32_t level, bool sendmsg);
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

    // A record of a server task: its ids, type, track, state, star, treasure place and
    // accept time.
    static PlayerTaskData MakeRecord(const Com::Message::PlayerTaskMsg& msg);
    // Game tasks granted: collection tasks (type 8) join their own list, the others the held
    // tasks, each announced to the NPC dialog, the task track and the task panel.
    void GetAcceptTask(const Com::Message::S_ACCEPT_TASK& msg);
    // A game task handed in: the submit check event, the next main task id, the reward, the
    // follow-up task (a main one fires the accept check event), the hand-in's removal from
    // the lists, the track refresh with the lists that changed, the completion effect, the
    // follow-up on auto-play and the timeline check. A collection task only leaves its list.
    void GetSubmitTask(const Com::Message::S_SUBMIT_TASK& msg);

    // The next main task when none is held (from the hand-in's answer).
    int32_t GameTaskID = 0;
    // The task lists as the task messages fill them.
    std::map<int32_t, PlayerTaskData> tujianTasks;  // collection tasks
    std::map<int32_t, PlayerTaskData> playerTasks;
    std::map<int32_t, PlayerTaskData> dailyTasks;
    std::map<int32_t, std::shared_ptr<Com::Message::PlayerAcceptTaskMsg>> acceptTasks;

    // ---- what a hand-in reports and opens ----
    // The milestone report of a handed-in main (type 1) or branch (type 2) task when the
    // "OpenInlandPost" switch is "True", then the platform's event point of the line.
    static void SubmitMilestones(int32_t type, int32_t taskID);
    static void MainTaskPoint(int32_t taskID);
    static void BranchTaskPoint(int32_t taskID);
    // Runs the feature link that the open-panel table gives the handed-in task.
    void OpenUiToTaskId(const Com::Message::S_SUBMIT_TASK& msg) const;
    // The full task list: the held, daily, collection and acceptable lists rebuilt (the
    // treasure-hunt daily task kept apart), the next main task, then the track and the task
    // panel refreshed. Teasers and entrust lists are not touched.
    void GetPlayerTaskResult(const Com::Message::S_GET_PLAYER_TASK_LIST& msg);
    // A task's progress from the server: the record of that server id takes the hand-in state
    // and the track, and the track (or the treasure-hunt tip) refreshes the lists it changed.
    void GetSynPlayerTaskTrack(const Com::Message::S_SYN_PLAYER_TASK_TRACK& msg);
    // A task the server deleted leaves the held, daily and acceptable lists; the NPC dialog
    // closes (the track is not refreshed).
    void OnDeleteMis(const Com::Message::S_DELETE_TASK& msg);
    // The treasure-hunt daily task the player holds, none when none.
    std::optional<PlayerTaskData> mTanBaoTask;
    // Teaser tasks not yet open (the unopened-task message fills them).
    std::vector<PlayerTaskData> unopenedTasks;

    // ---- what the main screen's task track reads ----
    // The track's title of a game task of the given type ("isTaskPanel" for the task panel).
    static std::string GetBaseGameTaskTitle(int type, const T_base_game_task* config, bool isTaskPanel);
    static std::string GetDailyTaskTitle(const T_base_daily_task* config, bool isTaskPanel);
    // Today's count of a daily kind as the title shows it.
    static int32_t GetDailyTaskProgress(int type);
    // The goal texts, by the row's goal type (empty, logged, for a goal no builder knows).
    static std::string GetBaseTaskFunDesc(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string GetDailyTaskFunDesc(const T_base_daily_task* config, const PlayerTaskData* task);
    // The number of tasks of a daily kind allowed (111: the weekly run's days).
    int32_t GetDailyTaskCount(int32_t kind) const;
    std::map<int32_t, int32_t> dailyTaskCounts;
};
