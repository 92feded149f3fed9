#pragma once
// One offer of the circus shop: a single discounted item, bought for diamonds by a tap on the
// row after a confirmation naming it.
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

class GuiBagItem;
class UILabel;
struct T_base_pay_shop;

class tempCircusItem : public engine::Behaviour {
public:
    void Awake() override;
    void SetInfo(const T_base_pay_shop& data);
    void OnClickItem();

    engine::Ref<UILabel> Name;
    engine::Ref<GuiBagItem> BagItem;
    engine::Ref<UILabel> Limit;
    engine::Ref<UILabel> PrePrice;
    engine::Ref<UILabel> CurPrice;
    const T_base_pay_shop* Config = nullptr;
};
