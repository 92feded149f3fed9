// The growth goals of the game tasks (equipment building, pets, mounts, skills, tails, holy
// equipment, composing, friends, arena, bottles, bosses, trials, realms, level, login days,
// maps): each line is a language format filled with the track's fields, then the link to the
// panel where the goal is met. One table row per goal type.
#include <string>
#include <vector>

#include "common/GameTexts.h"
#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_realm.h"
#include "features/task/GoalTrack.h"
#include "features/task/MissionData.h"
#include "features/task/MissionTaskDes.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"

namespace {

using goaltrack::Field;
using goaltrack::Split;
using Fields = std::vector<std::string>;
using D = MissionTaskDes;

using goaltrack::T;
// A field read with a default (0 when it is not a number).
int32_t Soft(const Fields& f, size_t i) { return common::NumberFormat::ParseInt32(Field(f, i)).value_or(0); }
// Field 0 selects the text: a track starting with "3" reads "pos_3".
std::string Pos(const Fields& f) { return T("misequipment", "pos_" + Field(f, 0)); }

// What a goal does once the task can be handed in: its lines as usual, its own finish text,
// or nothing (the submit check writes the final text in every case).
enum class Finished { Lines, OwnText, Nothing };

// One row holds all that differs between the goal types, while Describe holds the steps they
// share. The function pointers accept only lambdas without captures, so a row can depend on
// nothing but its parameters and global state.
struct GrowthGoal {
    // Looked up by Goal. The row 153 also serves 154, 155 and 156, which share one handler.
    int32_t funType;
    // Returns the key of the format in the "missiondata" texts. It receives the fields because
    // type 92 chooses its format by field 2.
    std::string (*key)(const Fields&);
    // The order of the returned values is the placeholder order: the first fills {0}, the second
    // {1}. A value the format shows twice may be listed twice, as in type 143.
    std::vector<std::string> (*args)(const Fields&);
    // Usually opens a "[url=...]" tag and leaves it open for close to end. The task is passed
    // because type 84 depends on its Type and type 170 on its TaskID.
    std::string (*link)(const Fields&, const PlayerTaskData&);
    // Must match what link leaves open. Type 91 opens no link and closes with "[-]" alone, and
    // type 84 ends its link itself, so its close has no "[/url]" either.
    const char* close;
    bool lineBreak;  // "\n" in front of the close of every line but the last
    Finished finished;
};

// Gives the KEY lambdas the return type std::string. A lambda returning const char* would not
// convert to the key pointer, since that conversion does not adapt return types.
std::string Key(const char* k) { return std::string(k); }
#define KEY(k) [](const Fields&) { return Key(k); }
#define LINK(l) [](const Fields&, const PlayerTaskData&) { return std::string(l); }
// Variadic because the argument list contains commas. The expressions in a row refer to the
// lambda's parameter, so they must call it f.
#define ARGS(...) [](const Fields& f) { return std::vector<std::string>{__VA_ARGS__}; }

const GrowthGoal kGoals[] = {
    {91, KEY("funtype_91"), ARGS(Field(f, 1), Field(f, 0)), LINK(""), "[-]", false, Finished::Lines},
    {92, [](const Fields& f) { return "funtype_92_" + Field(f, 2); }, ARGS(Field(f, 3), Field(f, 0)),
     [](const Fields& f, const PlayerTaskData&) {
         // Soft turns a field that is not a number into 0, so such a track leads to the second
         // panel instead of raising an error.
         return std::string(Soft(f, 2) == 1 ? "[url=openui_boss_3]" : "[url=openui_boss_5]");
     },
     "[/url][-]", true, Finished::Lines},
    {93, KEY("funtype_93"), ARGS(Field(f, 1), Field(f, 0)), LINK("[url=openui_mount]"), "[/url][-]", true, Finished::Lines},
    {94, KEY("funtype_94"), ARGS(Field(f, 1), Field(f, 0)), LINK("[url=openui_buildequip_3]"), "[/url][-]", true,
     Finished::Lines},
    {95, KEY("funtype_95"), ARGS(Field(f, 2), Field(f, 0), Field(f, 1)), LINK("[url=openui_buildequip_0]"), "[/url][-]",
     true, Finished::Lines},
    {143, KEY("funtype_143"), ARGS(Pos(f), Field(f, 1), Field(f, 2), Field(f, 1)),
     [](const Fields& f, const PlayerTaskData&) { return "[url=openui_buildequip_1_" + Field(f, 0) + "]"; }, "[/url][-]",
     true, Finished::OwnText},
    {144, KEY("funtype_144"), ARGS(Pos(f), Field(f, 1), Field(f, 2), Field(f, 3), Field(f, 1)),
     [](const Fields& f, const PlayerTaskData&) { return "[url=openui_buildequip_2_" + Field(f, 0) + "]"; }, "[/url][-]",
     true, Finished::OwnText},
    {82, KEY("funtype_82"), ARGS(Pos(f), Field(f, 1), Field(f, 2), Field(f, 1)),
     [](const Fields& f, const PlayerTaskData&) { return "[url=openui_buildequip_0_" + Field(f, 0) + "]"; }, "[/url][-]",
     true, Finished::OwnText},
    {147, KEY("funtype_147"), ARGS(Field(f, 0), Field(f, 1), Field(f, 0)), LINK("[url=openui_social_1]"), "[/url][-]",
     true, Finished::OwnText},
    {148, KEY("funtype_148"), ARGS(Field(f, 0), Field(f, 1), Field(f, 2), Field(f, 0)), LINK("[url=openui_pet]"),
     "[/url][-]", true, Finished::OwnText},
    {149, KEY("funtype_149"), ARGS(Field(f, 0), Field(f, 1), Field(f, 0)), LINK("[url=openui_pvp]"), "[/url][-]", true,
     Finished::OwnText},
    {150, KEY("funtype_150"), ARGS(Field(f, 0), Field(f, 1), Field(f, 0)), LINK("[url=openui_drift]"), "[/url][-]", true,
     Finished::OwnText},
    {158, KEY("funtype_158"), ARGS(Field(f, 0)), LINK(""), "", false, Finished::Nothing},
    {159, KEY("funtype_159"), ARGS(Field(f, 0), Field(f, 1)), LINK("[url=openui_mount]"), "[/url][-]", true,
     Finished::OwnText},
    {160, KEY("funtype_160"),
     [](const Fields& f) {
         const auto* realms = LoadConfigManager::RealmContainer;
         const int32_t id = goaltrack::Number(Field(f, 0));
         const T_base_realm* row = realms ? realms->dict.Get(id) : nullptr;
         // Thrown while the arguments are being built, before the current line is appended, so
         // D::desc keeps only the lines finished so far.
         if (!row) throw goaltrack::GoalTrackError("no realm row " + std::to_string(id));
         return std::vector<std::string>{T("RealmName", row->NAME)};
     },
     LINK("[url=openui_prestige]"), "[/url][-]", true, Finished::Nothing},
    {14, KEY("funtype_14"),
     [](const Fields& f) {
         const int32_t career = MissionLinks::RoleCareer ? MissionLinks::RoleCareer() : 0;
         // The career is itself the field index: with "101,201,301,401,501,10,4" career 2 picks
         // skill 301. Without the career link the index is 0.
         const int32_t skill = goaltrack::Number(Field(f, size_t(career)));
         const std::string target = std::to_string(goaltrack::Number(Field(f, 5)));
         // The current value is an optional seventh field. A track with only six fields shows "0".
         const std::string current = f.size() >= 7 ? std::to_string(goaltrack::Number(Field(f, 6))) : "0";
         // The target is listed twice, so the track above gives the skill name, 10, 4 and 10 for
         // {0} to {3}.
         return std::vector<std::string>{T("skillname", std::to_string(skill)), target, current, target};
     },
     LINK("[url=openui_skill_0]"), "[/url]", true, Finished::OwnText},
    {24, KEY("funtype_24"), ARGS(Field(f, 2), Field(f, 1), T("ItemName", Field(f, 0))),
     [](const Fields& f, const PlayerTaskData&) { return "[url=openui_compose_0_5_" + Field(f, 0) + "]"; }, "[/url][-]",
     true, Finished::Lines},
    {25, KEY("funtype_25"), ARGS(Field(f, 1), Field(f, 0)), LINK("[url=openui_buildequip_1]"), "[/url][-]", true,
     Finished::Lines},
    {41, KEY("funtype_41"), ARGS(Field(f, 1), Field(f, 0)), LINK("[url=openui_tail_0]"), "[/url][-]", true,
     Finished::Lines},
    {42, KEY("funtype_42"), ARGS(T("HolyEquip", "Name" + Field(f, 0))), LINK("[url=openui_holyequip]"), "[/url][-]",
     true, Finished::Lines},
    {83, KEY("funtype_83"), ARGS(T("missiondata", "type_" + Field(f, 0)), Field(f, 1), Field(f, 5), Field(f, 1)),
     [](const Fields& f, const PlayerTaskData&) {
         const std::string where = Field(f, 2) + "_" + Field(f, 3);
         // Fields 2 and 3 name the panel page and field 4 its kind: "4,10,2,3,1,6" links to
         // openui_boss_2_3, and with 0 in field 4 to openui_copymap_2_3.
         return Soft(f, 4) != 0 ? "[url=openui_boss_" + where + "]" : "[url=openui_copymap_" + where + "]";
     },
     "[/url][-]", true, Finished::OwnText},
    {84, KEY("funtype_84"), ARGS(Field(f, 0)),
     [](const Fields& f, const PlayerTaskData& t) {
         // The std::string conversion is needed because every return of a lambda without a
         // declared return type must have the same type.
         if (t.Type == 2) return std::string("[url=openui_task_4][/url]");
         if (t.Type == 1) return T("taskpanel", "mismaxlv_" + Field(f, 0));
         return std::string();
     },
     "[-]", true, Finished::Nothing},
    {169, KEY("funtype_169"), ARGS(Field(f, 1), Field(f, 0)), LINK("[url=MoveToNpc_200118]"), "[/url]", true,
     Finished::Nothing},
    {170, KEY("funtype_170"), ARGS(T("mapname", "mapid_" + Field(f, 0)), Field(f, 2)),
     [](const Fields&, const PlayerTaskData& t) { return "[url=AutoMis_" + std::to_string(t.TaskID) + "]"; }, "[/url]",
     true, Finished::OwnText},
    {171, KEY("funtype_171"), ARGS(Field(f, 1), Field(f, 0)), LINK("[url=openui_compose_2_9]"), "[/url][-]", true,
     Finished::OwnText},
    {172, KEY("funtype_172"), ARGS(Field(f, 1), Field(f, 0)), LINK("[url=openui_shengzhuang_0]"), "[/url][-]", true,
     Finished::OwnText},
    {153, KEY("funtype_153_154_155_156"), ARGS(Field(f, 0), Field(f, 1)),
     [](const Fields& f, const PlayerTaskData&) { return "[url=openui_herotest_" + std::to_string(Soft(f, 0) - 1) + "]"; },
     "[/url]", true, Finished::Nothing},
};

#undef KEY
#undef LINK
#undef ARGS

// Appends one piece per track to the shared D::desc and returns a copy. It neither clears D::desc
// nor fills D::trackInfoArr, so both must be prepared before the call.
std::string Describe(const GrowthGoal& g, const PlayerTaskData* task) {
    if (!task) throw goaltrack::GoalTrackError("no task record");
    if (task->SubmitState == 1) {
        // The finish text replaces D::desc instead of extending it. For task 1001 it ends with
        // "[-][url=AutoMis_1001][/url]".
        if (g.finished == Finished::OwnText)
            D::desc = T("missiondata", "misfinish") + "[-][url=AutoMis_" + std::to_string(task->TaskID) + "][/url]";
        // Nothing returns the text as it stood on entry, while Lines falls through to the loop and
        // is described like an open task.
        if (g.finished != Finished::Lines) return D::desc;
    }
    D::index = 0;
    const size_t n = D::trackInfoArr.size();
    // D::index is advanced in the loop header, so it keeps step with i even when a track is
    // skipped, and it equals n afterwards.
    for (size_t i = 0; i < n; ++i, D::index = int32_t(i)) {
        const Fields f = Split(D::trackInfoArr[i], ',');
        // Type 170 reads field 2, so a track such as "101,5" adds no line.
        if (g.funType == 170 && f.size() < 3) continue;
        // The whole right side is evaluated before the append, so an error from Fill or from a
        // row's function leaves no half line in D::desc.
        D::desc += D::color + goaltrack::Fill(T("missiondata", g.key(f)), g.args(f)) + g.link(f, *task);
        // The break comes before the close, hence inside the link. With two tracks of type 93 the
        // first ends in "\n[/url][-]" and the second in "[/url][-]".
        D::desc += std::string(g.lineBreak && i + 1 < n ? "\n" : "") + g.close;
    }
    return D::desc;
}

// The first row with the type wins. A type without a row raises an error, so a new handler needs
// its row in kGoals too.
const GrowthGoal& Goal(int32_t funType) {
    for (const GrowthGoal& g : kGoals)
        if (g.funType == funType) return g;
    throw goaltrack::GoalTrackError("goal type " + std::to_string(funType) + " has no row");
}

}  // namespace

