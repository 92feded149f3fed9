// The gem view of a filled hole: the upgrade tab's attributes now and after, its costs in gold,
// gem energy and materials and its requests; the extraction tab's percentages, materials,
// maximum view and requests.
#include <gtest/gtest.h>

#include "ForgePagesFixture.h"
#include "uikit/UIToggle.h"

namespace forgepagestest {
namespace {

// Each test stores small tables, puts a gem record on slot 1 with ShowGem, and then reads the
// page's labels and cells or the calls it recorded. The tables go in before ShowGem, because the
// view is filled from them; a test that changes a table later fills the view again itself. SetUp
// gives the extraction levels and the player's means, while the upgrade rows come from each test
// through Levels. Requests and buy tips are told apart by reading Sends and Buys after a Clear.
class GemTabs : public ForgePagesFixture {
protected:
    void SetUp() override {
        // The base goes first: it stores the item table and creates the page that inlay points to.
        ForgePagesFixture::SetUp();
        config_tables_test::Store<T_base_beset>("BesetContainer",
                                                "POS,GEM_SUBTYPE,MOST,LEVEL,COST_MONEY,ZZ_LEVEL\n1,301,3,1,0,0\n");
        // Extraction levels 1 to 5: attribute 1 gains 2.5% and 2 gains 2% at level 1.
        std::string cuiqu = "LEVEL,COST_ITEM,PRO\n1,\"142001,1;142002,1\",\"1,25;2,20\"\n";
        // Level 5, for example, becomes cost "142001,5" and attributes "1,125;2,100", which the
        // page shows as 12.5% and 10%.
        for (int lv = 2; lv <= 5; ++lv)
            cuiqu += std::to_string(lv) + ",\"142001," + std::to_string(lv) + "\",\"1," + std::to_string(25 * lv) +
                     ";2," + std::to_string(20 * lv) + "\"\n";
        config_tables_test::Store<T_base_stone_cuiqu>("StoneCuiQuContainer", cuiqu);
        // These amounts decide the colours below: 1000 gold covers a cost of 200, and 50 energy
        // covers 40 but not 80.
        role.gold = 1000;
        role.GemEnergy = 50;
        Watch<bool, int, bool, std::function<void()>>(
            "__UIToolTipManager__ShowBuyAttrTipPad_Boolean_Int32_Boolean_Action_Void__Delegate",
            [this](const bool&, const int& id, const bool&, const std::function<void()>&) {
                Call("buy " + std::to_string(id));
            });
    }
    // rfind with position 0 matches at the start of the entry only, so this is a prefix test.
    std::vector<std::string> Buys() const {
        std::vector<std::string> out;
        for (const std::string& c : calls)
            if (c.rfind("buy ", 0) == 0) out.push_back(c);
        return out;
    }
    // Replaces the whole table. The header is added here, so rows must hold complete lines, each
    // with its newline.
    void Levels(const std::string& rows) {
        config_tables_test::Store<T_base_stone_levelup>("StoneLevelUpContainer",
                                                        "ITEM_ID,LEVEL,ENERGY,COST_MONEY,COST_ITEM\n" + rows);
    }
    // The entry is gem id, extraction level and a third number, followed by an empty hole. Passing
    // true for the reset selects the first gem in the text, which need not be in hole 0.
    void ShowGem(const std::string& entry) {
        inlay->SetCurrnEqpData(Worn(1002), Stored(Record(1, entry + ";0,0,0", 2)), true);
    }
    // Works for 0 (upgrade) and 1 (extraction) only, since the other tab is found as 1 - i.
    void Tab(int i) {
        Pump(1);  // the tabs start
        inlay->Toggles[size_t(i)]->Set(true, true);
        inlay->Toggles[size_t(1 - i)]->Set(false, true);
    }
    const Property& Row(size_t i) const { return inlay->CurrnStoneProperty[i]; }
    // Upgrade cells have fixed places: 0 gold, 1 gem energy, materials from 2. Extraction cells
    // start with the materials at 0.
    engine::Ref<GuiBagItem> UpCell(int i) const { return Child(inlay->UpLevelNeedItem, i); }
    engine::Ref<GuiBagItem> CuiCell(int i) const { return Child(inlay->StoneCuiQuNeedItem, i); }
    static std::string Count(const engine::Ref<GuiBagItem>& c) { return Text(c->CountLabel); }
    static bool Marked(const engine::Ref<GuiBagItem>& c) { return c->ClickEffect && c->ClickEffect->activeSelf(); }
};

TEST_F(GemTabs, UpgradeShowsTheGemNowAndAfterWithTheNextRowsCosts) {
    // The two rows differ in every cost, so reading the current gem's row instead of the next
    // one's would fail the checks below.
    Levels("1005,1,10,100,\"142003,9\"\n1006,2,80,200,\"142001,2\"\n");
    ShowGem("1005,0,0");
    EXPECT_EQ(Text(inlay->SelectStoneName), "ItemName.1005:{0}");
    EXPECT_EQ(Text(Row(0).ProNum), "40");
    EXPECT_EQ(Text(Row(1).ProNum), "20");
    // 60 and 30 are the attributes of item 1006 in the fixture's item table, not values of the
    // level table.
    EXPECT_EQ(Text(Row(0).ProNextNum), "60");
    EXPECT_EQ(Text(Row(1).ProNextNum), "30");
    EXPECT_TRUE(Shown(Row(0).Arrw));
    EXPECT_EQ(Text(Row(0).ProName), "buildequip.property_1:{0}");
    EXPECT_TRUE(Shown(Row(1).Obj));
    EXPECT_FALSE(Shown(Row(2).Obj));
    EXPECT_FALSE(Shown(inlay->MaxLevelTex));
    // Costs of row 1006: gold, gem energy (short: red and marked), the material.
    EXPECT_EQ(UpCell(0)->bagItem()->ItemId, 142101);
    // Gold shows just the cost, while energy shows owned/needed.
    EXPECT_EQ(Count(UpCell(0)), "[198F4E]200");
    EXPECT_FALSE(Marked(UpCell(0)));
    EXPECT_EQ(UpCell(1)->bagItem()->ItemId, 142111);
    EXPECT_EQ(Count(UpCell(1)), "[E74444]50/80");
    EXPECT_TRUE(Marked(UpCell(1)));
    EXPECT_EQ(UpCell(1)->bagItem()->posType, PositionType::QuickToBuy);
    EXPECT_EQ(UpCell(2)->bagItem()->ItemId, 142001);
    EXPECT_TRUE(UpCell(2)->gameObject()->activeSelf());
    EXPECT_FALSE(UpCell(3)->gameObject()->activeSelf());
}

TEST_F(GemTabs, TheLastLevelShowsTheMaximumSignAndNoCosts) {
    // Item 1006 still exists in the item table; the missing level row alone makes 1005 the last
    // level.
    Levels("1005,1,10,100,\n");
    ShowGem("1005,0,0");
    EXPECT_TRUE(Shown(inlay->MaxLevelTex));
    EXPECT_FALSE(inlay->UpLevelNeedItem->gameObject()->activeSelf());
    EXPECT_EQ(Text(Row(0).ProNum), "40");
    EXPECT_EQ(Text(Row(0).ProNextNum), "");
    EXPECT_FALSE(Shown(Row(0).Arrw));
}

TEST_F(GemTabs, FreeGoldHidesTheMoneyCellButNotTheEnergy) {
    Levels("1005,1,10,100,\n1006,2,40,0,\n");
    ShowGem("1005,0,0");
    EXPECT_FALSE(UpCell(0)->gameObject()->activeSelf());
    EXPECT_TRUE(UpCell(1)->gameObject()->activeSelf());
    EXPECT_EQ(Count(UpCell(1)), "[198F4E]50/40");
    EXPECT_FALSE(Marked(UpCell(1)));
    // The energy cell closes up into the first place, leaving no gap where the money was.
    EXPECT_EQ(UpCell(1)->transform()->localPosition(), engine::Vector3::zero());
}

TEST_F(GemTabs, UpgradeRequestsOrTheBuyTip) {
    Levels("1005,1,10,100,\n1006,2,80,5000,\"142001,2\"\n");
    // The gem sits in the second hole, so a request that ignored the selected index would be
    // noticed.
    ShowGem("0,0,0;1005,0,0");
    ASSERT_EQ(inlay->_stoneIndex, 1);
    Clear();
    // In the expected bytes field 1 is the slot, field 2 the hole index 1, and field 3 is 1 for
    // this call and 2 for the next.
    inlay->OnClickUpLevel();
    inlay->OnClickOnKeyUpLevel();
    // Neither gold nor energy is checked: the server decides.
    EXPECT_EQ(Sends(), (std::vector<std::string>{"send C_STONE_LEVELUP 08 01 10 01 18 01",
                                                 "send C_STONE_LEVELUP 08 01 10 01 18 02"}));
    // The bag holds no 142001 in either half of the test. Only once the shop sells it does the
    // click lead to the buy tip.
    Sold(142001);
    inlay->SetCurrnSelectStone();
    EXPECT_EQ(inlay->BuyTpid, 142001);
    Clear();
    inlay->OnClickUpLevel();
    EXPECT_TRUE(Sends().empty());
    EXPECT_EQ(Buys(), std::vector<std::string>{"buy 142001"});
}

TEST_F(GemTabs, ExtractionFromLevelZero) {
    Levels("1005,1,10,100,\n");
    ShowGem("1005,0,0");
    Tab(1);
    EXPECT_EQ(inlay->toggleIndex, 1);
    EXPECT_TRUE(Shown(inlay->StoneCuiQuObj));
    EXPECT_FALSE(Shown(inlay->StoneUpLevelObj));
    EXPECT_FALSE(Shown(inlay->MaxLevelTex));
    // Level 0 has no table row, so the current value is 0% and the next comes from level 1: 25
    // gives 2.5%.
    EXPECT_EQ(Text(Row(0).ProNum), "0%");
    EXPECT_EQ(Text(Row(1).ProNum), "0%");
    EXPECT_EQ(Text(Row(0).ProNextNum), "2.5%");
    EXPECT_EQ(Text(Row(1).ProNextNum), "2%");
    EXPECT_TRUE(Shown(inlay->CuiQuBtn));
    EXPECT_EQ(CuiCell(0)->bagItem()->ItemId, 142001);
    EXPECT_EQ(CuiCell(1)->bagItem()->ItemId, 142002);
    Clear();
    inlay->OnClickCuiQu();
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_STONE_CUIQU 08 01"});
    // The tab chosen stays chosen for the next hole.
    ShowGem("1005,2,0");
    // Level 2 holds 50 and level 3 holds 75, in tenths of a percent.
    EXPECT_EQ(Text(Row(0).ProNum), "5%");
    EXPECT_EQ(Text(Row(0).ProNextNum), "7.5%");
    // A gem never extracted, chosen on this tab, names its attributes from the next level.
    Row(0).ProName->SetText("stale");
    ShowGem("1005,0,0");
    EXPECT_EQ(Text(Row(0).ProName), "buildequip.property_1:{0}");
}

TEST_F(GemTabs, TheLastExtractionLevelShowsTheMaximum) {
    Levels("1005,1,10,100,\n");
    // Level 5 is the last row SetUp stores, so there is no next level to show or pay for.
    ShowGem("1005,5,0");
    Tab(1);
    EXPECT_TRUE(Shown(inlay->CuiQuMaxObj));
    EXPECT_FALSE(Shown(inlay->CuiQuBtn));
    EXPECT_FALSE(inlay->StoneCuiQuNeedItem->gameObject()->activeSelf());
    EXPECT_EQ(Text(Row(0).ProNum), "12.5%");
    EXPECT_EQ(Text(Row(0).ProNextNum), "");
}

TEST_F(GemTabs, AnAttributeWithoutAnExtractionGroupShowsEmpty) {
    // Overrides the table from SetUp: the gem has attributes 1 and 2, but this row lists only 1.
    config_tables_test::Store<T_base_stone_cuiqu>("StoneCuiQuContainer",
                                                  "LEVEL,COST_ITEM,PRO\n1,\"142001,1;142002,1\",\"1,25\"\n");
    Levels("1005,1,10,100,\n");
    ShowGem("1005,0,0");
    Tab(1);
    EXPECT_EQ(Text(Row(0).ProNextNum), "2.5%");
    EXPECT_EQ(Text(Row(1).ProName), "");
    EXPECT_EQ(Text(Row(1).ProNum), "");
    EXPECT_EQ(Text(Row(1).ProNextNum), "");
    EXPECT_FALSE(Shown(Row(1).Arrw));
    // The second missing material is the one the shop sells: its buy tip instead of the request.
    Sold(142002);
    // Both materials are missing, but 142001 is not on sale, so the search must go past it to
    // 142002.
    inlay->SetStoneCuiQuData();
    EXPECT_EQ(inlay->CuiBuyTpid, 142002);
    Clear();
    inlay->OnClickCuiQu();
    EXPECT_TRUE(Sends().empty());
    EXPECT_EQ(Buys(), std::vector<std::string>{"buy 142002"});
}

TEST_F(GemTabs, CuiQuPercentages) {
    // The argument is in tenths of a percent, and a zero decimal is dropped: 20 gives "2%", not
    // "2.0%".
    EXPECT_EQ(InlayPanle::CuiQuPercent(25), "2.5%");
    EXPECT_EQ(InlayPanle::CuiQuPercent(20), "2%");
    EXPECT_EQ(InlayPanle::CuiQuPercent(0), "0%");
    EXPECT_EQ(InlayPanle::CuiQuPercent(125), "12.5%");
}

}  // namespace
}  // namespace forgepagestest
