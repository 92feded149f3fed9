// The title lines and goal texts the task track, the task panel and the job-transfer pages
// ask for, and the config lookups of those screens.
#include <array>
#include <string>
#include <utility>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/DataBase.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_chapter_reward.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_fz_skill.h"
#include "config/tables/T_base_game_task.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Log.h"
#include "features/task/DailyTaskDes.h"
#include "features/task/PanelTaskDes.h"
#include "features/task/TujianTaskDes.h"
#include "features/task/MissionData.h"
#include "features/task/MissionTaskDes.h"
#include "features/task/TaskTutorialCalls.h"
#include "hotfix/Hook.h"

namespace {

std::string T(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// The kind key of a daily task's type in the "dailymission" texts.
const char* DailyKindKey(int type) {
    switch (type) {
        case 1: return "dailyExp";
        case 2: return "dailyLiLian";
        case 5: return "dailywabao";
        case 8: return "dailypaohuan";
        case 9: return "dailyentrusttask";
        case 10: return "dailyrepeatentrusttask";
        case 11: return "dailyzhoupaohuan";
        case 17: return "predict";
        default: return "dailydaily";
    }
}

// Swaps the first "{0}" and leaves any later one alone: "{0} of {0}" with "3" becomes "3 of {0}".
// A text without the mark comes back unchanged, so a translation may leave the number out.
std::string Replace0(std::string text, const std::string& v) {
    if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, v);
    return text;
}

// Until the DailyProgress link is set the count is 0, so titles can be built before the role data
// is connected.
int32_t RoleCount(int32_t kind) { return MissionLinks::DailyProgress ? MissionLinks::DailyProgress(kind) : 0; }

// The first row of a skill table with a base skill id, in table order.
template <class Container>
auto FirstByBaseSkill(const Container* table, int32_t baseSkillId) -> decltype(&table->list.front()) {
    // A container that is not loaded gives null, the same answer as an id without a row, so
    // callers need one test for both.
    if (!table) return nullptr;
    // The row has to be taken by reference: the function returns its address, and the address of a
    // loop copy would be dead on return.
    for (const auto& row : table->list)
        if (row.BASE_SKILL_ID == baseSkillId) return &row;
    return nullptr;
}

}  // namespace

// Builds a coloured title from the type the caller passes, which is not read from the row. The
// track form puts a kind tag before the name (type 7 has none) and ends in a line break; the panel
// form is the bare white name. A null row gives an empty title.
std::string MissionData::GetBaseGameTaskTitle(int type, const T_base_game_task* config, bool isTaskPanel) {
    CORV_HOTFIX_HOOK(std::string, "__MissionData__GetBaseGameTaskTitle_Int32_T_base_game_task_Boolean_String__Delegate",
                     nullptr, type, config, isTaskPanel);
    if (!config) return {};
    const std::string name = T("MissionName", config->NAME);
    // These five types are the ones the switch below also knows. Another type falls through even
    // for the panel, so it is logged and gives an empty title there too. A type added to the
    // switch belongs in this list as well if the panel shows it.
    if (isTaskPanel && (type == 1 || type == 2 || type == 6 || type == 7 || type == 111))
        return "[FFFFFF]" + name + "[-]";
    switch (type) {
        case 1:
        case 111: return "[FFCC26]" + T("tasktitle", "maintask") + "[-][FFFFFF]" + name + "[-]\n";
        case 6: return "[FFCC26]" + T("tasktitle", "transfertask") + "[-][FFFFFF]" + name + "[-]\n";
        case 7: return "[FFFFFF]" + name + "[-]\n";
        // A branch task may carry its own tag in place of the shared one: task 300200 looks for
        // the key "gametaskid_300200" in the "tasktitle" group.
        case 2: {
            std::string tag = T("tasktitle", "extensiontask");
            const std::string own = "gametaskid_" + std::to_string(config->GAME_TASK_ID);
            // The key is tested before it is read, so a task without its own text keeps the shared
            // tag. When the shared tag is empty, the own text is not looked up at all.
            if (!tag.empty() && LoadConfigManager::languageDatabase &&
                LoadConfigManager::languageDatabase->ContainsKey("tasktitle", own))
                tag = T("tasktitle", own);
            // The tag gets no colour here, unlike those of types 1, 6 and 111, so a colour has to
            // come with the text itself.
            return tag + "[FFFFFF]" + name + "[-]\n";
        }
        default:
            engine::LogInfo("未知任务类型--" + std::to_string(type));
            return {};
    }
}

