// The forging red dots at their thresholds: refine material 39 and 40, recolour with one and two
// fitting items, the inlay check that opens the table's holes, the fourth hole, the refine page
// counted once, and the records' CanRed order.
#include <gtest/gtest.h>

#include "config/tables/T_base_beset.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_huancai.h"
#include "config/tables/T_base_levelup_cost.h"
#include "features/stronger/BeStrongRed.h"
#include "features/stronger/StrongEquip.h"
#include "features_equip/ForgeFixture.h"

namespace {

// Slot 1 always has a worn piece here; its record is left to the test, since several rules depend
// on whether one was reported.
class ForgeRedDots : public forge_test::Forge {
protected:
    void SetUp() override {
        Forge::SetUp();
        // The worn piece 1002 and the bag item 9001 share sub type 100 and level 5 but differ in
        // quality, 1 against 3. The two gems share sub type 301 and differ in level, 1 against 2.
        Items("1002,w,5,6000,100,1,,\n142111,m,1,1000,0,1,,\n140101,g,1,12000,301,1,\"2,10\",\n"
              "140102,g2,2,12000,301,1,\"2,20\",\n9001,x,5,6000,100,3,,\n");
        // Key 35 names the refine material 142111 and the 40 needed; key 37 carries the opening
        // level 50.
        config_tables_test::Store<T_base_common_constant_ext>(
            "CommonConstantExtContainer", "KEY,VALUE,DESC\n35,\"0,142111,40\",\n37,\"1,50\",\n48,\"2,100\",\n");
        piece = Wear(1, 1002);
    }
    // Goes through the same setter as the server's reply, with one record in the message. The slot
    // level and refine lines are not set, so they arrive at their defaults.
    void Record(int32_t pos, int32_t state, int32_t holes = 0, const char* beset = "") {
        Com::Message::S_GET_PLAYERPOS_INFO m;
        auto* r = m.add_playerposinfomsglist();
        r->set_pos(pos);
        r->set_posstate(state);
        r->set_holenum(holes);
        r->set_beset(beset);
        Data().SetEquipPosData(m);
    }
    std::shared_ptr<EquipmentItem> piece;
};

TEST_F(ForgeRedDots, RefineNeedsFortyMaterialsOrAFreeRefineAndNotEveryLineAtItsMaximum) {
    Record(1, 1);
    struct Case {
        const char* what;
        int32_t material, free;
        bool dot;
    };
    const Case cases[] = {{"39 materials", 39, 0, false}, {"40 materials", 40, 0, true}, {"a free refine", 0, 1, true}};
    for (const Case& c : cases) {
        // Without this the 39 materials of the first case would still be there for the later ones.
        bag.Clear();
        if (c.material) Hold(50, 142111, c.material);
        Data().SuccinctProNum = c.free;
        EXPECT_EQ(Data().EquipCanLianHua(1), c.dot) << c.what;
        EXPECT_EQ(Data().GetEquipCanLianHua(1).CanLianHua, c.dot) << c.what;
    }
    Com::Message::S_SUCCINCT_PRO full;
    // This reply also sets the free refine count to 1, so a refine could be paid for; the missing
    // dot comes from the four full lines.
    full.set_pos(1);
    full.set_succinctnum(1);
    for (int i = 0; i < 4; ++i) {
        auto* p = full.add_succinctpro();
        p->set_pro(2);
        p->set_value(100);
    }
    Data().SuccinctPro(full);
    EXPECT_FALSE(Data().EquipCanLianHua(1)) << "four lines at their maximum";
    // Slot 2 is activated and the free refine is still available, but only slot 1 has a piece.
    Record(2, 1);
    EXPECT_FALSE(Data().EquipCanLianHua(2)) << "an activated slot without a worn piece";
    // Takes away both ways to pay, so the last two checks turn on the role level alone: 40 gives
    // no dot, 50 does.
    bag.Clear();
    Data().SuccinctProNum = 0;
    Record(1, 0);
    EXPECT_FALSE(Data().EquipCanLianHua(1)) << "opening level 50 not reached";
    role.level_(50);
    EXPECT_TRUE(Data().EquipCanLianHua(1)) << "opening level reached, not activated, no material";
}

TEST_F(ForgeRedDots, RefinePageCountsOnlyInTheFirstFeatureCheck) {
    // Above the opening level 50, and slot 1 has no record, so the dot shows without material.
    role.level_(60);
    ASSERT_TRUE(Data().EquipCanLianHua(1));
    EXPECT_TRUE(Data().CheckSingleRed());
    EXPECT_TRUE(Data().checklianhua);
    // EquipCanLianHua has not been given new input; the raised checklianhua flag is what turns the
    // answer to false.
    EXPECT_FALSE(Data().CheckSingleRed()) << "later checks report the refine page as false";
}

TEST_F(ForgeRedDots, RecolourNeedsTwoFittingBagItems) {
    // The row is for slot 1, levels 1 to 10 and quality 3, which the 9001 items meet.
    config_tables_test::Store<T_base_huancai>(
        "HuanCaiContainer", "HUANCAI_ID,POS,MIN_LEVEL,MAX_LEVEL,COST_ITEM,REQUIRE_EQUIP_QUALITY,HUANCAI_PRO\n"
                            "7,1,1,10,,3,\n");
    piece->gHuaProMsg.push_back({2, 5});
    Hold(60, 9001, 1);
    EXPECT_FALSE(Data().EquipCanHuanCai(*piece)) << "one fitting item";
    // A second bag slot, so this adds an item beside the one in 60.
    Hold(61, 9001, 1);
    EXPECT_TRUE(Data().EquipCanHuanCai(*piece)) << "two fitting items";
    EXPECT_TRUE(Data().GetEquipCanHuanCai(*piece).CanHuanCai);
    // Both fitting items stay in the bag; the recolour id alone removes the dot.
    piece->HuanCaiId = 7;
    EXPECT_FALSE(Data().EquipCanHuanCai(*piece)) << "already recoloured";
}

TEST_F(ForgeRedDots, InlayOpensTheTablesHolesAndOffersTheFourth) {
    config_tables_test::Store<T_base_beset>("BesetContainer",
                                            "POS,GEM_SUBTYPE,MOST,LEVEL,COST_MONEY,ZZ_LEVEL\n1,\"301\",3,50,100,1\n");
    Record(1, 0, 0, "");
    EXPECT_FALSE(Data().EquipCanInlay(*piece)) << "no accepted gem in the bag";
    // The check writes to the record even when its answer is false: the reported 0 holes become 3.
    EXPECT_EQ(Data().FindPosInfo(1)->holenum(), 3) << "the check keeps the table's holes in the stored record";
    // The role is still at level 40, below the 50 the fourth hole needs, so this dot can come only
    // from the gem.
    Hold(70, 140101, 1);
    EXPECT_TRUE(Data().EquipCanInlay(*piece));
    const BuildItemRed red = Data().GetEquipInlayLevel(*piece);
    // Never reported, the holes are the table's three. The empty gem string counts as one gem
    // (gem 0), below three holes; every empty hole shows.
    ASSERT_EQ(red.ItemReds.size(), 3u);
    for (int32_t k = 0; k < 3; ++k) EXPECT_TRUE(red.ItemReds.Find(k)->CanInlayStone) << k;
    EXPECT_EQ(Data().FindPosInfo(1)->holenum(), 3);

    // Three holes filled, no better gem, no upgrade or extraction rows: the fourth hole decides.
    bag.Clear();
    // The same gem as in the holes, so it offers no improvement.
    Hold(71, 140101, 1);
    Record(1, 0, 3, "140101,0,0;140101,0,0;140101,0,0");
    struct Case {
        const char* what;
        uint32_t level;
        int32_t zz;
        int64_t yb;
        bool dot;
    };
    // The first case meets each limit exactly; the others miss one by a single unit, so equality
    // must pass.
    const Case cases[] = {{"all met", 50, 1, 100, true},
                          {"level short", 49, 1, 100, false},
                          {"rebirth short", 50, 0, 100, false},
                          {"diamonds short", 50, 1, 99, false}};
    for (const Case& c : cases) {
        role.level_(c.level);
        role.ZzLevel = c.zz;
        role.yb = c.yb;
        EXPECT_EQ(Data().EquipCanInlay(*piece), c.dot) << c.what;
        EXPECT_EQ(Data().GetEquipInlayLevel(*piece).CanOpenBox, c.dot) << c.what;
    }
    // The last case left 99 diamonds, so the fourth hole stays shut and the dot comes from the
    // level 2 gem beating the level 1 gems.
    Hold(72, 140102, 1);
    const BuildItemRed better = Data().GetEquipInlayLevel(*piece);
    EXPECT_TRUE(better.CanRemoveStone) << "a higher gem in the bag";
    EXPECT_TRUE(better.ItemReds.Find(2)->CanInlayStone);
}

TEST_F(ForgeRedDots, UpgradeStopsAtTheRoleLevelAndFillsOnlyDottedSlots) {
    config_tables_test::Store<T_base_levelup_cost>("LevelUpCostContainer",
                                                   "LEVEL,COST_MONEY,COST_ENERGY,COST_ITEM\n1,10,0,\n2,10,0,\n");
    // With the slot at level 0, role level 1 leaves room for exactly one upgrade.
    role.level_(1);
    Record(1, 0);
    EXPECT_TRUE(Data().EquipCanUpLevel(*piece));
    Com::Message::S_BLACK_SMITH_LEVELUP up;
    up.set_pos(1);
    up.set_level(1);
    Data().SetUpLevelEquipPosData(up);
    EXPECT_FALSE(Data().EquipCanUpLevel(*piece)) << "slot level equal to the role level";
    role.level_(9);
    role.gold = 9;
    EXPECT_FALSE(Data().EquipCanUpLevel(*piece)) << "gold short";
    // Exactly the row's cost: 9 was refused above, 10 passes.
    role.gold = 10;
    // Builds the per-page records in EquipRed from the worn pieces; a page lists a slot only when
    // it has a dot, so the strengthen page stays empty.
    Data().CheckAllRedPoint();
    ASSERT_TRUE(Data().EquipRed);
    EXPECT_TRUE(Data().EquipRed->UpLevelRed.Items.Find(1));
    EXPECT_TRUE(Data().EquipRed->StrongeRed.Items.empty()) << "no strengthen rows";
    EXPECT_TRUE(Data().EquipRed->UpLevelRed.CanRed());
}

TEST(ForgeRedRecords, CanRedLooksAtTheFlagsThenTheHoles) {
    BuildItemRed onlyRemove;
    onlyRemove.CanRemoveStone = true;
    EXPECT_TRUE(onlyRemove.CanRed());
    BuildItemRed holes;
    // Hole creates the entry on first access, so hole 0 exists with no flag set and must not
    // count.
    holes.Hole(0);
    holes.Hole(1).CanExtraction = true;
    EXPECT_TRUE(holes.CanRed());
    holes.Hole(1).CanExtraction = false;
    EXPECT_FALSE(holes.CanRed());
    BuildEquipLeftRed page;
    EXPECT_FALSE(page.CanRed());
    // An entry without a flag does not light the page; it takes one item whose own CanRed is true.
    page.Items.Set(1, holes);
    EXPECT_FALSE(page.CanRed());
    page.Items.Set(2, onlyRemove);
    EXPECT_TRUE(page.CanRed());
}

TEST(ForgeStrongEntry, LinksToTheFirstPageWithSomethingToDo) {
    StrongEquip entry;
    EXPECT_EQ(entry.GetSortIndex(), 1);
    EXPECT_EQ(entry.Link(), "openui_buildequip");
    entry.Add(StrongEnum::LIANHUA_EQUIP, true);
    EXPECT_EQ(entry.Link(), "openui_buildequip_3");
    // Added after the refine entry yet linked first: page 1 goes before page 3 whatever the order
    // of adding.
    entry.Add(StrongEnum::STRENGTN_EQUIP, true);
    EXPECT_EQ(entry.Link(), "openui_buildequip_1");
    // An entry added as false leaves the link unchanged.
    entry.Add(StrongEnum::UPLEVEL_EQUIP, false);
    EXPECT_EQ(entry.Link(), "openui_buildequip_1");
    // The limit check is static, so it is saved here and put back below for later tests.
    const auto savedLimit = BeStrongRed::CheckStrongLimit;
    BeStrongRed::CheckStrongLimit = [](const std::string&) { return true; };  // the role's limit admits it
    EXPECT_TRUE(entry.Check());
    BeStrongRed::CheckStrongLimit = savedLimit;
}

}  // namespace
