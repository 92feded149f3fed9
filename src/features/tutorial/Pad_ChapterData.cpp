#include "features/tutorial/Pad_ChapterData.h"

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_chapter_reward.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_ChapterData> kRegistration("Pad_ChapterData");
}

void Pad_ChapterData::BuildIndex() {
    indexed_ = true;
    ChapterTasks.clear();
    const T_base_chapter_rewardContainer* table = LoadConfigManager::ChapterRewardContainer;
    if (!table) {
        engine::LogWarning("Pad_ChapterData: no chapter-reward table, chapters stay empty");
        return;
    }
    for (const T_base_chapter_reward& row : table->list) ChapterTasks[row.CHAPTER_TYPE].push_back(row.TASK_ID);
}

void Pad_ChapterData::OnGetRewardInfo(const std::vector<std::pair<int32_t, int32_t>>& rewards) {
    CORV_HOTFIX_HOOK(void, "__Pad_ChapterData__OnGetRewardInfo_List_Void__Delegate", this, rewards);
    if (!indexed_) BuildIndex();
    for (const auto& [taskId, value] : rewards) Rewarded[taskId] = true;
}
