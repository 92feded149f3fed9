#pragma once
// The welfare panel data (registry field "WelfareData"): the reward rows the older welfare panel
// lists and the offline experience table, seven red flags, the last offline report, and the
// daily ticket windows (the times of day a free ticket can be received, each with its reward and
// whether it was received today).
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "ui/PadData_base.h"

struct T_base_common_reward;
struct T_base_offline_exp;

namespace Com::Message {
class S_OFFLINE_INFO;
class S_RECEIVE_DAILY_TICKET;
class S_WELFARE_HALL_OFFLINE_GETBACK;
}  // namespace Com::Message

class Pad_WelFareData : public PadData_base {
public:
    // The main role's offline times, read from the role data above (set at start-up; unset: no
    // role).
    struct RoleOffline {
        int32_t useOffineTm = 0;
        int32_t SumExitTime = 0;
    };
    static inline std::function<std::optional<RoleOffline>()> RoleOfflineTimes;

    // One daily ticket window, dated on the server day it was built.
    class TicketTime {
    public:
        TicketTime() = default;
        // "start hour,start minute,end hour,end minute,reward id"; anything else (or an hour or
        // minute out of range, logged) gives a window that never opens.
        explicit TicketTime(const std::string& value);
        // -1 before the window, 1 after it, 0 inside (both ends belong to it).
        int CheckTime(common::DateTime dt) const;

        std::optional<common::DateTime> StartTime;
        std::optional<common::DateTime> EndTime;
        int32_t RewardID = 0;
        bool HaveReceive = false;
    };

    static constexpr uint16_t kUpdateOfflineTime = 40140, kUpdateOfflineSellEqp = 40136, kOfflineRes = 40331,
                              kUpdateDailyTicket = 40036;

    Pad_WelFareData(std::string padName, std::string padMemu);

    void InitData();
    const T_base_offline_exp* GetOfflineExpInfo(int lvl) const;
    // An offline award waits: the role has offline minutes in use, the offer has not been
    // taken since the login, and the last offline report lists items.
    bool HasOffLineAward() const;
    void CheckOfflineExpRed();
    void WelfareHallOfflineGetBack(const Com::Message::S_WELFARE_HALL_OFFLINE_GETBACK& msg);
    void GetOfflineRes(const Com::Message::S_OFFLINE_INFO& msg);
    void UpdateReceiveReward(const std::string& strvalue);
    void HandleReceiveDailyTicket(const Com::Message::S_RECEIVE_DAILY_TICKET& msg);
    const TicketTime* GetActiveTicketTime() const;
    // The reward the daily ticket page shows; 0 before any window is known.
    int32_t GetActiveTicketReward() const;

    std::vector<const T_base_common_reward*> DailyAward;
    std::vector<const T_base_common_reward*> UpgradePackList;
    std::vector<const T_base_common_reward*> OnlineRewardList;
    std::vector<const T_base_common_reward*> ResBackList;
    std::vector<const T_base_offline_exp*> OfflineRewardList;
    // The last offline report of the server (the kinds that are neither 1 nor 2).
    std::shared_ptr<const Com::Message::S_OFFLINE_INFO> offlineMsg;
    bool DailyAwardRed = false;
    bool OtherWelFareRed = false;
    bool UpgradePackRed = false;
    bool OnlineRewardRed = false;
    bool ResBackRed = false;
    bool MonthRebate = false;
    // The offline-experience red dot: on while the role has offline time to use.
    bool offlineExpRed = false;
    // Cleared when the offline-reward entry is used; set again by the next login.
    bool firstShowOff = true;
    std::vector<TicketTime> _ticketTime;
};
