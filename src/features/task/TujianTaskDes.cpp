/*
 * Builds the marked-up goal text of a task, one line per track entry. The registry gives each goal
 * type a list of handlers: InitGameTaskFun enters GetTrackInfoArr, which splits the track and
 * clears the shared text, followed by a goal handler, which appends lines through Describe.
 * CheckTaskSubmit may afterwards replace the text for a task ready to hand in. The steps share
 * static fields such as trackInfoArr and desc, so each run overwrites the last and the order
 * matters.
 */
#include "features/task/TujianTaskDes.h"

#include <string_view>
#include <utility>

#include "common/ExtensionMethods.h"
#include "config/TextPieces.h"
#include "config/tables/T_base_game_task.h"
#include "features/task/GoalTrack.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"

namespace {

using D = TujianTaskDes;
using goaltrack::Field;
using goaltrack::Split;
using goaltrack::T;

const std::string kLineOpen = "[d06016]";
// Returned by Describe in place of the whole text when a monster goal has an entry without fields.
const std::string kTrackError = "任务信息出错";

// One goal type's line: its label, the language group of its name, where the name and the
// needed count stand (the current count follows the needed one), its close and its quirks.
struct Goal {
    int32_t funType;
    const char* label;      // key in the group "task"
    const char* nameGroup;
    // Zero-based positions. With nameAt 1 and needAt 2, the entry "3,500,10,4" has its name id 500
    // at 1, the needed 10 at 2 and the current 4 at 3.
    size_t nameAt, needAt;
    bool star;              // the star text closes each count
    bool monster;           // the name is kept as monsterName; an entry without fields fails the text
    bool shortEntry;        // an entry below four fields shows "(0/" + F2
};

// The first row with a matching funType is used, so each type should appear once. Types 12 and 121
// share one layout; 164 and 166 name the same kind of thing, but only 164 adds the star text.
constexpr Goal kGoals[] = {
    {11, "jibai", "MonsterName", 0, 1, false, true, false},
    {12, "shouji", "ItemName", 1, 2, false, false, true},
    {121, "shouji", "ItemName", 1, 2, false, false, true},
    {161, "partner", "PartnerName", 0, 1, true, false, false},
    {162, "pet", "PetName", 0, 1, true, false, false},
    {163, "mount", "MountName", 0, 1, true, false, false},
    {164, "fashion", "fashionName", 0, 1, true, false, false},
    {165, "huanhua", "MountChangeName", 1, 2, false, false, false},
    {166, "jihuo", "fashionName", 0, 1, false, false, false},
    {167, "jihuo", "MountName", 0, 1, false, false, false},
    {168, "jihuo", "PartnerName", 0, 1, false, false, false},
};

// A type without a row throws, so a new handler that calls Describe also needs an entry in kGoals.
const Goal& GoalOf(int32_t funType) {
    for (const Goal& g : kGoals)
        if (g.funType == funType) return g;
    throw goaltrack::GoalTrackError("no goal " + std::to_string(funType));
}

void KeepName(const Goal& g, const std::string& name) { (g.monster ? D::monsterName : D::itemName) = name; }

// Completes what Describe left open: the bracket of the count, the colour and the link. The last
// entry gets no line break, so the text does not end in an empty line.
std::string Close(const Goal& g, bool last) {
    const std::string star = g.star ? T("common", "star") : std::string();
    return ")[-]" + star + (last ? "" : "\n") + "[/url]";
}

// Works in two ways. Without a task record it writes one line from the config row; with one it
// writes a line per track entry and does not read config, which may then be null. It appends to
// desc, so GetTrackInfoArr must have cleared that first.
std::string Describe(int32_t funType, const T_base_game_task* config, const PlayerTaskData* task) {
    const Goal& g = GoalOf(funType);
    const std::string label = T("task", g.label);
    if (!task) {
        // The card's last task shown as met, from the row's target.
        const std::vector<std::string> p = config::SplitKeep(goaltrack::Need(config, "no task row").TARGET_INFO, ',');
        const std::string name = T(g.nameGroup, Field(p, g.nameAt));
        KeepName(g, name);
        const std::string& need = Field(p, g.needAt);
        // The target stands on both sides, so a need of 10 reads (10/10) in the colour of a met
        // goal, and no link is added.
        D::desc += kLineOpen + label + name + D::greencol + "(" + need + "/" + need + ")";
        return D::desc;
    }
    const std::string link = "[url=AutoMis_" + std::to_string(task->TaskID) + "]";
    D::index = 0;
    const size_t n = D::trackInfoArr.size();
    // The loop header moves index along with i, so it also stays in step when an entry is skipped.
    for (size_t i = 0; i < n; ++i, D::index = int32_t(i)) {
        const std::vector<std::string> f = Split(D::trackInfoArr[i], ',');
        // An entry without fields ends a monster goal at once, and lines already built are not
        // returned. For other goals it is just passed over.
        if (f.empty()) {
            if (g.monster) return kTrackError;
            continue;
        }
        const std::string name = T(g.nameGroup, Field(f, g.nameAt));
        KeepName(g, name);
        // Three fields leave no current count at position 3, so "3,500,10" is shown as "(0/10" in
        // red instead of reading past the end.
        if (g.shortEntry && f.size() < 4) {
            D::desc += kLineOpen + label + link + name + D::redcol + "(0/" + Field(f, g.needAt);
        } else {
            const std::string& need = Field(f, g.needAt);
            const std::string& current = Field(f, g.needAt + 1);
            // Compared as numbers, since as text "9" would sort after "10". A current 4 of a
            // needed 10 is red; 10 of 10 is green. The line itself shows the strings as they came.
            const std::string& colour =
                ExtensionMethods::ToInt(current) < ExtensionMethods::ToInt(need) ? D::redcol : D::greencol;
            D::desc += kLineOpen + label + link + name + colour + "(" + current + "/" + need;
        }
        // Adds the closing bracket that both branches above leave out.
        D::desc += Close(g, i + 1 == n);
    }
    return D::desc;
}

}  // namespace

