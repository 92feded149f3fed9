// The cutscene manager is a component of the game manager's root (the first scene's); it lives
// for the whole process, so the accessor needs no lookup.
#include "core/game/GameManager.h"
#include "world/effects/timeline/TimelineManager.h"

TimelineManager* GameManager::Cutscenemgr() { return TimelineManager::Instance(); }
