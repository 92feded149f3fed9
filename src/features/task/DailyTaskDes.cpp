/*
 * Turns a daily task's goal and progress into text with colour and url tags. HandleGameTaskFunDes
 * finds the chain registered for a goal type and runs it: GetTrackInfoArr splits the progress and
 * clears the text, a builder writes the goal lines, and CheckTaskSubmit may replace them once the
 * task can be handed in. The steps pass their work through static members such as desc,
 * trackInfoArr and tempPos, not through return values. Their order therefore matters, and a second
 * build started in the middle of one would overwrite it. InitGameTaskFun has to run before the
 * built-in types are known.
 */
#include "features/task/DailyTaskDes.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_instance.h"
#include "engine/Log.h"
#include "features/task/GoalTrack.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"

namespace {

using D = DailyTaskDes;
using goaltrack::Field;
using goaltrack::Split;

// The daily kind whose kill, collect and talk goals walk to the row's place.
constexpr int32_t kDailyEntrustTask = 9;

using goaltrack::T;

// The builders take pointers from the registry's signature and go through these two overloads
// before reading a field; the text says which record was missing.
const PlayerTaskData& Need(const PlayerTaskData* task) { return goaltrack::Need(task, "no task record"); }
const T_base_daily_task& Need(const T_base_daily_task* config) { return goaltrack::Need(config, "no task row"); }

// Only opens the link, so the caller has to add the closing tag. Id 12 gives [url=AutoMis_12_1].
std::string Run(int32_t id) { return "[url=AutoMis_" + std::to_string(id) + "_1]"; }
// Finished texts: A names the finish and links the run; B is the bare run link and the finish.
std::string FinishedA(const PlayerTaskData& t) { return T("missiondata", "misfinish") + Run(t.TaskID) + "[/url]"; }
// Reads OverName, which GetTrackInfoArr loads, so that step has to come first in the chain.
std::string FinishedB(const PlayerTaskData& t) { return Run(t.TaskID) + "[/url][-]" + D::OverName; }
// Closes the bracket opened by the count and the link, with a line break after every entry but the
// last: of two entries, entry 0 gets the break and entry 1 does not.
std::string Closer(size_t i, size_t n) { return i + 1 < n ? ")\n[/url]" : ")[/url]"; }

// Depends on the caller having split the row's TASKPOS into tempPos just before. The size test
// also guarantees the three parts that MoveToPos indexes without a check.
bool Entrust(const T_base_daily_task& row) { return row.TYPE == kDailyEntrustTask && D::tempPos.size() > 2; }
// A position of 10,0,25 gives [url=MoveToPos_10_0_25]; a part that does not parse becomes 0.
std::string MoveToPos() {
    const auto n = [](size_t i) { return common::NumberFormat::ParseInt32(D::tempPos[i]).value_or(0); };
    return "[url=MoveToPos_" + std::to_string(n(0)) + "_" + std::to_string(n(1)) + "_" + std::to_string(n(2)) + "]";
}

// The kill (60, 65) and collect (71) goals: the count line per entry, or for an entrust task
// the line without its run link, the whole text so far wrapped in the walk to the row's place.
std::string CountGoal(const T_base_daily_task& row, const PlayerTaskData& t, bool kill) {
    D::desc += D::color;
    // The finished text is assigned, not appended, so the colour tag added just above is dropped
    // here.
    if (t.SubmitState == 1) {
        D::desc = FinishedA(t);
        return D::desc;
    }
    D::tempPos = Split(row.TASKPOS, ',');
    const size_t n = D::trackInfoArr.size();
    for (size_t i = 0; i < n; ++i) {
        D::index = int32_t(i);
        const std::vector<std::string> f = Split(D::trackInfoArr[i], ',');
        // Only kill goals test for an empty entry. The error text replaces all lines built so far
        // and ends the loop.
        if (kill && f.empty()) {
            D::desc = "任务信息出错";
            return D::desc;
        }
        // The two goals lay out their entries differently: a kill entry has the monster id first
        // and the needed number second, a collect entry has the item id second and the needed
        // number third.
        const std::string name = kill ? T("MonsterName", Field(f, 0)) : T("ItemName", Field(f, 1));
        if (kill) D::monsterName = name;
        const std::string& needed = kill ? Field(f, 1) : Field(f, 2);
        // The progress is the fourth field, and an entry without it counts as not started. For a
        // kill goal, 101,5 shows (0/5 and 101,5,0,3 shows (3/5; the closing bracket is added
        // later.
        const std::string count = f.size() < 4 ? "(0/" + needed : "(" + Field(f, 3) + "/" + needed;
        const std::string verb = T("task", kill ? "jibai" : "shouji");
        if (Entrust(row)) {
            D::desc += verb + name + count + (i + 1 < n ? ")\n" : ")");
            D::desc = D::color + MoveToPos() + D::desc + "[/url]";
        } else {
            D::desc += verb + Run(t.TaskID) + name + count + Closer(i, n);
        }
    }
    return D::desc;
}

// 20 and 75: kill lines on the second field; 75 opens every line with the colour tag and has
// no finished branch of its own.
std::string KillOnSecondField(const PlayerTaskData& t, bool eachColoured) {
    const size_t n = D::trackInfoArr.size();
    for (size_t i = 0; i < n; ++i) {
        D::index = int32_t(i);
        const std::vector<std::string> f = Split(D::trackInfoArr[i], ',');
        // The monster id is the second field, the needed number the third and the progress the
        // fourth, so 1,101,5,2 ends in (2/5). There is no default for a missing progress as in
        // CountGoal.
        D::monsterName = T("MonsterName", Field(f, 1));
        D::desc += (eachColoured ? D::color : std::string()) + T("task", "jibai") + Run(t.TaskID) + D::monsterName +
                   "(" + Field(f, 3) + "/" + Field(f, 2) + Closer(i, n);
    }
    return D::desc;
}

// Called by the builders for 61 and 62. No earlier call is remembered here, so each rebuild while
// SubmitState is 1 calls the link again. An unset link is skipped.
void SubmitFinished(const PlayerTaskData& t) {
    // Building the text hands such a finished task in.
    if (MissionLinks::SubmitDailyTask) MissionLinks::SubmitDailyTask(t.TaskID, 1);
}

}  // namespace

