/*
 * Runs the player trade market panel: browsing and searching listings, buying them, putting bag
 * items up for sale from the booth, collecting profit and reading the trade log. Requests leave
 * through CservicesTradeMarket, and the answers come back as PadMarketEvents that ProcessEvent
 * hands to the Update methods, which fill pooled rows. Page numbers, booth listings and stored
 * profit live in the shared Pad_ShoppingMallData, while the panel keeps the chosen category, the
 * filters and copies of the selected listings. CurSmallToggleIndex steers the list requests:
 * negative blocks them, 0 asks for the whole market, and another value is a trade market table ID.
 * Awake must build the titles, filters and keypads before the tabs can be used, and later openings
 * refresh the current tab from OnEnable.
 */
#include "features/shop/panels/Pad_Market.h"

#include <algorithm>
#include <functional>
#include <optional>

#include "common/CorvEventFrame/MsgParams.h"
#include "common/ExtensionMethods.h"
#include "common/Extensions.h"
#include "common/NumberFormat.h"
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
#include "features/bag/BagPacks.h"
#include "features/shop/CservicesTradeMarket.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/panels/AskBuy.h"
#include "features/shop/panels/MarketRows.h"
#include "features/shop/panels/NewPopList.h"
#include "features/shop/panels/OtherAskBuy.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "features/shop/panels/UIToolMarketBuy.h"
#include "features/social/CServicesChat.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "ui/tips/ToolNumKeyBoard.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIRoot.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"

using engine::Field;
using engine::Ref;
using namespace shoppanels;
using Com::Message::TradeMarketMsg;

// The quoted names are plain strings beside the member pointers, so renaming a C++ member does not
// rename the string, and the two have to be kept in step by hand. The captions that InitLanguage
// looks up by object name are not part of this list.
CORV_TYPE(Pad_Market, PadBase, Field("Mask", &Pad_Market::Mask), Field("MarketTitleGrid", &Pad_Market::MarketTitleGrid),
          Field("tempMarketTitle", &Pad_Market::tempMarketTitle),
          Field("MarketTitleSmallGrid", &Pad_Market::MarketTitleSmallGrid),
          Field("tempSamllTitle", &Pad_Market::tempSamllTitle), Field("LeftRabbit", &Pad_Market::LeftRabbit),
          Field("LeftRabbitLab", &Pad_Market::LeftRabbitLab), Field("NoItemTip", &Pad_Market::NoItemTip),
          Field("SearchTip", &Pad_Market::SearchTip), Field("BigGroup", &Pad_Market::BigGroup),
          Field("SmallGroup", &Pad_Market::SmallGroup), Field("tempBigSellItem", &Pad_Market::tempBigSellItem),
          Field("tempSmallSellItem", &Pad_Market::tempSmallSellItem), Field("BigSellGrid", &Pad_Market::BigSellGrid),
          Field("SmallSellGrid", &Pad_Market::SmallSellGrid), Field("BigGroupScrollView", &Pad_Market::BigGroupScrollView),
          Field("SmallGroupScrollView", &Pad_Market::SmallGroupScrollView),
          Field("ContentScrollTrs", &Pad_Market::ContentScrollTrs), Field("PageUpLabel", &Pad_Market::PageUpLabel),
          Field("PageDownLabel", &Pad_Market::PageDownLabel), Field("SearchInput", &Pad_Market::SearchInput),
          Field("SearchBtn", &Pad_Market::SearchBtn), Field("SearchClearBtn", &Pad_Market::SearchClearBtn),
          Field("SearchHover", &Pad_Market::SearchHover), Field("SearchHoverMask", &Pad_Market::SearchHoverMask),
          Field("tempSearchHover", &Pad_Market::tempSearchHover), Field("SearchHoverGrid", &Pad_Market::SearchHoverGrid),
          Field("SearchHoverSv", &Pad_Market::SearchHoverSv), Field("PopList", &Pad_Market::PopList),
          Field("PopCurLab", &Pad_Market::PopCurLab), Field("SellBuyPanel", &Pad_Market::SellBuyPanel),
          Field("SellBuyMask", &Pad_Market::SellBuyMask), Field("SellBuySingle", &Pad_Market::SellBuySingle),
          Field("SellBuyNum", &Pad_Market::SellBuyNum), Field("SellBuyTotal", &Pad_Market::SellBuyTotal),
          Field("BuyPasswordPanel", &Pad_Market::BuyPasswordPanel), Field("BuyPasswordMask", &Pad_Market::BuyPasswordMask),
          Field("BuyPasswordUnit", &Pad_Market::BuyPasswordUnit), Field("BuyPasswordInput", &Pad_Market::BuyPasswordInput),
          Field("MyBoothValue", &Pad_Market::MyBoothValue), Field("MyProfitValue", &Pad_Market::MyProfitValue),
          Field("ReceiveBtn", &Pad_Market::ReceiveBtn), Field("ReceiveBtnRed", &Pad_Market::ReceiveBtnRed),
          Field("tempsoldItem", &Pad_Market::tempsoldItem), Field("SoldSelectBg", &Pad_Market::SoldSelectBg),
          Field("SoldSelectPanel", &Pad_Market::SoldSelectPanel), Field("SoldSelectMask", &Pad_Market::SoldSelectMask),
          Field("RabbitTip", &Pad_Market::RabbitTip), Field("tempBagitem", &Pad_Market::tempBagitem),
          Field("SoldGrid", &Pad_Market::SoldGrid), Field("ItemGrid", &Pad_Market::ItemGrid),
          Field("ItemDetailMask", &Pad_Market::ItemDetailMask), Field("ItemDetailPanel", &Pad_Market::ItemDetailPanel),
          Field("tempotherSoldItem", &Pad_Market::tempotherSoldItem), Field("PasswordObj", &Pad_Market::PasswordObj),
          Field("PasswordPanel", &Pad_Market::PasswordPanel), Field("PasswordUnit", &Pad_Market::PasswordUnit),
          Field("ItemDetailNoneTips", &Pad_Market::ItemDetailNoneTips), Field("ItemDetailGrid", &Pad_Market::ItemDetailGrid),
          Field("ItemDetailSingleInput", &Pad_Market::ItemDetailSingleInput),
          Field("ItemDetailNumInput", &Pad_Market::ItemDetailNumInput),
          Field("ItemDetailTotalCost", &Pad_Market::ItemDetailTotalCost), Field("ItemDetailName", &Pad_Market::ItemDetailName),
          Field("ItemDetailDes", &Pad_Market::ItemDetailDes), Field("PasswordInput", &Pad_Market::PasswordInput),
          Field("ItemDetailBagItem", &Pad_Market::ItemDetailBagItem),
          Field("ItemDetailNumMinus", &Pad_Market::ItemDetailNumMinus), Field("ItemDetailNumAdd", &Pad_Market::ItemDetailNumAdd),
          Field("ItemDetailSingleMinus", &Pad_Market::ItemDetailSingleMinus),
          Field("ItemDetailSingleAdd", &Pad_Market::ItemDetailSingleAdd), Field("MarketBuy", &Pad_Market::MarketBuy),
          Field("tempLogItem", &Pad_Market::tempLogItem),
          Field("LogRabbit", &Pad_Market::LogRabbit), Field("LogGrid", &Pad_Market::LogGrid),
          Field("MarketTogLab", &Pad_Market::MarketTogLab), Field("MarketLogTitle", &Pad_Market::MarketLogTitle),
          Field("SellPasswordLab", &Pad_Market::SellPasswordLab), Field("SoldPasswordLab", &Pad_Market::SoldPasswordLab),
          Field("AskBuy", &Pad_Market::AskBuy), Field("OtherAskBuy", &Pad_Market::OtherAskBuy),
          engine::Method("OnChangeMarketToggle", &Pad_Market::OnChangeMarketToggle),
          engine::Method("OnClickClose", &Pad_Market::OnClickClose),
          engine::Method("OnClickSearch", &Pad_Market::OnClickSearch),
          engine::Method("OnClickClearSearch", &Pad_Market::OnClickClearSearch),
          engine::Method("OnCLickRefresh", &Pad_Market::OnCLickRefresh),
          engine::Method("OnClickReturnUpstate", &Pad_Market::OnClickReturnUpstate),
          engine::Method("OnClickSortSingle", &Pad_Market::OnClickSortSingle),
          engine::Method("OnClickSortTotal", &Pad_Market::OnClickSortTotal),
          engine::Method("OnClickBuySellItem", &Pad_Market::OnClickBuySellItem),
          engine::Method("OnClickConfirmBuyPassword", &Pad_Market::OnClickConfirmBuyPassword),
          engine::Method("OnClickGainProfit", &Pad_Market::OnClickGainProfit),
          engine::Method("OnClickReSell", &Pad_Market::OnClickReSell),
          engine::Method("OnClickDropItem", &Pad_Market::OnClickDropItem),
          engine::Method("OnClickItemDetailConfirmBtn", &Pad_Market::OnClickItemDetailConfirmBtn),
          engine::Method("OnClickMinus", &Pad_Market::OnClickMinus), engine::Method("OnClickAdd", &Pad_Market::OnClickAdd));

