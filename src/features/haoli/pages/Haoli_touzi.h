#pragma once
// The hub's investment page (tab 1): the plans of ext 41 (condition) and 42 (price) on toggles
// of group 66, the chosen plan's buy button and level rows (not taken first), and the overview
// strip of one tile per plan with the total invested and the share of plans bought.
#include <functional>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class UIButton;
class UIGrid;
class UILabel;
class UIProgressBar;
class tempLvlInvest;
struct T_base_level_invest;
namespace engine {
class GameObject;
}

class Haoli_touzi : public PageBase {
public:
    static constexpr int kToggleGroup = 66;
    static constexpr int kLimitLevelKey = 1600;
    static constexpr int kCondKey = 41;
    static constexpr int kPriceKey = 42;

    // One overview tile: locked or not, the price or the invested mark.
    class TempInvest {
    public:
        TempInvest(Haoli_touzi* parent, const engine::Ref<engine::GameObject>& tile, int type);
        void UpdateState();

        Haoli_touzi* Parent = nullptr;
        engine::Ref<engine::GameObject> Go;
        engine::Ref<engine::GameObject> Lock;
        engine::Ref<engine::GameObject> UnLock;
        engine::Ref<UILabel> DownTip;
        engine::Ref<UILabel> Diamond;
        int _type = 1;
    };

    void Awake() override;
    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;

    void InitInvestIns();
    bool CanInvest(int type);
    std::vector<const T_base_level_invest*> SortInvestList() const;
    void UpdateInvest();
    void UpdateInvestIns();
    void OnClickInvest();
    void ChangeInvestTog();
    // The plan's price in diamonds, null when ext 42 gives none.
    const int32_t* Price(int type);

    engine::Ref<UILabel> InvestTitle;
    engine::Ref<UILabel> InvestDes;
    engine::Ref<UILabel> InvestBtnLab;
    engine::Ref<UIGrid> InvestGrid;
    engine::Ref<UIButton> InvestBtn;
    engine::Ref<tempLvlInvest> templvlInvest;
    std::vector<engine::Ref<tempLvlInvest>> InvestList;
    int32_t _investLimitLevel = 0;
    common::OrderedMap<int32_t, std::pair<int32_t, int32_t>> _investCond;
    common::OrderedMap<int32_t, int32_t> _intvestNeed;
    int _curInvestType = 1;
    engine::Ref<UIProgressBar> InvestProgress;
    engine::Ref<UILabel> InvestTotal;
    std::vector<engine::Ref<engine::GameObject>> InvestIns;
    std::vector<TempInvest> _investList;
    engine::Ref<UILabel> InvestValue1;
    engine::Ref<UILabel> InvestValue2;
    engine::Ref<UILabel> InvestValue3;
    engine::Ref<UILabel> InvestTotalLab;

private:
    void ParseCond();
    void ParsePrice();
};
