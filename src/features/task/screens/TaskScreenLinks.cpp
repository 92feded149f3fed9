#include "features/task/screens/TaskScreenLinks.h"

#include "features/role/Pad_RoleInfoData.h"
#include "features/task/MissionData.h"
#include "features/stronger/BeStrongRed.h"
#include "features/task/screens/Pad_Task.h"
#include "features/task/screens/TaskScreenShared.h"
#include "features/task/screens/tempTask.h"
#include "common/TimerManager.h"
#include "session/GameSteps.h"
#include "uikit/UISprite.h"
#include "uikit/UILabel.h"
#include "world/player/AutoGameManager.h"

void InstallTaskScreenLinks() {
    // The auto-run driver follows every green go button of the line tab (4) or the daily tab (3)
    // of the task panel that shows, and closes all panels half a second after each.
    AutoGameCommand::LineTalkReward = [] {
        Pad_Task* task = Pad_Task::Instance();
        if (!task || !task->IsShow()) return;
        const int tab = task->CurrentToggleIndex;
        if (tab != 3 && tab != 4) return;
        const std::vector<engine::Ref<tempTask>> entries = tab == 4 ? task->GetZhiXian() : task->GetDailyTask();
        for (const engine::Ref<tempTask>& entry : entries) {
            if (!entry || !entry->GoBtnSp || entry->GoBtnSp->spriteName() != tempTask::kGreenSprite) continue;
            taskscreens::RunFirstLink(entry->GoBtnLab);
            TimerManager::Main().doOnce(500, common::Action([] {
                if (GameSteps* steps = GameSteps::Current()) steps->CloseAllUIPanel();
            }));
        }
    };
    MissionLinks::StrongShowList = [] { return Pad_RoleInfoData::Instance().StrongRed.GetShowList(); };
}