namespace {

// Compared with the TYPE of an item in FilterCanSoldItem, where main bag items of this type must
// also have a QUALITY above 3 to be offered for sale.
constexpr int32_t kMarketEquipType = 6000;
// Upper end of the level range sent when no level filter applies; together with 0 it gives the
// text "0,9999" in the list request.
constexpr int32_t kMarketNoLevelMax = 9999;
// Passed as the last argument of the sell request in OnClickItemDetailConfirmBtn.
constexpr int32_t kMarketRewardItem = 6;
// Keys of the ext constant table, read through MarketExtValue. The first two feed the level and
// quality filter lists, the third holds the comma-separated values that UpdateSellTips indexes by
// VIP level.
constexpr int32_t kMarketLevelConstant = 40, kMarketQualityConstant = 39, kMarketSellTipConstant = 95;

// Callers test the result for null before use, so the panel can still open and hide its rows when
// the shared data is absent.
Pad_ShoppingMallData* MarketData() { return Pad_ShoppingMallData::Instance(); }

// The item table is keyed by text, so the number is converted first. Callers handle a null row,
// for example by falling back to quality 0 when they colour a name.
const T_base_item* MarketItemRow(int32_t itemId) { return LoadConfigManager::GetItemBaseConfig(std::to_string(itemId)); }

// A table that is not loaded and a key that is not in it end the same way: one error in the log
// and an empty string. Callers therefore get a string to parse in both cases and need no null
// check.
std::string MarketExtValue(int32_t key) {
    const auto* table = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* row = table ? table->Dic.Get(key) : nullptr;
    if (!row) engine::LogError("market: ext constant " + std::to_string(key) + " is missing");
    return row ? row->VALUE : std::string();
}

// Finds a category by its table ID, the same number that CurSmallToggleIndex holds. Null means
// either that the table is not loaded or that the ID is unknown, and OnClickSearch treats both as
// no result.
const T_base_trade_market* MarketRowOf(int32_t id) {
    const auto* table = LoadConfigManager::TradeMarketContainer;
    return table ? table->dict.Get(std::to_string(id)) : nullptr;
}

// Rows come from the template only when the data outgrows the pool; surplus rows are hidden.
template <class T>
void GrowMarketPool(std::vector<Ref<T>>& pool, const Ref<engine::GameObject>& temp, const Ref<UIGrid>& grid, size_t want,
              const std::function<void(Ref<T>&)>& made = {}) {
    // Without a template or a grid the pool keeps its present size. It can thus end up smaller
    // than the data, which is why the callers walk the pool and compare the index with the data
    // size instead of indexing the pool by data.
    if (!temp || !grid) return;
    while (pool.size() < want) {
        // Growth stops at the first failed clone. Going on would repeat the same failure without
        // end, because the pool size, which is the loop condition, would not change.
        Ref<engine::GameObject> go = engine::Instantiate(temp, grid->transform());
        if (!go) break;
        Ref<T> row = go->GetComponent<T>();
        if (!row) {
            engine::LogError("market: a row template carries no row component");
            // The clone already hangs under the grid, so it is destroyed at once; otherwise an
            // object that no pool entry knows would stay among the grid's children.
            engine::DestroyImmediate(Ref<engine::Object>(go));
            break;
        }
        pool.push_back(row);
        // Runs once per created row, not per refresh, so it is the place to bind handlers and
        // parents. The argument refers to a vector element that may move when the pool grows
        // again, so a handler has to capture the row pointer or a copy of the Ref and not this
        // reference.
        if (made) made(pool.back());
    }
}

// Accepts an empty Ref, so pool loops can call it before they check the row itself.
template <class T>
void ShowMarketRow(const Ref<T>& row, bool on) {
    if (row) row->gameObject()->SetActive(on);
}

// Every key child of a keypad sends its name.
void BindMarketKeys(const Ref<engine::GameObject>& unit, const std::function<void(const std::string&)>& onKey) {
    // The object name is the whole protocol between the template and the key handlers: one digit
    // for input, "x" to clear and "o" to finish. Each listener holds its own copy of onKey, so the
    // function passed in may be a temporary.
    if (!unit) return;
    for (engine::Transform* child : unit->transform()->children())
        if (child)
            UIEventListener::Get(child->gameObject())->onClick = [onKey](Ref<engine::GameObject> go) { onKey(go->name()); };
}

// Accepts exactly one ASCII digit, so "7" passes while "10", "x" and an empty name do not. Callers
// can append an accepted key to the text without a further check.
bool IsMarketDigitKey(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

}  // namespace

// ---- nested rows ----

Pad_Market::MarketTitleSamll::MarketTitleSamll(Ref<engine::GameObject> g) : go(g) {
    // Parts are found by child name and a part that is not there leaves its Ref empty. The toggle
    // is taken from the root object itself and not from a child.
    auto child = [&](std::string_view n) { return Extensions::FindChildByName(g, n); };
    if (auto c = child("Name")) Name = c->GetComponent<UILabel>();
    if (auto c = child("Num")) Num = c->GetComponent<UILabel>();
    if (auto c = child("Icon")) Icon = c->GetComponent<UISprite>();
    if (g) Tog = g->GetComponent<UIToggle>();
}

// Fills a reused sub-category entry from its table row. The caption key joins both numbers, so
// TYPE 2 with SUBTYPE 3 reads "smalltitle_2_3".
void Pad_Market::MarketTitleSamll::SetInfo(const T_base_trade_market& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market_MarketTitleSamll__SetInfo_T_base_trade_market_Void__Delegate", this, &row);
    SetText(Name, Text("market", "smalltitle_" + std::to_string(row.TYPE) + "_" + std::to_string(row.SUBTYPE)));
    if (Icon) {
        Icon->SetSpriteName(row.SUBTYPE_ICON);
        // The sprite size follows the new icon, since a reused entry would otherwise keep the size
        // of the one it showed before.
        Icon->MakePixelPerfect();
    }
    SetText(Num, "");
    // The object takes the table ID as its name, so the category can be read back from the toggle
    // object. This has to be redone on each fill because pooled entries change category.
    if (go) go->SetName(std::to_string(row.ID));
}

// Parent is a plain pointer to the panel that keeps this entry by value in _searchHoverList, so
// the panel outlives the entry.
Pad_Market::TempSearchHover::TempSearchHover(Ref<engine::GameObject> g, Pad_Market* parent) : Go(g), Parent(parent) {
    if (auto c = Extensions::FindChildByName(g, "item")) Item = c->GetComponent<GuiBagItem>();
    if (auto c = Extensions::FindChildByName(g, "name")) Name = c->GetComponent<UILabel>();
}

// Picking a suggestion sends its item ID to the server and closes the suggestion list. The result
// arrives later through ProcessEvent, where a second value of 0 leads to this panel's listing list
// and another value to the request page.
void Pad_Market::TempSearchHover::OnClickThis() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market_TempSearchHover__OnClickThis_Void__Delegate", this);
    // The same list serves the request list tab, which searches requests (type 1).
    const bool requests = Parent && Parent->CurrentToggleIndex == int(MarketTog::OtherAskBuy);
    // The tab is read at the moment of the tap, because the entries are pooled and may have been
    // created while another tab was open.
    CservicesTradeMarket::SendSearchItem(ItemID, 0, requests ? 1 : 0);
    if (Parent) SetShown(Parent->SearchHover, false);
}

// ---- building and showing ----

void Pad_Market::Awake() {
    // The order matters for the first request. InitMarketTitle opens the first category before
    // InitPopList has filled the filter maps, and a list request made at that point falls back to
    // levels 0 to 9999 and quality 0.
    CORV_HOTFIX_HOOK(void, "__Pad_Market__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_market";
    // Binds a tap to an object that may be missing from the template. The action is copied into
    // the listener, so it stays valid after Awake returns.
    const auto onTap = [](const Ref<engine::GameObject>& go, std::function<void()> act) {
        if (go) UIEventListener::Get(go)->onClick = [act](Ref<engine::GameObject>) { act(); };
    };
    onTap(ItemDetailMask, [this] { SetShown(ItemDetailPanel, false); });
    onTap(SearchHoverMask, [this] { SetShown(SearchHover, false); });
    // OpenSellBuyPanel also opens an item tip next to the dialog, so a tap outside has to close
    // both; hiding just the dialog would leave the tip on screen.
    onTap(SellBuyMask, [this] {
        SetShown(SellBuyPanel, false);
        CloseItemTip(true);
    });
    // Uses the method because the highlight and the option panel have to disappear together.
    onTap(SoldSelectMask, [this] { CloseSelectPanel(); });
    BindStepButtons();
    InitMarketTitle();
    CservicesTradeMarket::SendTradeMarketPlayerList();
    InitPopList();
    InitPassword();
    InitBuyPassword();
}

// The four actions name the label members and read them when tapped, not when bound. OnClickMinus
// and OnClickAdd later compare the passed label with ItemDetailNumInput to tell the amount from
// the price, so each pair must pass the label it really steps.
void Pad_Market::BindStepButtons() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__BindStepButtons_Void__Delegate", this);
    // Template clicks carry no argument: each button is bound here to the input it steps.
    const std::pair<Ref<UIButton>, std::function<void()>> steps[] = {
        {ItemDetailNumMinus, [this] { OnClickMinus(ItemDetailNumInput); }},
        {ItemDetailNumAdd, [this] { OnClickAdd(ItemDetailNumInput); }},
        {ItemDetailSingleMinus, [this] { OnClickMinus(ItemDetailSingleInput); }},
        {ItemDetailSingleAdd, [this] { OnClickAdd(ItemDetailSingleInput); }}};
    for (const auto& [button, step] : steps) {
        // One missing button is logged and skipped, and the remaining ones are still bound.
        if (!button) {
            engine::LogError("market: a step button of the sell dialog is missing from the template");
            continue;
        }
        EventDelegate::Set(button->onClick, EventDelegate(step));
    }
}

// Prepares the keypad used to unlock a listing before buying. It is separate from the keypad of
// InitPassword, which sets the password of an own listing, although both share the key names.
void Pad_Market::InitBuyPassword() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__InitBuyPassword_Void__Delegate", this);
    BindMarketKeys(BuyPasswordUnit, [this](const std::string& key) { OnChangeBuyPasswordInput(key); });
    if (BuyPasswordMask)
        UIEventListener::Get(BuyPasswordMask)->onClick = [this](Ref<engine::GameObject>) {
            SetShown(BuyPasswordPanel, false);
        };
}

// The body holds nothing but the hotfix hook, so the panel does no work of its own per frame.
void Pad_Market::Update() { CORV_HOTFIX_HOOK(void, "__Pad_Market__Update_Void__Delegate", this); }

// Registration for the market messages and the red dot come before the early return, so they
// happen on the first opening as well as on later ones.
void Pad_Market::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    RegistMsgId<PadMarketEvents>();
    UpdateRed();
    // The first opening adjusts the background and leaves, since Awake has already opened the
    // first category and asked for the booth data. The flag is cleared before the checks, so the
    // adjustment is tried once even if the mask or the UI root is missing.
    if (_firstopen) {
        _firstopen = false;
        const auto roots = UIRoot::list();
        if (Mask && !roots.empty()) {
            std::vector<Ref<UIWidget>> bgs{Mask};
            UIUtility::AdjustBg(roots.front(), &bgs);
        }
        return;
    }
    // A later opening returns to the tab that was left, whose content may have aged meanwhile. Log
    // and Buy ask the server again, while Sell redraws from the shared data. The two request tabs
    // take the default branch, so nothing is sent for them here.
    switch (MarketTog(CurrentToggleIndex)) {
        case MarketTog::Log: CservicesTradeMarket::SendTradeMarketLog(); break;
        case MarketTog::Sell:
            UpdateSoldItem();
            if (Pad_ShoppingMallData* d = MarketData()) UpdateProfit(d->MyProfit);
            break;
        case MarketTog::Buy:
            if (SearchInput) SearchInput->SetValue("");
            SendTradeMarketList(1);
            break;
        default: break;
    }
}

