#pragma once
// The chapter data (the registry's "Pad_ChapterData"): the task range of every chapter of the
// chapter-reward table and, for each chapter's reward point (its row whose CHAPTER_SCHEDULE
// is "100"), whether its reward has been taken.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ui/MainGuiEvents.h"
#include "ui/PadData_base.h"

class Pad_ChapterData : public PadData_base {
public:
    // A chapter's task range: lowest and highest TASK_ID of its rows.
    struct TaskRange {
        int32_t x = 0, y = 0;
    };

    Pad_ChapterData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    // The rewards taken at login (task id, value pairs; the value is not read): builds the
    // index on the first call, then marks each listed task as taken.
    void OnGetRewardInfo(const std::vector<std::pair<int32_t, int32_t>>& rewards);
    // Whether the chapters have anything to show for the current main task.
    bool CheckShow();
    // A claim answer: stores the state of a reward point and tells the chapter panel and the
    // main screen.
    void UpdateAward(int32_t taskid, int32_t status);

    // Reward point TASK_ID -> state (0 not taken, 1 taken, else as the server says).
    std::map<int32_t, int32_t> rewardPoint;
    // CHAPTER_TYPE -> task range; absent until the first OnGetRewardInfo.
    std::optional<std::map<int32_t, TaskRange>> chapterIndex;
    int32_t MaxTaskId = 0;

    static constexpr int kUpdataAward = 40236;
    static constexpr auto kUpdateChapterAward = MainGuiEvents::UpdateChapterAward;
};

struct T_base_chapter_reward;
class PlayerTaskData;

// What the chapter panel and the main screen's chapter widget share: the current main task
// and the chapter row it stands in.
namespace chapterview {
// The main task's id when the task data has one (task set to a copy of it), else `kept` while
// it is not 0, else the task data's GameTaskID, else the role's current mission; 0 with
// errorText logged.
int32_t CurrentMainTaskId(int32_t kept, std::optional<PlayerTaskData>* task, const char* errorText);
// The first row in table order whose TASK_ID is at least taskId, else the last row; nullptr
// for an empty or missing table.
const T_base_chapter_reward* RowOfTask(int32_t taskId);
}  // namespace chapterview
