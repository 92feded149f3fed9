/*
 * Runs the market panel on which a player asks to buy an item, with the filter and title helpers
 * it uses. Choosing a sub-title, changing a filter or searching rebuilds _tempItemList from the
 * item table; one page of it fills pooled rows, and the first row is selected at once. The
 * selected item sets the number and total fields, which publishing reads when the dialog is
 * confirmed. _tempItemList, CurPage and TotalPage belong together, so a rebuild resets the page
 * before it draws. Awake has to build the category titles before the first OnEnable, which opens
 * the first of them.
 */
#include "features/shop/panels/AskBuy.h"

#include <algorithm>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_trade_market.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/CservicesTradeMarket.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/panels/MarketRows.h"
#include "features/shop/panels/NewPopList.h"
#include "features/shop/panels/Pad_Market.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "ui/tips/ToolNumKeyBoard.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Ref;
using namespace shoppanels;

CORV_TYPE(AskBuySellItem, engine::Behaviour, Field("Bg", &AskBuySellItem::Bg), Field("Name", &AskBuySellItem::Name),
          Field("Quality", &AskBuySellItem::Quality), Field("BagItem", &AskBuySellItem::BagItem));
CORV_TYPE(AskBuy, engine::Behaviour, Field("Parent", &AskBuy::Parent), Field("MarketTitleGrid", &AskBuy::MarketTitleGrid),
          Field("tempMarketTitle", &AskBuy::tempMarketTitle), Field("MarketTitleSmallGrid", &AskBuy::MarketTitleSmallGrid),
          Field("tempSamllTitle", &AskBuy::tempSamllTitle), Field("AskBuySellGrid", &AskBuy::AskBuySellGrid),
          Field("tempAskBuySellItem", &AskBuy::tempAskBuySellItem), Field("PopGrid", &AskBuy::PopGrid),
          Field("SmallGroupScrollView", &AskBuy::SmallGroupScrollView),
          Field("SelectBg", &AskBuy::SelectBg), Field("ContentScrollTrs", &AskBuy::ContentScrollTrs),
          Field("SearchInput", &AskBuy::SearchInput), Field("Name", &AskBuy::Name), Field("NumInput", &AskBuy::NumInput),
          Field("TotalInput", &AskBuy::TotalInput), Field("PageUpLabel", &AskBuy::PageUpLabel),
          Field("PageDownLabel", &AskBuy::PageDownLabel), Field("PopList", &AskBuy::PopList),
          Field("PopCurLab", &AskBuy::PopCurLab), Field("TitleLab", &AskBuy::TitleLab), Field("NumLab", &AskBuy::NumLab),
          Field("TotalLab", &AskBuy::TotalLab), Field("RecomTotalLab", &AskBuy::RecomTotalLab),
          Field("TipLab", &AskBuy::TipLab), Field("PublishBtnLab", &AskBuy::PublishBtnLab),
          Field("ResetBtnLab", &AskBuy::ResetBtnLab), Field("DownTipLab", &AskBuy::DownTipLab),
          Field("DownInputLab", &AskBuy::DownInputLab), engine::Method("OnClickSearch", &AskBuy::OnClickSearch),
          engine::Method("OnClickPublish", &AskBuy::OnClickPublish), engine::Method("OnClickReset", &AskBuy::OnClickReset));

