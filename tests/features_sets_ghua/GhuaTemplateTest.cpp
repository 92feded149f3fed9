// Every path the G-hua panel's classes read from their template, and the recolour page's part
// of the forging panel's template.
#include <gtest/gtest.h>

#include "GhuaFixture.h"

namespace ghuatest {
namespace {

// The fields every recolour-type page reads; slots counts the offered equipment slots.
void ExpectRecolourPage(const RecolourPageBase& p, const char* who) {
    EXPECT_TRUE(p.NowBagItem && p.TempItem && p.AttNumLab && p.MaxDesLab && p.HuanCaiBtn && p.InfoObj && p.BagPackgObj &&
                p.BagPackgTitle && p.BagItemsTs)
        << who;
    // Rows are the children of BagItemsTs, so a template placed among them would be taken for an
    // offered item.
    EXPECT_FALSE(p.TempItem->transform()->parent() == p.BagItemsTs) << who << ": the row template is not a row";
    // A fatal check in this helper leaves only the helper; the calling test goes on to its next
    // page.
    ASSERT_EQ(p.NeedItems.size(), 2u) << who;
    ASSERT_EQ(p.NeedEquips.size(), 2u) << who;
    for (const auto& c : p.NeedItems) EXPECT_TRUE(c) << who;
    for (const auto& c : p.NeedEquips) EXPECT_TRUE(c && c->AddSprite && c->DownName) << who;
    // An empty list would let the loop below pass without checking anything.
    EXPECT_FALSE(p.desText.empty()) << who;
    for (const auto& l : p.desText) EXPECT_TRUE(l) << who;
}

// The tests never call Open, so they see the bindings as they stand after the template is
// instantiated, with no data filled in.
class GhuaTemplate : public GhuaFixture {};

TEST_F(GhuaTemplate, ThePanelsBoundPathsAreThere) {
    const char* tabs[] = {"ChuanQi", "Ghua", "HuanCai"};
    // The order matters: SwitchTo uses the tab's number as an index into Toggles, so a swapped
    // pair would open the wrong page.
    ASSERT_EQ(pad->Toggles.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(pad->Toggles[i]) << i;
        EXPECT_EQ(pad->Toggles[i]->gameObject()->name(), tabs[i]);
        EXPECT_EQ(pad->Toggles[i]->group, Pad_Ghua::kToggleGroup);
        EXPECT_TRUE(pad->Toggles[i]->transform()->Find("Label")) << i;
    }
    EXPECT_EQ(pad->needCallBackUrl, "openui_ghua");
    EXPECT_TRUE(pad->LeftEquip && pad->RightEquip && pad->PlayerLv && pad->RoleCombptLabel && pad->CommonDes &&
                pad->TipPanel && pad->TipMask && pad->TipLab && pad->PlayerMode);
    // Fatal because the pages are dereferenced below.
    ASSERT_TRUE(pad->GHuaPanel && pad->HuanCaiPanle && pad->ChuanQiPanle);
    for (const auto& column : {pad->LeftEquip, pad->RightEquip}) {
        // Two columns of five give the ten cells that the panel keys by server slot.
        ASSERT_EQ(column->transform()->childCount(), 5);
        for (int i = 0; i < 5; ++i) {
            auto cell = column->transform()->GetChild(i)->gameObject()->GetComponent<TempGEqpItem>();
            ASSERT_TRUE(cell) << i;
            EXPECT_TRUE(cell->ChildBagItem() && cell->NoOpenLab) << i;
        }
    }
    ExpectRecolourPage(*pad->HuanCaiPanle, "recolour");
    ExpectRecolourPage(*pad->ChuanQiPanle, "legend");
}

TEST_F(GhuaTemplate, TheGhuaPagesBoundPathsAreThere) {
    const GhuaPanel& g = *pad->GHuaPanel;
    EXPECT_TRUE(g.CurrnGBookBagItem && g.NextEqpBagItem && g.NeedItems && g.NeedGold && g.AddMaterialPanle && g.AddItems &&
                g.ptAddHelp && g.ClearItemsBtns && g.SelectAddMaterialList && g.tempGhuanItem && g.CurnEqpName &&
                g.SuccPanle && g.NewProName && g.NewPro && g.SuccOdds && g.SuccPt);
    // One label for each attribute line of the result panel. With two attributes gained, the third
    // is hidden.
    EXPECT_EQ(g.PreProNames.size(), 3u);
    EXPECT_FALSE(g.GhuaDesLab.empty());
    // As many material slots as the largest rule asks for, one clear button per slot named by its index.
    ASSERT_GE(g.AddItems->childCount(), 3);
    // Slots and clear buttons are paired by index. The clear handler is given only the button's
    // object, so the name has to tell the slot: button "1" empties the second slot.
    ASSERT_EQ(g.ClearItemsBtns->childCount(), g.AddItems->childCount());
    for (int i = 0; i < g.AddItems->childCount(); ++i) {
        EXPECT_TRUE(g.AddItems->GetChild(i)->gameObject()->GetComponent<GuiBagItem>()) << i;
        EXPECT_EQ(g.ClearItemsBtns->GetChild(i)->gameObject()->name(), std::to_string(i));
    }
    // The weapon rule for levels 50 to 69 asks for two cost items, \"3101,5;3102,1\", and each
    // needs a cell.
    ASSERT_GE(g.NeedItems->childCount(), 2);
    for (int i = 0; i < g.NeedItems->childCount(); ++i)
        EXPECT_TRUE(g.NeedItems->GetChild(i)->gameObject()->GetComponent<GuiBagItem>()) << i;
    auto row = g.tempGhuanItem->GetComponent<tempGhuaItem>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->ItemBtn && row->NameLab && row->ProLab && row->BagItem());
    // The page adds its rows to this list, and the tests pick them by child index, so a template
    // left inside would shift every row by one.
    EXPECT_EQ(g.SelectAddMaterialList->childCount(), 0) << "the row template sits outside the list";
}

TEST_F(GhuaTemplate, TheForgingPanelsRecolourPageIsTheSamePage) {
    auto t = engine::Template::Load(tipstest::SourceDir() / "src/features/equip/forge/ui/Pad_BuildEquip.json");
    ASSERT_TRUE(t);
    engine::Ref<engine::GameObject> forge = t->Instantiate();
    ASSERT_TRUE(forge);
    // The page is found by its path inside the forging panel, so renaming either node in that
    // template breaks this lookup.
    auto page = forge->transform()->Find("Pages/huancai");
    ASSERT_TRUE(page);
    auto huancai = page->gameObject()->GetComponent<HuanCaiPanle>();
    ASSERT_TRUE(huancai);
    ExpectRecolourPage(*huancai, "forging");
    // The fixture's TearDown destroys only its own panel, so this second instance has to be
    // destroyed here.
    engine::DestroyImmediate(engine::Ref<engine::Object>(forge));
}

}  // namespace
}  // namespace ghuatest
