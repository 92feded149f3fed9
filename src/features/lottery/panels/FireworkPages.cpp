/*
 * Drives three firework pages from the state reached through Fireworks(), which may be null, so
 * each use of it has a fallback. The buy dialog reads the needed item and the unit price once
 * during setup, then recomputes the sum whenever the count changes. The shop generates one row per
 * exchange entry, and on each showing refills the rows, the currency icon and the owned count.
 * Both send their requests through CServicesBackStageApp::SendDoFireworks, the dialog with 1 as
 * the first argument and the shop rows with 2. In each page a _first flag keeps the setup to a
 * single run, and that setup has to come before anything is filled in.
 */
#include "features/lottery/panels/FireworkPages.h"

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/bag/BagPacks.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "features/lottery/panels/LotteryClicks.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UIInput.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Ref;
using FB = FireworkBuyDialog;
using FS = FireworkShopPage;
using FH = FireworkHelpPage;

// The quoted names tie template entries to members, so a string has to stay in step with the
// template even if the member is renamed. buyType, singlePrice and _first are left out because the
// code sets them at run time.
CORV_TYPE(FireworkBuyDialog, PageBase, Field("bagItem", &FB::bagItem), Field("ItemName", &FB::ItemName),
          Field("ItemDesc", &FB::ItemDesc), Field("moneySprite", &FB::moneySprite), Field("panelLabel", &FB::panelLabel),
          Field("addBtn", &FB::addBtn), Field("add10Btn", &FB::add10Btn), Field("minusBtn", &FB::minusBtn),
          Field("NumInput", &FB::NumInput), Field("SumPrice", &FB::SumPrice), Field("BuyBtn", &FB::BuyBtn),
          Field("CancelBtn", &FB::CancelBtn));
// No fields are listed here because the row declares no widgets of its own; the ones it uses are
// inherited from LotteyExchangeItem.
CORV_TYPE(FireworkExchangeItem, LotteyExchangeItem);
CORV_TYPE(FireworkShopPage, PageBase, Field("CloseBtn", &FS::CloseBtn), Field("Item", &FS::Item), Field("Grid", &FS::Grid),
          Field("CionSp", &FS::CionSp), Field("BagCnt", &FS::BagCnt), Field("BagHasLab", &FS::BagHasLab),
          Field("Father", &FS::Father));
CORV_TYPE(FireworkHelpPage, PageBase, Field("CloseBtn", &FH::CloseBtn), Field("ExplanationContent", &FH::ExplanationContent),
          Field("ScrollView", &FH::ScrollView));

namespace {

std::string FwText(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }
// May return null. Callers test it and fall back to an empty text, a zero id or an empty list.
OperatorFireworkCalls* Fireworks() { return OperatorAppCalls::Firework(); }

// The item table is looked up by the id in decimal text, so 1001 becomes "1001". An id without a
// row gives null, and callers then leave the widget as it was.
const T_base_item* FwItemRow(int32_t id) { return LoadConfigManager::GetItemBaseConfig(std::to_string(id)); }

}  // namespace

// ShowPage calls this on each show and hide, and the flag lets only the first call through. It is
// cleared before the base setup runs, so a nested call would return at once.
void FireworkBuyDialog::InitPage() {
    // The hook stands ahead of every other statement in the member methods, and its key spells out
    // the class, method, parameter types and return type. A changed signature therefore no longer
    // matches its key.
    CORV_HOTFIX_HOOK(void, "__FireworkBuyDialog__InitPage_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    PageBase::InitPage();
}

void FireworkBuyDialog::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__FireworkBuyDialog__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    InitItem();
    InitPrice();
}

// Fills the icon, name and description of the item that a firework needs. Without firework data
// the id is not positive, so the icon is left alone and the name is blanked.
void FireworkBuyDialog::InitItem() {
    CORV_HOTFIX_HOOK(void, "__FireworkBuyDialog__InitItem_Void__Delegate", this);
    const OperatorFireworkCalls* fw = Fireworks();
    const std::string need = fw ? fw->GetFireworkNeedItem() : std::string();
    const int32_t id = ExtensionMethods::ToInt(need);
    // GetRechargeInfo takes reward text, so the single item is written in that form: id 1001 gives
    // "1,1001,1". The result can be empty, which is why it is tested before item[0] is read.
    std::vector<BagItemPtr> item = UIUtility::GetRechargeInfo("1," + std::to_string(id) + ",1");
    if (bagItem && id > 0 && !item.empty()) bagItem->SetValue(GuiBagItem::Value(item[0]), false);
    if (ItemName) ItemName->SetText(id > 0 ? FwText("ItemName", std::to_string(id)) : std::string());
    // The description is looked up with the item text as it was received, while the name uses the
    // number parsed from it.
    if (ItemDesc) ItemDesc->SetText(FwText("FireworkBuyItemDesc", need));
}