namespace {

// UpdateItems lists items of this TYPE only from quality 4 up; items of other types have no such
// floor there.
constexpr int32_t kAskEquipType = 6000;
// Upper end of a level range that has no limit. The comparison in UpdateItems is inclusive, so
// level 9999 itself still passes.
constexpr int32_t kAskNoLevelMax = 9999;
// Bounds for a total entered by hand: the number keyboard gets them, and OnChangeTotal applies
// them again to what the label then reads.
constexpr int32_t kAskMinTotal = 2, kAskMaxTotal = 9999;

// A missing table or row is logged and reads as an empty string, so setting up the filters goes on
// without that constant.
std::string AskExt(int32_t key) {
    const auto* table = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = table ? table->Dic.Get(key) : nullptr;
    if (!row) engine::LogError("market requests: ext constant " + std::to_string(key) + " is missing");
    return row ? row->VALUE : std::string();
}

// The table is keyed by the id as text. Null means that the table or the row is missing, so
// callers have to test the result before using it.
const T_base_trade_market* AskRow(int32_t id) {
    const auto* table = LoadConfigManager::TradeMarketContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

// A label that is not set reads as 0, which the callers that clamp then raise to their lower
// bound.
int32_t AskLabelInt(const Ref<UILabel>& label) { return label ? ExtensionMethods::ToInt(std::string(label->text())) : 0; }

}  // namespace

// Ranges are separated by semicolons and their ends by a comma; a single number leaves the top
// open. For example, "10,19;60" gives one choice for 10 to 19 and one for 60 to 9999. The label
// shown is also the key that Level looks up later, so two ranges with the same text would share
// one entry, and the later one would win.
void MarketFilters::FillLevels(NewPopList& list, LevelMap& out, const std::string& constant) {
    CORV_HOTFIX_HOOK(void, "__MarketFilters__FillLevels_NewPopList_Dictionary_String_Void__Delegate", nullptr, &list,
                     out, constant);
    // The choice for all levels goes into the list but not into the map. Level therefore fails to
    // find it and falls back to 0 to 9999, which is how it means no limit.
    const std::string all = Text("market", "alllevelfilter");
    list.AddItem(all);
    for (const std::string& piece : ExtensionMethods::StringSplit(constant, ";")) {
        const std::vector<std::string> nums = ExtensionMethods::StringSplit(piece, ",");
        std::pair<int32_t, int32_t> range;
        std::string label;
        if (nums.size() == 2) {
            range = {ExtensionMethods::ToInt(nums[0]), ExtensionMethods::ToInt(nums[1])};
            label = common::StringFormat::Format(Text("market", "levelfilter1"), range.first, range.second);
        } else if (nums.size() == 1) {
            range = {ExtensionMethods::ToInt(nums[0]), kAskNoLevelMax};
            label = common::StringFormat::Format(Text("market", "levelfilter2"), range.first);
        } else {
            // A piece with no numbers or more than two is skipped, and the remaining pieces are
            // still read.
            continue;
        }
        if (label.empty()) continue;
        out[label] = range;
        list.AddItem(label);
    }
    list.value(all);
}

// Each number in the comma-separated constant becomes a choice whose text comes from the key
// "quality_" plus that number, so "4,5" looks up quality_4 and quality_5. The map leads from the
// text back to the number. The choice for all qualities is left out of the map, and Quality turns
// that miss into 0, meaning no filter.
void MarketFilters::FillQualities(NewPopList& list, QualityMap& out, const std::string& constant) {
    CORV_HOTFIX_HOOK(void, "__MarketFilters__FillQualities_NewPopList_Dictionary_String_Void__Delegate", nullptr, &list,
                     out, constant);
    const std::string all = Text("market", "allqualityfilter");
    list.AddItem(all);
    for (const std::string& q : ExtensionMethods::StringSplit(constant, ",")) {
        const std::string label = Text("market", "quality_" + q);
        out[label] = ExtensionMethods::ToInt(q);
        list.AddItem(label);
    }
    list.value(all);
}

// The position in lists decides the meaning: 0 holds levels, 1 and 2 hold qualities. Fewer lists
// or empty slots are accepted. Both quality lists write into the same map; that works because a
// label depends only on its quality number, so a number found in both constants maps to the same
// value.
void MarketFilters::Init(const std::vector<Ref<NewPopList>>& lists, LevelMap& levels, QualityMap& qualities,
                         std::function<void()> onChange) {
    CORV_HOTFIX_HOOK(void, "__MarketFilters__Init_List_Dictionary_Dictionary_Action_Void__Delegate", nullptr, lists,
                     levels, qualities, onChange);
    for (const Ref<NewPopList>& list : lists)
        if (list) {
            // Old choices go first, since the fill functions only append and a second Init would
            // otherwise show every choice twice.
            list->Clear();
            list->OnChange = onChange;
        }
    if (lists.size() > 0 && lists[0]) FillLevels(*lists[0], levels, AskExt(40));
    if (lists.size() > 1 && lists[1]) FillQualities(*lists[1], qualities, AskExt(39));
    if (lists.size() > 2 && lists[2]) FillQualities(*lists[2], qualities, AskExt(100));
}

// The range is inclusive at both ends. A hidden level list sets no limit, even if a narrower
// choice is still selected in it, and a text that the map doesn't know counts the same way.
std::pair<int32_t, int32_t> MarketFilters::Level(const std::vector<Ref<NewPopList>>& lists, const LevelMap& levels) {
    using Result = std::pair<int32_t, int32_t>;
    CORV_HOTFIX_HOOK(Result, "__MarketFilters__Level_List_Dictionary_Int32__Delegate", nullptr, lists, levels);
    if (lists.empty() || !lists[0] || !lists[0]->gameObject()->activeSelf()) return {0, kAskNoLevelMax};
    const auto it = levels.find(lists[0]->value());
    return it == levels.end() ? std::pair<int32_t, int32_t>{0, kAskNoLevelMax} : it->second;
}

// Returns the lowest quality to show, or 0 for no filter. Only a visible list counts, and list 1
// takes precedence over list 2 when both are visible.
int32_t MarketFilters::Quality(const std::vector<Ref<NewPopList>>& lists, const QualityMap& qualities) {
    CORV_HOTFIX_HOOK(int32_t, "__MarketFilters__Quality_List_Dictionary_Int32__Delegate", nullptr, lists, qualities);
    const NewPopList* list = nullptr;
    if (lists.size() > 1 && lists[1] && lists[1]->gameObject()->activeSelf()) list = lists[1].get();
    else if (lists.size() > 2 && lists[2] && lists[2]->gameObject()->activeSelf()) list = lists[2].get();
    if (!list) return 0;
    const auto it = qualities.find(list->value());
    return it == qualities.end() ? 0 : it->second;
}

// COND_TYPE names the filters by digits that start at 1, while lists starts at 0: a value of "13"
// shows lists 0 and 2 and hides list 1. Visibility is more than looks here, because Level and
// Quality ignore a hidden list. A null row hides all the lists and leaves the grid as it is.
void MarketFilters::ShowFor(const std::vector<Ref<NewPopList>>& lists, const Ref<UIGrid>& grid, const T_base_trade_market* row) {
    CORV_HOTFIX_HOOK(void, "__MarketFilters__ShowFor_List_Object_Object_Void__Delegate", nullptr, lists, grid, row);
    for (size_t i = 0; i < lists.size(); ++i)
        if (lists[i]) lists[i]->gameObject()->SetActive(row && row->COND_TYPE.find(std::to_string(i + 1)) != std::string::npos);
    if (row && grid) grid->Reposition();
}

// NewPopList::current tells which list has changed, and the name of its game object is read as the
// index of the label to write: a list named "1" updates labels[1]. Renaming these objects would
// break the link. The range check drops an index that has no label.
void MarketFilters::ShowChosen(const std::vector<Ref<UILabel>>& labels) {
    CORV_HOTFIX_HOOK(void, "__MarketFilters__ShowChosen_List_Void__Delegate", nullptr, labels);
    if (NewPopList* changed = NewPopList::current) {
        const int32_t index = ExtensionMethods::ToInt(changed->gameObject()->name());
        if (index >= 0 && size_t(index) < labels.size()) SetText(labels[size_t(index)], changed->value());
    }
}

// Titles come back in the order in which MarketTitle is walked, so the first element is the
// category that the panel opens first. Without the data object, the template or the grid the
// result is empty.
std::vector<Ref<MarketTitleBig>> MarketTitles::MakeCategories(const Ref<engine::GameObject>& temp, const Ref<UIGrid>& grid,
                                                              const Ref<Pad_Market>& parent) {
    CORV_HOTFIX_HOOK(std::vector<Ref<MarketTitleBig>>,
                     "__MarketTitles__MakeCategories_GameObject_Object_Object_List__Delegate", nullptr, temp, grid,
                     parent);
    std::vector<Ref<MarketTitleBig>> made;
    Pad_ShoppingMallData* data = Pad_ShoppingMallData::Instance();
    if (!data || !temp || !grid) return made;
    for (const auto& [type, rows] : data->MarketTitle) {
        Ref<engine::GameObject> go = engine::Instantiate(temp, grid->transform());
        Ref<MarketTitleBig> title = go ? go->GetComponent<MarketTitleBig>() : Ref<MarketTitleBig>();
        if (!title) break;
        go->SetActive(true);
        title->Parent = parent;
        title->SetInfo(rows);
        made.push_back(title);
    }
    return made;
}

void MarketTitles::ScrollBackLater(PadBase& pad, const Ref<UIGrid>& grid) {
    CORV_HOTFIX_HOOK(void, "__MarketTitles__ScrollBackLater_Object_Object_Void__Delegate", nullptr, &pad, grid);
    if (!grid) return;
    // The grid is captured by value and tested again inside, because it may be gone by the time
    // the delayed action runs.
    pad.DelayAction(3, [grid] {
        if (grid)
            if (Ref<UIScrollView> view = grid->gameObject()->GetComponentInParent<UIScrollView>()) view->ResetPosition();
    });
}

// The pool only grows: with 4 sub-titles present and 6 wanted, 2 are made, and with 3 wanted none
// are. Hiding the surplus is left to the caller. The loop also ends when a copy can't be made, so
// the pool may stay shorter than asked.
void MarketTitles::GrowSmall(std::vector<Ref<engine::GameObject>>& pool, const Ref<engine::GameObject>& temp,
                             const Ref<UIGrid>& grid, size_t want, MarketTitleHost& host) {
    // The toggle listeners keep this raw pointer, so the host has to outlive the pooled toggles.
    // They read CurSelectMarketTitle when the toggle changes, not when it is made, so a toggle
    // reused for another category reports to the title selected at that time.
    MarketTitleHost* h = &host;
    while (pool.size() < want && temp && grid) {
        Ref<engine::GameObject> go = engine::Instantiate(temp, grid->transform());
        if (!go) break;
        if (Ref<UIToggle> tog = go->GetComponent<UIToggle>())
            tog->onChange.push_back(EventDelegate([h] {
                if (h->CurSelectMarketTitle) h->CurSelectMarketTitle->ChangeSmallTitleToggle();
            }));
        pool.push_back(go);
    }
}

void AskBuySellItem::SetInfo(const T_base_item& item, bool light) {
    CORV_HOTFIX_HOOK(void, "__AskBuySellItem__SetInfo_T_base_item_Boolean_Void__Delegate", this, &item, light);
    // Points into the item table and copies nothing, so the table's entries must stay in place
    // while the row is in use.
    Config = &item;
    SetText(Name, UIUtility::GetItemTipsColorbyQual(item.QUALITY) + Text("ItemName", std::to_string(item.ITEM_ID)));
    SetText(Quality, Text("market", "quality_" + std::to_string(item.QUALITY)));
    if (BagItem) {
        BagItem->SetValue(item.ITEM_ID, BagItemType::Generic, 0, false);
        // Done after SetValue, because the mark belongs on the bag item that the slot holds from
        // then on.
        if (const BagItemPtr& bi = BagItem->bagItem()) bi->posType = PositionType::Market;
    }
    if (Bg) Bg->SetSpriteName(light ? market::kWideLight : market::kWideDark);
}

// Rounds up, so a partly filled last page counts. With a unit of 10, for example, 21 items give 2
// + 1 = 3 pages and 20 give 2. No items give 0 pages; CurPage is still 1 then, and neither paging
// condition in OnPressedChild holds.
int32_t AskBuy::PagesOf(size_t count) {
    CORV_HOTFIX_HOOK(int32_t, "__AskBuy__PagesOf_Int32_Int32__Delegate", nullptr, count);
    return int32_t(count / kPageUnit + (count % kPageUnit != 0 ? 1 : 0));
}

void AskBuy::Awake() {
    CORV_HOTFIX_HOOK(void, "__AskBuy__Awake_Void__Delegate", this);
    // Category titles from the data object's categories; the first opens at once.
    MarketTitleList = MarketTitles::MakeCategories(tempMarketTitle, MarketTitleGrid, Parent);
    if (MarketTitleGrid) MarketTitleGrid->Reposition();
    // Once more when the titles' own contents have settled.
    if (Parent && MarketTitleGrid) {
        Ref<UIGrid> grid = MarketTitleGrid;
        Parent->DelayAction(3, [grid] {
            if (grid) grid->Reposition();
        });
    }
    // The callback holds the bare this pointer, so the panel has to live as long as the lists can
    // report a change.
    MarketFilters::Init(PopList, _levelFilter, _qualityFilter, [this] { OnPopListChange(); });
    for (size_t i = 0; i < TitleLab.size(); ++i) SetText(TitleLab[i], Text("askbuy", "TitleLab" + std::to_string(i)));
    const std::pair<const Ref<UILabel>*, const char*> captions[] = {
        {&NumLab, "NumLab"},           {&TotalLab, "TotalLab"},       {&RecomTotalLab, "RecomTotalLab"},
        {&TipLab, "TipLab"},           {&PublishBtnLab, "PublishBtnLab"}, {&ResetBtnLab, "ResetBtnLab"},
        {&DownTipLab, "DownTipLab"},   {&DownInputLab, "DownInputLab"}};
    for (const auto& [label, key] : captions) SetText(*label, Text("askbuy", key));
}

// The first time, the first category is opened by a simulated click and UpdateItems is not called
// directly, as no sub-title has been chosen here yet. On later openings the chosen sub-title is
// kept and its items are listed again from page 1, which also discards an earlier search result.
void AskBuy::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__AskBuy__OnEnable_Void__Delegate", this);
    if (SearchInput) SearchInput->SetValue(SearchInput->defaultText());
    if (_firstopen) {
        _firstopen = false;
        if (!MarketTitleList.empty() && MarketTitleList[0]) MarketTitleList[0]->OnClickBigTitle(MarketTitleList[0]->gameObject(), true);
        return;
    }
    UpdateItems();
}

