// The sale half of the bag page: the bag items of one sale kind as ticked rows, the total
// price, and one sale request for the ticked rows (after a warning for a valuable item).
#include <algorithm>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "config/GeneralValues.h"
#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagPage.h"
#include "features/bag/CServicesBackPack.h"
#include "features/bag/template_bag_sale_item.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"
#include "uikit/UIToggle.h"
#include "world/effects/audio/AudioManager.h"

namespace {

constexpr uint16_t kShowBagModel = 39093;  // GuiManagerEvents.ShowBagModel
// Row of the common constants whose text OnClickSaleSelectedItem reads as its comma-separated id
// list.
constexpr int32_t kValuableListRow = 77;
constexpr int32_t kValuableLink = 561;

std::string Text(std::string_view group, std::string_view key) { return common::GameTexts::Language(group, key); }

// A page that is switched on under a hidden parent counts as not shown; a null reference does too.
bool Shown(const engine::Ref<engine::GameObject>& go) { return go && go->activeInHierarchy() && go->activeSelf(); }

// What the price line shows for one sale kind: the sprite name of the icon and the text key of the
// hint.
struct KindLook {
    const char* picture;
    const char* hint;
};
// Indexed by the value of SaleItemEnum, so the order must stay equipment, diamond, book, other.
// The pictures are sprite names handed on as they are, not texts to translate.
constexpr KindLook kKinds[] = {
    {"装备能量", "equiptips"}, {"宝石能量", "gemtips"}, {"技能悟性", "booktips"}, {"希望币 小", "othertips"}};

// Decides which kind offers an item; below quality 2 none does. OTHER takes what has a sell price
// of at least 1 and belongs to none of the types listed, so an item of type 6000 with sub type
// 1801 is offered nowhere: EQUIP refuses the sub type and OTHER the type.
bool Matches(BagPage::SaleItemEnum kind, const T_base_item& r) {
    if (r.QUALITY < 2) return false;
    switch (kind) {
        case BagPage::SaleItemEnum::EQUIP:
            return (r.TYPE == 6000 && r.SUB_TYPE != 1801) || r.TYPE == 750;
        case BagPage::SaleItemEnum::DIAMOND:
            return r.TYPE == 12000;
        case BagPage::SaleItemEnum::BOOK:
            return r.TYPE == 14000;
        case BagPage::SaleItemEnum::OTHER:
            return r.SELL_PRICE >= 1 && r.TYPE != 14000 && r.TYPE != 12000 && r.TYPE != 6000 && r.TYPE != 750 &&
                   r.TYPE != 11000;
    }
    return false;
}

// Expects the caption on the button's first child; if there is no child or no label on it, nothing
// changes.
void SetButtonLabel(const engine::Ref<UIButton>& button, const std::string& text) {
    if (!button) return;
    engine::Ref<engine::Transform> tf = button->transform();
    if (!tf || tf->childCount() == 0) return;
    if (engine::Ref<UILabel> label = tf->GetChild(0)->gameObject()->GetComponent<UILabel>()) label->SetText(text);
}

}  // namespace

bool BagPage::IsSaleShown() const {
    CORV_HOTFIX_HOOK(bool, "__BagPage__IsSaleShown_Boolean__Delegate", this);
    return Shown(LeftSalePage);
}

// Works as a toggle: if the sale list is showing it goes back through ResetPage, otherwise it
// opens the list. Old ticks and rows are cleared first in both cases. The flag sent with the event
// is true on leaving the sale and false on opening it.
void BagPage::OnClickOpenSale() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickOpenSale_Void__Delegate", this);
    ClearAllSaleBagItem();
    bool flag;
    if (IsSaleShown()) {
        ResetPage();
        flag = true;
    } else {
        if (ComptTitle) ComptTitle->SetActive(false);
        if (LeftTitleLabel) LeftTitleLabel->SetText(UIUtility::GetBagPadStr("Sell"));
        SetSaleLeftCountLabel();
        if (LeftEquipPage) LeftEquipPage->SetActive(false);
        if (LeftStoreHousePage) LeftStoreHousePage->SetActive(false);
        // Must come before AutoPutItem, which fills rows and shows the empty picture only while
        // the sale page is visible.
        if (LeftSalePage) LeftSalePage->SetActive(true);
        if (LeftBg) LeftBg->SetActive(true);
        AutoPutItem();
        UpdatePrice();
        flag = false;
    }
    PostUi(kShowBagModel, flag);
    // Runs after UpdatePrice has put "0" in the price label, so the ticks from the remembered
    // quality flags and the real total come last.
    SetQualSelect();
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayUIJMTY1();
}

