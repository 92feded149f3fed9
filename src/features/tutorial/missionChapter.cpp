/*
 * Updata refreshes the widget in a fixed order: it settles the current main task id, then the red
 * point, which compares against that id, and last the name and progress from the task's chapter
 * row.
 */
#include "features/tutorial/missionChapter.h"

#include <string>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_chapter_reward.h"
#include "config/tables/T_base_link.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/tutorial/Pad_ChapterData.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

CORV_TYPE(missionChapter, engine::Behaviour, engine::Field("missName", &missionChapter::missName),
          engine::Field("missProgress", &missionChapter::missProgress),
          engine::Field("redPoint", &missionChapter::redPoint));

void missionChapter::Updata() {
    CORV_HOTFIX_HOOK(void, "__missionChapter__Updata_Void__Delegate", this);
    // The stored id goes in and the result replaces it, so this must run before the two steps that
    // read MainTaskID.
    MainTaskID = chapterview::CurrentMainTaskId(MainTaskID, &currentMainTask, "无法获取主线任务ID missionChapter -> Updata");
    CheckRedPoint();
    // An empty table leaves the widget as it is.
    SetMiss(chapterview::RowOfTask(MainTaskID));
}

void missionChapter::CheckRedPoint() {
    CORV_HOTFIX_HOOK(void, "__missionChapter__CheckRedPoint_Void__Delegate", this);
    if (redPoint) redPoint->gameObject()->SetActive(CheckRedPointShow());
}

bool missionChapter::CheckRedPointShow() {
    CORV_HOTFIX_HOOK(bool, "__missionChapter__CheckRedPointShow_Boolean__Delegate", this);
    const auto* data = PadDataManager::Get<Pad_ChapterData>("Pad_ChapterData");
    if (!data) return false;
    // Only tasks before the current one count, and only in state 0. With MainTaskID 30 and states
    // 10:1, 20:0, 30:0, task 20 lights the point.
    for (const auto& [task, state] : data->rewardPoint)
        if (task < MainTaskID && state == 0) return true;
    return false;
}

void missionChapter::SetMiss(const T_base_chapter_reward* row) {
    CORV_HOTFIX_HOOK(void, "__missionChapter__SetMiss_T_base_chapter_reward_Void__Delegate", this, row);
    if (!row) return;
    // The name text is looked up by chapter type; type 3 reads "name_3".
    const std::string name = common::GameTexts::Language("chapter", "name_" + std::to_string(row->CHAPTER_TYPE));
    if (row->CHAPTER_LINK.empty()) {
        if (missName) missName->SetText(name);
    } else if (const auto* links = LoadConfigManager::LinkContainer) {
        // A link text that is no number names no row: the name stays.
        if (const T_base_link* link = links->Dic.Get(ExtensionMethods::ToInt(row->CHAPTER_LINK)); link && missName)
            missName->SetText(name + link->LINK);
    }
    if (missProgress) missProgress->SetText(row->CHAPTER_SCHEDULE + "%");
}