// Rows without an ITEM_SUBTYPE get no sub-title, since UpdateItems picks its items by that list.
// The sub-title objects are reused from category to category: missing ones are added, the first
// ones are filled again and the rest are hidden. The unnamed flag has no effect here.
void AskBuy::UpdateSmallTitle(const std::vector<const T_base_trade_market*>& rows, bool) {
    CORV_HOTFIX_HOOK(void, "__AskBuy__UpdateSmallTitle_List_Void__Delegate", this, &rows);
    std::vector<const T_base_trade_market*> shown;
    for (const T_base_trade_market* r : rows)
        if (r && !r->ITEM_SUBTYPE.empty()) shown.push_back(r);
    MarketTitles::GrowSmall(SmallTitleList, tempSamllTitle, MarketTitleSmallGrid, shown.size(), *this);
    for (size_t i = 0; i < SmallTitleList.size(); ++i) {
        const Ref<engine::GameObject>& go = SmallTitleList[i];
        go->SetActive(i < shown.size());
        if (i >= shown.size()) continue;
        Pad_Market::MarketTitleSamll title(go);
        title.SetInfo(*shown[i]);
    }
    if (!SmallTitleList.empty() && !shown.empty())
        if (Ref<UIToggle> first = SmallTitleList[0]->GetComponent<UIToggle>()) {
            // A reused toggle may still be on from the previous category. Switching it off first
            // makes the next Set a real change of state, so its listener runs and the new
            // category's first sub-title is chosen.
            if (first->value()) first->Set(false);
            first->Set(true);
        }
    if (MarketTitleSmallGrid) {
        MarketTitleSmallGrid->Reposition();
        // The sub-titles start at the top again, once the grid has laid them out.
        if (Parent) MarketTitles::ScrollBackLater(*Parent, MarketTitleSmallGrid);
    }
}