// The label arrays take numbered keys from their position, for example MarketTogLab2 for the third
// tab. The order of the labels in the template therefore decides which text each one gets.
void Pad_Market::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    for (size_t i = 0; i < MarketTogLab.size(); ++i) SetText(MarketTogLab[i], Text("shop", "MarketTogLab" + std::to_string(i)));
    for (size_t i = 0; i < MarketLogTitle.size(); ++i)
        SetText(MarketLogTitle[i], Text("shop", "MarketLogTitle" + std::to_string(i)));
    // The keypad for selling and the keypad for buying share one set of captions, so both lists
    // read the SoldPasswordLab keys.
    for (auto* list : {&SellPasswordLab, &SoldPasswordLab})
        for (size_t i = 0; i < list->size(); ++i) SetText((*list)[i], Text("market", "SoldPasswordLab" + std::to_string(i)));
    // Captions found by their object names: (name, group, key); an empty key is the name.
    struct Caption {
        const char *name, *group, *key;
    };
    // Two examples: SellTitleItem has its own key and shows the text "Item" of group "shop", while
    // SellTip has an empty key and shows the text "SellTip" of the same group. A new caption needs
    // one line here and an object of that name in the template.
    static constexpr Caption kCaptions[] = {
        {"MarketLogTip", "market", ""},           {"SellTitleItem", "shop", "Item"},
        {"SellTitleLevel", "shop", ""},           {"SellTitleQuality", "shop", ""},
        {"SellTitleSingleCost", "shop", "MarketLogTitle3"}, {"SellTitleTotalCost", "shop", "MarketLogTitle4"},
        {"SellConfirmBtnLab", "shop", "BuyBtnLab"}, {"SellDefaultInput", "shop", ""},
        {"SellRefreshBtnLab", "shop", ""},        {"SellSearchTip", "shop", ""},
        {"SellTip", "shop", ""},                  {"SellBuyTitleLab", "market", ""},
        {"SellBuySingleLab", "market", ""},       {"SellBuyNumLab", "market", ""},
        {"SellBuyTotalLab", "market", ""},        {"SellPasswordTitle", "market", ""},
        {"NewestSellLab", "market", ""},          {"SoldMyBooth", "market", ""},
        {"SoldMyProfit", "market", ""},           {"SoldChoseOpretion", "market", ""},
        {"SoldDropItemBtn", "market", ""},        {"SoldReSellBtn", "market", ""},
        {"SoldTitle", "market", ""},              {"SoldTitle2", "market", ""},
        {"SoldRabbitTip", "market", ""},          {"SoldReceiveProfitBtn", "common", "receive"},
        {"ItemDetailTitle1", "market", ""},       {"ItemDetailNoneTipsLab", "market", "ItemDetailNoneTips"},
        {"ItemDetailSingle", "shop", "SingleCost"}, {"ItemDetailTotal", "shop", "TotalCost"},
        {"ItemDetailNum", "shop", "BuyNum"},      {"ItemDetailConfirmBtn", "common", "confirm"},
        {"NoShopItemTip", "shop", ""}};
    for (const Caption& c : kCaptions) {
        // The search starts at the panel's root object. A name that is not found, or an object
        // without a label, is passed over and the loop goes on with the next caption.
        Ref<engine::GameObject> go = Extensions::FindChildByName(gameObject(), c.name);
        Ref<UILabel> label = go ? go->GetComponent<UILabel>() : Ref<UILabel>();
        if (label) label->SetText(Text(c.group, *c.key ? c.key : c.name));
    }
}

// Each payload is checked with dynamic_cast before use, so a message that carries another type
// than its ID promises is ignored. List payloads are pointers owned by the sender and are handed
// on by reference, so a handler must copy what it wants to keep.
void Pad_Market::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    using ListMsg = MsgParams<const TradeList*, int32_t>;
    switch (PadMarketEvents(msg.msgId)) {
        case PadMarketEvents::UpdateSearch:
        // Search results and the listings of one item share the same row display, hence the shared
        // branch. The second value says what the list holds: 0 is drawn here, and another value
        // goes to the request page if it exists.
        case PadMarketEvents::UpdateSellItemDetail:
            if (auto* m = dynamic_cast<ListMsg*>(&msg); m && m->Data()) {
                // Lists of buying requests belong to the request list page (tab 3).
                if (m->DataTwo() == 0) UpdateSmallSellItem(*m->Data());
                else if (OtherAskBuy) OtherAskBuy->UpdateOtherAskBuySellItem(*m->Data());
            }
            break;
        // Asks for the page that is open now, so the player is not thrown back to page 1. On
        // another tab the message is dropped, because the request list is not being looked at.
        case PadMarketEvents::UpdateOtherAskBuy:
            if (OtherAskBuy && CurrentToggleIndex == int(MarketTog::OtherAskBuy))
                if (const Pad_ShoppingMallData* d = MarketData()) OtherAskBuy->SendTradeMarketList(d->CurMarketPage);
            break;
        case PadMarketEvents::UpdateMyAskBuy:
            if (OtherAskBuy && CurrentToggleIndex == int(MarketTog::OtherAskBuy)) OtherAskBuy->UpdateMyAskBuy();
            break;
        // Carries no payload here: the handler reads the booth from the shared data, which must be
        // up to date before this message is sent.
        case PadMarketEvents::UpdateSoldItem: UpdateSoldItem(); break;
        case PadMarketEvents::UpdateItemDetail:
            if (auto* m = dynamic_cast<MsgParams<const TradeList*>*>(&msg); m && m->Data()) UpdateItemDetail(*m->Data());
            break;
        case PadMarketEvents::UpdateProfit:
            if (auto* m = dynamic_cast<MsgParams<int32_t>*>(&msg)) UpdateProfit(m->Data());
            break;
        case PadMarketEvents::UpdateMarketLog:
            if (auto* m = dynamic_cast<MsgParams<const std::vector<Com::Message::TradeMarketLogMsg>*>*>(&msg); m && m->Data())
                UpdateMarketLog(*m->Data());
            break;
        case PadMarketEvents::UpdateSellItem:
            if (auto* m = dynamic_cast<MsgParams<const Pad_ShoppingMallData::SellByItem*>*>(&msg); m && m->Data()) {
                // The overview rows need just a count, so each group is reduced to a pair: item
                // 501 with three listings becomes (501, 3).
                std::vector<std::pair<int32_t, int32_t>> items;
                for (const auto& [itemId, listings] : *m->Data()) items.emplace_back(itemId, int32_t(listings.size()));
                UpdateSellItem(items);
            }
            break;
        case PadMarketEvents::SearchByID:
            if (auto* m = dynamic_cast<MsgParams<int32_t>*>(&msg)) LinkSearchItem(m->Data());
            break;
        case PadMarketEvents::SetMarketTog:
            if (auto* m = dynamic_cast<MsgParams<int32_t>*>(&msg)) SetCurrentToggle(m->Data());
            break;
        default: break;
    }
}

// ---- tabs and titles ----

void Pad_Market::OnChangeMarketToggle() {
    // A toggle also reports when it is switched off, so the value check lets just the newly chosen
    // tab through, and the group check drops toggles that are not tabs. The object name selects
    // the tab. CurrentToggleIndex has to be set before ShowTab, which receives it; an unknown name
    // shows the previous tab again.
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnChangeMarketToggle_Void__Delegate", this);
    UIToggle* toggle = UIToggle::current;
    if (!toggle || !toggle->value() || toggle->group != kTabGroup) return;
    const std::string& name = toggle->gameObject()->name();
    if (name == "Buy") ToBuyTab();
    else if (name == "Sell") ToSellTab();
    else if (name == "Log") {
        CurrentToggleIndex = int(MarketTog::Log);
        CservicesTradeMarket::SendTradeMarketLog();
    } else if (name == "OtherAskBuy") CurrentToggleIndex = int(MarketTog::OtherAskBuy);
    else if (name == "AskBuy") CurrentToggleIndex = int(MarketTog::AskBuy);
    ShowTab(CurrentToggleIndex);
}

// The tab index changes first, because other methods decide by it which page they serve. The
// search text is cleared so that the field does not show a term that the fresh page 1 was not
// searched with.
void Pad_Market::ToBuyTab() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__ToBuyTab_Void__Delegate", this);
    CurrentToggleIndex = int(MarketTog::Buy);
    if (SearchInput) SearchInput->SetValue("");
    SendTradeMarketList(1);
}

// Redraws from stored data and sends no request itself. The profit shown is the last value held by
// the shared data, and the tips are filled in again because they depend on the current VIP level.
void Pad_Market::ToSellTab() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__ToSellTab_Void__Delegate", this);
    CurrentToggleIndex = int(MarketTog::Sell);
    UpdateSoldItem();
    if (Pad_ShoppingMallData* d = MarketData()) UpdateProfit(d->MyProfit);
    UpdateSellTips();
}

// Label i gets the highlighted style when i equals the tab, so MarketTogLab must be in the same
// order as the MarketTog values.
void Pad_Market::ShowTab(int32_t tab) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__ShowTab_Int32_Void__Delegate", this, tab);
    SetChildPanel(tab);
    for (size_t i = 0; i < MarketTogLab.size(); ++i)
        if (MarketTogLab[i]) UIUtility::ChangeFontStyle(*MarketTogLab[i], int32_t(i) == tab ? "m3" : "m4");
    // The title grid is laid out once more after a delay, because the panel switch above changes
    // what is visible and an immediate layout could still work with the earlier state.
    DelayAction(3, [this] {
        if (MarketTitleGrid) MarketTitleGrid->Reposition();
    });
    ClickSound();
}

// Gives the page whose titles are in use on the current tab. Buy, Sell and Log use the panel
// itself; the two request tabs use their own page and yield null when the template does not hold
// it, so the caller must check.
MarketTitleHost* Pad_Market::TitleHostOfTab() {
    CORV_HOTFIX_HOOK(MarketTitleHost*, "__Pad_Market__TitleHostOfTab_MarketTitleHost__Delegate", this);
    if (CurrentToggleIndex == int(MarketTog::AskBuy)) return AskBuy ? AskBuy.get() : nullptr;
    if (CurrentToggleIndex == int(MarketTog::OtherAskBuy)) return OtherAskBuy ? OtherAskBuy.get() : nullptr;
    return this;
}

// The panel itself comes first and the request pages follow if they exist, so the list has at
// least one entry and holds no null.
std::vector<MarketTitleHost*> Pad_Market::TitleHosts() {
    CORV_HOTFIX_HOOK(std::vector<MarketTitleHost*>, "__Pad_Market__TitleHosts_List__Delegate", this);
    std::vector<MarketTitleHost*> hosts{this};
    if (AskBuy) hosts.push_back(AskBuy.get());
    if (OtherAskBuy) hosts.push_back(OtherAskBuy.get());
    return hosts;
}

// Builds one main title for each type in the shared data and opens the first. LinkSearchItem later
// looks for TYPE t at index t - 1 of MarketTitleList, so the order in which the list is filled
// here must match the type numbers.
void Pad_Market::InitMarketTitle() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__InitMarketTitle_Void__Delegate", this);
    // Dropped before the titles are refilled, so that no step below takes a title from the
    // previous build as the open one.
    CurSelectMarketTitle = nullptr;
    Pad_ShoppingMallData* data = MarketData();
    const size_t want = data ? data->MarketTitle.size() : 0;
    GrowMarketPool<MarketTitleBig>(MarketTitleList, tempMarketTitle, MarketTitleGrid, want,
                             [this](Ref<MarketTitleBig>& t) { t->Parent = Ref<Pad_Market>(this); });
    size_t i = 0;
    if (data)
        for (const auto& [type, rows] : data->MarketTitle) {
            if (i >= MarketTitleList.size()) break;
            ShowMarketRow(MarketTitleList[i], true);
            if (MarketTitleList[i]) MarketTitleList[i]->SetInfo(rows);
            ++i;
        }
    // Titles left over from a longer list are hidden and stay in the pool. Without shared data i
    // is still 0 here, so the whole pool is hidden.
    for (; i < MarketTitleList.size(); ++i) ShowMarketRow(MarketTitleList[i], false);
    if (MarketTitleGrid) {
        MarketTitleGrid->Reposition();
        const auto children = MarketTitleGrid->GetChildList();
        // The first title is taken from the grid and not from MarketTitleList, so the one opened
        // is the one the grid itself puts first. The click handler is called directly, which gives
        // the same result as a tap by the player.
        if (!children.empty() && children.front())
            if (Ref<MarketTitleBig> first = children.front()->gameObject()->GetComponent<MarketTitleBig>())
                first->OnClickBigTitle(first->gameObject(), true);
    }
    DelayAction(3, [this] {
        if (MarketTitleGrid) MarketTitleGrid->Reposition();
    });
}

