/*
 * Shows what resetting a transformation's talents costs and sends the reset when the player can
 * pay. Open reads the price row, fills the cells and records in _canRest and _moneyCan whether the
 * price is covered. OnClickBuy acts on those two flags without reading the price again, so Open
 * has to run before a tap means anything.
 */
#include "features/transform/panel/TransResetTalentPanel.h"

#include <string>

#include "config/LoadConfigManager.h"
#include "config/tables/T_base_transform_point.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/transform/CServicesTransform.h"
#include "features/transform/panel/TransPanelTools.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "ui/tips/FeatureTipCalls.h"
#include "uikit/UIButton.h"
#include "uikit/UILabel.h"

using engine::Field;
using engine::Method;
using namespace transpanel;

CORV_TYPE(TransResetTalentPanel, engine::Behaviour, Field("CloseBtn", &TransResetTalentPanel::CloseBtn),
          Field("Title", &TransResetTalentPanel::Title), Field("CostItems", &TransResetTalentPanel::CostItems),
          Field("HekpTip", &TransResetTalentPanel::HekpTip), Field("BuyBtn", &TransResetTalentPanel::BuyBtn),
          Field("BuyLab", &TransResetTalentPanel::BuyLab), Field("MaskBtn", &TransResetTalentPanel::MaskBtn),
          Method("OnClickBuy", &TransResetTalentPanel::OnClickBuy),
          Method("OnClickClose", &TransResetTalentPanel::OnClickClose));

// An index past the bound cells gives an empty reference, which ShowCell and FillCell skip, so a
// template with fewer than two cells does not break Open.
engine::Ref<GuiBagItem> TransResetTalentPanel::Cell(size_t i) const {
    CORV_HOTFIX_HOOK(engine::Ref<GuiBagItem>, "__TransResetTalentPanel__Cell_Int32_GuiBagItem__Delegate", this, i);
    return i < CostItems.size() ? CostItems[i] : engine::Ref<GuiBagItem>();
}

// The texts and bindings do not depend on the transformation, so they are set once, on the first
// opening.
void TransResetTalentPanel::Init() {
    CORV_HOTFIX_HOOK(void, "__TransResetTalentPanel__Init_Void__Delegate", this);
    if (!_first) return;
    SetText(Title, std::string(kCaption) + Trans("ResetCost"));
    SetText(BuyLab, Trans("Reset"));
    SetText(HekpTip, std::string(kShort) + Trans("TalentHelpTip"));
    engine::Ref<TransResetTalentPanel> self(this);
    Bind(CloseBtn, self, &TransResetTalentPanel::OnClickClose);
    Bind(MaskBtn, self, &TransResetTalentPanel::OnClickClose);
    Bind(BuyBtn, self, &TransResetTalentPanel::OnClickBuy);
    _first = false;
}

void TransResetTalentPanel::Open(int32_t transId) {
    CORV_HOTFIX_HOOK(void, "__TransResetTalentPanel__Open_Int32_Void__Delegate", this, transId);
    Init();
    _transfromId = transId;
    gameObject()->SetActive(true);
    // Starts as true because only a price with a gold part can make gold the missing piece.
    _moneyCan = true;
    // A price that cannot be read is never covered: nothing is sent for it.
    _canRest = false;
    const auto* points = LoadConfigManager::TransformPointContainer;
    const T_base_transform_point* row = points ? points->Dic.Get(transId) : nullptr;
    if (!row) {
        engine::LogErrorF("TransResetTalentPanel: transformation {} has no talent point row", transId);
        return;
    }
    // Checked before splitting, because an empty text would still yield one entry and be taken for
    // an item price.
    if (row->COST_ITEM.empty()) {
        engine::LogErrorF("TransResetTalentPanel: transformation {} has an empty reset COST_ITEM", transId);
        return;
    }
    const std::vector<std::string> entries = Split(row->COST_ITEM, ';');
    // With two item entries both cells are taken and both items must be owned in full; COST_MONEY
    // is not read here. Three or more entries match neither branch, so _canRest stays false and no
    // reset is sent.
    if (entries.size() == 2) {
        const ItemCost a = ReadItem(entries[0]), b = ReadItem(entries[1]);
        _canRest = UIUtility::HasEngouchItem(a.id, a.count) && UIUtility::HasEngouchItem(b.id, b.count);
        ShowCell(Cell(0), true);
        FillCell(Cell(0), a.id, a.count);
        ShowCell(Cell(1), true);
        FillCell(Cell(1), b.id, b.count);
    } else if (entries.size() == 1) {
        const ItemCost a = ReadItem(entries[0]);
        _canRest = UIUtility::HasEngouchItem(a.id, a.count);
        ShowCell(Cell(0), true);
        FillCell(Cell(0), a.id, a.count);
        // A gold price below 1 means no gold part, so the second cell is hidden and the item alone
        // decides.
        if (row->COST_MONEY < 1) {
            ShowCell(Cell(1), false);
        } else {
            // With a price of 5000 and 3000 gold, _moneyCan and _canRest both become false, even
            // if the item is owned.
            _moneyCan = Gold() >= row->COST_MONEY;
            _canRest = _canRest && _moneyCan;
            ShowCell(Cell(1), true);
            FillCell(Cell(1), kGoldItem, row->COST_MONEY);
        }
    }
}

void TransResetTalentPanel::OnClickBuy() {
    CORV_HOTFIX_HOOK(void, "__TransResetTalentPanel__OnClickBuy_Void__Delegate", this);
    if (_canRest && _transfromId > 0) {
        CServicesTransform::SendBianShenResetTalent(_transfromId);
        // The popup closes right after the request is sent; its price and flags are worked out
        // again at the next Open.
        gameObject()->SetActive(false);
        return;
    }
    // Short of gold, the gold purchase window opens as well as the message below; a missing item
    // brings only the message.
    if (!_moneyCan)
        if (UIToolTipManager* tips = UIToolTipManager::Instance(); tips && tips->ToolBuyGold)
            if (auto* tool = dynamic_cast<TipShowCalls*>(tips->ToolBuyGold.get())) tool->Show(true);
    PopTip(Trans("CanNotReset"));
}

void TransResetTalentPanel::OnClickClose() {
    CORV_HOTFIX_HOOK(void, "__TransResetTalentPanel__OnClickClose_Void__Delegate", this);
    gameObject()->SetActive(false);
}
