#pragma once
// The hub's first-charge page (tab 13): the gift a first charge unlocks, paid out over three
// days one a day and in order; three day tabs, the selected day's rewards, one button that goes
// charging, claims the next day or shows the day taken or not yet due.
#include <functional>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "items/BagItem.h"
#include "ui/PageBase.h"

class GuiBagItem;
class UIButton;
class UILabel;
class UIToggle;
namespace engine {
class GameObject;
}

class Haoli_shouchong : public PageBase {
public:
    static constexpr int kToggleGroup = 350;
    static constexpr int kRewardKey = 91;

    ~Haoli_shouchong() override;
    void LoadResource(std::function<void()> act) override;
    void InitLanguage() override;
    void InitUiEvents() override;
    void OnEnable() override;

    void InitRewardData();
    void UpdateFirstCharge();
    void UpdateRewardShow();
    void CheckDayRed();
    // Days taken: the set bits among 4, 8 and 16 of the role's extended flag.
    int calcCurrDay() const;
    void OnDayToggleChange();
    void OnClickFirstChargeBtn();
    // The rewards of common reward 3 in the cells; no built-in caller (a patch may use it).
    void InitFirstCharge();

    engine::Ref<UILabel> FirstChargePrice;
    engine::Ref<UILabel> FirstChargePriceValue;
    engine::Ref<UILabel> FirstChargeItemName;
    std::vector<engine::Ref<GuiBagItem>> FirstChargeItems;
    engine::Ref<UIButton> FirstChargeBtn;
    engine::Ref<UILabel> FirstChargeChargeBtnLab;
    common::OrderedMap<int32_t, std::vector<BagItemPtr>> rewardData;
    std::vector<BagItemPtr> firstChargeRewards;  // what InitFirstCharge shows
    std::vector<engine::Ref<UIToggle>> dayToggles;
    std::vector<engine::Ref<UILabel>> dayTogglesLab;
    std::vector<engine::Ref<engine::GameObject>> dayToggleReds;
    int currToggle = 0;

private:
    void ReleaseRewards();
};
