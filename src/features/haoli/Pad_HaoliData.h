#pragma once
// The recharge-welfare hub's data object (registry field "HaoliData"): the state of its fifteen
// pages from the server's answers, the login data and the property sync; the config-derived
// lists; the time windows of the time-limited pages, the red-dot rules and the per-role
// first-visit flags kept in the settings store.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/DateTime.h"
#include "common/OrderedMap.h"
#include "common/TimeData.h"
#include "hotfix/Hook.h"
#include "ui/PadData_base.h"

class BagItem;
using BagItemPtr = std::shared_ptr<BagItem>;
struct Rechargeinfo;
struct T_base_common_reward;
struct T_base_pay_reward;
struct T_base_pay_shop;
namespace google::protobuf {
template <class T>
class RepeatedPtrField;
}
namespace Com::Message {
class IntIntMapMsg;
class S_WEEKCARD_BUY;
class S_MONTHCARD_BUY;
class S_CARD_INFO;
class S_GET_CARD_REWARD;
class S_HONGLIVIP_BUY;
class S_GET_HONGLI_REWARD;
class S_REBATE_HALL_LEVEL_INVEST_INFO;
class S_REBATE_HALL_LEVEL_INVEST;
class S_REBATE_HALL_LEVEL_INVEST_RECEIVE;
class S_MORE_PAY_INFO;
class S_GET_MORE_PAY_REWARD;
class S_PAY_SHOP_INFO;
class S_BUY_PAY_SHOP_ITEM;
class S_BUY_LOGIN_SHOP_ITEM;
class S_GET_LOGIN_SHOP_INFO;
class S_GET_SEVEN_PACKAGE_INFO;
class S_GET_SEVEN_PACKAGE_REWARD;
class S_GET_NIUDAN_INFO;
class S_GET_NIUDAN_REWARD;
class S_GET_LEICHONG_INFO;
class S_GET_LEICHONG_REWARD;
class S_RECEIVE_SEVEN_PAY_REWARD;
class S_DAY_RECEIVE_COMMON_REWARD;
}  // namespace Com::Message

class Pad_HaoliData : public PadData_base {
public:
    // The running store channel: the system manager's scene-set SdkType, which picks the recharge
    // products of this channel.
    static std::string StoreChannel();
    using IntIntEntries = google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>;
    // Values of Source in S_DAY_RECEIVE_COMMON_REWARD that concern the hub.
    enum class DayRewardSource : int32_t { HAOLI_TOTALCHARGE = 1, HAOLI_LEICHONGA = 2, HAOLI_LEICHONGB = 3 };

    Pad_HaoliData(std::string padName, std::string padMemu);
    ~Pad_HaoliData() override;

    // --- fields, in the game's order ---
    bool FirstShow = true;
    std::vector<BagItemPtr> BoxRewards;
    bool HaveReceiveBoxReward = false;
    common::OrderedMap<int32_t, bool> _haveInvest;
    common::OrderedMap<int32_t, int32_t> InvestSateList;  // level -> 0 not reached, 1 claimable, 2 claimed
    std::vector<const T_base_pay_shop*> RoveData;
    common::OrderedMap<int32_t, int32_t> RoveLimitData;  // SHOP_ID -> purchases left, 999 unlimited
    std::vector<const T_base_pay_shop*> CircusData;
    common::OrderedMap<int32_t, int32_t> CircusLimitData;
    common::OrderedMap<int32_t, BagItemPtr> SevenRewards;
    common::OrderedMap<int32_t, int32_t> SevenRewardState;  // 2 claimed
    bool SevenReceivePassDay = false;
    std::vector<const T_base_pay_reward*> ChargeData;       // TYPE 3 and 4 tiers, file order
    common::OrderedMap<int32_t, int32_t> ChargeStateData;   // tier ID -> state, 2 claimed
    common::OrderedMap<int32_t, int32_t> _chargeNumByDay;   // day since creation -> diamonds
    int32_t _weekEndTime = 0;
    int32_t _monthEndTime = 0;
    int32_t WeekCardState = 0;
    int32_t MonthCardState = 0;
    int32_t EggLeftTimes = 0;
    int32_t RedCardEndTime = 0;
    bool RedCardDailyState = false;
    bool InitRed = true;
    common::OrderedMap<std::string, bool> Reds;
    common::OrderedMap<std::string, bool> OnleyReds;
    bool FirstOpenCharge = false;
    // The checks recompute the windows; they are state the checks keep, not the object's meaning.
    mutable TimeData _sevenLeftTime, _roveLeftTime, _circusLeftTime, _chargeLeftTime, _costLeftTime,
        _lastchargeLeftTime;
    int32_t LastChargeDay = 0;
    std::vector<int32_t> _receiveLastCharge;
    common::OrderedMap<int32_t, std::vector<const T_base_common_reward*>> _giftPackData;
    std::vector<const T_base_common_reward*> _tmpgiftList;
    mutable common::DateTime _createDate;
    common::OrderedMap<int32_t, std::vector<const T_base_common_reward*>> _totalChargeDataA;
    common::OrderedMap<int32_t, std::vector<const T_base_common_reward*>> _totalChargeDataB;
    std::vector<int32_t> _receiveDayReward;
    std::vector<const T_base_common_reward*> _tmpchargeList;
    common::DateTime starttime;

