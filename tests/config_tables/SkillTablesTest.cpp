// Skill release rows, cost texts, passive attribute maps and damage display timings.
#include <gtest/gtest.h>

#include "TableFixture.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_delaydamageshow.h"
#include "config/tables/T_base_other_skill.h"
#include "config/tables/T_base_skill_damagetrigger.h"
#include "config/tables/T_base_skill_release.h"
#include "config/tables/T_base_zd_skill.h"
#include "engine/Log.h"
#include "config/tables/extras/SkillXinFaData.h"

using namespace config_tables_test;

namespace {

// Two lookups over the same repeated id 10 give different rows: GetSkillRelease answers with the
// first one loaded, while Dict holds the last. Swapping one for the other changes the result
// whenever an id repeats.
TEST(SkillRelease, ScanGivesTheFirstRowDictTheLast) {
    auto c = Build<T_base_skill_releaseContainer, T_base_skill_release>(
        "BASE_SKILL_ID,ICON\n10,first\n11,x\n10,second\n");
    EXPECT_EQ(c->GetSkillRelease(10)->ICON, "first");
    EXPECT_EQ(c->Dict.Get(10)->ICON, "second");
    EXPECT_EQ(c->GetSkillRelease(12), nullptr);
}

TEST(SkillDamageTrigger, ByIdOrNull) {
    auto c = Build<T_base_skill_damagetriggerContainer, T_base_skill_damagetrigger>("BASESKILLID,DMGPARAM1\n3,7\n");
    EXPECT_EQ(c->GetSkillDmgTrigger(3)->DMGPARAM1, 7);
    EXPECT_EQ(c->GetSkillDmgTrigger(4), nullptr);
}

TEST(ZdSkill, CostTexts) {
    engine::LogCapture log;
    // Entries are split at ';' and their fields at ','. The third row repeats skill 1 after its
    // costs are stored, so "9,9" is logged and the two earlier entries stay.
    auto c = Build<T_base_zd_skillContainer, T_base_zd_skill>(
        "SKILL_ID,COST_ITEM\n1,\"1001,2;1002,3\"\n2,\n1,\"9,9\"\n");
    const auto* one = c->GetCostItem(1);
    ASSERT_NE(one, nullptr);
    ASSERT_EQ(one->size(), 2u);
    // The entry's index counts from 1, so the entry at position 1 carries index 2.
    EXPECT_EQ((*one)[1].index, 2);
    EXPECT_EQ((*one)[1].dataStr, (std::vector<std::string>{"1002", "3"}));
    EXPECT_TRUE(log.Contains("SKILL_ID 1 repeated"));
    // An empty cost text differs from an unknown skill: skill 2 has one entry holding one empty
    // string, skill 3 gives null.
    ASSERT_NE(c->GetCostItem(2), nullptr);
    EXPECT_EQ((*c->GetCostItem(2))[0].dataStr, (std::vector<std::string>{""}));
    EXPECT_EQ(c->GetCostItem(3), nullptr);

    auto empty = Build<T_base_zd_skillContainer, T_base_zd_skill>("SKILL_ID,COST_ITEM\n");
    EXPECT_EQ(empty->GetCostItem(1), nullptr);
    // Asked twice so that an answer depending on state left behind by the first call would show.
    EXPECT_EQ(empty->GetCostItem(1), nullptr);
}

TEST(BdSkill, FirstRowOfASkillFillsItsAttributes) {
    auto c = Build<T_base_bd_skillContainer, T_base_bd_skill>(
        "SKILL_ID,SKILL_EFFECT3\n5,\n5,\"1,2.5;3,4\"\n5,\"9,9\"\n6,\"1,1\"\n");
    const auto* attrs = c->SkillXinFaData->GetXinFaAttr(5);
    ASSERT_NE(attrs, nullptr) << "an empty text adds nothing, so the next row fills the skill";
    // Once the second row has filled skill 5, its third row adds nothing, so attribute 9 is
    // absent.
    EXPECT_EQ(attrs->Keys(), (std::vector<int32_t>{1, 3}));
    EXPECT_FLOAT_EQ(*attrs->Find(1), 2.5f);
    EXPECT_EQ(c->SkillXinFaData->GetXinFaAttr(7), nullptr);
}

TEST(BdSkill, BadAttributeTextsKeepTheLoadGoing) {
    struct Case {
        const char* effect;
        std::vector<int32_t> keys;
        std::vector<float> values;
    };
    const Case cases[] = {
        {"1,2;3", {1}, {2.0f}},          // a piece without a value is skipped
        {"1,2;1,3", {1}, {2.0f}},        // a repeated attribute keeps its first value
        {"1,2;", {1}, {2.0f}},           // an empty trailing piece
        {"1,x;4,5", {1, 4}, {0.0f, 5.0f}},  // a bad number reads as 0
    };
    for (const Case& k : cases) {
        // The effect text is quoted because its commas would otherwise split it into further CSV
        // columns.
        const std::string csv = std::string("SKILL_ID,SKILL_EFFECT3\n5,\"") + k.effect + "\"\n";
        auto c = Build<T_base_bd_skillContainer, T_base_bd_skill>(csv.c_str());
        const auto* attrs = c->SkillXinFaData->GetXinFaAttr(5);
        // ASSERT leaves the whole test, so the first case without attributes also ends the ones
        // after it.
        ASSERT_NE(attrs, nullptr) << k.effect;
        EXPECT_EQ(attrs->Keys(), k.keys) << k.effect;
        for (size_t i = 0; i < k.keys.size(); ++i) EXPECT_FLOAT_EQ(*attrs->Find(k.keys[i]), k.values[i]) << k.effect;
    }
}

TEST(DelayDamageShow, TenthsColumnsReadAsFloats) {
    auto c = Build<T_base_delaydamageshowContainer, T_base_delaydamageshow>(
        "SKILLID,DAMAGE1DELAY,DAMAGE1PERECENT,LOOPDAMAGECOUNT,DAMAGE4PERECENT,DELAY_TIME\n8,15,10,3,-5,15\n");
    const T_base_delaydamageshow* row = c->GetDamageShow(8);
    ASSERT_NE(row, nullptr);
    // These four columns are read through calls that give a tenth of the stored integer: 15
    // becomes 1.5, 3 becomes 0.3 and -5 becomes -0.5. DELAY_TIME is a plain field, so the same
    // stored 15 stays 15.
    EXPECT_FLOAT_EQ(row->DAMAGE1DELAY(), 1.5f);
    EXPECT_FLOAT_EQ(row->DAMAGE1PERECENT(), 1.0f);
    EXPECT_FLOAT_EQ(row->LOOPDAMAGECOUNT(), 0.3f);
    EXPECT_FLOAT_EQ(row->DAMAGE4PERECENT(), -0.5f);
    EXPECT_EQ(row->DELAY_TIME, 15);
    EXPECT_EQ(c->GetDamageShow(9), nullptr);
}

// The dictionary is keyed by the id written as text, and the match is by characters, not by
// number. "07" and "+7" both mean 7 yet miss, while the minus sign belongs to the key.
TEST(OtherSkill, OnlyThePlainDecimalTextFinds) {
    auto c = Build<T_base_other_skillContainer, T_base_other_skill>("SKILL_ID\n7\n-3\n");
    EXPECT_NE(c->dict.Get("7"), nullptr);
    EXPECT_EQ(c->dict.Get("07"), nullptr);
    EXPECT_EQ(c->dict.Get("+7"), nullptr);
    EXPECT_NE(c->dict.Get("-3"), nullptr);
}

}  // namespace
