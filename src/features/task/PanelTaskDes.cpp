/*
 * Builds the goal line of a task, with one builder per goal type, from the task's track and its
 * config row. The steps share static fields: GetTrackInfoArr must run first to empty them and
 * split the track, a builder then writes desc, and CheckTaskSubmit comes last because it returns
 * desc or replaces it with the hand-in line. Most builders only choose fields by position and
 * leave the loop over the entries to Segments. As the state is class-wide, two descriptions must
 * not be built at the same time.
 */
#include "features/task/PanelTaskDes.h"

#include <utility>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_jct.h"
#include "config/tables/T_base_realm.h"
#include "features/task/GoalTrack.h"
#include "features/task/MissionData.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"

namespace {

using D = PanelTaskDes;
using Fields = std::vector<std::string>;
using goaltrack::Field;
using goaltrack::Split;
using goaltrack::T;

// These overloads turn the pointers into references, with a message that says which of the two was
// missing.
const PlayerTaskData& Need(const PlayerTaskData* task) { return goaltrack::Need(task, "no task record"); }
const T_base_game_task& Need(const T_base_game_task* config) { return goaltrack::Need(config, "no task row"); }

// Whether a handler still writes its text for a task that can be handed in (the submit
// check then replaces it, but a failure on the way still empties it) or leaves it empty.
constexpr bool kBuilds = false, kSkips = true;
// Whether each segment's text is appended or replaces the text before it (last kept).
enum class Keep { Appended, LastKept };

// Runs text once per track entry, giving it the entry's fields and whether it is the last one.
// With entries A and B, Appended yields the two lines joined without a separator, while LastKept
// yields B's line alone. A ready task with skipsWhenReady set returns desc untouched, which is
// still empty after GetTrackInfoArr. An empty entry list also leaves desc as it was.
template <class Text>
std::string Segments(const PlayerTaskData* task, bool skipsWhenReady, Keep keep, Text text) {
    const PlayerTaskData& t = Need(task);
    if (skipsWhenReady && t.SubmitState == 1) return D::desc;
    // The shared index follows i, so it names the current entry while text runs and equals the
    // number of entries after the loop.
    D::index = 0;
    const size_t n = D::trackInfoArr.size();
    for (size_t i = 0; i < n; ++i, D::index = int32_t(i)) {
        // The line is complete before desc is touched, so a throw inside text leaves desc with
        // what earlier entries wrote.
        std::string line = text(Split(D::trackInfoArr[i], ','), i + 1 == n);
        if (keep == Keep::LastKept)
            D::desc = std::move(line);
        else
            D::desc += line;
    }
    return D::desc;
}

// A goal that reads no track: its one line.
std::string Line(std::string text) {
    // Replaces desc instead of adding to it, so nothing written earlier survives.
    D::desc = D::color + std::move(text);
    return D::desc;
}

// The finished amount comes first: Count("2", "5") gives "(2/5)". Tracks mostly store the needed
// amount before the finished one, which is why callers often pass the higher field number first.
std::string Count(const std::string& done, const std::string& needed) { return "(" + done + "/" + needed + ")"; }
// The order of args is the order the language format expects, so changing either one means
// changing both.
std::string Fmt(const std::string& key, const std::vector<std::string>& args) {
    return goaltrack::Fill(T("missiondata", key), args);
}
// The first field picks the position name: an entry starting with 3 reads the key pos_3.
std::string Pos(const Fields& f) { return T("misequipment", "pos_" + Field(f, 0)); }

// Takes the track's text fields as they are, without parsing the numbers. The monster name also
// stays in the shared monsterName field, where the last entry processed wins.
std::string Kill(const std::string& verb, const std::string& monster, const std::string& done, const std::string& needed) {
    D::monsterName = T("MonsterName", monster);
    return D::color + verb + D::colordes + D::monsterName + Count(done, needed);
}
// The counterpart of Kill for items: the verb is fixed, and the name is left in the shared
// itemName field.
std::string Collect(const std::string& item, const std::string& done, const std::string& needed) {
    D::itemName = T("ItemName", item);
    return D::color + T("task", "shouji") + D::colordes + D::itemName + Count(done, needed);
}

// A formatted goal: the format of its type filled by the segment's fields.
template <class Args>
std::string Formatted(const PlayerTaskData* task, bool skipsWhenReady, Keep keep, const char* key, Args args) {
    // Each entry gets its own colour prefix, so appended lines do not depend on the colour the
    // previous one ended with. The args function maps track fields to format slots and may repeat
    // a field when the sentence shows a number twice.
    return Segments(task, skipsWhenReady, keep, [&](const Fields& f, bool) { return D::color + Fmt(key, args(f)); });
}

// Without a RoleCareer link the career counts as 0.
int32_t Career() { return MissionLinks::RoleCareer ? MissionLinks::RoleCareer() : 0; }

}  // namespace