    // --- game-data start ---
    void InitData();
    void InitGiftPack();

    // --- server answers ---
    void HandleWeekCardBuy(const Com::Message::S_WEEKCARD_BUY& msg);
    void HandleMonthCardBuy(const Com::Message::S_MONTHCARD_BUY& msg);
    void HandleCardInfo(const Com::Message::S_CARD_INFO& msg);
    void HandleGetCardReward(const Com::Message::S_GET_CARD_REWARD& msg);
    void HandleHongliVipBuy(const Com::Message::S_HONGLIVIP_BUY& msg);
    void HandleGetHongliReward(const Com::Message::S_GET_HONGLI_REWARD& msg);
    void HandleLevelInvestInfo(const Com::Message::S_REBATE_HALL_LEVEL_INVEST_INFO& msg);
    void HandleLevelInvest(const Com::Message::S_REBATE_HALL_LEVEL_INVEST& msg);
    void HandleLevelInvestReceive(const Com::Message::S_REBATE_HALL_LEVEL_INVEST_RECEIVE& msg);
    void HandleMorePayInfo(const Com::Message::S_MORE_PAY_INFO& msg);
    void HandleGetMorePayReward(const Com::Message::S_GET_MORE_PAY_REWARD& msg);
    void HandlePayShopInfo(const Com::Message::S_PAY_SHOP_INFO& msg);
    void HandleBuyPayShopItem(const Com::Message::S_BUY_PAY_SHOP_ITEM& msg);
    void HandleGetLoginShopInfo(const Com::Message::S_GET_LOGIN_SHOP_INFO& msg);
    void HandleBuyLoginShopItem(const Com::Message::S_BUY_LOGIN_SHOP_ITEM& msg);
    void HandleGetSevenPackageInfo(const Com::Message::S_GET_SEVEN_PACKAGE_INFO& msg);
    void HandleGetSevenPackageReward(const Com::Message::S_GET_SEVEN_PACKAGE_REWARD& msg);
    void HandleGetNiudanInfo(const Com::Message::S_GET_NIUDAN_INFO& msg);
    void HandleGetNiudanReward(const Com::Message::S_GET_NIUDAN_REWARD& msg);
    void HandleGetLeiChongInfo(const Com::Message::S_GET_LEICHONG_INFO& msg);
    void HandleGetLeiChongReward(const Com::Message::S_GET_LEICHONG_REWARD& msg);
    void HandleReceiveSevenPayReward(const Com::Message::S_RECEIVE_SEVEN_PAY_REWARD& msg);
    void HandleDayReceiveCommonReward(const Com::Message::S_DAY_RECEIVE_COMMON_REWARD& msg);

