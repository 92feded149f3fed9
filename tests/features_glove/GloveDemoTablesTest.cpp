// The demo gauntlet rows of assets/config, loaded from the package as the client loads them:
// every cost and attribute list reads as pairs, the stand-in's gauntlets have their level and
// forge rows, suits are made of rune items, every talent cell names a gauntlet talent, the
// constant and synthesis rows are there, and the stand-in's login state has a fight value.
#include <optional>
#include <string>
#include <string_view>

#include "GloveFixture.h"
#include "config_tables/PackagedTables.h"
#include "config/tables/T_base_bd_skill.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_item.h"
#include "config/tables/T_base_quantao.h"
#include "config/tables/T_base_quantao_forge.h"
#include "config/tables/T_base_quantao_skill.h"
#include "config/tables/T_base_quantaosuit.h"
#include "peers/gameserver/GloveSession.h"

namespace {

using peers::GloveSession;

// The base SetUp resets the shared tables, so the packaged rows are loaded after it; the other way
// round they would be cleared again.
class GloveDemoTables : public glovetest::Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        tables_.emplace("glove_demo");
        // A fatal failure here makes gtest skip the test body, so no check runs on tables that did
        // not load.
        ASSERT_TRUE(tables_->Loaded());
    }
    void TearDown() override {
        Fixture::TearDown();
        // The package object goes last, after the base teardown has disposed the data objects and
        // reset the tables.
        tables_.reset();
    }
    static bool Pairs(std::string_view text) { return config_tables_test::PackagedTables::Pairs(text); }

    // Optional because the package is loaded in SetUp, not when the fixture is constructed.
    std::optional<config_tables_test::PackagedTables> tables_;
};

TEST_F(GloveDemoTables, RowsReadAndTheStandInsGauntletsAreComplete) {
    glove->InitTalentData();
    for (const T_base_quantao& row : LoadConfigManager::GloveContainer->list) {
        EXPECT_TRUE(Pairs(row.PRO) && Pairs(row.COST_ITEM) && Pairs(row.EXP_ITEM)) << "level row " << row.ID;
        // The part after the last comma is left out of the pair check: a text like "3,10,7" is
        // checked as "3,10". Without a comma rfind gives npos and the whole text is checked.
        EXPECT_TRUE(Pairs(row.CONDITION.substr(0, row.CONDITION.rfind(',')))) << "condition of " << row.ID;
    }
    for (const T_base_quantao_forge& row : LoadConfigManager::GloveForgeContainer->list)
        EXPECT_TRUE(Pairs(row.PRO) && Pairs(row.COST_ITEM)) << "forge row " << row.ID;
    // Gauntlet ids start at 1 while kMaxForge is indexed from 0, hence id - 1. Levels also start
    // at 1, but forge rows start at 0.
    for (int32_t id = 1; id <= GloveSession::kGloves; ++id) {
        for (int32_t level = 1; level <= GloveSession::kMaxLevel; ++level)
            EXPECT_NE(glove->GetGloveData(id, level), nullptr) << id << " level " << level;
        for (int32_t forge = 0; forge <= GloveSession::kMaxForge[id - 1]; ++forge)
            EXPECT_NE(glove->GetForgeData(id, forge), nullptr) << id << " forge " << forge;
        EXPECT_EQ(glove->GetForgeData(id, GloveSession::kMaxForge[id - 1] + 1), nullptr) << id;
        // Checked apart from the loop below, which would pass without a single check on an empty
        // list.
        EXPECT_FALSE(glove->GetSkillsShowData(id).empty()) << id;
        for (const T_base_quantao_skill* cell : glove->GetSkillsShowData(id))
            EXPECT_GT(glove->GetSkillMaxLvl(cell->BASESKILLID), 0) << "talent " << cell->BASESKILLID;
    }
    for (const T_base_quantaosuit& row : LoadConfigManager::GloveSuitContainer->list) {
        EXPECT_TRUE(Pairs(row.PRO) && Pairs(row.COST_ITEM)) << "suit " << row.SUIT_ID;
        // The need list is looked up by suit id alone, so the rows of higher levels would only
        // repeat the same check.
        if (row.LEVEL != 1) continue;
        for (const auto& [itemId, count] : *glove->GetSuitNeed(row.SUIT_ID)) {
            const T_base_item* item = LoadConfigManager::ItemContainer->dict.Get(std::to_string(itemId));
            ASSERT_NE(item, nullptr) << itemId;
            EXPECT_EQ(item->TYPE, Pad_GloveData::kRuneType);
            EXPECT_EQ(item->SUB_TYPE, Pad_GloveData::kRuneSubType);
        }
    }
    EXPECT_GT(LoadConfigManager::GetCommonConstant("1511"), 0);
    // Key 8 is the synthesis page's extra cost, an item id and a count.
    const T_base_common_constant_ext* extra = LoadConfigManager::CommonConstantExtContainer->Dic.Get(8);
    ASSERT_NE(extra, nullptr);
    EXPECT_TRUE(Pairs(extra->VALUE));

    // The stand-in's state at login.
    glove->UpdateLevel("3,0,0");
    glove->UpdateForge("0,0,0");
    // Only the first two slots of page 1 hold runes; a 0 is an empty slot.
    glove->UpdateRuneData("136001,136002,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
    glove->CurEquipID = GloveSession::kWornGlove;
    EXPECT_GT(glove->GetFightValue(), 0);
}

}  // namespace