// This wrapper and the two below add this class's own hook names around the shared registry. The
// base is named explicitly because an unqualified call would find the wrapper itself and recurse.
void PanelTaskDes::AddGameTaskFun(int32_t funType, std::vector<MissionTaskFunHandle> chain) {
    // The hook has to see the chain before the next statement moves it away.
    CORV_HOTFIX_HOOK(void, "__PanelTaskDes__AddGameTaskFun_Int32_List_Void__Delegate", nullptr, funType, chain);
    GoalDescriber::AddGameTaskFun(funType, std::move(chain));
}

void PanelTaskDes::RemoveGameTaskFun(int32_t funType) {
    CORV_HOTFIX_HOOK(void, "__PanelTaskDes__RemoveGameTaskFun_Int32_Void__Delegate", nullptr, funType);
    GoalDescriber::RemoveGameTaskFun(funType);
}

std::string PanelTaskDes::HandleGameTaskFunDes(int32_t funType, const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string,
                     "__PanelTaskDes__HandleGameTaskFunDes_Int32_T_base_game_task_PlayerTaskData_String__Delegate", nullptr,
                     funType, config, task);
    return GoalDescriber::HandleGameTaskFunDes(funType, config, task);
}

// Ties each goal type to its builder. A new type needs a row here besides its method, or the
// built-in set will not know it. Types 10 and 100 share one builder, as do 153 to 156, and each
// type number appears once.
void PanelTaskDes::InitGameTaskFun() {
    CORV_HOTFIX_HOOK(void, "__PanelTaskDes__InitGameTaskFun_Void__Delegate", nullptr);
    static constexpr std::pair<int32_t, Builder> builtIn[] = {
        {100, &HandleFunType_10_And_100}, {10, &HandleFunType_10_And_100}, {90, &HandleFunType_90},
        {110, &HandleFunType_110},        {143, &HandleFunType_143},       {144, &HandleFunType_144},
        {147, &HandleFunType_147},        {148, &HandleFunType_148},       {149, &HandleFunType_149},
        {150, &HandleFunType_150},        {151, &HandleFunType_151},       {153, &HandleFunType_153_to_156},
        {154, &HandleFunType_153_to_156}, {155, &HandleFunType_153_to_156}, {156, &HandleFunType_153_to_156},
        {157, &HandleFunType_157},        {158, &HandleFunType_158},       {159, &HandleFunType_159},
        {160, &HandleFunType_160},        {38, &HandleFunType_38},         {34, &HandleFunType_34},
        {39, &HandleFunType_39},          {40, &HandleFunType_40},         {11, &HandleFunType_11},
        {121, &HandleFunType_121},        {120, &HandleFunType_120},       {12, &HandleFunType_12},
        {30, &HandleFunType_30},          {130, &HandleFunType_130},       {14, &HandleFunType_14},
        {16, &HandleFunType_16},          {17, &HandleFunType_17},         {18, &HandleFunType_18},
        {19, &HandleFunType_19},          {20, &HandleFunType_20},         {22, &HandleFunType_22},
        {24, &HandleFunType_24},          {25, &HandleFunType_25},         {41, &HandleFunType_41},
        {42, &HandleFunType_42},          {81, &HandleFunType_81},         {82, &HandleFunType_82},
        {83, &HandleFunType_83},          {84, &HandleFunType_84},         {169, &HandleFunType_169},
        {170, &HandleFunType_170},        {171, &HandleFunType_171},       {172, &HandleFunType_172},
    };
    // The table holds just the middle step of each chain, the builder that is specific to the
    // type.
    AddBuiltIn(builtIn);
}

