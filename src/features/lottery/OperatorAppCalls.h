#pragma once
// What the lottery panels read of the operator activities' state. That state is the activity
// data object's ("BackStageAppData", which derives from these); a panel finds it through the
// registry and shows its empty state (ended, nothing to draw) while the object offers none.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "items/BagItemPtr.h"
#include "protocol/proto/festival.pb.h"
#include "protocol/proto/golden_egg.pb.h"
#include "protocol/proto/lottery.pb.h"
#include "protocol/proto/operator_activity.pb.h"

// The operator lottery (activity app 1).
class OperatorLotteryCalls {
public:
    virtual ~OperatorLotteryCalls() = default;

    // The activity list's apply of the lottery's messages (their handlers call these).
    virtual void GetAppLuckDrawInfo(const Com::Message::S_GET_APP_LUCK_DRAW_INFO& msg) = 0;
    virtual void GetLotteryRes(const Com::Message::S_DO_LUCK_DRAW& msg) = 0;

    // Slot (idx - 1) to prize.
    virtual const std::map<int32_t, BagItemPtr>& GetLotteryAwdData() const = 0;
    // Draw count to reward, in the server's order.
    virtual const std::vector<std::pair<int32_t, BagItemPtr>>& GetLotteryCntAwdData() const = 0;
    // Draw count to true while unclaimed.
    virtual const std::map<int32_t, bool>& GetLotteryCntAwdState() const = 0;
    // The highlighted slots; none while app 1 is not listed.
    virtual std::optional<std::map<int32_t, int32_t>> GetLotteryPos() const = 0;
    // The app's currency type and price of one draw; 0 and 0 while it is not listed.
    virtual void GetLotteryCost(int32_t& type, int32_t& cost) const = 0;
    // The app's end in server seconds; 0 while it is not listed.
    virtual int64_t GetLotteryActEndTime() const = 0;
    virtual int32_t GetShowRankCnt() = 0;
    virtual const std::vector<Com::Message::AppRankMsg>& LotteryAwdPlayerInfo() const = 0;
    // The band covering rank idx, or null.
    virtual const Com::Message::AppRankAwdMsg* GetPlayerAwd(int32_t idx) const = 0;
    // The player's rank; -1 when unranked.
    virtual int32_t GetMyRank() const = 0;
    virtual const std::vector<Com::Message::LuckDrawExchangeMsg>& ExchangeItem() const = 0;
    virtual int32_t CionTpid() const = 0;
    // The once-a-day open report of a panel (param names the panel).
    virtual void DailyFirstOpen(int32_t param) = 0;

    int32_t LotteryCnt = 0;
    // 0 or less: the next single draw is free.
    int32_t FreeLotteryTm = 1;
    // While set the bag shows no gain text: the lottery shows its own reward pop-up.
    bool IsOpenLottery = false;
    bool FirstLoginLotteryRed = true;
};

// The golden eggs (activity app 3).
class OperatorLuckyEggCalls {
public:
    virtual ~OperatorLuckyEggCalls() = default;

    // Egg number (from 1) to state: 0 none, 1 ordinary, 2 supreme, 3 and 4 their broken forms.
    virtual const std::map<int32_t, int32_t>& GetEggState() const = 0;
    // The ordinary eggs left times the price of one smash.
    virtual int32_t GetSmashAllCost() const = 0;
    // The app's currency type and price of one smash; 0 and 0 while it is not running.
    virtual void GetEggCost(int32_t& type, int32_t& cost) const = 0;
    // The app's end in server seconds; 0 while it is not running.
    virtual int64_t GetEggActEndTime() const = 0;
    // A count award is reached and not claimed.
    virtual bool isRedEggsCntAwd() const = 0;
    // The free smash is available.
    virtual bool isFreeEgg() const = 0;
    // The time to the next free smash, "HH:mm:ss".
    virtual std::string GetNextFreeTime() const = 0;
    // Every listed big award is won (or none is listed yet): smashes are refused.
    virtual bool isEggsEnd() const = 0;
    // Newest first, at most 50.
    virtual const std::vector<Com::Message::GoldenEggsLogMsg>& GetEggsLogList() const = 0;
    // By count, claimed ones last.
    virtual const std::vector<Com::Message::GoldenEggsCntAwdMsg>& GetGoldenEggsCntAwdList() const = 0;
    virtual void DailyFirstOpen(int32_t param) = 0;