// All handlers share the signature that registration expects. That is why config stays in the
// parameter list although the text comes only from the tracks and the task.
std::string MissionTaskDes::HandleFunType_14(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_14_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(14), task);
}

// Track "7001,5,2" fills {0} with 2, {1} with 5 and {2} with the name of item 7001. The link
// carries the item as well: openui_compose_0_5_7001.
std::string MissionTaskDes::HandleFunType_24(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_24_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(24), task);
}

// The fields are swapped for the format: track "8,3" fills {0} with 3 and {1} with 8.
std::string MissionTaskDes::HandleFunType_25(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_25_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(25), task);
}

// Swaps the two fields like type 25 and keeps showing its lines when SubmitState is 1.
std::string MissionTaskDes::HandleFunType_41(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_41_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(41), task);
}

// The only argument is a looked-up name: track "2" reads "Name2" of the "HolyEquip" texts.
std::string MissionTaskDes::HandleFunType_42(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_42_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(42), task);
}

// Track "3,5,2" gives the text of pos_3, then 5, 2 and 5. The position also ends the link,
// openui_buildequip_0_3.
std::string MissionTaskDes::HandleFunType_82(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_82_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(82), task);
}

// Field 5 is shown between two copies of field 1, so "4,10,2,3,1,6" gives the text of type_4, then
// 10, 6 and 10.
std::string MissionTaskDes::HandleFunType_83(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_83_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(83), task);
}

