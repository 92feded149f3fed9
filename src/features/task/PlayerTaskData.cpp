/*
 * Turns one task's protocol message, or a set of loose fields, into a record and copies its sort
 * order from the config tables. The message constructor picks the table by task type, while the
 * other two search both tables by id. Whether a task is open is worked out on demand from its
 * config row and the role's level or login days, and the test for moving a task to the top builds
 * on that answer.
 */
#include "features/task/PlayerTaskData.h"

#include <cstdint>
#include <utility>

#include "common/ExtensionMethods.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_daily_task.h"
#include "config/tables/T_base_game_task.h"
#include "features/task/MissionData.h"
#include "hotfix/Hook.h"
#include "protocol/proto/combat_records.pb.h"

namespace {
const T_base_game_task* GameTaskRow(int32_t id) { return MissionData::GameTaskRow(id); }
const T_base_daily_task* DailyTaskRow(int32_t id) { return MissionData::DailyTaskRow(id); }
}  // namespace

PlayerTaskData::PlayerTaskData(const Com::Message::PlayerTaskMsg& msg, bool teaser)
    : CurrentTrack(msg.currenttrack()),
      PlayerTaskID(msg.playertaskid()),
      Star(msg.star()),
      SubmitState(msg.submitstate()),
      TaskID(msg.taskid()),
      Type(msg.type()),
      wabaoPosX(msg.wabaoposx()),
      wabaoPosY(msg.wabaoposy()),
      isUnopened(teaser),
      AcceptTime(msg.tasktime()) {
    // Looked up for daily kinds too, although their Sort ignores this row; it may be null when the
    // id has no game row.
    TaskData = GameTaskRow(TaskID);
    // Daily kinds read the daily table only, the others the game table only.
    if (Type == MissionData::DAILY_TASK || Type == MissionData::DAILY_TASK_2) {
        if (const T_base_daily_task* row = DailyTaskRow(TaskID)) Sort = row->TASK_SORT;
    } else if (TaskData) {
        Sort = TaskData->TASK_SORT;
    }
}

PlayerTaskData::PlayerTaskData(std::string track, int32_t playerTaskId, int32_t star, int32_t submitState,
                               int32_t taskId, int32_t type, int32_t digX, int32_t digY, bool teaser,
                               int32_t acceptTime)
    : CurrentTrack(std::move(track)),
      PlayerTaskID(playerTaskId),
      Star(star),
      SubmitState(submitState),
      TaskID(taskId),
      Type(type),
      wabaoPosX(digX),
      wabaoPosY(digY),
      isUnopened(teaser),
      AcceptTime(acceptTime) {
    SortFromEitherTable();
}

PlayerTaskData::PlayerTaskData(int32_t type, int32_t finishNpcId, int32_t funType, int32_t taskId,
                               int32_t submitState)
    : SubmitState(submitState), TaskID(taskId), Type(type), FinishNpcId(finishNpcId), FunType(funType) {
    SortFromEitherTable();
}

// Type is not consulted: the daily table wins when an id is in both, and an id in neither leaves
// Sort unchanged.
void PlayerTaskData::SortFromEitherTable() {
    CORV_HOTFIX_HOOK(void, "__PlayerTaskData__SortFromEitherTable_Void__Delegate", this);
    if (const T_base_daily_task* row = DailyTaskRow(TaskID))
        Sort = row->TASK_SORT;
    else if (const T_base_game_task* row = GameTaskRow(TaskID))
        Sort = row->TASK_SORT;
}

// Falls back to a lookup by TaskID because only the message constructor fills TaskData; the result
// can still be null.
const T_base_game_task* PlayerTaskData::GameRow() const {
    CORV_HOTFIX_HOOK(const T_base_game_task*, "__PlayerTaskData__GameRow_Object__Delegate", this);
    return TaskData ? TaskData : GameTaskRow(TaskID);
}

// Returns 0 when a level or login-day requirement is unmet and 1 when the task is open, so 1 means
// not held back.
int PlayerTaskData::IsLimit() const {
    CORV_HOTFIX_HOOK(int, "__PlayerTaskData__IsLimit_Int32__Delegate", this);
    const auto gated = [](int32_t funType, const std::string& target) {
        if (funType != MissionData::FUN_TYPE_84 && funType != MissionData::FUN_TYPE_158) return false;
        // Until the link is set, level and days count as 0, so a positive requirement holds the
        // task back.
        const auto [level, days] = MissionLinks::RoleLevelAndLoginDays ? MissionLinks::RoleLevelAndLoginDays()
                                                                       : std::pair<int32_t, int32_t>{0, 0};
        const int32_t need = ExtensionMethods::ToInt(target);
        // The level is unsigned on the role, so a negative need never gates.
        if (funType == MissionData::FUN_TYPE_84) return need > 0 && need > level;
        // With a target of 3, two login days hold the task back and three open it.
        return days < need;
    };
    // Both tables are checked whatever the Type, and one unmet row is enough.
    if (const T_base_game_task* row = GameTaskRow(TaskID))
        if (gated(row->FUN_TYPE, row->TARGET_INFO)) return 0;
    if (const T_base_daily_task* row = DailyTaskRow(TaskID))
        if (gated(row->FUN_TYPE, row->TARGET_INFO)) return 0;
    return 1;
}

// Needs an extension task with a nonzero sort and a real predecessor, where "0" counts as none,
// that is also open.
bool PlayerTaskData::NeedSortToTop() const {
    CORV_HOTFIX_HOOK(bool, "__PlayerTaskData__NeedSortToTop_Boolean__Delegate", this);
    const T_base_game_task* row = GameTaskRow(TaskID);
    if (!row || row->TASK_SORT == 0 || row->TYPE != MissionData::EXTENSION_TASK) return false;
    if (row->BEFORE_TASK_ID.empty() || row->BEFORE_TASK_ID == "0") return false;
    return IsLimit() == 1;
}

int32_t PlayerTaskData::OwnerKey(const void* record) {
    CORV_HOTFIX_HOOK(int32_t, "__PlayerTaskData__OwnerKey_Void_Int32__Delegate", nullptr, record);
    // Folded address: the same object gives the same key for its whole life.
    const auto v = reinterpret_cast<uintptr_t>(record);
    const auto k = int32_t(uint32_t(v ^ (v >> 32)));
    // Key 0 is kept for null: address 0x100000001 folds to 1 ^ 1 = 0 and so becomes 1.
    return record && k == 0 ? 1 : k;
}
