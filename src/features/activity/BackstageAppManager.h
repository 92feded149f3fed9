#pragma once
// The main screen's row of operator activity icons: fills the icons from each activity list,
// shows, hides and times them in a pass every 2 s, refreshes their red dots and runs the daily
// refresh of the festival data.
#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "features/activity/BackStageAppData.h"

class TimeAppIcon;
class UIGrid;

class BackstageAppManager : public engine::Behaviour {
public:
    // The row of the current main screen; none while no row lives.
    static BackstageAppManager* Instance();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    void SetData(const BackStageAppData::AppList* msgs);
    void RemoveApp(TimeAppIcon& app);
    void CheckAllSingleRed();
    static bool GetRedData(int32_t type);
    void Refresh();
    // One timing pass over the icons (the fixed step runs it when due).
    void TimePass();

    engine::Ref<engine::GameObject> TimeAppPrefab;
    engine::Ref<UIGrid> Grid;
    std::vector<engine::Ref<TimeAppIcon>> _appIcons;
    bool _first = true;
    bool _showFestival = true;
    bool _showFlashSale = true;
    float tm = 0;
    int32_t cnt = -1;

private:
    static engine::Routine dailyRefresh(engine::Ref<BackstageAppManager> self);
};
