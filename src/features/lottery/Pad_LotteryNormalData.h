#pragma once
// The server lottery's data (the registry's "_lotteryNormalData", kept across map steps): the
// wheel, count-reward and exchange definitions of the config tables, the player's draws and free
// draw from the server lottery messages, and the panel's UI messages.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "hotfix/Hook.h"
#include "items/BagItemPtr.h"
#include "protocol/proto/lottery.pb.h"
#include "ui/PadData_base.h"

class Pad_LotteryNormalData : public PadData_base {
public:
    static constexpr int kSlots = 22;

    Pad_LotteryNormalData(std::string padName, std::string padMemu);
    // The registry's object; null only before the registry is up.
    static Pad_LotteryNormalData* Get();

    bool CheckSingleRed() override;

    // Definitions from the tables, then the state request (type 1).
    void InitData();
    void InitLotteryAwdData();
    void InitLotteryCntAwdData();
    void InitExchange();
    void SetCionSp();

    void GetAppLuckDrawInfo(const Com::Message::S_GET_SERVER_LUCK_DRAW_INFO& msg);
    void GetLotteryRes(const Com::Message::S_DO_SERVER_LUCK_DRAW& msg);

    // Common constants 2457 (1: diamonds, else bound diamonds) and 2458 (price of one draw).
    static void GetLotteryCost(int32_t& type, int32_t& cost);
    // The highlighted slots of ext row 110 ("slot,value;..."); malformed pairs are skipped.
    static std::map<int32_t, int32_t> GetLotteryPos();
    // Seconds from now to the event's end: ext row 111 "first,days" counted from 00:00 (UTC+8) of
    // the role's creation day; none when the row is missing or malformed.
    static std::optional<int64_t> EventSecondsLeft(uint32_t createTime, int32_t now);

    void RefreshExhangeLeftCnt(int32_t id, int32_t leftCnt);
    const Com::Message::LuckDrawExchangeMsg* GetExchangeInfo(int32_t id) const;

    const std::map<int32_t, BagItemPtr>& GetLotteryAwdData() const {
        using Result = const std::map<int32_t, BagItemPtr>&;
        CORV_HOTFIX_HOOK(Result, "__Pad_LotteryNormalData__GetLotteryAwdData_Dictionary__Delegate", this);
        return _lottyAwdData;
    }
    const std::vector<std::pair<int32_t, BagItemPtr>>& GetLotteryCntAwdData() const {
        using Result = const std::vector<std::pair<int32_t, BagItemPtr>>&;
        CORV_HOTFIX_HOOK(Result, "__Pad_LotteryNormalData__GetLotteryCntAwdData_List__Delegate", this);
        return _lottyCntAwdData;
    }
    const std::map<int32_t, bool>& GetLotteryCntAwdState() const {
        using Result = const std::map<int32_t, bool>&;
        CORV_HOTFIX_HOOK(Result, "__Pad_LotteryNormalData__GetLotteryCntAwdState_Dictionary__Delegate", this);
        return _lottyCntAwdState;
    }
    const std::vector<Com::Message::LuckDrawExchangeMsg>& ExchangeItem() const {
        CORV_HOTFIX_HOOK(const std::vector<Com::Message::LuckDrawExchangeMsg>&,
                         "__Pad_LotteryNormalData__get_ExchangeItem_List__Delegate", this);
        return _exchangeItem;
    }
    int32_t CionTpid() const {
        CORV_HOTFIX_HOOK(int32_t, "__Pad_LotteryNormalData__get_CionTpid_Int32__Delegate", this);
        return _cionTpid;
    }
    // The count reward of cnt is claimable: unclaimed and reached.
    bool CntAwdClaimable(int32_t cnt) const;

    int32_t LotteryCnt = 0;
    bool FirstLoginLotteryRed = true;
    // While set the bag shows no gain text: the lottery shows its own reward pop-up.
    bool IsOpenLottery = false;
    int32_t FreeLotteryTm = 0;
    std::vector<BagItemPtr> lotteryItems;

private:
    std::map<int32_t, BagItemPtr> _lottyAwdData;
    // Count rewards in config row order (keys are unique).
    std::vector<std::pair<int32_t, BagItemPtr>> _lottyCntAwdData;
    std::map<int32_t, bool> _lottyCntAwdState;
    std::vector<Com::Message::LuckDrawExchangeMsg> _exchangeItem;
    int32_t _cionTpid = 0;
};

// Shared with the operator lottery: the first item of a reward text, or null (logged with who).
BagItemPtr LotteryFirstItem(const std::string& reward, const char* who);
// The reward pop-up of the tip manager with items (nothing when the tips are not up).
void LotteryShowReward(const std::vector<BagItemPtr>& items);
