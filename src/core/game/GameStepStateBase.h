#pragma once
// Base of the step states: the default Enter gives an empty parameter back to its pool.
#include "common/IStateMachine.h"
#include "session/GameStepInfo.h"

class GameStepManager;

class GameStepStateBase : public common::IState<GameStepManager, eGameStepState> {
public:
    bool CheckTransition() override;
    void Enter() override;
    void Execute() override;
    void Exit() override;
};
