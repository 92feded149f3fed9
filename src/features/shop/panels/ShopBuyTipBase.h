#pragma once
// What the two buy tips (ToolBuyTip and ToolAttriTip) share: one item bought without opening the
// shop, as its shop row (C_SHOP_BUY), as a counted resource sold by unit amount (C_BUY_CONSTANT)
// or as a marriage-shop row (C_MARRY_SHOP); the row's price kind, its day's limit with the VIP
// privileges, the count checked against the bound, the diamond check before a diamond purchase.
// The tips differ in a few points, which each overrides.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "hotfix/Hook.h"

struct T_base_item;
struct T_base_marry_shop;
struct T_base_shop;
class GuiBagItem;
class UILabel;
class UISprite;
namespace engine {
class GameObject;
}

class ShopBuyTipBase : public engine::Behaviour {
public:
    static constexpr int32_t kMaxCount = 9999;

    // The count in NumInput: absent when it is no whole number.
    int32_t InputCount() const;
    void OnChangeInputNum();
    // A count button: the step by the pressed button's name ("Add", "minus", "Add10").
    void ChangeInputNum();
    void ChangeInputNumBy(const std::string& buttonName);
    void OnClickBuy();
    void OnClickCancel();
    // Runs act unless a diamond purchase is above the role's diamonds (then the recharge dialog).
    void CheckYb(std::function<void()> act);

    engine::Ref<GuiBagItem> bagItem;
    engine::Ref<UILabel> ItemName, BuyNum, SumPrice, NumInput;
    engine::Ref<engine::GameObject> BuyBtn, CancelBtn;
    engine::Ref<UISprite> moneySprite;
    std::vector<engine::Ref<UILabel>> panelLabel;

    const T_base_shop* shopInfo = nullptr;
    const T_base_item* itemInfo = nullptr;
    const T_base_marry_shop* marryShopInfo = nullptr;
    int32_t itemID = 0;
    // Whether the tip was last shown (not hidden).
    bool shown = false;
    int32_t singlePrice = 0;
    int32_t buyType = 0;
    int32_t _finallyPrice = 0;
    int32_t _max = kMaxCount;
    int32_t LimitBuyNum = 0;
    bool _buyTip = true;
    int32_t _costType = 0;

protected:
    // Fills for an item: its shop row when isShop, else as a counted resource.
    void Fill(int32_t id, bool isShop);
    void FillMarry(const T_base_marry_shop& row);
    // The two halves of a fill for an item outside the shop and for a marriage-shop row: the
    // record it reads, then the widgets it shows.
    bool SetNoShopItemData(const T_base_item* item);
    // Logs why the shown tip cannot be filled for the item and hides it.
    void RefuseUnfilled(int32_t id, const char* why);
    void SetNoShopItemPanel();
    void SetSpeicalData(const T_base_marry_shop& row);
    void SetSpeiclPanel();
    // The shop row of an item: the mall's pick, else the first row selling it.
    static const T_base_shop* FindShopRow(int32_t id);
    void ShowCell(int32_t id);

    // Points where the tips differ.
    virtual void AfterFill() { CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__AfterFill_Void__Delegate", this); }
    virtual void SetNoShopPrice();
    // The unit amount of a counted resource (how much one count buys).
    virtual int32_t UnitAmount() const {
        CORV_HOTFIX_HOOK(int32_t, "__ShopBuyTipBase__UnitAmount_Int32__Delegate", this);
        return 300;
    }
    virtual bool HoldsOwnOnce() const {
        CORV_HOTFIX_HOOK(bool, "__ShopBuyTipBase__HoldsOwnOnce_Boolean__Delegate", this);
        return false;
    }
    virtual bool ClosesAfterConstant() const {
        CORV_HOTFIX_HOOK(bool, "__ShopBuyTipBase__ClosesAfterConstant_Boolean__Delegate", this);
        return false;
    }
    virtual void AfterShopBuy() { CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__AfterShopBuy_Void__Delegate", this); }
    // The buy type of a counted resource, 0 for one the tip does not sell.
    virtual int32_t ConstantType() const;
    virtual void AskBoundShortfall(int64_t bound, int64_t total, std::function<void()> send);
    virtual bool MarryDiamondIsType15() const {
        CORV_HOTFIX_HOOK(bool, "__ShopBuyTipBase__MarryDiamondIsType15_Boolean__Delegate", this);
        return false;
    }
    virtual void AfterCancel() { CORV_HOTFIX_HOOK(void, "__ShopBuyTipBase__AfterCancel_Void__Delegate", this); }
    // Whether the count buttons say so when the count they leave reads 0 (nothing left of the
    // limit); the plain tip's buttons just count.
    virtual bool WarnsOfZeroCount() const {
        CORV_HOTFIX_HOOK(bool, "__ShopBuyTipBase__WarnsOfZeroCount_Boolean__Delegate", this);
        return false;
    }
    // Whether the bound-diamond warning is asked again for each equipment resource purchase.
    virtual bool RearmsWarning() const {
        CORV_HOTFIX_HOOK(bool, "__ShopBuyTipBase__RearmsWarning_Boolean__Delegate", this);
        return false;
    }

private:
    void ShopBuy();
    void ConstantBuy();
};
