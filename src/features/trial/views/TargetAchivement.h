#pragma once
// The hero trial's achievement page inside its panel: one trial type at a time, the type's
// achievement rows, its points against the next target, its point items with the numbers held,
// and arrows to the neighbouring types with their red dots.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class GuiModelBag;
class Pad_HeroTest;
class UIGrid;
class UILabel;
class UIProgressBar;
class UIScrollView;
class tempAchivement;

class TargetAchivement : public engine::Behaviour {
public:
    void Show(std::function<void()> action);
    void UpdateData(int32_t type, bool needreset);
    void UpdateData();
    void UpdateCostItem();
    void UpdatePro();
    void UpdateArrow();
    void OnClickArrow();
    void OnClickReceiveAllBtn();
    void OnClickCostItem(GuiBagItem& gbi);
    void OnClickCostItem(GuiBagItem& gbi, bool useall);
    void InitData();
    void InitLanguage();
    void OnDisable() override;

    // ---- set by the template ----
    engine::Ref<GuiModelBag> ModelParent;
    std::vector<engine::Ref<GuiBagItem>> CostItems;
    std::vector<engine::Ref<UILabel>> CostItemNums;
    engine::Ref<UIProgressBar> Progress;
    engine::Ref<UILabel> ProValue;
    engine::Ref<Pad_HeroTest> Parent;
    engine::Ref<engine::GameObject> LeftArrow, RightArrow, LeftArrowRed, RightArrowRed, CostRed;
    engine::Ref<UIGrid> Grid;
    engine::Ref<tempAchivement> TempAchivement;
    engine::Ref<UIScrollView> ScrollView;
    engine::Ref<UILabel> TitleLab, ProDesLab, ReceiveBtnLab;

    int32_t _selectModel = 1;
    std::vector<engine::Ref<tempAchivement>> AchivementList;
    // Bag slot -> number, in the order added (the request's order).
    std::vector<std::pair<int32_t, int32_t>> itemcache;
};
