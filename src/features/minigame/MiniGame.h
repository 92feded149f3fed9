#pragma once
// Base of the games played inside a panel. Partial: starting a game (running, its page shown,
// its time limit and one chance used); the mini-games complete the play, the result and the
// hand-in.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class PadBase;

class MiniGame : public engine::Behaviour {
public:
    virtual void StartGame(int time);

    // The panel the game plays in (template-set).
    engine::Ref<PadBase> Parent;
    bool IsRunning = false;
    // Seconds allowed; 0 for a game without a limit.
    int TimeLimit = 0;
    // Chances left; starting uses one.
    int Chances = 1;
    // Whether the game has a time limit.
    bool HasTimeLimit = true;
};

class Puzzle : public MiniGame {
public:
    void StartGame(int time) override;
};

class FindDifference : public MiniGame {
public:
    void StartGame(int time) override;
};

class Exam : public MiniGame {};