// The ending depends on the task: Type 2 adds a link, Type 1 a text chosen by field 0, and other
// types nothing. With SubmitState 1 no line is added.
std::string MissionTaskDes::HandleFunType_84(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_84_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(84), task);
}

// The row has no link and no line break, so the pieces of several tracks follow each other
// directly, separated only by "[-]".
std::string MissionTaskDes::HandleFunType_91(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_91_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(91), task);
}

// Field 2 chooses both format and panel: "10,0,1,4" uses funtype_92_1 with 4 and 10 and links to
// openui_boss_3. Field 1 is not read.
std::string MissionTaskDes::HandleFunType_92(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_92_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(92), task);
}

// Swaps the fields, so track "3,2" fills {0} with 2 and {1} with 3, unlike type 159, which opens
// the same panel.
std::string MissionTaskDes::HandleFunType_93(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_93_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(93), task);
}

// Works like type 93 with another panel. The link is fixed, so all tracks lead to the same place.
std::string MissionTaskDes::HandleFunType_94(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_94_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(94), task);
}

// Field 2 moves to the front: track "10,20,30" fills {0} to {2} with 30, 10 and 20.
std::string MissionTaskDes::HandleFunType_95(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_95_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(95), task);
}

// Takes its arguments like type 82, but for track "3,5,2" the link is openui_buildequip_1_3.
std::string MissionTaskDes::HandleFunType_143(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_143_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(143), task);
}

