/*
 * Runs the market page that lists requests to buy, filters, sorts and searches them, and sells to
 * them from the bag. A title leads to UpdateSmallTitle, a sub-category to ChooseSmallTitle; both
 * set CurSmallToggleIndex, from which SendTradeMarketList decides what to ask for. Lists given to
 * UpdateOtherAskBuySellItem or UpdateSearch, and the player's own requests from MarketAskBuyData,
 * end in ShowRows, which refills a pool of rows. A row tap copies its record into CurSelectItem,
 * which the sell panel, the sale and the cancel button work on.
 */
#include "features/shop/panels/OtherAskBuy.h"

#include <algorithm>
#include <functional>

#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_trade_market.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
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

CORV_TYPE(OtherAskBuySellItem, engine::Behaviour, Field("Bg", &OtherAskBuySellItem::Bg),
          Field("Name", &OtherAskBuySellItem::Name), Field("AskBuyName", &OtherAskBuySellItem::AskBuyName),
          Field("Num", &OtherAskBuySellItem::Num), Field("SingleCost", &OtherAskBuySellItem::SingleCost),
          Field("TotalCost", &OtherAskBuySellItem::TotalCost), Field("BagItem", &OtherAskBuySellItem::BagItem));
CORV_TYPE(OtherAskBuy, engine::Behaviour, Field("Parent", &OtherAskBuy::Parent),
          Field("MarketTitleGrid", &OtherAskBuy::MarketTitleGrid), Field("tempMarketTitle", &OtherAskBuy::tempMarketTitle),
          Field("MarketTitleSmallGrid", &OtherAskBuy::MarketTitleSmallGrid), Field("tempSamllTitle", &OtherAskBuy::tempSamllTitle),
          Field("OtherAskBuySellGrid", &OtherAskBuy::OtherAskBuySellGrid),
          Field("tempOtherAskBuySellItem", &OtherAskBuy::tempOtherAskBuySellItem), Field("PopGrid", &OtherAskBuy::PopGrid),
          Field("NoItemTip", &OtherAskBuy::NoItemTip), Field("SearchTip", &OtherAskBuy::SearchTip),
          Field("MyAskBuyRabbit", &OtherAskBuy::MyAskBuyRabbit), Field("MyAskBuyNoneRabbit", &OtherAskBuy::MyAskBuyNoneRabbit),
          Field("SellBuyPanel", &OtherAskBuy::SellBuyPanel), Field("SellBuyMask", &OtherAskBuy::SellBuyMask),
          Field("MyAskSelectBg", &OtherAskBuy::MyAskSelectBg), Field("ContentScrollTrs", &OtherAskBuy::ContentScrollTrs),
          Field("SmallGroupScrollView", &OtherAskBuy::SmallGroupScrollView), Field("SearchInput", &OtherAskBuy::SearchInput),
          Field("SellBuySingle", &OtherAskBuy::SellBuySingle), Field("SellBuyNum", &OtherAskBuy::SellBuyNum),
          Field("SellBuyTotal", &OtherAskBuy::SellBuyTotal), Field("SellHave", &OtherAskBuy::SellHave),
          Field("PageUpLabel", &OtherAskBuy::PageUpLabel), Field("PageDownLabel", &OtherAskBuy::PageDownLabel),
          Field("MyAskBuyRabbitLab", &OtherAskBuy::MyAskBuyRabbitLab), Field("PopList", &OtherAskBuy::PopList),
          Field("PopCurLab", &OtherAskBuy::PopCurLab), Field("OtherAskBuyTitle", &OtherAskBuy::OtherAskBuyTitle),
          engine::Method("OnClickSearch", &OtherAskBuy::OnClickSearch),
          engine::Method("OnClickCancelAskBuyBtn", &OtherAskBuy::OnClickCancelAskBuyBtn),
          engine::Method("OnClickSortSingle", &OtherAskBuy::OnClickSortSingle),
          engine::Method("OnClickSortTotal", &OtherAskBuy::OnClickSortTotal),
          engine::Method("OnClickBuySellItem", &OtherAskBuy::OnClickBuySellItem));

