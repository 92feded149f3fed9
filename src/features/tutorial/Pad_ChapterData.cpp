/*
 * Keeps the reward state of each chapter and works out where the main task stands in the chapter
 * table. OnGetRewardInfo must run first: it builds the index that CheckShow needs and the reward
 * points that UpdateAward changes. The chapterview functions read the task data and the table
 * directly, so they work without that index.
 */
#include "features/tutorial/Pad_ChapterData.h"

#include "common/CorvEventFrame/PostUi.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_chapter_reward.h"
#include "engine/Log.h"
#include "features/task/MissionData.h"
#include "features/role/RoleInfo.h"
#include "features/task/PlayerTaskData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {
const PadDataManager::Registration<Pad_ChapterData> kRegistration("Pad_ChapterData");
}

void Pad_ChapterData::OnGetRewardInfo(const std::vector<std::pair<int32_t, int32_t>>& rewards) {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterData__OnGetRewardInfo_List_Void__Delegate", this, rewards);
    if (!chapterIndex) {
        // Created before the table is looked up, so a missing table leaves an empty index and
        // later calls do not build again.
        chapterIndex.emplace();
        if (const T_base_chapter_rewardContainer* table = LoadConfigManager::ChapterRewardContainer) {
            for (const T_base_chapter_reward& row : table->list) {
                if (row.CHAPTER_SCHEDULE == "100") rewardPoint[row.TASK_ID] = 0;
                auto [it, added] = chapterIndex->try_emplace(row.CHAPTER_TYPE, TaskRange{row.TASK_ID, row.TASK_ID});
                // The first row of a type opens the range with its own id; later rows widen it.
                // Rows 12, 10 and 15 give 10 to 15.
                if (!added) {
                    if (row.TASK_ID < it->second.x) it->second.x = row.TASK_ID;
                    if (row.TASK_ID > it->second.y) it->second.y = row.TASK_ID;
                }
                // Ends as the id of the last row, which is the highest only if the table is sorted
                // by task.
                MaxTaskId = row.TASK_ID;
            }
        } else {
            engine::LogWarning("Pad_ChapterData: no chapter-reward table, the chapters stay empty");
        }
    }
    // Comes after the build, which sets reward points to 0 and would otherwise wipe these marks.
    for (const auto& reward : rewards) rewardPoint[reward.first] = 1;
}

bool Pad_ChapterData::CheckShow() {
    CORV_HOTFIX_HOOK(bool, "__Pad_ChapterData__CheckShow_Boolean__Delegate", this);
    const PlayerTaskData* main = MissionData::Instance().GetMainTask();
    if (!main || !chapterIndex) return false;
    const int32_t id = main->TaskID;
    for (const auto& [type, range] : *chapterIndex)
        if (range.x <= id && id <= range.y && MaxTaskId >= id) return true;
    // Outside the chapter ranges, one untaken reward is still enough to show the chapters.
    for (const auto& [task, state] : rewardPoint)
        if (state == 0) return true;
    return false;
}

// An unknown task adds no entry, yet both events are still posted.
void Pad_ChapterData::UpdateAward(int32_t taskid, int32_t status) {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterData__UpdateAward_Int32_Int32_Void__Delegate", this, taskid, status);
    if (auto it = rewardPoint.find(taskid); it != rewardPoint.end()) it->second = status;
    PostUi(kUpdataAward);
    PostUi(kUpdateChapterAward);
}

namespace chapterview {

int32_t CurrentMainTaskId(int32_t kept, std::optional<PlayerTaskData>* task, const char* errorText) {
    MissionData& missions = MissionData::Instance();
    if (PlayerTaskData* main = missions.GetMainTask(); main && main->TaskID != 0) {
        // Only this path writes the copy; the fallbacks below leave the caller's earlier task in
        // place.
        if (task) *task = *main;
        return main->TaskID;
    }
    if (kept != 0) return kept;
    if (missions.GameTaskID != 0) return missions.GameTaskID;
    if (const RoleInfo* role = PlayerManager::characterInfo; role && role->cur_mission_id != 0)
        return role->cur_mission_id;
    engine::LogError(errorText);
    return 0;
}

// With rows 10, 20 and 30, task 15 gives row 20 and task 35 gives row 30.
const T_base_chapter_reward* RowOfTask(int32_t taskId) {
    const T_base_chapter_rewardContainer* table = LoadConfigManager::ChapterRewardContainer;
    if (!table || table->list.empty()) return nullptr;
    for (const T_base_chapter_reward& row : table->list)
        if (row.TASK_ID >= taskId) return &row;
    return &table->list.back();
}

}  // namespace chapterview