// Shows the sub-categories of the chosen main title in a pool that the main titles share. An empty
// list stands for the whole market when the title's object name converts to 0, and for nothing to
// do otherwise. With isreset the first sub-category is also selected.
void Pad_Market::UpdateSmallTitle(const TitleRows& rows, bool isreset) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateSmallTitle_List_Boolean_Void__Delegate", this, &rows, isreset);
    if (rows.empty()) {
        const std::string name = CurSelectMarketTitle ? CurSelectMarketTitle->gameObject()->name() : std::string();
        // A numbered main title without sub-categories leaves the display and the current category
        // as they are.
        if (ExtensionMethods::ToInt(name) != 0) return;
        SetShown(LeftRabbit, true);
        SetText(LeftRabbitLab, Text("market", "LeftRabbitLab"));
        for (MarketTitleSamll& t : SmallTitleList) SetShown(t.go, false);
        // The index must be 0 before the request, because SendTradeMarketList reads it to choose
        // the unfiltered whole-market form.
        CurSmallToggleIndex = 0;
        SendTradeMarketList(1);
        return;
    }
    SetShown(LeftRabbit, false);
    while (SmallTitleList.size() < rows.size() && tempSamllTitle && MarketTitleSmallGrid) {
        Ref<engine::GameObject> go = engine::Instantiate(tempSamllTitle, MarketTitleSmallGrid->transform());
        if (!go) break;
        SmallTitleList.emplace_back(go);
        // Each sub-category toggle reports to the titles, which pass it to the tab's page.
        if (Ref<UIToggle> tog = SmallTitleList.back().Tog)
            tog->onChange.push_back(EventDelegate([this] {
                if (CurSelectMarketTitle) CurSelectMarketTitle->ChangeSmallTitleToggle();
            }));
    }
    for (size_t i = 0; i < SmallTitleList.size(); ++i) {
        MarketTitleSamll& t = SmallTitleList[i];
        // Hidden first and shown again only with a valid row, so surplus entries and null rows end
        // up invisible by the same path.
        SetShown(t.go, false);
        if (i >= rows.size() || !rows[i]) continue;
        SetShown(t.go, true);
        t.SetInfo(*rows[i]);
        if (isreset && t.Tog) t.Tog->Set(false);
    }
    // The loop has just switched the shown toggles off, so this is a real change from off to on
    // even if the first one was selected before. That change is what reports the new category.
    if (isreset && !SmallTitleList.empty() && SmallTitleList.front().Tog) SmallTitleList.front().Tog->Set(true);
    if (MarketTitleSmallGrid) MarketTitleSmallGrid->Reposition();
    MarketTitles::ScrollBackLater(*this, MarketTitleSmallGrid);
}

// The index is a trade market table ID, not a position in the list. A new category starts at page
// 1, since the old page number may not exist there.
void Pad_Market::ChooseSmallTitle(int32_t index) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__ChooseSmallTitle_Int32_Void__Delegate", this, index);
    CurSmallToggleIndex = index;
    SendTradeMarketList(1);
}

// ---- the listing list ----

void Pad_Market::SendTradeMarketList(int32_t page) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__SendTradeMarketList_Int32_Void__Delegate", this, page);
    // A negative index means that no category is ready, so paging, filters and tab changes stay
    // silent.
    if (CurSmallToggleIndex < 0) return;
    // The whole market is asked for with level text "0" and zeros for quality and password, so the
    // three filter lists have no effect here. The arguments are positional, and this call and the
    // one below must keep the same order.
    if (CurSmallToggleIndex == 0) return CservicesTradeMarket::SendTradeMarketList(0, page, "0", 0, 0, 0, 0, 2, 0, 2, 0);
    const auto [lo, hi] = GetFilterLevel();
    // The level range travels as one text: a filter from 10 to 20 is sent as "10,20", and no match
    // in the filter map gives "0,9999".
    CservicesTradeMarket::SendTradeMarketList(CurSmallToggleIndex, page, std::to_string(lo) + "," + std::to_string(hi),
                                              GetFilterQuality(), GetFilterPassword(), 1, 0, 2, 0, 2, 0);
}

// Clears the view at once and closes the open title. The request is written out with category 0
// instead of going through SendTradeMarketList, so it covers the whole market on page 1 whatever
// CurSmallToggleIndex holds.
void Pad_Market::OnCLickRefresh() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnCLickRefresh_Void__Delegate", this);
    SetShown(BigGroup, false);
    SetShown(SmallGroup, false);
    SetShown(SearchTip, false);
    if (CurSelectMarketTitle) CurSelectMarketTitle->PlayClose();
    CservicesTradeMarket::SendTradeMarketList(0, 1, "0", 0, 0, 0, 0, 2, 0, 2, 0);
}

// The position in PopList fixes the meaning: 0 is level, 1 is quality and 2 is the password
// filter. The first two fill maps from the shown text to the value to send, so the texts in the
// list and the map keys must be identical, or the getters fall back to no filter.
void Pad_Market::InitPopList() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__InitPopList_Void__Delegate", this);
    _levelFilter.clear();
    _qualityFilter.clear();
    for (const Ref<NewPopList>& list : PopList)
        if (list) {
            // Emptied before it is filled, so a second run does not double the entries.
            list->Clear();
            list->OnChange = [this] { OnPopListChange(); };
        }
    auto list = [this](size_t i) { return i < PopList.size() ? PopList[i] : Ref<NewPopList>(); };
    if (Ref<NewPopList> level = list(0)) MarketFilters::FillLevels(*level, _levelFilter, MarketExtValue(kMarketLevelConstant));
    if (Ref<NewPopList> quality = list(1))
        MarketFilters::FillQualities(*quality, _qualityFilter, MarketExtValue(kMarketQualityConstant));
    // This list has no map: GetFilterPassword compares the chosen text with the same language
    // keys, so the keys used here and there must match.
    if (Ref<NewPopList> code = list(2)) {
        const std::string all = Text("market", "allqualitycodefilter");
        code->AddItem(all);
        code->AddItem(Text("market", "codefilter1"));
        code->AddItem(Text("market", "codefilter2"));
        code->value(all);
    }
}

// The object name of the changed list is the index of the label that shows its value, so a list
// named "1" updates PopCurLab[1]. A name outside the range changes no label, but the request still
// goes out. It asks for page 1 because a new filter changes the number of pages.
void Pad_Market::OnPopListChange() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnPopListChange_Void__Delegate", this);
    if (NewPopList* changed = NewPopList::current) {
        const int32_t index = ExtensionMethods::ToInt(changed->gameObject()->name());
        if (index >= 0 && size_t(index) < PopCurLab.size()) SetText(PopCurLab[size_t(index)], changed->value());
    }
    SendTradeMarketList(1);
}

// Looks the shown text up in the map that InitPopList filled. A missing list and an unknown text
// both mean no restriction, so the list stays usable and simply shows more.
std::pair<int32_t, int32_t> Pad_Market::GetFilterLevel() const {
    using Result = std::pair<int32_t, int32_t>;
    CORV_HOTFIX_HOOK(Result, "__Pad_Market__GetFilterLevel_Int32__Delegate", this);
    if (PopList.empty() || !PopList[0]) return {0, kMarketNoLevelMax};
    const auto it = _levelFilter.find(PopList[0]->value());
    return it == _levelFilter.end() ? std::pair<int32_t, int32_t>{0, kMarketNoLevelMax} : it->second;
}

// 0 stands for no quality filter; it is the result for a missing list, for the entry without a
// restriction and for a text the map does not know.
int32_t Pad_Market::GetFilterQuality() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Market__GetFilterQuality_Int32__Delegate", this);
    if (PopList.size() < 2 || !PopList[1]) return 0;
    const auto it = _qualityFilter.find(PopList[1]->value());
    return it == _qualityFilter.end() ? 0 : it->second;
}

// Turns the text into a code: 1 for the first filter entry, 2 for the second, 0 for the rest. The
// texts are read afresh on each call, so the comparison follows the current language.
int32_t Pad_Market::GetFilterPassword() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Market__GetFilterPassword_Int32__Delegate", this);
    if (PopList.size() < 3 || !PopList[2]) return 0;
    const std::string& v = PopList[2]->value();
    if (v == Text("market", "codefilter1")) return 1;
    if (v == Text("market", "codefilter2")) return 2;
    return 0;
}

void Pad_Market::UpdateSmallSellItem(const TradeList& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateSmallSellItem_List_Void__Delegate", this, &list);
    // The selection belongs to the old page. Dropping it keeps the purchase methods, which return
    // without a selection, from acting on a listing that is no longer shown.
    CurSelectItem.reset();
    SetShown(BigGroup, false);
    SetShown(SmallGroup, true);
    SetShown(SearchTip, false);
    GrowMarketPool<SmallGroupSellItem>(SmallSellList, tempSmallSellItem, SmallSellGrid, list.size(),
                                 [this](Ref<SmallGroupSellItem>& row) {
                                     // A row takes three gestures: dragging updates the page
                                     // hints, letting go may turn the page, and a tap opens the
                                     // purchase. The raw pointer is enough for the tap because the
                                     // listener sits on the row's own object. Config is read when
                                     // tapped, so a reused row sells what it currently shows.
                                     Ref<UIEventListener> l = UIEventListener::Get(row->gameObject());
                                     l->onDrag = [this](Ref<engine::GameObject>, engine::Vector2) { OnDragItem(); };
                                     l->onPress = [this](Ref<engine::GameObject>, bool pressed) { OnPressedChild(pressed); };
                                     SmallGroupSellItem* raw = row.get();
                                     l->onClick = [this, raw](Ref<engine::GameObject>) { OnClickSmallSellItem(*raw); };
                                 });
    for (size_t i = 0; i < SmallSellList.size(); ++i) {
        const Ref<SmallGroupSellItem>& row = SmallSellList[i];
        ShowMarketRow(row, i < list.size());
        // Even positions get one background and odd ones the other; UpdateItemBg repeats the
        // pattern after sorting.
        if (row && i < list.size()) row->SetInfo(list[i], i % 2 == 0);
    }
    if (SmallSellGrid) {
        // Undoes the custom sorting that SortListings leaves on the grid, so a new page appears in
        // the order in which it arrived.
        SmallSellGrid->sorting = UIGrid::Sorting::None;
        SmallSellGrid->Reposition();
    }
    DelayAction(3, [this] {
        if (SmallGroupScrollView) SmallGroupScrollView->ResetPosition();
    });
    Pad_ShoppingMallData* data = MarketData();
    // An empty list alone is not enough. If the page is empty but CurTotalPages is 2, the tip
    // stays hidden, because the category does hold listings on other pages.
    SetShown(NoItemTip, list.empty() && data && data->CurTotalPages == 0);
}

// Shows the overview with one row for each item and its number of listings; the single listings
// appear in the other group. The two groups fill the same area, so one is hidden when the other is
// shown.
void Pad_Market::UpdateSellItem(const std::vector<std::pair<int32_t, int32_t>>& items) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateSellItem_List_Void__Delegate", this, &items);
    SetShown(BigGroup, true);
    SetShown(SmallGroup, false);
    SetShown(SearchTip, false);
    UpdateBigSellItem(items);
}