namespace {

// Starting bound of the search in GetLowestScoreItem: a piece is picked only if its score is below
// this.
constexpr int32_t kLowestScoreBound = 1000000000;

const T_base_item* RequestItem(int32_t id) { return LoadConfigManager::GetItemBaseConfig(std::to_string(id)); }

// Gives null while the table is not loaded. Callers rely on a null row to tell the modes, which
// have no sub-category, from real sub-categories.
const T_base_trade_market* RequestRow(int32_t id) {
    const auto* table = LoadConfigManager::TradeMarketContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

int32_t HeldCount(int32_t itemId) { return BagPacks::Instance().GetItemCount(itemId); }

// Points into the row's own Config, so the result follows the next SetInfo on that row. Null for
// an object that carries no row component.
const OtherAskBuy::TradeMarketMsg* RecordOf(engine::Transform* t) {
    Ref<OtherAskBuySellItem> row = t ? t->gameObject()->GetComponent<OtherAskBuySellItem>() : Ref<OtherAskBuySellItem>();
    return row ? &row->Config : nullptr;
}

}  // namespace

// ---- the row ----

void OtherAskBuySellItem::SetInfo(const Com::Message::TradeMarketMsg& record, bool light, bool isMyAsk) {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuySellItem__SetInfo_TradeMarketMsg_Boolean_Boolean_Void__Delegate", this, &record,
                     light, isMyAsk);
    // The row keeps its own copy, because taps and sorting read it long after the list passed in
    // is gone.
    Config = record;
    IsMyAsk = isMyAsk;
    const int32_t itemId = record.pbmsg().itemid();
    const T_base_item* item = RequestItem(itemId);
    // An item missing from the table still gets a name line, coloured as quality 0.
    SetText(Name, UIUtility::GetItemTipsColorbyQual(item ? item->QUALITY : 0) + Text("ItemName", std::to_string(itemId)));
    SetText(Num, std::to_string(record.pbmsg().num()));
    SetText(AskBuyName, record.name());
    SetText(SingleCost, market::UnitPriceText(record.totaldiamond(), record.pbmsg().num()));
    SetText(TotalCost, std::to_string(record.totaldiamond()));
    if (BagItem) {
        BagItem->SetValue(itemId, BagItemType::Generic, 0, false);
        if (const BagItemPtr& bi = BagItem->bagItem()) bi->posType = PositionType::Market;
        BagItem->SetSpecialNum(std::to_string(record.pbmsg().num()), false, true, false);
    }
    UpdateBg(light);
}

// Separate from SetInfo so that sorting can recolour the rows without filling them again.
void OtherAskBuySellItem::UpdateBg(bool light) {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuySellItem__UpdateBg_Boolean_Void__Delegate", this, light);
    if (Bg) Bg->SetSpriteName(light ? market::kWideLight : market::kWideDark);
}

// ---- building and showing ----

void OtherAskBuy::Later(std::function<void()> act) {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__Later_Action_Void__Delegate", this, act);
    // Without a Parent the action is dropped, not run at once.
    if (Parent) Parent->DelayAction(3, std::move(act));
}

void OtherAskBuy::Awake() {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__Awake_Void__Delegate", this);
    // Category titles after the mode titles the template holds ("0", "99999").
    MarketTitles::MakeCategories(tempMarketTitle, MarketTitleGrid, Parent);
    // Runs after MakeCategories, so the titles added there are collected too. Each one needs
    // Parent, since MarketTitleBig finds its page through it. The order of MarketTitleList
    // matters: OnEnable opens entry 0.
    if (MarketTitleGrid) {
        for (const Ref<engine::Transform>& t : MarketTitleGrid->GetChildList())
            if (Ref<MarketTitleBig> title = t ? t->gameObject()->GetComponent<MarketTitleBig>() : Ref<MarketTitleBig>()) {
                title->Parent = Parent;
                const std::string& name = title->gameObject()->name();
                // The two mode titles are known by object name alone, so those names in the
                // template must equal the mode numbers.
                if (name == std::to_string(kAllMode)) SetText(title->Name, Text("otheraskbuy", "MyAskBuyRabbitLab2"));
                else if (name == std::to_string(kMyMode)) SetText(title->Name, Text("otheraskbuy", "MyAskBuyRabbitLab"));
                MarketTitleList.push_back(title);
            }
        MarketTitleGrid->Reposition();
    }
    // The handler holds its own copy of act, which has to outlive Awake.
    const auto onTap = [](const Ref<engine::GameObject>& go, std::function<void()> act) {
        if (go) UIEventListener::Get(go)->onClick = [act](Ref<engine::GameObject>) { act(); };
    };
    onTap(SellBuyMask, [this] {
        SetShown(SellBuyPanel, false);
        CloseItemTip();
    });
    // A changed filter choice ends in OnPopListChange; the two filter members are read back by
    // GetFilterLevel and GetFilterQuality.
    MarketFilters::Init(PopList, _levelFilter, _qualityFilter, [this] { OnPopListChange(); });
    // The text key is built from the position, so label 2 takes "OtherAskBuyTitle2" and the order
    // of the array must match the texts.
    for (size_t i = 0; i < OtherAskBuyTitle.size(); ++i)
        SetText(OtherAskBuyTitle[i], Text("otheraskbuy", "OtherAskBuyTitle" + std::to_string(i)));
    static constexpr const char* kCaptions[] = {
        "OtherAskBuyTip",  "OtherAskBuySearchTip", "OtherAskBuyNoSearchTip", "OtherAskBuyNoItemTip", "MyAskBuyNoneRabbitLab",
        "MyAskBuyTitleLab", "NewAskBuyTitleLab",   "SellPanelTitle",         "SellPanelSingle",      "SellPanelNum",
        "SellPanelTotal",  "SellPanelBtnlab"};
    // Each name serves both as the child object's name and as its text key, so renaming either
    // side breaks the pair. A child that is not found is skipped.
    for (const char* name : kCaptions) {
        Ref<engine::GameObject> go = Extensions::FindChildByName(gameObject(), name);
        if (Ref<UILabel> label = go ? go->GetComponent<UILabel>() : Ref<UILabel>()) label->SetText(Text("otheraskbuy", name));
    }
    SetText(MyAskBuyRabbitLab, Text("otheraskbuy", "MyAskBuyRabbitLab"));
}

