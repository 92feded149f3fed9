// The demo tail rows of assets/config, loaded from the package as the client loads them: every
// level has a shown model, every cost and attribute list reads as pairs, the rows the tail
// requires are there, and the stand-in's tail at login gives its fight value and an affordable
// first level-up.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "TailFixture.h"
#include "config_tables/PackagedTables.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_modelshow.h"
#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/TailSession.h"

namespace tailtest {
namespace {

class TailDemoTables : public TailFixture {
protected:
    void SetUp() override {
        TailFixture::SetUp();
        tables_.emplace("tail_demo");
        ASSERT_TRUE(tables_->Loaded());
    }
    void TearDown() override {
        TailFixture::TearDown();
        tables_.reset();
    }
    static bool Pairs(std::string_view text) { return config_tables_test::PackagedTables::Pairs(text); }

    std::optional<config_tables_test::PackagedTables> tables_;
};

TEST_F(TailDemoTables, RowsReadAndTheStandInsTailIsComplete) {
    const auto* tails = LoadConfigManager::TailContainer;
    const auto* shows = LoadConfigManager::ModelShowContainer;
    ASSERT_NE(tails, nullptr);
    ASSERT_NE(shows, nullptr);
    for (const T_base_tail& row : tails->list) {
        EXPECT_NE(shows->dic.Get(row.MODEL_ID), nullptr) << "tail level " << row.TAIL_LEVEL;
        EXPECT_TRUE(Pairs(row.ITEM_COST) && Pairs(row.PRO)) << "tail level " << row.TAIL_LEVEL;
    }
    for (const T_base_tail_bless& row : LoadConfigManager::TailBlessContainer->list)
        EXPECT_TRUE(Pairs(row.PRO) && Pairs(row.COST) && Pairs(row.BLESS_PRO)) << "heart " << row.ID;
    for (const T_base_tail_enchant& row : LoadConfigManager::TailEnchantContainer->list)
        EXPECT_TRUE(Pairs(row.PRO) && Pairs(row.COST) && Pairs(row.BUY_COST)) << "enchant " << row.ID;
    for (const T_base_tail_addpoint& row : LoadConfigManager::TailAddPointContainer->list)
        EXPECT_TRUE(Pairs(row.POINT_PRO)) << "point row " << row.ID;
    for (const char* key : {"1819", "1820", "1821"})
        EXPECT_NE(LoadConfigManager::CommonConstantContainer->dict.Get(key), nullptr) << key;
    for (const char* key : {"tail_openlevel", "tail_buytimes"})
        EXPECT_NE(LoadConfigManager::GetGeneralConfig(key), nullptr) << key;

    // The stand-in's tail at login, its bag holding the stacks of the bag session.
    using peers::TailSession;
    Data().SetTailLevel(TailSession::kTailLevel);
    Data().UpdateCurSkills(TailSession::kCurSkills);
    Data().EnchantLevel = TailSession::kEnchantLevel;
    Data().CurEnchantPoint = TailSession::kWxPoint;
    Data().UpdateBlessActive(0);
    for (const auto& s : peers::BagSession::kStacks) bag[s.itemId] += s.num;
    role.gold = 0;
    EXPECT_EQ(Data().GetFightValue(), 200 + 50 + 50);
    EXPECT_TRUE(Data().CheckUpLvlRed());
    EXPECT_TRUE(Data().CheckTogShow(Pad_TailData::kTabXilian));
    EXPECT_EQ(Data().GetMaxFivePoint(0), 3);
    for (int32_t level = TailSession::kTailLevel; level <= TailSession::kTopLevel; ++level)
        EXPECT_NE(tails->dict.Get(level), nullptr) << level;
}

}  // namespace
}  // namespace tailtest