// Prepares the shared fields for one description; the config row is not read. A track
// "101,5,2;102,3,0" becomes the two entries "101,5,2" and "102,3,0", whose commas are split later,
// entry by entry. The result is empty because no text exists yet.
std::string PanelTaskDes::GetTrackInfoArr(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__GetTrackInfoArr_T_base_game_task_PlayerTaskData_String__Delegate",
                     nullptr, arg0, task);
    // The texts are emptied before the record is checked, so a missing record cannot leave the
    // previous task's line in them.
    desc.clear();
    itemName.clear();
    monsterName.clear();
    index = 0;
    trackInfoArr = Split(Need(task).CurrentTrack, ';');
    return {};
}

// Passes desc through unless SubmitState is 1. Then the builder's text is thrown away, which is
// why builders may either skip or write for a ready task. The config row is needed in that ready
// case alone, so an unfinished task gets through here without one.
std::string PanelTaskDes::CheckTaskSubmit(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__CheckTaskSubmit_T_base_game_task_PlayerTaskData_String__Delegate",
                     nullptr, config, task);
    if (Need(task).SubmitState != 1) return desc;
    const T_base_game_task& row = Need(config);
    // A FINISH_NPC_ID of 0 means there is nobody to talk to, so a fixed finish text is shown,
    // without the colour prefix.
    desc = row.FINISH_NPC_ID != 0 ? color + T("task", "duihua") + colordes + T("NpcName", row.FINISH_NPC_ID)
                                  : T("missiondata", "padmisfinish");
    return desc;
}

// ---------------------------------------------------------------- goals without a track

std::string PanelTaskDes::HandleFunType_10_And_100(const T_base_game_task* config, const PlayerTaskData* arg1) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_10_And_100_Object_Object_String__Delegate", nullptr,
                     config, arg1);
    // Names the NPC from TARGET_NPC_ID, the one the goal sends the player to, not the hand-in NPC.
    // A missing row fails here, but the task record is not looked at.
    return Line(T("missiondata", "duihua") + colordes + T("NpcName", Need(config).TARGET_NPC_ID));
}

// Unlike types 10 and 100, this names the hand-in NPC and puts no colordes before the name, so
// verb and name share one colour.
std::string PanelTaskDes::HandleFunType_22(const T_base_game_task* config, const PlayerTaskData* arg1) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_22_Object_Object_String__Delegate", nullptr, config,
                     arg1);
    return Line(T("task", "duihua") + T("NpcName", Need(config).FINISH_NPC_ID));
}

// Reads neither the row nor the record, so the text is written for a ready task too and
// CheckTaskSubmit replaces it afterwards.
std::string PanelTaskDes::HandleFunType_90(const T_base_game_task* arg0, const PlayerTaskData* arg1) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_90_Object_Object_String__Delegate", nullptr, arg0,
                     arg1);
    return Line(T("missiondata", "funtype_90"));
}

std::string PanelTaskDes::HandleFunType_16(const T_base_game_task* arg0, const PlayerTaskData* arg1) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_16_Object_Object_String__Delegate", nullptr, arg0,
                     arg1);
    return Line(T("missiondata", "funtype_16"));
}

std::string PanelTaskDes::HandleFunType_39(const T_base_game_task* arg0, const PlayerTaskData* arg1) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_39_Object_Object_String__Delegate", nullptr, arg0,
                     arg1);
    // The empty first word lets the career number serve directly as the index: career 2 picks the
    // third element.
    static constexpr const char* kWords[] = {"", "本命", "暴伤", "眷顾"};
    const int32_t career = Career();
    // The range check guards the array. A career outside 1 to 3, including the 0 of a missing
    // link, leaves the space between the colour tags empty.
    return Line(std::string("学会40级状态技能[00ff00]") + (career >= 1 && career <= 3 ? kWords[career] : "") + "[-]");
}

std::string PanelTaskDes::HandleFunType_151(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_151_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // A ready task keeps the emptied desc, so the fixed text is not even looked up.
    return Need(task).SubmitState == 1 ? desc : Line(T("missiondata", "funtype_151"));
}

std::string PanelTaskDes::HandleFunType_157(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_157_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // The same ready check as for type 151, with a text of its own.
    return Need(task).SubmitState == 1 ? desc : Line(T("missiondata", "funtype_157"));
}