// Despite its name, index is the id of a trade market row, not a position in SmallTitleList:
// AskRow looks it up as a key.
void AskBuy::ChooseSmallTitle(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__AskBuy__ChooseSmallTitle_Int32_Void__Delegate", this, index);
    CurSmallToggleIndex = index;
    UpdateItems();
}

std::pair<int32_t, int32_t> AskBuy::GetFilterLevel() const {
    using Result = std::pair<int32_t, int32_t>;
    CORV_HOTFIX_HOOK(Result, "__AskBuy__GetFilterLevel_Int32__Delegate", this);
    return MarketFilters::Level(PopList, _levelFilter);
}

int32_t AskBuy::GetFilterQuality() const {
    CORV_HOTFIX_HOOK(int32_t, "__AskBuy__GetFilterQuality_Int32__Delegate", this);
    return MarketFilters::Quality(PopList, _qualityFilter);
}

// Rebuilds the list from the whole item table by sub-type, career, level and quality. An unknown
// sub-title returns before anything is cleared, so the previous list and page stay usable.
void AskBuy::UpdateItems() {
    CORV_HOTFIX_HOOK(void, "__AskBuy__UpdateItems_Void__Delegate", this);
    const T_base_trade_market* row = AskRow(CurSmallToggleIndex);
    if (!row) return;
    _tempItemList.clear();
    _tempSubType.clear();
    for (const std::string& s : ExtensionMethods::StringSplit(row->ITEM_SUBTYPE, ",")) _tempSubType.push_back(ExtensionMethods::ToInt(s));
    const auto [lo, hi] = GetFilterLevel();
    const int32_t q = GetFilterQuality();
    if (const auto* items = LoadConfigManager::ItemContainer)
        for (const T_base_item& item : items->list) {
            // Bound items and items whose lowest diamond price is below 1 can't be asked for. The
            // latter also means that the total set on selecting an item starts at 1 or more.
            if (item.IS_BIND != 0 || (item.TYPE == kAskEquipType && item.QUALITY < 4) || item.MIN_DIAMOND_PRICE < 1) continue;
            if (std::find(_tempSubType.begin(), _tempSubType.end(), item.SUB_TYPE) == _tempSubType.end()) continue;
            // Career has to match exactly, and both level limits are inclusive: with 10 to 19,
            // levels 10 and 19 are kept.
            if (item.CAREER != row->CAREER || item.LEVEL < lo || item.LEVEL > hi) continue;
            // The quality filter is a lower bound, not an exact match: 5 keeps 5 and above, and 0
            // switches it off.
            if (q != 0 && item.QUALITY < q) continue;
            _tempItemList.push_back(&item);
        }
    // The old page number may lie beyond the end of the new list, so paging starts over before the
    // page is cut out.
    CurPage = 1;
    TotalPage = PagesOf(_tempItemList.size());
    UpdateAskBuySellItem(GetItemPageData());
}

