#pragma once
// The wing panel: the wing level and combat score, the model of the chosen wing look, the list of
// looks with wearing and taking off, the level-up sub-panel with its costs and gains, the tip of
// the summed wing attributes, and the orb page (eight orbs, level-up and bless), whose
// operations live in Pad_WingOrb.cpp. Everything shown comes from the wing data object and the
// wing tables; the wing replies redraw it through the panel's UI messages.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Ref.h"
#include "items/BagItemPtr.h"
#include "ui/PadBase.h"

class GuiBagItem;
class GuiModelBag;
class TempPro;
class TempWing;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITexture;
class UIToggle;
struct T_base_wing;
struct T_base_wing_ball_bless;

class Pad_Wing : public PadBase {
public:
    // Toggle groups of the left tabs, the orbs, the orb sub-page tabs and the look rows.
    static constexpr int kTabGroup = 20, kBallGroup = 21, kUpTabGroup = 22, kWingGroup = 23;
    // Bless rates are in tenths of a percent: this is a certain success.
    static constexpr int32_t kRateFull = 1000;

    Pad_Wing();
    ~Pad_Wing() override;

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void InitLanguage() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;

    // Handlers bound in the template.
    void OnChangeToggleValue();
    void OnChangeTempWing();
    void OnClickEquipWing();
    void OnClickUpgradeWing();
    void OnClickUpgradeFunBtn();
    void CloseUpgradeCostPanel();
    void OnClickOpenTip();
    // The orb page's handlers.
    void OnChangeWingProToggle();
    void OnChangeWingUpToggle();
    void OnClickUpLvlBtn();
    void OnClickBlessBtn();
    void OnChangeBlessTog();
    void OnChangeBlessInput();
    void OnClickBlessInputAdd();
    void OnClickBlessInputMinus();
    void OnClickBlessMask();
    void OnClickBlessProtect();

    // The tip rows' order: name length first, then the value in display units; 0 for a row that
    // is not one of the tip's.
    int SortFun(engine::Transform* t1, engine::Transform* t2) const;

    // --- bound in the template ---
    engine::Ref<UITexture> Bg;
    engine::Ref<UILabel> WingName;
    engine::Ref<UILabel> FightValue;
    std::vector<engine::Ref<UILabel>> WingProLvl;
    engine::Ref<engine::GameObject> WingTipMask;
    engine::Ref<engine::GameObject> WingTipPanel;
    engine::Ref<engine::GameObject> UpgradeBtnRed;
    engine::Ref<engine::GameObject> UpLvlRed;
    engine::Ref<engine::GameObject> BlessRed;
    std::vector<engine::Ref<engine::GameObject>> BallRed;
    engine::Ref<UILabel> UpgradeBtnLab;
    engine::Ref<GuiModelBag> Model;
    engine::Ref<engine::GameObject> EquipBtn;
    engine::Ref<UILabel> EquipBtnLab;
    engine::Ref<engine::GameObject> UpgradeObj;
    engine::Ref<engine::GameObject> BlessObj;
    engine::Ref<UIGrid> TipGrid;
    engine::Ref<UIScrollView> TipSv;
    engine::Ref<engine::GameObject> tempPro;
    engine::Ref<engine::GameObject> TipPanel;
    engine::Ref<UIGrid> WingGrid;
    engine::Ref<engine::GameObject> tempWing;
    std::vector<engine::Ref<UISprite>> UpLvlPro;
    std::vector<engine::Ref<UILabel>> UpLvlProName;
    std::vector<engine::Ref<UILabel>> UpLvlProValue;
    engine::Ref<UILabel> UpLvlTitle;
    std::vector<engine::Ref<GuiBagItem>> UplvlCostItem;
    engine::Ref<UILabel> UpLvlLimit;
    engine::Ref<engine::GameObject> UpLvlCostObj;
    engine::Ref<engine::GameObject> UpLvlMaxPic;
    engine::Ref<UIScrollView> UpLvlSv;
    engine::Ref<UILabel> BlessTitle;
    engine::Ref<UILabel> BlessRate;
    engine::Ref<UILabel> BlessProName;
    engine::Ref<UILabel> BlessProValue;
    std::vector<engine::Ref<GuiBagItem>> BlessCosts;
    engine::Ref<UILabel> BlessInput;
    engine::Ref<UILabel> BlessProtect;
    engine::Ref<UILabel> BlessDes;
    engine::Ref<UIToggle> BlessTog;
    engine::Ref<engine::GameObject> BlessMaxPic;
    engine::Ref<engine::GameObject> BlessCost;
    engine::Ref<engine::GameObject> BlessMask;
    engine::Ref<engine::GameObject> UpgradeCostPanel;
    engine::Ref<UILabel> UpgradeCurLvl;
    engine::Ref<UILabel> UpgradeNextLvl;
    engine::Ref<UILabel> UpgradeMaxLvl;
    engine::Ref<UILabel> UpgradeCond;
    std::vector<engine::Ref<UISprite>> UpgradePro;
    std::vector<engine::Ref<UILabel>> UpgradeProName;
    std::vector<engine::Ref<UILabel>> UpgradeProValue;
    std::vector<engine::Ref<UILabel>> UpgradeProNext;
    engine::Ref<UIGrid> UpgradeCostGrid;
    engine::Ref<UILabel> UpgradeDes;
    engine::Ref<engine::GameObject> UpgradeMaxPic;
    engine::Ref<engine::GameObject> UpgradeCost;
    engine::Ref<GuiBagItem> tempBagitem;
    std::vector<engine::Ref<UILabel>> TogLab;
    std::vector<engine::Ref<UILabel>> UpTogLab;
    engine::Ref<UILabel> FightTitleLab;
    engine::Ref<UILabel> WingTipTitle;
    engine::Ref<UILabel> UpLvlCostLab;
    engine::Ref<UILabel> UpLvlBtnLab;
    engine::Ref<UILabel> UpgradeCostProTitleLab;
    engine::Ref<UILabel> UpgradeCostTitleLab;
    engine::Ref<UILabel> UpgradeCostLab;
    engine::Ref<UILabel> UpgradeCostBtnLab;
    engine::Ref<UILabel> BlessCostLab;
    engine::Ref<UILabel> BlessTipLab;
    engine::Ref<UILabel> BlessBtnLab;

    // --- view state ---
    BagItemPtr _tmpBi;
    int32_t _curWingBall = 1;
    int32_t _curWing = 1;
    int32_t notEnoughItemId = 0;
    int32_t _rateunit = 0;
    int32_t _ratebase = 0;
    int32_t _blessInputMax = 0;
    std::vector<std::unique_ptr<TempPro>> _proList;
    std::vector<std::unique_ptr<TempWing>> _wingList;
    std::vector<BagItemPtr> _costItems;

private:
    void UpdateData();
    void UpdateRed();
    bool UpdateWingRed();
    void UpdateFightValue();
    void InitTempWing();
    void UpdateWingList();
    void UpdateWingData();
    void UpdateWingUpgradeData();
    void UpdateUpgradeCostPanel();
    void UpdateTipPanel();
    void ShowUpgradeEffect();
    // The orb page (Pad_WingOrb.cpp).
    void UpdateBallData();
    void UpdateUpLvlData();
    void UpdateBlessData();
    void UpdateBlessPro(const T_base_wing_ball_bless* cur, const T_base_wing_ball_bless* next);
    void UpdateBlessCost(const T_base_wing_ball_bless* cur, const T_base_wing_ball_bless* next);
    void UpdateBlessRate();
    void ShowModelAgain();
};
