/*
 * Builds the goal text of a game task, with colour tags and clickable links, using a builder
 * chosen by the task's FUN_TYPE. The steps share static fields: GetTrackInfoArr splits the
 * record's track into entries and clears the text, a builder writes its lines into desc, and
 * CheckTaskSubmit replaces them once the task can be handed in. Many builders append to desc, so
 * the reset has to come before them and the hand-in check after them. A number that cannot be
 * read, or a tower row that is absent, stops the work with a GoalTrackError. The goaltrack
 * functions at the top supply the number parsing, text lookup and logging.
 */
#include "features/task/MissionTaskDes.h"

#include <algorithm>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_jct.h"
#include "engine/Log.h"
#include "features/task/GoalTrack.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"

// A field that is no number throws instead of counting as 0, so a broken track cannot pass for a
// real id. The text goes into the message, which LogFailure writes out through what().
int32_t goaltrack::Number(const std::string& text) {
    const auto v = common::NumberFormat::ParseInt32(text);
    if (!v) throw GoalTrackError("\"" + text + "\" is not a number");
    return *v;
}

std::string goaltrack::T(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

void goaltrack::LogUnregistered(int32_t funType) {
    engine::LogError("任务描述处理 funtype " + std::to_string(funType) + " 没有注册");
}

// Accepts a null task and writes "null" for its track, since a missing record can be the very
// failure being logged.
void goaltrack::LogFailure(const char* who, int32_t funType, const std::string& rowId, const PlayerTaskData* task,
                           const std::exception& e) {
    engine::LogError(std::string(who) + "-> HandleGameTaskFunDes 错误 funType -> " + std::to_string(funType) +
                     " " + rowId + " CurrentTrack -> " + (task ? task->CurrentTrack : std::string("null")));
    // The line above is the one the game writes; why the chain stopped goes on its own line.
    engine::LogDebug(std::string(who) + ": " + e.what());
}

namespace {

using goaltrack::Field;
using goaltrack::Split;
using goaltrack::T;

// These two overloads supply the reason text for a null pointer, so the builders can go on with a
// reference and need no null test of their own.
const PlayerTaskData& Need(const PlayerTaskData* task) { return goaltrack::Need(task, "no task record"); }
const T_base_game_task& Need(const T_base_game_task* config) { return goaltrack::Need(config, "no task row"); }

// Opens a link and leaves it open: 230 gives "[url=AutoMis_230]", and the caller has to add the
// "[/url]".
std::string AutoMis(int32_t id) { return "[url=AutoMis_" + std::to_string(id) + "]"; }

// A line's close; every line but the last takes the line break in front of its closing
// tags (so after a count's ")" and inside the link).
std::string Close(const std::string& close, bool last) {
    if (last) return close;
    std::string out = close;
    // ")[/url]" becomes ")\n[/url]". Taking the smaller of the two positions matters when there is
    // no "[": find then gives npos, and insert throws for a position past the end.
    out.insert(std::min(out.find('['), out.size()), "\n");
    return out;
}

// The shared entry loop: one line per track entry, closed as above.
template <class Line>
void EachEntry(const std::string& close, Line line) {
    using D = MissionTaskDes;
    D::index = 0;
    const size_t n = D::trackInfoArr.size();
    // The shared index moves together with i, so whatever reads it while a line is built sees the
    // current entry. After the loop it equals the number of entries.
    for (size_t i = 0; i < n; ++i, D::index = int32_t(i)) {
        const std::vector<std::string> f = Split(D::trackInfoArr[i], ',');
        // The line is added to what desc already holds, so a run without the reset in
        // GetTrackInfoArr would show the previous task's lines first.
        D::desc += line(f);
        D::desc += Close(close, i + 1 == n);
    }
}

// The kill and collect lines: verb, the run link, the name and "(done/needed".
template <class Name>
std::string CountLine(const PlayerTaskData& task, const std::string& verb, Name name, const std::string& done,
                      const std::string& needed) {
    // The bracket and the link stay open on purpose of the caller's close text. With 3 of 10 done
    // the line ends in "(3/10", and ")[/url]" completes it, so a close passed along with this line
    // must begin with ")".
    return MissionTaskDes::color + verb + AutoMis(task.TaskID) + name + "(" + done + "/" + needed;
}

}  // namespace

void MissionTaskDes::AddGameTaskFun(int32_t funType, std::vector<MissionTaskFunHandle> chain) {
    CORV_HOTFIX_HOOK(void, "__MissionTaskDes__AddGameTaskFun_Int32_List_Void__Delegate", nullptr, funType, chain);
    // The chain is moved after the hook has had it; moved any earlier, the hook would be handed an
    // emptied list.
    GoalDescriber::AddGameTaskFun(funType, std::move(chain));
}

void MissionTaskDes::RemoveGameTaskFun(int32_t funType) {
    CORV_HOTFIX_HOOK(void, "__MissionTaskDes__RemoveGameTaskFun_Int32_Void__Delegate", nullptr, funType);
    GoalDescriber::RemoveGameTaskFun(funType);
}

std::string MissionTaskDes::HandleGameTaskFunDes(int32_t funType, const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string,
                     "__MissionTaskDes__HandleGameTaskFunDes_Int32_T_base_game_task_PlayerTaskData_String__Delegate", nullptr,
                     funType, config, task);
    return GoalDescriber::HandleGameTaskFunDes(funType, config, task);
}