void OtherAskBuy::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__OnEnable_Void__Delegate", this);
    // Text typed during an earlier visit does not survive reopening the page.
    if (SearchInput) SearchInput->SetValue(SearchInput->defaultText());
    // On the first opening the title tap sends the request itself, and the return avoids a second
    // one. With no titles nothing is requested.
    if (_firstopen) {
        _firstopen = false;
        // The first title (all requests) opens the page.
        if (!MarketTitleList.empty() && MarketTitleList[0]) MarketTitleList[0]->OnClickBigTitle(MarketTitleList[0]->gameObject(), true);
        return;
    }
    // Later openings keep the category and start again at page 1; in the own-requests mode this
    // refreshes the local list instead.
    SendTradeMarketList(1);
}

// ---- titles and modes ----

void OtherAskBuy::UpdateSmallTitle(const std::vector<const T_base_trade_market*>& rows, bool) {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__UpdateSmallTitle_List_Void__Delegate", this, &rows);
    if (rows.empty()) {
        // A mode title: its object name is the mode.
        const std::string name = CurSelectMarketTitle ? CurSelectMarketTitle->gameObject()->name() : std::string();
        const int32_t mode = ExtensionMethods::ToInt(name);
        // The name must match a mode number exactly; for other names the page stays as it was.
        if (name != std::to_string(kAllMode) && name != std::to_string(kMyMode)) return;
        // Modes have no sub-categories, so all the toggles left from a category are hidden.
        for (const Ref<engine::GameObject>& go : SmallTitleList) SetShown(go, false);
        if (SearchInput) SearchInput->gameObject()->SetActive(mode == kAllMode);
        // Must come before UpdateMyAskBuy, which does nothing while MyAskBuyRabbit is inactive.
        SetShown(MyAskBuyRabbit, true);
        SetText(MyAskBuyRabbitLab, Text("otheraskbuy", mode == kAllMode ? "MyAskBuyRabbitLab2" : "MyAskBuyRabbitLab"));
        if (mode == kAllMode) {
            CurSmallToggleIndex = kAllMode;
            SendTradeMarketList(1);
        } else {
            UpdateMyAskBuy();
        }
        return;
    }
    if (SearchInput) SearchInput->gameObject()->SetActive(true);
    SetShown(MyAskBuyRabbit, false);
    MarketTitles::GrowSmall(SmallTitleList, tempSamllTitle, MarketTitleSmallGrid, rows.size(), *this);
    for (size_t i = 0; i < SmallTitleList.size(); ++i) {
        const Ref<engine::GameObject>& go = SmallTitleList[i];
        // Toggle objects are reused, so those past the last row are switched off: with 8 objects
        // and 5 rows, 5 to 7 are hidden.
        go->SetActive(i < rows.size() && rows[i]);
        if (i >= rows.size() || !rows[i]) continue;
        Pad_Market::MarketTitleSamll title(go);
        title.SetInfo(*rows[i]);
        // Toggles start off, so that turning on the first one below counts as a change even if it
        // was on for the previous category.
        if (title.Tog) title.Tog->Set(false);
    }
    // Turning on the first sub-category is what loads a list: its change reaches ChooseSmallTitle
    // through the title. This branch sends no request itself.
    if (!SmallTitleList.empty())
        if (Ref<UIToggle> first = SmallTitleList[0]->GetComponent<UIToggle>(); first && SmallTitleList[0]->activeSelf()) first->Set(true);
    if (MarketTitleSmallGrid) MarketTitleSmallGrid->Reposition();
    if (Parent) MarketTitles::ScrollBackLater(*Parent, MarketTitleSmallGrid);
    // The mark belongs to a row of the player's own requests and has no place in a category's
    // list.
    if (MyAskSelectBg) MyAskSelectBg->gameObject()->SetActive(false);
}

