/*
 * Checks the text helpers for parsing, number words, markup, durations and elapsed time against a
 * small set of texts. The fixture installs two lookups in GameTexts, one reading its own map and
 * one knowing a single key, and removes both after each test. Tests that depend on time replace
 * the engine clock with a virtual one, move it by hand and put the previous clock back.
 */
#include <gtest/gtest.h>

#include <map>

#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "common/TimeData.h"
#include "common/TimerManager.h"
#include "engine/Clock.h"
#include "engine/Log.h"

namespace {

// Language texts of the tests: "group/key" -> text; a missing one is empty.
class TextHelpersTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Captures this, so each lookup reads the fixture's map at call time.
        common::GameTexts::SetLanguage([this](std::string_view g, std::string_view k) {
            auto it = texts.find(std::string(g) + "/" + std::string(k));
            return it == texts.end() ? std::string() : it->second;
        });
        common::GameTexts::SetGeneral([](std::string_view k) -> std::optional<std::string> {
            if (k == "coin_icon") return "142101";
            return std::nullopt;
        });
    }
    void TearDown() override {
        // The language lookup points into this fixture and must be gone before the fixture is
        // destroyed.
        common::GameTexts::SetLanguage(nullptr);
        common::GameTexts::SetGeneral(nullptr);
    }
    // Expected strings below depend on these rows; a key left out, such as common/Number7, reads
    // as empty text.
    std::map<std::string, std::string> texts{
        {"common/Day2", "日"},          {"common/Number1", "一"}, {"common/Number2", "二"},
        {"guildUI/member", "成员"},     {"guildUI/elite", "精英"}, {"ToopTip/Position", "部位:"},
        {"common/LeftWeapon", "副手"},  {"common/Min", "分"},      {"common/Second", "秒"},
        {"common/timeformat1", "{0}小时{1}分"}, {"common/timeformat", "{2}秒"},
        {"common/timeformat2", "{0}小时"},      {"common/timeformat3", "{0}分钟"},
        {"boss/killtime1", "刚刚"},     {"boss/killtime2", "分钟前"}, {"boss/killtime3", "小时前"},
        {"boss/killtime4", "天前"},     {"boss/killtime5", "月前"},   {"boss/killtime6", "BOSS年前"},
        {"newpanel/killtime6", "年前"},
    };
};

}  // namespace

TEST_F(TextHelpersTest, ConversionsNeverFail) {
    using E = ExtensionMethods;
    // Surrounding spaces and a plus sign are accepted.
    EXPECT_EQ(E::ToInt(" +12 "), 12);
    // A fraction is refused as a whole and gives 0; it is not cut to 12.
    EXPECT_EQ(E::ToInt("12.5"), 0);
    // One above the largest int32_t: the result is 0, not a wrapped negative number.
    EXPECT_EQ(E::ToInt("2147483648"), 0);
    EXPECT_EQ(E::ToUint("-1"), 0u);
    // The comma counts as a thousands separator.
    EXPECT_EQ(E::ToFloat("1,000"), 1000.0f);
    EXPECT_EQ(E::ToFloat("abc"), 0.0f);
    // Two separators in a row keep the empty piece between them.
    EXPECT_EQ(E::StringSplit("a;b;;c", ";"), (std::vector<std::string>{"a", "b", "", "c"}));
    // The separator matches in either case, so X splits as x does.
    EXPECT_EQ(E::StringSplit("1X2x3", "x"), (std::vector<std::string>{"1", "2", "3"}));
}

TEST_F(TextHelpersTest, NumberTexts) {
    using E = ExtensionMethods;
    struct Case {
        int v;
        // The leading 一 is dropped for 10 to 19 (十五) but kept inside a larger number (10010 ends
        // in 一十). A skipped place reads 零, as in 105, and 0 gives empty text.
        const char* chinese;
    } cases[] = {{10, "十"}, {11, "十一"}, {15, "十五"}, {20, "二十"}, {100, "一百"}, {105, "一百零五"},
                 {10010, "一万零一十"}, {100000000, "一亿"}, {0, ""}};
    for (const auto& c : cases) EXPECT_EQ(E::number2Chinese(c.v), c.chinese) << c.v;
    engine::LogCapture cap;
    EXPECT_EQ(E::number2Chinese(-1), "");
    EXPECT_EQ(E::ToWeekDay(-3), "");
    // One error for each of the two negative inputs, which return empty text.
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(E::ToShortInt(9999, true), "9999");
    // With true the unit is 10000 and the rest is cut off: 25000 / 10000 gives 2. With false the
    // unit is 1000, so 1500 gives 1k. Negative values stay as plain digits.
    EXPECT_EQ(E::ToShortInt(25000, true), "2w");
    EXPECT_EQ(E::ToShortInt(1500, false), "1k");
    EXPECT_EQ(E::ToShortInt(-5000, false), "-5000");
    // Bits come lowest first: 6 is 0*1 + 1*2 + 1*4, hence {0, 1, 1}. Zero still yields one digit,
    // not an empty list.
    EXPECT_EQ(E::ToBinaryList(0), (std::vector<int32_t>{0}));
    EXPECT_EQ(E::ToBinaryList(4), (std::vector<int32_t>{0, 0, 1}));
    EXPECT_EQ(E::ToBinaryList(6), (std::vector<int32_t>{0, 1, 1}));
    EXPECT_EQ(E::ToWeekDay(0), "日");
    EXPECT_EQ(E::ToWeekDay(7), "");
    // Read digit by digit, 1 then 2, while 0 alone takes the Day2 text.
    EXPECT_EQ(E::ToWeekDay(12), "一二");
    EXPECT_EQ(E::ToChinese(uint32_t(205)), "二零五");
}

