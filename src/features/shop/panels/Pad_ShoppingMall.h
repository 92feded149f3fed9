#pragma once
// The mall panel (template "Pad_ShoppingMall"): four shop tabs ("hopemall", "bangmall",
// "integralmall", "jinbimall", the shop rows' PAGE 0-3) with their sub-tabs, a grid of item
// cards and the detail pane of the selected card (price, quantity, total, coupon, buy and present
// buttons), and tab 4 with the recharge products and the VIP levels. Buying ends in C_SHOP_BUY;
// the purchase log's reply redraws the cards' limits.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/Ref.h"
#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "ui/PadBase.h"

struct Rechargeinfo;
class GuiBagItem;
class ShopDiscount;
class ShopItem;
class UIButton;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
class UITable;
class UITexture;
class UIToggle;

// The sub-tab toggles of one main tab; each toggle's object name is its sub-tab key.
struct UpTogManager {
    std::vector<engine::Ref<UIToggle>> UpTogs;
    // Turns on the first shown toggle and the others off; its position, 0 when none is shown.
    int UpdateTogs();
};

// One recharge product of the recharge view.
class ChargeItem {
public:
    explicit ChargeItem(engine::Ref<engine::GameObject> config);
    void SetInfo(const Rechargeinfo& info, int index);
    void Recharging();
    const Rechargeinfo* GetInfo() const {
        CORV_HOTFIX_HOOK(const Rechargeinfo*, "__ChargeItem__GetInfo_Object__Delegate", this);
        return Info;
    }

    engine::Ref<UILabel> Title, Des, ExtMoney;
    engine::Ref<UISprite> Icon;
    const Rechargeinfo* Info = nullptr;
    engine::Ref<engine::GameObject> Config;
};

class Pad_ShoppingMall : public PadBase {
public:
    static constexpr int kMainGroup = 20, kFirstChildGroup = 21, kLastChildGroup = 24, kChargeGroup = 25;
    static constexpr int kRechargeTab = 4, kMaxBuy = 99;
    // The text link row that opens the recharge page.
    static constexpr int kRechargeLink = 308;

    // The open mall, null when it was never loaded.
    static Pad_ShoppingMall* Instance();

    void ProcessEvent(CorvEventFrame::MsgBase& msg) override;
    void OnDisable() override;
    void InitLanguage() override;
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    using PadBase::SetCurrentToggle;
    // Opens a tab, then (child above 0) turns its sub-tab on 3 frames later and selects the row.
    void SetCurrentToggle(int index, int child, int shopid);

    // --- controls ---
    void OnChangeToggleValueChange();
    void OnChangeChildToggleValue();
    void ChangeInputNum();
    void OnClickDiscount();
    void OnClickBuy();
    void OnClickConfirmBuy();
    void OnClickCancelBuy();
    void OnClickPresent();
    void OnClickPresentChangeBtn();
    void OnClickPresentChangeConfirmBtn();
    void OnClickConfirmPresent();
    void Close();

    // --- used by the cards and the keyboard ---
    void SelectShopItem(engine::Ref<ShopItem> shopitem, bool needshowtip);
    void SelectShopItem(ShopItem* shopitem, bool needshowtip);
    void OnClickDiscountItem(ShopDiscount* sd);
    void UpdateDiscount(bool refresh);
    void OnChangeInputNum();

    void CheckUpTogs();
    void UpdateShopItem(bool needselectfirst, int shopid);
    void UpdateDetail(ShopItem& card);
    void UpdateInputData();
    void CheckDiscount();
    void UpdateFinalPrice();
    void OpenDiscount();
    void OnClickFriend(engine::Ref<engine::Transform> tran, const std::string& name);
    // The quantity shown in NumInput (1 when not a number).
    int Quantity() const;
    // The purchase dialog of a card at the shown quantity: the confirmation, the bound-diamond
    // shortfall taken from diamonds, or (short of both) the way to the recharge page.
    struct BuyDialog {
        std::string text, ok, cancel;
        bool toRecharge = false;
    };
    BuyDialog BuyDialogOf(const ShopItem& card) const;
    // The request money code of a card's MoneyType (presents: 1 for anything but 1 and 2).
    static int MoneyCode(int moneyType, bool present);

    // --- the recharge and VIP view ---
    void OnChangeChargeTog();
    void OnClickFunBtn();
    void OnClickChargeArrow();
    void OnClickBuyReward();
    void InitCharge();
    void UpdateCharge();
    void UpdateVipInfo(bool showcur);
    void UpdateVipInfo(int viplvl);
    void UpdateVipNum(int vipLvl);
    void SetPlayerVipNum(int num);
    void SetVipNum(int num);
    void UpdateVipRed();

    // --- state ---
    std::function<void()> DoAfterTogSet;
    int _selectAfterTogSet = 0;
    int ChildCurToggleIndex = 0;
    std::vector<UpTogManager> MallUpTog;
    engine::Ref<ShopItem> CurSelectShopItem;
    int CurSelectShopID = 0;
    int _curMaxBuyNum = kMaxBuy;
    std::vector<engine::Ref<ShopItem>> CenterShopList;
    std::map<int32_t, std::vector<BagItemPtr>> _discount;
    engine::Ref<ShopDiscount> SelectDiscount;
    std::vector<engine::Ref<ShopDiscount>> _shopDiscount;
    std::vector<std::pair<int32_t, BagItemPtr>> _tempList;
    std::vector<engine::Ref<UILabel>> FriendList;
    std::map<std::string, int32_t> FriendIDlist;
    std::string CurSelectFriendName;