void FireworkBuyDialog::InitPrice() {
    CORV_HOTFIX_HOOK(void, "__FireworkBuyDialog__InitPrice_Void__Delegate", this);
    // buyType and singlePrice are handed over to be filled in. Without firework data both keep
    // their earlier values, which are 0 at first, so the sum would then show 0.
    if (const OperatorFireworkCalls* fw = Fireworks()) fw->GetFireworkCost(buyType, singlePrice);
    // Only type 1 selects the first sprite; any other value, including the initial 0, selects the
    // second.
    if (moneySprite) moneySprite->SetSpriteName(buyType == 1 ? "新钻石" : "新绑钻");
}

void FireworkBuyDialog::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__FireworkBuyDialog__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    // The order has to match the order of panelLabel in the template, since texts are paired with
    // labels by index alone. Label 1, for example, gets the "ten" text with a plus sign in front.
    const std::string texts[] = {FwText("shop", "tip_0"), "+" + FwText("shop", "ten"), FwText("common", "cancel"),
                                 FwText("Firework", "buyAndUse")};
    // Stops at the shorter of the two lists, so a template with fewer labels is accepted and
    // surplus labels keep their own text.
    for (size_t i = 0; i < panelLabel.size() && i < std::size(texts); ++i)
        if (panelLabel[i]) panelLabel[i]->SetText(texts[i]);
}

void FireworkBuyDialog::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__FireworkBuyDialog__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    Ref<FB> self(this);
    // The three step buttons share one handler, which tells them apart by object name. Renaming a
    // button object in the template so that ChangeInputNum doesn't know it makes the button do
    // nothing.
    for (const Ref<engine::GameObject>& b : {addBtn, add10Btn, minusBtn})
        if (b)
            UIEventListener::Get(b)->onClick = [self](Ref<engine::GameObject> go) {
                if (self && go) self->ChangeInputNum(go->name());
            };
    // This callback is appended, whereas onClick above is assigned. Running the method twice would
    // therefore call OnChangeInputNum twice per edit, while the buttons would still have one
    // handler.
    if (NumInput)
        NumInput->onChange.push_back(EventDelegate([self] {
            if (self) self->OnChangeInputNum();
        }));
    lotteryclicks::OnTap(CancelBtn, this, &FB::OnClickClose);
    lotteryclicks::OnTap(BuyBtn, this, &FB::OnClickBuy);
}

// The steps after the base call run on hiding too, so a closed dialog is already back at a count
// of 1. ResetPrice comes after InitPage because the sum depends on singlePrice, which is read
// during setup.
void FireworkBuyDialog::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__FireworkBuyDialog__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    InitPage();
    ResetPrice();
}

void FireworkBuyDialog::ResetPrice() {
    CORV_HOTFIX_HOOK(void, "__FireworkBuyDialog__ResetPrice_Void__Delegate", this);
    if (NumInput) NumInput->SetValue("1");
    // Called directly so that the sum is recomputed even if the field already held "1" and setting
    // it raised no change.
    OnChangeInputNum();
}

// Brings the typed count to at least 1 and shows count times unit price. It serves typing, the
// step buttons and the reset alike, so the lower bound is kept in this one place.
void FireworkBuyDialog::OnChangeInputNum() {
    CORV_HOTFIX_HOOK(void, "__FireworkBuyDialog__OnChangeInputNum_Void__Delegate", this);
    if (!NumInput) return;
    int32_t n = 0;
    const std::string& text = NumInput->value();
    // Text with any character other than digits and minus signs is not parsed and counts as 0.
    // Both "" and "12a" thus end up as 1 below.
    const bool whole = !text.empty() && text.find_first_not_of("-0123456789") == std::string::npos;
    n = whole ? ExtensionMethods::ToInt(text) : 0;
    if (n < 1) {
        n = 1;
        // The comparison avoids writing "1" over "1", so a change callback raised by this write
        // finds nothing more to correct and the calls come to an end.
        if (NumInput->value() != "1") NumInput->SetValue("1");
    }
    // Widened before multiplying: 50,000 pieces at 50,000 each make 2,500,000,000, which is beyond
    // the int32_t range.
    if (SumPrice) SumPrice->SetText(std::to_string(int64_t(n) * singlePrice));
}

void FireworkBuyDialog::ChangeInputNum(const std::string& button) {
    CORV_HOTFIX_HOOK(void, "__FireworkBuyDialog__ChangeInputNum_String_Void__Delegate", this, button);
    if (!NumInput) return;
    const int32_t step = button == "Add" ? 1 : button == "minus" ? -1 : button == "Add10" ? 10 : 0;
    if (step == 0) return;
    // The stepped value is written without a bound and corrected by the call that follows. From 1,
    // "Add10" gives 11, while "minus" writes 0 and OnChangeInputNum turns it back into 1.
    NumInput->SetValue(std::to_string(ExtensionMethods::ToInt(NumInput->value()) + step));
    OnChangeInputNum();
}