void OtherAskBuy::ChooseSmallTitle(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__ChooseSmallTitle_Int32_Void__Delegate", this, index);
    // Set first, because SendTradeMarketList takes the sub-category from this member and not from
    // an argument.
    CurSmallToggleIndex = index;
    SendTradeMarketList(1);
}

void OtherAskBuy::SendTradeMarketList(int32_t page) {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__SendTradeMarketList_Int32_Void__Delegate", this, page);
    // A negative index means nothing has been chosen yet, so there is nothing to ask for.
    if (CurSmallToggleIndex < 0) return;
    // This mode has no table row, so the ID, level and quality go out as zero and the drop-down
    // filters are not consulted.
    if (CurSmallToggleIndex == kAllMode) return CservicesTradeMarket::SendTradeMarketList(0, page, "0", 0, 0, 0, 1, 2, 0, 2, 0);
    if (const T_base_trade_market* row = RequestRow(CurSmallToggleIndex)) {
        // The level range travels as one text: 10 and 20 become "10,20".
        const auto [lo, hi] = GetFilterLevel();
        CservicesTradeMarket::SendTradeMarketList(row->ID, page, std::to_string(lo) + "," + std::to_string(hi), GetFilterQuality(),
                                                  0, 1, 1, 2, 0, 2, 0);
        return;
    }
    // Own requests are read from local data, so nothing is sent and the page number plays no part.
    if (CurSmallToggleIndex == kMyMode) return UpdateMyAskBuy();
    engine::LogError("market request list: sub-category " + std::to_string(CurSmallToggleIndex) + " is not in the table");
}

// ---- the lists ----

void OtherAskBuy::ShowRows(const TradeList& list, bool own) {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__ShowRows_List_Boolean_Void__Delegate", this, list, own);
    // The rows are about to show other records; a selection kept from before could cancel or serve
    // a request that is no longer the one marked.
    CurSelectItem.reset();
    if (OtherAskBuySellGrid && tempOtherAskBuySellItem)
        while (OtherAskBuySellList.size() < list.size()) {
            Ref<engine::GameObject> go = engine::Instantiate(tempOtherAskBuySellItem, OtherAskBuySellGrid->transform());
            Ref<OtherAskBuySellItem> row = go ? go->GetComponent<OtherAskBuySellItem>() : Ref<OtherAskBuySellItem>();
            // Leaving the loop matters: the pool would not grow, and the same failing clone would
            // be made again without end.
            if (!row) {
                engine::LogError("market request list: the row template carries no row component");
                break;
            }
            Ref<UIEventListener> l = UIEventListener::Get(go);
            // Rows receive the drag and release themselves, so each one reports them to the page
            // for paging.
            l->onDrag = [this](Ref<engine::GameObject>, engine::Vector2) { OnDragItem(); };
            l->onPress = [this](Ref<engine::GameObject>, bool pressed) { OnPressedChild(pressed); };
            // The handler keeps the row, not a record, so a reused row answers a tap with whatever
            // Config it holds at that moment.
            OtherAskBuySellItem* raw = row.get();
            l->onClick = [this, raw](Ref<engine::GameObject>) { OnClickOtherAskBuySellItem(*raw); };
            OtherAskBuySellList.push_back(row);
        }
    for (size_t i = 0; i < OtherAskBuySellList.size(); ++i) {
        const Ref<OtherAskBuySellItem>& row = OtherAskBuySellList[i];
        // Surplus rows stay in the pool, hidden, for a longer list later.
        row->gameObject()->SetActive(i < list.size());
        // Rows alternate starting with light: 0 light, 1 dark, 2 light.
        if (i < list.size()) row->SetInfo(list[i], i % 2 == 0, own);
    }
    // Own requests open with the first one selected, so the cancel button has a target. In the
    // other lists the same call would open the sell panel, hence the test on own.
    if (own && !list.empty() && !OtherAskBuySellList.empty()) OnClickOtherAskBuySellItem(*OtherAskBuySellList[0]);
    if (OtherAskBuySellGrid) {
        // Undoes the custom order left by Sort; otherwise a new list would come up sorted by the
        // last tapped price.
        OtherAskBuySellGrid->sorting = UIGrid::Sorting::None;
        OtherAskBuySellGrid->Reposition();
    }
    // The scroll position is reset later, not in this call, through the delay that Later sets.
    Later([this] {
        if (SmallGroupScrollView) SmallGroupScrollView->ResetPosition();
    });
}

