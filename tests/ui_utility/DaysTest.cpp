// Calendar days against the server clock, on the virtual clock in the server's time zone.
#include <gtest/gtest.h>

#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "engine/object/RuntimeFixture.h"
#include "ui/UIUtility.h"
#include "ui/utility/UIUtilityHost.h"

namespace {

// 2026-03-10 00:01:00 in UTC+8, as seconds since 1970 (UTC).
constexpr int64_t kJustAfterMidnight = 1773072060;

class DaysTest : public ::testing::Test {
protected:
    // The eight-hour zone puts the constant one minute past midnight. SetServerTime takes
    // milliseconds, hence the factor of 1000.
    void SetUp() override {
        runtime_.clock().SetTimeZoneOffsetSeconds(8 * 3600);
        TimerManager::Main().SetServerTime(kJustAfterMidnight * 1000);
    }
    // The hook is a static that would outlive the fixture, so it is emptied for the tests that
    // follow.
    void TearDown() override { UIUtilityHost::CreateRoleTime = nullptr; }
    engine::testing::RuntimeFixture runtime_;
};

TEST_F(DaysTest, SameDayAndDaysSinceCreation) {
    EXPECT_TRUE(UIUtility::IsSameDay(int32_t(kJustAfterMidnight - 30)));
    EXPECT_FALSE(UIUtility::IsSameDay(int32_t(kJustAfterMidnight - 61)));  // 23:59:59 yesterday
    UIUtilityHost::CreateRoleTime = [] { return int32_t(kJustAfterMidnight - 120); };  // yesterday 23:59
    // The creation day itself counts as day 1, so one midnight in between gives 2.
    EXPECT_EQ(UIUtility::GetCurCreateDay(), 2);
    UIUtilityHost::CreateRoleTime = [] { return int32_t(kJustAfterMidnight - 30); };
    EXPECT_EQ(UIUtility::GetCurCreateDay(), 1);
    EXPECT_TRUE(UIUtility::isOneNumber(2.5));
    EXPECT_FALSE(UIUtility::isOneNumber(3.0));
    EXPECT_FALSE(UIUtility::isOneNumber(-2.5));
    std::vector<int32_t> arr(5, 0);
    // The values 5 to 7, both ends included, fill the front of the array; the slots behind them
    // keep their zeros.
    EXPECT_EQ(UIUtility::NewArray(arr, 5, 7), (std::vector<int32_t>{5, 6, 7, 0, 0}));
}

TEST_F(DaysTest, TheRolesDayCountsServerMidnightsOnEveryDeviceZone) {
    struct Case {
        int64_t now;      // server seconds
        int64_t created;  // seconds
        int32_t day;
    };
    constexpr int64_t kNoon = kJustAfterMidnight + 12 * 3600 - 60;  // 2026-03-10 12:00 at UTC+8
    // The count goes by midnights crossed, not by spans of 24 hours: noon and 23:59:59 of the
    // evening before lie 12 hours and one second apart and still give day 2. Three whole days back
    // cross three midnights, so 1 + 3 = 4.
    const Case cases[] = {
        {kJustAfterMidnight, kJustAfterMidnight - 30, 1},
        {kJustAfterMidnight, kJustAfterMidnight - 120, 2},
        {kJustAfterMidnight, kJustAfterMidnight - 3 * 86400, 4},
        {kNoon, kJustAfterMidnight - 30, 1},
        {kNoon, kJustAfterMidnight - 61, 2},
    };
    // At offset 0 the first server time reads 16:01 on 9 March, so counting the device's own
    // midnights would give 1 instead of 2 for the role created 120 seconds earlier.
    for (const int zone : {0, -5 * 3600, 8 * 3600}) {
        runtime_.clock().SetTimeZoneOffsetSeconds(zone);
        for (const Case& c : cases) {
            TimerManager::Main().SetServerTime(c.now * 1000);
            const int32_t created = int32_t(c.created);
            UIUtilityHost::CreateRoleTime = [created] { return created; };
            EXPECT_EQ(UIUtility::GetCurCreateDay(), c.day) << "zone " << zone << ", now " << c.now << ", created "
                                                           << c.created;
        }
    }
}

}  // namespace
