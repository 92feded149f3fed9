// Durations, number forms, percentages, JSON and quality tables.
#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

#include "common/GameTexts.h"
#include "common/OrderedMap.h"
#include "hotfix/FillSlot.h"
#include "ui/UIUtility.h"

namespace {

class FormatTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The unit words come from this callback, so the expected texts below depend on its short
        // answers and not on a language table. Another group or key yields an empty text.
        common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) -> std::string {
            if (group != "common") return {};
            if (key == "Day") return "D";
            if (key == "Hour") return "H";
            if (key == "Min") return "M";
            if (key == "Second") return "S";
            if (key == "wan") return "万";
            if (key == "yi") return "亿";
            return {};
        });
    }
    // The language callback is global state; without this reset it would stay in force for later
    // tests.
    void TearDown() override { common::GameTexts::SetLanguage(nullptr); }
};

TEST_F(FormatTest, Durations) {
    // The flag shows from one day upwards: with true, 86400 seconds shrink to the day count alone,
    // while with false 90061 = 86400 + 3600 + 60 + 1 spells out all four units. Both values below
    // a day take the colon form.
    EXPECT_EQ(UIUtility::FormatTotalSeconds(86400, true), "1D");
    EXPECT_EQ(UIUtility::FormatTotalSeconds(86399, true), "23:59:59");
    EXPECT_EQ(UIUtility::FormatTotalSeconds(90061, false), "1D01H01M01S");
    EXPECT_EQ(UIUtility::FormatTotalSeconds(3723, false), "01:02:03");
    // Hours are not folded into days here: 360000 / 3600 = 100, so the hour field grows to three
    // digits.
    EXPECT_EQ(UIUtility::FormatTotalSeconds2(360000), "100:00:00");
    EXPECT_EQ(UIUtility::FormatTotalSeconds2(3599), "00:59:59");
    EXPECT_EQ(UIUtility::FormatTotalSeconds3(86400), "1D0H0M");
    EXPECT_EQ(UIUtility::FormatTotalDay(0), "");
    // Units that are zero drop out, here the minutes, and a total of zero leaves an empty text.
    EXPECT_EQ(UIUtility::FormatTotalDay(3601), "1H1S");
    EXPECT_EQ(UIUtility::FormatTotalDay2(59), "0M");
    // 90000 seconds are one day and one hour; this form writes only the hour left over after the
    // day, and keeps a zero minute.
    EXPECT_EQ(UIUtility::FormatTotalDay2(90000), "1H0M");
    EXPECT_EQ(UIUtility::get_time(86400 * 250), "00天");
    EXPECT_EQ(UIUtility::get_time(86400 * 3), "03天");
    EXPECT_EQ(UIUtility::get_time(0), "00:00:00");
    EXPECT_EQ(UIUtility::get_time(7509), "02:05:09");
}

