#pragma once
// The daily-charge offer's data (registry field "DailyChargeData"): cycles of seven days from a
// configured day after the role's creation; two tiers by today's charge, pay-day rewards and a
// free box, their received state from the server's properties, daily data and claim answers.
#include <cstdint>
#include <string>
#include <vector>

#include "common/DateTime.h"
#include "ui/PadData_base.h"

struct T_base_day_pay_reward;
namespace Com::Message {
class S_RECEIVE_DAY_PAY_REWARD;
}

// UI messages of the daily-charge panel.
enum class PadDailyChargeEvents : uint16_t { Initial = 40400, UpdateData = 40401, MaxValue = 40402 };

class Pad_DailyChargeData : public PadData_base {
public:
    // Common constant: the first cycle's day, the creation day being day 1.
    static constexpr int32_t kFirstCycleDay = 2434;
    // Bits of the daily data's flag: the two tiers and the box taken.
    static constexpr int32_t kDailyBit = 11, kWeekBit = 12, kBoxBit = 13;

    Pad_DailyChargeData(std::string padName, std::string padMemu);
    ~Pad_DailyChargeData() override;
    // The registry's object (the entry and link checks read its end).
    static Pad_DailyChargeData& Instance();

    int32_t PayDays = 0;
    int32_t DailyLevel = 1;
    int32_t WeekLevel = 1;
    bool DailyReceive = false;
    bool WeekReceive = false;
    bool BoxReceive = false;
    std::vector<int32_t> _receiveList;
    common::DateTime startTime;
    std::vector<const T_base_day_pay_reward*> _tmpRwd;

    // Server seconds of the current cycle's end; before the first cycle, minus the seconds to it.
    int32_t GetEndTime() const;
    // The rows of a type for the current level value, in file order (refilled by each call).
    const std::vector<const T_base_day_pay_reward*>& GetReward(int32_t type);
    bool HaveReceiveReward(int32_t id) const;
    void UpdateDailyLevel(int32_t value);
    void UpdateWeekLevel(int32_t value);
    // Stores the paid days and asks the main screen to check its red dots.
    void UpdatePayDays(int32_t value);
    void UpdateReceiveState(const std::string& data);
    void UpdateReceiveState(int32_t flag, bool refresh);
    void HandleReceiveDayPayReward(const Com::Message::S_RECEIVE_DAY_PAY_REWARD& msg);
    bool CheckSingleRed() override;

private:
    // The first applying row of a tier's type, null when none.
    const T_base_day_pay_reward* FirstReward(int32_t type);
};
