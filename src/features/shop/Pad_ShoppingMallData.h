#pragma once
// The mall's data object (registry field "_shopData"): the shop rows by tab and sub-tab, the
// player's discount coupons, the recharge counts, the bought VIP boxes, the VIP privileges and
// the VIP red dots seen today; it also starts a recharge through the platform SDK. What it reads
// of the role, the bag and the player's purchases comes through ShopLinks (ShopHandlers.h).
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "common/OrderedMap.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/trade_market_records.pb.h"
#include "ui/CheckRedCalls.h"
#include "ui/PadData_base.h"

struct T_base_shop;
struct T_base_trade_market;
struct Rechargeinfo;
namespace Com::Message {
class IntIntMapMsg;
class S_VIP_INFO;
class S_BUY_VIP_BOX;
class S_TRADE_MARKET_LIST;
class S_TRADE_MARKET_PLAYER_LIST;
class S_TRADE_MARKET_SELL;
class S_TRADE_MARKET_GET_BACK;
class S_TRADE_MARKET_BUY;
class S_SYN_TRADE_MARKET_DIAMOND;
class S_SYN_TRADE_MARKET_UPDATE;
class S_TRADE_MARKET_LOG;
class S_TRADE_MARKET_SEARCH;
class S_TRADE_MARKET_AS_BUYER_DEAL;
}  // namespace Com::Message
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
template <class T>
class RepeatedField;
}  // namespace google::protobuf

// The VIP privileges; a value's position in the privilege text is its key.
enum class Privilege : int32_t {
    DAILY_EXT_INDEX_BND = 0,       // extra daily purchases of bound-diamond rows
    DAILY_EXT_INDEX_D = 1,         // extra daily purchases of diamond rows
    DAILY_EXT_INDEX_RED = 2,       // red packets
    DAILY_EXT_INDEX_INS = 3,       // instance entries
    DAILY_EXT_INDEX_INSDAILY = 4,  // daily trial entries
};

// The mall panel's UI messages.
enum class PadShopEvents : uint16_t {
    Initial = 39426,
    UpdateShopItem = 39427,
    SetCurrentToggle = 39428,
    SetCurrentToggleAndChild = 39429,
    SetCurrentToggleAndValues = 39430,
    UpdateCharge = 39431,
    UpdateVipInfo = 39432,
    MaxValue = 39442,
};

// The market panel's UI messages. Lists travel as pointers to the data object's own lists
// (UpdateSearch and UpdateSellItemDetail: the list and the reply's Type; UpdateItemDetail: the
// price reference; UpdateMarketLog: the log; UpdateProfit: the profit).
enum class PadMarketEvents : uint16_t {
    Initial = 39443,
    UpdateSearch = 39444,
    UpdateOtherAskBuy = 39445,
    UpdateSoldItem = 39446,
    UpdateMyAskBuy = 39447,
    UpdateItemDetail = 39448,
    UpdateProfit = 39449,
    UpdateMarketLog = 39450,
    UpdateSellItem = 39451,
    UpdateSellItemDetail = 39452,
    SearchByID = 39453,
    SetMarketTog = 39454,
    MaxValue = 39464,
};

// Named shop row ids the scripts and features use.
struct ShopConstant {
    static constexpr int32_t Shop_101 = 101, Shop_304 = 304, Shop_416 = 416, Shop_105 = 105, Shop_106 = 106;
    // 1024 was never given a name.
    static constexpr int32_t Shop_1001 = 1001, Shop_1002 = 1002, Shop_1003 = 1003, Shop_1004 = 1004, Shop_1005 = 1005;
    static constexpr int32_t Shop_1006 = 1006, Shop_1007 = 1007, Shop_1008 = 1008, Shop_1009 = 1009, Shop_1010 = 1010;
    static constexpr int32_t Shop_1011 = 1011, Shop_1012 = 1012, Shop_1013 = 1013, Shop_1014 = 1014, Shop_1015 = 1015;
    static constexpr int32_t Shop_1016 = 1016, Shop_1017 = 1017, Shop_1018 = 1018, Shop_1019 = 1019, Shop_1020 = 1020;
    static constexpr int32_t Shop_1021 = 1021, Shop_1022 = 1022, Shop_1023 = 1023, Shop_1025 = 1025, Shop_1026 = 1026;
    static constexpr int32_t Shop_1027 = 1027, Shop_1028 = 1028, Shop_1029 = 1029, Shop_1030 = 1030, Shop_1031 = 1031;
    static constexpr int32_t Shop_1032 = 1032, Shop_1033 = 1033, Shop_1034 = 1034, Shop_1035 = 1035, Shop_1036 = 1036;
    static constexpr int32_t Shop_1037 = 1037, Shop_1038 = 1038, Shop_1039 = 1039, Shop_1040 = 1040, Shop_1041 = 1041;
    static constexpr int32_t Shop_1042 = 1042, Shop_1043 = 1043;
    static constexpr int32_t ShopExperiencePet = 202;
};

class Pad_ShoppingMallData : public PadData_base, public MarketRedCalls {
public:
    // Sub-tab keys: 0 hot rows, 1 new rows, PAGING + 2 every row of its sub-page.
    static constexpr int32_t kHotKey = 0, kNewKey = 1, kPagingBase = 2;
    // The ext constant that lists the coupon item ids.
    static constexpr int32_t kCouponConstant = 43;

    using DiscountMap = std::map<int32_t, std::vector<BagItemPtr>>;

    Pad_ShoppingMallData(std::string padName, std::string padMemu);

