/*
 * Runs actions after a delay or on a repeat, keeps a server clock, and converts times to dates and
 * texts. The do... calls all go through create, which stores one record per action key. update
 * first collects the keys of the due records and calls their actions only in a second pass, so an
 * action may add or clear timers while it runs. SetServerTime stores a base value together with
 * the moment it was set; GetServerMilliseconds and GetServerTime add the real time elapsed since
 * that moment.
 */
#include "common/TimerManager.h"

#include "hotfix/Hook.h"

#include <stdexcept>
#include <cmath>
#include <utility>

#include "common/GameTexts.h"
#include "common/LoggerHelper.h"
#include "common/StringFormat.h"
#include "engine/Clock.h"
#include "engine/Log.h"

using common::DateTime;
using common::GameTexts;

// The clock of getTimer starts at zero here, and the first update counts its running time from
// here too. The server base is the epoch until SetServerTime is called.
TimerManager::TimerManager()
    : SinceStartUp_(engine::Time().RealNow()),
      cacheStartTime_(DateTime::LocalFromUtcMillis(0)),
      _serverTime(DateTime::LocalFromUtcMillis(0)),
      lastUpdateReal_(engine::Time().RealNow()) {
    // update empties this list but keeps its room, so a pass with up to 100 due timers allocates
    // nothing for it.
    delllst_.reserve(100);
}

// Built at the first call and kept for the whole run, so its getTimer counts from that call and
// not from process start.
TimerManager& TimerManager::Main() {
    CORV_HOTFIX_HOOK(TimerManager&, "__TimerManager__Main_Object__Delegate", nullptr);
    static TimerManager m;
    return m;
}

// Whole milliseconds, with the fraction cut off: 12.3456 s after creation gives 12345. The product
// goes through int64 because converting a double beyond the int32 range straight to int32 is
// undefined.
int32_t TimerManager::getTimer() const {
    CORV_HOTFIX_HOOK(int32_t, "__TimerManager__getTimer_Int32__Delegate", this);
    return int32_t(int64_t((engine::Time().RealNow() - SinceStartUp_) * 1000.0));
}

int64_t TimerManager::getTime() {
    CORV_HOTFIX_HOOK(int64_t, "__TimerManager__getTime_Int64__Delegate", nullptr);
    return engine::Time().WallLocalMillis();
}

std::optional<common::Action> TimerManager::doOnce(int delay, const common::Action& method) {
    CORV_HOTFIX_HOOK(std::optional<common::Action>, "__TimerManager__doOnce_Int32_Action_Object__Delegate", this, delay, method);
    return create(false, false, delay, 0, method);
}
// A maxRepeatCount of 3 removes the timer after its third completed call; 0 repeats until the
// timer is cleared.
std::optional<common::Action> TimerManager::doLoop(int delay, int maxRepeatCount, const common::Action& method) {
    CORV_HOTFIX_HOOK(std::optional<common::Action>, "__TimerManager__doLoop_Int32_Int32_Action_Object__Delegate", this, delay, maxRepeatCount, method);
    return create(false, true, delay, maxRepeatCount, method);
}
std::optional<common::Action> TimerManager::doFrameOnce(int delay, const common::Action& method) {
    CORV_HOTFIX_HOOK(std::optional<common::Action>, "__TimerManager__doFrameOnce_Int32_Action_Object__Delegate", this, delay, method);
    return create(true, false, delay, 0, method);
}
std::optional<common::Action> TimerManager::doFrameLoop(int delay, int maxRepeatCount, const common::Action& method) {
    CORV_HOTFIX_HOOK(std::optional<common::Action>, "__TimerManager__doFrameLoop_Int32_Int32_Action_Object__Delegate", this, delay, maxRepeatCount, method);
    return create(true, true, delay, maxRepeatCount, method);
}

std::optional<common::Action> TimerManager::create(bool useFrame, bool repeat, int delay, int maxRepeatCount,
                                                   const common::Action& method) {
    CORV_HOTFIX_HOOK(std::optional<common::Action>,
                     "__TimerManager__create_Boolean_Boolean_Int32_Int32_Action_Object__Delegate", this, useFrame,
                     repeat, delay, maxRepeatCount, method);
    // This path also holds for loops, which then run just once. An earlier timer of the same
    // action stays as it was, and an exception from the action reaches the caller, whereas update
    // catches it.
    if (delay < 1) {
        if (method) method();
        return std::nullopt;
    }
    TimerHandler h;
    h.userFrame = useFrame;
    h.repeat = repeat;
    h.delay = delay;
    h.MaxrepeatCount = maxRepeatCount;
    h.method = method;
    // A frame delay counts 0.03 ms per frame: due at the first update after that.
    h.exeTime = float(getTimer()) + (useFrame ? float(delay) * 0.03f : float(delay));
    // The record is a new one, so setting an action again restarts both its delay and its repeat
    // count.
    _handlers.Set(method.Key(), std::move(h));
    return method;
}

