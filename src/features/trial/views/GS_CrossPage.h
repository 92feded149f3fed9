#pragma once
// What the cross-server guide pages (the single match, the boss rooms) and the guild feast page
// share: today's activity end from their daily-activity row and the clock to it, the notice
// strip, the info block the photo mode hides, the exit confirmation, the two tabs and pooled
// rows that are hidden, never destroyed.
#include <cstdint>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "common/TimeData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "hotfix/Hook.h"
#include "ui/PageBase.h"

struct T_base_daily_activity;
class UIGrid;
class UILabel;
class UIWidget;

class GS_CrossPage : public PageBase {
public:
    // The tab toggles' group; the seconds before the end from which the end notice shows.
    static constexpr int kTabGroup = 55;
    static constexpr int32_t kEndNoticeSeconds = 30;

    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // The Unix seconds of today's (server date) hour:minute on the device's clock, as the server
    // seconds count.
    int32_t EndOfToday(int32_t hour, int32_t minute) const;
    // The page's daily-activity row, or none (logged once by the caller's rule).
    static const T_base_daily_activity* Activity(int32_t id);
    // Refreshes _timeOffset and the time label; the page's own notice rule follows.
    void TickClock();

    void ShowHorn(bool isshow, const std::string& content);
    void SetDiable(bool dis);
    void OnClickExit();
    void OnChangeToggleValue();

    // Grows `pool` with clones of `temp` under `grid` until it holds n rows.
    template <class Row, class Make>
    void GrowPool(std::vector<Row>& pool, size_t n, const engine::Ref<engine::GameObject>& temp,
                  const engine::Ref<engine::Transform>& under, Make make) {
        while (pool.size() < n && temp && under) {
            engine::Ref<engine::GameObject> go = engine::Instantiate(temp, under);
            if (!go) break;
            go->SetName(temp->name() + std::to_string(pool.size()));
            pool.push_back(make(go));
        }
    }

    engine::Ref<UIWidget> LeftTogWgt;
    engine::Ref<engine::GameObject> Info;
    engine::Ref<UILabel> TimeLab;
    engine::Ref<engine::GameObject> Horn;
    engine::Ref<UILabel> HornCont;
    engine::Ref<engine::GameObject> TogGo1, TogGo2;
    engine::Ref<UILabel> TogLab1, TogLab2;

    common::DateTime startTime;
    TimeData _timeData{0};
    int32_t _endTime = 0;
    int32_t _timeOffset = 0;
    bool movedForNotch = false;

protected:
    // The page's daily activity (its END_HOUR and END_MIN end the clock); read each time the page
    // is enabled.
    virtual void ReadActivity() { CORV_HOTFIX_HOOK(void, "__GS_CrossPage__ReadActivity_Void__Delegate", this); }
};