// Gives the number in front of the "/" in daily titles. Where it comes from depends on the type:
// the role's count, that count plus one, or the tutorial's submit number.
int32_t MissionData::GetDailyTaskProgress(int type) {
    CORV_HOTFIX_HOOK(int32_t, "__MissionData__GetDailyTaskProgress_Int32_Int32__Delegate", nullptr, type);
    switch (type) {
        case DailyToughTask:
        // One is added to the finished count, so 3 shows as 4, and a role with none done, or an
        // unset link, shows 1.
        case WeekRunTask: return RoleCount(type) + 1;
        case Predict: return tasktutorial::GetTaskSubmitNum() + 1;
        case DailyExperienceTask:
        case DailyWabaoTask:
        case DailyRunTask:
        case DailyEntrustTask:
        case DailyRepeatEntrustTask: return RoleCount(type);
        // A type without a case above shows the count of DailyExperienceTask, not its own and not
        // zero.
        default: return RoleCount(DailyExperienceTask);
    }
}

// Tests FUN_TYPE first and TYPE second. The two special goals take their whole line from the
// "DailyMissionDesc" text of the task id; the others are put together from the kind, the name and
// the progress count.
std::string MissionData::GetDailyTaskTitle(const T_base_daily_task* config, bool isTaskPanel) {
    CORV_HOTFIX_HOOK(std::string, "__MissionData__GetDailyTaskTitle_T_base_daily_task_Boolean_String__Delegate", nullptr,
                     config, isTaskPanel);
    if (!config) return {};
    const std::string id = std::to_string(config->DAILY_TASK_ID);
    // This return and the next stand before the panel test, so both screens get the same line,
    // with its line break.
    if (config->FUN_TYPE == FUN_TYPE_62)
        return "[68FF54]" + Replace0(T("DailyMissionDesc", id), std::to_string(RoleCount(DailyCampWarTask))) + "[-]\n";
    if (config->FUN_TYPE == FUN_TYPE_61) return "[68FF54]" + T("DailyMissionDesc", id) + "[-]\n";
    const std::string kind = T("dailymission", DailyKindKey(config->TYPE));
    // The panel wants just the kind. Leaving here also skips the name lookup and the count, which
    // the track needs.
    if (isTaskPanel) return "[FFFFFF]" + kind + "[-]";
    const std::string name = T("MissionName", config->NAME);
    switch (config->TYPE) {
        case DailyEntrustTask:
        case DailyRepeatEntrustTask: return "[68FF54]" + T("tasktitle", "weituo") + "[-][FFFFFF]" + name + "\n";
        case MiJingTask: return "[ffcc26]" + T("tasktitle", "mijing") + "[-][FFFFFF]" + name + "[-]\n";
        case Predict:
            return "[68FF54]" + T("tasktitle", "yuyan") + "[-][FFFFFF]" + kind + "[-]" +
                   std::to_string(GetDailyTaskProgress(Predict)) + "/10[-]\n";
        default: {
            // The number after the "/" is fixed here by type and not read from the row. A
            // WeekRunTask with 56 done shows 57/200, since GetDailyTaskProgress adds one for it; a
            // DailyRunTask with 5 done shows 5/20.
            const int most = config->TYPE == DailyRunTask ? 20 : config->TYPE == WeekRunTask ? 200 : 10;
            return "[68FF54]" + T("tasktitle", "dailytask") + "[-][FFFFFF]" + kind + "[-]" +
                   std::to_string(GetDailyTaskProgress(config->TYPE)) + "/" + std::to_string(most) + "[-]\n";
        }
    }
}

