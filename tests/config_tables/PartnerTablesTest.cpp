// Partner cost lists, gene levels by skill count, and the partner levels' parsed texts and
// next-skill lookup.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_partner.h"
#include "config/tables/T_base_partner_genlvl.h"
#include "config/tables/T_base_partner_pro.h"
#include "engine/Log.h"

using namespace config_tables_test;

namespace {

// Turns a parsed list into plain nested texts for comparing. Null and a list without entries both
// give an empty result, so tests that must tell them apart compare the pointer itself.
std::vector<std::vector<std::string>> Texts(const std::vector<ConfigStringDataBase>* list) {
    std::vector<std::vector<std::string>> out;
    if (list)
        for (const auto& d : *list) out.push_back(d.dataStr);
    return out;
}

// An empty COST_ITEM still gives partner 2 a list, with one empty entry; null means that the
// partner has no row. The empty piece in "1,2;;3" is kept too.
TEST(Partner, CostListsByIdAndRepeatedIdFailsTheLoad) {
    auto c = Build<T_base_partnerContainer, T_base_partner>(
        "PARTNER_ID,COST_ITEM\n1,\"1001,5;1002,10\"\n2,\n3,\"1,2;;3\"\n");
    EXPECT_EQ(c->GetPatnerData(2)->PARTNER_ID, 2);
    EXPECT_EQ(c->GetPatnerData(4), nullptr);
    EXPECT_EQ(Texts(c->GetCostItem(1)), (std::vector<std::vector<std::string>>{{"1001", "5"}, {"1002", "10"}}));
    EXPECT_EQ(Texts(c->GetCostItem(2)), (std::vector<std::vector<std::string>>{{""}}));
    EXPECT_EQ(Texts(c->GetCostItem(3)), (std::vector<std::vector<std::string>>{{"1", "2"}, {""}, {"3"}}));
    // index is the number of parts, 2 for "1001,5", although this is entry 0.
    EXPECT_EQ((*c->GetCostItem(1))[0].index, 2);
    EXPECT_EQ(c->GetCostItem(4), nullptr);
    EXPECT_EQ(c->GetCostItem(1), c->CostItem.Find(1)) << "the stored list, not a copy";
    EXPECT_THROW((Build<T_base_partnerContainer, T_base_partner>("PARTNER_ID\n1\n1\n")), std::exception);
}

// dicRe leads from a skill count to the level of the last row with that count. For count 1 the
// rows give level 1 and then 4, so 4 stays.
TEST(PartnerGenlvl, LastLevelOfASkillCount) {
    auto c = Build<T_base_partner_genlvlContainer, T_base_partner_genlvl>(
        "LEVEL,SKILL_NUM\n1,1\n2,2\n3,2\n4,1\n");
    EXPECT_EQ(c->dicRe.Keys(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(*c->dicRe.Find(1), 4);
    EXPECT_EQ(*c->dicRe.Find(2), 3);
    EXPECT_EQ(c->dicRe.Find(3), nullptr);
    EXPECT_THROW((Build<T_base_partner_genlvlContainer, T_base_partner_genlvl>("LEVEL\n1\n1\n")), std::exception);
}

// Row 6 repeats partner 7 at level 2, row 2 has an empty PARTNER_PRO, partner 7 has no level 4,
// and levels 1 and 3 teach no skill. Both tests below depend on these gaps.
constexpr const char* kLevels =
    "ID,PARTNER_ID,LEVEL,COST_ITEM,PARTNER_PRO,PRO,LEARN_SKILL\n"
    "1,7,1,\"1001,5\",\"5,120;6,1,9;1,44\",\"1,100\",\n"
    "2,7,2,,,\"2,50;\",\"301,302\"\n"
    "3,7,3,,\"8,9\",,\n"
    "4,7,5,,1,,\"305\"\n"
    "5,8,1,,1,,\"401\"\n"
    "6,7,2,,1,\"3,3\",\"999\"\n";

// Rows are kept by partner and then level. Row 6 stays in list, which has six rows, but the pair
// (7, 2) goes on leading to row 2.
TEST(PartnerPro, FirstRowOfAPairAndParsedTexts) {
    engine::LogCapture log;
    auto c = Build<T_base_partner_proContainer, T_base_partner_pro>(kLevels);
    ASSERT_EQ(c->list.size(), 6u);
    EXPECT_EQ(c->dict.Find(7)->Keys(), (std::vector<int32_t>{1, 2, 3, 5}));
    EXPECT_EQ((*c->dict.Find(7)->Find(2))->ID, 2) << "the first row of a pair";
    EXPECT_EQ(c->GetPartnerUp(7, 2)->ID, 2);
    EXPECT_EQ(c->GetPartnerUp(7, 4), nullptr);

    using T = std::vector<std::vector<std::string>>;
    // The first number is raised by 1000 in PARTNER_PRO: "5,120" becomes 1005 and 120. The
    // three-part "6,1,9" keeps just its raised first part while index still says 3, and "1,44"
    // keeps its place in the list with no parts at all.
    EXPECT_EQ(Texts(c->GetPartnerPros(1, 7)), (T{{"1005", "120"}, {"1006"}, {}}));
    EXPECT_EQ((*c->GetPartnerPros(1, 7))[1].index, 3);
    // PRO is split as it stands, with no 1000 added to its first number.
    EXPECT_EQ(Texts(c->GetPros(2, 7)), (T{{"2", "50"}, {""}}));
    EXPECT_EQ(Texts(c->GetCostItem(1, 7)), (T{{"1001", "5"}}));
    // The text lookups take the level before the partner, the reverse of GetPartnerUp. Both are
    // plain integers, so the compiler will not notice a swap; the result is just null.
    EXPECT_EQ(c->GetPros(7, 1), nullptr) << "level first, partner second";
    EXPECT_EQ(c->GetPros(4, 7), nullptr);
    EXPECT_EQ(c->GetPros(1, 9), nullptr);
    EXPECT_EQ(c->GetPros(2, 7), c->GetPros(2, 7)) << "built once and kept";
    EXPECT_EQ(Texts(c->GetPartnerPros(5, 7)), (T{{}}));

    // An empty PARTNER_PRO is not a whole number: that row is logged and left out, and so is
    // the repeated pair (7, 2) in each of the three maps; the first row's texts stay.
    EXPECT_EQ(c->GetPartnerPros(2, 7), nullptr);
    EXPECT_NE(c->GetPartnerPros(3, 7), nullptr);
    EXPECT_TRUE(log.Contains("not a whole number"));
    // Row 2's unreadable number is one error and row 6 adds one for each map. Row 6's own
    // PARTNER_PRO, "1", is readable, but it does not fill the place that row 2 left empty.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4u);
}

// Looks for the nearest level above the given one that teaches a skill, and takes the first part
// of its LEARN_SKILL: from level 0, partner 7 gets 301 out of "301,302" at level 2. The 999 of the
// repeated row 6 is not returned.
TEST(PartnerPro, NextSkillToLearn) {
    auto c = Build<T_base_partner_proContainer, T_base_partner_pro>(kLevels);
    struct Case {
        int32_t level, id;
        std::string skill;
        int32_t learnLevel;
    } cases[] = {
        {0, 7, "301", 2},  // first of several parts; level 1 teaches none
        {2, 7, "305", 5},  // level 3 teaches none
        {5, 7, "", 0},     // the highest level that teaches
        {0, 8, "401", 1},
        {0, 9, "", 0},     // no such partner
    };
    for (const Case& k : cases) {
        // Starting at -1 shows that the method writes the level even when it finds nothing; a 0
        // left from the start could not prove that.
        int32_t learn = -1;
        EXPECT_EQ(c->GetNextCanLearnSkillId(k.level, k.id, learn), k.skill) << k.level << "," << k.id;
        EXPECT_EQ(learn, k.learnLevel) << k.level << "," << k.id;
    }
}

// With no rows, the parsed maps are built empty and lookups in them give null.
TEST(PartnerPro, EmptyTableRebuildsEmptyMaps) {
    auto c = Build<T_base_partner_proContainer, T_base_partner_pro>("ID\n");
    EXPECT_TRUE(c->GetAllPros().empty());
    EXPECT_TRUE(c->GetAllPartnerPros().empty());
    EXPECT_EQ(c->GetCostItem(1, 1), nullptr);
    EXPECT_TRUE(c->dict.empty());
}

}  // namespace