    // The lucky maximum: the value of the first running golden-egg entry, 0 when none runs.
    virtual int32_t MaxLuckyValue() const = 0;
    int32_t goldenEggsLucky = 0;
    int32_t DoEggsCnt = 0;
    bool FirstLoginLuckyEggRed = true;
    // Claimed count awards by count (the key's presence counts).
    std::map<int32_t, int32_t> eggsCntAwdState;
    // The count of the award whose claim went out last.
    int32_t eggsCurrCntAwdState = 0;
    // The shown ordinary awards (type 1), in pool order.
    std::vector<Com::Message::GoldenEggsAwdMsg> eggsNormalItemAwdMsg;
    // The shown big awards (type 2) by idx, won ones last.
    std::vector<Com::Message::GoldenEggsAwdMsg> eggsGoldenItemAwdMsg;
    // The idx of the big awards won.
    std::map<int32_t, int32_t> goldenEggsBestAwdState;
};

// The fireworks (activity app 4).
class OperatorFireworkCalls {
public:
    virtual ~OperatorFireworkCalls() = default;

    // The app's currency type (1 diamonds, 2 bound diamonds) and price of one firework; 0 and 0
    // while it is not showing.
    virtual void GetFireworkCost(int32_t& type, int32_t& cost) const = 0;
    // The item id (as text) of the firework on sale; empty while the app is not showing.
    virtual std::string GetFireworkNeedItem() const = 0;
    // The app's end in server seconds; 0 while it is not showing.
    virtual int64_t GetFireworkActEndTime() const = 0;
    virtual void DailyFirstOpen(int32_t param) = 0;

    // The show's fireworks by idx.
    std::vector<Com::Message::FireworksItemMsg> fireworksItems;
    // The exchange entries.
    std::vector<Com::Message::FireworksItemComposeMsg> fireworksItemComposes;
    // Exchange id to times exchanged.
    std::map<int32_t, int32_t> fireworksItemsState;
    int32_t fireworksExchangeNeedItemId = 0;
    bool FirstLoginFireworkRed = true;
};

// The festival activities (apps 5 to 34): which run, their reward lists and states, red dots.
class OperatorFestivalCalls {
public:
    virtual ~OperatorFestivalCalls() = default;

    // The first entry of the app whose window holds the server time now, or null.
    virtual const Com::Message::AppTimesMsg* GetFestivalAct(int32_t appId) const = 0;
    // The first running entry of the apps first to last, or null.
    virtual const Com::Message::AppTimesMsg* GetFestivalActBySameId(int32_t first, int32_t last) const = 0;
    // A login day runs and is not claimed.
    virtual bool CheckLoginAwdRed() const = 0;
    // A known tier of the app is reached by its amount and not claimed.
    virtual bool CheckTotalRechargeRed(int32_t appId) const = 0;
    virtual bool CheckTotalConsumeRed(int32_t appId) const = 0;
    // A day with a known state reached its need and is not claimed.
    virtual bool CheckContinuousRechargeRed() const = 0;
    // The continuous-recharge day running now (its id); 0 when none runs.
    virtual int32_t ContinuousCurrDay() const = 0;
    virtual void DailyFirstOpen(int32_t param) = 0;

    // Keeps the main screen's festival icon red until the panel has been opened once.
    bool firstFestivalRed = true;
    std::vector<Com::Message::LoginAwdMsg> loginAwdList;
    // Day id to flag: the key's presence means claimed.
    std::map<int32_t, int32_t> loginAwdState;
    std::vector<Com::Message::ContinuousRechargeMsg> continuousRechargeList;
    std::map<int32_t, Com::Message::ContinuousRechargeStateMsg> continuousRechargeState;
    std::map<int32_t, std::vector<Com::Message::TotalRechargeMsg>> totalRechargeListByAppid;
    std::map<int32_t, int32_t> rechargeCntByAppid;
    // App id to tier id to flag: the key's presence means claimed.
    std::map<int32_t, std::map<int32_t, int32_t>> totalRechargeStateByAppid;
    std::map<int32_t, std::vector<Com::Message::TotalRechargeMsg>> totalConsumeListByAppid;
    std::map<int32_t, int32_t> totalConsumeCntByAppid;
    std::map<int32_t, std::map<int32_t, int32_t>> totalConsumeStateByAppid;
    std::vector<Com::Message::CommonComposeMsg> commonComposeList;
    // Recipe id to times used.
    std::map<int32_t, int32_t> composeState;
};

namespace OperatorAppCalls {
// The activity data object as the operator lottery, or null (logged once) while it is not one.
OperatorLotteryCalls* Lottery();
// The same for the golden eggs and the fireworks.
OperatorLuckyEggCalls* LuckyEgg();
OperatorFireworkCalls* Firework();
OperatorFestivalCalls* Festival();
}  // namespace OperatorAppCalls