// Pages count from 1. With a unit of 10 and 23 items, page 3 starts at 20 and ends at min(30, 23)
// = 23, which gives 3 items. A start at or past the end gives an empty page.
std::vector<const T_base_item*> AskBuy::GetItemPageData() const {
    CORV_HOTFIX_HOOK(std::vector<const T_base_item*>, "__AskBuy__GetItemPageData_List__Delegate", this);
    // The lower bound of 0 is applied before the conversion to size_t, where a negative number
    // would turn into a huge offset.
    const size_t from = size_t(std::max(CurPage - 1, 0)) * kPageUnit;
    if (from >= _tempItemList.size()) return {};
    const size_t to = std::min(from + kPageUnit, _tempItemList.size());
    return {_tempItemList.begin() + long(from), _tempItemList.begin() + long(to)};
}

// Rows are pooled: new ones are made only when a page needs more than exist, and unused ones are
// hidden. Listeners are attached once, on creation; they stay right on reuse because a click reads
// the row's current Config.
void AskBuy::UpdateAskBuySellItem(const std::vector<const T_base_item*>& items) {
    CORV_HOTFIX_HOOK(void, "__AskBuy__UpdateAskBuySellItem_List_Void__Delegate", this, &items);
    while (AskBuySellList.size() < items.size() && tempAskBuySellItem && AskBuySellGrid) {
        Ref<engine::GameObject> go = engine::Instantiate(tempAskBuySellItem, AskBuySellGrid->transform());
        Ref<AskBuySellItem> row = go ? go->GetComponent<AskBuySellItem>() : Ref<AskBuySellItem>();
        if (!row) break;
        Ref<UIEventListener> l = UIEventListener::Get(go);
        l->onDrag = [this](Ref<engine::GameObject>, engine::Vector2) { OnDragItem(); };
        l->onPress = [this](Ref<engine::GameObject>, bool pressed) { OnPressedChild(pressed); };
        // The click listener keeps a raw pointer to the row, which relies on the row staying alive
        // in AskBuySellList as long as it can be clicked.
        AskBuySellItem* raw = row.get();
        l->onClick = [this, raw](Ref<engine::GameObject>) { OnClickAskBuySellItem(*raw); };
        AskBuySellList.push_back(row);
    }
    for (size_t i = 0; i < AskBuySellList.size(); ++i) {
        const Ref<AskBuySellItem>& row = AskBuySellList[i];
        row->gameObject()->SetActive(i < items.size());
        if (i < items.size() && items[i]) row->SetInfo(*items[i], i % 2 == 0);
    }
    // Selecting the first row makes the name, number, total and highlight match the page now
    // shown.
    if (!items.empty() && !AskBuySellList.empty()) OnClickAskBuySellItem(*AskBuySellList[0]);
    if (AskBuySellGrid) AskBuySellGrid->Reposition();
    if (Parent) {
        Ref<UIScrollView> view = SmallGroupScrollView;
        // Only the scroll view is captured, not the panel, and it is tested again when the delayed
        // action runs.
        Parent->DelayAction(3, [view] {
            if (view) view->ResetPosition();
        });
    }
    UpdatePopList();
}