TEST_F(TextHelpersTest, MarkupAndVocabulary) {
    using E = ExtensionMethods;
    // The first 8 characters, "<#ff0000", become the opening colour tag, "/>" closes it and <br>
    // turns into a line break.
    EXPECT_EQ(E::HtmlToQorxLabel("<#ff0000word/> and <#ff0000more/><br>x"), "[ff0000]word[-] and [ff0000]more[-]\nx");
    engine::LogCapture cap;
    EXPECT_EQ(E::HtmlToQorxLabel("cut <#ff0"), "cut <ff0");  // a cut-off tag never throws
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 1u);
    // A tag is 8 characters, not 8 bytes: a malformed one before Chinese text is cut at a
    // character, and 4 characters are a cut-off tag however many bytes they take.
    EXPECT_EQ(E::HtmlToQorxLabel("<#ff00红色字/>"), "[ff00红色]字[-]");
    EXPECT_EQ(E::HtmlToQorxLabel("<#红色"), "<红色");
    // The short tag adds the second error; the malformed tag of full length was converted without
    // one.
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 2u);
    EXPECT_EQ(E::HtmlToQorxLabel2("<font color='#00ff00'>ok</font>"), "[00ff00]ok[-]");
    // The casts pick the overload: the same 3 reads as member when signed and as elite when
    // unsigned.
    EXPECT_EQ(E::GetClanJob(int32_t(3)), "成员");
    EXPECT_EQ(E::GetClanJob(uint32_t(3)), "精英");
    EXPECT_EQ(E::GetClanJob(int32_t(0)), "成员");
    EXPECT_EQ(E::GetCareerSpriteName(0), "Carr_1");
    EXPECT_EQ(E::GetCareerSpriteName(3), "Carr_3");
    EXPECT_EQ(E::GetTypeName(111), "部位:副手");
    // An unknown type keeps the prefix and leaves the name empty.
    EXPECT_EQ(E::GetTypeName(999), "部位:");
    // Small numbers stand for special ids, while 12345 is returned as it is. The result for "1"
    // equals the coin_icon value of the fixture.
    EXPECT_EQ(E::GetSpecialId("2"), 142103);
    EXPECT_EQ(E::GetSpecialId("12345"), 12345);
    EXPECT_EQ(E::GetSpecialId("1"), 142101);
    EXPECT_EQ(E::GetChatTypeByType(8), "");
}

TEST_F(TextHelpersTest, DurationTexts) {
    using E = ExtensionMethods;
    // 3725 = 1 * 3600 + 2 * 60 + 5.
    EXPECT_EQ(E::TimeFormat(3725), "01:02:05");
    // Hours are not wrapped into days and may take more than two digits.
    EXPECT_EQ(E::TimeFormat(360000), "100:00:00");
    EXPECT_EQ(E::TimeFormat(-5), "00:00:00");
    // Without an hour field the minutes run past 59.
    EXPECT_EQ(E::TimeFormatNoHour(3600), "60:00");
    EXPECT_EQ(E::TimeFormatNoHour(0), "00:00");
    // The fraction is cut, not rounded up to 66 seconds.
    EXPECT_EQ(E::TimeFormatNoHour(65.9f), "01:05");
    // Placeholders are numbered by unit, {0} hours, {1} minutes and {2} seconds, so the
    // seconds-only text uses {2}.
    EXPECT_EQ(E::TimeFormatStr(3660), "1小时1分");
    EXPECT_EQ(E::TimeFormatStr(42), "42秒");

    // 90061 = 86400 + 3600 + 60 + 1, one of each unit.
    TimeData t(90061);
    EXPECT_EQ(t.Day, 1);
    EXPECT_EQ(t.Sec, 1);
    EXPECT_EQ(t.ToSeconds(), 90061);
    TimeData day(86400);
    day.MinusSec();
    // Taking one second from a whole day borrows through every unit: 0 days, 23:59:59.
    EXPECT_EQ(day.ToFormatString(4, false, true), "00:23:59:59");
    TimeData zero(0);
    zero.MinusSec();
    EXPECT_EQ(zero.ToSeconds(), 0);
    // The first argument is how many units are shown, counted up from seconds. The largest one
    // shown absorbs the rest, so 65 seconds stay 65 and 3600 seconds become 60:00.
    EXPECT_EQ(TimeData(65).ToFormatString(1, false, true), "65");
    EXPECT_EQ(TimeData(0).ToFormatString(1, false, true), "00");
    EXPECT_EQ(TimeData(3600).ToFormatString(2, false, true), "60:00");
    EXPECT_EQ(TimeData(93784).ToFormatString(4, false, true), "01:02:03:04");
    EXPECT_EQ(TimeData(7205).ToFormatString(3, false, true), "02:00:05");
    // With the last argument false the zero minutes of 2 h 0 min 5 s are left out; with true they
    // print as 00.
    EXPECT_EQ(TimeData(7205).ToFormatString(3, false, false), "02:05");
    EXPECT_EQ(TimeData(125).ToFormatString(2, true, true), "02分05秒");
}