std::map<int32_t, DailyTaskDes::DailyTaskFunHandle>& DailyTaskDes::GameTaskFunDesHandle() {
    using Result = std::map<int32_t, DailyTaskDes::DailyTaskFunHandle>&;
    // The alias is needed because the comma inside the map type would otherwise split the macro's
    // arguments.
    CORV_HOTFIX_HOOK(Result, "__DailyTaskDes__GameTaskFunDesHandle_Dictionary__Delegate", nullptr);
    // Created on first use, and returned by reference, so callers change the one shared registry.
    static std::map<int32_t, DailyTaskFunHandle> registry;
    return registry;
}

// Registers a chain under funType, replacing one already there. A chain passed in from elsewhere
// has to begin with GetTrackInfoArr if its steps expect cleared text and split entries, since only
// the last step is added here.
void DailyTaskDes::AddGameTaskFun(int32_t funType, std::vector<DailyTaskFunHandle> chain) {
    CORV_HOTFIX_HOOK(void, "__DailyTaskDes__AddGameTaskFun_Int32_List_Void__Delegate", nullptr, funType, chain);
    // Added last on purpose: the chain returns the result of its final step, so the submit check
    // decides the text that the caller gets.
    chain.emplace_back(&DailyTaskDes::CheckTaskSubmit);
    GameTaskFunDesHandle()[funType] = [chain = std::move(chain)](const T_base_daily_task* c, const PlayerTaskData* t) {
        std::string result;
        // Each result overwrites the one before it. Earlier steps hand their text on through desc,
        // which CheckTaskSubmit returns.
        for (const DailyTaskFunHandle& step : chain) result = step(c, t);
        return result;
    };
}

