#pragma once
// The plain buy tip (offline time, revival, the item tip's buy button, text links, the marriage
// shop): the item's shop row, one of the three equipment resources at a fixed price, or a
// marriage row, with its description lines; it stays open after a resource purchase.
#include <cstdint>

#include "features/shop/panels/ShopBuyTipBase.h"
#include "hotfix/Hook.h"
#include "ui/tips/FeatureTipCalls.h"

class UITable;

class ToolBuyTip : public ShopBuyTipBase, public BuyTipCalls {
public:
    void Start() override;
    void Show(bool isShow, int itemID, bool isShop) override;
    void ShowMarryShop(bool isShow, const T_base_marry_shop* marryShop) override;

    engine::Ref<UILabel> titleDes2, titleDes4;
    engine::Ref<UITable> table;

protected:
    void AfterFill() override;
    bool MarryDiamondIsType15() const override {
        CORV_HOTFIX_HOOK(bool, "__ToolBuyTip__MarryDiamondIsType15_Boolean__Delegate", this);
        return true;
    }
    void AfterCancel() override;
};
