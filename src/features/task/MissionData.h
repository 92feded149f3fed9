#pragma once
// The player's task data: the lists the server's task messages fill (in arrival order, every
// record of a list keeping its address while it is listed, since the task track and the
// auto-play acts hold them), the queries panels and acts ask, and the operations that each
// task message reaches. One object lives in the feature data registry (field _missionData)
// and is made anew with the other data objects, so a new role never sees the last one's tasks.
#include <cstdint>
#include <functional>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/math/Vector3.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"
#include "ui/PadData_base.h"

namespace Com::Message {
class PlayerAcceptTaskMsg;
class PlayerTaskMsg;
class RewardMsg;
class weiTuoTaskMessage;
class S_GET_PLAYER_TASK_LIST;
class S_SYN_PLAYER_TASK_TRACK;
class S_DELETE_TASK;
class S_ACCEPT_TASK;
class S_SUBMIT_TASK;
class S_REMOVE_TASK;
class S_ACCEPT_DAILY_TASK;
class S_SUBMIT_DAILY_TASK;
class S_GET_DAILYTASK_REWARD;
class S_GET_ACCEPTABLE_TASK_LIST;
class S_REFRESH_TASK_STAR;
class S_GET_NEW_DAILYTASK_INFO;
class S_GET_WEITUO_TASK;
class S_CHANGE_TASK_STATE;
class S_START_GATHER;
class GuildTaskMsg;
}  // namespace Com::Message

class IStrong;
struct T_base_daily_task;
struct T_base_game_task;
struct T_base_chapter_reward;
struct T_base_zd_skill;
struct T_base_fz_skill;
struct T_base_bd_skill;
struct T_base_guild_task;

// What the task data reaches above its layer; each is set by its home's installer (the role,
// the bag and the screen by the main screen's, the auto-play's by the AI's).
struct MissionLinks {
    // The reward on the role: experience, bound ingots, ingots and money.
    static inline std::function<void(const Com::Message::RewardMsg&)> ApplyReward;
    // A new main task: the role's current mission and its open menus.
    static inline std::function<void(int32_t taskId)> MainTaskAccepted;
    // The role's current mission id alone (the full task list sets it).
    static inline std::function<void(int32_t taskId)> SetCurMissionId;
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
    // A guild task's track entry tapped: its link markup runs and the fly-shoe watches the
    // guild task's spot (the dispatcher lives above this layer).
    static inline std::function<void(const std::string& link, const T_base_guild_task* row,
                                     const Com::Message::GuildTaskMsg* task)>
        StartGuildLinkfun;
    // The main screen checks its app-arrival tips (a new task may unlock one).
    static inline std::function<void()> CheckAppTip;
    // The role's level and login days (the task gates read them).
    static inline std::function<std::pair<int32_t, int32_t>()> RoleLevelAndLoginDays;
    // The role's count of a daily kind (the daily type: 1, 2, 4 camp war, 5, 8, 9, 10, 11, 111
    // the weekly run's days; 62 the camp war too), 0 without a role.
    static inline std::function<int32_t(int32_t type)> DailyProgress;
    // The daily reset of the role's counters (experience, training, ring run, weekly run days).
    static inline std::function<void()> ResetDailyCounters;
    // The role's VIP level.
    static inline std::function<int32_t()> RoleVipLevel;
    // The role fights on the big map (no quit-map timer there).
    static inline std::function<bool()> OnBigMap;
    // What the goal texts read and send: the count of an item in the bags, the role's
    // experience points to hand in, and the hand-in of a finished daily task.
    static inline std::function<int64_t(int32_t itemId)> ItemCount;
    // The held count the task texts and tips show: the bag, the holy-equipment bag and the
    // suit bag (no currencies, no signet bag).
    static inline std::function<int32_t(int32_t itemId)> ItemNum;
    static inline std::function<int32_t()> RoleSkexp;
    // The role's career (1 to 3), 0 without a role.
    static inline std::function<int32_t()> RoleCareer;
    static inline std::function<void(int32_t taskId, int32_t finish)> SubmitDailyTask;
    // The quit-map request (the map's sender).
    static inline std::function<void()> QuitMap;
    // The camp war's reward claim.
    static inline std::function<void()> ReceiveCampWarReward;
    // The main player's auto-play: a kill count and a gathered item's count from a track, and
    // a daily task's act (after the next map transfer when waitForTransfer).
    static inline std::function<void(int32_t count)> OnKillMon;
    static inline std::function<void(int32_t itemId, int32_t count)> OnKillCollect;
    static inline std::function<void(const T_base_daily_task& row, bool waitForTransfer)> DoDailyMission;
    // The gather: the ground position of the living monster of a scene-monster id and of the
    // main player's vehicle (none when absent), turning the player to a point, the make-up
    // body shape, the world's touch with the joystick, and the transformation play.
    static inline std::function<std::optional<engine::Vector3>(int32_t sceneMonsterId)> GatherTargetPos;
    static inline std::function<std::optional<engine::Vector3>()> MainVehiclePos;
    static inline std::function<void(engine::Vector3 pos)> FaceMainPlayerTo;
    static inline std::function<bool()> MainPlayerInMakeUp;
    static inline std::function<void(bool can)> SetWorldTouch;
    static inline std::function<void()> PlayBianSheng;
    // The step-up goal: the count of worn equipment that meets the class row of a step at
    // class level 1 (0 when the step is levelled or locked, or has no such row).
    static inline std::function<int32_t(int32_t stepId)> StepUpEquipCount;
    // The role's current growth suggestions, by sort index (the become-stronger tip lists them).
    static inline std::function<std::vector<std::shared_ptr<IStrong>>()> StrongShowList;
};

