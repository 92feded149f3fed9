/*
 * Keeps a pool of tier rows under a grid and runs a once-a-second countdown for the pages derived
 * from it. A page passes FillRows a count and a callback that paints one row; the pool grows to
 * that count, spare rows are hidden and the grid is sorted last. CountDown is meant to be called
 * from the page's Update and changes the time value it is given.
 */
#include "features/haoli/pages/HaoliTierPage.h"

#include "common/TimeData.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Objects.h"
#include "engine/object/Transform.h"
#include "engine/object/TypeRegistry.h"
#include "features/haoli/pages/HaoliPageKit.h"
#include "features/haoli/pages/tempChargeItem.h"
#include "hotfix/Hook.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"

using engine::Field;
using namespace haolipage;

CORV_TYPE(HaoliTierPage, PageBase, Field("ChargeGrid", &HaoliTierPage::ChargeGrid),
          Field("tempchargeItem", &HaoliTierPage::tempchargeItem));

// Rows are hidden, not destroyed, when the count drops: going from 5 entries to 3 hides rows 3 and
// 4, and a later 5 shows and fills them again. fill is used only during this call, so it may
// capture the caller's locals by reference.
void HaoliTierPage::FillRows(size_t count, const std::function<void(tempChargeItem&, size_t)>& fill) {
    CORV_HOTFIX_HOOK(void, "__HaoliTierPage__FillRows_Int32_Action_Void__Delegate", this, count, fill);
    while (ChargeItemList.size() < count && tempchargeItem && ChargeGrid) {
        engine::Ref<engine::GameObject> copy = engine::Instantiate(tempchargeItem->gameObject(), ChargeGrid->transform());
        engine::Ref<tempChargeItem> row = copy ? copy->GetComponent<tempChargeItem>() : engine::Ref<tempChargeItem>{};
        if (!row) {
            engine::LogErrorF("{}: the row template holds no tier row", gameObject()->name());
            // Without leaving the loop the list would stay short and the template would be copied
            // forever.
            break;
        }
        copy->SetName(std::to_string(ChargeItemList.size()));
        ChargeItemList.push_back(row);
    }
    for (size_t i = 0; i < ChargeItemList.size(); ++i) {
        if (!ChargeItemList[i]) continue;
        const bool used = i < count;
        Show(ChargeItemList[i], used);
        if (used) fill(*ChargeItemList[i], i);
    }
    if (!ChargeGrid) return;
    ChargeGrid->sorting = UIGrid::Sorting::Custom;
    // The comparison works on the row components, so it is set up and run after the fill above. It
    // captures nothing of the page, and a pair lacking a row component counts as equal.
    ChargeGrid->onCustomSort = [](engine::Transform* a, engine::Transform* b) {
        engine::Ref<tempChargeItem> ra = a ? a->gameObject()->GetComponent<tempChargeItem>() : engine::Ref<tempChargeItem>{};
        engine::Ref<tempChargeItem> rb = b ? b->gameObject()->GetComponent<tempChargeItem>() : engine::Ref<tempChargeItem>{};
        if (!ra || !rb) return 0;
        return tempChargeItem::SortChargeFun(*ra, *rb);
    };
    ChargeGrid->Reposition();
}

void HaoliTierPage::CountDown(TimeData& left, const engine::Ref<UILabel>& label) {
    CORV_HOTFIX_HOOK(void, "__HaoliTierPage__CountDown_Object_Object_Void__Delegate", this, &left, label);
    const float now = engine::Time().unscaledTime();
    // _time is a single gate for the whole page, so a second countdown called in the same frame
    // would be turned away here.
    if (now - _time < 1.0f) return;
    _time = now;
    if (left.ToSeconds() > 0) {
        // The text is set before the second is taken off: 1 is shown, 0 is stored, and the next
        // pass empties the label.
        SetLabel(label, left.ToFormatString(4, true, true));
        left.MinusSec();
    } else {
        SetLabel(label, "");
    }
}
