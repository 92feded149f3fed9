// General values, constants, rewards and resource lists.
#include <gtest/gtest.h>

#include <stdexcept>

#include "TableFixture.h"
#include "config/ConfigTextForms.h"
#include "config/GeneralValues.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_resourceslist.h"
#include "engine/Log.h"

using config::ConfigTextForms;
using config::GeneralValues;
using namespace config_tables_test;

namespace {

// Checks what lookups give for stored keys, missing keys, empty values and text that is not a
// number, and how delimited cells are split. The fixture fills three small tables before each of
// its tests, and the GeneralValues getters read them from that shared store. The reward and
// resource tests instead build a container straight from CSV text, and the last test parses
// strings without a table.
class GeneralValuesTest : public StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        // XpMaxValue occurs twice so that a lookup shows which row wins. The key "empty" has a row
        // but no value, and the quotes keep "3,,7" together as one cell.
        Store<T_base_general>("generalContainer",
                              "KEY,VALUE\n"
                              "XpMaxValue,250\n"
                              "empty,\n"
                              "word,abc\n"
                              "flyspeed,1.5\n"
                              "OpenInlandPost,True\n"
                              "lower,true\n"
                              "ids,\"3,,7\"\n"
                              "XpMaxValue,300\n");
        Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE\n1401,12\n");
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n52,\"101,102\"\n1,text\n");
    }
};

TEST_F(GeneralValuesTest, IntValueMissesAndLastRowWins) {
    EXPECT_EQ(GeneralValues::GetIntValue("XpMaxValue"), 300);
    EXPECT_EQ(GeneralValues::GetIntValue("absent"), -1);
    EXPECT_EQ(GeneralValues::GetIntValue("empty"), -1);
    // Text that is not a number throws here, while a missing key and an empty value both give -1.
    // A caller cannot tell those two apart by the result.
    EXPECT_THROW(GeneralValues::GetIntValue("word"), std::invalid_argument);
    EXPECT_EQ(GeneralValues::GetIntValue("xpmaxvalue"), -1) << "keys compare case-sensitively";
}

TEST_F(GeneralValuesTest, TolerantTypedGetters) {
    // The capture has to exist before the getters run, because the last check reads what they
    // logged.
    engine::LogCapture log;
    EXPECT_EQ(GeneralValues::TryGetInt("XpMaxValue"), 300);
    EXPECT_EQ(GeneralValues::TryGetInt("empty"), std::nullopt);
    EXPECT_EQ(GeneralValues::TryGetInt("word"), std::nullopt);
    EXPECT_FLOAT_EQ(GeneralValues::GetFloatValue("flyspeed"), 1.5f);
    // The second argument is the fallback for a value that does not parse. Without one the
    // fallback is -1, as the absent key shows.
    EXPECT_FLOAT_EQ(GeneralValues::GetFloatValue("word", 2.0f), 2.0f);
    EXPECT_FLOAT_EQ(GeneralValues::GetFloatValue("absent"), -1.0f);
    EXPECT_FALSE(log.Lines().empty()) << "a value that is not a number is logged";
}

TEST_F(GeneralValuesTest, StringsSwitchesAndLists) {
    EXPECT_EQ(GeneralValues::GetStringValue("word"), "abc");
    EXPECT_EQ(GeneralValues::GetStringValue("absent"), "");
    EXPECT_TRUE(GeneralValues::Has("empty"));
    EXPECT_FALSE(GeneralValues::Has("absent"));
    EXPECT_TRUE(GeneralValues::GetBoolValue("OpenInlandPost"));
    // The stored text is "true". Only the capitalised "True" of the two spellings counts as set,
    // and a missing key reads as false.
    EXPECT_FALSE(GeneralValues::GetBoolValue("lower"));
    EXPECT_FALSE(GeneralValues::GetBoolValue("absent"));
    EXPECT_EQ(GeneralValues::GetStringList("ids"), (std::vector<std::string>{"3", "", "7"}));
    // The empty middle piece becomes 0 instead of being dropped, so each number keeps the position
    // it has in the string list.
    EXPECT_EQ(GeneralValues::GetIntList("ids"), (std::vector<int32_t>{3, 0, 7}));
    EXPECT_TRUE(GeneralValues::GetIntList("absent").empty());
    // An empty value still splits into one empty piece, unlike the absent key above, whose list
    // has no elements.
    EXPECT_EQ(GeneralValues::GetStringList("empty"), (std::vector<std::string>{""}));
}

TEST_F(GeneralValuesTest, Constants) {
    EXPECT_EQ(GeneralValues::GetCommonConstant(1401), 12);
    EXPECT_EQ(GeneralValues::GetCommonConstant(1402), 0);
    EXPECT_EQ(GeneralValues::GetCommonConstantExt(1), "text");
    EXPECT_EQ(GeneralValues::GetCommonConstantExt(2), "");
    // GetCommonConstantExt gives an empty text for a missing id, so this is the check that tells
    // whether the row exists.
    EXPECT_FALSE(GeneralValues::HasCommonConstantExt(2));
    EXPECT_EQ(GeneralValues::GetCommonConstantExtIntList(52), (std::vector<int32_t>{101, 102}));
    EXPECT_TRUE(GeneralValues::GetCommonConstantExtIntList(53).empty());
}

