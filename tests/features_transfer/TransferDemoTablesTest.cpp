// The demo transfer rows of assets/config, loaded from the package as the client loads them:
// the demo career's eight transfers, the charts of transfer levels 4 to 7 with their positions
// and costs, a big star for every step of a chart of several steps, the main screen's entry
// for every transfer level but the last, and the stand-in's lit stars inside level 4's chart.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "TransferFixture.h"
#include "config_tables/PackagedTables.h"
#include "config/TextPieces.h"
#include "config/tables/extras/SystemOpenData.h"
#include "config/tables/extras/TranferStarData.h"
#include "peers/gameserver/TransferSession.h"

namespace {

using transfertest::TransferFixture;

class TransferDemoTables : public TransferFixture {
protected:
    void SetUp() override {
        TransferFixture::SetUp();
        tables_.emplace("transfer_demo");
        ASSERT_TRUE(tables_->Loaded());
    }
    void TearDown() override {
        TransferFixture::TearDown();
        tables_.reset();
    }
    static bool TwoNumbers(const std::string& text) {
        const auto parts = config::SplitKeep(text, ',');
        return parts.size() == 2 && !parts[0].empty() && !parts[1].empty() &&
               parts[0].find_first_not_of("-0123456789") == std::string::npos &&
               parts[1].find_first_not_of("-0123456789") == std::string::npos;
    }

    std::optional<config_tables_test::PackagedTables> tables_;
};

TEST_F(TransferDemoTables, TheDemoCareerHasItsTransfersAndCharts) {
    const peers::TransferSession::Options demo = peers::TransferSession::DemoStars();
    role.ZzCAREER = demo.zzCareer;
    role.ZzLevel = demo.zzLevel;
    Pad_TransferData& d = Data();
    const Pad_TransferData::Levels* transfers = d.NowTransferData();
    ASSERT_NE(transfers, nullptr);
    for (int32_t level = 1; level <= 8; ++level) EXPECT_TRUE(transfers->ContainsKey(level)) << level;

    for (int32_t level = 4; level <= 7; ++level) {
        const Pad_TransferData::StepMap* chart = d.NotSelectTransferStar()->Find(level);
        ASSERT_NE(chart, nullptr) << level;
        for (const auto& [step, stars] : *chart) {
            EXPECT_TRUE(step >= 1 && step <= 3) << level << " step " << step;
            EXPECT_GE(stars.size(), 3u) << level << " step " << step;
            for (const auto& [number, star] : stars) {
                const T_base_transfer_star& row = *star->base_transfer_star;
                EXPECT_TRUE(TwoNumbers(row.POS) && TwoNumbers(row.NEED_ITEM)) << row.TRANSFER_STAR_ID;
                EXPECT_GT(row.NEED_EXP, 0) << row.TRANSFER_STAR_ID;
                EXPECT_EQ(row.SUB_TYPE, star->base_transfer_star->SUB_TYPE);
            }
            if (chart->size() > 1) {
                const TranferStarData* big = d.GetBigStarDataByStep(level, step);
                ASSERT_NE(big, nullptr) << level << " step " << step;
                EXPECT_TRUE(TwoNumbers(big->base_transfer_star->POS_ORDER) && TwoNumbers(big->base_transfer_star->NEED_ITEM))
                    << big->base_transfer_star->TRANSFER_STAR_ID;
            }
        }
    }
    // The stand-in's lit stars are stars of level 4's chart, with some left to light.
    d.InitServerTransferStarData(demo.stars);
    const auto* lit = d.GetServerStarData(4, 1);
    ASSERT_NE(lit, nullptr);
    const auto* step1 = d.GetTransferStarDataByStep(1);
    ASSERT_NE(step1, nullptr);
    for (int32_t n : *lit) EXPECT_TRUE(step1->ContainsKey(n)) << n;
    EXPECT_LT(lit->size(), step1->size());

    const auto* open = LoadConfigManager::systemOpenContainer->SplitData->SplitDic.Find("pad_transfer");
    ASSERT_NE(open, nullptr);
    EXPECT_EQ(open->size(), 8u);
    for (const auto& entry : *open) EXPECT_EQ(entry.data.size(), 3u);
}

}  // namespace