// Takes pairs of item ID and listing count. Rows get their link to the panel when they are
// created, and later refreshes change just the content.
void Pad_Market::UpdateBigSellItem(const std::vector<std::pair<int32_t, int32_t>>& items) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateBigSellItem_List_Void__Delegate", this, items);
    GrowMarketPool<BigGroupSellItem>(BigSellList, tempBigSellItem, BigSellGrid, items.size(),
                               [this](Ref<BigGroupSellItem>& row) { row->Parent = Ref<Pad_Market>(this); });
    for (size_t i = 0; i < BigSellList.size(); ++i) {
        ShowMarketRow(BigSellList[i], i < items.size());
        if (BigSellList[i] && i < items.size()) BigSellList[i]->SetInfo(items[i].first, items[i].second);
    }
    if (BigSellGrid) BigSellGrid->Reposition();
    DelayAction(3, [this] {
        if (BigGroupScrollView) BigGroupScrollView->ResetPosition();
    });
    Pad_ShoppingMallData* data = MarketData();
    SetShown(NoItemTip, items.empty() && data && data->CurTotalPages == 0);
}

// A list with entries is drawn like a normal page. An empty one shows the search tip, unless the
// no-item tip is already visible, so that two messages do not lie on top of each other.
void Pad_Market::UpdateSearch(const TradeList& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateSearch_List_Void__Delegate", this, &list);
    if (!list.empty()) {
        SetShown(SearchTip, false);
        return UpdateSmallSellItem(list);
    }
    SetShown(BigGroup, false);
    SetShown(SmallGroup, true);
    SetShown(SearchTip, !(NoItemTip && NoItemTip->activeSelf()));
}

// Switches the visible group without a request, so the listing group comes back with the rows it
// was last filled with.
void Pad_Market::OnClickReturnUpstate() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickReturnUpstate_Void__Delegate", this);
    SetShown(SmallGroup, true);
    SetShown(BigGroup, false);
}

void Pad_Market::OnDragItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnDragItem_Void__Delegate", this);
    RefreshMarketTitle();
}

// Tells the player during a drag what letting go would do. On page 1 of 3, pulling past the upper
// limit shows that there is no earlier page, and pulling past the lower limit offers the next one.
// Between the limits, and exactly on them, both hints are empty.
void Pad_Market::RefreshMarketTitle() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__RefreshMarketTitle_Void__Delegate", this);
    Pad_ShoppingMallData* data = MarketData();
    if (!ContentScrollTrs || !data) return;
    const float y = ContentScrollTrs->localPosition().y;
    if (y < kPageUpY) {
        SetText(PageUpLabel, Text("padrank", data->CurMarketPage > 1 ? "upPageTip" : "noUpPageTip"));
        SetText(PageDownLabel, "");
    } else if (y > kPageDownY) {
        SetText(PageUpLabel, "");
        SetText(PageDownLabel, Text("padrank", data->CurMarketPage < data->CurTotalPages ? "DownPageTip" : "noDownPageTip"));
    } else {
        HidePageLabel();
    }
}

// Acts on release and ignores the press. It uses the same limits and page checks as
// RefreshMarketTitle, so the hint and the action agree; a change to one has to be made in the
// other. From page 2 of 3 the upper limit asks for page 1 and the lower one for page 3.
void Pad_Market::OnPressedChild(bool pressed) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnPressedChild_Boolean_Void__Delegate", this, pressed);
    if (pressed) return;
    Pad_ShoppingMallData* data = MarketData();
    if (ContentScrollTrs && data) {
        const float y = ContentScrollTrs->localPosition().y;
        if (y < kPageUpY && data->CurMarketPage > 1) SendTradeMarketList(data->CurMarketPage - 1);
        else if (y > kPageDownY && data->CurMarketPage < data->CurTotalPages) SendTradeMarketList(data->CurMarketPage + 1);
    }
    // Also runs when no page is requested, so a hint shown during the drag does not stay behind.
    HidePageLabel();
}

void Pad_Market::HidePageLabel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__HidePageLabel_Void__Delegate", this);
    SetText(PageUpLabel, "");
    SetText(PageDownLabel, "");
}

namespace {

// The listing of a grid child, none for a child without a listing row.
const TradeMarketMsg* MarketListingOf(const engine::Transform* t) {
    // The result points into the row component, so it is good for a comparison during sorting but
    // must not be kept, since the next fill of the row changes what it points to.
    Ref<SmallGroupSellItem> row = t ? t->gameObject()->GetComponent<SmallGroupSellItem>() : Ref<SmallGroupSellItem>();
    return row ? &row->Config : nullptr;
}

}  // namespace

// The unit price and the total price each have their own direction flag, so sorting by one does
// not change the direction remembered for the other.
void Pad_Market::OnClickSortSingle() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickSortSingle_Void__Delegate", this);
    SortListings(SingleSwitch, &Pad_Market::SortSingle);
}

void Pad_Market::OnClickSortTotal() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickSortTotal_Void__Delegate", this);
    SortListings(TotalSwitch, &Pad_Market::SortTotal);
}

// With unit prices 5 and 8 the difference is -3, which puts the first row ahead while the flag is
// set; with the flag cleared the sign turns to 3 and the order reverses. A child without a listing
// compares as equal.
int Pad_Market::SortSingle(engine::Transform* a, engine::Transform* b) const {
    CORV_HOTFIX_HOOK(int, "__Pad_Market__SortSingle_Object_Object_Int32__Delegate", this, a, b);
    const TradeMarketMsg *x = MarketListingOf(a), *y = MarketListingOf(b);
    if (!x || !y) return 0;
    const int32_t d = x->diamond() - y->diamond();
    return SingleSwitch ? d : -d;
}

// Works like SortSingle but on the price of the whole listing, so ten pieces at 2 rank above one
// piece at 15 when ascending order is reversed.
int Pad_Market::SortTotal(engine::Transform* a, engine::Transform* b) const {
    CORV_HOTFIX_HOOK(int, "__Pad_Market__SortTotal_Object_Object_Int32__Delegate", this, a, b);
    const TradeMarketMsg *x = MarketListingOf(a), *y = MarketListingOf(b);
    if (!x || !y) return 0;
    const int32_t d = x->totaldiamond() - y->totaldiamond();
    return TotalSwitch ? d : -d;
}

// Shared by both sort buttons. The flag comes in by reference and must be the one the given
// compare method reads, because the comparison looks at the member and not at this argument.
void Pad_Market::SortListings(bool& ascending, int (Pad_Market::*compare)(engine::Transform*, engine::Transform*) const) {
    // The flag flips first: the first tap sorts ascending, each further tap reverses.
    ascending = !ascending;
    if (SmallSellGrid) {
        // Sorting works on the rows already on screen and sends no request. The setting stays on
        // the grid until UpdateSmallSellItem clears it for the next page.
        SmallSellGrid->sorting = UIGrid::Sorting::Custom;
        SmallSellGrid->onCustomSort = [this, compare](engine::Transform* a, engine::Transform* b) {
            return (this->*compare)(a, b);
        };
        SmallSellGrid->Reposition();
    }
    DelayAction(3, [this] {
        if (SmallGroupScrollView) SmallGroupScrollView->ResetPosition();
    });
    // Has to follow the layout above: the rows have changed places, and their old backgrounds
    // would no longer alternate.
    UpdateItemBg();
    ClickSound();
}

// Walks the grid's children in their displayed order instead of SmallSellList, which keeps the
// order of creation. The counter moves on just for children that are listing rows, so another
// child does not break the alternation.
void Pad_Market::UpdateItemBg() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateItemBg_Void__Delegate", this);
    if (!SmallSellGrid) return;
    size_t i = 0;
    for (const Ref<engine::Transform>& t : SmallSellGrid->GetChildList())
        if (Ref<SmallGroupSellItem> row = t ? t->gameObject()->GetComponent<SmallGroupSellItem>() : Ref<SmallGroupSellItem>())
            row->UpdateBg(i++ % 2 == 0);
}

// ---- search ----

void Pad_Market::OnClickSearch() {
    // Searches the local item table by name and offers the matches; no search request is sent
    // until the player picks one. An empty field falls back to page 1 of the current category.
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickSearch_Void__Delegate", this);
    const std::string typed = SearchInput ? SearchInput->value() : std::string();
    if (typed.empty()) return SendTradeMarketList(1);
    // Category 0 has no table row and searches across categories. With another category a missing
    // row ends the search, since there would be nothing to restrict it by.
    const T_base_trade_market* row = CurSmallToggleIndex != 0 ? MarketRowOf(CurSmallToggleIndex) : nullptr;
    if (CurSmallToggleIndex != 0 && !row) return Pop(Text("market", "searchnone"));
    SetShown(SmallGroup, true);
    SetShown(BigGroup, false);
    SetShown(SearchTip, false);
    _tempSubType.clear();
    // The list of item subtypes comes from ITEM_SUBTYPE, or from SUBTYPE_NAME when that column is
    // empty. A text such as "11,12" becomes the numbers 11 and 12, and an item matches if its
    // SUB_TYPE is one of them.
    if (row)
        for (const std::string& s :
             ExtensionMethods::StringSplit(row->ITEM_SUBTYPE.empty() ? row->SUBTYPE_NAME : row->ITEM_SUBTYPE, ","))
            _tempSubType.push_back(ExtensionMethods::ToInt(s));
    std::vector<const T_base_item*> found;
    if (const auto* items = LoadConfigManager::ItemContainer)
        for (const T_base_item& item : items->list) {
            // Inside a category both the subtype and the career have to agree. Without a category
            // row this test is skipped as a whole.
            if (row && (std::find(_tempSubType.begin(), _tempSubType.end(), item.SUB_TYPE) == _tempSubType.end() ||
                        item.CAREER != row->CAREER))
                continue;
            // Leaves out items that could not be listed: bound ones, those without a minimum price
            // and those of quality 1 or lower.
            if (item.IS_BIND != 0 || item.MIN_DIAMOND_PRICE <= 0 || item.QUALITY <= 1) continue;
            // Matches any part of the translated name, with upper and lower case kept apart.
            if (Text("ItemName", std::to_string(item.ITEM_ID)).find(typed) == std::string::npos) continue;
            found.push_back(&item);
        }
    OpenSearchHover(found);
    ClickSound();
}

// Shows one suggestion for each item found, in a pool that only grows. No match gives a message
// and leaves the list as it was.
void Pad_Market::OpenSearchHover(const std::vector<const T_base_item*>& items) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OpenSearchHover_List_Void__Delegate", this, &items);
    if (items.empty()) return Pop(Text("market", "searchnone"));
    SetShown(SearchHover, true);
    while (_searchHoverList.size() < items.size() && tempSearchHover && SearchHoverGrid) {
        Ref<engine::GameObject> go = engine::Instantiate(tempSearchHover, SearchHoverGrid->transform());
        if (!go) break;
        _searchHoverList.emplace_back(go, this);
        // The handler keeps an index and not a pointer, because the entries are stored by value
        // and move in memory when the vector grows. The position of an entry does not change,
        // since entries are added at the end and none are removed here.
        const size_t index = _searchHoverList.size() - 1;
        UIEventListener::Get(go)->onClick = [this, index](Ref<engine::GameObject>) {
            if (index < _searchHoverList.size()) _searchHoverList[index].OnClickThis();
        };
    }
    for (size_t i = 0; i < _searchHoverList.size(); ++i) {
        TempSearchHover& e = _searchHoverList[i];
        SetShown(e.Go, i < items.size());
        if (i >= items.size()) continue;
        // Must be set on each fill, as OnClickThis sends this number and a pooled entry showed
        // another item before.
        e.ItemID = items[i]->ITEM_ID;
        if (e.Item) {
            e.Item->SetValue(e.ItemID, BagItemType::Generic, 0, false);
            // SetValue has to come first, because the mark goes on the bag item that the cell
            // holds afterwards.
            if (const BagItemPtr& bi = e.Item->bagItem()) bi->posType = PositionType::Market;
        }
        SetText(e.Name, Text("ItemName", std::to_string(e.ItemID)));
    }
    if (SearchHoverGrid) SearchHoverGrid->Reposition();
    DelayAction(3, [this] {
        if (SearchHoverSv) SearchHoverSv->ResetPosition();
    });
}