void OtherAskBuy::UpdateOtherAskBuySellItem(const TradeList& list) {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__UpdateOtherAskBuySellItem_List_Void__Delegate", this, &list);
    SetShown(SearchTip, false);
    SetShown(MyAskBuyNoneRabbit, false);
    ShowRows(list, false);
    const Pad_ShoppingMallData* data = Pad_ShoppingMallData::Instance();
    // An empty page alone is not enough: with CurTotalPages at 3 the tip stays hidden. Without
    // shop data an empty list does show it.
    SetShown(NoItemTip, list.empty() && (!data || data->CurTotalPages == 0));
    UpdatePopList();
}

void OtherAskBuy::UpdateMyAskBuy() {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__UpdateMyAskBuy_Void__Delegate", this);
    // A call that arrives while a category is open changes nothing, since UpdateSmallTitle has
    // hidden MyAskBuyRabbit there.
    if (!MyAskBuyRabbit || !MyAskBuyRabbit->activeSelf()) return;
    // Makes later refreshes through SendTradeMarketList come back to this method.
    CurSmallToggleIndex = kMyMode;
    SetShown(NoItemTip, false);
    SetShown(SearchTip, false);
    // Without shop data the list stays empty, which clears the rows and shows the hint for having
    // no requests.
    TradeList own;
    if (const Pad_ShoppingMallData* data = Pad_ShoppingMallData::Instance())
        for (const auto& [trade, record] : data->MarketAskBuyData) own.push_back(record);
    ShowRows(own, true);
    SetShown(MyAskBuyNoneRabbit, own.empty());
    UpdatePopList();
}

void OtherAskBuy::UpdateSearch(const TradeList& list) {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__UpdateSearch_List_Void__Delegate", this, &list);
    // An empty result leaves the current rows in place. The search tip appears only if NoItemTip
    // is not already showing, so the two do not overlap.
    if (list.empty()) {
        SetShown(SearchTip, !NoItemTip || !NoItemTip->activeSelf());
        return;
    }
    SetShown(SearchTip, false);
    UpdateOtherAskBuySellItem(list);
}

void OtherAskBuy::OnClickOtherAskBuySellItem(OtherAskBuySellItem& row) {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__OnClickOtherAskBuySellItem_OtherAskBuySellItem_Void__Delegate", this, &row);
    // Stored before the panel opens, because OpenSellBuyPanel reads the record from here. It is a
    // copy, so refilling the row does not alter it.
    CurSelectItem = row.Config;
    if (!row.IsMyAsk) return OpenSellBuyPanel();
    if (MyAskSelectBg) {
        MyAskSelectBg->gameObject()->SetActive(true);
        // One mark serves all rows: it moves under the tapped row, and the zero position places it
        // at that row's origin.
        MyAskSelectBg->SetParent(row.transform());
        MyAskSelectBg->SetLocalPosition({0, 0, 0});
    }
}

void OtherAskBuy::OnClickCancelAskBuyBtn() {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__OnClickCancelAskBuyBtn_Void__Delegate", this);
    if (!CurSelectItem) return;
    // Only sends the request; the rows and the selection are left alone here.
    CservicesTradeMarket::SendTradeMarketGetBack(CurSelectItem->tradeid(), 1);
    ClickSound();
}

// ---- sorting ----

void OtherAskBuy::OnClickSortSingle() {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__OnClickSortSingle_Void__Delegate", this);
    Sort(SingleSwitch, &TradeMarketMsg::diamond);
}

void OtherAskBuy::OnClickSortTotal() {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__OnClickSortTotal_Void__Delegate", this);
    Sort(TotalSwitch, &TradeMarketMsg::totaldiamond);
}