// Selecting an item starts a fresh request: number 1 and the item's lowest price as total. Both
// keyboards are wired again each time because the number's upper limit belongs to the item. The
// handlers are assigned, not added, so the previous item's limit is replaced.
void AskBuy::OnClickAskBuySellItem(AskBuySellItem& row) {
    CORV_HOTFIX_HOOK(void, "__AskBuy__OnClickAskBuySellItem_AskBuySellItem_Void__Delegate", this, &row);
    if (!row.Config) return;
    CurSelectItem = row.Config;
    if (SelectBg) {
        // The single highlight moves from row to row. The parent comes first, because the zero
        // position is then relative to the new row.
        SelectBg->SetParent(row.transform());
        SelectBg->SetLocalPosition({0, 0, 0});
    }
    SetText(Name, Text("ItemName", std::to_string(row.Config->ITEM_ID)));
    SetText(NumInput, "1");
    SetText(TotalInput, std::to_string(row.Config->MIN_DIAMOND_PRICE));
    UIToolTipManager* tips = UIToolTipManager::Instance();
    const int32_t maxNum = row.Config->MAX_NUM;
    if (NumInput)
        UIEventListener::Get(NumInput->gameObject())->onClick = [this, tips, maxNum](Ref<engine::GameObject>) {
            // The total is read once, when the keyboard opens, and serves as the price of one
            // piece. If the callback runs more than once during an entry, each run starts from the
            // same base: 10 with numbers 2 and then 25 gives 20 and then 250, not 500.
            const int32_t total = AskLabelInt(TotalInput);
            if (tips && tips->ToolNumKeyBoard) tips->ToolNumKeyBoard->Show(NumInput, 1, maxNum, [this, total] { OnChangeNum(total); }, 224, 68);
        };
    if (TotalInput)
        UIEventListener::Get(TotalInput->gameObject())->onClick = [this, tips](Ref<engine::GameObject>) {
            if (tips && tips->ToolNumKeyBoard)
                tips->ToolNumKeyBoard->Show(TotalInput, kAskMinTotal, kAskMaxTotal, [this] { OnChangeTotal(); }, 224, 68);
        };
}

