#pragma once
// The load-error watchdog as the layers below start-up use it: a wait that has no failure
// reply of its own registers a time-out and takes it back when its answer comes. The watchdog
// (in core) derives from this class and shows the error dialog when a time-out runs out.
#include <string>

#include "engine/object/Behaviour.h"
#include "session/GameErrorData.h"

class GameErrorWatch : public engine::Behaviour {
public:
    // The watchdog; the game manager adds one to its object when none exists yet (null without
    // a game manager).
    static GameErrorWatch* Instance();
    // Without creating one.
    static GameErrorWatch* instance();

    virtual void RegisterGameErrorEvent(GameEoorrEnum gameEoorrEnum, std::string titleName, std::string descName,
                                        float sustainTime, bool isHasContinue) = 0;
    virtual void UnregisterGameErrorEvent(GameEoorrEnum gameEoorrEnum) = 0;

protected:
    GameErrorWatch() = default;
    // The watchdog names itself while it lives (null: it is going).
    static void SetCurrent(GameErrorWatch* watch);
};