void DailyTaskDes::RemoveGameTaskFun(int32_t funType) {
    CORV_HOTFIX_HOOK(void, "__DailyTaskDes__RemoveGameTaskFun_Int32_Void__Delegate", nullptr, funType);
    // Erasing a type that was never registered does nothing.
    GameTaskFunDesHandle().erase(funType);
}

void DailyTaskDes::InitGameTaskFun() {
    CORV_HOTFIX_HOOK(void, "__DailyTaskDes__InitGameTaskFun_Void__Delegate", nullptr);
    const std::pair<int32_t, std::string (*)(const T_base_daily_task*, const PlayerTaskData*)> builtIn[] = {
        {80, &HandleFunType_80}, {70, &HandleFunType_70}, {60, &HandleFunType_60_And_65},
        {65, &HandleFunType_60_And_65}, {71, &HandleFunType_71}, {20, &HandleFunType_20},
        {61, &HandleFunType_61}, {62, &HandleFunType_62}, {72, &HandleFunType_72},
        {73, &HandleFunType_73}, {74, &HandleFunType_74}, {75, &HandleFunType_75},
    };
    // Each built-in chain becomes three steps: split and clear, build, submit check. 60 and 65
    // share one builder. Running this again overwrites the entries and adds no duplicates.
    for (const auto& [funType, builder] : builtIn) AddGameTaskFun(funType, {&GetTrackInfoArr, builder});
}

std::string DailyTaskDes::HandleGameTaskFunDes(int32_t funType, const T_base_daily_task* config,
                                               const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string,
                     "__DailyTaskDes__HandleGameTaskFunDes_Int32_T_base_daily_task_PlayerTaskData_String__Delegate",
                     nullptr, funType, config, task);
    const auto it = GameTaskFunDesHandle().find(funType);
    // An unknown goal type is logged and gives an empty text.
    if (it == GameTaskFunDesHandle().end()) {
        goaltrack::LogUnregistered(funType);
        return {};
    }
    // Built before the chain runs and able to cope with a null config, so the row can still be
    // named when the chain cannot use it.
    const std::string rowId = "dailyTaskID -> " + (config ? std::to_string(config->DAILY_TASK_ID) : std::string("null"));
    // The chain is called through the registry's iterator, so a step must not remove its own type
    // while it runs.
    return goaltrack::Guarded("DailyTaskDes", funType, rowId, task, [&] { return it->second(config, task); });
}

std::string DailyTaskDes::GetTrackInfoArr(const T_base_daily_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__DailyTaskDes__GetTrackInfoArr_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // A missing task gives four empty entries in place of a split.
    trackInfoArr = task ? Split(task->CurrentTrack, ';') : std::vector<std::string>(4);
    // The builders append to desc, so without this the text of the task built before would stay in
    // front. tempPos is not reset here; the builders that need it fill it themselves.
    desc.clear();
    index = 0;
    OverName = T("missiondata", "misfinish");
    TalkNpc = T("missiondata", "duihua");
    return {};
}

std::string DailyTaskDes::CheckTaskSubmit(const T_base_daily_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__DailyTaskDes__CheckTaskSubmit_Object_Object_String__Delegate", nullptr, config,
                     task);
    const T_base_daily_task& row = Need(config);
    // The finish NPCs split plainly: an empty list is one empty id, which names no NPC.
    const std::vector<std::string> finishNpcs = ExtensionMethods::StringSplit(row.FINISH_NPC_ID, ",");
    // While the task is not ready to be handed in, the builder's text goes through unchanged.
    if (Need(task).SubmitState != 1) return desc;
    const std::string run = Run(row.DAILY_TASK_ID);
    // Types 1 and 2 get the general finish text without an NPC name, whatever their finish list
    // holds.
    if (row.TYPE == 1 || row.TYPE == 2) {
        desc = color + T("task", "duihua") + run + "[/url][-]" + OverName;
    } else if (std::find(finishNpcs.begin(), finishNpcs.end(), "0") == finishNpcs.end()) {
        desc = color + T("task", "duihua") + run + T("NpcName", finishNpcs.empty() ? std::string() : finishNpcs.front()) +
               "[/url][-]";
    }
    return desc;
}