TEST(GeneralValuesUnloaded, EveryGetterMisses) {
    // This test does not use the fixture, so it clears the tables itself before asking for
    // anything.
    LoadConfigManager::ResetTables();
    EXPECT_EQ(GeneralValues::GetIntValue("XpMaxValue"), -1);
    EXPECT_EQ(GeneralValues::GetStringValue("XpMaxValue"), "");
    EXPECT_EQ(GeneralValues::GetCommonConstant(1), 0);
    EXPECT_EQ(GeneralValues::GetCommonConstantExt(1), "");
}

TEST(CommonReward, FirstRowByScanLastRowInMaps) {
    // Id 5 has two rows. GetReward returns the first, while dict and reqdict are keyed and end up
    // with the last, so the two ways of looking up disagree on purpose here.
    auto c = Build<T_base_common_rewardContainer, T_base_common_reward>(
        "REWARD_ID,REQUIREMENT_STR,CONTENT\n"
        "5,\"1,,2\",first\n"
        "6,,other\n"
        "5,9,second\n");
    ASSERT_NE(c->GetReward(5), nullptr);
    EXPECT_EQ(c->GetReward(5)->CONTENT, "first");
    EXPECT_EQ(c->dict.Get("5")->CONTENT, "second");
    EXPECT_EQ(c->GetReward(7), nullptr);
    ASSERT_NE(c->reqdict.Find(5), nullptr);
    // The later row replaces the whole list: the pieces of "1,,2" are gone and only "9" remains.
    EXPECT_EQ(*c->reqdict.Find(5), (std::vector<std::string>{"9"}));
    EXPECT_EQ(*c->reqdict.Find(6), (std::vector<std::string>{""}));
    EXPECT_EQ(c->reqdict.Keys(), (std::vector<int32_t>{5, 6})) << "a replaced key keeps its place";
    EXPECT_EQ(c->reqdict.Find(7), nullptr);
}

TEST(ResourcesList, EmptyListTextGivesOneEmptyName) {
    auto c = Build<T_base_resourceslistContainer, T_base_resourceslist>(
        "NAME,UIDependName,SCENE_DependName\n"
        "BagPanel,,\"a,b\"\n");
    const T_base_resourceslist* row = c->dict.Get("BagPanel");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->UIDependName, (std::vector<std::string>{""}));
    EXPECT_EQ(row->SCENE_DependName, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(c->dict.Get("Other"), nullptr);
}

// One input text with its expected number of entries, the numbers of its first entry, and the pair
// made from each entry.
struct FormCase {
    const char* text;
    size_t entries;
    std::vector<int32_t> firstNumbers;
    std::vector<ConfigTextForms::Pair> pairs;
};

TEST(ConfigTextForms, EntryListsKeepEmptyPieces) {
    // A pair takes the first two numbers of an entry and ignores the rest, so "7,x,9" gives 7 and
    // 0. An entry with fewer than two parts gives 0 and 0, so the lone "3" does not survive in the
    // pairs.
    const FormCase cases[] = {
        {"1001,5;1002,10", 2, {1001, 5}, {{1001, 5}, {1002, 10}}},
        {"", 1, {0}, {{0, 0}}},
        {"1,2;;3", 3, {1, 2}, {{1, 2}, {0, 0}, {0, 0}}},
        {"7,x,9;", 2, {7, 0, 9}, {{7, 0}, {0, 0}}},
    };
    for (const FormCase& c : cases) {
        SCOPED_TRACE(c.text);
        auto numbers = ConfigTextForms::NumberForm(c.text);
        auto texts = ConfigTextForms::TextForm(c.text);
        ASSERT_EQ(numbers.size(), c.entries);
        ASSERT_EQ(texts.size(), c.entries);
        EXPECT_EQ(numbers[0].data, c.firstNumbers);
        EXPECT_EQ(numbers.back().index, static_cast<int32_t>(c.entries - 1));
        // The index means different things in the two forms. A number entry holds its position in
        // the list, while a text entry holds its count of pieces: for "1001,5;1002,10" the last
        // number entry has 1 and the first text entry has 2.
        EXPECT_EQ(texts[0].index, static_cast<int32_t>(texts[0].dataStr.size()));
        EXPECT_TRUE(texts[0].data.empty());
        EXPECT_EQ(ConfigTextForms::PairArray(c.text), c.pairs);
    }
    auto middle = ConfigTextForms::TextForm("1,2;;3");
    EXPECT_EQ(middle[1].dataStr, (std::vector<std::string>{""}));
    EXPECT_EQ(middle[1].index, 1);
}

}  // namespace
