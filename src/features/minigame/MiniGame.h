#pragma once
// Base of the games played inside the elf panel: attempts per activation, a time limit counted
// down in unscaled time, the start of an attempt and its end. Submitting and running out of time
// share one path, so an attempt ends once. The games (exam, find the difference, puzzle) decide
// success and what follows.
#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class PadBase;
class UILabel;

class MiniGame : public engine::Behaviour {
public:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    virtual void InitWidgets() {}
    virtual void InitGameData();
    virtual void FinishGameEvent();
    virtual void FinishGame();
    virtual void StartGame(int time);
    void SetLeftTime(float time);

    // The panel the game plays in (template-set).
    engine::Ref<PadBase> Parent;
    // Attempts left, reset to Chance on each activation.
    int LeftChance = 0;
    int Chance = 2;
    float leftTime = 0;
    engine::Ref<UILabel> LeftTimeLab;
    bool IsGameing = false;
    // Milliseconds between a final result and closing the panel (common constant 1719).
    int GameDelayTime = 2500;
    bool HaveTimeLimit = true;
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