// Changes visibility alone: the listing group and the search button return, while the rows and the
// typed text stay as they are.
void Pad_Market::OnClickClearSearch() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickClearSearch_Void__Delegate", this);
    SetShown(SmallGroup, true);
    SetShown(BigGroup, false);
    SetShown(SearchTip, false);
    SetShown(SearchBtn, true);
    SetShown(SearchClearBtn, false);
}

// Opens the category that an item belongs to and searches for the item there, for a jump from
// elsewhere in the game. The first table row with a fitting subtype and the same career decides;
// an item without such a row changes nothing.
void Pad_Market::LinkSearchItem(int32_t itemId) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__LinkSearchItem_Int32_Void__Delegate", this, itemId);
    const T_base_item* item = MarketItemRow(itemId);
    const auto* table = LoadConfigManager::TradeMarketContainer;
    if (!item || !table) return;
    for (const T_base_trade_market& row : table->list) {
        if (row.ITEM_SUBTYPE.find(std::to_string(item->SUB_TYPE)) == std::string::npos || row.CAREER != item->CAREER) continue;
        // TYPE and SUBTYPE count from 1 and the lists from 0, so TYPE 2 with SUBTYPE 3 means
        // MarketTitleList[1] and its entry 2. A position outside the lists ends the jump before
        // anything has been opened.
        const int32_t title = row.TYPE - 1, sub = row.SUBTYPE - 1;
        if (title < 0 || size_t(title) >= MarketTitleList.size() || !MarketTitleList[size_t(title)] || sub < 0 ||
            size_t(sub) >= MarketTitleList[size_t(title)]->Config.size())
            return;
        // The main title has to be opened first, because that fills SmallTitleList with the
        // sub-categories that the loop below switches.
        MarketTitleList[size_t(title)]->OnClickBigTitle(MarketTitleList[size_t(title)]->gameObject(), false);
        for (size_t i = 0; i < SmallTitleList.size(); ++i)
            if (SmallTitleList[i].Tog) SmallTitleList[i].Tog->Set(int32_t(i) + 1 == row.SUBTYPE);
        // Sent after the toggles, so that a list request they set off goes out before the search
        // and not after it.
        CservicesTradeMarket::SendSearchItem(itemId, 0, 0);
        return;
    }
}

// ---- buying ----

void Pad_Market::OnClickSmallSellItem(SmallGroupSellItem& row) {
    // Keeps a copy of the listing, so the purchase steps do not depend on the pooled row, which
    // may be refilled meanwhile. A password of 0 means an open listing and leads straight to the
    // purchase dialog.
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickSmallSellItem_SmallGroupSellItem_Void__Delegate", this, &row);
    CurSelectItem = row.Config;
    if (row.Config.password() != 0) OpenBuyPasswordPanel();
    else OpenSellBuyPanel();
    ClickSound();
}

// The input is emptied on opening, so digits from an earlier attempt do not count.
void Pad_Market::OpenBuyPasswordPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OpenBuyPasswordPanel_Void__Delegate", this);
    SetShown(BuyPasswordPanel, true);
    SetText(BuyPasswordInput, "");
}

// The length is tested before the digit is added, so a text of three digits still grows to four
// and a fifth is ignored. "x" clears the input and "o" confirms it.
void Pad_Market::OnChangeBuyPasswordInput(const std::string& key) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnChangeBuyPasswordInput_String_Void__Delegate", this, key);
    if (!BuyPasswordInput) return;
    if (key == "x") return BuyPasswordInput->SetText("");
    if (key == "o") return OnClickConfirmBuyPassword();
    const std::string cur(BuyPasswordInput->text());
    if (IsMarketDigitKey(key) && cur.size() <= 3) BuyPasswordInput->SetText(cur + key);
}

// The keypad closes whatever the outcome, so after a wrong entry the player has to tap the listing
// again. The comparison is made on numbers, not on text.
void Pad_Market::OnClickConfirmBuyPassword() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickConfirmBuyPassword_Void__Delegate", this);
    SetShown(BuyPasswordPanel, false);
    if (CurSelectItem) {
        if (LabelInt(BuyPasswordInput) == CurSelectItem->password()) OpenSellBuyPanel();
        else Pop(Text("market", "errorpass"));
    }
    ClickSound();
}

// Fills the purchase dialog from the selected copy and opens the item tip beside it. The unit
// price is worked out from the total and the amount, because the total is what the buyer pays.
void Pad_Market::OpenSellBuyPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OpenSellBuyPanel_Void__Delegate", this);
    if (!CurSelectItem) return;
    SetShown(SellBuyPanel, true);
    BagItemPtr item = BagItem::Create(BagItemType::Generic, CurSelectItem->pbmsg().itemid());
    if (item) item->posType = PositionType::Market;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowCompareTip(item);
    SetText(SellBuySingle, market::UnitPriceText(CurSelectItem->totaldiamond(), CurSelectItem->pbmsg().num()));
    SetText(SellBuyNum, std::to_string(CurSelectItem->pbmsg().num()));
    SetText(SellBuyTotal, std::to_string(CurSelectItem->totaldiamond()));
}

namespace {
// Cancelling the buy confirmation does nothing of its own; a downloaded fix may give it work.
void CancelBuy() { CORV_HOTFIX_HOOK(void, "__Pad_Market___OnClickBuySellItem_m__0_Void__Delegate", nullptr); }
}  // namespace

void Pad_Market::OnClickBuySellItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickBuySellItem_Void__Delegate", this);
    if (!CurSelectItem) return;
    const RoleInfo* role = Role();
    // Copied so that the checks, the message and the request all speak of one listing.
    const TradeMarketMsg listing = *CurSelectItem;
    // The checks run from the more specific to the general: an own listing is refused before the
    // price is looked at. Without role data the purchase is refused as unaffordable, and a total
    // exactly equal to the player's balance is accepted.
    if (role && listing.pbmsg().playerid() == int64_t(role->cid)) {
        Pop(Text("shop", "cantbuyself"));
    } else if (!role || listing.totaldiamond() > role->yb) {
        Pop(Text("shop", "nodiamond"));
    } else {
        const T_base_item* item = MarketItemRow(listing.pbmsg().itemid());
        // The colour tag opened before the name is closed by "[-]", so that the rest of the
        // sentence keeps its normal colour.
        const std::string name = UIUtility::GetItemColorbyQual(item ? item->QUALITY : 0) +
                                 Text("ItemName", std::to_string(listing.pbmsg().itemid())) + "[-]";
        const std::string title =
            common::StringFormat::Format(Text("shop", "buytips"), name, listing.pbmsg().num(), listing.totaldiamond());
        // The confirmation captures just this number. It may be answered after a new page has
        // arrived and CurSelectItem has been reset, and it still buys the listing the text
        // described.
        const int32_t tradeId = listing.tradeid();
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowDialogTip(title, [tradeId] { CservicesTradeMarket::SendTradeMarketBuy(tradeId); }, &CancelBuy,
                                false, true);
    }
    // Reached from all three branches, so the dialog and its tip close after a refusal as well as
    // after the question has been put.
    SetShown(SellBuyPanel, false);
    CloseItemTip();
    ClickSound();
}

// ---- the booth ----

void Pad_Market::UpdateSoldItem() {
    // Redraws the own listings from the shared data and then the items that can still be sold.
    // Both belong together, since listing or taking back an item changes the two sides at once.
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateSoldItem_Void__Delegate", this);
    Pad_ShoppingMallData* data = MarketData();
    if (!data) return;
    // Shows the used places against a fixed 9, so four listings read "4/9". The number here is
    // display text and does not limit anything in this method.
    SetText(MyBoothValue, std::to_string(data->MarketSoldData.size()) + "/9");
    GrowMarketPool<tempSoldItem>(SoldItemlIst, tempsoldItem, SoldGrid, data->MarketSoldData.size(),
                           [this](Ref<tempSoldItem>& row) { row->Parent = Ref<Pad_Market>(this); });
    size_t i = 0;
    for (const auto& [id, listing] : data->MarketSoldData) {
        if (i >= SoldItemlIst.size()) break;
        ShowMarketRow(SoldItemlIst[i], true);
        if (SoldItemlIst[i]) SoldItemlIst[i]->SetInfo(listing);
        ++i;
    }
    for (; i < SoldItemlIst.size(); ++i) ShowMarketRow(SoldItemlIst[i], false);
    if (SoldGrid) SoldGrid->Reposition();
    SetShown(RabbitTip, data->MarketSoldData.empty());
    UpdateCanSoldItem();
}

// Collects the bag items that may be offered. An item must have a table row, be unbound, belong to
// a subtype traded on the market, be absent from YuGanList and have a minimum price above 0.
// Without the market table the result is empty.
std::vector<BagItemPtr> Pad_Market::FilterCanSoldItem() const {
    CORV_HOTFIX_HOOK(std::vector<BagItemPtr>, "__Pad_Market__FilterCanSoldItem_List__Delegate", this);
    std::vector<BagItemPtr> out;
    const auto* market = LoadConfigManager::TradeMarketContainer;
    if (!market) return out;
    const std::vector<int32_t>& subTypes = market->SubTypeList();
    const BagPacks& bag = BagPacks::Instance();
    auto consider = [&](const BagItemPtr& bi, bool mainBag) {
        const T_base_item* cfg = bi ? bi->ItemConfig : nullptr;
        if (!cfg || bi->IsBinding != 0) return;
        if (std::find(subTypes.begin(), subTypes.end(), cfg->SUB_TYPE) == subTypes.end()) return;
        if (std::find(YuGanList.begin(), YuGanList.end(), bi->ItemId) != YuGanList.end()) return;
        if (cfg->MIN_DIAMOND_PRICE <= 0) return;
        // Applies to the main bag alone: items of the equipment type need quality 4 or higher
        // there, while the same items in the suit bag pass.
        if (mainBag && cfg->TYPE == kMarketEquipType && cfg->QUALITY <= 3) return;
        out.push_back(bi);
    };
    for (const auto& [id, bi] : bag.BagItemPackIndexs) consider(bi, true);
    for (const auto& [id, bi] : bag.SuitBagItemPackIndexs) consider(bi, false);
    return out;
}

// Shows the sellable items in pooled cells. The cells share one handler, which receives the tapped
// cell and reads the item from it, so a reused cell needs no rebinding to another item.
void Pad_Market::UpdateCanSoldItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateCanSoldItem_Void__Delegate", this);
    const std::vector<BagItemPtr> items = FilterCanSoldItem();
    GrowMarketPool<GuiBagItem>(CanSoldItemList, tempBagitem, ItemGrid, items.size());
    for (size_t i = 0; i < CanSoldItemList.size(); ++i) {
        const Ref<GuiBagItem>& cell = CanSoldItemList[i];
        ShowMarketRow(cell, i < items.size());
        if (!cell || i >= items.size()) continue;
        cell->SetBagItemValue(items[i]);
        // The filter returned the bag's own item pointers, so the mark is set on those items and
        // not on copies made for the cells.
        items[i]->posType = PositionType::Market;
        cell->SetOnClickAction([this](GuiBagItem& c) { OnItemClicked(c); }, true);
    }
    if (ItemGrid) ItemGrid->Reposition();
}