// The one-, two- and three-value forms fill through the shared builder and each takes a fix of
// its own; the four-value form runs as compiled.
TEST_F(FormatTest, TheFormatFormsOfOneToThreeValuesTakeTheirFixes) {
    using Arg = const common::FormatArg&;
    EXPECT_EQ(UIUtility::Format("{0}级", 5), "5级");
    // The shared builder still holds the text of the last call, so its content lasts only until
    // the next formatting call that uses it.
    EXPECT_EQ(UIUtility::sBuilder, "5级");
    EXPECT_EQ(UIUtility::Format("{0}/{1}", 3, std::string("9")), "3/9");
    // The d2 specifier pads 7 to two digits; the other two values go in as their plain text.
    EXPECT_EQ(UIUtility::Format("{0:d2}{1}{2}", 7, "x", 1.5), "07x1.5");
    EXPECT_EQ(UIUtility::Format("{0}{1}{2}{3}", 1, 2, 3, 4), "1234");
    // The slots have different signatures, so filling and calling are wrapped in functions of one
    // type and a single loop can run all three.
    struct Form {
        const char* slot;
        std::function<bool()> fill;
        std::function<std::string()> call;
    };
    const Form forms[] = {
        {"__UIUtility__Format_String_Object_String__Delegate",
         [] { return hotfix::FillSlot<std::string(void*, std::string_view, Arg)>("__UIUtility__Format_String_Object_String__Delegate", [](void*, std::string_view f, Arg a) { return "one " + std::string(f) + a.Text(""); }); },
         [] { return UIUtility::Format("{0}", 8); }},
        {"__UIUtility__Format_String_Object_Object_String__Delegate",
         [] { return hotfix::FillSlot<std::string(void*, std::string_view, Arg, Arg)>("__UIUtility__Format_String_Object_Object_String__Delegate", [](void*, std::string_view f, Arg a, Arg b) { return "two " + std::string(f) + a.Text("") + b.Text(""); }); },
         [] { return UIUtility::Format("{0}", 8, "b"); }},
        {"__UIUtility__Format_String_Object_Object_Object_String__Delegate",
         [] { return hotfix::FillSlot<std::string(void*, std::string_view, Arg, Arg, Arg)>("__UIUtility__Format_String_Object_Object_Object_String__Delegate", [](void*, std::string_view f, Arg a, Arg, Arg c) { return "three " + std::string(f) + a.Text("") + c.Text(""); }); },
         [] { return UIUtility::Format("{0}", 8, "b", 2); }},
    };
    // A replacement receives the format text unfilled, which is why "{0}" survives in the results.
    // The third one leaves out its middle value "b", giving 8 followed by 2.
    const char* expected[] = {"one {0}8", "two {0}8b", "three {0}82"};
    for (size_t i = 0; i < std::size(forms); ++i) {
        SCOPED_TRACE(forms[i].slot);
        // Stopping here when the slot does not take the function keeps the next check from
        // comparing built-in output with the replacement's text.
        ASSERT_TRUE(forms[i].fill());
        EXPECT_EQ(forms[i].call(), expected[i]);
        EXPECT_EQ(UIUtility::Format("{0}{1}{2}{3}", 1, 2, 3, 4), "1234") << "the four-value form has no slot";
        // Slots are global, so each one is emptied before the next form is tried; otherwise a
        // replacement would leak into later formatting.
        hotfix::ClearSlot(forms[i].slot);
    }
}

TEST_F(FormatTest, NumberForms) {
    // Text and whole number part ways at exactly ten thousand with no decimals: the text "10000"
    // comes back as it is, the integer becomes "1万".
    EXPECT_EQ(UIUtility::FormatNum(std::string_view("10000"), 0), "10000");
    EXPECT_EQ(UIUtility::FormatNum(int32_t(10000), 0), "1万");
    // 123456789 / 100000000 = 1.23456789, cut to the two decimals asked for.
    EXPECT_EQ(UIUtility::FormatNum(int32_t(123456789), 2), "1.23亿");
    EXPECT_EQ(UIUtility::FormatNum(int32_t(123456789), 0), "1亿");
    // Text that is no number is handed back unchanged, and so is the negative amount below.
    EXPECT_EQ(UIUtility::FormatNum(std::string_view("abc"), 2), "abc");
    EXPECT_EQ(UIUtility::FormatNum(std::string_view("15000"), 1), "1.5万");
    EXPECT_EQ(UIUtility::FormatNum(int32_t(-50000), 0), "-50000");
    // This form stays with ten-thousands even above a hundred million, and cuts instead of
    // rounding: 12345678.9012 gives 12345678.
    EXPECT_EQ(UIUtility::FormatNum2(int64_t(123456789012), 0), "12345678万");
    EXPECT_EQ(UIUtility::NumToTenThousand(9999), "9999");
    EXPECT_EQ(UIUtility::NumToTenThousand(10000), "1W");
    EXPECT_EQ(UIUtility::NumToPercentage(25, 100), "25%");
    // At most two decimals show here, and a whole percentage such as 25 carries none.
    EXPECT_EQ(UIUtility::NumToPercentage(1, 3), "33.33%");
    EXPECT_EQ(UIUtility::GetSuitBagItemNum(9999), "9999");
    EXPECT_EQ(UIUtility::GetSuitBagItemNum(10000), "1万");
    EXPECT_EQ(UIUtility::GetSuitBagItemNum(15000), "1.5万");
    EXPECT_EQ(UIUtility::GetSuitBagItemNum(123456789), "1.2亿");
    EXPECT_EQ(UIUtility::ConvertToSpecNum("305", "x"), "(x3)(x0)(x5)");
    // The minus sign gets a piece of its own, placed after the prefix like a digit.
    EXPECT_EQ(UIUtility::GetHeadWord(-12, "sq"), "(sq-)(sq1)(sq2)");
    // The two ASCII letters count 1 each and the Chinese character 2, so the sum is 4; this is
    // neither the character count of 3 nor the UTF-8 length of 5.
    EXPECT_EQ(UIUtility::mbcs_length("ab中"), 4);
    // With too few values the remaining "%s" stays in the text; with too many, as in the last
    // check, the surplus is ignored.
    EXPECT_EQ(UIUtility::GetPrintfString("%s/%s", {"3"}), "3/%s");
    // Each element takes the first "%s" still in the text, also one the element before brought in.
    EXPECT_EQ(UIUtility::GetPrintfString("%s-%s", {"a%s", "b"}), "ab-%s");
    EXPECT_EQ(UIUtility::GetPrintfString("%s", {"x", "y"}), "x");
}

