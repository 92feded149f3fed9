/*
 * Checks three helpers: Utf16 measures and cuts UTF-8 text in UTF-16 units, OrderedMap keeps its
 * keys in slot order, and DateTime turns UTC milliseconds or calendar fields into formatted time.
 * The date tests run on a virtual clock set one hour ahead of UTC, which the fixture swaps in and
 * out.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/DateTime.h"
#include "common/OrderedMap.h"
#include "common/Utf16.h"
#include "engine/Clock.h"

using common::DateTime;
using common::Utf16;

TEST(Utf16Test, CountsAndCutsInUtf16Units) {
    const std::string s = "a\xE4\xB8\xAD\xF0\x9F\x98\x80z";  // a, one BMP ideograph, one astral emoji, z
    // The nine bytes count as 1 + 1 + 2 + 1 units, since the emoji needs a surrogate pair.
    EXPECT_EQ(Utf16::Length(s), 5u);
    EXPECT_EQ(Utf16::Substring(s, 1, 1), "\xE4\xB8\xAD");
    EXPECT_EQ(Utf16::Substring(s, 2, 2), "\xF0\x9F\x98\x80");
    EXPECT_EQ(Utf16::Substring(s, 2, 1), "");           // half a pair is dropped
    // The third unit is the first half of the emoji, so it is dropped and two characters remain.
    EXPECT_EQ(Utf16::Left(s, 3), "a\xE4\xB8\xAD");
    EXPECT_EQ(Utf16::Substring(s, 10, 3), "");          // clamped, never throws
    EXPECT_EQ(Utf16::IndexOf(s, "z"), 4u);
    EXPECT_EQ(Utf16::FromUtf16(Utf16::ToUtf16(s)), s);
    // Bytes that are not valid UTF-8 count as one unit each.
    EXPECT_EQ(Utf16::Length("\xFF\xFE"), 2u);
}

TEST(OrderedMapTest, IteratesLikeTheGameDictionaries) {
    common::OrderedMap<int, std::string> m;
    for (int k : {5, 1, 3}) m.TryAdd(k, std::to_string(k));
    EXPECT_FALSE(m.TryAdd(1, "again"));
    EXPECT_EQ(m.Keys(), (std::vector<int>{5, 1, 3}));
    m.Remove(1);
    // Removing 1 leaves the middle slot free, so 9 appears between 5 and 3 and not at the end.
    m.TryAdd(9, "9");  // takes the slot freed by 1
    m.Set(5, "five");  // replacing keeps the position
    EXPECT_EQ(m.Keys(), (std::vector<int>{5, 9, 3}));
    EXPECT_EQ(m.Values().front(), "five");
    EXPECT_EQ(m.Find(42), nullptr);
    EXPECT_EQ(m.size(), 3u);
    EXPECT_THROW(m.At(42), std::out_of_range);
}

class DateTimeTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock_ = std::make_shared<engine::VirtualClock>(1797579747123LL);  // 2026-12-18 07:42:27.123 UTC
        clock_->SetTimeZoneOffsetSeconds(3600);
        prev_ = engine::SetClock(clock_);
    }
    void TearDown() override { engine::SetClock(prev_); }
    std::shared_ptr<engine::VirtualClock> clock_;
    std::shared_ptr<engine::Clock> prev_;
};

TEST_F(DateTimeTest, ConvertsToLocalAndUtc8) {
    EXPECT_EQ(DateTime::LocalNow().Format("yyyy-MM-dd HH:mm:ss,fff"), "2026-12-18 08:42:27,123");
    EXPECT_EQ(DateTime::Utc8FromUtcMillis(0).Format("yyyy/MM/dd HH:mm:ss"), "1970/01/01 08:00:00");
    EXPECT_EQ(DateTime::LocalFromUtcMillis(0).Format("yyyyMMdd HH"), "19700101 01");
    auto d = DateTime::FromCivil(2020, 2, 29, 23, 59, 59);
    ASSERT_TRUE(d);
    // One second after the end of a leap day carries through minute, hour, day and month.
    EXPECT_EQ(d->AddSeconds(1).Format("yyyy-M-d H:m:s"), "2020-3-1 0:0:0");
    // 2021 has no 29 February, so no value comes back.
    EXPECT_FALSE(DateTime::FromCivil(2021, 2, 29));
    EXPECT_EQ(DateTime::FromCivil(1969, 12, 31, 23)->Format("yyyy-MM-dd HH"), "1969-12-31 23");
    // This date is a Sunday, which counts as 0.
    EXPECT_EQ(DateTime::FromCivil(2026, 12, 27)->DayOfWeek(), 0);
}