// The limits differ on purpose of use: from 1 on the button works, but the red dot needs more than
// 20. A profit of 15 can be collected without a dot, and 21 shows both.
void Pad_Market::UpdateProfit(int32_t p) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateProfit_Int32_Void__Delegate", this, p);
    SetText(MyProfitValue, std::to_string(p));
    // Nothing to collect: the button takes no tap, so no empty collection goes out.
    if (Ref<UIButton> receive = ReceiveBtn ? ReceiveBtn->GetComponent<UIButton>() : Ref<UIButton>()) {
        receive->SetIsEnabled(p > 0);
        ExtensionMethods::SetGray(receive, p < 1);
    }
    SetShown(ReceiveBtnRed, p > 20);
    if (Ref<engine::GameObject> go = Extensions::FindChildByName(gameObject(), "SoldReceiveProfitBtn"))
        if (Ref<UILabel> lab = go->GetComponent<UILabel>()) UIUtility::ChangeFontStyle(*lab, p < 1 ? "grey" : "yellowbtn");
    // UpdateRed reads the stored profit and not p, so the shared data must already hold the new
    // value when this method runs.
    UpdateRed();
}

// Shows the dot on the second entry of LeftReds, with the same limit of 20 as in UpdateProfit; the
// two numbers have to be changed together. Without shared data the dot is hidden.
void Pad_Market::UpdateRed() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateRed_Void__Delegate", this);
    Pad_ShoppingMallData* data = MarketData();
    if (LeftReds.size() > 1) SetShown(LeftReds[1], data && data->MyProfit > 20);
}

// The constant is a comma-separated list with one value for each VIP level, counted from 0: with
// "a,b,c" a player of level 1 sees "b". Without role data level 0 is used.
void Pad_Market::UpdateSellTips() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateSellTips_Void__Delegate", this);
    const std::vector<std::string> values = ExtensionMethods::StringSplit(MarketExtValue(kMarketSellTipConstant), ",");
    const RoleInfo* role = Role();
    const int32_t vip = role ? role->viplvl : 0;
    Ref<engine::GameObject> soldTipGo = Extensions::FindChildByName(gameObject(), "SoldTip");
    Ref<engine::GameObject> detailTipGo = Extensions::FindChildByName(gameObject(), "ItemDetailTips");
    Ref<UILabel> soldTip = soldTipGo ? soldTipGo->GetComponent<UILabel>() : Ref<UILabel>();
    Ref<UILabel> detailTip = detailTipGo ? detailTipGo->GetComponent<UILabel>() : Ref<UILabel>();
    // A level beyond the list clears both tips, so no text of an earlier level remains.
    if (vip < 0 || size_t(vip) >= values.size()) {
        SetText(soldTip, "");
        SetText(detailTip, "");
        return;
    }
    const std::string& v = values[size_t(vip)];
    SetText(soldTip, common::StringFormat::Format(Text("market", "SoldTip"), v));
    SetText(detailTip, common::StringFormat::Format(Text("market", "ItemDetailTips"), vip, v));
}

// Fills the sell dialog with the listings that the search from UpdateItemDetailPanel brought back,
// as a guide for setting a price. An empty list shows its own tip.
void Pad_Market::UpdateItemDetail(const TradeList& list) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateItemDetail_List_Void__Delegate", this, &list);
    SetShown(ItemDetailNoneTips, list.empty());
    GrowMarketPool<tempOtherSoldItem>(OtherSoldItemList, tempotherSoldItem, ItemDetailGrid, list.size(),
                                      [this](Ref<tempOtherSoldItem>& row) {
                                          // A copy of the Ref is captured, because the parameter
                                          // refers to a pool element that moves when the vector
                                          // grows. Config is read at the tap, so the row offers
                                          // the listing it shows then.
                                          Ref<tempOtherSoldItem> self = row;
                                          UIEventListener::Get(row->gameObject())->onClick = [this, self](Ref<engine::GameObject>) {
                                              if (self) OnClickOtherSoldItem(self->Config);
                                          };
                                      });
    for (size_t i = 0; i < OtherSoldItemList.size(); ++i) {
        ShowMarketRow(OtherSoldItemList[i], i < list.size());
        if (OtherSoldItemList[i] && i < list.size()) OtherSoldItemList[i]->SetInfo(list[i]);
    }
    if (ItemDetailGrid) ItemDetailGrid->Reposition();
}

// Quick purchase from inside the sell dialog. Own listings are refused first, then locked ones,
// and just what remains reaches the confirmation. The click sound plays in each case.
void Pad_Market::OnClickOtherSoldItem(const TradeMarketMsg& listing) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickOtherSoldItem_TradeMarketMsg_Void__Delegate", this, &listing);
    const RoleInfo* role = Role();
    if (role && listing.pbmsg().playerid() == int64_t(role->cid)) {
        Pop(Text("shop", "cantbuyself"));
    } else if (listing.password() != 0) {
        // The quick buy asks no password: a locked listing is bought on the buy page.
        Pop(Text("market", "passquickbuy"));
    } else if (MarketBuy) {
        MarketBuy->Show(listing.pbmsg().itemid(), listing.pbmsg().num(), listing.totaldiamond(), listing.tradeid(), true);
    } else {
        engine::LogError("market: the panel holds no buy confirmation");
    }
    ClickSound();
}

// Prepares the keypad for the password of an own listing. Opening it replaces the hint text with
// an empty input; otherwise the hint would count towards the length checked in
// OnChangeSoldPasswordInput.
void Pad_Market::InitPassword() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__InitPassword_Void__Delegate", this);
    if (PasswordObj)
        UIEventListener::Get(PasswordObj)->onClick = [this](Ref<engine::GameObject>) {
            SetShown(PasswordPanel, true);
            SetText(PasswordInput, "");
        };
    if (Ref<engine::GameObject> mask = Extensions::FindChildByName(PasswordPanel, "mask"))
        UIEventListener::Get(mask)->onClick = [this](Ref<engine::GameObject>) { SetShown(PasswordPanel, false); };
    BindMarketKeys(PasswordUnit, [this](const std::string& key) { OnChangeSoldPasswordInput(key); });
}

// One cell is selected at a time. The previous one is cleared first unless it is the same cell,
// and the item shown in the dialog is the one the cell holds now.
void Pad_Market::OnItemClicked(GuiBagItem& cell) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnItemClicked_GuiBagItem_Void__Delegate", this, &cell);
    if (CurSelectBagItem && CurSelectBagItem.get() != &cell) CurSelectBagItem->SetSelect(false, "");
    CurSelectBagItem = Ref<GuiBagItem>(&cell);
    cell.SetSelect(true, "");
    UpdateItemDetailPanel(cell.bagItem());
}

// The middle of the permitted prices, but not below the minimum. With 10 and 25 the integer
// division gives 17; with a minimum of 10 and a maximum of 0 the middle would be 5, and the result
// is raised to 10.
int32_t Pad_Market::DefaultPrice(const T_base_item& item) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Market__DefaultPrice_Object_Int32__Delegate", nullptr, &item);
    return std::max((item.MIN_DIAMOND_PRICE + item.MAX_DIAMOND_PRICE) / 2, item.MIN_DIAMOND_PRICE);
}

void Pad_Market::UpdateItemDetailPanel(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateItemDetailPanel_BagItem_Void__Delegate", this, &item);
    const T_base_item* cfg = item ? item->ItemConfig : nullptr;
    if (!cfg) return engine::LogError("market: the chosen bag cell has no item row");
    // Has to be set before the dialog is used: the input handlers, the step buttons and the
    // confirmation take the item and its price limits from here.
    _sellItem = item;
    SetShown(ItemDetailPanel, true);
    // The second argument is 1 here and 0 in the other searches of this panel, which want their
    // results on the buying page and not in this dialog.
    CservicesTradeMarket::SendSearchItem(cfg->ITEM_ID, 1, 0);
    if (ItemDetailBagItem) {
        ItemDetailBagItem->SetValue(cfg->ITEM_ID, BagItemType::Generic, 0, false);
        if (const BagItemPtr& bi = ItemDetailBagItem->bagItem()) bi->posType = PositionType::Market;
    }
    SetText(ItemDetailName, UIUtility::GetItemTipsColorbyQual(cfg->QUALITY) + Text("ItemName", std::to_string(cfg->ITEM_ID)));
    SetText(ItemDetailDes, Text("ItemDesc", std::to_string(cfg->ITEM_ID)));
    // Kept apart from the label, because OnChangeInput2 compares against it to find out whether
    // the player still uses the suggested price.
    _defaultPrice = DefaultPrice(*cfg);
    // Despite its name this label holds the price of the whole lot, and ItemDetailTotalCost shows
    // the price per piece. With the starting amount of 1 the two are equal.
    SetText(ItemDetailSingleInput, std::to_string(_defaultPrice));
    SetText(ItemDetailNumInput, "1");
    SetText(ItemDetailTotalCost, market::UnitPriceText(_defaultPrice, 1));
    ItemDetailMaxNum = item->Num;
    // The hint stands for no password, and PasswordOf recognises it by comparing this same text.
    // Setting it here also removes a password typed for the item before.
    SetText(PasswordInput, Text("market", "codetip"));
    UIToolTipManager* tips = UIToolTipManager::Instance();
    if (ItemDetailNumInput)
        UIEventListener::Get(ItemDetailNumInput->gameObject())->onClick = [this, tips](Ref<engine::GameObject>) {
            if (tips && tips->ToolNumKeyBoard)
                tips->ToolNumKeyBoard->Show(ItemDetailNumInput, 1, ItemDetailMaxNum, [this] { OnChangeInput2(); }, 120, -102);
        };
    if (ItemDetailSingleInput)
        UIEventListener::Get(ItemDetailSingleInput->gameObject())->onClick = [this, tips](Ref<engine::GameObject>) {
            // Item and amount are read when the keyboard opens, so the upper limit follows the
            // amount entered by then: three pieces with a maximum of 25 allow up to 75.
            const T_base_item* c = _sellItem ? _sellItem->ItemConfig : nullptr;
            if (tips && tips->ToolNumKeyBoard && c)
                tips->ToolNumKeyBoard->Show(ItemDetailSingleInput, c->MIN_DIAMOND_PRICE,
                                            LabelInt(ItemDetailNumInput) * c->MAX_DIAMOND_PRICE, [this] { OnChangeInput(); },
                                            120, -102);
        };
}

// Brings the lot price into its limits and recalculates the price per piece. With prices from 10
// to 25 and three pieces, an entry of 100 becomes 75 and one of 4 becomes 10. The upper limit is
// applied last, so it decides if the two conflict.
void Pad_Market::OnChangeInput() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnChangeInput_Void__Delegate", this);
    const T_base_item* cfg = _sellItem ? _sellItem->ItemConfig : nullptr;
    if (!cfg) return;
    const int32_t num = LabelInt(ItemDetailNumInput);
    int32_t price = std::max(LabelInt(ItemDetailSingleInput), cfg->MIN_DIAMOND_PRICE);
    price = std::min(price, num * cfg->MAX_DIAMOND_PRICE);
    SetText(ItemDetailSingleInput, std::to_string(price));
    SetText(ItemDetailTotalCost, market::UnitPriceText(price, num));
    ClickSound();
}

