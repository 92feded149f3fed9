#pragma once
// The UI messages the task data posts: the NPC dialog, the task track (whole or the parts named
// by the change flags), the task panel, the entrust page and the screen effects.
#include <cstdint>
#include <functional>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "ui/PadConst.h"

namespace missionposts {

enum : uint16_t {
    ShowPadNpc = 39008,
    ShowPadElfPredict = 39043,
    CheckLevelOrMission = 39134,
    SetTaskData = 39136,
    SetTaskDataPartial = 39137,
    SetCollectBar = 39144,
    UpdateTanBaoTip = 39196,
    PlayMissonCompleteEffect = 39204,
    SendCheckRedMsg = 39206,
    TaskUpdateData = 39268,
    TaskUpdateDailyData = 39269,
    TaskRefreshEntrustData = 39272,
    ShowEffect = 39974,
    CardUpdateTogData = 40253,
};

// The whole track (its IsDoNext argument is false in every post of the task data).
inline void TaskData() { PostUi(SetTaskData, false); }
inline void TaskDataPartial(uint32_t flags) { PostUi(SetTaskDataPartial, false, flags); }
inline void NpcDialog(bool show) { PostUi(ShowPadNpc, show); }
inline void CompleteEffect() { PostUi(ShowEffect, std::string("任务完成"), true, false); }
inline void ElfPredictPanel(bool show, std::function<void()> action = {}) {
    PostUi(ShowPadElfPredict, show, false, std::move(action), PadConst::OpenUiType::OPENTYPE_DEFAULT);
}
inline void CollectBar(std::string text, std::function<void()> action, int32_t itemId) {
    PostUi(SetCollectBar, 2.7f, std::move(text), std::move(action), std::to_string(itemId));
}

}  // namespace missionposts