// Each column passes its own flag, so the unit and total prices remember their direction
// separately. Only the rows already in the grid are reordered; nothing is requested.
void OtherAskBuy::Sort(bool& ascending, int32_t (TradeMarketMsg::*price)() const) {
    // The flag flips first: the first tap sorts ascending, each further tap reverses.
    ascending = !ascending;
    if (OtherAskBuySellGrid) {
        OtherAskBuySellGrid->sorting = UIGrid::Sorting::Custom;
        // Points at the page's member behind the reference, not at a local, because the grid keeps
        // the comparer after this method returns.
        const bool* up = &ascending;
        OtherAskBuySellGrid->onCustomSort = [up, price](engine::Transform* a, engine::Transform* b) {
            const TradeMarketMsg *x = RecordOf(a), *y = RecordOf(b);
            // Objects without a record compare as equal to everything, so they do not disturb the
            // comparison of prices.
            if (!x || !y) return 0;
            // Prices 300 and 500 give -200, which puts 300 first when ascending; descending turns
            // it into 200 and puts 500 first.
            const int32_t d = (x->*price)() - (y->*price)();
            return *up ? d : -d;
        };
        OtherAskBuySellGrid->Reposition();
    }
    Later([this] {
        if (SmallGroupScrollView) SmallGroupScrollView->ResetPosition();
    });
    // Rows carry their background along when they move, so the light and dark stripes are dealt
    // out again after the grid has its new order.
    UpdateItemBg();
    ClickSound();
}

void OtherAskBuy::UpdateItemBg() {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__UpdateItemBg_Void__Delegate", this);
    if (!OtherAskBuySellGrid) return;
    // Counts only objects that carry a row, so something else under the grid does not break the
    // alternation.
    size_t i = 0;
    for (const Ref<engine::Transform>& t : OtherAskBuySellGrid->GetChildList())
        if (Ref<OtherAskBuySellItem> row = t ? t->gameObject()->GetComponent<OtherAskBuySellItem>() : Ref<OtherAskBuySellItem>())
            row->UpdateBg(i++ % 2 == 0);
}

// ---- search ----

void OtherAskBuy::OnClickSearch() {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__OnClickSearch_Void__Delegate", this);
    ClickSound();
    const std::string typed = SearchInput ? SearchInput->value() : std::string();
    // Searching for nothing acts as a reset and loads the first page of the current choice.
    if (typed.empty()) return SendTradeMarketList(1);
    // The all-requests mode searches the whole item table, so its null row means no category
    // limit. Anywhere else a null row, as in the own-requests mode, ends in the "searchnone"
    // message.
    const T_base_trade_market* row = CurSmallToggleIndex != kAllMode ? RequestRow(CurSmallToggleIndex) : nullptr;
    if (CurSmallToggleIndex != kAllMode && !row) return Pop(Text("market", "searchnone"));
    SetShown(SearchTip, false);
    _tempSubType.clear();
    // The category's subtypes come from ITEM_SUBTYPE, or from SUBTYPE_NAME when that is empty:
    // "3,5" yields 3 and 5.
    if (row)
        for (const std::string& s : ExtensionMethods::StringSplit(row->ITEM_SUBTYPE.empty() ? row->SUBTYPE_NAME : row->ITEM_SUBTYPE, ","))
            _tempSubType.push_back(ExtensionMethods::ToInt(s));
    std::vector<const T_base_item*> matches;
    // Room set aside in advance, not a limit; more matches are still kept.
    matches.reserve(100);
    if (const auto* items = LoadConfigManager::ItemContainer)
        for (const T_base_item& item : items->list) {
            // Within a category an item needs both a listed subtype and exactly the row's career.
            if (row && (std::find(_tempSubType.begin(), _tempSubType.end(), item.SUB_TYPE) == _tempSubType.end() ||
                        item.CAREER != row->CAREER))
                continue;
            // Leaves out items with a bind flag, those with a minimum price below 1 and those of
            // quality 3 or lower.
            if (item.IS_BIND != 0 || item.MIN_DIAMOND_PRICE < 1 || item.QUALITY < 4) continue;
            // Matches the typed text anywhere in the displayed name, with upper and lower case
            // kept distinct.
            if (Text("ItemName", std::to_string(item.ITEM_ID)).find(typed) == std::string::npos) continue;
            matches.push_back(&item);
        }
    if (matches.empty()) return Pop(Text("market", "searchnone"));
    // The panel's suggestion list asks for requests while this tab shows.
    if (Parent) Parent->OpenSearchHover(matches);
}

// ---- selling to a request ----

