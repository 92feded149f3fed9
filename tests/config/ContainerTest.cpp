// Container construction: header, row counts, key kinds and the three duplicate policies, and
// refusal of bad input with the row and field named.
#include <gtest/gtest.h>

#include "Fixture.h"
#include "config/tables/Q_npc.h"
#include "config/tables/T_base_bag_open.h"
#include "config/tables/T_base_daily_task_reward.h"
#include "config/tables/T_base_false_task.h"
#include "config/tables/T_base_general.h"
#include "config/tables/T_base_starability_level.h"
#include "config/tables/T_base_strong_pro.h"
#include "config/tables/T_base_stronger_requirement.h"
#include "config/tables/T_base_transform_point_cost.h"

using config_test::Bytes;
using config_test::Table;

namespace {

// The container is built directly in the caller's object, so row addresses taken from its
// dictionary keep pointing into its own list. The reader dies on return, so a container has to
// take all it needs while it is constructed.
template <class C>
C Build(const Bytes& b) {
    ByteArray a(b.b);
    return C(a);
}

// Gives the refusal's text, or "" when the table is accepted, so a test looking for a fragment
// also fails if nothing was thrown. Other exception types pass through and fail the test.
std::string ErrorOf(const Bytes& b) {
    try {
        Build<T_base_false_taskContainer>(b);
    } catch (const config::ResReadError& e) {
        return e.what();
    }
    return "";
}

// T_base_false_task: ID int, NAME string, SHOW int, DISAPPEAR int, TYPE int, REWARD_INFO string.
Bytes FalseTaskRow(Bytes b, int32_t id, std::string_view name) {
    // Works on a copy of the bytes, so callers must assign the result back to add a row.
    return b.row({id, name, 1, 2, 3, "1,1001,1"});
}

}  // namespace

TEST(Container, HeaderOnlyAndNegativeCountsGiveEmptyTables) {
    auto empty = Build<T_base_bag_openContainer>(Table(7, 0));
    EXPECT_EQ(empty.version, 7);
    EXPECT_TRUE(empty.list.empty());
    EXPECT_TRUE(empty.dict.empty());
    // A negative row count reads as no rows; it is not an error.
    auto negative = Build<T_base_bag_openContainer>(Table(1, -5));
    EXPECT_TRUE(negative.list.empty());
}

TEST(Container, BytesAfterTheLastRowAreIgnored) {
    // The row count decides where reading ends, so the two stray bytes are not taken for the start
    // of another row.
    auto b = Table(2, 1).row({3, 60, 10});
    b.raw({0xDE, 0xAD});
    auto t = Build<T_base_bag_openContainer>(b);
    ASSERT_EQ(t.list.size(), 1u);
    EXPECT_EQ(t.dict.Get("3")->TIME, 60);
}

TEST(Container, LaterRowReplacesButListKeepsBoth) {
    Bytes b = Table(1, 2);
    config_test::Fill(b, Q_npc::Desc(), {{"q_id", 1001}, {"q_map", 2}, {"q_name", std::string("first")}});
    config_test::Fill(b, Q_npc::Desc(), {{"q_id", 1001}, {"q_Interactive", 9}, {"q_name", std::string("")}});
    auto t = Build<Q_npcContainer>(b);
    ASSERT_EQ(t.list.size(), 2u);
    ASSERT_EQ(t.dict.size(), 1u);
    // Compares addresses, not contents: the dictionary answers with the row inside list. Growing
    // the list later could invalidate such a pointer.
    EXPECT_EQ(t.dict.Get("1001"), &t.list[1]);
    EXPECT_EQ(t.list[0].q_name, "first");
    EXPECT_EQ(t.list[0].q_map, 2);
    // Replacement is by whole row: the empty name of the second row stands and is not filled in
    // from "first".
    EXPECT_EQ(t.list[1].q_name, "");
    EXPECT_EQ(t.list[1].q_Interactive, 9);
}

TEST(Container, RepeatedKeyIsAnErrorNamingTheRow) {
    Bytes b = Table(1, 3);
    b = FalseTaskRow(b, 5, "a");
    b = FalseTaskRow(b, 6, "b");
    b = FalseTaskRow(b, 5, "c");
    // Rows are counted from 1, and the error names the row that repeats the key, not the one that
    // first used it.
    EXPECT_EQ(ErrorOf(b), "row 3: repeated key 5");
}

TEST(Container, FirstRowWithAKeyIsKept) {
    auto b = Table(1, 2).row({4, "first", "1"}).row({4, "second", "2"});
    auto t = Build<T_base_stronger_requirementContainer>(b);
    // The second row with key 4 is left out without an error, and this map is looked up by integer
    // where the tables above use text.
    ASSERT_EQ(t.dic.size(), 1u);
    EXPECT_EQ(t.dic.Get(4)->REQUIREMENT, "first");
}