// Returns the opening colour tag alone, so the caller adds the text and the closing "[-]". A value
// outside 1 to 3 gives an empty string, which leaves nothing to close.
std::string MissionData::GetDiffColor(int diff) {
    CORV_HOTFIX_HOOK(std::string, "__MissionData__GetDiffColor_Int32_String__Delegate", nullptr, diff);
    switch (diff) {
        case 1: return "[6EF285]";
        case 2: return "[FFEA4B]";
        case 3: return "[FF847C]";
        default: return {};
    }
}

// The ids stay text: a task is one of them when its id, written out, is among the pieces.
std::optional<std::vector<std::string>> MissionData::GetTransformationTask() const {
    CORV_HOTFIX_HOOK(std::optional<std::vector<std::string>>, "__MissionData__GetTransformationTask_List__Delegate", this);
    const T_base_general* row = LoadConfigManager::GetGeneralConfig("Transformation_task");
    // No value means the setting is absent, which a caller can tell apart from a list that was
    // read.
    if (!row) return std::nullopt;
    return ExtensionMethods::StringSplit(row->VALUE, ",");
}

// FUN_TYPE picks the builder inside MissionTaskDes. A null row ends here with an empty text, while
// a null task is passed on, because some builders work from the row alone and the others check the
// record through Need.
std::string MissionData::GetBaseTaskFunDesc(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionData__GetBaseTaskFunDesc_T_base_game_task_PlayerTaskData_String__Delegate",
                     nullptr, config, task);
    if (!config) return {};
    return MissionTaskDes::HandleGameTaskFunDes(config->FUN_TYPE, config, task);
}

// Same steps as GetBaseTaskFunDesc, but TujianTaskDes does the wording, so one FUN_TYPE may read
// differently on the two roads.
std::string MissionData::GetTujianTaskDesc(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionData__GetTujianTaskDesc_T_base_game_task_PlayerTaskData_String__Delegate",
                     nullptr, config, task);
    if (!config) return {};
    return TujianTaskDes::HandleGameTaskFunDes(config->FUN_TYPE, config, task);
}

std::string MissionData::GetBaseGetTaskTarget(const T_base_game_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionData__GetBaseGetTaskTarget_T_base_game_task_PlayerTaskData_String__Delegate",
                     nullptr, config, task);
    if (!config) return {};
    return PanelTaskDes::HandleGameTaskFunDes(config->FUN_TYPE, config, task);
}

std::string MissionData::GetDailyTaskFunDesc(const T_base_daily_task* config, const PlayerTaskData* task) {
    CORV_HOTFIX_HOOK(std::string, "__MissionData__GetDailyTaskFunDesc_T_base_daily_task_PlayerTaskData_String__Delegate",
                     nullptr, config, task);
    if (!config) return {};
    return DailyTaskDes::HandleGameTaskFunDes(config->FUN_TYPE, config, task);
}

// Refreshes _equipNum from the held tasks whose row has FUN_TYPE_29. Without the task table it
// returns early and the old number stays.
void MissionData::SetStepEquipNum() {
    CORV_HOTFIX_HOOK(void, "__MissionData__SetStepEquipNum_Void__Delegate", this);
    const auto* games = LoadConfigManager::GameTaskContainer;
    if (!games) return;
    for (const PlayerTaskData& t : mPlayerTask) {
        // A held task may have no row in the table; it is passed over, as are tasks with another
        // goal.
        const T_base_game_task* row = games->dict.Get(t.TaskID);
        if (!row || row->FUN_TYPE != FUN_TYPE_29) continue;
        // The reset sits behind the filter: a pass without a matching task keeps the earlier
        // number, and with two matches the later one in the list decides.
        _equipNum = 0;
        // A target that names no step counts nothing.
        if (MissionLinks::StepUpEquipCount) _equipNum += MissionLinks::StepUpEquipCount(ExtensionMethods::ToInt(row->TARGET_INFO));
    }
}

