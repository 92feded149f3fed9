/*
 * Lets the player set how many items of one stack to use and sends them as a single request. Show
 * takes the stack's id and size and starts at the full stack, and the add, minus and max buttons
 * go through Step, which keeps the count in range and redraws it. OnClickBatchUse looks the stack
 * up again by id before sending, because the size taken at opening is not refreshed.
 */
#include "features/bag/UIToolBatchUseTip.h"

#include <algorithm>
#include <string>

#include "config/tables/T_base_item.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/TypeRegistry.h"
#include "features/bag/BagPacks.h"
#include "features/bag/BagTipSteps.h"
#include "features/bag/CServicesBackPack.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIUtility.h"

CORV_TYPE(UIToolBatchUseTip, engine::Behaviour, engine::Field("labItemName", &UIToolBatchUseTip::labItemName),
          engine::Field("labNum", &UIToolBatchUseTip::labNum), engine::Field("guiItem", &UIToolBatchUseTip::guiItem),
          engine::Method("OnClickAdd", &UIToolBatchUseTip::OnClickAdd),
          engine::Method("OnClickMinus", &UIToolBatchUseTip::OnClickMinus),
          engine::Method("OnClickAddMax", &UIToolBatchUseTip::OnClickAddMax),
          engine::Method("OnClickBatchUse", &UIToolBatchUseTip::OnClickBatchUse),
          engine::Method("OnCloseTip", &UIToolBatchUseTip::OnCloseTip));

using namespace bagtips;

void UIToolBatchUseTip::Show(BagItemPtr temp, bool isShow) {
    CORV_HOTFIX_HOOK(void, "__UIToolBatchUseTip__Show_BagItem_Boolean_Void__Delegate", this, temp, isShow);
    gameObject()->SetActive(isShow);
    if (!isShow || !temp) return;
    // A snapshot of the stack size; it bounds the buttons until the next opening.
    maxNum = temp->Num;
    if (guiItem) guiItem->SetValue(temp, false);
    id = temp->PlayerBackpackID;
    cd = 0;
    const T_base_item* row = temp->ItemConfig;
    // Without a config row the name is empty and quality 0 picks the colour. The trailing [-] ends
    // the colour tag so it does not run on.
    SetText(labItemName, UIUtility::GetItemColorbyQual(row ? row->QUALITY : 0) + (row ? row->NAME : std::string()) + "[-]");
    count = temp->Num;
    SetText(labNum, std::to_string(count));
}

void UIToolBatchUseTip::Step(int32_t next) {
    CORV_HOTFIX_HOOK(void, "__UIToolBatchUseTip__Step_Int32_Void__Delegate", this, next);
    // With a maximum of 5, adding at 5 asks for 6 and stays at 5, and minus at 1 asks for 0 and
    // stays at 1. The inner max keeps the upper bound from falling below 1, since std::clamp is
    // undefined when the bounds cross.
    count = std::clamp(next, 1, std::max(1, maxNum));
    SetText(labNum, std::to_string(count));
    ClickSound();
}

void UIToolBatchUseTip::OnClickAdd() {
    CORV_HOTFIX_HOOK(void, "__UIToolBatchUseTip__OnClickAdd_Void__Delegate", this);
    Step(count + 1);
}
void UIToolBatchUseTip::OnClickMinus() {
    CORV_HOTFIX_HOOK(void, "__UIToolBatchUseTip__OnClickMinus_Void__Delegate", this);
    Step(count - 1);
}
void UIToolBatchUseTip::OnClickAddMax() {
    CORV_HOTFIX_HOOK(void, "__UIToolBatchUseTip__OnClickAddMax_Void__Delegate", this);
    Step(maxNum);
}

void UIToolBatchUseTip::OnClickBatchUse() {
    CORV_HOTFIX_HOOK(void, "__UIToolBatchUseTip__OnClickBatchUse_Void__Delegate", this);
    // The amount is read back from the label, not from count, so the label text decides what is
    // sent.
    int32_t n = ShownCount(labNum);
    if (const BagItemPtr* stack = BagPacks::Instance().BagItemPackIndexs.Find(id)) {
        // The stack may have shrunk since the tip opened: never ask for more than it holds.
        n = std::min((*stack)->Num, n);
        // If 10 is shown and the stack now holds 4, 4 are requested. Below 1 nothing is sent, yet
        // the tip still closes.
        if (n >= 1) CServicesBackPack::SendUseBackPackItem(id, n, 0, 1);
    } else {
        engine::LogInfo("batch use: bag id " + std::to_string(id) + " left the bag, nothing used");
    }
    // The tip manager's hide-all does not know this tip: it hides itself.
    gameObject()->SetActive(false);
    CloseAllTips();
    ClickSound();
}

// Closes without sending a request; the chosen count is replaced when Show next receives a stack.
void UIToolBatchUseTip::OnCloseTip() {
    CORV_HOTFIX_HOOK(void, "__UIToolBatchUseTip__OnCloseTip_Void__Delegate", this);
    gameObject()->SetActive(false);
    CloseAllTips();
    ClickSound();
}

void UIToolBatchUseTip::OnClickGuiBagItem(GuiBagItem& arg0) {
    CORV_HOTFIX_HOOK(void, "__UIToolBatchUseTip__OnClickGuiBagItem_GuiBagItem_Void__Delegate", this, &arg0);
}