    // The object of the running session, null before the data objects exist.
    static Pad_ShoppingMallData* Instance();

    // --- set-up and lookups ---
    void InitData();
    void InitDiscount();
    // The shop row that sells an item (page 1 until its limit is spent, then page 0), 0 when none.
    static int32_t GetShopIDByItemID(int32_t ItemID);
    // The coupon lists refreshed from the bag's main pack (expired coupons left out).
    DiscountMap& GetDiscountList();
    bool HaveDicount() const;
    bool HasOwn(int32_t itemId);
    bool HasOwnPackage(int32_t itemId);
    bool HasOwnEquip(int32_t itemId);
    bool HasOwnWareHouse(int32_t itemId);
    bool HasOwnPet(int32_t itemId);
    bool HasOwnFashion(int32_t itemId);
    bool HasOwnMount(int32_t itemId);

    // --- recharge ---
    std::vector<const Rechargeinfo*> GetChargeData() const;
    int32_t GetChargeTimes(int32_t yb) const;
    void UpdateChargeTimes(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& data);
    void UpdateChargeTimes(std::map<int32_t, int32_t> data);
    // Hands the pay text to the SDK; the payment's result comes back as S_VIP_INFO.
    void Charge(const Rechargeinfo& Info);
    // The pay text of a product (every value a string, escaped).
    static std::string PayJson(const Rechargeinfo& Info);

    // --- VIP ---
    void UpdateHaveBuyVipReward(std::vector<int32_t> data);
    bool IsBuyVipReward(int32_t viplvl) const;
    void HandleVipInfo(const Com::Message::S_VIP_INFO& msg);
    void HandleBuyVipBox(const Com::Message::S_BUY_VIP_BOX& msg);
    void UpdatePrivilege(const std::string& value);
    int32_t GetPrivilegeValue(Privilege key) const;

    // --- red dots ---
    bool CheckSingleRed() override;
    bool CheckVipRed();
    bool CheckVipRed(int32_t vip);
    bool CheckArrorVipRed(int32_t vip, bool isLeft);
    bool HasClickedVipRed(int32_t vipLvl);
    void SetClickedVipRed(int32_t vipLvl);
    // The settings key of today's seen VIP red dots.
    static std::string VipClickedRedKey();

    // --- trade market ---
    using TradeMarketMsg = Com::Message::TradeMarketMsg;
    using TradeList = std::vector<TradeMarketMsg>;
    using TradeLogList = std::vector<Com::Message::TradeMarketLogMsg>;
    using SellByItem = common::OrderedMap<int32_t, TradeList>;  // listings by item id
    void HandleTradeMarketList(const Com::Message::S_TRADE_MARKET_LIST& msg);
    void HandlerTradeMarketPlayerList(const Com::Message::S_TRADE_MARKET_PLAYER_LIST& msg);
    void HandlerTradeMarketSellHandler(const Com::Message::S_TRADE_MARKET_SELL& msg);
    void HandleSTradeMarketGetBack(const Com::Message::S_TRADE_MARKET_GET_BACK& msg);
    void HandleTradeMarketBuyHandler(const Com::Message::S_TRADE_MARKET_BUY& msg);
    void HandleSynTradeMarketDiamond(const Com::Message::S_SYN_TRADE_MARKET_DIAMOND& msg);
    void HandleSynTradeMarketUpdate(const Com::Message::S_SYN_TRADE_MARKET_UPDATE& msg);
    void HandleTradeMarketLog(const Com::Message::S_TRADE_MARKET_LOG& msg);
    void HandleTradeMarketSearch(const Com::Message::S_TRADE_MARKET_SEARCH& msg);
    void HandleTradeMarketAsBuyerDeal(const Com::Message::S_TRADE_MARKET_AS_BUYER_DEAL& msg);
    // The advertising cool-down: started by an advert, counted down in real time each frame.
    void InitSellTime();
    void UpdateAskSellTime();
    bool CheckMarketRed() override;
    // The MD5 of the text's UTF-8 bytes in 32 lowercase hex digits (chat's content check).
    static std::string Md532(const std::string& text);
    // Pages of a listing list of `size` entries, 20 a page.
    static int32_t PagesOf(int32_t size);

    SellByItem MarketSellData;  // filled by scripts only; posted with UpdateSellItem
    common::OrderedMap<int32_t, TradeMarketMsg> MarketSoldData;
    common::OrderedMap<int32_t, TradeMarketMsg> MarketAskBuyData;
    TradeList tmpTradeList;
    TradeList _searchResult;  // the last search's result, posted by pointer
    TradeLogList _marketLog;

    // --- fields, in the game's order ---
    std::map<int32_t, std::map<int32_t, std::vector<const T_base_shop*>>> ShopItems;
    // Categories by TYPE, in the order the types first appear in the table (the tab order).
    common::OrderedMap<int32_t, std::vector<const T_base_trade_market*>> MarketTitle;
    int32_t MyProfit = 0;
    float LeftAskSellTime = 0;
    int32_t AskSellCD = 30;
    std::map<int32_t, int32_t> _chargeTimes;
    std::vector<int32_t> _haveBuyVipReward;
    int32_t CurMarketPage = 1;
    int32_t CurTotalPages = 0;
    DiscountMap _discountDic;
    std::map<Privilege, int32_t> _privilige;
    std::optional<std::set<int32_t>> _vipClickedRed;  // absent until first read
    bool FirstCheckVipRed = true;

private:
    bool VipRedHolds(int32_t vip);
    void LoadClickedVipRed();
};
