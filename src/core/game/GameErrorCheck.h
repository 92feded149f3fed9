#pragma once
// The load-error watchdog: waits that have no failure reply of their own (role data, the
// enter-map answer, a map load) register a time-out; when one runs out the game error dialog
// of the loading screen offers going back to the role step or, while allowed, waiting on.
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "session/GameErrorData.h"
#include "engine/object/Behaviour.h"
#include "session/GameErrorWatch.h"

class GameErrorCheck : public GameErrorWatch {
public:
    GameErrorCheck();
    ~GameErrorCheck() override;

    // The watchdog; added to the game manager's object when none exists yet (null without
    // a game manager).
    static GameErrorCheck* Instance();
    // Without creating one.
    static GameErrorCheck* instance();

    bool isShowGameError = false;
    GameErrorData* currGameErrorData = nullptr;
    float LastTime = 0;
    std::vector<GameEoorrEnum> allShowGameErrorPad;

    void RegisterGameErrorEvent(GameEoorrEnum gameEoorrEnum, std::string titleName, std::string descName,
                                float sustainTime, bool isHasContinue) override;
    void UnregisterGameErrorEvent(GameEoorrEnum gameEoorrEnum) override;
    bool IsRegistered(GameEoorrEnum kind) const;
    const GameErrorData* Registered(GameEoorrEnum kind) const;
    void GameBack();
    void GameContinue();

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ShowError(GameErrorData& data);
    // Registration order is the order the checks visit.
    common::OrderedMap<GameEoorrEnum, GameErrorData*> AllGameError;
};