std::string DailyTaskDes::HandleFunType_60_And_65(const T_base_daily_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__DailyTaskDes__HandleFunType_60_And_65_Object_Object_String__Delegate", nullptr,
                     config, task);
    return CountGoal(Need(config), Need(task), true);
}

std::string DailyTaskDes::HandleFunType_71(const T_base_daily_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__DailyTaskDes__HandleFunType_71_Object_Object_String__Delegate", nullptr, config,
                     task);
    // Same walk as for 60 and 65; the false flag selects the item name, the collect verb and the
    // collect field positions.
    return CountGoal(Need(config), Need(task), false);
}

std::string DailyTaskDes::HandleFunType_80(const T_base_daily_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__DailyTaskDes__HandleFunType_80_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    const PlayerTaskData& t = Need(task);
    desc += color;
    if (t.SubmitState == 1) {
        desc = FinishedB(t);
        return desc;
    }
    const size_t n = trackInfoArr.size();
    for (size_t i = 0; i < n; ++i) {
        index = int32_t(i);
        const std::vector<std::string> f = Split(trackInfoArr[i], ',');
        // Here the item id comes first, the needed number second and the progress third: 2001,10
        // shows (0/10 and 2001,10,4 shows (4/10.
        const std::string count = f.size() < 3 ? "(0/" + Field(f, 1) : "(" + Field(f, 2) + "/" + Field(f, 1);
        desc += T("task", "shouji") + Run(t.TaskID) + T("ItemName", Field(f, 0)) + count + Closer(i, n);
    }
    return desc;
}

std::string DailyTaskDes::HandleFunType_20(const T_base_daily_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__DailyTaskDes__HandleFunType_20_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    const PlayerTaskData& t = Need(task);
    desc += color;
    // The finished case is settled here because KillOnSecondField does not look at SubmitState.
    if (t.SubmitState == 1) {
        desc = FinishedA(t);
        return desc;
    }
    return KillOnSecondField(t, false);
}

std::string DailyTaskDes::HandleFunType_75(const T_base_daily_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__DailyTaskDes__HandleFunType_75_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    desc += color;
    // SubmitState is not tested, so a finished task also gets its kill lines first;
    // CheckTaskSubmit may then replace them.
    return KillOnSecondField(Need(task), true);
}

std::string DailyTaskDes::HandleFunType_61(const T_base_daily_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__DailyTaskDes__HandleFunType_61_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    const PlayerTaskData& t = Need(task);
    desc += color;
    if (t.SubmitState == 1) {
        desc = FinishedA(t);
        // The finished text is stored before the hand-in is triggered.
        SubmitFinished(t);
        return desc;
    }
    const auto* instances = LoadConfigManager::InstanceContainer;
    const size_t n = trackInfoArr.size();
    for (size_t i = 0; i < n; ++i) {
        index = int32_t(i);
        const std::vector<std::string> f = Split(trackInfoArr[i], ',');
        const int32_t type = goaltrack::Number(Field(f, 0));
        const auto* ofType = instances ? instances->CopyDict.Find(type) : nullptr;
        // An entry whose type has no instance row adds no line, and the test keeps front() from
        // being called on an empty list.
        if (!ofType || ofType->empty()) continue;
        // Several instance rows can share a type; the first one supplies the name. An entry of
        // 3,5,2 looks up type 3 and shows (2/5).
        monsterName = ofType->front()->NAME;
        desc += "完成:" + Run(t.TaskID) + monsterName + "(" + Field(f, 2) + "/" + Field(f, 1) + Closer(i, n);
    }
    return desc;
}

