#pragma once
// The buy tip that growth features open when a material runs short: the item's shop row, one of
// the counted resources (prices and unit amounts from ext constants 23 and 24), or a marriage
// row; an own-once row is held at one, and the caller's callbacks run after a shop purchase.
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "features/shop/panels/ShopBuyTipBase.h"
#include "hotfix/Hook.h"
#include "ui/tips/FeatureTipCalls.h"

class ToolAttriTip : public ShopBuyTipBase, public AttriBuyTipCalls {
public:
    static constexpr int32_t kPriceConstant = 23, kAmountConstant = 24;

    void Start() override;
    void Show(bool isShow, int itemID, bool isShop, std::function<void()> shopBuyCall) override;
    void ShowMarryShop(bool isShow, const T_base_marry_shop* row);

    std::map<int32_t, int32_t> _priceData;
    std::map<int32_t, int32_t> _baseData;
    std::vector<std::function<void()>> OnClickShopBuy;

protected:
    void AfterFill() override;
    void SetNoShopPrice() override;
    int32_t UnitAmount() const override;
    bool HoldsOwnOnce() const override {
        CORV_HOTFIX_HOOK(bool, "__ToolAttriTip__HoldsOwnOnce_Boolean__Delegate", this);
        return true;
    }
    bool ClosesAfterConstant() const override {
        CORV_HOTFIX_HOOK(bool, "__ToolAttriTip__ClosesAfterConstant_Boolean__Delegate", this);
        return true;
    }
    bool RearmsWarning() const override {
        CORV_HOTFIX_HOOK(bool, "__ToolAttriTip__RearmsWarning_Boolean__Delegate", this);
        return true;
    }
    bool WarnsOfZeroCount() const override {
        CORV_HOTFIX_HOOK(bool, "__ToolAttriTip__WarnsOfZeroCount_Boolean__Delegate", this);
        return true;
    }
    void AfterShopBuy() override;
    void AfterCancel() override;
    int32_t ConstantType() const override;
    void AskBoundShortfall(int64_t bound, int64_t total, std::function<void()> send) override;

private:
    // The price key of a counted resource, 0 for one not listed.
    int32_t PriceKey() const;
    void LoadConstants();
};
