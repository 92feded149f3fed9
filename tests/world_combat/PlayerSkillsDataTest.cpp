// Player skill data: the release cache by base id, the skill levels of the career with their
// level chain and costs, and the description texts.
#include <gtest/gtest.h>

#include "common/GameTexts.h"
#include "config/Fixture.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_fz_skill.h"
#include "config/tables/T_base_skill_release.h"
#include "config/tables/T_base_zd_skill.h"
#include "core/data/GameDataManager.h"
#include "features/role/RoleInfo.h"
#include "items/BagItem.h"
#include "ui/PadDataManager.h"
#include "world/combat/PlayerSkillsData.h"
#include "world/entity/PlayerManager.h"
#include "world/skills/NewSkillsData.h"
#include "world/skills/skillsInfo.h"

namespace {

// The containers are constructed from a byte array, so a generated table is fed to the real
// constructor; the tests put their rows in afterwards with Fill.
template <class C>
std::unique_ptr<C> Empty() {
    config_test::Bytes b = config_test::Table(1, 0);
    ByteArray a(b.b);
    return std::make_unique<C>(a);
}

// Containers filled by hand: the rows stay where the key maps point.
template <class C, class R>
void Fill(C& c, std::vector<R> rows, int32_t R::*key) {
    // The rows are moved in before their addresses are taken, since the key map stores pointers
    // into this list. Adding to or resizing the list afterwards could leave those pointers
    // dangling. The branch below is picked at compile time, as some containers call the map dict
    // and others Dict.
    c.list = std::move(rows);
    if constexpr (requires { c.dict; })
        for (const R& r : c.list) c.dict.Set(r.*key, &r);
    else
        for (const R& r : c.list) c.Dict.Set(r.*key, &r);
}

// Owns the four skill tables and lends them to LoadConfigManager as raw pointers for one test.
// SetUp also replaces the shared skill data, because InitSkillBase works once per PlayerSkillsData
// object and a used one would ignore the next test's rows.
class PlayerSkillsDataTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Career 2 decides which active skill rows are taken: rows of career 2 or 0 are kept,
        // others are dropped.
        role.CAREER = 2;
        PlayerManager::characterInfo = &role;
        release = Empty<T_base_skill_releaseContainer>();
        zd = Empty<T_base_zd_skillContainer>();
        bd = Empty<T_base_bd_skillContainer>();
        fz = Empty<T_base_fz_skillContainer>();
        LoadConfigManager::SkillReleaseContainer = release.get();
        LoadConfigManager::ZdSkillContainer = zd.get();
        LoadConfigManager::BdSkillContainer = bd.get();
        LoadConfigManager::FzSkillContainer = fz.get();
        // One text exists, the description of base skill 20 with two placeholders; every other
        // lookup gives an empty string.
        common::GameTexts::SetLanguage([](std::string_view group, std::string_view key) -> std::string {
            if (group == "skilldesc" && key == "20") return "hit %s then %s";
            return "";
        });
        PadDataManager::DisposAll();
        GameDataManager::skillsData = std::make_shared<PlayerSkillsData>();
    }
    // Cached data is dropped first, while the tables are still set. The raw pointers are then
    // nulled, because the fixture's members that own the tables are destroyed after this.
    void TearDown() override {
        PadDataManager::DisposAll();
        GameDataManager::skillsData = std::make_shared<PlayerSkillsData>();
        LoadConfigManager::SkillReleaseContainer = nullptr;
        LoadConfigManager::ZdSkillContainer = nullptr;
        LoadConfigManager::BdSkillContainer = nullptr;
        LoadConfigManager::FzSkillContainer = nullptr;
        common::GameTexts::SetLanguage(nullptr);
        PlayerManager::characterInfo = nullptr;
    }

    static T_base_skill_release Release(int32_t baseId, int32_t attack, int32_t warn = 0) {
        T_base_skill_release r;
        r.BASE_SKILL_ID = baseId;
        r.ATTACK_ACTION = attack;
        r.IS_WARNINGS = warn;
        return r;
    }
    // The costs are derived from the study level so that an expected value shows which row it came
    // from: study 20 gives ZZ_LEVEL 21, COST_MONEY 200 and 20 pieces of item 1001.
    static T_base_zd_skill Zd(int32_t id, int32_t baseId, int32_t level, int32_t career, int32_t study) {
        T_base_zd_skill r;
        r.SKILL_ID = id;
        r.BASE_SKILL_ID = baseId;
        r.SKILL_LEVEL = level;
        r.CAREER = career;
        r.STUDY_LEVEL = study;
        r.ZZ_LEVEL = study + 1;
        r.COST_MONEY = study * 10;
        r.COST_ITEM = "1001," + std::to_string(study);
        return r;
    }
    // A passive row of career 2 with a fixed study level of 30 and a cost of two pieces of item
    // 1001; type and heart cost vary, as the second cost item depends on them.
    static T_base_bd_skill Bd(int32_t id, int32_t baseId, int32_t level, int32_t newType, int32_t heart) {
        T_base_bd_skill r;
        r.SKILL_ID = id;
        r.BASE_SKILL_ID = baseId;
        r.SKILL_LEVEL = level;
        r.CAREER = 2;
        r.NEW_TYPE = newType;
        r.STUDY_LEVEL = 30;
        r.COST_HEART_METHOD = heart;
        r.COST_ITEM = "1001,2";
        return r;
    }

    RoleInfo role;
    std::unique_ptr<T_base_skill_releaseContainer> release;
    std::unique_ptr<T_base_zd_skillContainer> zd;
    std::unique_ptr<T_base_bd_skillContainer> bd;
    std::unique_ptr<T_base_fz_skillContainer> fz;
};

