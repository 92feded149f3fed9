#include "session/GameSteps.h"

#include "hotfix/Hook.h"
#include "session/GameServices.h"

GameSteps* GameSteps::Current() {
    CORV_HOTFIX_HOOK(GameSteps*, "__GameSteps__Current_GameSteps__Delegate", nullptr);
    return GameServices::GameStep;
}