// Depends on UIButton::current, so it is for use as a button's click handler; code that already
// knows the name calls the overload with a string.
void BagPage::OnClickSaleType() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickSaleType_Void__Delegate", this);
    if (!UIButton::current) {
        engine::LogError("sale kind: no button was pressed");
        return;
    }
    OnClickSaleType(UIButton::current->gameObject()->name());
}

// An unknown name keeps the current kind but still refills the list. The rows are filled before
// the quality ticks are applied, because the ticks go by the items the rows hold.
void BagPage::OnClickSaleType(const std::string& buttonName) {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickSaleType_String_Void__Delegate", this, buttonName);
    if (buttonName == "Toggle_blue_equip") _currentSaleType = SaleItemEnum::EQUIP;
    else if (buttonName == "Toggle_blue_diamond") _currentSaleType = SaleItemEnum::DIAMOND;
    else if (buttonName == "Toggle_blue_book") _currentSaleType = SaleItemEnum::BOOK;
    else if (buttonName == "Toggle_blue_other") _currentSaleType = SaleItemEnum::OTHER;
    ShowSaleTips();
    AutoPutItem();
    SelectQualTogValueChange();
}

// The same refill for the kind already chosen.
void BagPage::UpdateSaleType() {
    CORV_HOTFIX_HOOK(void, "__BagPage__UpdateSaleType_Void__Delegate", this);
    ShowSaleTips();
    AutoPutItem();
    SelectQualTogValueChange();
}

// Without the config entry the list is empty, so no item is held back from the sale list.
std::vector<std::string> BagPage::GetNotSellItems() {
    CORV_HOTFIX_HOOK(std::vector<std::string>, "__BagPage__GetNotSellItems_List__Delegate", nullptr);
    if (!config::GeneralValues::Has("notsellinbag")) return {};
    return config::GeneralValues::GetStringList("notsellinbag", ',');
}

// Compares text, so an entry must be exactly the decimal id: for item 123 neither "0123" nor "
// 123" matches.
bool BagPage::CheckIsNotSellItem(int32_t id, const std::vector<std::string>& noSellId) {
    CORV_HOTFIX_HOOK(bool, "__BagPage__CheckIsNotSellItem_Int32_String_arr__Boolean__Delegate", nullptr, id, noSellId);
    const std::string key = std::to_string(id);
    return std::find(noSellId.begin(), noSellId.end(), key) != noSellId.end();
}

// Whole entries of the list, not a substring of it: a substring test would take item 123 as
// listed when the list holds 91234, and so sell it without its warning. The list is the
// comma-separated ids of the row.
bool BagPage::IsListedValuable(int32_t id, const std::string& list) {
    CORV_HOTFIX_HOOK(bool, "__BagPage__IsListedValuable_Int32_String_Boolean__Delegate", nullptr, id, list);
    const std::string key = std::to_string(id);
    size_t start = 0;
    // Each round compares one entry between commas. For id 123 in "12,123" the first round
    // compares "12", the next starts at 3 and matches. After the last entry the start lies past
    // the end of the list, which stops the loop.
    while (start <= list.size()) {
        size_t end = list.find(',', start);
        if (end == std::string::npos) end = list.size();
        if (list.compare(start, end - start, key) == 0) return true;
        start = end + 1;
    }
    return false;
}

