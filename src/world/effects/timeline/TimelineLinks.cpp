// The hooks the cutscenes provide: the timeline talk pauses the playing cutscene, the debug key
// loads one, task triggers fill their timeline part, and a cutscene may forbid skills.
#include "world/effects/timeline/TimelineLinks.h"

#include "features/npc/pad_npc.h"
#include "ui/PadHost.h"
#include "world/effects/timeline/TaskTimeLineTrigger.h"
#include "world/effects/timeline/TimelineManager.h"
#include "world/entity/controller/BaseController.h"
#include "world/player/KeyBordInput.h"
#include "world/scene/TaskTrigger.h"
#include "features/tutorial/TutorialHooks.h"

void InstallTimelineLinks() {
    // A lesson of the guide resumes the cutscene, or ends its combo section after a fault.
    TutorialHooks::Get().comboResume = [] {
        if (TimelineManager* t = TimelineManager::Instance()) t->ComboResume();
    };
    TutorialHooks::Get().exceptOver = [] {
        if (TimelineManager* t = TimelineManager::Instance()) t->ExceptOver();
    };
    PadHost::PauseTimeline = [] {
        if (TimelineManager* t = TimelineManager::Instance()) t->Pause();
    };
    // The NPC dialog's OK goes on with the cut-scene its talk paused; a task's cut-scene keeps
    // the monsters in the dialog's view.
    pad_npc::ResumeTimeline = [] {
        if (TimelineManager* t = TimelineManager::Instance()) t->Resume();
    };
    pad_npc::PlaysTaskTimeline = [] {
        TimelineManager* t = TimelineManager::Instance();
        return t && t->IsTimeLineTask;
    };
    KeyBordInput::LoadTimeline = [](int timelineId) {
        if (TimelineManager* t = TimelineManager::Instance()) t->LoadTimeline(timelineId);
    };
    TaskTrigger::FillTimelineTrigger = &TaskTimeLineTrigger::Fill;
    WorldObjectHooks::TimelineForbidSkill = [] {
        TimelineManager* t = TimelineManager::Instance();
        return t && t->forbidSkill;
    };
}