    // --- setters from the login data and the property sync ---
    void SetEndTime(int32_t weekcardTime, int32_t monthcardTime);
    void UpdateReceiveLastCharge(const std::string& value);
    void UpdateLastChargeDay(int32_t value);
    void UpdateReceiveDayReward(const std::string& value);
    void UpdateChargeNumByDay(const std::string& value);

    // --- queries ---
    bool HaveInvest(int32_t type) const;
    const Rechargeinfo* GetInvestData() const;
    const Rechargeinfo* GetRedCardData() const;
    bool HaveReceiveSevenReward() const;
    int32_t GetNextReward() const;
    int32_t GetChargeNumByDay(int32_t day) const;
    int32_t GetContinueChargeNumByDay(int32_t day) const;
    bool HaveBuyMonthCard() const {
        CORV_HOTFIX_HOOK(bool, "__Pad_HaoliData__HaveBuyMonthCard_Boolean__Delegate", this);
        return _monthEndTime > 0;
    }
    bool IsWeekCardActive() const;
    bool IsMonthCardActive() const;
    int32_t GetLeftDay(int32_t type) const;
    int32_t getMonthLeftTime() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_HaoliData__getMonthLeftTime_Int32__Delegate", this);
        return _monthEndTime;
    }
    bool HaveReceiveLastCharge(int32_t id) const;
    bool HaveReceiveDayReward(int32_t id) const;
    const std::vector<const T_base_common_reward*>& GetGiftPackByDay(int32_t day);
    const std::vector<const T_base_common_reward*>& GetTotalChargeByDay(int32_t day, int32_t type);
    static TimeData GetMidTime(common::DateTime cur, common::DateTime next);

    // --- windows (seconds: -1 closed, 0 open without end, else seconds left) ---
    void SetSevenDayTime() const;
    void SetRoveTime() const;
    void SetCircusTime() const;
    void SetChargeTime() const;
    void SetCostTime() const;
    void SetLastChargeTime() const;
    bool CheckSevenDay() const;
    bool CheckRoveTime() const;
    bool CheckCircusTime() const;
    bool CheckChargeTime() const;
    bool CheckCostTime() const;
    bool CheckLastChargeTime() const;

    int32_t GetCurCreateDay() const;
    bool CheckTotalChargeTime(int32_t type) const;
    bool CheckChargeReceive(int32_t type) const;
    bool CheckFirstChargeOpen() const;
    // Whole days to the red card's last day (0: it ends today), -1 once it has ended.
    int32_t GetRedCardLeftTime() const;
    bool CheckTimeOver(int32_t index) const;

    // --- red dots ---
    bool CheckSingleRed() override;
    void CheckCanGetRed();
    bool CheckWeekAndMonthCard() const;
    bool CheckInvest() const;
    bool CheckChargeGift(int32_t type) const;
    bool CheckMoneyBox() const;
    bool CheckSenven() const;
    bool CheckLotty() const;
    bool CheckRove() const;
    bool CheckRedCard() const;
    bool CheckLastCharge() const;
    bool CheckGiftPack() const;
    bool CheckTotalCharge(int32_t type) const;
    bool CheckFirstChargeRed() const;

    // --- first-visit flags ---
    void InitPlayPrefsData();
    void SetReds(const std::string& key, bool val);
    void WriteToPlayerpre();
    // The settings-store key of the role's flags.
    static std::string FlagsKey();

private:
    void UpdateRewardState(const IntIntEntries& entries);
    void ParseReward(const std::string& rewards);
    void SevenPackageRewardTips(const IntIntEntries& entries);
    void payRewardTips(int32_t id);
    // Local date-time of the current server time (the local epoch plus the server milliseconds).
    common::DateTime Now() const;
    // A page window from its start-day and length keys; see SetSevenDayTime and the others.
    int32_t PageWindow(int32_t startKey, int32_t lengthKey, bool fromCreation, bool rove) const;
    bool SetWindow(TimeData& field, int32_t seconds) const;
    // The rows of GetTotalChargeByDay, as a copy.
    std::vector<const T_base_common_reward*> TotalChargeRows(int32_t day, int32_t type) const;
};
