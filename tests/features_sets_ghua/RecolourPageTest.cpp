// The recolour and legend pages on the G-hua panel: the row of the piece's slot and level, costs,
// the candidates for the two equipment slots, the attribute text, the recoloured view, and the
// request only with exactly two pieces.
#include <gtest/gtest.h>

#include "GhuaFixture.h"

namespace ghuatest {
namespace {

class RecolourPage : public GhuaFixture {
protected:
    void SetUp() override {
        GhuaFixture::SetUp();
        Wear(501, 2001, {{1, 5}});  // slot 1, level 50, with a G-hua attribute: row 7
        Carry({{601, 3101, 1}, {701, 2011, 1}, {702, 2012, 1}, {703, 2013, 1}, {704, 2014, 1}});
        Open();
    }
    HuanCaiPanle& Page() { return *pad->HuanCaiPanle; }
    std::vector<int32_t> Candidates(RecolourPageBase& p, int slot) {
        p.NeedEquips[size_t(slot)]->OnClickItem();
        return p._bagItems.Keys();
    }
    void Choose(RecolourPageBase& p, int slot, int row) {
        p.NeedEquips[size_t(slot)]->OnClickItem();
        p.BagItemsTs->GetChild(row)->gameObject()->GetComponent<GuiBagItem>()->OnClickItem();
    }
};

TEST_F(RecolourPage, CandidatesAreOfTheRowsQualityAndLevelAndNotChosenTwice) {
    SwitchTo(Pad_Ghua::Tab::HuanCai);
    ASSERT_EQ(SelectedPos(), 1);
    ASSERT_TRUE(Page()._cof);
    EXPECT_EQ(Page()._cof->HUANCAI_ID, 7);
    EXPECT_EQ(Text(Page().AttNumLab), "攻击:+120\n暴击:+5.5%") << "attribute 9 has no row and is left out";
    // Any sub type of quality 6 within 50-69: the helmet 2011 and the clothes 2014.
    EXPECT_EQ(Candidates(Page(), 0), (std::vector<int32_t>{701, 704}));
    EXPECT_TRUE(Page().BagPackgObj->activeSelf());
    Choose(Page(), 0, 0);
    EXPECT_FALSE(Page().BagPackgObj->activeSelf());
    EXPECT_EQ(Page().NeedEquips[0]->bagItem()->PlayerBackpackID, 701);
    EXPECT_EQ(Candidates(Page(), 1), std::vector<int32_t>{704}) << "a chosen piece is not offered again";
}

TEST_F(RecolourPage, TheRequestGoesOnlyWithTwoPiecesAndTheCosts) {
    SwitchTo(Pad_Ghua::Tab::HuanCai);
    ClearAll();
    Page().OnClickHuanCaiBtn();
    EXPECT_EQ(Pops(), std::vector<std::string>{"pop buildHuanCai.noAddItem:{0}"});
    Choose(Page(), 0, 0);
    Choose(Page(), 1, 0);
    ClearAll();
    Page().OnClickHuanCaiBtn();
    EXPECT_TRUE(Pops().empty());
    // Pos 1, HuancaiID 7, PlayerbackIDList 701 704.
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_EQUIPMENT_HUANCAI 08 01 10 07 1A 04 BD 05 C0 05"});
    // Without the cost item the page refuses before anything else.
    Bag().BagItemPackIndexs.Remove(601);
    Page().RefreshGoldAndItem();
    ClearAll();
    Page().OnClickHuanCaiBtn();
    EXPECT_EQ(Pops(), std::vector<std::string>{"pop buildHuanCai.noItem:{0}"});
    EXPECT_TRUE(Sends().empty());
}

TEST_F(RecolourPage, ARecolouredPieceShowsOnlyItsAttributes) {
    Bag().EquipmentPackIndexs.Clear();
    Wear(501, 2001, {{1, 5}}, 3);
    SwitchTo(Pad_Ghua::Tab::HuanCai);
    for (const auto& c : Page().NeedItems) EXPECT_FALSE(Shown(c));
    for (const auto& c : Page().NeedEquips) EXPECT_FALSE(Shown(c));
    EXPECT_FALSE(Shown(Page().HuanCaiBtn));
    EXPECT_NE(Text(Page().AttNumLab), "");
}

TEST_F(RecolourPage, WithoutARowTheRecolourPageKeepsItsTextAndTheLegendPageEmptiesIt) {
    Wear(502, 2007, {{1, 5}});  // slot 11, level 45: no row
    SwitchTo(Pad_Ghua::Tab::HuanCai);
    const std::string before = Text(Page().AttNumLab);
    ASSERT_NE(before, "");
    Page().SetCurrnEqpData(CellAt(11));
    EXPECT_EQ(Page()._cof, nullptr);
    EXPECT_EQ(Text(Page().AttNumLab), before);
    ClearAll();
    Page().OnClickHuanCaiBtn();
    EXPECT_TRUE(Sends().empty());

    ChuanQiPanle& legend = *pad->ChuanQiPanle;
    legend.SetCurrnEqpData(CellAt(1));
    ASSERT_NE(Text(legend.AttNumLab), "");
    legend.SetCurrnEqpData(CellAt(11));
    EXPECT_EQ(Text(legend.AttNumLab), "");
}

TEST_F(RecolourPage, TheLegendPageOffersOneSlotAndSoNeverSends) {
    SwitchTo(Pad_Ghua::Tab::ChuanQi);
    ChuanQiPanle& legend = *pad->ChuanQiPanle;
    ASSERT_TRUE(legend._cof);
    EXPECT_TRUE(Shown(legend.NeedEquips[0]));
    EXPECT_FALSE(Shown(legend.NeedEquips[1]));
    Choose(legend, 0, 0);
    ClearAll();
    legend.OnClickHuanCaiBtn();
    EXPECT_EQ(Pops(), std::vector<std::string>{"pop buildChuanQi.noAddItem:{0}"});
    EXPECT_TRUE(Sends().empty());
}

}  // namespace
}  // namespace ghuatest
