#pragma once
// The instance guide's page inside a Fuyin forbidden land: the land's bosses as rows, the time
// left as energy and a clock, the countdown to the collect monster's next refresh, a horn line
// for timed notices, the panel that buys more time, two tabs, help lines and the exit. The
// server's end of the stay shows a five-second notice, then the result page takes over.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/TimeData.h"
#include "engine/object/Ref.h"
#include "features/boss/views/ZldtBossListCalls.h"
#include "features/instance/guide/CopyGuidePageCalls.h"
#include "protocol/proto/battle_result.pb.h"
#include "ui/PageBase.h"

class GuiBagItem;
class TempZldtBoss;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIWidget;
namespace engine {
class GameObject;
}

class GS_FuyinJindi : public PageBase, public GS_FuyinJindiCalls, public ZldtBossListCalls {
public:
    // The tab toggles' group; the energy shown as full; the diamonds a missing item costs.
    static constexpr int kTabGroup = 57;
    static constexpr int32_t kMaxEnergy = 100, kItemPrice = 50;
    // The energy whose first reach (falling) announces the end, and how long horns last.
    static constexpr int32_t kWillEndEnergy = 20;
    static constexpr float kHornSeconds = 5;

    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void InitLanguage() override;

    // --- the guide's calls ---
    void Show(bool isshow, int32_t mapid, int32_t endtime) override;
    void UpdateData() override;
    void StartEnd(const Com::Message::S_BATTLE_RESULT& battle) override;
    void ShowHorn(const std::string& content, float time, std::function<void()> action) override;
    void SetEndTime(int32_t endtime) override;
    void SetDisable(bool dis) override;
    bool IsFinish() override;
    void SearchNextBoss(int index) override;

    void UpdateEnergy();
    void UpdateRefreshTime();
    // Energy points for seconds left at seconds per point (a remainder adds one); 0 (logged) for
    // a missing or non-positive rate.
    static int32_t EnergyOf(int64_t secondsLeft, int32_t secondsPerPoint);

    // --- bound in the template ---
    void OnClickAddTimeBtn();
    void OpenTipPanel();
    void OnClickMinus();
    void OnClickAdd();
    void OnClickConfirm();
    void OnClickCancel();
    void OnClickExit();
    void OnChangeToggleValue();
    void UpdateCost();

    engine::Ref<UIWidget> LeftTogWgt;
    engine::Ref<engine::GameObject> Info;
    engine::Ref<UIGrid> BossGrid;
    engine::Ref<TempZldtBoss> tempZldtBoss;
    engine::Ref<UILabel> EnergyLab;
    engine::Ref<UIProgressBar> EnergyPro;
    engine::Ref<UILabel> TimeLab, RefreshTime;
    engine::Ref<engine::GameObject> Horn;
    engine::Ref<UILabel> HornCont;
    engine::Ref<engine::GameObject> TogGo1, TogGo2, TipPanel;
    engine::Ref<UILabel> InputLab;
    engine::Ref<GuiBagItem> TipItem;
    engine::Ref<UILabel> TipDiamond, TogLab1, TogLab2, LeaveBtnLab;
    std::vector<engine::Ref<UILabel>> Tips;

    // --- state ---
    Com::Message::S_BATTLE_RESULT _battle;
    int32_t MapID = 1;
    std::vector<engine::Ref<TempZldtBoss>> _bossList;
    // The rows the last UpdateData filled for the land (hidden ones beyond are older lands').
    size_t _filledRows = 0;
    int32_t _maxEnergy = kMaxEnergy;
    int32_t _curEnergy = 0;
    TimeData _timeData{0};
    int32_t _endTime = 0, _timeOffset = 0, _nextCountTime = 0;
    bool _isInRefresh = false;
    std::function<void()> _hornAction;
    std::string _content;
    float _hornEndTime = 0;
    int32_t _buynum = 1, _buyunit = 100;
    bool movedForNotch = false;
    bool rateMissingLogged = false;

private:
    void HandOver();
    void RunHorn(float dt);
};
