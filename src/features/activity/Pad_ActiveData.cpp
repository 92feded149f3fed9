#include "features/activity/Pad_ActiveData.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "common/CorvEventFrame/PostUi.h"
#include "common/TimerManager.h"
#include "config/LoadConfigManager.h"
#include "config/LoadConfigTables.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_daily_activity.h"
#include "engine/Log.h"
#include "hotfix/Hook.h"
#include "ui/PadDataManager.h"
#include "ui/tips/TipServices.h"

namespace {
const PadDataManager::Registration<Pad_ActiveData> kRegistration("_activeData");
constexpr uint16_t kUpDateActive = 39823;

std::vector<std::string> Split(const std::string& text, char sep) {
    std::vector<std::string> parts;
    for (size_t start = 0; start <= text.size();) {
        const size_t end = std::min(text.find(sep, start), text.size());
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

bool ParseInt(const std::string& text, int& out) {
    const auto r = std::from_chars(text.data(), text.data() + text.size(), out);
    return r.ec == std::errc() && r.ptr == text.data() + text.size() && !text.empty();
}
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
    PostUi(kUpDateActive);
}

int Pad_ActiveData::GetActiveOpenLevel(int id) const {
    CORV_HOTFIX_HOOK(int, "__Pad_ActiveData__GetActiveOpenLevel_Int32_Int32__Delegate", this, id);
    const auto* table = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* row = table ? table->dict.Get(int32_t(id)) : nullptr;
    return row ? row->LEVEL : 0;
}

bool Pad_ActiveData::ActiveIsOpen(int id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ActiveData__ActiveIsOpen_Int32_Boolean__Delegate", this, id);
    for (int a : OpenActives)
        if (a == id) return true;
    const auto* table = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* row = table ? table->dict.Get(int32_t(id)) : nullptr;
    if (!row) return false;
    const common::DateTime now = TimerManager::Main().GetServerTime();
    const std::string day = std::to_string(now.DayOfWeek() + 1);
    bool today = false;
    for (size_t start = 0; start <= row->DATE.size();) {
        const size_t end = std::min(row->DATE.find(',', start), row->DATE.size());
        if (row->DATE.substr(start, end - start) == day) today = true;
        start = end + 1;
    }
    if (!today) return false;
    const auto& services = TipServices::Get();
    const int openDays = services.openServiceDays ? services.openServiceDays() : 0;
    if (openDays < row->OPEN_DAY) return false;
    const int nowS = now.Hour() * 3600 + now.Minute() * 60 + now.Second();
    const int startS = row->START_HOUR * 3600 + row->START_MIN * 60;
    const int endS = row->END_HOUR * 3600 + row->END_MIN * 60;
    return nowS >= startS && nowS <= endS;
}

std::vector<std::vector<std::string>> Pad_ActiveData::GetDoubleTime(int id) const {
    CORV_HOTFIX_HOOK(std::vector<std::vector<std::string>>, "__Pad_ActiveData__GetDoubleTime_Int32_List__Delegate", this,
                     id);
    std::vector<std::vector<std::string>> windows;
    const auto* table = LoadConfigManager::DailyActivityContainer;
    const T_base_daily_activity* row = table ? table->dict.Get(int32_t(id)) : nullptr;
    const auto* ext = LoadConfigManager::CommonConstantExtContainer;
    const T_base_common_constant_ext* text = (row && ext) ? ext->Dic.Get(row->DOUBLE_TIME) : nullptr;
    if (!text) return windows;
    for (const std::string& window : Split(text->VALUE, ';')) {
        if (window.empty()) continue;
        windows.push_back(Split(window, ','));
    }
    return windows;
}

bool Pad_ActiveData::IsDoubleTime(int id) const {
    CORV_HOTFIX_HOOK(bool, "__Pad_ActiveData__IsDoubleTime_Int32_Boolean__Delegate", this, id);
    std::vector<DoubleWindow> read;
    const std::vector<DoubleWindow>* windows = nullptr;
    if (auto it = DoubleTimes.find(id); it != DoubleTimes.end()) {
        windows = &it->second;
    } else {
        for (const auto& parts : GetDoubleTime(id)) {
            int v[4] = {};
            bool ok = parts.size() >= 4;
            for (int k = 0; ok && k < 4; ++k) ok = ParseInt(parts[k], v[k]);
            if (!ok) {
                engine::LogErrorF("activity {}: a double window without four numbers is skipped", id);
                continue;
            }
            read.push_back({v[0], v[1], v[2], v[3]});
        }
        windows = &read;
    }
    const common::DateTime now = TimerManager::Main().GetServerTime();
    const int second = now.Hour() * 3600 + now.Minute() * 60 + now.Second();
    for (const DoubleWindow& w : *windows) {
        const int from = w.fromHour * 3600 + w.fromMinute * 60, to = w.toHour * 3600 + w.toMinute * 60;
        if (second >= from && second <= to) return true;
    }
    return false;
}