// Base 20 occurs twice, with attack 1 and then 3. The cache keeps the first, so three rows give
// two entries and At(20) has attack 1.
TEST_F(PlayerSkillsDataTest, FirstReleaseRowOfABaseIdWinsAndASecondBuildChangesNothing) {
    Fill(*release, {Release(20, 1), Release(21, 2), Release(20, 3)}, &T_base_skill_release::BASE_SKILL_ID);
    PlayerSkillsData& d = *GameDataManager::skillsData;
    d.InitSkillBase();
    ASSERT_EQ(d.DicSkillRelease.Count(), 2u);
    EXPECT_EQ(d.DicSkillRelease.At(20)->ATTACK_ACTION, 1);
    EXPECT_TRUE(d.bInit);

    // New rows in the table do not reach data that is already built: bInit is set, so base 22
    // stays out and the count stays 2.
    Fill(*release, {Release(22, 5)}, &T_base_skill_release::BASE_SKILL_ID);
    d.InitSkillBase();
    EXPECT_EQ(d.DicSkillRelease.Count(), 2u);
    EXPECT_FALSE(d.DicSkillRelease.ContainsKey(22));
}

TEST_F(PlayerSkillsDataTest, LevelChainCareerFilterAndLookups) {
    // Only base 20 gets a release row, marked as a warning skill. Base 21 has none, which is what
    // the lookup of 2003 relies on further down.
    Fill(*release, {Release(20, 1, 1)}, &T_base_skill_release::BASE_SKILL_ID);
    // 200 the normal attack of career 2; 2001..2002 two levels of base 20; 2003 belongs to
    // another base (so 2002 is the last level); 3001 career 3 is left out; 4001 career 0 is kept.
    Fill(*zd,
         {Zd(200, 2, 1, 2, 1), Zd(2001, 20, 1, 2, 10), Zd(2002, 20, 2, 2, 20), Zd(2003, 21, 1, 2, 30),
          Zd(3001, 30, 1, 3, 10), Zd(4001, 40, 1, 0, 5)},
         &T_base_zd_skill::SKILL_ID);
    GameDataManager::skillsData->InitSkillBase();
    NewSkillsData* skills = NewSkillsData::Instance();
    ASSERT_NE(skills, nullptr);
    // Six rows less 3001 of career 3.
    EXPECT_EQ(skills->AllSkills.Count(), 5u);
    EXPECT_EQ(skills->GetSkill(3001), nullptr);
    ASSERT_NE(skills->GetSkill(4001), nullptr);

    const skillsInfo* first = skills->GetSkill(2001);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsMax);
    // AcitveLevel comes from the skill's own row (10), while the study level and costs come from
    // the next level's row 2002: level 20, money 20 * 10 = 200, and 20 pieces of the item.
    EXPECT_EQ(first->AcitveLevel, 10);
    EXPECT_EQ(first->StudyLevel, 20);  // the next level's requirement
    EXPECT_EQ(first->CostMoney, 200);
    ASSERT_TRUE(first->CostItem && first->CostItem->size() == 1);
    EXPECT_EQ((*first->CostItem)[0]->Num, 20);
    EXPECT_EQ(first->DamageEffect, "hit %s then %s");

    const skillsInfo* last = skills->GetSkill(2002);
    ASSERT_NE(last, nullptr);
    // No row of base 20 follows 2002, so there is no next level to read: the requirements are 0
    // and the cost list is null, not empty. Callers must test the list before using it.
    EXPECT_TRUE(last->IsMax);
    EXPECT_EQ(last->StudyLevel, 0);
    EXPECT_EQ(last->ZzLevel, 0);
    EXPECT_FALSE(bool(last->CostItem));
    EXPECT_FALSE(bool(last->AcitveCostItem));  // not a first level

    PlayerSkillsData& d = *GameDataManager::skillsData;
    EXPECT_EQ(d.GetBaseskillidBySkid(2002), 20);
    // An unknown id gives base 0 but type 1, the same type as the known skill 2001, so the type
    // cannot be used to tell whether a skill exists.
    EXPECT_EQ(d.GetBaseskillidBySkid(9999), 0);
    EXPECT_EQ(d.GetSkTypeBySkid(2001), 1);
    EXPECT_EQ(d.GetSkTypeBySkid(9999), 1);
    ASSERT_NE(d.GetBaseSkillReleaseBySkid(2002), nullptr);
    // The warning flag belongs to the base skill: 2001 leads to base 20, whose release row has it
    // set; 2003 leads to base 21, which has no release row and counts as no warning.
    EXPECT_TRUE(d.IsWarningsSkill(2001));
    EXPECT_FALSE(d.IsWarningsSkill(2003));
    ASSERT_NE(d.GetNormalAttInfo(), nullptr);
    EXPECT_EQ(d.GetNormalAttInfo()->SkId, 200u);
}

