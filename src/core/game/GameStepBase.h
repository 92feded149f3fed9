#pragma once
// The four steps: each answers which transition state leads to a target step (the rows of
// the transition table). The factory hands out one object per step.
#include "session/GameStepInfo.h"

class GameStepBase {
public:
    virtual ~GameStepBase() = default;
    // None when the change is refused, or for a target outside the four steps.
    virtual eGameStepState GetGameTransitionState(eGameStep nextStep) const;

protected:
    explicit GameStepBase(eGameStep row) : row_(row) {}

private:
    eGameStep row_;
};

class GameUpdateStep : public GameStepBase {
public:
    GameUpdateStep() : GameStepBase(eGameStep::UpdateStep) {}
};
class GameLoginStep : public GameStepBase {
public:
    GameLoginStep() : GameStepBase(eGameStep::LoginStep) {}
};
class GameCharBuilderStep : public GameStepBase {
public:
    GameCharBuilderStep() : GameStepBase(eGameStep::CharBuilder) {}
};
class GameMapStep : public GameStepBase {
public:
    GameMapStep() : GameStepBase(eGameStep::Map) {}
};

class GameStepFactory {
public:
    // Null (logged "GetGameStep Error" and the value) for a value outside the four steps.
    static GameStepBase* GetGameStep(eGameStep step);
};
