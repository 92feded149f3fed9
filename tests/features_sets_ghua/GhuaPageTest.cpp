// The G-hua page: qualification and preview, the rule of the piece's level (none clears the rule),
// the cost colours, the materials with their points and odds, and the request with and without
// the confirmation.
#include <gtest/gtest.h>

#include "GhuaFixture.h"

namespace ghuatest {
namespace {

// Checks the odds arithmetic on its own, then drives the G-hua page through worn pieces, carried
// stacks and direct calls to its handlers. The GhuaPage fixture wears a weapon and clothes, opens
// the panel and switches to the G-hua tab, so each test starts with the weapon of slot 1 selected.
// Tests that change the bag afterwards refresh the page or hand the selection on again before they
// read it. Results are read from labels, cells, pop-ups and recorded sends, and ClearAll separates
// the steps.
TEST(GhuaOdds, SinglePrecisionInTheGamesGrouping) {
    struct Case {
        int32_t succ;
        float factor;
        int32_t points, need, odds;
    };
    // The rates are per mille and the result is a whole percent. The first row fits 50 + (100 -
    // 50) * 0.8 * 30 / 100 = 62, and the second fits 30 + 70 * 0.5 * 20 / 80 = 38.75, cut to 38.
    // Points at or above the need give 100. The rows for 530 and 590 pin results one below their
    // base, so a change of float type or grouping shows up here.
    for (const Case& c : {Case{500, 0.8f, 30, 100, 62}, Case{305, 0.5f, 20, 80, 38}, Case{0, 0.8f, 100, 100, 100},
                          Case{530, 0.8f, 0, 100, 52}, Case{590, 0.8f, 0, 100, 58}, Case{100, 0.8f, 120, 100, 100},
                          Case{500, 0.0f, 99, 100, 50}})
        EXPECT_EQ(GhuaPanel::Odds(c.succ, c.factor, c.points, c.need), c.odds) << c.succ << " " << c.points;
    // Without points every other whole base shows itself.
    for (int32_t b = 0; b <= 100; ++b)
        if (b != 53 && b != 59) EXPECT_EQ(GhuaPanel::Odds(b * 10, 0.8f, 0, 100), b) << b;
}

class GhuaPage : public GhuaFixture {
protected:
    void SetUp() override {
        GhuaFixture::SetUp();
        // Both pieces are worn before Open, so the panel finds them when it makes its first
        // selection.
        Wear(501, 2001);
        Wear(502, 2002);
        Open();
        SwitchTo(Pad_Ghua::Tab::Ghua);
        page = pad->GHuaPanel.get();
        ASSERT_TRUE(page && page->gameObject()->activeSelf());
    }
    engine::Ref<GuiBagItem> Slot(int i) const { return page->AddItems->GetChild(i)->gameObject()->GetComponent<GuiBagItem>(); }
    engine::Ref<GuiBagItem> Cost(int i) const { return page->NeedItems->GetChild(i)->gameObject()->GetComponent<GuiBagItem>(); }
    engine::Ref<tempGhuaItem> Row(int i) const {
        return page->SelectAddMaterialList->GetChild(i)->gameObject()->GetComponent<tempGhuaItem>();
    }
    // Counts active slots and not children, since the template may hold more slots than the
    // current rule allows.
    int ShownSlots() const {
        int n = 0;
        for (int i = 0; i < page->AddItems->childCount(); ++i) n += Slot(i)->gameObject()->activeSelf();
        return n;
    }
    GhuaPanel* page = nullptr;
};

TEST_F(GhuaPage, TheFirstWornPieceIsHandedOnWithItsRuleAndPreview) {
    EXPECT_EQ(SelectedPos(), 1);
    // The rule container is keyed by equipment sub type. The level 50 weapon falls into the first
    // rule of sub type 100, which covers 50 to 69.
    ASSERT_EQ(page->_currnGinfoCof, LoadConfigManager::GhuaContainer->dict.Find(100)->front());
    EXPECT_EQ(page->eqppos, 1);
    EXPECT_EQ(page->CurrnGBookBagItem->bagItem()->ItemId, 3001);
    EXPECT_EQ(page->NextEqpBagItem->bagItem()->ItemId, 2001) << "quality 6 previews the piece itself";
    // The rule's MAX_NUM is 3, and its SUCC of 500 per mille reads as 50 percent while no points
    // are added.
    EXPECT_EQ(ShownSlots(), 3);
    EXPECT_EQ(Text(page->SuccOdds), "buildghua.succodds:50");
    EXPECT_EQ(Text(page->SuccPt), "buildghua.succpt:0");
    // Costs: 3101 owned 3 of 5 is short, 3102 owned 1 of 1 is enough; gold 5000 of 1000.
    Carry({{601, 3101, 3}, {602, 3102, 1}});
    page->RefreshGoldAndItem();
    EXPECT_EQ(Cost(0)->HaveNum->text(), "[E74444]3/5[-]");
    EXPECT_EQ(Cost(1)->HaveNum->text(), "[198F4E]1/1[-]");
    EXPECT_FALSE(Cost(2)->gameObject()->activeSelf());
    EXPECT_EQ(Text(page->NeedGold), "[198F4E]1000");
    // One short cost is enough to clear the flag, even though the second cost and the gold
    // suffice. The click then only pops a message.
    EXPECT_FALSE(page->needItemIsHave);
    page->OnClickGhua();
    EXPECT_EQ(Pops(), std::vector<std::string>{"pop buildghua.noprop:{0}"});
    EXPECT_TRUE(Sends().empty());
}

TEST_F(GhuaPage, QualificationAndPreviewByQuality) {
    Tap(2);  // quality 5: the transformation target
    EXPECT_EQ(page->NextEqpBagItem->bagItem()->ItemId, 2003);
    // Clothes have sub type 200 and level 50 lies in 50 to 99, so the rule changes together with
    // the piece.
    EXPECT_EQ(page->_currnGinfoCof->G_ID, 21);

    ClearAll();
    Wear(503, 2004);  // level 49, quality 7
    // The cells are rebuilt from the worn store here. Slot 1 now has two records, and the refusal
    // below shows that its cell took the level 49 piece.
    pad->SetEquipMentData();
    Tap(1);
    EXPECT_EQ(Pops(), std::vector<std::string>{"pop buildghua.noquality:{0}"});
    // A refused piece must also empty the preview and the book left by the clothes selected before
    // it.
    EXPECT_FALSE(Holds(page->NextEqpBagItem));
    EXPECT_FALSE(Holds(page->CurrnGBookBagItem));
    EXPECT_EQ(Text(page->CurnEqpName), "");
}

TEST_F(GhuaPage, APieceWhoseLevelNoRuleCoversKeepsNothingOfThePreviousRule) {
    // A rule must be held at this point, otherwise the null check further down would prove
    // nothing.
    ASSERT_TRUE(page->_currnGinfoCof);
    Wear(503, 2005);  // level 75: the weapon rules end at 74
    Bag().EquipmentPackIndexs.Remove(501);
    pad->SetEquipMentData();
    // Plenty of both cost items rules out a shortage as the reason why no request is sent.
    Carry({{601, 3101, 9}, {602, 3102, 9}});
    Tap(1);
    EXPECT_EQ(page->_currnGinfoCof, nullptr);
    EXPECT_FALSE(Holds(page->CurrnGBookBagItem));
    EXPECT_EQ(ShownSlots(), 0);
    ClearAll();
    page->OnClickGhua();
    EXPECT_TRUE(Sends().empty()) << "no request with another piece's rule";
}

TEST_F(GhuaPage, MaterialsAddPointsUntilTheOddsAreFull) {
    Carry({{601, 3101, 9}, {602, 3102, 9}, {701, 3201, 3}, {702, 3202, 1}});
    // Hands the same piece on again, so the page takes in the stacks that were just carried.
    page->SetCurrnItemData(page->_curEqpBagItem);
    page->OpenAddMaterialPanle();
    ASSERT_TRUE(page->AddMaterialPanle->activeSelf());
    EXPECT_FALSE(page->ptAddHelp->gameObject()->activeSelf());
    // The map goes from item id to the count still available, so a pick lowers it and a cleared
    // slot raises it.
    ASSERT_EQ(page->bagItems.Keys(), (std::vector<int32_t>{3201, 3202}));
    ClearAll();
    page->SelectGAddItes(*Row(0));
    page->SelectGAddItes(*Row(0));
    EXPECT_EQ(page->bagItems.GetOr(3201), 1) << "three owned, two put in";
    EXPECT_EQ(Text(page->SuccPt), "buildghua.succpt:60");
    EXPECT_EQ(page->_curnSuccOdds, GhuaPanel::Odds(500, 0.8f, 60, 100));
    EXPECT_TRUE(page->ClearItemsBtns->GetChild(1)->gameObject()->activeSelf());
    // Clearing the second slot returns its item to the list and lowers the points.
    page->OnCleckClearAddItem(page->ClearItemsBtns->GetChild(1)->gameObject());
    EXPECT_EQ(page->bagItems.GetOr(3201), 2);
    EXPECT_EQ(Text(page->SuccPt), "buildghua.succpt:30");
    // 30 + 50 + 30 reaches the 100 points: the odds are full and a fourth pick is refused.
    page->SelectGAddItes(*Row(1));
    page->SelectGAddItes(*Row(0));
    EXPECT_EQ(page->_curnSuccOdds, 100);
    page->SelectGAddItes(*Row(0));
    EXPECT_EQ(Pops().back(), "pop padGhua.succFull:{0}");
    // Full odds send at once: the slots in order, each with value 1.
    ClearAll();
    page->OnClickGhua();
    EXPECT_EQ(DialogTitle(), "");
    // Pos 1, ItemID 11, ItemList {3201,1} {3202,1} {3201,1}.
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_EQUIPMENT_G 08 01 10 0B 1A 05 08 81 19 10 01 1A 05 08 82 19 10 01 1A 05 08 "
                                                "81 19 10 01"});
}

