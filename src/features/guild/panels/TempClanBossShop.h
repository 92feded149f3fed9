#pragma once
// One item row of the guild boss shop: the item, its price in boss points, today's purchases
// against the daily limit, the stock left, and the buy button with its three checks.
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

class GuiBagItem;
class UILabel;
struct T_base_exchange_shop;

class TempClanBossShop : public engine::Behaviour {
public:
    void Start() override;

    int ShopId() const {
        CORV_HOTFIX_HOOK(int, "__TempClanBossShop__ShopId_Int32__Delegate", this);
        return _shopId;
    }
    void SetData(const T_base_exchange_shop* row);
    void UpdateNum(int maxCount, int dayCount);
    void OnClickBuyItem();
    // The failed check's tip key, or empty when the purchase may be asked.
    std::string BuyCheck(int points) const;

    engine::Ref<GuiBagItem> bagItem;
    engine::Ref<UILabel> ItemName, NeedNum, DayNum, MaxNum, ButtonName;
    std::vector<std::string> itemStr;
    const T_base_exchange_shop* _shopConf = nullptr;
    int _shopId = 0;
    int _maxCount = 0;
    int _dayCount = 0;
    int _itemId = 0;
};