std::string PanelTaskDes::HandleFunType_19(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_19_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // The whole track is the key of a tower row.
    const int32_t id = ExtensionMethods::ToInt(Need(task).CurrentTrack);
    // A table that is not loaded ends in the same error as an unknown id, since both leave row
    // null.
    const auto* towers = LoadConfigManager::JctContainer;
    const T_base_jct* row = towers ? towers->dict.Get(id) : nullptr;
    if (!row) throw goaltrack::GoalTrackError("no tower row " + std::to_string(id));
    // STEP fills the first slot of the format and FLOOR the second.
    return Line(Fmt("funtype_19", {std::to_string(row->STEP), std::to_string(row->FLOOR)}));
}

// ---------------------------------------------------------------- kill goals

std::string PanelTaskDes::HandleFunType_110(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_110_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // Field 1 is the monster, field 2 the needed amount and field 4 the finished one; field 3 is
    // not used. An entry "0,101,5,0,2" therefore ends in "(2/5)". With several entries only the
    // last shows.
    return Segments(task, kBuilds, Keep::LastKept, [](const Fields& f, bool) {
        return Kill(T("missiondata", "jibai"), Field(f, 1), Field(f, 4), Field(f, 2));
    });
}

std::string PanelTaskDes::HandleFunType_40(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_40_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // Like type 110, but the finished amount sits in field 3 and the verb comes from the "task"
    // group.
    return Segments(task, kBuilds, Keep::LastKept, [](const Fields& f, bool) {
        return Kill(T("task", "jibai"), Field(f, 1), Field(f, 3), Field(f, 2));
    });
}

namespace {
// Shared by types 18 and 20. It reads the same fields as type 40 but shows every entry, so
// "0,101,5,2;0,102,3,0" gives a line ending in "(2/5)" followed directly by one ending in "(0/3)".
std::string KillAppended(const PlayerTaskData* task) {
    return Segments(task, kBuilds, Keep::Appended, [](const Fields& f, bool) {
        return Kill(T("task", "jibai"), Field(f, 1), Field(f, 3), Field(f, 2));
    });
}
}  // namespace

std::string PanelTaskDes::HandleFunType_18(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_18_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return KillAppended(task);
}
std::string PanelTaskDes::HandleFunType_20(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_20_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return KillAppended(task);
}

// Has its own loop because a broken entry must end the whole text, which Segments cannot do.
// Fields sit one place earlier than for types 18 and 20: monster, needed, finished. "101,5,2" ends
// in "(2/5)".
std::string PanelTaskDes::HandleFunType_11(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_11_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    if (Need(task).SubmitState == 1) return desc;
    index = 0;
    // Keeps the shared index in step with i, as Segments does. On the early return it stays at the
    // broken entry.
    for (size_t i = 0; i < trackInfoArr.size(); ++i, index = int32_t(i)) {
        const Fields f = Split(trackInfoArr[i], ',');
        // A segment without fields means the server's track is broken: say so, nothing else.
        if (f.empty()) {
            // Assigns instead of appending, so the lines of good entries before the broken one
            // disappear as well.
            desc = "任务信息出错";
            return desc;
        }
        desc += Kill(T("task", "jibai"), Field(f, 0), Field(f, 2), Field(f, 1));
    }
    return desc;
}

// Entries hold just two amounts, needed then finished: "5,2" shows as "(2/5)". No monster is
// named, so the shared monsterName stays empty.
std::string PanelTaskDes::HandleFunType_38(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_38_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Segments(task, kBuilds, Keep::Appended, [](const Fields& f, bool) {
        return color + T("missiondata", "DefeatEnemy") + Count(Field(f, 1), Field(f, 0));
    });
}

// Same field order as type 38. The wording is a literal here, so a change in the language table
// does not reach it.
std::string PanelTaskDes::HandleFunType_34(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_34_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Segments(task, kBuilds, Keep::Appended, [](const Fields& f, bool) {
        return color + "累计完成" + Count(Field(f, 1), Field(f, 0));
    });
}

std::string PanelTaskDes::HandleFunType_17(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_17_Object_Object_String__Delegate", nullptr, config,
                     task);
    // Looked up once, before the loop, as it is the same for every entry. A missing config row
    // therefore fails before the track is read.
    const std::string name = T("MissionName", Need(config).NAME);
    // Field 1 is the needed amount and field 3 the finished one. With several entries the last
    // count stands alone next to the name.
    return Segments(task, kBuilds, Keep::LastKept,
                    [&](const Fields& f, bool) { return color + name + Count(Field(f, 3), Field(f, 1)); });
}

