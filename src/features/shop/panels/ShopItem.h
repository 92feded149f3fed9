#pragma once
// One item card of the mall (an engine component on the card template): badge, icon, name, the
// price in the row's money, the discounted list price, the VIP requirement and the purchases
// left in the row's period.
#include <cstdint>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

struct T_base_item;
struct T_base_shop;
class GuiBagItem;
class UILabel;
class UITexture;
namespace engine {
class GameObject;
}

class ShopItem : public engine::Behaviour {
public:
    // MoneyType values: the price's currency.
    static constexpr int32_t kRed = 0, kBind = 1, kDiamond = 2, kMoney = 3;

    void Awake() override;
    void OnDestroy() override;
    // Fills the card from a row; false when none of the row's items fits the role (the card is
    // then to stay hidden: never another row's item at this row's price).
    bool SetInfo(const T_base_shop& data, bool isbind);
    void SelectThis(bool select);
    void OnClickCard();
    // The row's per-period limit with the VIP privileges and the VIP 16 doubling.
    static int32_t LimitOf(const T_base_shop& row, int32_t moneyType);
    // The list price shown beside a discount (DISCOUNT in tenths).
    static int32_t ListPrice(int32_t singleCost, int32_t discount);

    engine::Ref<UITexture> Type;
    engine::Ref<GuiBagItem> Bagitem;
    engine::Ref<UILabel> ItemNum;
    engine::Ref<UILabel> Name;
    engine::Ref<engine::GameObject> DianCost;
    engine::Ref<engine::GameObject> JinbiCost;
    engine::Ref<engine::GameObject> YinbiCost;
    engine::Ref<UILabel> CostNum;
    engine::Ref<UILabel> LimitNum;
    engine::Ref<UILabel> VipBuy;
    engine::Ref<engine::GameObject> Vip16Obj;
    engine::Ref<UILabel> Vip16Des;

    const T_base_shop* Config = nullptr;
    int32_t MoneyType = kMoney;
    const T_base_item* Item = nullptr;
    int32_t SingleCost = 0;
    int32_t LimitBuyNum = 0;

    engine::Ref<engine::GameObject> Cost;
    engine::Ref<engine::GameObject> Vip;
    engine::Ref<UITexture> Discount;
    engine::Ref<UILabel> DiscountLab;
    std::string _texname;
};