void OtherAskBuy::OpenSellBuyPanel() {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__OpenSellBuyPanel_Void__Delegate", this);
    if (!CurSelectItem) return;
    SetShown(SellBuyPanel, true);
    const int32_t itemId = CurSelectItem->pbmsg().itemid();
    // An item made only for the tip from the requested ID; it is not one of the pieces in the
    // player's bag.
    BagItemPtr item = BagItem::Create(BagItemType::Generic, itemId);
    if (item) item->posType = PositionType::Market;
    // The item tip itself, with its buttons (no comparison with what is worn).
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        if (auto* tip = dynamic_cast<ItemTipCalls*>(tips->ToolTipItem.get())) tip->Show(item, true, true);
    SetText(SellBuySingle, market::UnitPriceText(CurSelectItem->totaldiamond(), CurSelectItem->pbmsg().num()));
    SetText(SellBuyNum, std::to_string(CurSelectItem->pbmsg().num()));
    SetText(SellBuyTotal, std::to_string(CurSelectItem->totaldiamond()));
    // Counted at opening time for display; OnClickBuySellItem counts again before it goes on.
    SetText(SellHave, common::StringFormat::Format(Text("otheraskbuy", "have"), HeldCount(itemId)));
}

void OtherAskBuy::OnClickBuySellItem() {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__OnClickBuySellItem_Void__Delegate", this);
    if (!CurSelectItem) return;
    // A copy, so the rest of the method does not depend on the selection staying as it is.
    const TradeMarketMsg record = *CurSelectItem;
    const RoleInfo* role = Role();
    const int32_t itemId = record.pbmsg().itemid();
    // A player cannot serve their own request, which the all-requests list may also contain.
    if (role && record.pbmsg().playerid() == int64_t(role->cid)) return Pop(Text("market", "cantsellself"));
    // The request is served in full or not at all: holding 15 of 20 wanted stops here.
    if (HeldCount(itemId) < record.pbmsg().num()) return Pop(Text("otheraskbuy", "nothave"));
    const T_base_item* item = RequestItem(itemId);
    if (!item) {
        engine::LogError("market request list: item " + std::to_string(itemId) + " is not in the item table");
        return;
    }
    const std::string name = UIUtility::GetItemColorbyQual(item->QUALITY) + item->NAME + "[-]";
    const std::string title =
        common::StringFormat::Format(Text("shop", "selltips"), name, record.pbmsg().num(), record.totaldiamond());
    SetShown(SellBuyPanel, false);
    CloseItemTip();
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (!tips) return;
    // The dialog is answered after this method has returned, so its handler takes these values by
    // copy instead of reading CurSelectItem, which may have changed by then.
    const int32_t tradeId = record.tradeid(), num = record.pbmsg().num();
    // The bag pieces are picked when the player confirms, so the choice reflects the bag at that
    // moment. An empty pick sends nothing.
    tips->ShowDialogTip(title,
                        [this, item, tradeId, num] {
                            const std::string pick = GetBagItemValue(*item, num);
                            if (!pick.empty()) CservicesTradeMarket::SendTradeMarketAsBuyerDeal(tradeId, pick);
                        },
                        [] {}, false, true);
}

// Builds the list of bag entries to hand over as "id,count" pairs joined by ";". Ordinary items
// are gathered from stacks in bag order; types in _needDiffQuality are chosen piece by piece,
// lowest score first.
std::string OtherAskBuy::GetBagItemValue(const T_base_item& item, int32_t num) {
    CORV_HOTFIX_HOOK(std::string, "__OtherAskBuy__GetBagItemValue_T_base_item_Int32_String__Delegate", this, &item, num);
    // Has to be empty at the start: GetLowestScoreItem passes over everything in it, so leftovers
    // would hide pieces from this sale.
    _cacheitem.Clear();
    if (std::find(_needDiffQuality.begin(), _needDiffQuality.end(), item.TYPE) == _needDiffQuality.end()) {
        int32_t sum = 0;
        for (const auto& [backpackId, bi] : BagPacks::Instance().BagItemPackIndexs) {
            if (!bi || bi->ItemId != item.ITEM_ID) continue;
            // The stack that reaches the total gives only the rest. For 10 wanted from stacks of
            // 4, 3 and 8, the picks are 4, 3 and 3.
            if (bi->Num + sum >= num) {
                _cacheitem.Set(backpackId, num - sum);
                break;
            }
            _cacheitem.Set(backpackId, bi->Num);
            sum += bi->Num;
        }
    } else {
        // Storing each pick in _cacheitem is what makes the next round find the next lowest piece
        // and not the same one again.
        for (int32_t i = 0; i < num; ++i)
            if (BagItemPtr bi = GetLowestScoreItem(item.ITEM_ID, item.TYPE)) _cacheitem.Set(bi->PlayerBackpackID, bi->Num);
    }
    std::string pick;
    // Entries 12, 15 and 20 with counts 4, 3 and 3 become "12,4;15,3;20,3"; with nothing picked
    // the text stays empty.
    for (const auto& [backpackId, count] : _cacheitem) {
        if (!pick.empty()) pick += ";";
        pick += std::to_string(backpackId) + "," + std::to_string(count);
    }
    return pick;
}