std::string PanelTaskDes::HandleFunType_81(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_81_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // Field 1 is the needed amount and field 2 the finished one, so "0,10,4" shows as "(4/10)". A
    // ready task writes nothing.
    return Segments(task, kSkips, Keep::Appended, [](const Fields& f, bool) {
        return color + T("task", "diaoyu") + colordes + Count(Field(f, 2), Field(f, 1));
    });
}

// ---------------------------------------------------------------- collect, use and hand-in goals

std::string PanelTaskDes::HandleFunType_121(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_121_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // Field 1 is the item, field 2 the needed amount and field 3 the finished one: "0,201,5,2"
    // ends in "(2/5)".
    return Segments(task, kBuilds, Keep::Appended,
                    [](const Fields& f, bool) { return Collect(Field(f, 1), Field(f, 3), Field(f, 2)); });
}

// Reads the same fields as type 121 but accepts short entries. "0,201,5" has no finished amount
// and shows "(0/5)".
std::string PanelTaskDes::HandleFunType_12(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_12_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Segments(task, kBuilds, Keep::Appended, [](const Fields& f, bool) {
        // An entry without fields adds nothing and the loop goes on, whereas type 11 gives up the
        // whole text in that case.
        if (f.empty()) return std::string();
        return Collect(Field(f, 1), f.size() < 4 ? std::string("0") : Field(f, 3), Field(f, 2));
    });
}

std::string PanelTaskDes::HandleFunType_120(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_120_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // Read once outside the loop, since SubmitState belongs to the task and not to an entry.
    const bool ready = Need(task).SubmitState == 1;
    return Segments(task, kBuilds, Keep::Appended, [ready](const Fields& f, bool) {
        // Set before the ready check on purpose of order: a ready task adds no text, yet itemName
        // still ends up with the last entry's item.
        itemName = T("ItemName", Field(f, 2));
        if (ready) return std::string();
        // Six fields carry the server's count; otherwise the bag tells how many are held.
        std::string done;
        // The test is for exactly six fields, so an entry of five or seven goes to the bag. In
        // "0,0,201,5,0,2" the item is 201, 5 are needed and field 5 gives 2 finished, so the line
        // ends in "(2/5)".
        if (f.size() == 6) {
            done = Field(f, 5);
        } else {
            // The bag is asked by number, so the field is parsed on this path only; the name
            // lookup uses its text. Without an ItemNum link the count shows as 0.
            const int32_t item = goaltrack::Number(Field(f, 2));
            done = std::to_string(MissionLinks::ItemNum ? MissionLinks::ItemNum(item) : 0);
        }
        return Collect(Field(f, 2), done, Field(f, 3));
    });
}

// Shows no count: field 0 is the item, and the rest of the entry is not read.
std::string PanelTaskDes::HandleFunType_30(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_30_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Segments(task, kBuilds, Keep::Appended, [](const Fields& f, bool) {
        itemName = T("ItemName", Field(f, 0));
        return color + T("task", "shiyong") + colordes + itemName;
    });
}

std::string PanelTaskDes::HandleFunType_130(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_130_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // Asked once, so every entry shows the same held amount against its own needed amount in field
    // 1. Without a RoleSkexp link the held amount is 0.
    const std::string held = std::to_string(MissionLinks::RoleSkexp ? MissionLinks::RoleSkexp() : 0);
    return Segments(task, kBuilds, Keep::Appended,
                    [&](const Fields& f, bool) { return color + "提交:阅历" + Count(held, Field(f, 1)); });
}

// ---------------------------------------------------------------- formatted growth goals

std::string PanelTaskDes::HandleFunType_143(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_143_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // The entry "3,10,4" fills the format with the name of position 3, then 10, 4 and 10. Field 1
    // is passed twice because the sentence has two slots for it.
    return Formatted(task, kSkips, Keep::LastKept, "funtype_143", [](const Fields& f) {
        return Fields{Pos(f), Field(f, 1), Field(f, 2), Field(f, 1)};
    });
}