TEST(Container, KeyKinds) {
    // Decimal text keys are looked up by that exact text; text keys compare case-sensitively.
    auto general = Build<T_base_generalContainer>(Table(1, 1).row({"Key", "v", ""}));
    EXPECT_NE(general.dict.Get("Key"), nullptr);
    EXPECT_EQ(general.dict.Get("key"), nullptr);
    auto bag = Build<T_base_bag_openContainer>(Table(1, 1).row({7, 1, 1}));
    EXPECT_NE(bag.dict.Get("7"), nullptr);
    EXPECT_EQ(bag.dict.Get("07"), nullptr);
    // Two columns joined with "_".
    Bytes r = Table(1, 1);
    config_test::Fill(r, T_base_daily_task_reward::Desc(), {{"DAILY_TASK_ID", 12}, {"STAR", 3}});
    auto reward = Build<T_base_daily_task_rewardContainer>(r);
    EXPECT_NE(reward.dict.Get("12_3"), nullptr);
}

TEST(Container, RepeatedPairInANestedMapIsAnError) {
    // T_base_strong_pro rows are filed by (POS, STRONG_LEVEL); a second row of a pair fails.
    auto two = [](int32_t lvl2) {
        Bytes b = Table(1, 2);
        config_test::Fill(b, T_base_strong_pro::Desc(), {{"POS", 1}, {"STRONG_LEVEL", 1}});
        config_test::Fill(b, T_base_strong_pro::Desc(), {{"POS", 1}, {"STRONG_LEVEL", lvl2}});
        return b;
    };
    EXPECT_NO_THROW(Build<T_base_strong_proContainer>(two(2)));
    EXPECT_THROW(Build<T_base_strong_proContainer>(two(1)), config::ResReadError);
}

TEST(Container, ComputedKeys) {
    // TRANSFORM_ID then BUY_NUM with no separator; STAR_ID * 1000 + LEVEL.
    Bytes b = Table(1, 1);
    config_test::Fill(b, T_base_transform_point_cost::Desc(), {{"TRANSFORM_ID", 12}, {"BUY_NUM", 3}});
    auto cost = Build<T_base_transform_point_costContainer>(b);
    EXPECT_NE(cost.dic.Get("123"), nullptr);
    Bytes s = Table(1, 1);
    // 4 * 1000 + 7 = 4007, an integer key, while the one above is text: "12" followed by "3" is
    // "123".
    config_test::Fill(s, T_base_starability_level::Desc(), {{"STAR_ID", 4}, {"LEVEL", 7}});
    auto star = Build<T_base_starability_levelContainer>(s);
    EXPECT_NE(star.dic.Get(4007), nullptr);
}

TEST(Container, BadInputIsRefusedWithRowAndField) {
    struct Case {
        const char* what;
        Bytes bytes;
        const char* fragment;
    };
    Bytes truncated = FalseTaskRow(Table(1, 2), 1, "a");
    // ID is 2 and NAME announces four bytes, but the data ends there.
    truncated.i32(2).i32(4);  // second row cut inside NAME's count
    Bytes longString = Table(1, 1);
    longString.i32(1).i32(10'000'001);
    Bytes negative = Table(1, 1);
    negative.i32(1).i32(-1);
    Bytes badUtf8 = Table(1, 1);
    // The length of 2 is right; 0xC3 opens a two-byte character and 0x28 cannot continue it, so
    // the encoding is what gets refused.
    badUtf8.i32(1).i32(2).raw({0xC3, 0x28});
    std::vector<Case> cases = {
        {"truncated second row", truncated, "row 2: field NAME (2)"},
        {"string count past the cap", longString, "row 1: field NAME (2): 检查下res表结构"},
        {"negative string count", negative, "检查下res表结构"},
        {"invalid UTF-8", badUtf8, "row 1: field NAME (2): string is not valid UTF-8"},
        {"no header", Bytes().raw({0, 0}), "header"},
    };
    // Only a fragment is compared, which leaves the rest of the message free to change.
    for (auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string err = ErrorOf(c.bytes);
        EXPECT_NE(err.find(c.fragment), std::string::npos) << err;
    }
}

TEST(Container, HugeRowCountDoesNotAllocateAhead) {
    // 2^31-1 rows claimed, one present: refused on row 2, without reserving for the claim.
    Bytes b = FalseTaskRow(Table(1, 0x7FFFFFFF), 1, "a");
    // The first row is complete, so the error must come from the second, where the data runs out.
    EXPECT_NE(ErrorOf(b).find("row 2"), std::string::npos);
}