// Looks the row up by task id. Null stands for both a table that is not loaded and a task without
// a chapter reward; a found row stays the table's property.
const T_base_chapter_reward* MissionData::GetChapterRewardConfig(int32_t taskId) {
    CORV_HOTFIX_HOOK(const T_base_chapter_reward*, "__MissionData__GetChapterRewardConfig_Int32_T_base_chapter_reward__Delegate",
                     nullptr, taskId);
    const auto* table = LoadConfigManager::ChapterRewardContainer;
    return table ? table->dict.Get(taskId) : nullptr;
}

// The key is the base skill id, so the list is scanned from the front, which takes time in
// proportion to the table. The pointer leads into the container and must not be freed or kept past
// a reload of it.
const T_base_zd_skill* MissionData::GetTransferZDSkillConfig(int32_t baseSkillId) {
    CORV_HOTFIX_HOOK(const T_base_zd_skill*, "__MissionData__GetTransferZDSkillConfig_Int32_T_base_zd_skill__Delegate",
                     nullptr, baseSkillId);
    return FirstByBaseSkill(LoadConfigManager::ZdSkillContainer, baseSkillId);
}

const T_base_fz_skill* MissionData::GetFzSkillConfig(int32_t baseSkillId) {
    CORV_HOTFIX_HOOK(const T_base_fz_skill*, "__MissionData__GetFzSkillConfig_Int32_T_base_fz_skill__Delegate", nullptr,
                     baseSkillId);
    return FirstByBaseSkill(LoadConfigManager::FzSkillContainer, baseSkillId);
}

const T_base_bd_skill* MissionData::GetBdSkillConfig(int32_t baseSkillId) {
    CORV_HOTFIX_HOOK(const T_base_bd_skill*, "__MissionData__GetBdSkillConfig_Int32_T_base_bd_skill__Delegate", nullptr,
                     baseSkillId);
    return FirstByBaseSkill(LoadConfigManager::BdSkillContainer, baseSkillId);
}

// Compares the code as text, so "3" matches but "03" does not. The result is the colour's word for
// display, not a colour tag.
std::string MissionData::GetEqpQuilyDesc(const std::optional<std::string>& quily) {
    CORV_HOTFIX_HOOK(std::string, "__MissionData__GetEqpQuilyDesc_String_String__Delegate", nullptr, quily);
    if (quily == "3") return "蓝色";
    if (quily == "4") return "金色";
    if (quily == "5") return "紫色";
    if (quily == "6") return "红色";
    // The fallback serves the lower codes as well as a missing, empty or unknown one, so the
    // caller gets a word in each case.
    return "白色";
}

// Finds the slot name by exact text: "900" gives 武勋衣服. Unlike the quality lookup above, an unknown
// code has no default name; it is logged and gives an empty string.
std::string MissionData::GetEqpTypeDesc(const std::optional<std::string>& type) {
    CORV_HOTFIX_HOOK(std::string, "__MissionData__GetEqpTypeDesc_String_String__Delegate", nullptr, type);
    // The 20 has to follow the number of rows. One row too many does not compile; one too few
    // leaves a pair of empty views at the end, and an empty type would then match it and skip the
    // log line.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 20> kSlots{{
        {"100", "武器"},     {"200", "衣服"},     {"300", "护手"},     {"400", "鞋子"},     {"500", "项链"},
        {"600", "指环"},     {"700", "耳环"},     {"800", "武勋武器"}, {"900", "武勋衣服"}, {"1000", "武勋护手"},
        {"1100", "武勋鞋子"}, {"1200", "武勋项链"}, {"1300", "武勋指环"}, {"1400", "武勋耳环"}, {"1500", "内甲"},
        {"1600", "战甲"},     {"1700", "坐骑"},     {"1800", "宠物"},     {"1900", "宝宝"},     {"2000", "暗器"},
    }};
    if (type)
        for (const auto& [code, name] : kSlots)
            if (code == *type) return std::string(name);
    // A missing value is logged as an empty piece, because reading an empty optional directly is
    // undefined.
    engine::LogInfo("未知的装备类型---" + type.value_or(std::string()));
    return {};
}
