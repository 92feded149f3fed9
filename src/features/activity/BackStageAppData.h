/*
 * Keeps the running and coming activities in one list and the last known details of each activity
 * beside it. SetData filters a new list into cacheAppMsg, and InitMsg requests the details of each
 * kept entry. Replies are then stored by the methods that take server messages, which for the eggs
 * also post UI events. Getters draw on both halves: the egg price and end time come from a running
 * list entry, while egg states and claims come from the stored fields. Some state these methods
 * use, such as eggsCntAwdState, is inherited and not declared here.
 */
#pragma once
// The operator activities' data object (registry field "BackStageAppData"): the registry of the
// server's activity list and the state of each activity (luck draw, rich-man, golden eggs,
// fireworks, festival rewards, flash sales). The lottery panels read it through the four
// interfaces it implements; replies reach it through their handlers.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "features/activity/AppRankModel.h"
#include "features/lottery/OperatorAppCalls.h"
#include "hotfix/Hook.h"
#include "protocol/proto/operator_activity.pb.h"
#include "ui/PadData_base.h"

// The fields are public and some are written from outside: the receiver of property 406 sets
// rankScore directly. Code that changes a field's meaning therefore has to look beyond the methods
// of this class.
class BackStageAppData : public PadData_base,
                         public OperatorLotteryCalls,
                         public OperatorLuckyEggCalls,
                         public OperatorFireworkCalls,
                         public OperatorFestivalCalls {
public:
    // The values are the ids that server entries carry in appid(), so they must not be renumbered.
    // InitMsg and IsDoubleDrop test plain numbers and not these names, which means a new or moved
    // id has to be entered there as well.
    enum class BackStageAppId : int32_t {
        LOTTERY = 1,
        RICHMAN = 2,
        LUCKYEGG = 3,
        FIREWORK = 4,
        FESTIVAL_LOGIN = 5,
        FESTIVAL_CONTINUE_RECHARGE = 6,
        // Shares its request with 11, 12 and 13; the id sent along tells them apart.
        FESTIVAL_CUMULATIVE_RECHARGE = 7,
        // Shares its request with 14, 15 and 16 in the same way.
        FESTIVAL_COMMON_COST = 8,
        FESTIVAL_COMMON_HOT_POINT = 9,
        FESTIVAL_COMMON_HOT_COMPOSE = 10,
        FESTIVAL_CUMULATIVE_RECHARGE11 = 11,
        FESTIVAL_CUMULATIVE_RECHARGE12 = 12,
        FESTIVAL_CUMULATIVE_RECHARGE13 = 13,
        FESTIVAL_COMMON_COST14 = 14,
        FESTIVAL_COMMON_COST15 = 15,
        FESTIVAL_COMMON_COST16 = 16,
        // First of four ids, 17 to 20, whose good lists are requested through one call with the id
        // as argument.
        APP_ID_BUY_ITEM = 17,
        APP_ID_BUY_ITEM1 = 18,
        APP_ID_BUY_ITEM2 = 19,
        APP_ID_BUY_ITEM3 = 20,
        DOUBLE_EXP = 21,
        DOUBLE_EXP1 = 22,
        DOUBLE_EXP2 = 23,
        DOUBLE_EXP3 = 24,
        DOUBLE_EXP4 = 25,
        DOUBLE_EXP5 = 26,
        DOUBLE_EXP6 = 27,
        // Start of the range 28 to 34 that IsDoubleDrop tests by its two end numbers; an id added
        // outside it would not count as a double drop there.
        DOUBLE_DROP = 28,
        DOUBLE_DROP1 = 29,
        DOUBLE_DROP2 = 30,
        DOUBLE_DROP3 = 31,
        DOUBLE_DROP4 = 32,
        DOUBLE_DROP5 = 33,
        DOUBLE_DROP6 = 34,
    };

    using AppEntry = std::shared_ptr<const Com::Message::AppTimesMsg>;
    // The registry as the icon row receives it (game event SetBackStageApp).
    using AppList = std::vector<AppEntry>;

    BackStageAppData(std::string padName, std::string padMemu);
    ~BackStageAppData() override;

    // The registry's object, or null while the data objects are not built.
    static BackStageAppData* Get();

    // --- registry ---
    void SetData(const Com::Message::S_GET_APP_TIMES* msg);
    // Meant to be reached through SetData, which clears the list before and raises the event
    // after; called alone it does neither.
    void SelectUsefulData(const Com::Message::S_GET_APP_TIMES& msg);
    static bool CanShow(const Com::Message::AppTimesMsg& data);
    static bool CanAdd(const Com::Message::AppTimesMsg& data);
    void InitMsg(const Com::Message::AppTimesMsg& appData);
    void RemoveApp(const Com::Message::AppTimesMsg* appData);
    // The parameter becomes part of the settings key, so each value has its own once-a-day report.
    void DailyFirstOpen(int32_t param) override;
    bool IsDoubleDrop(int32_t type) const;
    template <class R, class T>
    static void SetRankFun(const R& msg, std::vector<T>& awdData) {
        // assign drops the old rows first, so an empty message leaves an empty list. The source
        // must not be a range inside awdData itself.
        awdData.assign(msg.begin(), msg.end());
    }
    // Returns the live list, not a snapshot. SetData clears and refills it in place, so references
    // to elements and iterators end there; copying an AppEntry keeps that one entry alive.
    const AppList& CacheAppMsg() const {
        CORV_HOTFIX_HOOK(const AppList&, "__BackStageAppData__CacheAppMsg_List__Delegate", this);
        return cacheAppMsg;
    }

    // --- flash sale ---
    void GetFlashSaleInfo(const Com::Message::S_GET_BUY_ITEM_INFO& msg);
    // The activity id is passed beside the rows because flash sale data is kept per activity, and
    // several of them can be in the registry together.
    void UpdateFlashSaleList(const google::protobuf::RepeatedPtrField<Com::Message::BuyItemMsg>& msg, int32_t appid);
    void UpdateFlashSaleState(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& msg, int32_t appid);
    void GetFlashSaleAwd(const Com::Message::S_BUY_ITEM_AWD& msg);
    // The bought count of a good; 0 when none is stored.
    int32_t FlashSaleBought(int32_t appid, int32_t goodId) const;

    // --- luck draw ---
    void GetAppLuckDrawInfo(const Com::Message::S_GET_APP_LUCK_DRAW_INFO& msg) override;
    void GetLotteryRes(const Com::Message::S_DO_LUCK_DRAW& msg) override;
    void InitLotteryAwdData(const google::protobuf::RepeatedPtrField<Com::Message::LuckDrawMsg>& list);
    void InitLotteryCntAwdData(const google::protobuf::RepeatedPtrField<Com::Message::LuckDrawCntAwdMsg>& list);
    void InitExchange(const google::protobuf::RepeatedPtrField<Com::Message::LuckDrawExchangeMsg>& list);
    void SetCionSp();
    void RefreshExhangeLeftCnt(int32_t id, int32_t leftCnt);
    // Returns a reference to the member, so the caller sees later updates and must not hold
    // iterators across them.
    const std::map<int32_t, BagItemPtr>& GetLotteryAwdData() const override {
        using Result = const std::map<int32_t, BagItemPtr>&;
        // The alias hides the comma in the map type, which the preprocessor would otherwise read
        // as the end of a macro argument.
        CORV_HOTFIX_HOOK(Result, "__BackStageAppData__GetLotteryAwdData_Dictionary__Delegate", this);
        return _lottyAwdData;
    }
    // A vector of pairs keeps the order in which rewards were placed and would allow a number to
    // occur twice, neither of which a map could do.
    const std::vector<std::pair<int32_t, BagItemPtr>>& GetLotteryCntAwdData() const override {
        using Result = const std::vector<std::pair<int32_t, BagItemPtr>>&;
        CORV_HOTFIX_HOOK(Result, "__BackStageAppData__GetLotteryCntAwdData_List__Delegate", this);
        return _lottyCntAwdData;
    }
    // The map is const for callers, so operator[] is not available; a number without a stored
    // state has to be tested with find or count.
    const std::map<int32_t, bool>& GetLotteryCntAwdState() const override {
        using Result = const std::map<int32_t, bool>&;
        CORV_HOTFIX_HOOK(Result, "__BackStageAppData__GetLotteryCntAwdState_Dictionary__Delegate", this);
        return _lottyCntAwdState;
    }
    // An optional map lets callers tell "no value" from an empty map, so the optional has to be
    // tested before it is read.
    std::optional<std::map<int32_t, int32_t>> GetLotteryPos() const override;
    void GetLotteryCost(int32_t& type, int32_t& cost) const override;
    int64_t GetLotteryActEndTime() const override;
    int32_t GetShowRankCnt() override;
    void GetShowRank();
    // Hands out all stored rank rows; the limit in _showRankCnt is not applied here.
    const std::vector<Com::Message::AppRankMsg>& LotteryAwdPlayerInfo() const override {
        CORV_HOTFIX_HOOK(const std::vector<Com::Message::AppRankMsg>&,
                         "__BackStageAppData__LotteryAwdPlayerInfo_List__Delegate", this);
        return _lottery.Rank;
    }
    const Com::Message::AppRankAwdMsg* GetPlayerAwd(int32_t idx) const override;
    int32_t GetMyRank() const override;
    const Com::Message::LuckDrawExchangeMsg* GetExchangeInfo(int32_t id) const;
    const std::vector<Com::Message::LuckDrawExchangeMsg>& ExchangeItem() const override {
        CORV_HOTFIX_HOOK(const std::vector<Com::Message::LuckDrawExchangeMsg>&,
                         "__BackStageAppData__ExchangeItem_List__Delegate", this);
        return _exchangeItem;
    }
    // Holds 0 on a new object until an id is stored.
    int32_t CionTpid() const override {
        CORV_HOTFIX_HOOK(int32_t, "__BackStageAppData__CionTpid_Int32__Delegate", this);
        return _cionTpid;
    }
    bool CheckLotterySingleRed() const;

    // --- golden eggs ---
    void GetAppGoldenEggsInfo(const Com::Message::S_GET_APP_GOLDEN_EGGS_INFO& msg);
    void DoGoldenEggs(const Com::Message::S_DO_GOLDEN_EGGS& msg);
    void UpdateEggStateData(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list);
    void UpdateEggsCntAwdStateData(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list);
    void UpdateEggsBestAwdStateData(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list);
    void UpdateLuckyValue(int32_t num);
    void UpdateEggsAwdList(const google::protobuf::RepeatedPtrField<Com::Message::GoldenEggsAwdMsg>& list);
    void UpdateGoldenEggsCntAwdList(const google::protobuf::RepeatedPtrField<Com::Message::GoldenEggsCntAwdMsg>& list);
    void UpdateGoldenEggsLogList(const google::protobuf::RepeatedPtrField<Com::Message::GoldenEggsLogMsg>& list);
    void ReceiveEggsRewardItem(const google::protobuf::RepeatedField<int32_t>& ids);
    void SortEggsCntAwd();
    // Egg updates overwrite or add single eggs and do not clear the map first, so eggs missing
    // from a reply keep their last state.
    const std::map<int32_t, int32_t>& GetEggState() const override {
        using Result = const std::map<int32_t, int32_t>&;
        CORV_HOTFIX_HOOK(Result, "__BackStageAppData__GetEggState_Dictionary__Delegate", this);
        return _eggState;
    }
    // UpdateLuckyValue writes the same number to the inherited goldenEggsLucky. Change the value
    // through that method, or the two copies drift apart.
    int32_t CurrLuckyValue() const {
        CORV_HOTFIX_HOOK(int32_t, "__BackStageAppData__get_CurrLuckyValue_Int32__Delegate", this);
        return _currEggsLucky;
    }
    // Covers only the eggs in state 1, at the price of the running egg entry; without such an
    // entry the price, and so the sum, is 0.
    int32_t GetSmashAllCost() const override;
    void GetEggCost(int32_t& type, int32_t& cost) const override;
    int64_t GetEggActEndTime() const override;
    bool isRedEggsCntAwd() const override;
    bool isFreeEgg() const override;
    std::string GetNextFreeTime() const override;
    bool isEggsEnd() const override;
    bool isLuckyEggRed() const;
    bool CheckLuckyEggSingleRed() const;
    // The rows are sorted with the newest first, and their number is limited by _EggsLogMaxCnt.
    const std::vector<Com::Message::GoldenEggsLogMsg>& GetEggsLogList() const override {
        CORV_HOTFIX_HOOK(const std::vector<Com::Message::GoldenEggsLogMsg>&,
                         "__BackStageAppData__GetEggsLogList_List__Delegate", this);
        return _EggsLogList;
    }
    // The order changes when a reward is claimed, because claimed rows move to the back; callers
    // should identify a row by its count and not by its index.
    const std::vector<Com::Message::GoldenEggsCntAwdMsg>& GetGoldenEggsCntAwdList() const override {
        CORV_HOTFIX_HOOK(const std::vector<Com::Message::GoldenEggsCntAwdMsg>&,
                         "__BackStageAppData__GetGoldenEggsCntAwdList_List__Delegate", this);
        return _eggsCntAwdList;
    }
    int32_t MaxLuckyValue() const override;

    // --- fireworks and the festival's running entries ---
    void GetFireworksInfo(const Com::Message::S_GET_APP_FIREWORKS_INFO& msg);
    void DoFireworks(const Com::Message::S_DO_FIREWORKS& msg);
    void UpdateFestivalListener(const Com::Message::S_FESTIVAL_LISTENER& msg);
    void UpdateFireworksItems(const google::protobuf::RepeatedPtrField<Com::Message::FireworksItemMsg>& list);
    void UpdateFireworksComposeItems(const google::protobuf::RepeatedPtrField<Com::Message::FireworksItemComposeMsg>& list);
    void UpdateFireworksComposeState(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list);
    void SetFireworkExchangeNeedItem();
    void FireworksBuyRes(const google::protobuf::RepeatedPtrField<std::string>& texts);
    std::string GetFireworkNeedItem() const override;
    int64_t GetFireworkActEndTime() const override;
    void GetFireworkCost(int32_t& type, int32_t& cost) const override;
    // Depends on the first-login flag alone, whereas the egg check also looks at free smashes and
    // open count rewards.
    bool CheckFireworkSingleRed() const {
        CORV_HOTFIX_HOOK(bool, "__BackStageAppData__CheckFireworkSingleRed_Boolean__Delegate", this);
        return FirstLoginFireworkRed;
    }
    const Com::Message::AppTimesMsg* GetFestivalAct(int32_t appId) const override;
    const Com::Message::AppTimesMsg* GetFestivalActBySameId(int32_t first, int32_t last) const override;
    bool CheckFestivalRed() const;

    // --- rich-man ---
    void GetRichmanInfoRes(const Com::Message::S_GET_APP_RICHEST_WORLD_INFO& msg);
    void InitRankShowCnt();
    // One of two rankings of the same type; the other comes from GetRichAllWorldData, and neither
    // falls back to the other when empty.
    const AppRankModel& GetRichData() const {
        CORV_HOTFIX_HOOK(const AppRankModel&, "__BackStageAppData__GetRichData_AppRankModel__Delegate", this);
        return _richOneWorld;
    }
    const AppRankModel& GetRichAllWorldData() const {
        CORV_HOTFIX_HOOK(const AppRankModel&, "__BackStageAppData__GetRichAllWorldData_AppRankModel__Delegate", this);
        return _richAllWorld;
    }
    // The reward page's rewards; none while no running entry gives any.
    const std::optional<std::vector<BagItemPtr>>& GetShowRichmanAwds();
    const Com::Message::AppTimesMsg* GetRichRankData() const;

    // --- festival rewards ---
    void GetLoginAwdInfo(const Com::Message::S_GET_LOGIN_AWD_INFO& msg);
    void UpdateLoginAwdList(const google::protobuf::RepeatedPtrField<Com::Message::LoginAwdMsg>& list);
    void UpdateLoginAwdState(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list);
    void GetTotalRechargeInfo(const Com::Message::S_GET_TOTAL_RECHARGE_INFO& msg);
    // Four activities use this kind of data, so the rows come with the id of the activity they
    // belong to.
    void UpdateTotalRechargeList(const google::protobuf::RepeatedPtrField<Com::Message::TotalRechargeMsg>& list, int32_t appid);
    void UpdateTotalRechargeState(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list, int32_t appid);
    void UpdateContinuousRechargeInfo(const Com::Message::S_GET_CONTINUOUS_RECHARGE_INFO& msg);
    void UpdateContinuousRechargeList(const google::protobuf::RepeatedPtrField<Com::Message::ContinuousRechargeMsg>& list);
    void UpdateContinuousRechargeState(const google::protobuf::RepeatedPtrField<Com::Message::ContinuousRechargeStateMsg>& list);
    // Takes one state record, while the overload above takes a whole list of them.
    void UpdateContinuousRechargeState(const Com::Message::ContinuousRechargeStateMsg& state);
    void UpdateTotalConsumeInfo(const Com::Message::S_GET_COMMON_COST_INFO& msg);
    void UpdateTotalConsumeList(const google::protobuf::RepeatedPtrField<Com::Message::TotalRechargeMsg>& list, int32_t appid);
    void UpdateTotalConsumeState(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list, int32_t appid);
    void UpdateCommonComposeInfo(const Com::Message::S_GET_COMMON_COMPOSE_INFO& msg);
    void UpdateCommonComposeList(const google::protobuf::RepeatedPtrField<Com::Message::CommonComposeMsg>& list);
    void UpdateCommonComposeState(const google::protobuf::RepeatedPtrField<Com::Message::IntIntMapMsg>& list);
    // Takes the reply to a single compose action; the overload above takes the list of states.
    void UpdateCommonComposeState(const Com::Message::S_DO_COMMON_COMPOSE& msg);
    void GetLoginAwd(const Com::Message::S_GET_LOGIN_AWD& msg);
    void GetTotalRechargeAwd(const Com::Message::S_GET_TOTAL_RECHARGE_AWD& msg);
    void GetContinuousRechargeAwd(const Com::Message::S_GET_CONTINUOUS_RECHARGE_AWD& msg);
    void GetTotalConsumeAwd(const Com::Message::S_GET_COMMON_COST_AWD& msg);
    bool CheckLoginAwdRed() const override;
    bool CheckTotalRechargeRed(int32_t appId) const override;
    bool CheckTotalConsumeRed(int32_t appId) const override;
    bool CheckContinuousRechargeRed() const override;
    int32_t ContinuousCurrDay() const override;
    void SortLoginAwd();
    void SortTotalRecharge();

    // The running entries of an app in list order (lookups take the first or the last).
    const Com::Message::AppTimesMsg* FirstActive(int32_t appId) const;
    const Com::Message::AppTimesMsg* LastActive(int32_t appId) const;

    // --- fields not already held by the interfaces ---
    AppList cacheAppMsg;
    // An ordered map, so walking it yields ascending keys whatever order the rewards arrived in.
    std::map<int32_t, BagItemPtr> _lottyAwdData;
    std::vector<std::pair<int32_t, BagItemPtr>> _lottyCntAwdData;
    std::map<int32_t, bool> _lottyCntAwdState;
    int32_t _showRankCnt = 0;
    // Only its Rank list is handed out whole, through LotteryAwdPlayerInfo.
    AppRankModel _lottery;
    std::vector<Com::Message::LuckDrawExchangeMsg> _exchangeItem;
    int32_t _cionTpid = 0;
    std::vector<BagItemPtr> lotteryItems;
    AppRankModel _richOneWorld;
    AppRankModel _richAllWorld;
    // The own rich-man score (the server's numbered property 406).
    int32_t rankScore = 0;
    bool _first = true;
    // No value is a different state from an empty list, so test the optional before reading the
    // rewards.
    std::optional<std::vector<BagItemPtr>> _richmanAwds;
    // Egg id to state. GetSmashAllCost counts the eggs in state 1 and passes over the rest.
    std::map<int32_t, int32_t> _eggState;
    int32_t _currEggsLucky = 0;
    // Every usable reward by its id, including those not marked for display, since a smash reply
    // names its winnings by these ids. An item can be null when its reward text was empty.
    std::map<int32_t, BagItemPtr> eggsBagAllItemAwdList;
    // Filled in step with the inherited eggsNormalItemAwdMsg, so equal positions describe the same
    // reward when UpdateEggsAwdList ends.
    std::vector<BagItemPtr> eggsBagNormalItemAwdList;
    // Its size is what isEggsEnd measures the obtained best rewards against.
    std::vector<BagItemPtr> eggsBagGoldenItemAwdList;
    std::vector<Com::Message::GoldenEggsCntAwdMsg> _eggsCntAwdList;
    std::vector<Com::Message::GoldenEggsLogMsg> _EggsLogList;
    // A negative number switches the limit off, while 0 empties the log at each update.
    int32_t _EggsLogMaxCnt = 50;
    // In server seconds. The value 0 means a free smash is available now, which is also what a new
    // object reports.
    int32_t EggsNextFreeTime = 0;
    // The continuous-recharge day ids in the order they were first stored.
    std::vector<int32_t> continuousRechargeOrder;
    // Activity id -> good list, in the server's order.
    std::map<int32_t, std::vector<Com::Message::BuyItemMsg>> flashSaleInfoListByAppid;
    // Activity id -> good id -> bought.
    std::map<int32_t, std::map<int32_t, int32_t>> flashSaleStateByAppid;

private:
};