void MissionTaskDes::InitGameTaskFun() {
    CORV_HOTFIX_HOOK(void, "__MissionTaskDes__InitGameTaskFun_Void__Delegate", nullptr);
    // A builder becomes reachable through its row here, so a new goal function needs one. Types 10
    // and 100 share a builder.
    static constexpr std::pair<int32_t, Builder> builtIn[] = {
        {10, &HandleFunType_10_And_100}, {100, &HandleFunType_10_And_100}, {11, &HandleFunType_11},
        {12, &HandleFunType_12},         {18, &HandleFunType_18},          {20, &HandleFunType_20},
        {22, &HandleFunType_22},         {30, &HandleFunType_30},          {40, &HandleFunType_40},
        {81, &HandleFunType_81},         {110, &HandleFunType_110},        {120, &HandleFunType_120},
        {121, &HandleFunType_121},       {130, &HandleFunType_130},
        {16, &HandleFunType_16},         {17, &HandleFunType_17},          {19, &HandleFunType_19},
        {34, &HandleFunType_34},         {38, &HandleFunType_38},          {39, &HandleFunType_39},
        {90, &HandleFunType_90},         {151, &HandleFunType_151},        {157, &HandleFunType_157},
    };
    AddBuiltIn(builtIn);
    InitGrowthGoals();
}

// Prepares the shared fields for one task; the returned string is empty because the result lies in
// those fields. A track "1,1001,10,3;1,1002,5,0" gives two entries, which the builders then split
// at the commas.
std::string MissionTaskDes::GetTrackInfoArr(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__GetTrackInfoArr_T_base_game_task_PlayerTaskData_String__Delegate",
                     nullptr, arg0, task);
    trackInfoArr = Split(Need(task).CurrentTrack, ';');
    desc.clear();
    itemName.clear();
    index = 0;
    return {};
}

std::string MissionTaskDes::CheckTaskSubmit(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__CheckTaskSubmit_T_base_game_task_PlayerTaskData_String__Delegate",
                     nullptr, config, task);
    const PlayerTaskData& t = Need(task);
    // While the task is still running, the builder's text is handed back untouched. The row is
    // first needed after this test, so a null config does no harm for an unfinished task.
    if (t.SubmitState != 1) return desc;
    const T_base_game_task& row = Need(config);
    // An id of 0 means that no NPC takes the task, so there is no name to show and the plain
    // finished text is used. Both branches assign instead of appending, which drops the goal
    // lines.
    if (row.FINISH_NPC_ID != 0)
        desc = color + T("task", "duihua") + AutoMis(row.GAME_TASK_ID) + T("NpcName", row.FINISH_NPC_ID) + "[/url][-]";
    else
        desc = T("missiondata", "misfinish") + "[-]" + AutoMis(t.TaskID) + "[/url]";
    return desc;
}

// ---------------------------------------------------------------- talk goals (one line)

std::string MissionTaskDes::HandleFunType_10_And_100(const T_base_game_task* config, const PlayerTaskData* arg1) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_10_And_100_Object_Object_String__Delegate", nullptr,
                     config, arg1);
    const T_base_game_task& row = Need(config);
    // Sets the whole text from the row, so neither the track nor the record is read and arg1 may
    // be null.
    desc = color + T("missiondata", "Talk") + AutoMis(row.GAME_TASK_ID) + T("NpcName", row.TARGET_NPC_ID) + "[/url][-]";
    return desc;
}