class MissionData : public PadData_base {
public:
    // Task types of a record.
    static constexpr int32_t MAIN_TASK = 1, EXTENSION_TASK = 2, DAILY_TASK = 3, DAILY_TASK_2 = 4, GUILD_TASK = 5,
                             TRANSFER_TASK = 6, TUJIAN_TASK = 8, SELECT_CAMP = 20, SELECT_CAREER = 40,
                             MAIN_TASK_EXT = 111;
    static constexpr std::string_view MAIN_TASK_TIMENAME = "MainTaskTime";
    // Daily types (the daily row's TYPE).
    static constexpr int32_t DailyExperienceTask = 1, DailyToughTask = 2, DailyYiTiaoLongTask = 3,
                             DailyCampWarTask = 4, DailyWabaoTask = 5, DailyRunTask = 8, DailyEntrustTask = 9,
                             DailyRepeatEntrustTask = 10, WeekRunTask = 11, TanBaoTask = 15, MiJingTask = 16,
                             Predict = 17, WeekRunDayTask = 111;
    // Goal types (FUN_TYPE) with a meaning of their own here.
    static constexpr int32_t FUN_TYPE_12 = 12, FUN_TYPE_29 = 29, FUN_TYPE_61 = 61, FUN_TYPE_62 = 62, FUN_TYPE_71 = 71,
                             FUN_TYPE_72 = 72, FUN_TYPE_73 = 73, FUN_TYPE_74 = 74, FUN_TYPE_75 = 75, FUN_TYPE_84 = 84,
                             FUN_TYPE_158 = 158;
    // Change flags of the task track's partial rebuild.
    static constexpr uint32_t FlagMain = 1, FlagBranch = 2, FlagTransfer = 4, FlagDaily = 8, FlagAcceptable = 16,
                              FlagUnopened = 32, FlagExtra = 64, FlagGuild = 128;
    // The gather item that plays the make-up shape's transformation first.
    static constexpr int32_t SpecialGatherItem = 141121;
    static constexpr float OPEN_NPC_SQRDISTANCE = 9.0f;

    // The registry's object (made on first use, renewed with the other data objects).
    static MissionData& Instance();
    // Registers the goal-text builders (again for every new data object).
    explicit MissionData(std::string padName = {}, std::string padMemu = {});

