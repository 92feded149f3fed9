/*
 * Runs an exchange page that sells limited offers for a lottery currency. Rows are generated from
 * the offer list when the page's objects are set up, and each showing refills them and rewrites
 * the currency icon and the owned amount. A buy tap goes through OnClickBuy, which checks the
 * remaining count, to the virtual SendBuy; Refresh takes a changed offer and rewrites the matching
 * row and the balance. The derived types swap only the data source and the request, so a page and
 * its rows must belong to the same lottery.
 */
#include "features/lottery/panels/LotteryShop.h"

#include <string>

#include "common/DebugTrace.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/bag/BagPacks.h"
#include "features/lottery/CServicesLotteryNormal.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/Pad_LotteryNormalData.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIDragScrollView.h"
#include "uikit/UIEventListener.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

using engine::Field;
using engine::Ref;

CORV_TYPE(LotteyExchangeItem, engine::Behaviour, Field("Item", &LotteyExchangeItem::Item),
          Field("ItemName", &LotteyExchangeItem::ItemName), Field("Limit", &LotteyExchangeItem::Limit),
          Field("Price", &LotteyExchangeItem::Price), Field("PriceSp", &LotteyExchangeItem::PriceSp),
          Field("BuyBtn", &LotteyExchangeItem::BuyBtn), Field("BuyBtnLab", &LotteyExchangeItem::BuyBtnLab));
CORV_TYPE(LotteyNormalExchangeItem, LotteyExchangeItem);
CORV_TYPE(LotteryShop, PageBase, Field("Father", &LotteryShop::Father), Field("CloseBtn", &LotteryShop::CloseBtn),
          Field("BagHasLab", &LotteryShop::BagHasLab), Field("BagCnt", &LotteryShop::BagCnt),
          Field("Grid", &LotteryShop::Grid), Field("scrollView", &LotteryShop::scrollView),
          Field("Item", &LotteryShop::Item), Field("CionSp", &LotteryShop::CionSp));
CORV_TYPE(LotteryNormalShop, LotteryShop);

namespace {

std::string ShopTip(std::string_view key) { return common::GameTexts::Language("LotteryTip", key); }

// The item table is looked up by the id in text form; callers test the result for null before
// using it.
const T_base_item* ItemRow(int32_t id) { return LoadConfigManager::GetItemBaseConfig(std::to_string(id)); }

}  // namespace

void LotteyExchangeItem::Init() {
    CORV_HOTFIX_HOOK(void, "__LotteyExchangeItem__Init_Void__Delegate", this);
    // SetItem calls Init on each refill, so the listener and the button text are set just once.
    if (!fitst) return;
    fitst = false;
    if (BuyBtn) {
        Ref<LotteyExchangeItem> self(this);
        UIEventListener::Get(BuyBtn)->onClick = [self](Ref<engine::GameObject>) {
            if (self) self->OnClickBuy();
        };
    }
    if (BuyBtnLab) BuyBtnLab->SetText(ShopTip("Exchange"));
}

void LotteyExchangeItem::SetItem(const Com::Message::LuckDrawExchangeMsg* data) {
    CORV_HOTFIX_HOOK(void, "__LotteyExchangeItem__SetItem_LuckDrawExchangeMsg_Void__Delegate", this, data);
    Init();
    // Init has already run by now, so a row given no offer still has its button wired, while its
    // earlier contents stay as they were.
    if (!data) return;
    // Id is what SendBuy sends and what Refresh matches rows by; LeftCnt is what OnClickBuy
    // checks. Both have to come from the same message as the texts below.
    Id = data->id();
    LeftCnt = data->leftcnt();
    SetCost(data->costitem());
    SetLimit(data->leftcnt());
    // A reward that yields no item leaves the name and icon from the previous fill in place.
    if (BagItemPtr item = LotteryFirstItem(data->reward(), "LotteyExchangeItem")) {
        SetItemName(item);
        if (Item) Item->SetValue(GuiBagItem::Value(item), false);
    }
}

// Expects two comma-separated parts, item id and amount: "1001,5" puts the icon of item 1001 on
// PriceSp and the text "5" on Price. Text with another number of parts changes nothing, and an id
// without a table row keeps the old icon but still updates the amount.
void LotteyExchangeItem::SetCost(const std::string& txt) {
    CORV_HOTFIX_HOOK(void, "__LotteyExchangeItem__SetCost_String_Void__Delegate", this, txt);
    if (txt.empty()) return;
    const std::vector<std::string> parts = ExtensionMethods::StringSplit(txt, ",");
    if (parts.size() != 2) return;
    if (const T_base_item* row = ItemRow(ExtensionMethods::ToInt(parts[0])); row && PriceSp) PriceSp->SetSpriteName(row->ICON);
    if (Price) Price->SetText(parts[1]);
}