// Runs when the amount changes. If the price per piece still equals the suggestion, the lot price
// follows the amount: with a suggestion of 17, going from one piece to three sets 51. A price the
// player has changed stays and is just brought into its limits.
void Pad_Market::OnChangeInput2() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnChangeInput2_Void__Delegate", this);
    // The comparison needs the price per piece from before the change, so it must run ahead of
    // OnChangeInput, which overwrites that label.
    if (ItemDetailTotalCost && std::string(ItemDetailTotalCost->text()) == std::to_string(_defaultPrice))
        SetText(ItemDetailSingleInput, std::to_string(LabelInt(ItemDetailNumInput) * _defaultPrice));
    OnChangeInput();
}

// Serves both the amount and the price; the label passed in decides which limit and which
// follow-up apply. Without a chosen item nothing happens.
void Pad_Market::OnClickMinus(Ref<UILabel> label) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickMinus_UILabel_Void__Delegate", this, label);
    const T_base_item* cfg = _sellItem ? _sellItem->ItemConfig : nullptr;
    if (!label || !cfg) return;
    const bool isNum = label == ItemDetailNumInput;
    // A text that is no number stays as it is; the input's own check below still runs.
    if (const std::optional<int32_t> cur = common::NumberFormat::ParseInt32(std::string(label->text()))) {
        // The amount stops at 1 and the price at the minimum for the whole lot. With three pieces
        // at a minimum of 10, a price of 30 would drop to 29, so it stays at 30 and the player is
        // told.
        const int32_t bound = isNum ? 1 : LabelInt(ItemDetailNumInput) * cfg->MIN_DIAMOND_PRICE;
        // Calculated in 64 bits, so that stepping below the smallest 32-bit number cannot overflow
        // before the limit is applied.
        int64_t v = int64_t(*cur) - 1;
        if (v < bound) {
            v = bound;
            Pop(Text("textmsg", "text61"));
        }
        label->SetText(std::to_string(v));
    }
    isNum ? OnChangeInput2() : OnChangeInput();
}

// Counterpart of OnClickMinus. The amount stops at the number held in the bag and the price at the
// maximum for the whole lot, so two pieces with a maximum of 25 stop at 50.
void Pad_Market::OnClickAdd(Ref<UILabel> label) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickAdd_UILabel_Void__Delegate", this, label);
    const T_base_item* cfg = _sellItem ? _sellItem->ItemConfig : nullptr;
    if (!label || !cfg) return;
    const bool isNum = label == ItemDetailNumInput;
    if (const std::optional<int32_t> cur = common::NumberFormat::ParseInt32(std::string(label->text()))) {
        const int32_t bound = isNum ? ItemDetailMaxNum : LabelInt(ItemDetailNumInput) * cfg->MAX_DIAMOND_PRICE;
        // The wider type keeps a step up from the largest 32-bit number from overflowing before
        // the comparison with the limit.
        int64_t v = int64_t(*cur) + 1;
        if (v > bound) {
            v = bound;
            Pop(Text("textmsg", "text60"));
        }
        label->SetText(std::to_string(v));
    }
    isNum ? OnChangeInput2() : OnChangeInput();
}

// Up to four digits are taken, and a fifth brings a message instead of being dropped silently. "o"
// just closes the keypad: the password stays in the label and is read when the sale is confirmed.
void Pad_Market::OnChangeSoldPasswordInput(const std::string& key) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnChangeSoldPasswordInput_String_Void__Delegate", this, key);
    if (!PasswordInput) return;
    if (key == "x") return PasswordInput->SetText("");
    if (key == "o") return SetShown(PasswordPanel, false);
    const std::string cur(PasswordInput->text());
    if (!IsMarketDigitKey(key)) return;
    if (cur.size() <= 3) PasswordInput->SetText(cur + key);
    else Pop(Text("market", "passwordmaxtip"));
}

// A missing label counts as 0, so price and amount calculations need no check of their own.
int32_t Pad_Market::LabelInt(const Ref<UILabel>& label) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Market__LabelInt_Object_Int32__Delegate", nullptr, label);
    return label ? ExtensionMethods::ToInt(std::string(label->text())) : 0;
}

// Maps an untouched input to 0, the value by which the buying side recognises a listing without a
// password. The hint passed in must be the text that UpdateItemDetailPanel wrote, in the same
// language.
int32_t Pad_Market::PasswordOf(const std::string& text, const std::string& hint) {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_Market__PasswordOf_String_String_Int32__Delegate", nullptr, text, hint);
    if (text.empty() || text == hint) return 0;
    return ExtensionMethods::ToInt(text);
}

void Pad_Market::OnClickItemDetailConfirmBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickItemDetailConfirmBtn_Void__Delegate", this);
    if (!CurSelectBagItem || !_sellItem) return;
    const int32_t password =
        PasswordOf(PasswordInput ? std::string(PasswordInput->text()) : std::string(), Text("market", "codetip"));
    // The price sent is that of the whole lot, followed by the amount and the bag position of the
    // item. The dialog closes without waiting for the answer; the booth is redrawn when the update
    // message arrives.
    CservicesTradeMarket::SendTradeMarketSell(LabelInt(ItemDetailSingleInput), LabelInt(ItemDetailNumInput),
                                              _sellItem->PlayerBackpackID, password, kMarketRewardItem);
    SetShown(ItemDetailPanel, false);
    ClickSound();
}

// The first tap on an own listing opens its options, and a second tap on the same one closes them.
// Another listing moves the options over without closing them first. Listings are compared by
// trade ID, because the rows are pooled and may show something else after a refresh.
void Pad_Market::SelectSoldItem(tempSoldItem& row) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__SelectSoldItem_tempSoldItem_Void__Delegate", this, &row);
    if (CurSelectSoldItem && CurSelectSoldItem->tradeid() == row.Config.tradeid()) {
        // The visible highlight decides, not the stored selection. After CloseSelectPanel the
        // selection is still there but the highlight is off, so a tap on the same row opens the
        // options again.
        const bool on = !(SoldSelectBg && SoldSelectBg->activeSelf());
        SetShown(SoldSelectBg, on);
        SetShown(SoldSelectPanel, on);
        if (!on) {
            CurSelectSoldItem.reset();
            return;
        }
    } else {
        SetShown(SoldSelectBg, true);
        SetShown(SoldSelectPanel, true);
    }
    // Stored again even for the same trade ID, so that the later checks see the current state of
    // the listing.
    CurSelectSoldItem = row.Config;
    if (SoldSelectBg) {
        // One highlight serves the whole list: it is hung under the chosen row and set to its
        // origin, otherwise it would keep its offset from the previous parent.
        SoldSelectBg->transform()->SetParent(row.transform());
        SoldSelectBg->transform()->SetLocalPosition({0, 0, 0});
    }
}

// Hides the options but keeps CurSelectSoldItem, which SelectSoldItem takes into account on the
// next tap.
void Pad_Market::CloseSelectPanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__CloseSelectPanel_Void__Delegate", this);
    SetShown(SoldSelectBg, false);
    SetShown(SoldSelectPanel, false);
}

void Pad_Market::OnClickReSell() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickReSell_Void__Delegate", this);
    ClickSound();
    if (!CurSelectSoldItem) return;
    // A listing in state 0 cannot be offered again. The message appears and the options stay open,
    // so the player can choose another action.
    if (CurSelectSoldItem->state() == 0) return Pop(Text("market", "reselltips"));
    CservicesTradeMarket::SendTradeMarketSellAgain(CurSelectSoldItem->tradeid());
    CloseSelectPanel();
}

// Asks the server to return the selected listing. The row stays until the update message redraws
// the booth, since nothing is removed here.
void Pad_Market::OnClickDropItem() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickDropItem_Void__Delegate", this);
    if (!CurSelectSoldItem) return;
    CservicesTradeMarket::SendTradeMarketGetBack(CurSelectSoldItem->tradeid(), 0);
    CloseSelectPanel();
    ClickSound();
}

// Advertises an own listing in the chat. A running waiting time stops it with the time left;
// otherwise the waiting time is started before the message is sent, so a second tap straight after
// runs into the check.
void Pad_Market::OnClickAskSell(const TradeMarketMsg& listing) {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickAskSell_TradeMarketMsg_Void__Delegate", this, &listing);
    Pad_ShoppingMallData* data = MarketData();
    if (!data) return;
    if (data->LeftAskSellTime > 0)
        return Pop(common::StringFormat::Format(Text("market", "leftcd"), int32_t(data->LeftAskSellTime)));
    data->InitSellTime();
    const int32_t itemId = listing.pbmsg().itemid();
    const T_base_item* item = MarketItemRow(itemId);
    // The name carries its colour and the amount, for example a blue name followed by "*3". The
    // text template also receives the item ID, the total price, the trade ID and the amount as
    // separate values.
    const std::string name = UIUtility::GetItemColorbyQual(item ? item->QUALITY : 0) +
                             Text("ItemName", std::to_string(itemId)) + "[-]*" + std::to_string(listing.pbmsg().num());
    const std::string text = common::StringFormat::Format(Text("market", "asksellurl"), itemId, name, listing.totaldiamond(),
                                                          listing.tradeid(), listing.pbmsg().num());
    CServicesChat::SendChat(1, text, 1, 0, 0, 0, 0);
    CloseSelectPanel();
}

// Makes no check of its own: UpdateProfit disables the button while there is nothing to collect.
void Pad_Market::OnClickGainProfit() {
    CORV_HOTFIX_HOOK(void, "__Pad_Market__OnClickGainProfit_Void__Delegate", this);
    CservicesTradeMarket::SendTradeMarketReceiveDiamond();
    ClickSound();
}

// ---- the log ----

void Pad_Market::UpdateMarketLog(const std::vector<Com::Message::TradeMarketLogMsg>& list) {
    // Fills the log rows from the list and then lets the grid put them in order of time, so the
    // order in which the entries arrive does not matter.
    CORV_HOTFIX_HOOK(void, "__Pad_Market__UpdateMarketLog_List_Void__Delegate", this, &list);
    GrowMarketPool<tempMarketLog>(MarketLogList, tempLogItem, LogGrid, list.size());
    for (size_t i = 0; i < MarketLogList.size(); ++i) {
        ShowMarketRow(MarketLogList[i], i < list.size());
        if (MarketLogList[i] && i < list.size()) MarketLogList[i]->SetInfo(list[i], i % 2 == 0);
    }
    if (LogGrid) {
        LogGrid->sorting = UIGrid::Sorting::Custom;
        LogGrid->onCustomSort = [](engine::Transform* a, engine::Transform* b) {
            Ref<tempMarketLog> x = a ? a->gameObject()->GetComponent<tempMarketLog>() : Ref<tempMarketLog>();
            Ref<tempMarketLog> y = b ? b->gameObject()->GetComponent<tempMarketLog>() : Ref<tempMarketLog>();
            if (!x || !y) return 0;
            // The newer entry comes first: a time of 200 against 100 gives -1. The values are
            // compared and not subtracted, so a large difference cannot distort the result.
            return x->CreateTime == y->CreateTime ? 0 : (x->CreateTime > y->CreateTime ? -1 : 1);
        };
        LogGrid->Reposition();
    }
    SetShown(LogRabbit, list.empty());
}