// Passes five arguments, the largest number Fill forwards: "1,6,2,4" gives the text of pos_1, then
// 6, 2, 4 and 6.
std::string MissionTaskDes::HandleFunType_144(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_144_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(144), task);
}

// Field 0 appears twice: track "10,4" fills {0} to {2} with 10, 4 and 10.
std::string MissionTaskDes::HandleFunType_147(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_147_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(147), task);
}

// Field 0 comes first and last, so track "5,3,1" gives 5, 3, 1 and 5.
std::string MissionTaskDes::HandleFunType_148(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_148_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(148), task);
}

// Same argument order as type 147. Once SubmitState is 1, the finish text takes the place of the
// lines.
std::string MissionTaskDes::HandleFunType_149(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_149_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(149), task);
}

// Differs from type 149 only in its format key and panel.
std::string MissionTaskDes::HandleFunType_150(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_150_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(150), task);
}

// Uses field 0 alone, with no link, close or break. When SubmitState is 1, D::desc comes back
// unchanged.
std::string MissionTaskDes::HandleFunType_158(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_158_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(158), task);
}

// Keeps the track's order, so "3,2" fills {0} with 3 and {1} with 2.
std::string MissionTaskDes::HandleFunType_159(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_159_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(159), task);
}

// Field 0 must be the id of an existing realm row. Once SubmitState is 1 the row is not looked up,
// because Describe returns before reading the tracks.
std::string MissionTaskDes::HandleFunType_160(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_160_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(160), task);
}

// The link names a fixed NPC and does not depend on the track, whose two fields only fill the
// format in swapped order.
std::string MissionTaskDes::HandleFunType_169(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_169_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(169), task);
}

