#pragma once
// The rune page's suit sub-page: every suit as a flag, and for the chosen one the runes it needs
// (and whether the player has each), its attributes with the next level's gain, its fight value,
// the button that has the server arrange the page for it, and the upgrade cost of the suit in use.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/glove/panel/Pad_Glove.h"

class BagItem;
class Glove_Rune;
class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UIToggle;

class Glove_Rune_Suit : public engine::Behaviour {
public:
    // Toggle group of the suit flags.
    static constexpr int kFlagGroup = 50;

    // One suit flag, made from a copy of tempSuit and named by its suit number.
    class TempSuit {
    public:
        TempSuit(engine::Ref<engine::GameObject> go, Glove_Rune_Suit* parent);
        void SetInfo(int32_t suit);
        void UpdateTogLab();

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UIToggle> Tog;
        engine::Ref<UILabel> TogLab;
        engine::Ref<engine::GameObject> CanUse;
        engine::Ref<engine::GameObject> InUse;
        engine::Ref<Glove_Rune_Suit> Parent;
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // Opens the sub-page with suit preselected (0: none given).
    void Show(int32_t suit);
    void UpdateData();
    // -1 every flag, 1..n that suit's flag; other values nothing.
    void UpdateSuitFlag(int32_t suitid);
    void OnChangeSuitFlag();
    void OnClickChangeBtn();
    void OnClickOpenCostPanel();
    void OnClickUpgradeBtn();
    int32_t Glove() const;
    int32_t Page() const;

    // Set by the template.
    engine::Ref<Glove_Rune> Parent;
    int32_t _selectSuit = 0;
    std::vector<engine::Ref<GuiBagItem>> Runes;
    std::vector<engine::Ref<engine::GameObject>> HaveTip;
    engine::Ref<UIButton> ChangeBtn;
    engine::Ref<UILabel> ChangeBtnLab;
    engine::Ref<engine::GameObject> tempSuit;
    engine::Ref<UIGrid> SuitGrid;
    std::vector<std::unique_ptr<TempSuit>> _suitList;
    int32_t _curSuit = 1;
    engine::Ref<UILabel> Name;
    engine::Ref<UILabel> Fight;
    engine::Ref<UIScrollView> ProSv;
    engine::Ref<UIGrid> ProGrid;
    engine::Ref<engine::GameObject> tempPro;
    std::vector<std::unique_ptr<Pad_Glove::TempPro>> _proList;
    engine::Ref<engine::GameObject> CostPanel;
    engine::Ref<UIGrid> CostGrid;
    engine::Ref<GuiBagItem> tempBagItem;
    std::vector<std::shared_ptr<BagItem>> _tempitems;
    engine::Ref<UILabel> DesLab;
    engine::Ref<UILabel> RuneProLab;
    engine::Ref<UILabel> UpgradeRuneLab;
    engine::Ref<UILabel> UpgradeLab;
    engine::Ref<UILabel> UpgradeLabTipLab;
    engine::Ref<UILabel> UpgradeSuitLab;

private:
    void InitSuitFlag();
    void UpdateRunes();
    void UpdateProData();
};