TEST_F(PlayerSkillsDataTest, PassiveHeartMethodCostShowsAsQuickBuyItem) {
    struct Case {
        int32_t newType, heart;
        size_t items;
    };
    // The extra item needs both type 3 and a heart cost above zero. With {3, 5} the list has two
    // items; {3, 0} and {1, 5} each miss one condition and keep only the item from COST_ITEM.
    const Case cases[] = {{3, 5, 2}, {3, 0, 1}, {1, 5, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.newType << " heart " << c.heart);
        Fill(*bd, {Bd(5001, 50, 1, c.newType, c.heart)}, &T_base_bd_skill::SKILL_ID);
        // The row is handed over directly, so InitSkillBase is not needed here.
        auto info = GameDataManager::skillsData->SetBdSkillInfo(bd->list[0]);
        ASSERT_TRUE(bool(info->AcitveCostItem));
        ASSERT_EQ(info->AcitveCostItem->size(), c.items);
        EXPECT_EQ((*info->AcitveCostItem)[0]->ItemId, 1001);
        EXPECT_EQ((*info->AcitveCostItem)[0]->Num, 2);
        // The second item's count is the row's heart cost, 5, and its position type marks it for
        // quick buying.
        if (c.items == 2) {
            EXPECT_EQ((*info->AcitveCostItem)[1]->ItemId, 142112);
            EXPECT_EQ((*info->AcitveCostItem)[1]->Num, 5);
            EXPECT_EQ((*info->AcitveCostItem)[1]->posType, PositionType::QuickToBuy);
        }
        EXPECT_TRUE(info->IsMax);
        // Unlike an active skill, whose last level reports 0, the single passive row still reports
        // its own 30.
        EXPECT_EQ(info->StudyLevel, 30);  // a passive last level keeps its own
    }
}

TEST_F(PlayerSkillsDataTest, SkillEffectFillsPlaceholdersInOrder) {
    struct Case {
        std::string_view param, want;
    };
    // Parameters are split at semicolons and used from left to right. Missing ones leave their %s
    // in the text and surplus ones are dropped. In the last case the inserted text is itself %s
    // and must not be filled again: the result is "hit %s then x", not "hit x then %s".
    const Case cases[] = {{"10;20", "hit 10 then 20"}, {"10", "hit 10 then %s"}, {"", "hit %s then %s"},
                          {"10;20;30", "hit 10 then 20"}, {"%s;x", "hit %s then x"}};
    for (const Case& c : cases) EXPECT_EQ(PlayerSkillsData::GetSkillEffect(20, c.param), c.want) << c.param;
    // Base skill 99 has no description, so the result is empty even though a parameter is given.
    EXPECT_EQ(PlayerSkillsData::GetSkillEffect(99, "1"), "");
}

}  // namespace
