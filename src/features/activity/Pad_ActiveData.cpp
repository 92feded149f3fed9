#include "features/activity/Pad_ActiveData.h"

#include <string>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_daily_activity.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"

namespace {
const PadDataManager::Registration<Pad_ActiveData> kRegistration("_activeData");
constexpr uint16_t kUpDateActive = 39823;
}

void Pad_ActiveData::GetCurrentDayActive() {
    CORV_HOTFIX_HOOK(void, "__Pad_ActiveData__GetCurrentDayActive_Void__Delegate", this);
    GetCurrentDayActive(TimerManager::Main().GetServerTime().DayOfWeek() + 1);
}

void Pad_ActiveData::GetCurrentDayActive(int weekday) {
    CurrentDayActive.clear();
    const auto* table = LoadConfigManager::DailyActivityContainer;
    if (!table) return;
    const std::string day = std::to_string(weekday);
    for (const T_base_daily_activity& row : table->list)
        if (row.DATE.find(day) != std::string::npos) CurrentDayActive.push_back(row.ACTIVITY_ID);
}

void Pad_ActiveData::SetAwardData(ActiveMap* processD, ActiveMap* processW, ActiveMap* dayBoxState,
                                  ActiveMap* weekBoxState, int activeValue, int weekActive) {
    CORV_HOTFIX_HOOK(void, "__Pad_ActiveData__SetAwardData_Dictionary_Dictionary_Dictionary_Dictionary_Int32_Int32_Void__Delegate",
                     this, processD, processW, dayBoxState, weekBoxState, activeValue, weekActive);
    processDaily = processD;
    processWeek = processW;
    dayBox = dayBoxState;
    weekBox = weekBoxState;
    ActiveValue = activeValue;
    WeekActiveValue = weekActive;
    CorvEventFrame::MsgBase changed(kUpDateActive);
    CorvEventFrame::UIBase::SendMsg(changed);
}