// Rebuilds the offered items from the bag on every call, leaving out those without a config row
// and those listed as not sellable. The result stays in selectedsaleItems, which
// ClearAllSaleBagItem later uses to find the grid cells to deselect.
void BagPage::AutoPutItem() {
    CORV_HOTFIX_HOOK(void, "__BagPage__AutoPutItem_Void__Delegate", this);
    selectedsaleItems.clear();
    const std::vector<std::string> noSell = GetNotSellItems();
    for (const auto& [id, item] : BagPacks::Instance().BagItemPackIndexs) {
        if (!item || !item->ItemConfig || CheckIsNotSellItem(item->ItemId, noSell)) continue;
        if (Matches(_currentSaleType, *item->ItemConfig)) selectedsaleItems.push_back(item);
    }
    // The page test keeps the empty picture hidden when a refill runs while the sale list is
    // closed.
    if (emptybg) emptybg->gameObject()->SetActive(selectedsaleItems.empty() && IsSaleShown());
    AddToSaleSpaceByBagItem(selectedsaleItems);
}

// A lower level comes first and quality decides only between equal levels: level 10 of quality 5
// sorts before level 20 of quality 2. Entries without a sale row compare as equal.
int BagPage::CustomSort(engine::Transform* t1, engine::Transform* t2) {
    CORV_HOTFIX_HOOK(int, "__BagPage__CustomSort_Object_Object_Int32__Delegate", nullptr, t1, t2);
    engine::Ref<template_bag_sale_item> a = t1 ? t1->gameObject()->GetComponent<template_bag_sale_item>() : nullptr;
    engine::Ref<template_bag_sale_item> b = t2 ? t2->gameObject()->GetComponent<template_bag_sale_item>() : nullptr;
    if (!a || !b) return 0;
    auto cmp = [](int32_t x, int32_t y) { return x < y ? -1 : x > y ? 1 : 0; };
    return a->sortlevel != b->sortlevel ? cmp(a->sortlevel, b->sortlevel) : cmp(a->sortqual, b->sortqual);
}

// The grid is arranged before the scroll view is reset, so the view returns to its start over the
// new layout.
void BagPage::LayoutSaleRows() {
    CORV_HOTFIX_HOOK(void, "__BagPage__LayoutSaleRows_Void__Delegate", this);
    if (!saleParent) return;
    saleParent->Reposition();
    if (engine::Ref<UIScrollView> view = saleParent->gameObject()->GetComponentInParent<UIScrollView>())
        view->ResetPosition();
}

// Rows are a pool that grows and never shrinks here: with 8 rows and 11 items, 3 are cloned; with
// 11 rows and 8 items, the last 3 are hidden for later use.
void BagPage::AddToSaleSpaceByBagItem(const std::vector<BagItemPtr>& list) {
    CORV_HOTFIX_HOOK(void, "__BagPage__AddToSaleSpaceByBagItem_List_Void__Delegate", this, &list);
    if (IsSaleShown() && saleParent) {
        if (list.size() > saleItems.size() && sale_Item) {
            engine::Ref<engine::Transform> parent = saleParent->transform();
            for (size_t n = saleItems.size(); n < list.size(); ++n) {
                engine::Ref<engine::GameObject> go = engine::Instantiate(sale_Item->gameObject(), parent);
                go->transform()->SetLocalPosition(engine::Vector3::zero());
                go->transform()->SetLocalScale(engine::Vector3::one());
                go->SetActive(true);
            }
            // The list is read again from the parent's children, so its order is the child order
            // and clones join the rows already there.
            saleItems.clear();
            for (int i = 0; i < parent->childCount(); ++i)
                if (auto row = parent->GetChild(i)->gameObject()->GetComponent<template_bag_sale_item>())
                    saleItems.push_back(row);
        }
        for (size_t i = 0; i < saleItems.size(); ++i) {
            if (!saleItems[i]) continue;
            // Straight to the row's end state: a hide and show of every row costs a full
            // activation pass each.
            saleItems[i]->gameObject()->SetActive(i < list.size());
            if (i < list.size()) saleItems[i]->SetBagItem(list[i]);
        }
    }
    SetButtonLabel(AutoPutButton, Text("bagpage", "select"));
    LayoutSaleRows();
}

void BagPage::OnClickSaleChoseAll() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickSaleChoseAll_Void__Delegate", this);
    if (QualObj) QualObj->SetActive(true);
    SelectQualTogValueChange();
}

void BagPage::SelectQualTogValueChange() {
    CORV_HOTFIX_HOOK(void, "__BagPage__SelectQualTogValueChange_Void__Delegate", this);
    bool* flags[] = {&qual2, &qual3, &qual4, &qual5, &qual6};
    // Toggle i stands for quality i + 2; a missing toggle counts as off.
    for (size_t i = 0; i < 5; ++i) *flags[i] = i < QualTogs.size() && QualTogs[i] && QualTogs[i]->value();
    SetQualSelect();
}

