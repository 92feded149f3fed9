#pragma once
// The step states other than the map-to-map change: the four stable states mark their step
// as current on entry; the transition states load the next step's scene and then switch to
// its stable state; the back steps from the map tear the map step down first.
#include "core/game/GameStepStateBase.h"
#include "engine/object/Routine.h"

class GameUpdateState : public GameStepStateBase {
public:
    void Enter() override;
};

class GameUpdateToLoginState : public GameStepStateBase {
public:
    void Enter() override;
};

class GameUpdateToCharbuilderState : public GameStepStateBase {
public:
    void Enter() override;
};

class GameLoginState : public GameStepStateBase {
public:
    void Enter() override;
    void Exit() override;
};

class GameLoginToLoginState : public GameStepStateBase {
public:
    void Enter() override;
};

class GameLoginToUpdateState : public GameStepStateBase {
public:
    void Enter() override;
};

class GameLoginToCharBuilderState : public GameStepStateBase {
public:
    void Enter() override;
};

class GameCharbuilderState : public GameStepStateBase {
public:
    void Enter() override;
    void Exit() override;
};

class GameCharbuilderToLoginState : public GameStepStateBase {
public:
    void Enter() override;
    void Exit() override;
};

class GameCharbuilderToMapState : public GameStepStateBase {
public:
    // Frames since entry.
    int timeStep = 0;
    void Enter() override;
    void Execute() override;
    void Exit() override;
};

class GameCharbuilderToUpdateState : public GameStepStateBase {
public:
    void Enter() override;
};

class GameMapState : public GameStepStateBase {
public:
    void Enter() override;
};

class GameMapToCharbuilderState : public GameStepStateBase {
public:
    void Enter() override;
    static void EnterCharbuilderStep();
    static engine::Routine enterCharbuilder();
};

class GameMapToLoginState : public GameStepStateBase {
public:
    void Enter() override;
    void Exit() override;
    static void EnterLoginStep();
    static engine::Routine enterLogin();
};

class GameMapToUpdateState : public GameStepStateBase {
public:
    void Enter() override;
    static void EnterUpdateStep();
    static engine::Routine enterUpdate();
};
