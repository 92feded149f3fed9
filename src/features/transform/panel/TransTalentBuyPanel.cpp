/*
 * Sells extra talent points for a transformation, one purchase at a time. UpdateTalentBuyPanel
 * works out the purchases left and the next price, fills the cells and stores the outcome in
 * _left, _covered, _canBuy and notEnoughItemId. OnClickBuy only reads that stored outcome, so the
 * panel has to be updated again whenever the balance or the number of purchases changes.
 */
#include "features/transform/panel/TransTalentBuyPanel.h"

#include <algorithm>
#include <string>

#include "common/StringFormat.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_transform_point.h"
#include "config/tables/T_base_transform_point_cost.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/CServicesTransform.h"
#include "features/transform/Pad_TransformData.h"
#include "features/transform/panel/TransPanelTools.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace transpanel;

CORV_TYPE(TransTalentBuyPanel, engine::Behaviour, Field("Title", &TransTalentBuyPanel::Title),
          Field("CloseBtn", &TransTalentBuyPanel::CloseBtn), Field("MaskBtn", &TransTalentBuyPanel::MaskBtn),
          Field("CostTip", &TransTalentBuyPanel::CostTip), Field("HelpTip", &TransTalentBuyPanel::HelpTip),
          Field("CostLab", &TransTalentBuyPanel::CostLab), Field("CostItems", &TransTalentBuyPanel::CostItems),
          Field("BuyBtn", &TransTalentBuyPanel::BuyBtn), Field("BuyLab", &TransTalentBuyPanel::BuyLab),
          Method("OnClickBuy", &TransTalentBuyPanel::OnClickBuy),
          Method("OnClickClose", &TransTalentBuyPanel::OnClickClose));

// Returns an empty reference beyond the bound cells, which the cell helpers skip.
engine::Ref<GuiBagItem> TransTalentBuyPanel::Cell(size_t i) const {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__TransTalentBuyPanel__Cell_Int32_GuiBagItem__Delegate", this, i);
    return i < CostItems.size() ? CostItems[i] : engine::Ref<GuiBagItem>();
}

// Guarded by _firsSet because the captions and bindings are the same for every transformation; the
// parts that vary are written on each update.
void TransTalentBuyPanel::Init() {
    CORV_HOTFIX_HOOK(void, "__TransTalentBuyPanel__Init_Void__Delegate", this);
    if (!_firsSet) return;
    SetText(Title, Trans("BuyTalent"));
    SetText(BuyLab, Trans("Buy"));
    SetText(HelpTip, std::string(kShort) + Trans("TalentHelpTip"));
    SetText(CostLab, std::string(kCaption) + Trans("TalentCost"));
    engine::Ref<TransTalentBuyPanel> self(this);
    Bind(CloseBtn, self, &TransTalentBuyPanel::OnClickClose);
    Bind(MaskBtn, self, &TransTalentBuyPanel::OnClickClose);
    Bind(BuyBtn, self, &TransTalentBuyPanel::OnClickBuy);
    _firsSet = false;
}

