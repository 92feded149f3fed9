#pragma once
// The tail panel's enchant page: the stage and its stars, the level's attributes with the gain of
// the next level, the next attempt's cost and success rate; from stage 2 on the element points
// below it (five elements, one point at a time, with buying and a reset) and their sub-panels.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class BagItem;
class GuiBagItem;
class Pad_Tail;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
namespace engine {
class Transform;
}

class Tail_Enchant : public engine::Behaviour {
public:
    // One attribute row made from a copy of a row template.
    class tempPro {
    public:
        explicit tempPro(engine::Ref<engine::GameObject> go);
        engine::Ref<engine::GameObject> Go;
        engine::Ref<UILabel> AttName;
        engine::Ref<UILabel> AttValue;
        engine::Ref<UILabel> AttPlus;
        engine::Ref<UISprite> Icon;
    };
    using Rows = std::vector<std::unique_ptr<tempPro>>;

    void Awake() override;
    void OnEnable() override;

    void UpdateData();
    void EnchantResult(bool success);
    void CheckRed();
    void OnClickEnchantBtn();
    void UpdateJie();
    void UpdateStars(int32_t count);
    void UpdatePro();
    void UpdateUpProCost();
    void InitLanguage();

    // Element points.
    void UpdateFivePro();
    void ClickFivePro(engine::Ref<engine::GameObject> button);
    void OnClickAddFivePro();
    void OnClickPointAddBtn();
    void OnClickBuyPointBtn();
    void ResetFivePro();
    void OnClickReset();
    void OnClickShowDetail();
    void UpdatePoint();
    void UpdateFiveProProgress();
    void UpdateFiveProValue();
    void UpdateFiveProPanel();
    void UpdateBuyPointCost();
    void UpdateResetCost();
    void HandleDetailData();

    engine::Ref<engine::GameObject> BtnRed;
    engine::Ref<Pad_Tail> Parent;
    std::vector<engine::Ref<UISprite>> Stars;
    engine::Ref<UILabel> JieLab;
    engine::Ref<engine::GameObject> TempPro;
    engine::Ref<UIGrid> ProGrid;
    engine::Ref<UIScrollView> ProSv;
    Rows _upProList;
    engine::Ref<UILabel> Rate;
    engine::Ref<UIGrid> CostGrid;
    engine::Ref<engine::GameObject> CostParent;
    engine::Ref<engine::GameObject> MaxPic;
    std::vector<std::shared_ptr<BagItem>> _costList;
    std::vector<engine::Ref<GuiBagItem>> _costItems;
    engine::Ref<UILabel> LeftPoint;
    engine::Ref<engine::GameObject> TipMask;
    engine::Ref<engine::GameObject> FivePros;
    std::vector<engine::Ref<engine::GameObject>> FivePro;
    std::vector<engine::Ref<UILabel>> FiveProLab;
    std::vector<engine::Ref<UISprite>> FiveProProgress;
    engine::Ref<UISprite> FiveProIcon;
    engine::Ref<UILabel> FiveProName;
    engine::Ref<UILabel> FiveCurPoint;
    engine::Ref<UILabel> FiveProDes;
    engine::Ref<engine::Transform> FiveProTitle;
    engine::Ref<engine::GameObject> FiveProPanel;
    engine::Ref<UIScrollView> FiveProSv;
    engine::Ref<UIGrid> FiveProGrid;
    engine::Ref<engine::GameObject> TempFivePro;
    int32_t _curFivePos = 0;
    Rows _fiveProList;
    engine::Ref<engine::GameObject> ResetPanel;
    engine::Ref<UIGrid> ResetGrid;
    engine::Ref<UIButton> ResetBtn;
    engine::Ref<engine::GameObject> FiveProDetailPanel;
    engine::Ref<UIScrollView> FiveProDetailSv;
    engine::Ref<UIGrid> FiveProDetailGrid;
    Rows _totalFiveProList;
    common::OrderedMap<int32_t, int32_t> _totalPro;
    engine::Ref<engine::GameObject> BuyPointPanel;
    engine::Ref<UIGrid> BuyPointGrid;
    engine::Ref<GuiBagItem> tempBuyCostItem;
    engine::Ref<UILabel> BuyPointDes;
    engine::Ref<UILabel> CostLab, FumoBtnLab, BuyPointTitleLab, BuyPointCostLab, BuyPointBtnLab, FiveProBtnLab,
        FiveProEffectLab, FiveProEffectLab2, EnchantTipLab, FiveProResetTitleLab, FiveProResetDesLab,
        FiveProResetBtnLab, FiveProResetCostLab;

private:
    // Refills _costList from item pairs and shows them in grid, each with its name below and the
    // owned and needed counts.
    void DrawOwnedCost(const std::string& pairs, const engine::Ref<UIGrid>& grid);
    void ResetLater(const engine::Ref<UIScrollView>& sv);
};
