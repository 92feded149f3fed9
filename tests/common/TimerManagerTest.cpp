#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/GameTexts.h"
#include "common/LoggerHelper.h"
#include "common/TimerManager.h"
#include "engine/Clock.h"

using common::Action;

namespace {

class TimerManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>();
        prev_ = engine::SetClock(clock_);
        tm_ = std::make_unique<TimerManager>();
    }
    void TearDown() override {
        tm_.reset();
        engine::SetClock(prev_);
        common::GameTexts::SetLanguage(nullptr);
    }
    // Advances real time in frames of `ms` and updates after each.
    void Frames(int n, int ms) {
        for (int i = 0; i < n; ++i) {
            clock_->AdvanceReal(ms / 1000.0);
            tm_->update();
        }
    }
    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
    std::unique_ptr<TimerManager> tm_;
};

struct Counter {
    int n = 0;
    void Hit() { ++n; }
};

}  // namespace

TEST_F(TimerManagerTest, SchedulesByActionIdentity) {
    Counter c;
    auto hit = [&] { return Action::Bind<&Counter::Hit>(&c); };
    EXPECT_FALSE(tm_->doOnce(0, hit()).has_value());  // at once, nothing stored
    EXPECT_FALSE(tm_->doOnce(-5, hit()).has_value());
    EXPECT_EQ(c.n, 2);
    tm_->doOnce(100, hit());
    tm_->doOnce(500, hit());  // a fresh action of the same method replaces the timer
    EXPECT_TRUE(tm_->hasTimer(hit()));
    Frames(10, 30);
    EXPECT_EQ(c.n, 2);
    Frames(10, 30);
    EXPECT_EQ(c.n, 3);
    EXPECT_FALSE(tm_->hasTimer(hit()));

    tm_->doLoop(1000, 3, hit());
    Frames(100, 50);
    EXPECT_EQ(c.n, 6);
    EXPECT_FALSE(tm_->hasTimer(hit()));
    tm_->doLoop(1000, 0, hit());
    Frames(99, 50);
    EXPECT_EQ(c.n, 10);
    tm_->clearTimer(hit());
    Frames(100, 50);
    EXPECT_EQ(c.n, 10);
}

TEST_F(TimerManagerTest, FrameTimersActionsThatClearAndFailures) {
    Counter a, b, c;
    tm_->doFrameOnce(1, Action::Bind<&Counter::Hit>(&a));
    tm_->doFrameOnce(1000, Action::Bind<&Counter::Hit>(&b));
    Frames(1, 30);
    EXPECT_EQ(a.n, 1);
    EXPECT_EQ(b.n, 1);

    struct Clearer {
        TimerManager* tm;
        Counter* victim;
        void Run() { tm->clearTimer(Action::Bind<&Counter::Hit>(victim)); }
    } clearer{tm_.get(), &c};
    tm_->ClearAll();  // a fresh table: actions run in the order they were stored
    tm_->doOnce(10, Action::Bind<&Clearer::Run>(&clearer));
    tm_->doOnce(10, Action::Bind<&Counter::Hit>(&c));
    Action boom([] { throw std::runtime_error("bad action"); });
    tm_->doOnce(10, boom);
    Frames(1, 30);
    EXPECT_EQ(c.n, 0);  // cleared by an earlier action of the same update
    EXPECT_TRUE(tm_->hasTimer(boom));  // a failed one-shot stays stored and never runs again

    // A non-standard throw ends only its own action: the others due with it run once.
    tm_->ClearAll();
    Counter d;
    Action odd([] { throw 42; });
    tm_->doOnce(10, odd);
    tm_->doOnce(10, Action::Bind<&Counter::Hit>(&d));
    Frames(1, 30);
    Frames(1, 30);
    EXPECT_EQ(d.n, 1);
}

// An action runs out of its timer's row: what it does to the table while it runs (clearing
// or re-arming its own timer, adding enough timers to move every row) leaves its own callable,
// captures included, whole and its timer in the state the action left it in.
TEST_F(TimerManagerTest, ActionsThatChangeTheTableWhileTheyRun) {
    std::vector<std::unique_ptr<Counter>> added;
    std::vector<int> seen;
    const std::vector<int> payload(64, 7);  // a capture past std::function's inline room
    Action grower;
    grower = Action([&, payload] {
        seen.push_back(int(payload.size()) + payload.back());
        for (int i = 0; i < 40; ++i) {
            added.push_back(std::make_unique<Counter>());
            tm_->doOnce(100000, Action::Bind<&Counter::Hit>(added.back().get()));
        }
    });
    Action selfClear;
    int clears = 0;
    selfClear = Action([&, payload] {
        ++clears;
        tm_->clearTimer(selfClear);
        seen.push_back(payload.front());
    });
    Action rearm;
    int rearms = 0;
    rearm = Action([&, payload] {
        if (++rearms < 3) tm_->doOnce(10, rearm);  // a one-shot that sets itself again
    });
    tm_->doLoop(10, 2, grower);
    tm_->doLoop(10, 0, selfClear);
    tm_->doOnce(10, rearm);
    Frames(6, 30);
    EXPECT_EQ(seen, (std::vector<int>{71, 7, 71}));
    EXPECT_EQ(clears, 1);
    EXPECT_EQ(rearms, 3);
    EXPECT_FALSE(tm_->hasTimer(grower));  // its two repeats done
    EXPECT_FALSE(tm_->hasTimer(selfClear));
    EXPECT_FALSE(tm_->hasTimer(rearm));
    EXPECT_EQ(added.size(), 80u);
    EXPECT_TRUE(tm_->hasTimer(Action::Bind<&Counter::Hit>(added.back().get())));
}