// Corrects the number and derives the total from it. With MAX_NUM 5, a total of 12 and an entry of
// 8, the number becomes 5 and the total 60.
void AskBuy::OnChangeNum(int32_t total) {
    CORV_HOTFIX_HOOK(void, "__AskBuy__OnChangeNum_Int32_Void__Delegate", this, total);
    const int32_t maxNum = CurSelectItem ? CurSelectItem->MAX_NUM : 1;
    // An upper limit below 1 counts as 1, so the number is at least 1 whatever the table holds.
    const int32_t num = std::min(std::max(AskLabelInt(NumInput), 1), std::max(maxNum, 1));
    SetText(NumInput, std::to_string(num));
    // The product in 64 bits, kept within the request's 32-bit price: a wrapped total would ask
    // for a price the player never set.
    const int64_t product = int64_t(total) * int64_t(num);
    SetText(TotalInput, std::to_string(std::clamp<int64_t>(product, INT32_MIN, INT32_MAX)));
}

// Writes the corrected value back, so the player sees what will be sent: 1 becomes 2, and 12000
// becomes 9999.
void AskBuy::OnChangeTotal() {
    CORV_HOTFIX_HOOK(void, "__AskBuy__OnChangeTotal_Void__Delegate", this);
    SetText(TotalInput, std::to_string(std::min(std::max(AskLabelInt(TotalInput), kAskMinTotal), kAskMaxTotal)));
}

// The selected item stays; only the two fields go back to the lowest values that a manual entry
// allows.
void AskBuy::OnClickReset() {
    CORV_HOTFIX_HOOK(void, "__AskBuy__OnClickReset_Void__Delegate", this);
    SetText(NumInput, "1");
    SetText(TotalInput, "2");
    ClickSound();
}

// Nothing is sent until the player confirms the dialog. The item id is fixed at the click, so
// selecting another row meanwhile doesn't change which item is requested, while number and total
// are read from the labels on confirmation.
void AskBuy::OnClickPublish() {
    CORV_HOTFIX_HOOK(void, "__AskBuy__OnClickPublish_Void__Delegate", this);
    if (!CurSelectItem) return;
    const int32_t itemId = CurSelectItem->ITEM_ID;
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowDialogTip(Text("askbuy", "publishtip"),
                            [this, itemId] {
                                CservicesTradeMarket::SendTradeMarketAsBuyer(itemId, AskLabelInt(NumInput), AskLabelInt(TotalInput));
                            },
                            [] {});
    ClickSound();
}