// The highest flag set is an upper bound, not an exact choice: with only qual4 on, qualities 2, 3
// and 4 are ticked. With none on the bound is 1, and as Matches lets in nothing below 2, no
// offered row is ticked.
void BagPage::SetQualSelect() {
    CORV_HOTFIX_HOOK(void, "__BagPage__SetQualSelect_Void__Delegate", this);
    const bool flags[] = {qual2, qual3, qual4, qual5, qual6};
    int32_t upTo = 1;
    for (int k = 2; k <= 6; ++k)
        if (flags[k - 2]) upTo = k;
    for (const auto& row : saleItems) {
        if (!row) continue;
        const BagItemPtr& item = row->Item();
        // A row without an item or config has no quality to judge and is unticked.
        if (!row->bagItem || !item || !item->ItemConfig) {
            row->SetCancle();
            continue;
        }
        if (item->ItemConfig->QUALITY <= upTo) row->SetChosen();
        else row->SetCancle();
    }
    UpdatePriceValue();
}

void BagPage::CheckSaleCheckValue() {
    CORV_HOTFIX_HOOK(void, "__BagPage__CheckSaleCheckValue_Void__Delegate", this);
    size_t ticked = 0;
    for (const auto& row : saleItems)
        if (row && row->isSelected()) ++ticked;
    SetButtonLabel(AutoPutButton, Text("bagpage", ticked == saleItems.size() ? "cancle" : "select"));
    UpdatePriceValue();
}

// Sets up the price line for the current kind. The "0" is only a start value; UpdatePriceValue
// writes the sum of the ticked rows.
void BagPage::UpdatePrice() {
    CORV_HOTFIX_HOOK(void, "__BagPage__UpdatePrice_Void__Delegate", this);
    ShowSaleTips();
    const auto kind = size_t(_currentSaleType);
    // Keeps an unexpected kind from reading past the table.
    if (kind >= std::size(kKinds)) return;
    if (saleprice) saleprice->SetText("0");
    if (iconType) iconType->SetSpriteName(kKinds[kind].picture);
    if (tips_text) tips_text->SetText(Text("bagpage", kKinds[kind].hint));
}

// Pooled rows that are hidden can still be ticked from an earlier list, so only active rows count.
// Visible rows worth 50 and 30 ticked and 20 unticked give 80.
void BagPage::UpdatePriceValue() {
    CORV_HOTFIX_HOOK(void, "__BagPage__UpdatePriceValue_Void__Delegate", this);
    int64_t sum = 0;
    for (const auto& row : saleItems)
        if (row && row->gameObject()->activeSelf() && row->isSelected()) sum += row->pricevalue;
    if (saleprice) saleprice->SetText(std::to_string(sum));
}

void BagPage::ShowSaleTips() {
    CORV_HOTFIX_HOOK(void, "__BagPage__ShowSaleTips_Void__Delegate", this);
    if (!tipsbg) return;
    tipsbg->gameObject()->SetActive(true);
    engine::Ref<BagPage> self(this);
    // The hide runs later from the timer, so the page reference is tested again before use.
    TimerManager::Main().doOnce(2000, [self] {
        if (self) self->HideSaleTips();
    });
}

void BagPage::HideSaleTips() {
    CORV_HOTFIX_HOOK(void, "__BagPage__HideSaleTips_Void__Delegate", this);
    if (tipsbg) tipsbg->gameObject()->SetActive(false);
}

void BagPage::SetSaleLeftCountLabel() {
    CORV_HOTFIX_HOOK(void, "__BagPage__SetSaleLeftCountLabel_Void__Delegate", this);
    if (LeftCountLabel) LeftCountLabel->SetText(UIUtility::GetBagPadStr("Sellremind2"));
}

void BagPage::OnClickSale() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickSale_Void__Delegate", this);
    OnClickSaleSelectedItem();
}