// Shows the map name of field 0 and the value of field 2. The link carries the task's own id, for
// example AutoMis_1001, as the finish text does.
std::string MissionTaskDes::HandleFunType_170(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_170_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(170), task);
}

// Track "10,4" fills {0} with 4 and {1} with 10.
std::string MissionTaskDes::HandleFunType_171(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_171_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(171), task);
}

// Same field order as type 171, and likewise replaced by the finish text when SubmitState is 1.
std::string MissionTaskDes::HandleFunType_172(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_172_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(172), task);
}

// Serves four goal types with the row 153, and field 0 tells the panels apart. The panel number is
// one lower than the field, so "3,20" links to openui_herotest_2.
std::string MissionTaskDes::HandleFunType_153_to_156(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionTaskDes__HandleFunType_153_to_156_Object_Object_String__Delegate", nullptr, config, task);
    (void)config;
    return Describe(Goal(153), task);
}

// Checks the placeholders first, so a text that asks for more than its row supplies raises a
// GoalTrackError naming the number. For example, "{0}/{1}" with one argument fails at {1}.
std::string goaltrack::Fill(std::string_view format, const std::vector<std::string>& a) {
    // Every "{N" (not an escaped "{{") must name an argument given.
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '{') continue;
        if (i + 1 < format.size() && format[i + 1] == '{') {
            // Steps over the second brace, so "{{0}" is not taken for a placeholder.
            ++i;
            continue;
        }
        // j stops at the first character that is not a digit, so "{12}" and "{12:x}" both read 12.
        // A brace without digits leaves j at i + 1 and is passed on unchecked.
        size_t n = 0, j = i + 1;
        while (j < format.size() && format[j] >= '0' && format[j] <= '9') n = n * 10 + size_t(format[j++] - '0');
        if (j > i + 1 && n >= a.size())
            throw GoalTrackError("placeholder {" + std::to_string(n) + "} of " + std::to_string(a.size()) + " arguments");
    }
    using common::StringFormat;
    // A braced list has a fixed length at compile time, so each argument count needs its own case.
    // A row with six arguments would need a new one.
    switch (a.size()) {
        case 1: return StringFormat::Format(format, {a[0]});
        case 2: return StringFormat::Format(format, {a[0], a[1]});
        case 3: return StringFormat::Format(format, {a[0], a[1], a[2]});
        case 4: return StringFormat::Format(format, {a[0], a[1], a[2], a[3]});
        case 5: return StringFormat::Format(format, {a[0], a[1], a[2], a[3], a[4]});
        default: return StringFormat::Format(format, {});
    }
}

void MissionTaskDes::InitGrowthGoals() {
    CORV_HOTFIX_HOOK(void, "__MissionTaskDes__InitGrowthGoals_Void__Delegate", nullptr);
    using Handler = std::string (*)(const T_base_game_task*, const PlayerTaskData*);
    // A new goal type needs an entry here, a handler and a row in kGoals. Each entry is registered
    // together with GetTrackInfoArr, since the handlers expect the tracks to be in place.
    static const std::pair<int32_t, Handler> kHandlers[] = {
        {14, &HandleFunType_14},
        {24, &HandleFunType_24},
        {25, &HandleFunType_25},
        {41, &HandleFunType_41},
        {42, &HandleFunType_42},
        {82, &HandleFunType_82},
        {83, &HandleFunType_83},
        {84, &HandleFunType_84},
        {91, &HandleFunType_91},
        {92, &HandleFunType_92},
        {93, &HandleFunType_93},
        {94, &HandleFunType_94},
        {95, &HandleFunType_95},
        {143, &HandleFunType_143},
        {144, &HandleFunType_144},
        {147, &HandleFunType_147},
        {148, &HandleFunType_148},
        {149, &HandleFunType_149},
        {150, &HandleFunType_150},
        {158, &HandleFunType_158},
        {159, &HandleFunType_159},
        {160, &HandleFunType_160},
        {169, &HandleFunType_169},
        {170, &HandleFunType_170},
        {171, &HandleFunType_171},
        {172, &HandleFunType_172},
    };
    for (const auto& [funType, handler] : kHandlers) AddGameTaskFun(funType, {&GetTrackInfoArr, handler});
    // Both ends are included, so 153, 154, 155 and 156 all get the same handler.
    for (int32_t shared = 153; shared <= 156; ++shared) AddGameTaskFun(shared, {&GetTrackInfoArr, &HandleFunType_153_to_156});
}
