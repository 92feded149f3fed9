#include "session/GameSteps.h"

#include "session/GameServices.h"

GameSteps* GameSteps::Current() { return GameServices::GameStep; }