std::string MissionTaskDes::HandleFunType_22(const T_base_game_task* config, const PlayerTaskData* arg1) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_22_Object_Object_String__Delegate", nullptr, config,
                     arg1);
    const T_base_game_task& row = Need(config);
    // The name is that of the NPC who ends the task, but the click opens the compose page instead
    // of running the task.
    desc = color + T("task", "duihua") + "[url=openui_compose]" + T("NpcName", row.FINISH_NPC_ID) + "[/url][-]";
    return desc;
}

// ---------------------------------------------------------------- kill goals

std::string MissionTaskDes::HandleFunType_110(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_110_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    const PlayerTaskData& t = Need(task);
    // Field 1 is the monster, 2 the number needed and 4 the number done: "1,1001,10,0,3" shows
    // (3/10). The done count sits one field later than in KillOnSecondField.
    EachEntry(")[/url][-]", [&](const std::vector<std::string>& f) {
        monsterName = T("MonsterName", Field(f, 1));
        return CountLine(t, T("missiondata", "Defeat"), monsterName, Field(f, 4), Field(f, 2));
    });
    return desc;
}

namespace {
// The shared body of goals 18, 20 and 40. An entry holds the monster in field 1, the number needed
// in 2 and the number done in 3, so "1,1001,10,3" shows (3/10).
std::string KillOnSecondField(const PlayerTaskData* task) {
    using D = MissionTaskDes;
    const PlayerTaskData& t = Need(task);
    EachEntry(")[/url]", [&](const std::vector<std::string>& f) {
        D::monsterName = T("MonsterName", Field(f, 1));
        return CountLine(t, T("task", "jibai"), D::monsterName, Field(f, 3), Field(f, 2));
    });
    return D::desc;
}
}  // namespace

// Goals 18, 20 and 40 keep separate functions around the same body, so that each has its own hook
// name.
std::string MissionTaskDes::HandleFunType_18(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_18_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return KillOnSecondField(task);
}
std::string MissionTaskDes::HandleFunType_20(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_20_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return KillOnSecondField(task);
}
std::string MissionTaskDes::HandleFunType_40(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_40_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return KillOnSecondField(task);
}

std::string MissionTaskDes::HandleFunType_11(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_11_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    const PlayerTaskData& t = Need(task);
    // A finished task gets no kill lines; CheckTaskSubmit writes the text for that state.
    if (t.SubmitState == 1) return desc;
    // Uses its own loop instead of EachEntry because one broken entry has to end the whole build,
    // which a line callback cannot do by returning.
    index = 0;
    const size_t n = trackInfoArr.size();
    for (size_t i = 0; i < n; ++i, index = int32_t(i)) {
        const std::vector<std::string> f = Split(trackInfoArr[i], ',');
        // An entry without fields means the server's track is broken: say so, nothing else.
        if (f.empty()) {
            // Assigning throws away the lines already added for earlier entries, so the error text
            // stands alone.
            desc = "任务信息出错";
            return desc;
        }
        monsterName = T("MonsterName", Field(f, 0));
        // The fields start one place earlier than in the other kill goals, with the monster in 0:
        // "1001,10,3" shows (3/10).
        desc += CountLine(t, T("task", "jibai"), monsterName, Field(f, 2), Field(f, 1));
        desc += Close(")[/url]", i + 1 == n);
    }
    return desc;
}

// ---------------------------------------------------------------- collect, use and fish goals

std::string MissionTaskDes::HandleFunType_121(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_121_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    const PlayerTaskData& t = Need(task);
    // The field order is that of KillOnSecondField, with an item in field 1 instead of a monster.
    EachEntry(")[/url]", [&](const std::vector<std::string>& f) {
        itemName = T("ItemName", Field(f, 1));
        return CountLine(t, T("task", "shouji"), itemName, Field(f, 3), Field(f, 2));
    });
    return desc;
}