    // ---- fields, in the game's order ----
    // The daily row the auto-play runs in place of a ring-run offer while no ring run was
    // done today.
    int32_t SpecialDailyTaskID = 59999;
    // The daily task id remembered while the substitute row runs.
    int32_t CacheDailyTask = 0;
    int32_t equipNum() const {
        CORV_HOTFIX_HOOK(int32_t, "__MissionData__equipNum_Int32__Delegate", this);
        return _equipNum;
    }
    std::vector<std::shared_ptr<Com::Message::weiTuoTaskMessage>> mDayWeiTuoTask;
    std::vector<std::shared_ptr<Com::Message::weiTuoTaskMessage>> mRepeatWeiTuoTask;
    std::list<PlayerTaskData> mDailyTask;
    std::list<PlayerTaskData> mPlayerTask;
    common::OrderedMap<int32_t, PlayerTaskData> mTujianTask;
    std::vector<std::shared_ptr<Com::Message::PlayerAcceptTaskMsg>> mAcceptTask;
    std::list<PlayerTaskData> mUnopenedTask;
    std::optional<PlayerTaskData> mTanBaoTask;
    // The main task the player cannot accept yet; 0 or less when none.
    int32_t GameTaskID = 0;
    int32_t RefreshTaskTime = 0, RefreshNum = 0, NpcDiffType = 0;
    bool ShowDailyStarRefreshTips = true;
    // Entering instances by walking to their NPC is allowed (the task track sets it).
    bool canEnter = false;
    const T_base_daily_task* daily_TaskSubmit = nullptr;
    std::unordered_map<std::string, std::string> DailyTaskReward;
    bool IsCanTransfer = false;
    // The gather the player started last.
    int32_t itemID = 0, monID = 0;

    // ---- lists and queries ----
    void GetPlayerTaskResult(const Com::Message::S_GET_PLAYER_TASK_LIST& msg_);
    void GetSynPlayerTaskTrack(const Com::Message::S_SYN_PLAYER_TASK_TRACK& msg_);
    void GetAcceptTask(const Com::Message::S_ACCEPT_TASK& msg_);
    void RemoveTask(const Com::Message::S_REMOVE_TASK& msg_);
    void OnDeleteMis(const Com::Message::S_DELETE_TASK& msg);
    // Refreshes the teasers for the role's level (posts the track and panel refresh when
    // something changed and sendmsg).
    void GetUnopenedTask(int32_t level, bool sendmsg);
    static uint32_t GetChangeFlag(int32_t missionType, uint32_t currentFlag);
    PlayerTaskData* GetMainTask();
    PlayerTaskData* GetCurMainTaskData() {
        CORV_HOTFIX_HOOK(PlayerTaskData*, "__MissionData__GetCurMainTaskData_Object__Delegate", this);
        return GetMainTask();
    }
    PlayerTaskData* GetTransferTask();
    PlayerTaskData* GetCurTransferTaskData() {
        CORV_HOTFIX_HOOK(PlayerTaskData*, "__MissionData__GetCurTransferTaskData_Object__Delegate", this);
        return GetTransferTask();
    }
    PlayerTaskData* GetMisMsgByID(int32_t id_, bool isdailytask);
    const Com::Message::PlayerAcceptTaskMsg* GetAcceptMisByID(int32_t id_) const;
    // Which task an NPC offers or takes back (get_first_mis_npc to the NPC dialog).
    void first_mis_npc(int32_t npcid, const T_base_game_task*& npcTaskConfig, const T_base_daily_task*& dnpcTaskConfig,
                       int32_t& subState, int32_t& dsubState);

    // The config rows of a task id, none when the table or the row is missing.
    static const T_base_game_task* GameTaskRow(int32_t id);
    static const T_base_daily_task* DailyTaskRow(int32_t id);
    // A record of a server task.
    static PlayerTaskData MakeRecord(const Com::Message::PlayerTaskMsg& msg);

