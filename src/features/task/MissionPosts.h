#pragma once
// The UI messages the task data posts: the NPC dialog, the task track (whole or the parts named
// by the change flags), the task panel, the entrust page and the screen effects.
#include <cstdint>
#include <functional>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "ui/MainGuiEvents.h"
#include "ui/PadConst.h"

namespace missionposts {

enum : uint16_t {
    ShowPadNpc = 39008,
    ShowPadElfPredict = 39043,
    TaskUpdateData = 39268,
    TaskUpdateDailyData = 39269,
    TaskRefreshEntrustData = 39272,
    ShowEffect = 39974,
    CardUpdateTogData = 40253,
};
// The main screen's, as it declares them.
inline constexpr auto CheckLevelOrMission = MainGuiEvents::CheckLevelOrMission;
inline constexpr auto SetTaskData = MainGuiEvents::SetTaskData;
inline constexpr auto SetTaskDataPartial = MainGuiEvents::SetTaskDataPartial;
inline constexpr auto SetCollectBar = MainGuiEvents::SetCollectBar;
inline constexpr auto UpdateTanBaoTip = MainGuiEvents::UpdateTanBaoTip;
inline constexpr auto PlayMissonCompleteEffect = MainGuiEvents::PlayMissonCompleteEffect;
inline constexpr auto SendCheckRedMsg = MainGuiEvents::SendCheckRedMsg;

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