bool TimerManager::hasTimer(const common::Action& method) const {
    CORV_HOTFIX_HOOK(bool, "__TimerManager__hasTimer_Action_Boolean__Delegate", this, method);
    return _handlers.ContainsKey(method.Key());
}

// Does nothing for an action without a timer. It may be called from inside an action: if the
// cleared timer was due in the same pass, update no longer finds its key and skips it.
void TimerManager::clearTimer(const common::Action& method) {
    CORV_HOTFIX_HOOK(void, "__TimerManager__clearTimer_Object_Void__Delegate", this, method);
    if (TimerHandler* h = _handlers.Find(method.Key())) {
        h->clear();
        _handlers.Remove(method.Key());
    }
}

void TimerManager::ClearAll() {
    CORV_HOTFIX_HOOK(void, "__TimerManager__ClearAll_Void__Delegate", this);
    _handlers.Clear();
}

// The first loop calls no action, so the table can't change while it is being walked. The second
// works from copied keys and looks each one up again, since any action may move or remove rows. An
// action must not call update itself, because both passes would share delllst_.
void TimerManager::update() {
    CORV_HOTFIX_HOOK(void, "__TimerManager__update_Void__Delegate", this);
    for (auto& [key, h] : _handlers) {
        float now = float(getTimer());
        if (h.repeat) {
            if (h.exeTime <= now) {
                // The next due time counts from now, not from the missed due time, so a late frame
                // causes no burst of catch-up calls. With a delay of 100 due at 1100 and an update
                // at 1116, the next call is due at 1216.
                h.exeTime = now + (h.userFrame ? float(h.delay) * 0.03f : float(h.delay));
                delllst_.push_back(key);
            }
        } else if (h.exeTime != 0 && h.exeTime <= now) {
            // 0 marks the one-shot as fired. If its action sets the timer anew, the new record has
            // a due time other than 0, and that is how the second loop knows to keep it.
            h.exeTime = 0;
            delllst_.push_back(key);
        }
    }
    for (const Key& key : delllst_) {
        TimerHandler* h = _handlers.Find(key);
        if (!h) continue;  // cleared by an earlier action of this pass
        // The action runs out of its timer (moved, not copied: a large callable would be made
        // again each time), so that it may clear or replace its own timer, or add timers that
        // move the table's rows, while it runs; it goes back unless its timer was cleared or
        // set anew meanwhile.
        common::Action action = std::exchange(h->method, common::Action());
        bool failed = false;
        try {
            if (action) action();
        } catch (const std::exception& e) {
            Tavik::Util::LoggerHelper::Warning(std::string(e.what()) + "Method Has Error + " + "Action", true);
            failed = true;
        } catch (...) {
            // Anything else thrown must not leave this pass before the due keys are cleared,
            // or every timer due now would run again next time.
            Tavik::Util::LoggerHelper::Warning("Method Has Error + Action", true);
            failed = true;
        }
        h = _handlers.Find(key);  // the action may have changed the table
        if (h && !h->method) h->method = std::move(action);
        // A call that threw is not counted and does not end its timer. A loop is called again when
        // next due; a one-shot stays in the table with exeTime 0, so hasTimer still finds it but
        // it does not run again.
        if (!h || failed) continue;
        bool ended;
        if (h->repeat) {
            ++h->CurrepeatCount;
            ended = h->NeedCheckRepreatCout() && h->CurrepeatCount >= h->MaxrepeatCount;
        } else {
            ended = h->exeTime == 0;  // not rescheduled by its own action
        }
        if (ended) {
            h->isDone = true;
            h->clear();
            _handlers.Remove(key);
        }
    }
    delllst_.clear();
    // Read after the actions, so the time they took counts in this update. The subtraction is done
    // in double and only the small difference is narrowed to float.
    double now = engine::Time().RealNow();
    float passed = float(now - lastUpdateReal_);
    lastUpdateReal_ = now;
    GameRunTime += passed;
    DailyGameRunTime += passed;
}

// The base is kept twice, as a date and as milliseconds, and both belong to the same _runTime;
// changing one alone would make the getters disagree. The listener is called last, so it already
// sees the new time through them.
void TimerManager::SetServerTime(int64_t time_) {
    CORV_HOTFIX_HOOK(void, "__TimerManager__SetServerTime_Int64_Void__Delegate", this, time_);
    _serverTime = DateTime::LocalFromUtcMillis(time_);
    ServerMilliseconds = time_;
    _runTime = engine::Time().realtimeSinceStartup();
    if (serverTimeListener_) serverTimeListener_(ServerMilliseconds);
}