// White space at the ends is any blank the runtime counts as one, not ASCII only; blanks inside
// the text and other characters at the ends stay.
TEST_F(FormatTest, GarbageFreeStringTrimsEveryBlankAtTheEnds) {
    const struct {
        const char* in;
        const char* out;
    } cases[] = {
        {"  ab c\t\r\n", "ab c"},
        {"\u3000\u3000名字\u3000", "名字"},        // full-width (ideographic) space
        {"\u00a0x\u00a0", "x"},                    // no-break space
        {"\u2003y\u2028\u0085", "y"},             // em space, line separator, next line
        {"\u3000a\u3000b\u3000", "a\u3000b"},
        {"\u200bz", "\u200bz"},                    // a zero-width space is no white space
        {"\u3000 \t", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(UIUtility::GarbageFreeString(c.in), c.out) << c.in;
}

TEST_F(FormatTest, JsonEscapesKeysAndValues) {
    // A null map and an empty one give the same empty object, so a caller need not tell them
    // apart.
    EXPECT_EQ(UIUtility::ConvertToJSON(nullptr), "{}");
    common::OrderedMap<std::string, std::string> m;
    EXPECT_EQ(UIUtility::ConvertToJSON(&m), "{}");
    m.Set("roleName", "a\"b");
    m.Set("server", "一区");
    // Entries come out in the order they were set; the quote gains a backslash while the Chinese
    // text stays as it is.
    EXPECT_EQ(UIUtility::ConvertToJSON(&m), "{\"roleName\":\"a\\\"b\",\"server\":\"一区\"}");
}

TEST_F(FormatTest, NameCheck) {
    const std::string ten = "一二三四五六七八九十";
    // The results are 100 for an accepted name, 1 for one over the limit, 2 for a forbidden
    // character and 0 for an empty name or a limit of zero.
    struct Case {
        std::string name;
        uint32_t limit, tp;
        int32_t result;
    };
    // Ten of these characters take 30 bytes in UTF-8 and eleven take 33, so the limit of 32 falls
    // between them. Type 1 turns down Cyrillic and kana, type 0 lets Cyrillic pass but still
    // refuses "@".
    const Case cases[] = {
        {ten, 32, 1, 100},        {ten + "一", 32, 1, 1}, {"a@b", 32, 0, 2},   {"a，b", 32, 1, 2},
        {"a-b", 32, 1, 100},      {"abc123", 32, 1, 100}, {"Жук", 32, 1, 2},   {"Жук", 32, 0, 100},
        {"かな", 32, 1, 2},        {"abc", 0, 1, 0},       {"", 32, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UIUtility::verify(c.name, c.limit, c.tp), c.result);
    }
}

// The name check measures a name as the bit-array codec packs it, so a fix of the codec's size
// reaches the check.
TEST_F(FormatTest, TheNameCheckMeasuresANameAsTheBitArrayCodecPacksIt) {
    constexpr const char* kSize = "__NetSocket_BitsArray__get_byte_size_UInt32__Delegate";
    EXPECT_EQ(UIUtility::verify("abc", 4, 1), 100);
    ASSERT_TRUE(hotfix::FillSlot<uint32_t(void*)>(kSize, [](void*) { return 5u; }));
    // The result is stored first so that the slot is empty again before anything is checked.
    const int32_t patched = UIUtility::verify("abc", 4, 1);
    hotfix::ClearSlot(kSize);
    EXPECT_EQ(patched, 1) << "a size of 5 does not fit a limit of 4";
}

TEST_F(FormatTest, QualityTables) {
    // Reaching the second number is enough for green; one below it gives red.
    EXPECT_EQ(UIUtility::GetColor(5, 5), "[198F4E]");
    EXPECT_EQ(UIUtility::GetColor(4, 5), "[E74444]");
    // Qualities 0 and 8 lie just outside this table and give an empty text, whereas the FuYin
    // names below have an entry for 8 and none for 2.
    EXPECT_EQ(UIUtility::GetItemColorbyQual(0), "");
    EXPECT_EQ(UIUtility::GetItemColorbyQual(8), "");
    EXPECT_EQ(UIUtility::GetItemColorbyQual(1), "[FFFFFF]");
    EXPECT_EQ(UIUtility::GetChatItemColorbyQual(1), "[a1a1a1]");
    EXPECT_EQ(UIUtility::GetItemQualBgColorName(7), "白");
    EXPECT_EQ(UIUtility::GetItemQualColorName(7), "粉色");
    EXPECT_EQ(UIUtility::GetItemQualFuYinColorName(2), "");
    EXPECT_EQ(UIUtility::GetItemQualFuYinColorName(8), "园彩");
    EXPECT_EQ(UIUtility::GetItemQualFont("金"), "白");
    EXPECT_EQ(UIUtility::GetItemQualFont("蓝"), "[0087FA]");
    EXPECT_EQ(UIUtility::GetPartnerColorByStar(10), "");
    EXPECT_EQ(UIUtility::GetPartnerColorByStar(4), "[eaa500]");
    EXPECT_TRUE(UIUtility::GetItemDebris(9300));
    EXPECT_TRUE(UIUtility::GetItemDebris(13016));
    EXPECT_FALSE(UIUtility::GetItemDebris(9500));
    // Five digits or a non-hex letter give no colour at all instead of a partly read one. Eight
    // digits are accepted too, and the first pair is red: 0xD4 = 212, and 212 / 255 is about 0.83.
    EXPECT_FALSE(UIUtility::HexToColor("D42B0").has_value());
    EXPECT_FALSE(UIUtility::HexToColor("G42B09").has_value());
    EXPECT_FLOAT_EQ(UIUtility::HexToColor("D42B09FF")->r, float(0xD4) / 255.0f);
}

TEST_F(FormatTest, AttributeTextsAndLists) {
    // Only groups of exactly two fields count, and the first value of a repeated key stays: key 1
    // keeps 100, the empty group and "3,5,6" drop out, and two entries remain.
    auto a = UIUtility::GetAtt("1,100;1,200;;3,5,6;2,7.5");
    ASSERT_EQ(a.size(), 2u);
    EXPECT_FLOAT_EQ(*a.Find(1), 100);
    EXPECT_FLOAT_EQ(*a.Find(2), 7.5f);
    // A key that does not read as a number costs only its own group.
    auto bad = UIUtility::GetAtt("x,1;4,2");
    EXPECT_EQ(bad.size(), 1u);
    // The key is the group's position, not its first field, which is not even read as a number.
    // The empty group in the middle still uses up position 1, and the two numbers are stored in
    // reverse order.
    auto three = UIUtility::GetAttByThreeGroup("a,1,2;;x,3,4");
    ASSERT_EQ(three.size(), 2u);
    EXPECT_EQ(*three.Find(0), (std::vector<int32_t>{2, 1}));
    EXPECT_EQ(*three.Find(2), (std::vector<int32_t>{4, 3}));
    UIUtility::AttMap cur, next;
    cur.Set(1, 10);
    cur.Set(2, 5);
    next.Set(1, 15);
    next.Set(3, 7);
    // The second map decides which keys appear: 15 - 10 = 5 for key 1, key 3 keeps its 7 because
    // the first map lacks it, and key 2 is dropped. Both results are held by reference, so this
    // one is read in full before the second call.
    const auto& minus = UIUtility::GetFinalAtt(&cur, &next, true);
    EXPECT_EQ(minus.size(), 2u);
    EXPECT_FLOAT_EQ(*minus.Find(1), 5);
    EXPECT_FLOAT_EQ(*minus.Find(3), 7);
    const auto& plus = UIUtility::GetFinalAtt(&cur, &next, false);
    EXPECT_FLOAT_EQ(*plus.Find(1), 25);
    EXPECT_FALSE(plus.ContainsKey(2));
}

TEST_F(FormatTest, DirectSortIsStableHighestFirst) {
    // Two entries share the key 3; "b" must stay ahead of "c", which an unstable sort would not
    // guarantee.
    std::vector<std::pair<int, char>> v = {{1, 'a'}, {3, 'b'}, {3, 'c'}, {2, 'd'}};
    UIUtility::DirectSortNoParam(v, [](const std::pair<int, char>& p) { return p.first; });
    EXPECT_EQ(v, (std::vector<std::pair<int, char>>{{3, 'b'}, {3, 'c'}, {2, 'd'}, {1, 'a'}}));
}

}  // namespace