std::string MissionTaskDes::HandleFunType_12(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_12_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    const PlayerTaskData& t = Need(task);
    index = 0;
    const size_t n = trackInfoArr.size();
    for (size_t i = 0; i < n; ++i, index = int32_t(i)) {
        const std::vector<std::string> f = Split(trackInfoArr[i], ',');
        // A skipped entry still counts in i, so when the last one is empty the line before it
        // keeps its line break.
        if (f.empty()) continue;
        // Set before the state test, so that even a finished task leaves the name of its last item
        // in the shared field.
        itemName = T("ItemName", Field(f, 1));
        if (t.SubmitState == 1) continue;  // the hand-in line replaces the text
        // The done count may be absent from the entry: "1,2001,10" shows (0/10) and "1,2001,10,4"
        // shows (4/10).
        const std::string done = f.size() >= 4 ? Field(f, 3) : std::string("0");
        desc += CountLine(t, T("task", "shouji"), itemName, done, Field(f, 2));
        desc += Close(")[/url]", i + 1 == n);
    }
    return desc;
}

std::string MissionTaskDes::HandleFunType_120(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_120_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    const PlayerTaskData& t = Need(task);
    // For a finished task just the item name is set, ending with that of the last entry; the text
    // itself is left to the hand-in check.
    if (t.SubmitState == 1) {
        for (const std::string& entry : trackInfoArr) itemName = T("ItemName", Field(Split(entry, ','), 2));
        return desc;
    }
    EachEntry(")[/url]", [&](const std::vector<std::string>& f) {
        itemName = T("ItemName", Field(f, 2));
        // Six fields carry the server's count; otherwise the bag tells how many are held.
        std::string done;
        // The test is for exactly six fields, so an entry of seven would also be counted from the
        // bag.
        if (f.size() == 6) {
            done = Field(f, 5);
        } else {
            // The name lookup took this field as text, but the bag needs a number, so an id that
            // cannot be parsed throws here. With six fields it is not parsed.
            const int32_t item = goaltrack::Number(Field(f, 2));
            done = std::to_string(MissionLinks::ItemNum ? MissionLinks::ItemNum(item) : 0);
        }
        return CountLine(t, T("task", "shouji"), itemName, done, Field(f, 3));
    });
    return desc;
}

std::string MissionTaskDes::HandleFunType_30(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_30_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    const PlayerTaskData& t = Need(task);
    // This goal has no count, so the close starts at once with its tag and the line break falls
    // between the item name and "[/url]".
    EachEntry("[/url]", [&](const std::vector<std::string>& f) {
        itemName = T("ItemName", Field(f, 0));
        return color + T("task", "shiyong") + AutoMis(t.TaskID) + itemName;
    });
    return desc;
}

std::string MissionTaskDes::HandleFunType_81(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_81_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    const PlayerTaskData& t = Need(task);
    if (t.SubmitState == 1) return desc;
    EachEntry("[/url][-]", [&](const std::vector<std::string>& f) {
        // The done count is in field 2 and the needed one in field 1, the reverse of the order
        // shown: "1,5,2" reads 2/5.
        return color + T("task", "diaoyu") + AutoMis(t.TaskID) + Field(f, 2) + "/" + Field(f, 1);
    });
    return desc;
}

std::string MissionTaskDes::HandleFunType_130(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_130_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    const PlayerTaskData& t = Need(task);
    // The held amount comes from the role and not from the track, and is read once, so every line
    // shows the same figure. An unset link counts as 0.
    const std::string held = std::to_string(MissionLinks::RoleSkexp ? MissionLinks::RoleSkexp() : 0);
    EachEntry(")[/url]", [&](const std::vector<std::string>& f) {
        return color + "提交:" + AutoMis(t.TaskID) + "阅历(" + held + "/" + Field(f, 1);
    });
    return desc;
}

// ---------------------------------------------------------------- fixed-text, count and tower goals

std::string MissionTaskDes::HandleFunType_17(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_17_Object_Object_String__Delegate", nullptr, config,
                     task);
    // Called for its check alone: the text uses nothing of the record, but a missing one is still
    // refused before the lines are built.
    Need(task);
    const std::string name = T("MissionName", Need(config).NAME);
    // The link encloses the name and the count.
    EachEntry("[/url][-]", [&](const std::vector<std::string>& f) {
        // The count closes its own bracket here, so the close holds tags alone. "1,5,0,2" shows
        // (2/5), with done in field 3 and needed in field 1.
        return color + "[url=openui_CopyMap_0_1]" + name + "(" + Field(f, 3) + "/" + Field(f, 1) + ")";
    });
    return desc;
}