// The callback is set before the request goes out, so it is in place when the answer is handled.
// Rows and ticks stay as they are until BagPacks runs it.
void BagPage::SellRows(const common::OrderedMap<int32_t, int32_t>& ids) {
    CORV_HOTFIX_HOOK(void, "__BagPage__SellRows_Dictionary_Void__Delegate", this, ids);
    engine::Ref<BagPage> self(this);
    BagPacks::Instance().SaleItemAciton = [self] {
        if (self) self->ClearAllSaleBagItem();
    };
    CServicesBackPack::SendSellBackPackItem(ids);
}

// Gathers the ticked rows, then picks the way to the request: a valuable item brings the warning,
// else a full selection brings a plain confirmation, else the sale goes out at once. The warning
// wins when both apply.
void BagPage::OnClickSaleSelectedItem() {
    CORV_HOTFIX_HOOK(void, "__BagPage__OnClickSaleSelectedItem_Void__Delegate", this);
    common::OrderedMap<int32_t, int32_t> ids;
    const std::string list = config::GeneralValues::GetCommonConstantExt(kValuableListRow);
    bool allTicked = true;
    bool valuable = false;
    for (const auto& row : saleItems) {
        // Hidden pool rows are passed over before the tick test, so they can't make a full
        // selection look partial.
        if (!row || !row->gameObject()->activeSelf() || !row->bagItem) continue;
        if (!row->isSelected()) {
            allTicked = false;
            continue;
        }
        const BagItemPtr& item = row->Item();
        if (!item || item->PlayerBackpackID < 1) continue;
        if (!valuable && item->ItemConfig) {
            const T_base_item& r = *item->ItemConfig;
            // Being on the list spares an item the warning. An unlisted item of type 6000, quality
            // 4 and level 25 triggers it; at level 24 it does not. One such item is enough, so
            // later rows are not tested.
            valuable = !IsListedValuable(r.ITEM_ID, list) && r.QUALITY >= 4 && r.LEVEL >= 25 &&
                       (r.TYPE == 6000 || r.TYPE == 11000 || r.TYPE == 750 || r.TYPE == 1801);
        }
        // Keyed by pack id, so two stacks of the same item are two entries while a repeated pack
        // id is sent once.
        ids.TryAdd(item->PlayerBackpackID, 0);
    }
    UIToolTipManager* tips = UIToolTipManager::Instance();
    engine::Ref<BagPage> self(this);
    // Takes a copy of the ids, because a dialog may call it long after this method returns; ticks
    // changed in the meantime don't alter what is sold.
    auto sell = [self, ids] {
        if (self) self->SellRows(ids);
    };
    if (valuable) {
        // If the warning can't be shown, nothing is sold.
        if (!tips) return;
        tips->ShowDialogTip(
            Text("bagpage", "tips_0"), Text("textmsg", "text51"), Text("common", "confirm"),
            [] {
                PadHost::Linkfun(kValuableLink, {}, PadConst::OpenUiType::OPENTYPE_DEFAULT);
            },
            sell, 0.0f, 0, true);
    } else if (allTicked) {
        if (tips) tips->ShowDialogTip(Text("textmsg", "text48"), sell, [] {}, false, true);
    } else {
        sell();
    }
}

// Undoes a selection in the grid and in the sale list. It runs when the sale list is toggled and
// again from the callback set by SellRows.
void BagPage::ClearAllSaleBagItem() {
    CORV_HOTFIX_HOOK(void, "__BagPage__ClearAllSaleBagItem_Void__Delegate", this);
    for (const auto& cell : _gbisBagItems) {
        if (!cell || !cell->bagItem() || !cell->bagItem()->ItemConfig || !cell->IsSelected) continue;
        const int32_t id = cell->bagItem()->PlayerBackpackID;
        // Only cells whose item was offered for sale are deselected, matched by pack id. This
        // needs selectedsaleItems as it was, so the list is emptied only after the loop.
        if (std::any_of(selectedsaleItems.begin(), selectedsaleItems.end(),
                        [&](const BagItemPtr& e) { return e && e->PlayerBackpackID == id; }))
            cell->SetSelect(false, "");
    }
    selectedsaleItems.clear();
    // Rows are hidden, not destroyed; AddToSaleSpaceByBagItem fills them again.
    for (const auto& row : saleItems)
        if (row) row->gameObject()->SetActive(false);
    LayoutSaleRows();
}
