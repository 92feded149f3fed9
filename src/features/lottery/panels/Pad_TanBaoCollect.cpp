// The collection page of the treasure-hunt panel: every hunt item as a treasure, collected or
// not and decorated or not, the selected one's stars, attributes and texts, and the decoration
// dialog with its two ways (items or currency).
#include <string>

#include "common/StringFormat.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "features/activity/CServicesTanBao.h"
#include "features/lottery/panels/LotteryWidgets.h"
#include "features/lottery/panels/Pad_TanBao.h"
#include "features/lottery/panels/TanBaoPanelParts.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UISprite.h"

using engine::Ref;

namespace tb = tanbaopanel;

namespace tanbaopanel {

// Looks a treasure up by id; null means either no data or no such item, and callers treat both
// alike. The pointer belongs to the data, so it is used within one call and fetched afresh in the
// next.
Pad_TanBaoData::TanBaoItem* CollectItem(int32_t id) {
    Pad_TanBaoData* data = Pad_TanBaoData::Get();
    return data ? data->GetTanBaoItem(id) : nullptr;
}

// Greyed when the treasure is decorated or not collected.
bool DecorateGreyed(const Pad_TanBaoData::TanBaoItem& item) { return item.IsDecorate || !item.IsCollect; }

}  // namespace tanbaopanel

// Works like UpdateTanBaoItem, but over all items without the level filter, since uncollected
// treasures are listed too. It also runs for the UpdateCollect message, where needfirst is false
// so that the selection stays.
void Pad_TanBao::UpdateCollectItem(bool needfirst) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__UpdateCollectItem_Boolean_Void__Delegate", this, needfirst);
    Pad_TanBaoData* data = Pad_TanBaoData::Get();
    if (!data) return;
    const std::vector<Pad_TanBaoData::TanBaoItem*> items = data->GetAllTanBaoItems();
    tb::TopUp(CollectItemList, items.size(), tempCollectItem, CollectGrid);
    Ref<Pad_TanBao> self(this);
    for (size_t i = 0; i < CollectItemList.size(); ++i) {
        const Ref<GuiBagItem>& slot = CollectItemList[i];
        if (!slot) continue;
        slot->gameObject()->SetActive(i < items.size());
        if (i >= items.size()) continue;
        const Pad_TanBaoData::TanBaoItem& item = *items[i];
        slot->SetValue(GuiBagItem::Value(item.ItemID), false);
        // Two independent marks are set on every pass because slots are reused: the bound mark
        // stands for decorated, the mask for not yet collected. A collected but undecorated
        // treasure shows neither.
        slot->SetBnd(item.IsDecorate, true);
        slot->SetMask(!item.IsCollect);
        if (slot->MaskSprite) slot->MaskSprite->transform()->SetLocalPosition(engine::Vector3::zero());
        slot->SetOnClickAction([self](GuiBagItem& gbi) {
            if (self) self->OnClickCollectItem(gbi);
        }, true);
        // Selection reads the slot's bag item, so the value has to be set first.
        if (i == 0 && needfirst) OnClickCollectItem(*slot);
    }
    if (CollectGrid) CollectGrid->Reposition();
}

void Pad_TanBao::OnClickCollectItem(GuiBagItem& gbi) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickCollectItem_GuiBagItem_Void__Delegate", this, &gbi);
    tb::MoveUnder(CollectItemSelectBg, gbi.gameObject());
    // Kept apart from the clue page's _CurSelectItem, so each page remembers its own selection.
    _CurSelectCollectItem = gbi.bagItem() ? gbi.bagItem()->ItemId : 0;
    UpdateCollectInfo();
}

