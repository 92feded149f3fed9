/*
 * Fixes the rules for turning text into numbers and back with tables of input and expected result.
 * NumberFormat parses, formats and rounds, WrapInt does 32-bit arithmetic that wraps, and
 * StringFormat fills numbered items in a text. Text that cannot be parsed gives nullopt, while a
 * bad format item stays in the text and logs an error.
 */
#include <gtest/gtest.h>

#include "common/NumberFormat.h"
#include "common/StringFormat.h"
#include "common/WrapInt.h"
#include "engine/Log.h"

using common::NumberFormat;
using common::StringFormat;

TEST(NumberFormatTest, ParsesIntegersLikeTheRuntime) {
    struct Case {
        const char* text;
        std::optional<int32_t> value;
    } cases[] = {
        {"12", 12}, {"+12", 12}, {"  12 ", 12}, {"-12", -12}, {"\t7\n", 7},
        {"12.5", std::nullopt}, {"1,000", std::nullopt}, {"", std::nullopt}, {" ", std::nullopt},
        {"2147483648", std::nullopt}, {"-2147483648", INT32_MIN}, {"2147483647", INT32_MAX},
        {"1 2", std::nullopt}, {"+", std::nullopt}, {"0x10", std::nullopt}, {"99999999999999999999999", std::nullopt},
    };
    // Outer white space and one leading sign are accepted. Commas, decimals, hex prefixes and
    // inner spaces are refused, and so is a value out of range: 2147483647 parses, 2147483648
    // gives nullopt.
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::ParseInt32(c.text), c.value) << c.text;
    EXPECT_EQ(NumberFormat::ParseUInt32("-1"), std::nullopt);
    // A minus sign is accepted for an unsigned number as long as the value is zero.
    EXPECT_EQ(NumberFormat::ParseUInt32("-0"), 0u);
    EXPECT_EQ(NumberFormat::ParseUInt32("4294967295"), 4294967295u);
    EXPECT_EQ(NumberFormat::ParseUInt32("4294967296"), std::nullopt);
}

TEST(NumberFormatTest, ParsesFloatsWithGroupsAndExponents) {
    struct Case {
        const char* text;
        std::optional<double> value;
    } cases[] = {
        {"1.5", 1.5}, {"1,000", 1000.0}, {" -2.25 ", -2.25}, {".5", 0.5}, {"5.", 5.0}, {"1e3", 1000.0},
        {"1.5E-2", 0.015}, {"abc", std::nullopt}, {"", std::nullopt}, {"1e", std::nullopt},
        {",5", std::nullopt}, {"1.2.3", std::nullopt}, {"1e999", std::nullopt}, {"+-1", std::nullopt},
    };
    // Commas between digits are skipped, but one in front is refused. An exponent needs digits,
    // and a result too large for a double gives nullopt, not infinity.
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::ParseDouble(c.text), c.value) << c.text;
    // 1e39 fits a double but exceeds the float maximum of about 3.4e38.
    EXPECT_EQ(NumberFormat::ParseFloat("1e39"), std::nullopt);
    EXPECT_EQ(NumberFormat::ParseFloat("0.1"), 0.1f);
}

TEST(NumberFormatTest, FormatsStandardAndCustomPatterns) {
    struct Case {
        double v;
        const char* pattern;
        const char* text;
    } cases[] = {
        {1.005, "F2", "1.01"},  // 15 significant digits first, then half away from zero
        {2.5, "F0", "3"},      {-2.5, "F0", "-3"},   {0.125, "F2", "0.13"}, {1234.5, "N1", "1,234.5"},
        {-0.001, "F2", "0.00"}, {1.5, "0.##", "1.5"}, {1.0, "0.##", "1"},   {1.256, "0.##", "1.26"},
        {0.5, "#.##", ".5"},   {1234567.0, "#,##0", "1,234,567"},          {5, "00", "05"},
        {0.256, "0%", "26%"},  {1.0, "0.00", "1.00"}, {12345.678, "#,##0.00", "12,345.68"},
        {-3.5, "0.#", "-3.5"}, {1e15, "", "1E+15"},    {123456789012345.0, "", "123456789012345"},
        {0.0001, "", "0.0001"}, {0.00001, "", "1E-05"}, {0.1 + 0.2, "", "0.3"}, {1.5, "E2", "1.50E+000"},
        {0.125, "P1", "12.5 %"},
    };
    // 1.005 is stored slightly below that value, so rounding the stored number directly would give
    // 1.00; going through 15 digits first gives 1.01. An empty pattern switches to an exponent
    // once the integer part needs 16 digits, so 1e15 prints as 1E+15. A negative value that rounds
    // to zero loses its sign.
    for (const auto& c : cases) EXPECT_EQ(NumberFormat::Format(c.v, c.pattern), c.text) << c.v << " " << c.pattern;
    EXPECT_EQ(NumberFormat::ToString(0.1f), "0.1");
    // A float prints with 7 significant digits, where a double gets 15.
    EXPECT_EQ(NumberFormat::ToString(1.0f / 3.0f), "0.3333333");
    EXPECT_EQ(NumberFormat::Format(int64_t(5), "d2"), "05");
    // The width counts digits and not the sign, so -5 becomes -005.
    EXPECT_EQ(NumberFormat::Format(int64_t(-5), "D3"), "-005");
    EXPECT_EQ(NumberFormat::Format(int64_t(7), "0#"), "07");
    EXPECT_EQ(NumberFormat::Format(int64_t(255), "X4"), "00FF");
    // A negative value prints in its 32-bit form, eight digits here although the argument has 64
    // bits.
    EXPECT_EQ(NumberFormat::Format(int64_t(-1), "x"), "ffffffff");
}