void FireworkBuyDialog::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__FireworkBuyDialog__OnClickBuy_Void__Delegate", this);
    // The count has to be read before ShowPage(false), which resets the field to 1. The dialog
    // closes straight after sending and doesn't wait for an answer. Without an input field the
    // count is 1.
    CServicesBackStageApp::SendDoFireworks(1, NumInput ? ExtensionMethods::ToInt(NumInput->value()) : 1, 0);
    ShowPage(false);
}

void FireworkBuyDialog::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__FireworkBuyDialog__OnClickClose_Void__Delegate", this);
    ShowPage(false);
}

// The row's steps are the exchange rows' own; the firework row keeps its own slots for them.
void FireworkExchangeItem::Init() {
    CORV_HOTFIX_HOOK(void, "__FireworkExchangeItem__Init_Void__Delegate", this);
    LotteyExchangeItem::Init();
}

void FireworkExchangeItem::SetLimit(int32_t leftCnt) {
    CORV_HOTFIX_HOOK(void, "__FireworkExchangeItem__SetLimit_Int32_Void__Delegate", this, leftCnt);
    LotteyExchangeItem::SetLimit(leftCnt);
}

void FireworkExchangeItem::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__FireworkExchangeItem__OnClickBuy_Void__Delegate", this);
    LotteyExchangeItem::OnClickBuy();
}

// Fills the row from one exchange entry. Init comes before the null test, so the row is set up
// even when there is no entry to show. The entry is only read during the call; the row keeps its
// id and the remaining count.
void FireworkExchangeItem::SetItem(const Com::Message::FireworksItemComposeMsg* data) {
    CORV_HOTFIX_HOOK(void, "__FireworkExchangeItem__SetItem_FireworksItemComposeMsg_Void__Delegate", this, data);
    Init();
    if (!data) return;
    const OperatorFireworkCalls* fw = Fireworks();
    // An entry that isn't in the state map counts as unused, so its whole limit is left.
    int32_t used = 0;
    if (fw)
        if (auto it = fw->fireworksItemsState.find(data->id()); it != fw->fireworksItemsState.end()) used = it->second;
    Id = data->id();
    // With a limit of 5 and 3 used, 2 are left. At 5 used the result is 0 and the button is greyed
    // below; the test there is "less than 1", so a negative result greys it as well.
    LeftCnt = data->limitcnt() - used;
    SetCost(data->costitem());
    SetLimit(LeftCnt);
    // Only the first item of the reward is shown. If the text yields none, the name and icon stay
    // as they were.
    if (BagItemPtr item = LotteryFirstItem(data->reward(), "FireworkExchangeItem")) {
        SetItemName(item);
        if (Item) Item->SetValue(GuiBagItem::Value(item), false);
    }
    if (BuyBtn) ExtensionMethods::SetBtnGrey(BuyBtn->GetComponent<UIButton>(), LeftCnt < 1);
}

// Expects exactly "itemId,amount": "1001,50" shows the icon of item 1001 and the text "50". Empty
// text or another number of parts leaves the price shown before.
void FireworkExchangeItem::SetCost(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__FireworkExchangeItem__SetCost_String_Void__Delegate", this, txt);
    if (txt.empty()) return;
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(txt, ",");
    if (parts.size() != 2) return;
    SetPriceSp(ExtensionMethods::ToInt(parts[0]));
    SetPrice(parts[1]);
}

// The row shows the item table's own name (the lottery rows read the language table).
void FireworkExchangeItem::SetItemName(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__FireworkExchangeItem__SetItemName_BagItem_Void__Delegate", this, item);
    if (!item || !ItemName) return;
    if (const T_base_item* row = FwItemRow(item->ItemId)) ItemName->SetText(row->NAME);
}

void FireworkExchangeItem::SetPriceSp(int32_t itemId) {
    CORV_HOTFIX_HOOK(void, "__FireworkExchangeItem__SetPriceSp_Int32_Void__Delegate", this, itemId);
    if (const T_base_item* row = FwItemRow(itemId); row && PriceSp) PriceSp->SetSpriteName(row->ICON);
}

void FireworkExchangeItem::SetPrice(const std::string& price) {
    CORV_HOTFIX_HOOK(void, "__FireworkExchangeItem__SetPrice_String_Void__Delegate", this, price);
    if (Price) Price->SetText(price);
}

// Asks for one exchange of the entry whose Id was stored by SetItem, so the row has to be filled
// before it can send.
void FireworkExchangeItem::SendBuy() {
    CORV_HOTFIX_HOOK(void, "__FireworkExchangeItem__SendBuy_Void__Delegate", this);
    CServicesBackStageApp::SendDoFireworks(2, 1, Id);
}

