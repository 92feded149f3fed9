/*
 * Builds one card for each shop-table row whose PAGE equals kPage and turns taps into purchase
 * requests paid with the role's gold. InitSilverData clones the cards once; each keeps a pointer
 * to its table row and one back to the panel. The card's box asks in a dialog and buys one, while
 * its count button goes through OnClickCard, which fills the buy panel and leaves the row in
 * shopitem for OnClickBuy. Both paths end in Buy. The total shown comes from _singlePrice and the
 * text in Input, so both must be set before OnChangeValue runs.
 */
#include "features/shop/panels/Pad_SilverCoin.h"

#include <algorithm>
#include <charconv>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/ExtensionMethods.h"
#include "common/RewardTypeConstant.h"
#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_shop.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/shop/CServicesShop.h"
#include "features/shop/ShopHandlers.h"
#include "features/shop/panels/ShopPanelKit.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using engine::Ref;
using namespace shoppanels;

CORV_TYPE(template_silvercoin_item, engine::Behaviour, Field("title", &template_silvercoin_item::title),
          Field("item", &template_silvercoin_item::item), Field("coinnum", &template_silvercoin_item::coinnum),
          Field("box", &template_silvercoin_item::box), Field("Limit", &template_silvercoin_item::Limit),
          Method("OnClickMore", &template_silvercoin_item::OnClickMore));

CORV_TYPE(Pad_SilverCoin, PadBase, Field("title", &Pad_SilverCoin::title), Field("info", &Pad_SilverCoin::info),
          Field("silverNum", &Pad_SilverCoin::silverNum), Field("silvercoin", &Pad_SilverCoin::silvercoin),
          Field("parent", &Pad_SilverCoin::parent), Field("buyPanel", &Pad_SilverCoin::buyPanel),
          Field("bagitem", &Pad_SilverCoin::bagitem), Field("itemname", &Pad_SilverCoin::itemname),
          Field("itemdesc", &Pad_SilverCoin::itemdesc), Field("pricedesc", &Pad_SilverCoin::pricedesc),
          Field("price", &Pad_SilverCoin::price), Field("btn_buy_text", &Pad_SilverCoin::btn_buy_text),
          Field("Input", &Pad_SilverCoin::Input), Method("OnChangeValue", &Pad_SilverCoin::OnChangeValue),
          Method("OnClickBuy", &Pad_SilverCoin::OnClickBuy), Method("OnClickCloseBuy", &Pad_SilverCoin::OnClickCloseBuy),
          Method("OnClickClose", &Pad_SilverCoin::OnClickClose), Method("OnCLickAdd", &Pad_SilverCoin::OnCLickAdd),
          Method("OnCLickMinus", &Pad_SilverCoin::OnCLickMinus));

namespace {

// The table holds the item id as text. Text lookups use that text as their key, while the item
// widgets and the bought-count lookup need the number made here.
int32_t ItemOf(const T_base_shop& row) { return ExtensionMethods::ToInt(row.ITEM_ID); }

void SetCount(const engine::Ref<UIInput>& input, const std::string& text) {
    if (input) input->SetValue(text);
}

// Gold pays the silver-coin rows.
void Buy(const T_base_shop& row, int32_t num) {
    CServicesShop::SendShopBuy(row.SHOP_ID, num, RewardTypeConstant::MONEY, 0, 0);
}

}  // namespace

// ---- the card ----

void template_silvercoin_item::Start() {
    CORV_HOTFIX_HOOK(void, "__template_silvercoin_item__Start_Void__Delegate", this);
    // The handler is assigned, not appended, so it replaces whatever click handler the box had. It
    // captures the raw card pointer, so the card must live as long as its box can be clicked.
    if (box) UIEventListener::Get(box)->onClick = [this](Ref<engine::GameObject> go) { OnClickBox(go); };
}

void template_silvercoin_item::SetData(const T_base_shop& data, Pad_SilverCoin* silvercoin) {
    CORV_HOTFIX_HOOK(void, "__template_silvercoin_item__SetData_T_base_shop_Pad_SilverCoin_Void__Delegate", this, &data,
                     silvercoin);
    // The card keeps the row's address and makes no copy, so the caller must pass a row that
    // outlives the card. InitSilverData does so by looping over the config table by reference; a
    // loop by value would leave every card with a dangling pointer.
    _data = &data;
    panel = silvercoin;
    if (item) item->SetValue(ItemOf(data), BagItemType::Generic, 0, false);
    SetText(title, Text("ItemName", data.ITEM_ID));
    SetText(coinnum, std::to_string(data.MONEY));
    UpdateLimit();
}