std::string MissionTaskDes::HandleFunType_38(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_38_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    Need(task);
    EachEntry(")[/url]", [&](const std::vector<std::string>& f) {
        // The needed number comes first in the entry and the done one second, so "10,3" shows
        // (3/10). The link covers the count but not the words before it.
        return color + T("missiondata", "DefeatEnemy") + "[url=openui_activity_1](" + Field(f, 1) + "/" + Field(f, 0);
    });
    return desc;
}

std::string MissionTaskDes::HandleFunType_34(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_34_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    Need(task);
    // The close carries words as well as tags. The break goes before the first "[", so it follows
    // the words and does not split them from the count.
    EachEntry(")次日常任务[/url]", [&](const std::vector<std::string>& f) {
        return color + "累计完成[url=openui_activity](" + Field(f, 1) + "/" + Field(f, 0);
    });
    return desc;
}

std::string MissionTaskDes::HandleFunType_90(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_90_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // The record is needed for the id in the link; the track's entries are not read, and assigning
    // replaces whatever desc held.
    desc = color + T("missiondata", "funtype_90") + "[-]" + AutoMis(Need(task).TaskID) + "[/url]";
    return desc;
}

std::string MissionTaskDes::HandleFunType_16(const T_base_game_task* arg0, const PlayerTaskData* arg1) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_16_Object_Object_String__Delegate", nullptr, arg0,
                     arg1);
    // A fixed line that reads neither argument, so both may be null.
    desc = color + T("missiondata", "funtype_16") + "[url=openui_clan][/url][-]";
    return desc;
}

std::string MissionTaskDes::HandleFunType_39(const T_base_game_task* arg0, const PlayerTaskData* arg1) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_39_Object_Object_String__Delegate", nullptr, arg0,
                     arg1);
    // The blank first word lets the career number serve as the index: career 2 picks "暴伤".
    // Anything outside 1 to 3, including the 0 of an unset link, shows no word between the colour
    // tags.
    static constexpr const char* kWords[] = {"", "本命", "暴伤", "眷顾"};
    const int32_t career = MissionLinks::RoleCareer ? MissionLinks::RoleCareer() : 0;
    desc = color + "[url=openui_skill]学会40级状态技能[00ff00]" + (career >= 1 && career <= 3 ? kWords[career] : "") +
           "[-][/url][-]";
    return desc;
}

std::string MissionTaskDes::HandleFunType_151(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_151_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    const PlayerTaskData& t = Need(task);
    // Chooses the finished line itself, in the form CheckTaskSubmit uses for a task without a
    // closing NPC, so the text is right for both states even before that check.
    desc = t.SubmitState == 1 ? T("missiondata", "misfinish") + "[-]" + AutoMis(t.TaskID) + "[/url]"
                              : T("missiondata", "funtype_151") + "[url=openui_bag_0][/url]";
    return desc;
}

std::string MissionTaskDes::HandleFunType_157(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_157_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // Appends, so it relies on the reset in GetTrackInfoArr; for a finished task desc stays as it
    // was.
    if (Need(task).SubmitState != 1) desc += T("missiondata", "funtype_157") + "[url=openui_photo][/url]";
    return desc;
}

std::string MissionTaskDes::HandleFunType_19(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_19_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // The whole track is a single tower id, so it is parsed without splitting. Text that is no
    // number becomes 0 and goes on to the row lookup, unlike goaltrack::Number, which would throw
    // at once.
    const int32_t id = common::NumberFormat::ParseInt32(Need(task).CurrentTrack).value_or(0);
    const auto* towers = LoadConfigManager::JctContainer;
    const T_base_jct* row = towers ? towers->dict.Get(id) : nullptr;
    // The step and the floor both come from the row, so without it there is nothing to show. The
    // id in the message tells which row was asked for.
    if (!row) throw goaltrack::GoalTrackError("no tower row " + std::to_string(id));
    // STEP is handed to Fill first and FLOOR second, so the "funtype_19" text has to expect them
    // in that order.
    desc = color + goaltrack::Fill(T("missiondata", "funtype_19"), {std::to_string(row->STEP), std::to_string(row->FLOOR)}) +
           "[url=openui_CopyMap_2][/url][-]";
    return desc;
}