    // --- widgets: frame, list, detail ---
    engine::Ref<UITexture> Bg;
    engine::Ref<engine::GameObject> Mall;
    engine::Ref<engine::GameObject> showModeTip;
    engine::Ref<ShopItem> TempShopItem;
    engine::Ref<UIGrid> CenterGrid;
    engine::Ref<UIScrollView> CenterScrollView;
    engine::Ref<engine::GameObject> SelectBg;
    engine::Ref<engine::GameObject> Detail;
    std::vector<engine::Ref<engine::GameObject>> CostType;
    engine::Ref<UILabel> DetailTitle;
    engine::Ref<UIScrollView> DetailScrollView;
    engine::Ref<UILabel> DetailContent;
    engine::Ref<UILabel> SingleCost;
    engine::Ref<UILabel> TotalCost;
    engine::Ref<engine::GameObject> Discount;
    engine::Ref<UILabel> DiscountValue;
    engine::Ref<UILabel> FinalPrice;
    engine::Ref<engine::GameObject> BuyBtn;
    engine::Ref<engine::GameObject> PresentBtn;
    engine::Ref<UILabel> VipLimitLab;
    engine::Ref<UILabel> NumInput;
    // --- coupons ---
    engine::Ref<engine::GameObject> DiscountPanel;
    engine::Ref<engine::GameObject> DiscountMask;
    engine::Ref<UIScrollView> DiscountSv;
    engine::Ref<UIGrid> DiscountGrid;
    engine::Ref<ShopDiscount> tempShopDiscount;
    engine::Ref<UILabel> DiscountTip;
    // --- confirmation and present ---
    engine::Ref<engine::GameObject> ConfirmPanel;
    std::vector<engine::Ref<engine::GameObject>> ConfirmPanelMoneyType;
    engine::Ref<UILabel> ConfirmPanelCost;
    engine::Ref<UILabel> ConfirmPanelItemInfo;
    engine::Ref<engine::GameObject> PresentPanel;
    engine::Ref<engine::GameObject> PresentChangePanel;
    engine::Ref<UIGrid> PresentGrid;
    engine::Ref<UILabel> tempFriendName;
    engine::Ref<UILabel> FriendName;
    engine::Ref<engine::GameObject> PresentSelectBg;
    // --- fixed texts ---
    std::vector<engine::Ref<UILabel>> LeftTog, ShopMallTog, BangMallTog, IntegralMallTog, JinbiMallTog;
    engine::Ref<UILabel> BuyNum, SingleCostLab, TotalCostLab, DiscountLab, DiscountTitleLab, DiscountTipLab,
        FinalPriceLab, BuyBtnLab, PresentBtnLab, ConfirmPanelTitle, ConfirmPanelConfirmBtn, ConfirmPanelCancelBtn,
        PresentTitle, PresentChange, PresentConfirm, PresentTips, FriendTitle, PresentChangeConfirm, Add10Lab,
        Minus10Lab;
    // The quantity and total rows the coupon row moves.
    engine::Ref<engine::Transform> NumRow, TotalRow;

    // --- the recharge and VIP view ---
    engine::Ref<engine::GameObject> tempChargeItem;
    engine::Ref<UIGrid> ChargeGrid;
    std::vector<engine::Ref<engine::GameObject>> ChargeChildPanel;
    int chargeToggleIndex = 0;
    std::vector<ChargeItem> ChargeItems;
    bool _firstOpenCharge = true;
    engine::Ref<engine::GameObject> Charge;
    engine::Ref<engine::GameObject> VipInfo;
    engine::Ref<UILabel> ProValue;
    engine::Ref<UISprite> ProBar;
    engine::Ref<UILabel> FunBtnLab;
    std::vector<engine::Ref<UILabel>> Privileges;
    engine::Ref<UITable> PrivilegeGrid;
    engine::Ref<UIGrid> MailRewardGrid, BuyRewardGrid;
    engine::Ref<UIButton> BuyRewardCostBtn;
    engine::Ref<engine::GameObject> BuyRewardCostBtnRed, ArrowLeftRed, ArrowRightRed;
    engine::Ref<UILabel> BuyRewardCost;
    engine::Ref<engine::GameObject> HaveVipTip, noVipTip;
    engine::Ref<GuiBagItem> tempBagitem;
    engine::Ref<UILabel> NextVipTips;
    engine::Ref<engine::GameObject> VipRed, VipTogRed;
    int _curshowlvl = 1;
    engine::Ref<UISprite> VipNum1, VipNum2, playerVipNum1, playerVipNum2;
    engine::Ref<UILabel> chargetog1, chargetog11, chargetog2, chargetog21, chargetog3, chargetog31, PrivilegeLab,
        MailRewardLab, BuyRewardLab, NoVipTip, MailRewardTip, VipBuyBtnLab;

private:
    void SelectFirstShopItem();
    void AfterPurchase();
    void SendPresent(int friendId, int moneyCode);
    void DropCoupon();
    // The chosen coupon's item record when the total reaches its condition, else null.
    const struct T_base_item* UsableCoupon(int total) const;
};