    // ---- hand-in ----
    void GetSubmitTask(const Com::Message::S_SUBMIT_TASK& msg_);
    void OpenUiToTaskId(const Com::Message::S_SUBMIT_TASK& msg_) const;
    static void SubmitMilestones(int32_t type, int32_t taskID);
    static void MainTaskPoint(int32_t taskID);
    static void BranchTaskPoint(int32_t taskID);
    static void SaveMainTaskTime(int32_t taskId);
    // The collection experience of a reward text: N of its first entry "0,32,N", none without.
    static std::optional<int32_t> CollectionExp(const std::string& rewardInfo);

    // ---- daily, star and entrust tasks ----
    void GetAcceptDailyTask(const Com::Message::S_ACCEPT_DAILY_TASK& msg_);
    void GetSubmitDailyTask(const Com::Message::S_SUBMIT_DAILY_TASK& msg_);
    void GetDailyTaskReward(const Com::Message::S_GET_DAILYTASK_REWARD& msg_);
    void JoinDailyTask(const Com::Message::S_GET_ACCEPTABLE_TASK_LIST& msg_);
    void GetRefreshTaskStar(const Com::Message::S_REFRESH_TASK_STAR& msg_);
    void GetNewDailyTaskInfo(const Com::Message::S_GET_NEW_DAILYTASK_INFO& msg);
    void GetWeituoTask(const Com::Message::S_GET_WEITUO_TASK& msg_);
    void ChangeWeiTuoTaskState(const Com::Message::S_CHANGE_TASK_STATE& msg_);
    void AutoSubmitDailyTask();
    void CheckCanAcceptDailyTask(int32_t dailyTaskType, const Com::Message::PlayerAcceptTaskMsg& nextAcceptableTask);
    int32_t GetCanAcceptDailyTask(int32_t misType) const;
    // The daily limit of a kind (a common constant; 0 when missing).
    int32_t GetDailyTaskCount(int32_t type) const;
    void InitDailyTaskReward();

    // ---- gathering and collection tasks ----
    void StartGather(int32_t ItemID, int32_t MonID);
    void StartGather(const Com::Message::S_START_GATHER& msg);
    // The completion of the client's gather started last.
    void _tempAction();
    std::vector<int32_t> GetHaveCollectTask() const;
    PlayerTaskData* GetTujianTask(int32_t id);
    PlayerTaskData* GetTujianTask(int32_t id, int32_t& curtaskid);
    bool IsFinishTujianTask(int32_t id);

    // ---- titles, goal texts and lookups ----
    static std::string GetBaseGameTaskTitle(int type, const T_base_game_task* config, bool isTaskPanel);
    static std::string GetDailyTaskTitle(const T_base_daily_task* config, bool isTaskPanel);
    static int32_t GetDailyTaskProgress(int type);
    static std::string GetDiffColor(int diff);
    std::optional<std::vector<std::string>> GetTransformationTask() const;
    static std::string GetBaseTaskFunDesc(const T_base_game_task* config, const PlayerTaskData* task);
    static std::string GetDailyTaskFunDesc(const T_base_daily_task* config, const PlayerTaskData* task);
    // The card pages' goal text of a collection task.
    static std::string GetTujianTaskDesc(const T_base_game_task* config, const PlayerTaskData* task);
    // The task panel's goal text of a main or branch row.
    static std::string GetBaseGetTaskTarget(const T_base_game_task* config, const PlayerTaskData* task);
    void SetStepEquipNum();
    static const T_base_chapter_reward* GetChapterRewardConfig(int32_t taskId);
    static const T_base_zd_skill* GetTransferZDSkillConfig(int32_t baseSkillId);
    static const T_base_fz_skill* GetFzSkillConfig(int32_t baseSkillId);
    static const T_base_bd_skill* GetBdSkillConfig(int32_t baseSkillId);
    static std::string GetEqpQuilyDesc(const std::optional<std::string>& quily);
    static std::string GetEqpTypeDesc(const std::optional<std::string>& type);

private:
    // A gather's completion: the reward request for the scene monster it gathered.
    void FinishClientGather(int32_t itemId, int32_t sceneMonsterId);
    void FeedTrackSegment(const std::vector<std::string>& fields, bool leaveTimer, int32_t submitState);
    void StartLeaveTimer(int32_t submitState);

    int32_t _equipNum = 0;
};