// The map is created on the first call, so it exists for early registrations whatever the order of
// static initialisation. Callers get a reference, and what they change is the registry itself.
std::map<int32_t, std::vector<TujianTaskDes::MissionTaskFunHandle>>& TujianTaskDes::GameTaskFunDesHandle() {
    using Result = std::map<int32_t, std::vector<TujianTaskDes::MissionTaskFunHandle>>&;
    CORV_HOTFIX_HOOK(Result, "__TujianTaskDes__GameTaskFunDesHandle_Dictionary__Delegate", nullptr);
    static std::map<int32_t, std::vector<MissionTaskFunHandle>> registry;
    return registry;
}

void TujianTaskDes::InitGameTaskFun() {
    CORV_HOTFIX_HOOK(void, "__TujianTaskDes__InitGameTaskFun_Void__Delegate", nullptr);
    const std::pair<int32_t, std::string (*)(const T_base_game_task*, const PlayerTaskData*)> goals[] = {
        {11, &HandleFunType_11},   {12, &HandleFunType_12},   {121, &HandleFunType_121}, {161, &HandleFunType_161},
        {162, &HandleFunType_162}, {163, &HandleFunType_163}, {164, &HandleFunType_164}, {165, &HandleFunType_165},
        {166, &HandleFunType_166}, {167, &HandleFunType_167}, {168, &HandleFunType_168},
    };
    // GetTrackInfoArr must stand first, because the goal handler reads the entries it splits.
    // Assigning the list makes a repeated call harmless to its length, but it also replaces a
    // handler set for one of these types through AddGameTaskFun.
    for (const auto& [funType, handler] : goals) GameTaskFunDesHandle()[funType] = {&GetTrackInfoArr, handler};
}

void TujianTaskDes::AddGameTaskFun(int32_t funType, MissionTaskFunHandle missionTaskFun) {
    CORV_HOTFIX_HOOK(void, "__TujianTaskDes__AddGameTaskFun_Int32_MissionTaskFunHandle_Void__Delegate", nullptr,
                     funType, missionTaskFun);
    // Replaces the type's whole list with this one handler. GetTrackInfoArr is then no longer in
    // it, so a handler that uses trackInfoArr or desc has to prepare them itself.
    GameTaskFunDesHandle()[funType] = {std::move(missionTaskFun)};
}

void TujianTaskDes::RemoveGameTaskFun(int32_t funType) {
    CORV_HOTFIX_HOOK(void, "__TujianTaskDes__RemoveGameTaskFun_Int32_Void__Delegate", nullptr, funType);
    // Erasing a type that is not registered changes nothing.
    GameTaskFunDesHandle().erase(funType);
}

std::string TujianTaskDes::HandleGameTaskFunDes(int32_t funType, const T_base_game_task* config,
                                                const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string,
                     "__TujianTaskDes__HandleGameTaskFunDes_Int32_T_base_game_task_PlayerTaskData_String__Delegate",
                     nullptr, funType, config, task);
    return goaltrack::RunChain("TujianTaskDes", GameTaskFunDesHandle(), funType, config, task);
}

// The preparing step of each built-in chain. It returns an empty string, as its result is the
// shared fields: the track "500,10,4;501,5,5" becomes two entries, and text left by the previous
// task is cleared.
std::string TujianTaskDes::GetTrackInfoArr(const T_base_game_task* arg0, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__TujianTaskDes__GetTrackInfoArr_T_base_game_task_PlayerTaskData_String__Delegate",
                     nullptr, arg0, task);
    if (task)
        trackInfoArr = Split(task->CurrentTrack, ';');
    else
        trackInfoArr.assign(4, std::string());
    desc.clear();
    itemName.clear();
    index = 0;
    return {};
}

