#pragma once
// The game-step machine as the layers below start-up see it: the current step and state, the
// step change, the panel closing and the map-change-over callbacks. The step manager derives
// from this class; the game manager owns it (GameServices::GameStep).
#include <functional>
#include <memory>

#include "hotfix/Hook.h"
#include "session/GameStepInfo.h"
#include "session/GameStepStateParam.h"

namespace engine {
class Texture2D;
}

class GameSteps {
public:
    using MapChangeOver = std::function<void(int mapID)>;

    virtual ~GameSteps() = default;

    // The step machine of the running game manager, or null.
    static GameSteps* Current();

    eGameStepState CurGameStepState = eGameStepState::Update;
    // Changed only by the stable states on entry: during a transition it names the step left.
    eGameStep CurGameStep = eGameStep::UpdateStep;
    eGameStep PreGameStep = eGameStep::UpdateStep;

    bool DyLoginBgLoadOver = false;
    std::shared_ptr<engine::Texture2D> DyLoginFirstFram;

    // Asks for a change to the target step; a refused change does nothing and keeps param.
    virtual void ChangeGameStep(eGameStep step, std::shared_ptr<GameStepStateParam> param) = 0;
    void ChangeGameStep(eGameStep step) {
        CORV_HOTFIX_HOOK(void, "__GameSteps__ChangeGameStep_Object_Void__Delegate", this, step);
        ChangeGameStep(step, EmptyGameStepStatParams::Allocate());
    }
    virtual void SetMapChangeOverCallBack(MapChangeOver callback) = 0;
    virtual void CloseAllUIPanel() = 0;

protected:
    GameSteps() = default;
};
