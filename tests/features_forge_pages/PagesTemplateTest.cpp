// The strengthen and gem pages as the panel template builds them: every widget they read is
// bound, the lists are long enough for the tables, and the cells are item cells.
#include <gtest/gtest.h>

#include "ForgePagesFixture.h"
#include "features/equip/tempStoneItem.h"
#include "uikit/UIToggle.h"

namespace forgepagestest {
namespace {

using PagesTemplate = ForgePagesFixture;

// Checks every row in the list, not only the first atLeast, so one partly bound extra row also
// fails. ASSERT_GE returns from this helper alone; the calling test carries on with its later
// checks.
void ExpectRows(const std::vector<Property>& rows, size_t atLeast) {
    ASSERT_GE(rows.size(), atLeast);
    for (const Property& p : rows)
        EXPECT_TRUE(p.Obj && p.ProIcon && p.ProName && p.ProNum && p.ProNextName && p.ProNextNum && p.Arrw);
}

// Requires a GuiBagItem on each direct child, extras included, and prints the index of a child
// that lacks one. The null check comes first because the parent is dereferenced right after it.
void ExpectCells(const engine::Ref<engine::Transform>& parent, int atLeast) {
    ASSERT_TRUE(parent);
    ASSERT_GE(parent->childCount(), atLeast);
    for (int i = 0; i < parent->childCount(); ++i)
        EXPECT_TRUE(parent->GetChild(i)->gameObject()->GetComponent<GuiBagItem>()) << i;
}

TEST_F(PagesTemplate, TheStrengthenPageIsBound) {
    const StrengthenPanle& s = *strengthen;
    EXPECT_TRUE(s.StarsLevel && s.NowBagItem && s.NeedGold && s.OddsLab && s.BaoDiLab && s.MaxDesLab);
    EXPECT_TRUE(s.StrengthenBtn && s.NeedGoldObj && s.MaxLevelTex);
    // The level and score rows come first, then at least three attribute rows, so five in total.
    ExpectRows(s.PropertyList, 2 + 3);
    ExpectCells(s.NeedItemGrid, 3);
    ASSERT_GE(s.AddProLabs.size(), 3u);
    for (const auto& l : s.AddProLabs) EXPECT_TRUE(l);
    // Asserted rather than expected because desText[0] is read below.
    ASSERT_GE(s.desText.size(), 1u);
    for (const auto& l : s.desText) EXPECT_TRUE(l);
    // Made with the page: the fixed texts.
    EXPECT_EQ(Text(s.desText[0]), "buildstrengthen.destext_0:{0}");
    // The placeholder is still unfilled here, so the comparison shows which group and key the
    // label was given.
    EXPECT_EQ(Text(s.MaxDesLab), "buildupgrade.levelmaxdes:{0}");
}

TEST_F(PagesTemplate, TheGemPageIsBound) {
    const InlayPanle& p = *inlay;
    // Exactly four, since the loop indexes 0 to 3.
    ASSERT_EQ(p.EqpGemList.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        ASSERT_TRUE(p.EqpGemList[i]);
        // Compares object identity: each slot must sit directly under EqpGemParent, not deeper in
        // the tree.
        EXPECT_EQ(p.EqpGemList[i]->transform()->parent().get(), p.EqpGemParent.get());
    }
    EXPECT_TRUE(p.DefaulShow && p.DefaultDes && p.StoneShow && p.InlayDes && p.GemItemList && p.NoGemLab);
    EXPECT_TRUE(p.InlayShow && p.ClockObj && p.ClockDese && p.OpenCondition && p.TitleObj && p.TitleName);
    EXPECT_TRUE(p.RemoveStonBtnRed && p.UpLevelTogRedObj && p.CuiQuTogRedObj && p.MaxLevelTex);
    EXPECT_TRUE(p.StoneUpLevelObj && p.StoneCuiQuObj && p.SelectStoneItem && p.SelectStoneName && p.ArrProGrid);
    EXPECT_TRUE(p.CuiQuMaxObj && p.CuiQuBtn);
    ASSERT_TRUE(p.GemTempItem);
    EXPECT_TRUE(p.GemTempItem->GetComponent<tempStoneItem>());
    // Order matters as well as count: index 0 is the upgrade toggle and index 1 the extraction
    // toggle.
    ASSERT_EQ(p.Toggles.size(), 2u);
    ASSERT_TRUE(p.Toggles[0] && p.Toggles[1]);
    EXPECT_EQ(p.Toggles[0]->gameObject()->name(), "ToggleUpLevel");
    EXPECT_EQ(p.Toggles[1]->gameObject()->name(), "ToggleCuiQu");
    ExpectRows(p.CurrnStoneProperty, 2);
    // Money, gem energy and at least two materials; the extraction materials.
    ExpectCells(p.UpLevelNeedItem, 4);
    ExpectCells(p.StoneCuiQuNeedItem, 2);
    for (const auto& l : p.BtnName) EXPECT_TRUE(l);
    for (const auto& l : p.StoneCuiQuDes) EXPECT_TRUE(l);
    EXPECT_EQ(Text(p.TitleName), "buildinlay.titledes:{0}");
    EXPECT_EQ(Text(p.ClockDese), "buildinlay.clockdes:{0}");
    EXPECT_EQ(Text(p.StoneCuiQuDes[0]), "buildstonecuiqu.destext_0:{0}");
}

}  // namespace
}  // namespace forgepagestest
