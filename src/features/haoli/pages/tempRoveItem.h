#pragma once
// One offer of the rove shop: a discounted bundle bought for diamonds after a confirmation.
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UIButton;
class UIGrid;
class UILabel;
struct T_base_pay_shop;

class tempRoveItem : public engine::Behaviour {
public:
    void Awake() override;
    void SetInfo(const T_base_pay_shop& data);
    void OnClickBuyBtn();

    engine::Ref<UILabel> Discount;
    engine::Ref<UILabel> PrePrice;
    engine::Ref<UILabel> CurPrice;
    engine::Ref<UILabel> Limit;
    engine::Ref<UIGrid> Grid;
    engine::Ref<GuiBagItem> tempBagItem;
    engine::Ref<UIButton> BuyBtn;
    engine::Ref<UILabel> BtnLab;
    std::vector<engine::Ref<GuiBagItem>> Rewards;
    const T_base_pay_shop* Config = nullptr;
};
