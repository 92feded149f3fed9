#pragma once
// The market's buying-request publishing page (tab 4): the item table browsed by category with
// level and quality filters or a name search, twenty candidates a page, a count and a total
// price for the chosen item, and the published request.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "features/shop/panels/MarketTitleBig.h"

struct T_base_item;
struct T_base_trade_market;
class GuiBagItem;
class NewPopList;
class PadBase;
class Pad_Market;
class UIGrid;
class UIInput;
class UILabel;
class UISprite;
class UIScrollView;
namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// One candidate row.
class AskBuySellItem : public engine::Behaviour {
public:
    void SetInfo(const T_base_item& item, bool light);
    engine::Ref<UISprite> Bg;
    engine::Ref<UILabel> Name, Quality;
    engine::Ref<GuiBagItem> BagItem;
    const T_base_item* Config = nullptr;
};

// The filters both request pages share: level ranges of ext 40 and qualities of a constant row.
struct MarketFilters {
    using LevelMap = std::map<std::string, std::pair<int32_t, int32_t>>;
    using QualityMap = std::map<std::string, int32_t>;
    // "a,b" gives (a, b), "a" gives (a, 9999), other pieces nothing; the "all" entry first.
    static void FillLevels(NewPopList& list, LevelMap& out, const std::string& constant);
    static void FillQualities(NewPopList& list, QualityMap& out, const std::string& constant);
    // The three pop lists (level, quality, equipment quality) bound to OnChange and filled.
    static void Init(const std::vector<engine::Ref<NewPopList>>& lists, LevelMap& levels, QualityMap& qualities,
                     std::function<void()> onChange);
    // What the shown lists select: (0, 9999) and 0 when a list is hidden or names nothing.
    static std::pair<int32_t, int32_t> Level(const std::vector<engine::Ref<NewPopList>>& lists, const LevelMap& levels);
    static int32_t Quality(const std::vector<engine::Ref<NewPopList>>& lists, const QualityMap& qualities);
    // Shows list i exactly when the sub-category's COND_TYPE names i + 1.
    static void ShowFor(const std::vector<engine::Ref<NewPopList>>& lists, const engine::Ref<UIGrid>& grid,
                        const T_base_trade_market* row);
    // The current-value label of the pop list that just changed.
    static void ShowChosen(const std::vector<engine::Ref<UILabel>>& labels);
};

// The category and sub-category titles both request pages make the same way.
struct MarketTitles {
    // One category title per category of the shop data, under the grid, opened on the panel's tabs.
    static std::vector<engine::Ref<MarketTitleBig>> MakeCategories(const engine::Ref<engine::GameObject>& temp,
                                                                    const engine::Ref<UIGrid>& grid,
                                                                    const engine::Ref<Pad_Market>& parent);
    // Sub-category toggles grown to want; turning one on asks the host's selected title for its list.
    static void GrowSmall(std::vector<engine::Ref<engine::GameObject>>& pool, const engine::Ref<engine::GameObject>& temp,
                          const engine::Ref<UIGrid>& grid, size_t want, MarketTitleHost& host);
    // After 3 frames, once the grid is laid out, the scroll view holding it goes back to its start.
    static void ScrollBackLater(PadBase& pad, const engine::Ref<UIGrid>& grid);
};

class AskBuy : public engine::Behaviour, public MarketTitleHost {
public:
    static constexpr int32_t kPageUnit = 20;
    void Awake() override;
    void OnEnable() override;

    void UpdateSmallTitle(const std::vector<const T_base_trade_market*>& rows, bool isreset) override;
    void ChooseSmallTitle(int32_t index) override;
    void UpdateItems();
    std::vector<const T_base_item*> GetItemPageData() const;
    void UpdateAskBuySellItem(const std::vector<const T_base_item*>& items);
    void OnClickAskBuySellItem(AskBuySellItem& row);
    void OnClickSearch();
    void OnClickPublish();
    void OnClickReset();
    void OnChangeNum(int32_t total);
    void OnChangeTotal();
    void OnPopListChange();
    void OnDragItem();
    void OnPressedChild(bool pressed);
    std::pair<int32_t, int32_t> GetFilterLevel() const;
    int32_t GetFilterQuality() const;
    void UpdatePopList();
    static int32_t PagesOf(size_t count);

    engine::Ref<Pad_Market> Parent;
    engine::Ref<UIGrid> MarketTitleGrid, MarketTitleSmallGrid, AskBuySellGrid, PopGrid;
    engine::Ref<engine::GameObject> tempMarketTitle, tempSamllTitle, tempAskBuySellItem;
    engine::Ref<engine::Transform> SelectBg, ContentScrollTrs;
    // The scroll view of the candidate list.
    engine::Ref<UIScrollView> SmallGroupScrollView;
    engine::Ref<UIInput> SearchInput;
    engine::Ref<UILabel> Name, NumInput, TotalInput, PageUpLabel, PageDownLabel;
    std::vector<engine::Ref<NewPopList>> PopList;
    std::vector<engine::Ref<UILabel>> PopCurLab;
    // Static texts, from language group "askbuy" under the keys of their own names.
    std::vector<engine::Ref<UILabel>> TitleLab;
    engine::Ref<UILabel> NumLab, TotalLab, RecomTotalLab, TipLab, PublishBtnLab, ResetBtnLab, DownTipLab, DownInputLab;

    bool _firstopen = true;
    std::vector<engine::Ref<MarketTitleBig>> MarketTitleList;
    std::vector<engine::Ref<engine::GameObject>> SmallTitleList;
    std::vector<engine::Ref<AskBuySellItem>> AskBuySellList;
    const T_base_item* CurSelectItem = nullptr;
    std::vector<const T_base_item*> _tempItemList;
    std::vector<int32_t> _tempSubType;
    int32_t CurSmallToggleIndex = 0, CurPage = 1, TotalPage = 0;
    MarketFilters::LevelMap _levelFilter;
    MarketFilters::QualityMap _qualityFilter;
};