void LotteyExchangeItem::SetLimit(int32_t leftCnt) {
    CORV_HOTFIX_HOOK(void, "__LotteyExchangeItem__SetLimit_Int32_Void__Delegate", this, leftCnt);
    if (!Limit) return;
    // Counts above 100 show no limit text: 100 is still written out, 101 gives an empty label.
    // This affects the display only, as OnClickBuy tests the stored LeftCnt.
    Limit->SetText(leftCnt > 100 ? std::string() : DebugTrace::Printf(ShopTip("ExchangeCnt"), std::to_string(leftCnt)));
}

void LotteyExchangeItem::SetItemName(const BagItemPtr& item) {
    CORV_HOTFIX_HOOK(void, "__LotteyExchangeItem__SetItemName_BagItem_Void__Delegate", this, item);
    // The table row serves only as a check that the item is known; the name itself comes from the
    // language texts under the item's id.
    if (item && ItemName && ItemRow(item->ItemId))
        ItemName->SetText(common::GameTexts::Language("ItemName", std::to_string(item->ItemId)));
}

void LotteyExchangeItem::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__LotteyExchangeItem__OnClickBuy_Void__Delegate", this);
    // LeftCnt is the count from the latest SetItem. At 0 or below the player gets a tip and no
    // request is sent.
    if (LeftCnt < 1) {
        if (UIToolTipManager* tips = UIToolTipManager::Instance())
            tips->ShowPopTipMessage(ShopTip("IsLimit"), PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
        return;
    }
    SendBuy();
}

void LotteyExchangeItem::SendBuy() {
    CORV_HOTFIX_HOOK(void, "__LotteyExchangeItem__SendBuy_Void__Delegate", this);
    CServicesBackStageApp::SendDoLuckDraw(4, 1, Id, false);
}

// Only the request differs: the inherited OnClickBuy has already checked the remaining count, and
// Id was stored by the inherited SetItem.
void LotteyNormalExchangeItem::SendBuy() {
    CORV_HOTFIX_HOOK(void, "__LotteyNormalExchangeItem__SendBuy_Void__Delegate", this);
    CServicesLotteryNormal::SendDoServerLuckDraw(4, 1, Id);
}

void LotteryShop::InitGameObject() {
    CORV_HOTFIX_HOOK(void, "__LotteryShop__InitGameObject_Void__Delegate", this);
    PageBase::InitGameObject();
    if (!Grid) return;
    // Offers is virtual, so the derived shop gets one row for each of its own offers. The number
    // of rows is set here; SetInfo only fills and hides them.
    UIUtility::GeneratePrefab(int32_t(Offers().size()), Item, Grid->transform(), Grid.get(), false);
    // Collected by the base row type, which also covers LotteyNormalExchangeItem rows. Passing
    // true includes inactive ones.
    items = Grid->gameObject()->GetComponentsInChildren<LotteyExchangeItem>(true);
    // Each row's drags go to this page's list even before the row's own start-up finds it.
    for (const Ref<LotteyExchangeItem>& row : items) {
        Ref<UIDragScrollView> drag = row ? row->gameObject()->GetComponent<UIDragScrollView>() : nullptr;
        if (drag) drag->scrollView = scrollView;
    }
}

void LotteryShop::InitUiEvents() {
    CORV_HOTFIX_HOOK(void, "__LotteryShop__InitUiEvents_Void__Delegate", this);
    PageBase::InitUiEvents();
    if (CloseBtn) {
        Ref<LotteryShop> self(this);
        UIEventListener::Get(CloseBtn)->onClick = [self](Ref<engine::GameObject>) {
            if (self) self->Close();
        };
    }
}

void LotteryShop::InitLanguage() {
    CORV_HOTFIX_HOOK(void, "__LotteryShop__InitLanguage_Void__Delegate", this);
    PageBase::InitLanguage();
}

void LotteryShop::ShowPage(bool isShow) {
    CORV_HOTFIX_HOOK(void, "__LotteryShop__ShowPage_Boolean_Void__Delegate", this, isShow);
    PageBase::ShowPage(isShow);
    if (!isShow) return;
    // Offers, currency icon and balance are read again on each showing, so changes made while the
    // page was closed appear when it opens.
    Init();
    SetInfo(Offers());
    SetCionType();
    SetCion();
}