std::string DailyTaskDes::HandleFunType_62(const T_base_daily_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__DailyTaskDes__HandleFunType_62_Object_Object_String__Delegate", nullptr, config,
                     task);
    const T_base_daily_task& row = Need(config);
    const PlayerTaskData& t = Need(task);
    if (t.SubmitState == 1) {
        desc = FinishedA(t);
        SubmitFinished(t);
        return desc;
    }
    desc += color;
    // The story belongs to the row, not to an entry, so it is fetched once and filled in anew for
    // each entry.
    const std::string story = T("DailyMissionStory", row.DAILY_TASK_ID);
    const size_t n = trackInfoArr.size();
    for (size_t i = 0; i < n; ++i) {
        index = int32_t(i);
        const std::vector<std::string> f = Split(trackInfoArr[i], ',');
        if (f.empty()) {
            desc = "任务信息出错";
            return desc;
        }
        // The format arguments are in reverse order of the fields: the first placeholder gets the
        // entry's second field, the second placeholder its first.
        desc += "[url=CampFight_" + std::to_string(row.DAILY_TASK_ID) + "]" +
                common::StringFormat::Format(story, {Field(f, 1), Field(f, 0)}) + Closer(i, n);
    }
    return desc;
}

std::string DailyTaskDes::HandleFunType_70(const T_base_daily_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__DailyTaskDes__HandleFunType_70_Object_Object_String__Delegate", nullptr, config,
                     task);
    const T_base_daily_task& row = Need(config);
    const PlayerTaskData& t = Need(task);
    desc += color;
    if (t.SubmitState == 1) {
        desc = FinishedB(t);
        return desc;
    }
    const auto* daily = LoadConfigManager::DailyTaskContainer;
    // A task id without a row in the daily table leaves only the colour tag in desc.
    if (!daily || !daily->dict.Get(t.TaskID)) return desc;
    // Has to come before the Entrust test, which reads tempPos and would otherwise see the
    // position of an earlier task.
    tempPos = Split(row.TASKPOS, ',');
    const std::string npc = T("NpcName", row.TARGET_NPC_ID);
    // An entrust row with a full position links the whole phrase to the walk there; the other rows
    // use the run link.
    if (Entrust(row))
        desc = MoveToPos() + TalkNpc + npc + "[/url]";
    else
        desc = TalkNpc + npc + Run(row.DAILY_TASK_ID) + "[/url]";
    return desc;
}

// A fixed text without progress. Neither argument is read here, but the submit check that follows
// in the chain still needs both.
std::string DailyTaskDes::HandleFunType_72(const T_base_daily_task* arg0, const PlayerTaskData* arg1) {
    CORV_HOTFIX_HOOK(std::string, "__DailyTaskDes__HandleFunType_72_Object_Object_String__Delegate", nullptr, arg0,
                     arg1);
    desc += color + T("elf", "missionpuzzle");
    return desc;
}
std::string DailyTaskDes::HandleFunType_73(const T_base_daily_task* arg0, const PlayerTaskData* arg1) {
    CORV_HOTFIX_HOOK(std::string, "__DailyTaskDes__HandleFunType_73_Object_Object_String__Delegate", nullptr, arg0,
                     arg1);
    // Appending works as assignment here only because GetTrackInfoArr has just cleared desc.
    desc += color + T("elf", "missionfinddifference");
    return desc;
}
std::string DailyTaskDes::HandleFunType_74(const T_base_daily_task* arg0, const PlayerTaskData* arg1) {
    CORV_HOTFIX_HOOK(std::string, "__DailyTaskDes__HandleFunType_74_Object_Object_String__Delegate", nullptr, arg0,
                     arg1);
    // As with 72 and 73, the split entries are ignored, and a finished task gets its hand-in text
    // from CheckTaskSubmit alone.
    desc += color + T("elf", "missionexam");
    return desc;
}