TEST(NumberFormatTest, RoundsHalfToEven) {
    // Ties go to the even neighbour, unlike Format, where 2.5 with "F0" gives 3.
    EXPECT_EQ(NumberFormat::Round(2.5), 2.0);
    EXPECT_EQ(NumberFormat::Round(3.5), 4.0);
    EXPECT_EQ(NumberFormat::Round(-2.5), -2.0);
    EXPECT_EQ(NumberFormat::RoundToInt(0.5f), 0);
    EXPECT_EQ(NumberFormat::RoundToInt(1.5f), 2);
    // A value that does not fit 32 bits gives INT32_MIN.
    EXPECT_EQ(NumberFormat::RoundToInt(1e20f), INT32_MIN);
    EXPECT_DOUBLE_EQ(NumberFormat::Round(1.25, 1), 1.2);
}

TEST(NumberFormatTest, WrapsLikeUncheckedIntegers) {
    EXPECT_EQ(common::WrapInt::Add(INT32_MAX, 1), INT32_MIN);
    EXPECT_EQ(common::WrapInt::Mul(65536, 65536), 0);
    // The true quotient, 2147483648, does not fit, and the plain C++ division would be undefined,
    // so the result has to wrap.
    EXPECT_EQ(common::WrapInt::Div(INT32_MIN, -1), INT32_MIN);
    // Keeps the low 32 bits: 2^32 + 5 becomes 5.
    EXPECT_EQ(common::WrapInt::ToInt32(int64_t(1) << 32 | 5), 5);
    EXPECT_EQ(common::WrapInt::CastToInt32(-1.9), -1);
    EXPECT_EQ(common::WrapInt::CastToInt32(std::nan("")), INT32_MIN);
}

TEST(StringFormatTest, FillsCompositeItems) {
    EXPECT_EQ(StringFormat::Format("{0}:{1:d2}", 3, 7), "3:07");
    EXPECT_EQ(StringFormat::Format("{0:0#}:{1:0#}", 9, 45), "09:45");
    // Doubled braces stand for one literal brace, so the text reads as a brace, item 0 and a
    // closing brace.
    EXPECT_EQ(StringFormat::Format("{{{0}}}", "x"), "{x}");
    // A positive width pads on the left and a negative one on the right.
    EXPECT_EQ(StringFormat::Format("[{0,4}|{0,-4}]", 7), "[   7|7   ]");
    EXPECT_EQ(StringFormat::Format("{0} {1}", true, 1.5f), "True 1.5");
    EXPECT_EQ(StringFormat::Format("{0:F1}", 2.25), "2.3");
}

TEST(StringFormatTest, BadItemsStayInTheTextAndAreLogged) {
    engine::LogCapture cap;
    // One bad item does not stop the rest: {1} has no argument and stays, while {0} after it is
    // still filled.
    EXPECT_EQ(StringFormat::Format("a {1} b {0}", "x"), "a {1} b x");
    EXPECT_EQ(StringFormat::Format("a {x} b", "x"), "a {x} b");
    EXPECT_EQ(StringFormat::Format("a {0", "x"), "a {0");
    EXPECT_EQ(cap.Count(engine::LogLevel::Error), 3u);
}

// The check callers ask before formatting agrees with what fills without an error, and refuses
// the whole text for any one bad item.
TEST(StringFormatTest, FormatsTellsWhetherATextFillsWithTheGivenArguments) {
    struct Case {
        const char* format;
        size_t argc;
        bool fits;
    };
    // An index must be below argc, so {1} needs two arguments. Doubled braces need none; a lone
    // brace, a name, a space or an index too large to hold makes the whole text unfit.
    const Case cases[] = {
        {"plain", 0, true},           {"{0}", 1, true},           {"{0}", 0, false},
        {"{0}…{1}", 1, false},        {"{0}…{1}", 2, true},       {"{{0}} }}", 0, true},
        {"{0:d2}", 1, true},          {"{0,-3}", 1, true},        {"{0,x}", 1, false},
        {"a}b", 1, false},            {"a{", 1, false},           {"{0{1}", 2, false},
        {"{x}", 1, false},            {"{ 0}", 1, false},         {"{}", 1, false},
        {"{9999999999}", 1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StringFormat::Formats(c.format, c.argc), c.fits) << c.format << " with " << c.argc;
        // Format below gets two arguments whatever argc says; the fitting cases use no index above
        // 1, and a surplus argument logs no error.
        if (!c.fits || c.argc == 0) continue;
        engine::LogCapture cap;
        (void)StringFormat::Format(c.format, 1, 2);
        EXPECT_EQ(cap.Count(engine::LogLevel::Error), 0u) << c.format << " fits, so it fills cleanly";
    }
}
