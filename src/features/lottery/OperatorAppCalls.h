#pragma once
// What the lottery panels read of the operator activities' state. That state is the activity
// data object's ("BackStageAppData", which derives from these); a panel finds it through the
// registry and shows its empty state (ended, nothing to draw) while the object offers none.
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "items/BagItemPtr.h"
#include "protocol/proto/lottery.pb.h"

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

namespace OperatorAppCalls {
// The activity data object as the operator lottery, or null (logged once) while it is not one.
OperatorLotteryCalls* Lottery();
}  // namespace OperatorAppCalls