TEST_F(TextHelpersTest, DurationTextsOfWholeHoursAndMinutes) {
    using E = ExtensionMethods;
    // A zero part is dropped by choosing another text, timeformat2 for whole hours and timeformat3
    // for whole minutes. Zero itself falls through to seconds.
    EXPECT_EQ(E::TimeFormatStr(7200), "2小时");
    EXPECT_EQ(E::TimeFormatStr(120), "2分钟");
    EXPECT_EQ(E::TimeFormatStr(0), "0秒");
    // A negative duration splits into negative parts, and counting it down clears it.
    TimeData past(-61);
    EXPECT_EQ(past.Min, -1);
    EXPECT_EQ(past.Sec, -1);
    EXPECT_EQ(past.ToSeconds(), -61);
    past.MinusSec();
    EXPECT_EQ(past.ToSeconds(), 0);
    EXPECT_EQ(past.Min, 0);
    EXPECT_EQ(past.Sec, 0);
}

// How long ago a moment lies: each bracket ends one second before the next unit, and the
// year reads its word from its own group.
TEST_F(TextHelpersTest, TimeAgoBrackets) {
    auto clock = std::make_shared<engine::VirtualClock>();
    auto prev = engine::SetClock(clock);
    const int64_t now = 1767225600LL;  // a whole server second
    // Main() is one shared manager, so its server time is set here; it takes milliseconds while
    // the brackets count seconds.
    TimerManager::Main().SetServerTime(now * 1000);
    ASSERT_EQ(TimerManager::Main().GetServerSeconds(), int32_t(now));
    // A month counts as 30 days (2592000 s) and a year as 365 (31536000 s). So 31535999 s is still
    // 12 months, since 31535999 / 2592000 is 12 when cut.
    struct Case {
        int64_t ago;
        const char* text;
    } cases[] = {
        {0, "刚刚"},          {59, "刚刚"},         {60, "1分钟前"},      {61, "1分钟前"},
        {3599, "59分钟前"},   {3600, "1小时前"},    {86399, "23小时前"},  {86400, "1天前"},
        {2591999, "29天前"},  {2592000, "1月前"},   {31535999, "12月前"}, {31536000, "1年前"},
        {63072000, "2年前"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ExtensionMethods::TimeGoOverFormat(int32_t(now - c.ago)), c.text) << c.ago << " s ago";
    engine::SetClock(prev);
}

// A countdown reads the real time passed since it was made and never goes below 0.
TEST_F(TextHelpersTest, CountdownAgainstRealTime) {
    auto clock = std::make_shared<engine::VirtualClock>();
    auto prev = engine::SetClock(clock);
    clock->AdvanceReal(100);  // made well after start-up: its start is its own moment, not 0
    TimeCount c(10);
    EXPECT_DOUBLE_EQ(c.GetLeftTime(), 10);
    clock->AdvanceReal(4);
    EXPECT_DOUBLE_EQ(c.GetLeftTime(), 6);
    clock->AdvanceReal(6);
    EXPECT_DOUBLE_EQ(c.GetLeftTime(), 0);
    clock->AdvanceReal(2);  // read 12 s after it was made
    EXPECT_DOUBLE_EQ(c.GetLeftTime(), 0);
    TimeCount fresh(10);
    EXPECT_DOUBLE_EQ(fresh.GetLeftTime(), 10);  // a later countdown does not share the first one's start
    // A negative length starts at 0 as well.
    EXPECT_DOUBLE_EQ(TimeCount(-3).GetLeftTime(), 0);
    engine::SetClock(prev);
}