// Creates the rows and collects them in _items. Their number is set by the entries known at this
// moment. Without a Grid, _items stays empty and SetInfo has nothing to fill.
void FireworkShopPage::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__FireworkShopPage__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    const OperatorFireworkCalls* fw = Fireworks();
    if (!Grid) return;
    UIUtility::GeneratePrefab(fw ? int32_t(fw->fireworksItemComposes.size()) : 0, Item, Grid->transform(), Grid.get(), false);
    _items = Grid->gameObject()->GetComponentsInChildren<FireworkExchangeItem>(true);
}

void FireworkShopPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__FireworkShopPage__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    lotteryclicks::OnTap(CloseBtn, this, &FS::Close);
}

void FireworkShopPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__FireworkShopPage__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
}

void FireworkShopPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__FireworkShopPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    // Father follows the page in both directions, so it is switched before the early return for
    // hiding.
    if (Father) Father->SetActive(isShow);
    if (!isShow) return;
    // Init has to come first because SetInfo fills the rows made during setup. The other calls
    // repeat on every showing, which picks up changed limits, a changed currency item and a new
    // owned count.
    Init();
    SetInfo();
    SetCionType();
    SetCion();
}

// This page guards its setup here, not in an InitPage override as the other two do. A direct call
// to InitPage would bypass the flag.
void FireworkShopPage::Init() {
    CORV_HOTFIX_HOOK(void, "__FireworkShopPage__Init_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    InitPage();
    SetCionType();
}

void FireworkShopPage::SetInfo() {
    CORV_HOTFIX_HOOK(void, "__FireworkShopPage__SetInfo_Void__Delegate", this);
    // Static, so the reference below has an empty list to bind to that outlives the expression
    // when there is no firework data.
    static const std::vector<Com::Message::FireworksItemComposeMsg> kNone;
    const OperatorFireworkCalls* fw = Fireworks();
    const auto& list = fw ? fw->fireworksItemComposes : kNone;
    // Row i shows entry i, and the loop ends at the shorter list, so neither index can run past
    // its end.
    for (size_t i = 0; i < _items.size() && i < list.size(); ++i) {
        if (!_items[i]) continue;
        _items[i]->gameObject()->SetActive(true);
        _items[i]->SetItem(&list[i]);
    }
}

void FireworkShopPage::SetCionType() {
    CORV_HOTFIX_HOOK(void, "__FireworkShopPage__SetCionType_Void__Delegate", this);
    const OperatorFireworkCalls* fw = Fireworks();
    const int32_t id = fw ? fw->fireworksExchangeNeedItemId : 0;
    // Without a valid item id, or without a table row for it, the sprite keeps its present
    // picture.
    if (id < 1 || !CionSp) return;
    if (const T_base_item* row = FwItemRow(id)) CionSp->SetSpriteName(row->ICON);
}

void FireworkShopPage::SetCion() {
    CORV_HOTFIX_HOOK(void, "__FireworkShopPage__SetCion_Void__Delegate", this);
    const OperatorFireworkCalls* fw = Fireworks();
    // BagCnt carries the caption, despite its name; the number itself goes into BagHasLab.
    if (BagCnt) BagCnt->SetText(FwText("LotteryTip", "Owner"));
    if (BagHasLab)
        BagHasLab->SetText(std::to_string(BagPacks::Instance().GetItemCount(fw ? fw->fireworksExchangeNeedItemId : 0)));
}

void FireworkShopPage::Close() {
    CORV_HOTFIX_HOOK(void, "__FireworkShopPage__Close_Void__Delegate", this);
    ShowPage(false);
    if (Father) Father->SetActive(false);
}

void FireworkHelpPage::InitPage() {
    CORV_HOTFIX_HOOK(void, "__FireworkHelpPage__InitPage_Void__Delegate", this);
    if (!_first) return;
    _first = false;
    PageBase::InitPage();
}

void FireworkHelpPage::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__FireworkHelpPage__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
    if (ExplanationContent) ExplanationContent->SetText(FwText("Firework", "HelpContent"));
}

void FireworkHelpPage::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__FireworkHelpPage__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    lotteryclicks::OnTap(CloseBtn, this, &FH::OnClickClose);
}

// Unlike the buy dialog, hiding this page before it was ever shown does no setup.
void FireworkHelpPage::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__FireworkHelpPage__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    InitPage();
    // Puts the text back at its start on each showing, so an earlier scroll position isn't kept.
    // It follows InitPage, which must have run its first-time setup by then.
    if (ScrollView) ScrollView->SetDragAmount(0, 0, false);
}

void FireworkHelpPage::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__FireworkHelpPage__OnClickClose_Void__Delegate", this);
    ShowPage(false);
}
