#pragma once
// The game's delayed and repeated actions, keyed by action identity (one timer per action),
// and its clock of server time. Updated once per frame by the application object.
// Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/DateTime.h"
#include "common/Delegate.h"
#include "common/OrderedMap.h"
#include "common/TimeData.h"
#include "hotfix/Hook.h"

struct TimerHandler {
    int32_t delay = 0;  // milliseconds, or frames when userFrame
    bool repeat = false;
    int32_t CurrepeatCount = 0;
    int32_t MaxrepeatCount = 0;  // 0: no limit
    bool userFrame = false;
    float exeTime = 0;  // manager clock when next due; 0 for a one-shot that became due
    common::Action method;
    bool isDone = false;
    bool NeedCheckRepreatCout() const {
        CORV_HOTFIX_HOOK(bool, "__TimerHandler__get_NeedCheckRepreatCout_Boolean__Delegate", this);
        return MaxrepeatCount != 0;
    }
    void clear() {
        CORV_HOTFIX_HOOK(void, "__TimerHandler__clear_Void__Delegate", this);
        method = common::Action();
    }
};

class TimerManager {
public:
    using Key = std::pair<const void*, const void*>;
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<const void*>()(k.first) * 31 + std::hash<const void*>()(k.second);
        }
    };

    TimerManager();
    // The application's manager.
    static TimerManager& Main();

    // A delay below 1 calls the action at once and stores nothing (result: nothing, the
    // original's -1); otherwise the action is stored, replacing its earlier timer.
    std::optional<common::Action> doOnce(int delay, const common::Action& method);
    std::optional<common::Action> doLoop(int delay, int maxRepeatCount, const common::Action& method);
    std::optional<common::Action> doFrameOnce(int delay, const common::Action& method);
    std::optional<common::Action> doFrameLoop(int delay, int maxRepeatCount, const common::Action& method);
    std::optional<common::Action> create(bool useFrame, bool repeat, int delay, int maxRepeatCount,
                                         const common::Action& method);
    bool hasTimer(const common::Action& method) const;
    void clearTimer(const common::Action& method);
    void ClearAll();
    void update();

    // Manager clock: milliseconds since the manager was made.
    int32_t getTimer() const;
    // Local wall-clock milliseconds since 1970-01-01 00:00 local time.
    static int64_t getTime();

    // Server time.
    void SetServerTime(int64_t time_);
    int64_t GetServerMilliseconds() const;
    int32_t GetServerSeconds() const;
    common::DateTime GetServerTime() const;
    TimeData GetTotalOpenServerTime() const;
    // Told the server time whenever it is set (the connection keeps its offset from it).
    void SetServerTimeListener(std::function<void(int64_t)> f) {
        CORV_HOTFIX_HOOK(void, "__TimerManager__SetServerTimeListener_Action_Void__Delegate", this, f);
        serverTimeListener_ = std::move(f);
    }

    // Conversions.
    static double ConvertDateTimeInt(common::DateTime time);
    common::DateTime ConvertIntDateTime(double d) const;
    // Seconds from 1970-01-01 08:00 to the date read as UTC+8 wall time; an hour of 24 is
    // 00:00 of the next day. An impossible date logs an error and gives 0.
    static int32_t createByYMDHMS(int y, int m, int d, int h, int min, int s, int ms);
    static common::DateTime StampToDateTime(int32_t timeStamp);

    // Texts.
    static std::string time_ydms(uint32_t sec, bool symbol);
    // The name the feature pages call it by.
    static std::string get_time_ydms(uint32_t sec, bool symbol) {
        CORV_HOTFIX_HOOK(std::string, "__TimerManager__get_time_ydms_UInt32_Boolean_String__Delegate", nullptr, sec,
                         symbol);
        return time_ydms(sec, symbol);
    }
    std::string GetTimeStr(double d) const;
    std::string GetTimeStr2(double d) const;
    std::string GetRemainTime(int64_t time) const;
    std::string GetRemainTimeNoDesc(int64_t time) const;

    float GameRunTime = 0;
    float DailyGameRunTime = 0;
    int64_t ServerOpenTime = 0;
    int64_t ServerMilliseconds = 0;

private:
    double SinceStartUp_;  // real-time clock at creation, seconds
    common::DateTime cacheStartTime_;
    common::DateTime _serverTime;
    float _runTime = 0;
    double lastUpdateReal_;
    common::OrderedMap<Key, TimerHandler, KeyHash> _handlers;
    std::vector<Key> delllst_;
    std::function<void(int64_t)> serverTimeListener_;
};
