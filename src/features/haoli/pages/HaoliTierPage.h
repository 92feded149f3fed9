#pragma once
// What the hub's pages of tier rows share: the row list made from the template row under the
// grid, filled entry by entry and sorted claimable first; the once-a-second countdown of a
// window of the hub's data.
#include <functional>
#include <vector>

#include "engine/object/Ref.h"
#include "ui/PageBase.h"

class TimeData;
class UIGrid;
class UILabel;
class tempChargeItem;

class HaoliTierPage : public PageBase {
public:
    engine::Ref<UIGrid> ChargeGrid;
    engine::Ref<tempChargeItem> tempchargeItem;
    std::vector<engine::Ref<tempChargeItem>> ChargeItemList;
    float _time = 0;

protected:
    // Rows for count entries, row i filled by fill(row, i), the rest hidden; then sorted.
    void FillRows(size_t count, const std::function<void(tempChargeItem&, size_t)>& fill);
    // At most once a second: the countdown's text with unit words and one second less, or an
    // empty label once it is not above zero.
    void CountDown(TimeData& left, const engine::Ref<UILabel>& label);
};