void LotteryShop::Init() {
    CORV_HOTFIX_HOOK(void, "__LotteryShop__Init_Void__Delegate", this);
    // ShowPage calls this on each opening; the flag limits InitPage to the first.
    if (!first) return;
    first = false;
    InitPage();
    SetCionType();
}

void LotteryShop::SetCionType() {
    CORV_HOTFIX_HOOK(void, "__LotteryShop__SetCionType_Void__Delegate", this);
    const int32_t id = CionTpid();
    // An id below 1 means there is no currency to show, so the sprite keeps what it had.
    if (id < 1 || !CionSp) return;
    if (const T_base_item* row = ItemRow(id)) CionSp->SetSpriteName(row->ICON);
}

void LotteryShop::SetInfo(const std::vector<Com::Message::LuckDrawExchangeMsg>& list) {
    CORV_HOTFIX_HOOK(void, "__LotteryShop__SetInfo_List_Void__Delegate", this, &list);
    // Rows beyond the offers (a list the server replaced after the rows were made) stay hidden.
    for (size_t i = 0; i < items.size(); ++i) {
        if (!items[i]) continue;
        // With 8 rows and 5 offers, rows 0 to 4 are shown and filled and rows 5 to 7 are hidden.
        // The same bound guards the list access on the next line.
        items[i]->gameObject()->SetActive(i < list.size());
        if (i < list.size()) items[i]->SetItem(&list[i]);
    }
}

void LotteryShop::SetCion() {
    CORV_HOTFIX_HOOK(void, "__LotteryShop__SetCion_Void__Delegate", this);
    // BagCnt carries the caption and BagHasLab the owned number, so the two are easy to mix up.
    if (BagCnt) BagCnt->SetText(ShopTip("Owner"));
    if (BagHasLab) BagHasLab->SetText(std::to_string(BagPacks::Instance().GetItemCount(CionTpid())));
}

void LotteryShop::Refresh(const Com::Message::LuckDrawExchangeMsg& msg) {
    CORV_HOTFIX_HOOK(void, "__LotteryShop__Refresh_LuckDrawExchangeMsg_Void__Delegate", this, &msg);
    for (const Ref<LotteyExchangeItem>& row : items)
        if (row && row->Id == msg.id()) {
            // Refilling through SetItem also renews LeftCnt, so the next buy tap is checked
            // against the new count. The search stops at the first row with this id.
            row->SetItem(&msg);
            break;
        }
    // Runs even when no row matches, so the balance on the page is renewed in either case.
    SetCion();
}

void LotteryShop::Close() {
    CORV_HOTFIX_HOOK(void, "__LotteryShop__Close_Void__Delegate", this);
    ShowPage(false);
    if (Father) Father->SetActive(false);
}

const std::vector<Com::Message::LuckDrawExchangeMsg>& LotteryShop::Offers() const {
    CORV_HOTFIX_HOOK(const std::vector<Com::Message::LuckDrawExchangeMsg>&, "__LotteryShop__Offers_List__Delegate",
                     this);
    // The function returns a reference, so the empty fallback must be static to outlive the call.
    static const std::vector<Com::Message::LuckDrawExchangeMsg> kNone;
    const OperatorLotteryCalls* app = OperatorAppCalls::Lottery();
    return app ? app->ExchangeItem() : kNone;
}

int32_t LotteryShop::CionTpid() const {
    CORV_HOTFIX_HOOK(int32_t, "__LotteryShop__CionTpid_Int32__Delegate", this);
    const OperatorLotteryCalls* app = OperatorAppCalls::Lottery();
    // 0 stands for no currency: SetCionType then leaves the icon alone.
    return app ? app->CionTpid() : 0;
}

// InitGameObject and ShowPage reach this through the virtual call, so both the row count and the
// contents come from the server lottery's list.
const std::vector<Com::Message::LuckDrawExchangeMsg>& LotteryNormalShop::Offers() const {
    CORV_HOTFIX_HOOK(const std::vector<Com::Message::LuckDrawExchangeMsg>&,
                     "__LotteryNormalShop__Offers_List__Delegate", this);
    static const std::vector<Com::Message::LuckDrawExchangeMsg> kNone;
    const Pad_LotteryNormalData* data = Pad_LotteryNormalData::Get();
    return data ? data->ExchangeItem() : kNone;
}

int32_t LotteryNormalShop::CionTpid() const {
    CORV_HOTFIX_HOOK(int32_t, "__LotteryNormalShop__CionTpid_Int32__Delegate", this);
    const Pad_LotteryNormalData* data = Pad_LotteryNormalData::Get();
    return data ? data->CionTpid() : 0;
}