// Works like type 143 with one more value: fields 1, 2 and 3 follow the position name, and field 1
// comes again at the end.
std::string PanelTaskDes::HandleFunType_144(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_144_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kSkips, Keep::LastKept, "funtype_144", [](const Fields& f) {
        return Fields{Pos(f), Field(f, 1), Field(f, 2), Field(f, 3), Field(f, 1)};
    });
}

// Takes the same arguments as type 143, but shows every entry instead of the last one.
std::string PanelTaskDes::HandleFunType_82(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_82_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kSkips, Keep::Appended, "funtype_82", [](const Fields& f) {
        return Fields{Pos(f), Field(f, 1), Field(f, 2), Field(f, 1)};
    });
}

// An entry "10,4" gives 10, 4 and 10. Types 149 and 150 order their arguments the same way but
// append all entries, while here the last one wins.
std::string PanelTaskDes::HandleFunType_147(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_147_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kSkips, Keep::LastKept, "funtype_147",
                     [](const Fields& f) { return Fields{Field(f, 0), Field(f, 1), Field(f, 0)}; });
}

// Three fields in track order, then the first again: "10,4,7" gives 10, 4, 7 and 10.
std::string PanelTaskDes::HandleFunType_148(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_148_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kSkips, Keep::Appended, "funtype_148",
                     [](const Fields& f) { return Fields{Field(f, 0), Field(f, 1), Field(f, 2), Field(f, 0)}; });
}

std::string PanelTaskDes::HandleFunType_149(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_149_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kSkips, Keep::Appended, "funtype_149",
                     [](const Fields& f) { return Fields{Field(f, 0), Field(f, 1), Field(f, 0)}; });
}

std::string PanelTaskDes::HandleFunType_150(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_150_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kSkips, Keep::Appended, "funtype_150",
                     [](const Fields& f) { return Fields{Field(f, 0), Field(f, 1), Field(f, 0)}; });
}

// The four types share one format key, so the text cannot depend on which of them the task has.
std::string PanelTaskDes::HandleFunType_153_to_156(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_153_to_156_Object_Object_String__Delegate", nullptr,
                     arg0, task);
    return Formatted(task, kSkips, Keep::Appended, "funtype_153_154_155_156",
                     [](const Fields& f) { return Fields{Field(f, 0), Field(f, 1)}; });
}

// Only the first field reaches the format; further fields in an entry are ignored.
std::string PanelTaskDes::HandleFunType_158(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_158_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kSkips, Keep::Appended, "funtype_158", [](const Fields& f) { return Fields{Field(f, 0)}; });
}

std::string PanelTaskDes::HandleFunType_159(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_159_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kSkips, Keep::Appended, "funtype_159",
                     [](const Fields& f) { return Fields{Field(f, 0), Field(f, 1)}; });
}

// The track carries a realm id, not a name. The id finds the row, and the row's NAME is in turn
// the key into the language table.
std::string PanelTaskDes::HandleFunType_160(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_160_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kSkips, Keep::Appended, "funtype_160", [](const Fields& f) {
        const auto* realms = LoadConfigManager::RealmContainer;
        const int32_t id = ExtensionMethods::ToInt(Field(f, 0));
        const T_base_realm* row = realms ? realms->dict.Get(id) : nullptr;
        // Throwing stops the whole description at this entry. A table that is not loaded ends here
        // too.
        if (!row) throw goaltrack::GoalTrackError("no realm row " + std::to_string(id));
        return Fields{T("RealmName", row->NAME)};
    });
}

namespace {
// 169, 171 and 172: the second field first.
std::string SecondThenFirst(const PlayerTaskData* task, const char* key) {
    // An entry "3,8" fills the first slot with 8 and the second with 3. A ready task writes
    // nothing.
    return Formatted(task, kSkips, Keep::Appended, key, [](const Fields& f) { return Fields{Field(f, 1), Field(f, 0)}; });
}
}  // namespace

std::string PanelTaskDes::HandleFunType_169(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_169_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return SecondThenFirst(task, "funtype_169");
}
std::string PanelTaskDes::HandleFunType_171(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_171_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return SecondThenFirst(task, "funtype_171");
}
std::string PanelTaskDes::HandleFunType_172(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_172_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return SecondThenFirst(task, "funtype_172");
}