void TransTalentBuyPanel::UpdateTalentBuyPanel(int32_t transId) {
    CORV_HOTFIX_HOOK(void, "__TransTalentBuyPanel__UpdateTalentBuyPanel_Int32_Void__Delegate", this, transId);
    Init();
    _transId = transId;
    gameObject()->SetActive(true);
    if (transId < 0) return;
    // Cleared on each refresh so that an item missing from an earlier price is not named for this
    // one.
    notEnoughItemId = 0;
    Pad_TransformData* data = Data();
    Pad_TransformData::TransData* trans = data ? data->GetTransData(transId) : nullptr;
    if (!trans) return;

    const auto* points = LoadConfigManager::TransformPointContainer;
    const T_base_transform_point* row = points ? points->Dic.Get(transId) : nullptr;
    if (!row) engine::LogErrorF("TransTalentBuyPanel: transformation {} has no talent point row", transId);
    // MAX_NUM counts the free points too, so they come off along with the purchases made. A
    // maximum of 10 with 3 free and 2 bought leaves 5. The result does not go below 0, and a
    // missing row leaves nothing to buy.
    _left = row ? std::max(0, row->MAX_NUM - trans->GetTalentBuyNum() - row->FREE_NUM) : 0;
    // The two values handed to the text are the fixed amount "1" and the purchases left, both in
    // green.
    SetText(CostTip, std::string(kCaption) + common::StringFormat::Format(Trans("TalentBuyDes"),
                                                                  {std::string(kEnough) + "1",
                                                                   std::string(kEnough) + std::to_string(_left)}));

    // Without a price row for the next purchase, both flags are cleared, so a tap cannot send
    // anything.
    const T_base_transform_point_cost* price = trans->GetTalentBuyData();
    if (!price) {
        _canBuy = false;
        _covered = false;
        return;
    }
    bool covered = false;
    const std::vector<std::string> entries = Split(price->NEED_ITEM, ';');
    // NEED_ITEM decides the layout: two entries take both cells, an empty text means gold alone,
    // and one entry leaves the second cell for gold.
    if (entries.size() == 2) {
        const ItemCost a = ReadItem(entries[0]), b = ReadItem(entries[1]);
        // A cell an earlier price hid is shown again for this one.
        ShowCell(Cell(0), true);
        FillCell(Cell(0), a.id, a.count);
        ShowCell(Cell(1), true);
        FillCell(Cell(1), b.id, b.count);
        const bool aOk = UIUtility::HasEngouchItem(a.id, a.count), bOk = UIUtility::HasEngouchItem(b.id, b.count);
        covered = aOk && bOk;
        // Only one missing item is remembered. If both are short, the second assignment wins and
        // the message names the second item.
        if (!aOk) notEnoughItemId = a.id;
        if (!bOk) notEnoughItemId = b.id;
    } else if (entries.size() == 1 && entries[0].empty()) {
        // An empty NEED_ITEM still splits into one empty entry and lands here. With no gold price
        // either, there is nothing to charge, and this counts as not covered rather than as free.
        if (price->COST_MONEY < 1) {
            ShowCell(Cell(0), false);
            ShowCell(Cell(1), false);
            covered = false;
        } else {
            // Gold alone goes into the first cell, unlike gold beside an item, which takes the
            // second.
            ShowCell(Cell(1), false);
            ShowCell(Cell(0), true);
            FillCell(Cell(0), kGoldItem, price->COST_MONEY);
            covered = Gold() >= price->COST_MONEY;
            if (!covered) notEnoughItemId = kGoldItem;
        }
    } else if (entries.size() == 1) {
        const ItemCost a = ReadItem(entries[0]);
        ShowCell(Cell(0), true);
        FillCell(Cell(0), a.id, a.count);
        covered = UIUtility::HasEngouchItem(a.id, a.count);
        if (!covered) notEnoughItemId = a.id;
        if (price->COST_MONEY < 1) {
            ShowCell(Cell(1), false);
        } else {
            // Item and gold must both suffice. When both are short, gold replaces the item as the
            // one named in the message.
            const bool goldOk = Gold() >= price->COST_MONEY;
            covered = covered && goldOk;
            if (!goldOk) notEnoughItemId = kGoldItem;
            ShowCell(Cell(1), true);
            FillCell(Cell(1), kGoldItem, price->COST_MONEY);
        }
    } else {
        // Three or more entries cannot be shown in two cells and are treated as a price that is
        // not covered.
        covered = false;
    }
    // Kept apart from _canBuy so that a tap can tell "nothing left" from "cannot pay": with _left
    // at 0 and the price covered, _covered is true while _canBuy is false.
    _covered = covered;
    _canBuy = _left > 0 && covered;
}

// Unlike the reset popup, this one stays open after sending. The three branches are a purchase, a
// message that none are left, and a message naming the missing item; the click sound follows in
// each case.
void TransTalentBuyPanel::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__TransTalentBuyPanel__OnClickBuy_Void__Delegate", this);
    if (_canBuy) {
        CServicesTransform::SendBianShenBuyTalent(_transId);
    } else if (_covered) {
        // Covered but nothing left to buy: say so rather than name no item.
        PopTip(Trans("TalentBuyNone"));
    } else {
        PopTip(common::StringFormat::Format(Lang("ItemNotEnough", "base"), {UIUtility::GetItemNameByItemId(notEnoughItemId)}));
    }
    Click();
}

void TransTalentBuyPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__TransTalentBuyPanel__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    Click();
}