// This handler and the ten after it differ only in their hook name and the goal number they pass;
// the layout of each goal is in kGoals.
std::string TujianTaskDes::HandleFunType_11(const T_base_game_task* c, const PlayerTaskData* t) {
    CORV_HOTFIX_HOOK(std::string, "__TujianTaskDes__HandleFunType_11_Object_Object_String__Delegate", nullptr, c, t);
    return Describe(11, c, t);
}
std::string TujianTaskDes::HandleFunType_12(const T_base_game_task* c, const PlayerTaskData* t) {
    CORV_HOTFIX_HOOK(std::string, "__TujianTaskDes__HandleFunType_12_Object_Object_String__Delegate", nullptr, c, t);
    return Describe(12, c, t);
}
std::string TujianTaskDes::HandleFunType_121(const T_base_game_task* c, const PlayerTaskData* t) {
    CORV_HOTFIX_HOOK(std::string, "__TujianTaskDes__HandleFunType_121_Object_Object_String__Delegate", nullptr, c, t);
    return Describe(121, c, t);
}
std::string TujianTaskDes::HandleFunType_161(const T_base_game_task* c, const PlayerTaskData* t) {
    CORV_HOTFIX_HOOK(std::string, "__TujianTaskDes__HandleFunType_161_Object_Object_String__Delegate", nullptr, c, t);
    return Describe(161, c, t);
}
std::string TujianTaskDes::HandleFunType_162(const T_base_game_task* c, const PlayerTaskData* t) {
    CORV_HOTFIX_HOOK(std::string, "__TujianTaskDes__HandleFunType_162_Object_Object_String__Delegate", nullptr, c, t);
    return Describe(162, c, t);
}
std::string TujianTaskDes::HandleFunType_163(const T_base_game_task* c, const PlayerTaskData* t) {
    CORV_HOTFIX_HOOK(std::string, "__TujianTaskDes__HandleFunType_163_Object_Object_String__Delegate", nullptr, c, t);
    return Describe(163, c, t);
}
std::string TujianTaskDes::HandleFunType_164(const T_base_game_task* c, const PlayerTaskData* t) {
    CORV_HOTFIX_HOOK(std::string, "__TujianTaskDes__HandleFunType_164_Object_Object_String__Delegate", nullptr, c, t);
    return Describe(164, c, t);
}
std::string TujianTaskDes::HandleFunType_165(const T_base_game_task* c, const PlayerTaskData* t) {
    CORV_HOTFIX_HOOK(std::string, "__TujianTaskDes__HandleFunType_165_Object_Object_String__Delegate", nullptr, c, t);
    return Describe(165, c, t);
}
std::string TujianTaskDes::HandleFunType_166(const T_base_game_task* c, const PlayerTaskData* t) {
    CORV_HOTFIX_HOOK(std::string, "__TujianTaskDes__HandleFunType_166_Object_Object_String__Delegate", nullptr, c, t);
    return Describe(166, c, t);
}
std::string TujianTaskDes::HandleFunType_167(const T_base_game_task* c, const PlayerTaskData* t) {
    CORV_HOTFIX_HOOK(std::string, "__TujianTaskDes__HandleFunType_167_Object_Object_String__Delegate", nullptr, c, t);
    return Describe(167, c, t);
}
std::string TujianTaskDes::HandleFunType_168(const T_base_game_task* c, const PlayerTaskData* t) {
    CORV_HOTFIX_HOOK(std::string, "__TujianTaskDes__HandleFunType_168_Object_Object_String__Delegate", nullptr, c, t);
    return Describe(168, c, t);
}

// Meant to follow the goal handlers for the same task, because in any state but 1 it returns the
// desc they left. In state 1 it overwrites desc, so the progress lines give way to the hand-in
// text. The config row is needed only in that state.
std::string TujianTaskDes::CheckTaskSubmit(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__TujianTaskDes__CheckTaskSubmit_T_base_game_task_PlayerTaskData_String__Delegate",
                     nullptr, config, task);
    const PlayerTaskData& t = goaltrack::Need(task, "no task record");
    if (t.SubmitState != 1) return desc;
    const T_base_game_task& row = goaltrack::Need(config, "no task row");
    // With a finishing NPC the text names that NPC inside a link, such as [url=AutoMis_7] for a
    // row whose GAME_TASK_ID is 7. An id of 0 means there is none, and the general finish text is
    // used with the record's TaskID.
    if (row.FINISH_NPC_ID != 0)
        desc = T("task", "duihua") + "[url=AutoMis_" + std::to_string(row.GAME_TASK_ID) + "]" +
               T("NpcName", row.FINISH_NPC_ID) + "[/url][-]";
    else
        desc = T("missiondata", "misfinish") + "[-][url=AutoMis_" + std::to_string(t.TaskID) + "][/url]";
    return desc;
}