// Searches the whole item table within the chosen sub-title, not the list on screen, so a second
// search isn't narrowed by the first. The level and quality lists play no part; a fixed minimum
// quality of 4 applies to every type instead. An empty text keeps the current list.
void AskBuy::OnClickSearch() {
    CORV_HOTFIX_HOOK(void, "__AskBuy__OnClickSearch_Void__Delegate", this);
    ClickSound();
    const std::string typed = SearchInput ? SearchInput->value() : std::string();
    const T_base_trade_market* row = AskRow(CurSmallToggleIndex);
    if (typed.empty() || !row) return;
    _tempItemList.clear();
    _tempSubType.clear();
    for (const std::string& s : ExtensionMethods::StringSplit(row->ITEM_SUBTYPE, ",")) _tempSubType.push_back(ExtensionMethods::ToInt(s));
    if (const auto* items = LoadConfigManager::ItemContainer)
        for (const T_base_item& item : items->list) {
            if (item.IS_BIND != 0 || item.QUALITY < 4 || item.MIN_DIAMOND_PRICE < 1 || item.CAREER != row->CAREER) continue;
            if (std::find(_tempSubType.begin(), _tempSubType.end(), item.SUB_TYPE) == _tempSubType.end()) continue;
            // Matches any part of the displayed name and respects case, so "ron" finds "Iron" but
            // "iron" does not.
            if (Text("ItemName", std::to_string(item.ITEM_ID)).find(typed) == std::string::npos) continue;
            _tempItemList.push_back(&item);
        }
    CurPage = 1;
    TotalPage = PagesOf(_tempItemList.size());
    UpdateAskBuySellItem(GetItemPageData());
}

// Changing a filter rebuilds the list from the item table, so a search result on display is
// replaced by the filtered sub-title.
void AskBuy::OnPopListChange() {
    CORV_HOTFIX_HOOK(void, "__AskBuy__OnPopListChange_Void__Delegate", this);
    MarketFilters::ShowChosen(PopCurLab);
    UpdateItems();
}

void AskBuy::UpdatePopList() {
    CORV_HOTFIX_HOOK(void, "__AskBuy__UpdatePopList_Void__Delegate", this);
    MarketFilters::ShowFor(PopList, PopGrid, AskRow(CurSmallToggleIndex));
}

// Only shows hints while dragging; the page turns on release, in OnPressedChild. Both test the
// same two limits, so the hint agrees with what letting go would do, including at the first and
// last page.
void AskBuy::OnDragItem() {
    CORV_HOTFIX_HOOK(void, "__AskBuy__OnDragItem_Void__Delegate", this);
    if (!ContentScrollTrs) return;
    const float y = ContentScrollTrs->localPosition().y;
    if (y < Pad_Market::kPageUpY) {
        SetText(PageUpLabel, Text("padrank", CurPage > 1 ? "upPageTip" : "noUpPageTip"));
        SetText(PageDownLabel, "");
    } else if (y > Pad_Market::kPageDownY) {
        SetText(PageUpLabel, "");
        SetText(PageDownLabel, Text("padrank", CurPage < TotalPage ? "DownPageTip" : "noDownPageTip"));
    } else {
        SetText(PageUpLabel, "");
        SetText(PageDownLabel, "");
    }
}

// A press is ignored and only the release counts. Past a limit, the page moves by one and stays
// within 1 to TotalPage. _tempItemList is not rebuilt, so paging also works through a search
// result.
void AskBuy::OnPressedChild(bool pressed) {
    CORV_HOTFIX_HOOK(void, "__AskBuy__OnPressedChild_Boolean_Void__Delegate", this, pressed);
    if (pressed) return;
    if (ContentScrollTrs) {
        const float y = ContentScrollTrs->localPosition().y;
        if (y < Pad_Market::kPageUpY && CurPage > 1) {
            --CurPage;
            UpdateAskBuySellItem(GetItemPageData());
        } else if (y > Pad_Market::kPageDownY && CurPage < TotalPage) {
            ++CurPage;
            UpdateAskBuySellItem(GetItemPageData());
        }
    }
    // Cleared on every release, even when no page was turned, so no hint is left standing after
    // the drag.
    SetText(PageUpLabel, "");
    SetText(PageDownLabel, "");
}
