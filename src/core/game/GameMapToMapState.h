#pragma once
// The change from map to map (also the first map after the role step, a re-entry of the same
// map and every instance entry or exit): over several frames it clears the old map, loads the
// new one while the loading screen shows progress, places the main player and asks the server
// for the objects around it. The progress counter reaches 14 in the routine's last part; the
// next Execute then hands over to the stable map state.
#include <cstdint>
#include <vector>

#include "core/game/GameStepStateBase.h"
#include "engine/object/Routine.h"
#include "hotfix/Hook.h"

struct PlayerMapInfo;

class GameMapToMapState : public GameStepStateBase {
public:
    static constexpr int kStepsDone = 14;

    int targetMapId = 0;
    int preMapId = 0;
    bool hideLoading = false;
    int changeMapStep = 0;
    int oldMapid = 0;
    bool landresChange = false;
    std::vector<int> allLookatMap{53000, 53001, 53002};

    void Enter() override;
    void Execute() override;
    void Exit() override;

    engine::Routine changeMap();
    void AddStep(int num) {
        CORV_HOTFIX_HOOK(void, "__GameMapToMapState__AddStep_Int32_Void__Delegate", this, num);
        changeMapStep += num;
    }
    void CheckEntryOtherMap();
    // The end of a change: the way back into an activity, or else the rest of the map entry.
    void DoExitBattleHandler(const PlayerMapInfo& msg);
    // The request back into the activity the role left at login (the end of a change also takes
    // the tower instance); true when one was sent.
    bool ExitBattleHandler(int32_t battleType);
    // Underground-boss maps open the instance guide's battle view, other big maps restore the
    // main screen; always true.
    bool DoDigongBoss(int32_t mapId);
    // The main screen's open-world restore steps.
    static void DoAct4();
    static void DoAct5();
    void MajorEnterNewMap(int mapid);
    void SetSceneMountState();
    // A small random step after entering one of the maps of the general value "entrymapcanmove",
    // sent as a joystick move; a mounted player gets off first.
    void EntryMapToSmallMove(int mapid);
    bool InLookatMap() const;
    void CreatTerrainDynamicObject();
    void ShowSameMapChanegeEffect();
    void CheckFishZone();
    void CheckCanShowJoystick(int mapid);
    // The left map's link opens for a role above level 30, and for the maps constant 78 lists.
    void OpenOldMapLinks();

private:
    engine::RoutineHandle routine_;
};
