#pragma once
// The hero-trial panel: one tab per trial type, each a recycling tower of five floor items
// (cleared, next, locked), the entries left and the buy button, the achievement page, and the
// sweep, log and mystery-task sub-panels.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/boss/views/EnterInstanceWait.h"
#include "ui/PadBase.h"

class TargetAchivement;
class UIGrid;
class UILabel;
class UIPanel;
class UISprite;
class UITexture;
class UIToggle;
class UIWrapContent;
class GuiBagItem;
struct T_base_daily_task;
class PlayerTaskData;

// One floor item's parts, found by child name; a tap on the door reports the item's floor.
class Tower : public engine::Behaviour {
public:
    engine::Ref<UILabel> LvlLimit, Floor;
    engine::Ref<UISprite> Bg, Candle, Door;
    engine::Ref<engine::GameObject> DoorEffect;
    void Init(engine::Ref<engine::GameObject> go, std::function<void(int)> onEnter);
};

class Pad_HeroTest : public PadBase {
public:
    // The floor items of one type and its floor bookkeeping.
    struct TowerData {
        std::vector<engine::Ref<engine::GameObject>> Towers;
        int32_t CurLastTower = 0;
        int32_t CurFloor = 0;
        int32_t CurSelectFloor = 0;
    };
    static constexpr int kTypeGroup = 10, kSaoDangTypeGroup = 20, kSaoDangTabGroup = 19, kFloorGroup = 0;
    static constexpr int kItemsPerType = 5;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void Update() override;
    void RefreshCurPadGoldAndItem() override;

    // ---- main view ----
    void OnChangeToggleValue();
    void OnClickEnterTower(int floor);
    void OnUpdateItem(engine::Ref<engine::GameObject> go, int index, int realIndex);
    void OnUpdateItem(engine::Ref<engine::GameObject> go, int index, int realIndex, int type);
    void UpdateSelect();
    void SelectTower(engine::Ref<engine::GameObject> go);
    void OnClickAddBtn();
    void OnClickOpenTargetAchivement();
    void UpdateAchivementRed();
    void UpdateData(int type);
    void UpdateLefttime();
    void UpdateTowerFloor(int type);
    void InitTower(int type);
    void CheckTowerState(engine::Ref<engine::GameObject> go, int type);
    void UpdateTower();

    // ---- sweep, log and mystery sub-panels ----
    void OpenSaoDangPanel(int index);
    void CloseSaoDangPanel();
    void OnChangeSaoDangNpc();
    void OnClickSaoDangFloor();
    void OnClickSaoDang();
    void OnChangeSaodangToggle();
    void UpdateSaoDangFloor(int type);
    void OpenLogPanel();
    void CloseLogPanel();
    void UpdateLog();
    void OpenMysteryPanel();
    void CloseMysteryPanel();
    bool HaveMysteryTask() const;
    void UpdateTaskAndReward();
    static std::string GetTaskTarget(const T_base_daily_task& data, const PlayerTaskData& task);
    void OnClickHeroMystery();
    // The map of the mystery realm for a level: the last LEVEL_MAP entry whose level is reached
    // (or negative); 0 when none.
    static int32_t MysteryMapFor(const std::string& levelMap, int64_t level);

    // ---- set by the template ----
    engine::Ref<UITexture> Bg;
    std::vector<engine::Ref<engine::GameObject>> TowerItems;  // five per type, in type order
    std::vector<engine::Ref<UIToggle>> ChinaGovVerToggles;
    std::vector<engine::Ref<UIWrapContent>> WrapContent;
    std::vector<engine::Ref<UIPanel>> panel;
    engine::Ref<engine::Transform> Arrow;
    engine::Ref<engine::GameObject> ModelParent, Tower_;
    engine::Ref<UILabel> LefttimeLab;
    engine::Ref<TargetAchivement> TargetAchivement_;
    engine::Ref<engine::GameObject> AchivementRed;
    std::vector<engine::Ref<UILabel>> NpcName, ChinaGovVerNpcName;
    engine::Ref<UILabel> DesLab, TargetLab, Log, Mijing, SaodangBtnLab, FightBtnLab;
    // sweep
    engine::Ref<engine::GameObject> SaoDangPanel, SaodangGo;
    std::vector<engine::Ref<UIToggle>> SaoDangToggles;
    std::vector<engine::Ref<UILabel>> SaodangLabs, SaoDangNpc;
    engine::Ref<UILabel> SDLefttime, SaoDangTitle, SaodangBtnLab2, SaoDangTip, SaoDangLeftTog2;
    engine::Ref<UIToggle> tempTog, SaoDangTog;
    engine::Ref<UIGrid> SDGrid;
    // log
    engine::Ref<engine::GameObject> LogPanel;
    std::vector<engine::Ref<UILabel>> MyLog, ClanLog, ServerLog, LogNpc;
    engine::Ref<UILabel> LogBigTitle, LogTitle;
    // mystery
    engine::Ref<engine::GameObject> MysteryPanel;
    engine::Ref<UILabel> MysteryTask, MysteryTitle, MysteryBtnLab, MysteryTaskTip, MysteryTaskTip1;
    engine::Ref<UIGrid> MysterGrid;
    engine::Ref<GuiBagItem> tempBagItem;

    // ---- state ----
    std::vector<TowerData> Towers;
    std::vector<bool> _reset;
    // Per type: its floor list was laid out again after the list's own first layout.
    std::vector<bool> _laidAfterStart;
    bool _firstShow = true;
    int _curType = 1;
    int _curSaoDangType = 1;
    std::vector<engine::Ref<UIToggle>> SDFloorList;
    std::vector<int32_t> _saoDangCache;
    // The floor doors wait for the server's answer to an entry: one at a time, and a wait that ends.
    EnterInstanceWait enterWait;

private:
    TowerData* Data(int type);
    // Sends a floor's entry unless one already waits; the tapped door greys meanwhile.
    void EnterHero(int32_t heroId, int floor);
};