// Only whole elapsed seconds are added, so the value moves in steps of 1000: a base of 5500 read
// 2.9 s later gives 7500.
int64_t TimerManager::GetServerMilliseconds() const {
    CORV_HOTFIX_HOOK(int64_t, "__TimerManager__GetServerMilliseconds_Int64__Delegate", this);
    float passed = engine::Time().realtimeSinceStartup() - _runTime;
    return ServerMilliseconds + 1000 * int64_t(passed);
}

int32_t TimerManager::GetServerSeconds() const {
    CORV_HOTFIX_HOOK(int32_t, "__TimerManager__GetServerSeconds_Int32__Delegate", this);
    return int32_t(GetServerMilliseconds() / 1000);
}

// Keeps the fraction of the elapsed seconds, so it can be up to a second ahead of
// GetServerMilliseconds.
DateTime TimerManager::GetServerTime() const {
    CORV_HOTFIX_HOOK(DateTime, "__TimerManager__GetServerTime_DateTime__Delegate", this);
    return _serverTime.AddSeconds(double(engine::Time().realtimeSinceStartup() - _runTime));
}

// ServerOpenTime has to be in milliseconds like the server clock; the difference is cut to whole
// seconds.
TimeData TimerManager::GetTotalOpenServerTime() const {
    CORV_HOTFIX_HOOK(TimeData, "__TimerManager__GetTotalOpenServerTime_TimeData__Delegate", this);
    return TimeData(int32_t((GetServerMilliseconds() - ServerOpenTime) / 1000));
}

// Seconds since the epoch in the device's zone, with the fraction kept; the counterpart of
// ConvertIntDateTime.
double TimerManager::ConvertDateTimeInt(DateTime time) {
    CORV_HOTFIX_HOOK(double, "__TimerManager__ConvertDateTimeInt_DateTime_Double__Delegate", nullptr, time);
    return double(time - DateTime::LocalFromUtcMillis(0)) / 1000.0;
}

// The epoch is read in the device's zone at each call, not once at start-up: the zone may be set
// (by a command-line option or a test) after the first use of the timer manager.
DateTime TimerManager::ConvertIntDateTime(double d) const {
    CORV_HOTFIX_HOOK(DateTime, "__TimerManager__ConvertIntDateTime_Double_DateTime__Delegate", this, d);
    return DateTime::LocalFromUtcMillis(0).AddSeconds(d);
}

int32_t TimerManager::createByYMDHMS(int y, int m, int d, int h, int min, int s, int ms) {
    CORV_HOTFIX_HOOK(int32_t, "__TimerManager__createByYMDHMS_Int32_Int32_Int32_Int32_Int32_Int32_Int32_Int32__Delegate", nullptr, y, m, d, h, min, s, ms);
    bool nextDay = false;
    // Set to 0 before the date is built, and the day is added afterwards. Minutes and seconds
    // given with hour 24 are dropped, so 24:30:15 also means midnight.
    if (h == 24) {
        h = min = s = 0;
        nextDay = true;
    }
    auto date = DateTime::FromCivil(y, m, d, h, min, s, ms);
    if (!date) {
        // Logged and 0, not raised: a bad date in one config row must not stop the client.
        engine::LogErrorF("createByYMDHMS: no such date {}-{}-{} {}:{}:{}.{}", y, m, d, h, min, s, ms);
        return 0;
    }
    // 24:00 of a month's last day is the first of the next month.
    if (nextDay) date = date->AddDays(1);
    // The fields are UTC+8 wall time, so eight hours come off: 1970-01-02 00:00 gives 86400 -
    // 28800 = 57600. The milliseconds are lost in the division.
    return int32_t((date->WallMillis() - DateTime::kUtc8OffsetSeconds * 1000LL) / 1000);
}

// The date is in UTC+8 like the input of createByYMDHMS, not in the device's zone as with
// ConvertIntDateTime. The stamp is widened first because a present-day stamp times 1000 does not
// fit in 32 bits.
DateTime TimerManager::StampToDateTime(int32_t timeStamp) {
    CORV_HOTFIX_HOOK(DateTime, "__TimerManager__StampToDateTime_Int32_DateTime__Delegate", nullptr, timeStamp);
    return DateTime::Utc8FromUtcMillis(int64_t(timeStamp) * 1000);
}