void Pad_TanBao::UpdateCollectInfo() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__UpdateCollectInfo_Void__Delegate", this);
    const Pad_TanBaoData::TanBaoItem* item = tb::CollectItem(_CurSelectCollectItem);
    // With nothing valid selected, the detail area keeps what it last showed.
    if (!item) return;
    SetDecorateStar(item->Star);
    lotterywidgets::SetText(DecoratePro, item->GetPropertyString());
    const std::string name = tb::ItemNameText(item->ItemID);
    lotterywidgets::SetText(CollectNeedSearch, common::StringFormat::Format(tb::Text("NeedSearch"), name));
    lotterywidgets::SetText(CollectItemLab, name);
    lotterywidgets::SetText(CollectDes, common::GameTexts::Language("ItemDesc", std::to_string(item->ItemID)));
    // Shows the currency price, the same figure OpenDecoratePanel puts in its text; the item costs
    // appear only in the dialog.
    lotterywidgets::SetText(DecorateCost, std::to_string(item->BestAdvanceCost));
    if (Ref<UIButton> btn = DecorateBtn ? DecorateBtn->GetComponent<UIButton>() : Ref<UIButton>()) ExtensionMethods::SetGray(btn, tb::DecorateGreyed(*item));
    // Decorated is tested first, so it wins over the collected flag. A decorated treasure reads
    // "havedecorate", a collected one "decorate", and one that is neither reads "NotCollectLab";
    // the first and last of these go with a grey button.
    lotterywidgets::SetText(DecorateBtnLab, tb::Text(item->IsDecorate ? "havedecorate" : item->IsCollect ? "decorate" : "NotCollectLab"));
}

void Pad_TanBao::SetDecorateStar(int32_t star) {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__SetDecorateStar_Int32_Void__Delegate", this, star);
    // The first star sprites are lit and the rest greyed: with five sprites and star 3, indexes 0
    // to 2 are lit. Zero or less greys them all, and a value above the sprite count lights them
    // all.
    for (size_t i = 0; i < DecorateStars.size(); ++i)
        if (DecorateStars[i]) DecorateStars[i]->SetSpriteName(int32_t(i) < star ? "星星" : "灰化五角星");
}

void Pad_TanBao::OnClickDecorateBtn() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickDecorateBtn_Void__Delegate", this);
    const Pad_TanBaoData::TanBaoItem* item = tb::CollectItem(_CurSelectCollectItem);
    // Uses the same test as the button's colour, so a grey button does not open the dialog even if
    // its tap arrives.
    if (item && !tb::DecorateGreyed(*item)) OpenDecoratePanel();
}

void Pad_TanBao::OpenDecoratePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OpenDecoratePanel_Void__Delegate", this);
    const Pad_TanBaoData::TanBaoItem* item = tb::CollectItem(_CurSelectCollectItem);
    if (!item) return;
    lotterywidgets::SetActive(DecoratePanel, true);
    const std::vector<BagItemPtr>& cost = item->NormalAdvanceCost;
    // The cost slots are made from tempBagitem, the clue list's template, but live in their own
    // list and grid. Slots left over from a dearer treasure are hidden in the loop.
    tb::TopUp(DecorateItems, cost.size(), tempBagitem, DecorateGrid);
    for (size_t i = 0; i < DecorateItems.size(); ++i) {
        const Ref<GuiBagItem>& slot = DecorateItems[i];
        if (!slot) continue;
        slot->gameObject()->SetActive(i < cost.size());
        if (i >= cost.size()) continue;
        // A cost record that is no item leaves its slot empty.
        slot->SetValue(cost[i] ? GuiBagItem::Value(cost[i]) : GuiBagItem::Value(), false);
        if (cost[i]) slot->SetCountLabel(UIUtility::GetSuitBagItemNum(cost[i]->Num));
    }
    if (DecorateGrid) DecorateGrid->Reposition();
    lotterywidgets::SetText(DecorateLab, common::StringFormat::Format(tb::Text("DecorateLab"), item->BestAdvanceCost));
}

// Way 1 pays with the items listed in the dialog. The dialog stays open after sending; the
// UpdateCollect message closes it.
void Pad_TanBao::OnClickNormalDecorate() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickNormalDecorate_Void__Delegate", this);
    if (const Pad_TanBaoData::TanBaoItem* item = tb::CollectItem(_CurSelectCollectItem)) CServicesTanBao::SendMountTanBao(item->ItemID, 1);
}

// Way 2 pays the BestAdvanceCost price. It differs from the normal way in nothing but this number,
// so the two values must not be swapped.
void Pad_TanBao::OnClickExpensiveDecorate() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickExpensiveDecorate_Void__Delegate", this);
    if (const Pad_TanBaoData::TanBaoItem* item = tb::CollectItem(_CurSelectCollectItem)) CServicesTanBao::SendMountTanBao(item->ItemID, 2);
}

// Serves both the close button and the UpdateCollect message, so it may run while the dialog is
// already hidden.
void Pad_TanBao::OnClickCloseDecoratePanel() {
    CORV_HOTFIX_HOOK(void, "__Pad_TanBao__OnClickCloseDecoratePanel_Void__Delegate", this);
    lotterywidgets::SetActive(DecoratePanel, false);
}