// A limit of 10 with 3 bought gives 7. A card without a row gives 0, and with no bought-count
// function installed the whole limit counts as left. The lookup goes by item id, not shop id, so
// two rows selling the same item share one bought count. The result is not clamped at 0, which is
// why OnClickBox tests for less than 1.
int32_t template_silvercoin_item::LeftToday() const {
    CORV_HOTFIX_HOOK(int32_t, "__template_silvercoin_item__LeftToday_Int32__Delegate", this);
    if (!_data) return 0;
    const auto& bought = NetSocket::Handler::ShopLinks::ItemLeftCanBuyCnt;
    return _data->LIMIT_NUM - (bought ? bought(ItemOf(*_data), 0) : 0);
}

void template_silvercoin_item::UpdateLimit() {
    CORV_HOTFIX_HOOK(void, "__template_silvercoin_item__UpdateLimit_Void__Delegate", this);
    SetText(Limit, common::StringFormat::Format(Text("common", "limitnum"), LeftToday()));
}

void template_silvercoin_item::OnClickBox(Ref<engine::GameObject> go) {
    CORV_HOTFIX_HOOK(void, "__template_silvercoin_item__OnClickBox_GameObject_Void__Delegate", this, go);
    if (!_data) return;
    if (LeftToday() < 1) return Pop(Text("common", "buymaxtip"));
    const T_base_item* cfg = LoadConfigManager::GetItemBaseConfig(_data->ITEM_ID);
    // The quality colour goes in front of the name and "[-]" closes it. An item without a config
    // row gets no colour prefix but is still named.
    const std::string name = (cfg ? UIUtility::GetItemColorbyQual(cfg->QUALITY) : std::string()) +
                             Text("ItemName", _data->ITEM_ID) + "[-]";
    const std::string text =
        common::StringFormat::Format(Text("common", "buytip"), _data->MONEY, Text("crossshop", "moneytype1"), name, 1);
    // The dialog's callback captures the table row and not the card, so a confirmation that comes
    // later does not depend on the card still existing.
    const T_base_shop* row = _data;
    if (UIToolTipManager* tips = UIToolTipManager::Instance()) tips->ShowDialogTip(text, [row] { Buy(*row, 1); }, [] {});
}

void template_silvercoin_item::OnClickMore() {
    CORV_HOTFIX_HOOK(void, "__template_silvercoin_item__OnClickMore_Void__Delegate", this);
    if (panel) panel->OnClickCard(this);
}

// ---- the panel ----

void Pad_SilverCoin::Awake() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__Awake_Void__Delegate", this);
    PadBase::Awake();
    needCallBackUrl = "openui_silver";
}

void Pad_SilverCoin::Start() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__Start_Void__Delegate", this);
    PadBase::Start();
    InitSilverData();
}

void Pad_SilverCoin::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__InitLanguage_Void__Delegate", this);
    PadBase::InitLanguage();
    SetText(title, Text("moneyshop", "title"));
    SetText(info, Text("moneyshop", "tips"));
    SetText(btn_buy_text, Text("Pvp", "Buy"));
}

void Pad_SilverCoin::OnEnable() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__OnEnable_Void__Delegate", this);
    PadBase::OnEnable();
    SetShown(buyPanel, false);
    shopitem = nullptr;
    UpdateNum();
    RegistMsgId<PadSilverCoinEvents>();
}

void Pad_SilverCoin::OnDisable() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__OnDisable_Void__Delegate", this);
    PadBase::OnDisable();
}

void Pad_SilverCoin::ProcessEvent(CorvEventFrame::MsgBase& msg) {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__ProcessEvent_MsgBase_Void__Delegate", this, &msg);
    PadBase::ProcessEvent(msg);
    // The base class has already handled the message here. Among this panel's ids, UpdateCoin
    // alone changes what is on show: the gold owned and the purchases left on each card.
    if (PadSilverCoinEvents(msg.msgId) != PadSilverCoinEvents::UpdateCoin) return;
    UpdateNum();
    UpdateLimit();
}