TEST_F(TimerManagerTest, ServerTimeAndDates) {
    clock_->SetTimeZoneOffsetSeconds(-5 * 3600);
    TimerManager tm;
    int64_t t = 1767225600000LL;  // 2026-01-01 00:00 UTC
    int64_t told = 0;
    tm.SetServerTimeListener([&](int64_t v) { told = v; });
    tm.SetServerTime(t);
    EXPECT_EQ(told, t);
    clock_->AdvanceReal(1.5);
    EXPECT_EQ(tm.GetServerMilliseconds(), t + 1000);
    EXPECT_EQ(tm.GetServerSeconds(), int32_t(t / 1000 + 1));
    EXPECT_EQ(tm.GetServerTime().Format("yyyy-MM-dd HH:mm:ss,fff"), "2025-12-31 19:00:01,500");
    EXPECT_EQ(TimerManager::StampToDateTime(0).Format("yyyy-MM-dd HH:mm"), "1970-01-01 08:00");
    EXPECT_EQ(tm.ConvertIntDateTime(0).Format("yyyy-MM-dd HH:mm"), "1969-12-31 19:00");
    EXPECT_EQ(TimerManager::createByYMDHMS(2020, 1, 1, 24, 30, 30, 0), TimerManager::createByYMDHMS(2020, 1, 2, 0, 0, 0, 0));
    EXPECT_EQ(TimerManager::createByYMDHMS(2020, 1, 31, 24, 0, 0, 0), TimerManager::createByYMDHMS(2020, 2, 1, 0, 0, 0, 0));
    EXPECT_EQ(TimerManager::createByYMDHMS(1970, 1, 1, 8, 0, 0, 0), 0);
    EXPECT_EQ(TimerManager::createByYMDHMS(2021, 2, 29, 0, 0, 0, 0), 0);  // no such date: logged, 0
    EXPECT_EQ(TimerManager::time_ydms(90061, true), "1:1:1:1");
    EXPECT_EQ(TimerManager::time_ydms(3605, true), "1:5");
    EXPECT_EQ(TimerManager::time_ydms(0, true), "");
    EXPECT_EQ(TimerManager::time_ydms(59, true), "59");
    EXPECT_EQ(TimerManager::time_ydms(86400, true), "1:");
    // The units from the text hints; a missing unit row fails the call.
    common::GameTexts::SetTextHint([](std::string_view k) -> std::optional<std::string> {
        if (k == "sec") return std::nullopt;
        return "<" + std::string(k) + ">";
    });
    EXPECT_EQ(TimerManager::time_ydms(90060, false), "1<day>1<hour>1<min>");
    EXPECT_THROW(TimerManager::time_ydms(90061, false), std::out_of_range);
    EXPECT_EQ(TimerManager::time_ydms(90061, true), "1:1:1:1") << "the symbols need no rows";
    common::GameTexts::SetTextHint(nullptr);

    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return g == "guildUI" ? std::string("<") + std::string(k) + ">" : std::string();
    });
    int64_t now = tm.GetServerSeconds();
    EXPECT_EQ(tm.GetRemainTimeNoDesc(now + 181), "2<minute>");
    EXPECT_EQ(tm.GetRemainTimeNoDesc(now - 181), "2<minute>");
    EXPECT_EQ(tm.GetRemainTimeNoDesc(now + 1), "-1<second>");
    EXPECT_EQ(tm.GetRemainTime((t / 1000 - 7200) * 1000), "<offline>2<hour>");
    EXPECT_EQ(tm.GetRemainTime(t + 5000), "");
    tm.SetServerTime(t + 500);  // half a second after: still counted, as 0 seconds
    EXPECT_EQ(tm.GetRemainTime(t), "<offline>0<second>");
    // Hours run up to ten days; days after, whole for the offline text and rounded up without it.
    tm.SetServerTime(t);
    EXPECT_EQ(tm.GetRemainTime(t - 863999000LL), "<offline>239<hour>");
    EXPECT_EQ(tm.GetRemainTime(t - 950400000LL), "<offline>11<day>");
    EXPECT_EQ(tm.GetRemainTimeNoDesc(t / 1000 + 864002 + 3600), "<offline>11<day>");

    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        return g == "common" ? std::string("<") + std::string(k) + ">" : std::string();
    });
    const double at = double(t / 1000 + 9 * 60);  // 2025-12-31 19:09 at UTC-5
    EXPECT_EQ(tm.GetTimeStr(at), "2025<Year>12<Month>31<Day2>19<Hour>9<Min>");
    EXPECT_EQ(tm.GetTimeStr2(at), "12<Month>31<Day2>19:09");
}