// Entries with fewer than three fields are passed over without an error. For "7,0,4" the first
// argument is the map name under mapid_7 and the second is 4; field 1 is not used.
std::string PanelTaskDes::HandleFunType_170(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_170_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Segments(task, kBuilds, Keep::Appended, [](const Fields& f, bool) {
        if (f.size() < 3) return std::string();
        return color + Fmt("funtype_170", {T("mapname", "mapid_" + Field(f, 0)), Field(f, 2)});
    });
}

// The career number is used directly as a field index. With career 2 and the entry
// "0,11,12,13,14,20,5" the skill is 12, the target 20 and the current level 5, so the arguments
// are the skill's name, 20, 5 and 20. A negative career is refused first, because converted to
// size_t it would become a huge index.
std::string PanelTaskDes::HandleFunType_14(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_14_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    const int32_t career = Career();
    return Segments(task, kSkips, Keep::Appended, [career](const Fields& f, bool last) {
        // Fields 1 to 4 hold the skill of each career.
        if (career < 0) throw goaltrack::GoalTrackError("career " + std::to_string(career));
        const int32_t skill = goaltrack::Number(Field(f, size_t(career)));
        const std::string target = std::to_string(goaltrack::Number(Field(f, 5)));
        // Field 6 may be absent, so an entry of six fields or fewer counts as level 0.
        const std::string current = f.size() < 7 ? std::string("0") : std::to_string(goaltrack::Number(Field(f, 6)));
        // Each entry but the last carries a newline inside its link tag, so entries stand on
        // separate lines and the text does not end in an empty one.
        return color + Fmt("funtype_14", {T("skillname", skill), target, current, target}) + "[url=openui_skill_0]" +
               (last ? "[/url]" : "\n[/url]");
    });
}

// The arguments run against the track order: field 2, field 1, then the name of the item in field
// 0. "201,5,2" gives 2, 5 and the name of item 201.
std::string PanelTaskDes::HandleFunType_24(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_24_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kBuilds, Keep::Appended, "funtype_24", [](const Fields& f) {
        return Fields{Field(f, 2), Field(f, 1), T("ItemName", Field(f, 0))};
    });
}

// Swaps the two fields just as SecondThenFirst does, but cannot use that helper, because this goal
// still builds its text for a ready task.
std::string PanelTaskDes::HandleFunType_25(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_25_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kBuilds, Keep::Appended, "funtype_25",
                     [](const Fields& f) { return Fields{Field(f, 1), Field(f, 0)}; });
}

// Same field order as type 25 and also built for a ready task; only the format differs.
std::string PanelTaskDes::HandleFunType_41(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_41_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kBuilds, Keep::Appended, "funtype_41",
                     [](const Fields& f) { return Fields{Field(f, 1), Field(f, 0)}; });
}

// Field 0 completes the key: an entry starting with 4 reads Name4 from the HolyEquip group.
std::string PanelTaskDes::HandleFunType_42(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_42_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kBuilds, Keep::Appended, "funtype_42",
                     [](const Fields& f) { return Fields{T("HolyEquip", "Name" + Field(f, 0))}; });
}

// Field 0 selects a wording, field 1 is passed twice and field 4 goes between. "2,10,0,0,4" gives
// the text under type_2, then 10, 4 and 10.
std::string PanelTaskDes::HandleFunType_83(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_83_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    return Formatted(task, kSkips, Keep::Appended, "funtype_83", [](const Fields& f) {
        return Fields{T("missiondata", "type_" + Field(f, 0)), Field(f, 1), Field(f, 4), Field(f, 1)};
    });
}

std::string PanelTaskDes::HandleFunType_84(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__PanelTaskDes__HandleFunType_84_Object_Object_String__Delegate", nullptr, arg0,
                     task);
    // Bound before the loop because the lambda needs the task's Type, which Segments does not pass
    // on. Capturing it by reference works since the lambda runs only during this call.
    const PlayerTaskData& t = Need(task);
    return Segments(task, kSkips, Keep::Appended, [&t](const Fields& f, bool) {
        // A main task also says up to which level it waits.
        const std::string level = Field(f, 0);
        // For level 30 a task of Type 1 gets the text under mismaxlv_30 added after the formatted
        // line; other types get the formatted line alone.
        return color + Fmt("funtype_84", {level}) + (t.Type == 1 ? T("taskpanel", "mismaxlv_" + level) : std::string());
    });
}
