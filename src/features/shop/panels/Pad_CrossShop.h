#pragma once
// The cross-server shop (template "Pad_CrossShop"): one row per entry the server offers (the PvP
// data's left counts), with the exchange row's item, price and money kind, the count left, the
// player's own purchases left and a discount mark; a tap buys one after a confirmation.
#include <cstdint>
#include <vector>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "ui/PadBase.h"

struct T_base_exchange_shop;
class GuiBagItem;
class UIGrid;
class UILabel;
namespace engine {
class GameObject;
}

enum class PadCrossShopEvents : uint16_t { Initial = 40378, UpdateShopLimit = 40379, MaxValue = 40380 };

class Pad_CrossShop : public PadBase {
public:
    // One row; its widgets are found by child name.
    class TempShopItem {
    public:
        explicit TempShopItem(engine::Ref<engine::GameObject> go);
        // False (the row is to be hidden) when the exchange table has no row shopid.
        bool SetInfo(int32_t shopid, int32_t left);
        void UpdateLimit(int32_t left);
        void OnClickThis();

        engine::Ref<engine::GameObject> Go;
        engine::Ref<UILabel> Name;
        engine::Ref<GuiBagItem> Item;
        engine::Ref<UILabel> LimitNum, LimitNum2;
        engine::Ref<engine::GameObject> Diamond, Bind, Coin;
        engine::Ref<UILabel> CostValue, Discount;
        const T_base_exchange_shop* Config = nullptr;
        int32_t _moneyType = 0;
        int32_t _cost = 0;
        BagItemPtr _item;
        int32_t _left = 0;
    };

    void OnEnable() override;
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void UpdateShopItems();
    void OnClickClose() {
        CORV_HOTFIX_HOOK(void, "__Pad_CrossShop__OnClickClose_Void__Delegate", this);
        ShowPad(false);
    }

    engine::Ref<UIGrid> Grid;
    engine::Ref<engine::GameObject> tempShopItem;
    std::vector<TempShopItem> _shopitems;
};
