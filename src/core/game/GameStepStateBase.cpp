#include "core/game/GameStepStateBase.h"

#include "session/GameStepStateParam.h"

bool GameStepStateBase::CheckTransition() { return true; }

void GameStepStateBase::Enter() {
    if (auto* p = dynamic_cast<EmptyGameStepStatParams*>(baseparam.get())) EmptyGameStepStatParams::Release(p);
}

void GameStepStateBase::Execute() {}
void GameStepStateBase::Exit() {}