TEST_F(GhuaPage, ThreeSlotsTakeNoFourthAndOddsBelowFullAskFirst) {
    Carry({{601, 3101, 9}, {602, 3102, 9}, {701, 3201, 9}});
    page->SetCurrnItemData(page->_curEqpBagItem);
    page->OpenAddMaterialPanle();
    // Three picks of 30 points make 90, below the 100 needed, so the fourth pick fails for lack of
    // a slot and not because the odds are full.
    for (int i = 0; i < 3; ++i) page->SelectGAddItes(*Row(0));
    ClearAll();
    page->SelectGAddItes(*Row(0));
    EXPECT_TRUE(Pops().empty()) << "no free slot: nothing added, nothing said";
    EXPECT_FALSE(Holds(Slot(3)));
    EXPECT_EQ(page->bagItems.GetOr(3201), 6);
    const int32_t odds = GhuaPanel::Odds(500, 0.8f, 90, 100);
    // Full odds would skip the dialog, so the confirmation steps below only make sense under 100.
    ASSERT_LT(odds, 100);
    page->OnClickGhua();
    EXPECT_TRUE(Sends().empty());
    EXPECT_EQ(DialogTitle(), "buildghua.equipghuatips:" + std::to_string(odds));
    tips->ToolDialogTip->OnClickSure();
    ASSERT_EQ(Sends().size(), 1u);
    // Searching backwards from position 0 matches only a prefix: slot 1 and rule 11, whatever
    // materials follow.
    EXPECT_EQ(Sends()[0].rfind("send C_EQUIPMENT_G 08 01 10 0B", 0), 0u) << Sends()[0];
}

TEST_F(GhuaPage, WithoutPointItemsTheHelpLineShowsAndTheSlotsHide) {
    // Nothing was carried in this test, so there is no item with points to offer.
    page->OpenAddMaterialPanle();
    EXPECT_TRUE(page->ptAddHelp->gameObject()->activeSelf());
    EXPECT_FALSE(page->AddItems->gameObject()->activeSelf());
    EXPECT_EQ(page->SelectAddMaterialList->childCount(), 0);
}

}  // namespace
}  // namespace ghuatest