void Pad_SilverCoin::InitSilverData() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__InitSilverData_Void__Delegate", this);
    // A second pass would clone another full set of cards and append it to itemlist, so the first
    // call is the one that builds.
    if (built) return;
    built = true;
    const auto* table = LoadConfigManager::ShopContainer;
    if (!table || !silvercoin || !parent) return;
    for (const T_base_shop& row : table->list) {
        if (row.PAGE != kPage) continue;
        Ref<engine::GameObject> go = engine::Instantiate(silvercoin->gameObject(), parent->transform());
        if (!go) continue;
        // Activating the clone makes the card visible even when the template itself is kept
        // inactive.
        go->SetActive(true);
        Ref<template_silvercoin_item> card = go->GetComponent<template_silvercoin_item>();
        if (!card) continue;
        card->SetData(row, this);
        itemlist.push_back(card);
        _singlePrice = row.MONEY;
    }
    // The grid is laid out once, after the last clone is in place, rather than once per card.
    parent->Reposition();
}

void Pad_SilverCoin::UpdateNum() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__UpdateNum_Void__Delegate", this);
    if (const RoleInfo* role = Role()) SetText(silverNum, std::to_string(role->gold));
}

void Pad_SilverCoin::UpdateLimit() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__UpdateLimit_Void__Delegate", this);
    for (const auto& card : itemlist)
        if (card) card->UpdateLimit();
}

void Pad_SilverCoin::OnClickCard(template_silvercoin_item* card) {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__OnClickCard_template_silvercoin_item_Void__Delegate", this, card);
    // The order below matters: shopitem and _singlePrice must belong to the new row, and the count
    // must be back at 1, before OnChangeValue prices it. Otherwise the total would mix this row
    // with the card picked before.
    if (!card || !card->_data) return;
    const T_base_shop& row = *card->_data;
    SetShown(buyPanel, true);
    shopitem = &row;
    if (bagitem) bagitem->SetValue(ItemOf(row), BagItemType::Generic, 0, false);
    SetText(itemname, Text("ItemName", row.ITEM_ID));
    SetText(itemdesc, Text("ItemDesc", row.ITEM_ID));
    _singlePrice = row.MONEY;
    SetText(pricedesc, common::StringFormat::Format(Text("SilverCoin", "PriceTip"), row.MONEY));
    SetCount(Input, "1");
    OnChangeValue();
}

// The whole text must be a number that fits 32 bits. "12" gives 12, while "", "12a" and
// "99999999999" all give 0. A leading minus does parse, so "-3" gives -3; callers therefore test
// for less than 1 or take the larger of 1 and the count.
int32_t Pad_SilverCoin::Count() const {
    CORV_HOTFIX_HOOK(int32_t, "__Pad_SilverCoin__Count_Int32__Delegate", this);
    if (!Input) return 0;
    const std::string& text = Input->value();
    int32_t n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() ? n : 0;
}

// Corrects the typed count first and then shows the total. At a unit price of 50, "3" shows 150,
// "-3" is rewritten to "1" and shows 50, and an empty field stays empty and also shows 50.
void Pad_SilverCoin::OnChangeValue() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__OnChangeValue_Void__Delegate", this);
    // A field emptied to type a new count is not yet a count: it is priced and bought as one
    // until a digit goes in. A typed 0 or non-number becomes 1.
    if (Input && !Input->value().empty() && Count() < 1) SetCount(Input, "1");
    // 64-bit: a large count must not wrap the total shown.
    SetText(pricedesc, common::StringFormat::Format(Text("SilverCoin", "PriceTip"), int64_t(_singlePrice) * std::max(1, Count())));
}

void Pad_SilverCoin::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__OnClickBuy_Void__Delegate", this);
    SetShown(buyPanel, false);
    // The count is raised to at least 1 here too, so an empty field buys one, matching the total
    // that was on show.
    if (shopitem) Buy(*shopitem, std::max(1, Count()));
}

void Pad_SilverCoin::OnClickCloseBuy() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__OnClickCloseBuy_Void__Delegate", this);
    SetShown(buyPanel, false);
    // Forgetting the row means OnClickBuy sends nothing until another card has been picked.
    shopitem = nullptr;
}

void Pad_SilverCoin::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__OnClickClose_Void__Delegate", this);
    ShowPad(false);
}

void Pad_SilverCoin::OnCLickAdd() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__OnCLickAdd_Void__Delegate", this);
    // An empty field counts as 1 before the step, so + turns "" into "2" and "4" into "5".
    SetCount(Input, std::to_string(std::max(1, Count()) + 1));
    OnChangeValue();
}

void Pad_SilverCoin::OnCLickMinus() {
    CORV_HOTFIX_HOOK(void, "__Pad_SilverCoin__OnCLickMinus_Void__Delegate", this);
    // Stepping stops at 1: "2" becomes "1" and "1" stays. An empty field reads as 0, so it is left
    // empty.
    if (Count() >= 2) SetCount(Input, std::to_string(Count() - 1));
    OnChangeValue();
}