// Finds the piece of this item with the lowest equipment score among those not yet in _cacheitem,
// or null when none is left.
BagItemPtr OtherAskBuy::GetLowestScoreItem(int32_t itemid, int32_t type) const {
    CORV_HOTFIX_HOOK(BagItemPtr, "__OtherAskBuy__GetLowestScoreItem_Int32_Int32_BagItem__Delegate", this, itemid, type);
    BagItemPtr best;
    int32_t lowest = kLowestScoreBound;
    for (const auto& [backpackId, bi] : BagPacks::Instance().BagItemPackIndexs) {
        if (!bi || !bi->ItemConfig || bi->ItemConfig->ITEM_ID != itemid) continue;
        // A type of 0 places no limit on the type.
        if (type != 0 && bi->ItemConfig->TYPE != type) continue;
        if (_cacheitem.ContainsKey(backpackId)) continue;
        const int32_t score = bi->GetBaseEquipScore();
        // The strict comparison keeps the first piece met when scores are equal.
        if (score < lowest) {
            lowest = score;
            best = bi;
        }
    }
    return best;
}

// ---- filters and paging ----

std::pair<int32_t, int32_t> OtherAskBuy::GetFilterLevel() const {
    using Result = std::pair<int32_t, int32_t>;
    // The alias is needed because the comma inside the pair type would split it into two macro
    // arguments.
    CORV_HOTFIX_HOOK(Result, "__OtherAskBuy__GetFilterLevel_Int32__Delegate", this);
    return MarketFilters::Level(PopList, _levelFilter);
}

int32_t OtherAskBuy::GetFilterQuality() const {
    CORV_HOTFIX_HOOK(int32_t, "__OtherAskBuy__GetFilterQuality_Int32__Delegate", this);
    return MarketFilters::Quality(PopList, _qualityFilter);
}

void OtherAskBuy::OnPopListChange() {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__OnPopListChange_Void__Delegate", this);
    // The chosen text is shown before the request goes out. The request starts at page 1, as the
    // old page number belonged to the old filter.
    MarketFilters::ShowChosen(PopCurLab);
    SendTradeMarketList(1);
}

void OtherAskBuy::UpdatePopList() {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__UpdatePopList_Void__Delegate", this);
    // The filters depend on the sub-category's row; in the two modes the row looked up is null.
    MarketFilters::ShowFor(PopList, PopGrid, RequestRow(CurSmallToggleIndex));
}

// Shows, while the list is dragged, what letting go would do. It sends nothing; OnPressedChild
// repeats the same position tests on release.
void OtherAskBuy::OnDragItem() {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__OnDragItem_Void__Delegate", this);
    if (!ContentScrollTrs) return;
    const Pad_ShoppingMallData* data = Pad_ShoppingMallData::Instance();
    // Without shop data this counts as page 1 of 0, so both hints say there is no further page.
    const int32_t page = data ? data->CurMarketPage : 1, pages = data ? data->CurTotalPages : 0;
    const float y = ContentScrollTrs->localPosition().y;
    SetText(PageUpLabel, y < Pad_Market::kPageUpY ? Text("padrank", page > 1 ? "upPageTip" : "noUpPageTip") : "");
    // On page 3 of 3 the hint says there is no next page, on page 2 of 3 it offers one; inside the
    // threshold the label is emptied.
    SetText(PageDownLabel, y > Pad_Market::kPageDownY ? Text("padrank", page < pages ? "DownPageTip" : "noDownPageTip") : "");
}

void OtherAskBuy::OnPressedChild(bool pressed) {
    CORV_HOTFIX_HOOK(void, "__OtherAskBuy__OnPressedChild_Boolean_Void__Delegate", this, pressed);
    // Only the release turns a page; the start of a press is ignored.
    if (pressed) return;
    const Pad_ShoppingMallData* data = Pad_ShoppingMallData::Instance();
    if (ContentScrollTrs && data) {
        const float y = ContentScrollTrs->localPosition().y;
        // The limits match the hints: page 2 goes back to 1, while on page 1 a pull in this
        // direction requests nothing.
        if (y < Pad_Market::kPageUpY && data->CurMarketPage > 1) SendTradeMarketList(data->CurMarketPage - 1);
        else if (y > Pad_Market::kPageDownY && data->CurMarketPage < data->CurTotalPages) SendTradeMarketList(data->CurMarketPage + 1);
    }
    // Hints are cleared on every release, whether or not a page was requested.
    SetText(PageUpLabel, "");
    SetText(PageDownLabel, "");
}
