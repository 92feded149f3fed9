/*
 * Fills the reserve window from two callbacks, BagCount and Reserve, which may be unset. Show
 * activates the window, builds the item cells and then refreshes the numbers; UpDataReserveHp can
 * also be called alone to renew the reserve line and the counts without rebuilding the cells.
 * Items and itemid are matched by index, so the first cell shows item 9004 and the fifth 9000.
 */
#include "features/mainui/HpReserveTip.h"

#include "common/GameTexts.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "hotfix/Hook.h"
#include "items/BagItem.h"
#include "items/GuiBagItem.h"
#include "ui/PadHost.h"
#include "ui/UIUtility.h"
#include "uikit/UILabel.h"

CORV_TYPE(HpReserveTip, engine::Behaviour, engine::Field("Items", &HpReserveTip::Items),
          engine::Field("desText", &HpReserveTip::desText), engine::Field("curnHpText", &HpReserveTip::curnHpText),
          engine::Method("OnClose", &HpReserveTip::OnClose));

namespace {
// The reserve item's position kind in its cell.
constexpr PositionType kReservePosType = PositionType(15);
}  // namespace

void HpReserveTip::Start() {
    CORV_HOTFIX_HOOK(void, "__HpReserveTip__Start_Void__Delegate", this);
    // The label's index picks its text, so desText[0] gets "text_0"; an empty slot is skipped
    // without shifting the others.
    for (size_t i = 0; i < desText.size(); ++i)
        if (desText[i]) desText[i]->SetText(common::GameTexts::Language("hpreservetip", "text_" + std::to_string(i)));
}

void HpReserveTip::Show() {
    CORV_HOTFIX_HOOK(void, "__HpReserveTip__Show_Void__Delegate", this);
    // Activation comes first because UpDataReserveHp returns at once while the object is inactive
    // in the hierarchy.
    gameObject()->SetActive(true);
    SetItems();
    UpDataReserveHp();
}

void HpReserveTip::SetCount(GuiBagItem& cell, int n) {
    CORV_HOTFIX_HOOK(void, "__HpReserveTip__SetCount_GuiBagItem_Int32_Void__Delegate", this, &cell, n);
    if (!cell.CountLabel) return;
    cell.CountLabel->SetText(CountText(n));
    // With n at 0 the label reads "x0" in style a24; from 1 up it takes a1.
    UIUtility::ChangeFontStyle(*cell.CountLabel, n < 1 ? "a24" : "a1");
}

void HpReserveTip::SetItems() {
    CORV_HOTFIX_HOOK(void, "__HpReserveTip__SetItems_Void__Delegate", this);
    for (size_t i = 0; i < Items.size() && i < itemid.size(); ++i) {
        GuiBagItem* cell = Items[i].get();
        if (!cell) continue;
        cell->SetValue(GuiBagItem::Value(itemid[i]), false);
        if (BagItemPtr item = cell->bagItem()) item->posType = kReservePosType;
        const BagEntry e = BagCount ? BagCount(itemid[i]) : BagEntry{};
        if (e.count > 0)
            if (BagItemPtr item = cell->bagItem()) item->PlayerBackpackID = e.backpackId;
        cell->SetSpecialNum(std::string(), false, false, true);
        // The count is written last, so its text and style are what the label ends up with.
        SetCount(*cell, e.count);
    }
}

void HpReserveTip::UpDataReserveHp() {
    CORV_HOTFIX_HOOK(void, "__HpReserveTip__UpDataReserveHp_Void__Delegate", this);
    if (!gameObject()->activeInHierarchy()) return;
    _curnReserveHp = UIUtility::GetSuitBagItemNum(Reserve ? Reserve() : 0);
    if (curnHpText) {
        std::string text = common::GameTexts::Language("hpreservetip", "hp");
        const std::string value = _curnReserveHp + "/" + UIUtility::GetSuitBagItemNum(kMaxReserve);
        // A text with the {0} mark gets the value in its place; one without it has the value added
        // at the end, so the numbers show either way.
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, value);
        else text += value;
        curnHpText->SetText(text);
    }
    for (size_t i = 0; i < Items.size() && i < itemid.size(); ++i) {
        GuiBagItem* cell = Items[i].get();
        if (!cell) continue;
        const BagEntry e = BagCount ? BagCount(itemid[i]) : BagEntry{};
        if (e.count >= 1)
            if (BagItemPtr item = cell->bagItem()) item->PlayerBackpackID = e.backpackId;
        SetCount(*cell, e.count);
    }
}

void HpReserveTip::OnClose() {
    CORV_HOTFIX_HOOK(void, "__HpReserveTip__OnClose_Void__Delegate", this);
    gameObject()->SetActive(false);
    if (PadHost::PlayUISound) PadHost::PlayUISound();
}
