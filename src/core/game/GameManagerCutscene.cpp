// The cutscene manager is a component of the game manager's root (the first scene's); it lives
// for the whole process, so the accessor needs no lookup.
#include "core/game/GameManager.h"
#include "hotfix/Hook.h"

#include "world/effects/timeline/TimelineManager.h"

TimelineManager* GameManager::Cutscenemgr() {
    CORV_HOTFIX_HOOK(TimelineManager*, "__GameManager__get_Cutscenemgr_TimelineManager__Delegate", nullptr);
    return TimelineManager::Instance();
}
