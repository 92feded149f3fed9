#pragma once
// The instance guide's page in a cross-server boss room: the room's bosses with their level and
// a countdown to spawning or revival (a click walks to a boss and on to the next one until one is
// up), the clock to today's end, and notices: the server's transfer notice, the time left to
// enter and the last 30 seconds.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "features/trial/views/GS_CrossPage.h"
#include "hotfix/Hook.h"

struct T_base_scene_monster;
class TempCrossBoss;

class GS_CrossBoss : public GS_CrossPage, public GS_CrossBossCalls {
public:
    static constexpr int32_t kActivity = 93;
    static constexpr float kTransTipSeconds = 3;

    void Awake() override;
    void Update() override;
    void InitLanguage() override;

    // --- the guide's calls ---
    void Show(bool isshow, int32_t room) override;
    void UpdateData() override;
    void ShowTransTip(const std::string& content) override;
    void SetDisable(bool dis) override {
        CORV_HOTFIX_HOOK(void, "__GS_CrossBoss__SetDisable_Boolean_Void__Delegate", this, dis);
        SetDiable(dis);
    }

    void SearchNextBoss(int index);
    // The notice of this frame for the seconds left (empty: hidden); the transfer notice counts
    // down by dt.
    std::string NoticeText(float dt);

    int32_t RoomID = 1;
    engine::Ref<UIGrid> BossGrid;
    engine::Ref<TempCrossBoss> tempCrossBoss;
    std::vector<engine::Ref<TempCrossBoss>> _bossList;
    // The rows the last UpdateData filled for the room (hidden ones beyond are older rooms').
    size_t _filledRows = 0;
    TimeData _tempTime{0};
    int32_t _activeLast = 0, _enterCloseTime = 0;
    float _leftTransTime = 0;
    std::string _transTip;
    engine::Ref<UILabel> TipLab, LeaveBtnLab;
    bool _activityKnown = false;

protected:
    void ReadActivity() override;
};

class TempCrossBoss : public engine::Behaviour {
public:
    void Awake() override;
    void Update() override;
    void SetInfo(int32_t monid, int32_t time, int32_t index);
    void OnClickBoss(engine::Ref<engine::GameObject> go);
    // The map of a cross-server room from the boss activity's MAP_ID_MULT; 0 when the room or
    // its map is not configured.
    static int32_t RoomMap(int32_t room);

    engine::Ref<GS_CrossBoss> Parent;
    engine::Ref<UILabel> Name, Lvl, TimeLab;
    engine::Ref<engine::GameObject> Bg;
    TimeData _timeData{0};
    int32_t _refreshtime = 0, _reviveTime = 0;
    TimeData _reviveTimeData{0};
    const T_base_scene_monster* Config = nullptr;
    engine::Vector2 BossPos{0, 0};
    bool _isDie = false;
    int32_t _index = 0;

private:
    void ShowCountdown(int32_t left, TimeData& data);
};
