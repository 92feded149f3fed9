/*
 * Default behaviour shared by the step states: every transition is allowed, and Execute and Exit
 * do nothing of their own.
 */
#include "core/game/GameStepStateBase.h"

#include "hotfix/Hook.h"
#include "session/GameStepStateParam.h"

bool GameStepStateBase::CheckTransition() {
    CORV_HOTFIX_HOOK(bool, "__GameStepStateBase__CheckTransition_Boolean__Delegate", this);
    return true;
}

void GameStepStateBase::Enter() {
    CORV_HOTFIX_HOOK(void, "__GameStepStateBase__Enter_Void__Delegate", this);
    // Null or another parameter type fails the cast, so a state with its own parameter type
    // releases that itself.
    if (auto* p = dynamic_cast<EmptyGameStepStatParams*>(baseparam.get())) EmptyGameStepStatParams::Release(p);
}

void GameStepStateBase::Execute() { CORV_HOTFIX_HOOK(void, "__GameStepStateBase__Execute_Void__Delegate", this); }
void GameStepStateBase::Exit() { CORV_HOTFIX_HOOK(void, "__GameStepStateBase__Exit_Void__Delegate", this); }
