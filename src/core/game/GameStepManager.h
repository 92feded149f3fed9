#pragma once
// The game-step machine: four steps, a state object per stable and transition state, and the
// per-step transition table that turns a requested step into a transition state or refuses
// it. Also the services several states share (panel closing, old-map clearing, the map-step
// teardown, the map-change-over callbacks, the first-entry requests, the login background).
// Main thread only. Reached through GameManager::GameStep; the layers below see it as GameSteps.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/IStateMachine.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"
#include "session/GameStepInfo.h"
#include "session/GameStepStateParam.h"
#include "session/GameSteps.h"

namespace engine {
class Behaviour;
class Texture2D;
}  // namespace engine

class GameStepStateBase;

class GameStepManager : public GameSteps {
public:
    using StateMachine = common::IStateMachine<GameStepManager, eGameStepState>;

    // State Update, step UpdateStep, the machine built and started; krell runs the routines.
    explicit GameStepManager(engine::Behaviour* krell);
    ~GameStepManager() override;
    GameStepManager(const GameStepManager&) = delete;
    GameStepManager& operator=(const GameStepManager&) = delete;

    // The step manager of the running game manager, or null.
    static GameStepManager* Current();

    engine::Ref<engine::Behaviour> Krell;

    void IniFSM();
    // Asks for a change to the target step; a refused change does nothing and keeps param.
    void ChangeGameStep(eGameStep step, std::shared_ptr<GameStepStateParam> param) override;
    void ChangeGameStep(eGameStep step) {
        CORV_HOTFIX_HOOK(void, "__GameStepManager__ChangeGameStep_Object_Void__Delegate", this, step);
        ChangeGameStep(step, EmptyGameStepStatParams::Allocate());
    }
    // Switches to a state directly (the transition states reach their stable state so).
    void ChangeState(eGameStepState stepstate, std::shared_ptr<GameStepStateParam> param);
    bool CheckCanTransition(GameStepStateBase& state);
    void SetGameStep(eGameStep step);
    bool IsFirstTimeInMap() const;
    // One step of the machine: the current state's Execute.
    void Update();
    void Clear();
    // The state object of an id, or null (tests and the map change).
    GameStepStateBase* GetState(eGameStepState id) const;

    void SetMapChangeOverCallBack(MapChangeOver callback) override;
    void TriggerMapChangeOverCallBack(int mapID);
    int MapChangeOverCallBackCount() const {
        CORV_HOTFIX_HOOK(int, "__GameStepManager__MapChangeOverCallBackCount_Int32__Delegate", this);
        return int(MapChangeOverCallBack.size());
    }
    void InitFirstEnterMapSceneOver(int TargetMapID);

    void CloseAllUIPanel() override;
    void ClearOldMapInfos(bool MapIDChanged);
    void UnLoadSceneRes(std::string_view sceneName);
    void UnLoadCurrentScene(int premapid, int newMapid);
    void UnloadAllScene();
    void ClearMemory_LowSystemMemorySize();
    // The teardown of the map step, run on Krell by the back states of the map step.
    engine::Routine BackFromMapStep(std::function<void()> clearDoneAct);
    // A point where the hot-fix scripts add their own disposal during the map teardown.
    void OnSystemDispos();
    void ChangeGameLoginStep();

    void CheckDownloadLoginBgSprites(std::function<void()> doneAct);
    engine::Routine DownLoadDyLoginSprites(std::function<void()> doneAct);
    void UnloadLoginBgSprites();

    // Runs fn once the state switch under way has finished (at once outside a switch): a
    // state's Exit that asks for another change must not nest inside the switch.
    void RunAfterSwitch(std::function<void()> fn);
    bool switching() const {
        CORV_HOTFIX_HOOK(bool, "__GameStepManager__switching_Boolean__Delegate", this);
        return switching_ > 0;
    }

    // Starts a routine on Krell; an empty handle when Krell is gone.
    engine::RoutineHandle StartRoutine(engine::Routine r);

private:
    std::unique_ptr<StateMachine> mStateMachine;
    std::vector<MapChangeOver> MapChangeOverCallBack;
    engine::RoutineHandle dyLoginRoutine_;
    int switching_ = 0;
    std::vector<std::function<void()>> afterSwitch_;
};