// Parts that are zero are left out and numbers are not padded. With symbol set, 90061 gives
// 1:1:1:1 and 3605 gives 1:5; 0 gives an empty text. Only the form with unit words looks up text
// hints, so only that form can throw for a missing one.
std::string TimerManager::time_ydms(uint32_t sec, bool symbol) {
    CORV_HOTFIX_HOOK(std::string, "__TimerManager__time_ydms_UInt32_Boolean_String__Delegate", nullptr, sec, symbol);
    auto unit = [&](const char* key, const char* colon) -> std::string {
        if (symbol) return colon;
        auto v = GameTexts::TextHint(key);
        // Without its unit row the text would run the numbers together: the call fails.
        if (!v) throw std::out_of_range(fmt::format("time_ydms: text hint \"{}\" is missing", key));
        return *v;
    };
    uint32_t days = sec / 86400, rest = sec % 86400;
    uint32_t hours = rest / 3600, mins = rest % 3600 / 60, secs = rest % 60;
    std::string out;
    if (sec >= 86400) out += std::to_string(days) + unit("day", ":");
    if (hours != 0) out += std::to_string(hours) + unit("hour", ":");
    if (mins != 0) out += std::to_string(mins) + unit("min", ":");
    if (secs != 0) out += std::to_string(secs) + unit("sec", "");
    return out;
}

// Takes seconds since the epoch and shows them in the device's zone, with unpadded numbers.
std::string TimerManager::GetTimeStr(double d) const {
    CORV_HOTFIX_HOOK(std::string, "__TimerManager__GetTimeStr_Double_String__Delegate", this, d);
    DateTime t = ConvertIntDateTime(d);
    auto w = [](const char* k) { return GameTexts::Language("common", k); };
    return std::to_string(t.Year()) + w("Year") + std::to_string(t.Month()) + w("Month") + std::to_string(t.Day()) +
           w("Day2") + std::to_string(t.Hour()) + w("Hour") + std::to_string(t.Minute()) + w("Min");
}

// Leaves out the year, and writes hour and minute through the 0# pattern with a colon instead of
// unit words.
std::string TimerManager::GetTimeStr2(double d) const {
    CORV_HOTFIX_HOOK(std::string, "__TimerManager__GetTimeStr2_Double_String__Delegate", this, d);
    DateTime t = ConvertIntDateTime(d);
    auto w = [](const char* k) { return GameTexts::Language("common", k); };
    return std::to_string(t.Month()) + w("Month") + std::to_string(t.Day()) + w("Day2") +
           common::StringFormat::Format("{0:0#}:{1:0#}", t.Hour(), t.Minute());
}

// Despite the name, this tells how long ago a moment in milliseconds was, measured against the
// server time as last set, without the time elapsed since. With a server time of 10000.5 s and an
// argument of 9000000, 1000.5 s remain and the text says 16 minutes. A moment not yet passed gives
// an empty text.
std::string TimerManager::GetRemainTime(int64_t time) const {
    CORV_HOTFIX_HOOK(std::string, "__TimerManager__GetRemainTime_Int64_String__Delegate", this, time);
    // The server time keeps its fraction for the test: less than a second left still counts.
    const double left = ConvertDateTimeInt(_serverTime) - double(time / 1000);
    if (left <= 0) return {};
    const int64_t e = int64_t(left);
    auto g = [](const char* k) { return GameTexts::Language("guildUI", k); };
    std::string out = g("offline");
    if (e < 60) return out + std::to_string(e) + g("second");
    if (e < 3600) return out + std::to_string(e / 60) + g("minute");
    if (e < 864000) return out + std::to_string(e / 3600) + g("hour");
    return out + std::to_string(e / 86400) + g("day");
}

// Takes seconds, where GetRemainTime takes milliseconds, and compares them with the running server
// clock. The distance is made positive, so past and future moments read alike.
std::string TimerManager::GetRemainTimeNoDesc(int64_t time) const {
    CORV_HOTFIX_HOOK(std::string, "__TimerManager__GetRemainTimeNoDesc_Int64_String__Delegate", this, time);
    int64_t diff = time - GetServerSeconds();
    int64_t v = (diff < 0 ? -diff : diff) - 2;
    auto g = [](const char* k) { return GameTexts::Language("guildUI", k); };
    if (v < 60) return std::to_string(v) + g("second");
    if (v < 3600) return std::to_string(v / 60) + g("minute");
    if (v < 864000) return std::to_string(v / 3600) + g("hour");
    // Days are rounded up here: a distance of 900000 s leaves 899998, about 10.4 days, and shows
    // 11.
    float days = float(v) / 60.0f / 60.0f / 24.0f;
    return g("offline") + std::to_string(int64_t(std::ceil(days))) + g("day");
}
