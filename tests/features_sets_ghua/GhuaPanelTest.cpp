// The G-hua panel: the cells of the ten slots, the first selection of each tab, the taps that
// only answer, the level line, and the replies that hand the selection on again.
#include <gtest/gtest.h>

#include <any>

#include "GhuaFixture.h"
#include "engine/object/Transform.h"
#include "uikit/UICamera.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "features/ghua/PadGhuaEvents.h"

namespace ghuatest {
namespace {

class GhuaPanelTest : public GhuaFixture {};

TEST_F(GhuaPanelTest, WithoutWornPiecesEveryCellShowsItsSlotAndNothingIsSelected) {
    Open();
    ASSERT_EQ(pad->_equipBagitems.Keys(), (std::vector<int32_t>{1, 2, 4, 5, 18, 11, 9, 14, 10, 7}));
    for (const auto& [pos, cell] : pad->_equipBagitems) {
        EXPECT_FALSE(Holds(cell->ChildBagItem())) << pos;
        const UISprite& bg = *cell->ChildBagItem()->BgSprite;
        EXPECT_EQ(bg.spriteName(), "pos_" + std::to_string(pos));
        // The slot picture draws: a sprite of the cell's atlas as the package ships it.
        EXPECT_NE(bg.DumpDetails().find("atlas=Common_Atlas"), std::string::npos) << pos << ": " << bg.DumpDetails();
        EXPECT_TRUE(bg.GetAtlasSprite()) << pos << ": " << bg.DumpDetails();
    }
    EXPECT_EQ(pad->CurrentToggleIndex, 0);
    EXPECT_FALSE(pad->CurrnBagItem());
    EXPECT_FALSE(Shown(pad->ChuanQiPanle->InfoObj)) << "the legend page was handed none";
    ClearAll();
    Tap(1);
    EXPECT_EQ(DialogTitle(), "bagpage.noEquip_1:{0}");
    // Level, the level text, two spaces, the career text.
    EXPECT_EQ(Text(pad->PlayerLv), "60common.level:{0}  common.carrer1:{0}");
}

TEST_F(GhuaPanelTest, FirstSelectionAndTapsByTab) {
    Wear(501, 2006, {{1, 5}});  // earrings, slot 7, not open to G-hua and recolour
    Wear(502, 2007, {{1, 5}});  // helmet, slot 11, level 45 with G-hua attributes
    Wear(503, 2003);            // clothes, slot 2, no G-hua attributes
    Open();
    SwitchTo(Pad_Ghua::Tab::Ghua);
    EXPECT_EQ(SelectedPos(), 2) << "slot order 1, 2, 4, 5, 18, 11, 9, 14, 10, 7";
    EXPECT_TRUE(Shown(CellAt(7)->NoOpenLab));
    EXPECT_FALSE(Shown(CellAt(11)->NoOpenLab));
    ClearAll();
    Tap(7);
    EXPECT_EQ(Pops(), std::vector<std::string>{"pop padGhua.notOpenGhua:{0}"});
    EXPECT_EQ(SelectedPos(), 2);

    // Recolour: clothes without G-hua, the helmet below 50 and the earrings all fail the first pick.
    SwitchTo(Pad_Ghua::Tab::HuanCai);
    EXPECT_FALSE(pad->CurrnBagItem());
    ClearAll();
    Tap(2);
    EXPECT_EQ(Pops(), std::vector<std::string>{"pop buildequip.noGhuaTip:{0}"});
    Tap(11);  // below 50 with G-hua: a tap still selects it
    EXPECT_EQ(SelectedPos(), 11);

    // The legend tab takes any piece and leaves the not-open labels as they were.
    SwitchTo(Pad_Ghua::Tab::ChuanQi);
    EXPECT_EQ(SelectedPos(), 2);
    EXPECT_TRUE(Shown(CellAt(7)->NoOpenLab));
    Tap(7);
    EXPECT_EQ(SelectedPos(), 7);
    EXPECT_EQ(Text(pad->TipLab), "ghua.tip_0:{0}");
    EXPECT_EQ(Text(pad->CommonDes), "padGhua.CommonTexts_0:{0}");
}

TEST_F(GhuaPanelTest, AGhuaReplyRefreshesTheCellsAndShowsTheResult) {
    BagPacks::EquipRef weapon = Wear(501, 2001);
    Open();
    SwitchTo(Pad_Ghua::Tab::Ghua);
    ASSERT_EQ(SelectedPos(), 1);
    weapon->gHuaProMsg = {{1, 40}, {3, 25}};
    auto* m = MsgOneParam<bool>::Allocate(uint16_t(PadGhuaEvents::SetEquipGhua), true);
    CorvEventFrame::UIBase::SendMsg(*m);
    MsgOneParam<bool>::Release(m);
    GhuaPanel& page = *pad->GHuaPanel;
    EXPECT_TRUE(Shown(page.SuccPanle));
    EXPECT_EQ(Text(page.NewProName), "攻击\n暴击");
    EXPECT_EQ(Text(page.NewPro), "+40\n+2.5%");
    EXPECT_TRUE(Shown(page.PreProNames[1]));
    EXPECT_FALSE(Shown(page.PreProNames[2]));
    EXPECT_EQ(Text(page.PreProNames[0]), "padGhua.GhuaProPreName_2:{0}");
    EXPECT_EQ(page._curEqpBagItem, CellAt(1)->ChildBagItem());
    page.OnClickBaoCun();
    EXPECT_FALSE(Shown(page.SuccPanle));
}

// The result panel's close button, as the template ships it, flips the panel it sits on through
// CloseChildPanel; the method is also callable by name with the object to flip.
TEST_F(GhuaPanelTest, TheResultPanelsCloseButtonFlipsItThroughCloseChildPanel) {
    Wear(501, 2001);
    Open();
    SwitchTo(Pad_Ghua::Tab::Ghua);
    GhuaPanel& page = *pad->GHuaPanel;
    ASSERT_EQ(page.ChildCloseBtns.size(), 1u);
    engine::Ref<engine::GameObject> close = page.ChildCloseBtns[0];
    ASSERT_TRUE(close);
    EXPECT_EQ(close->transform()->parent()->gameObject(), page.SuccPanle);
    auto caption = close->transform()->Find("Label");
    ASSERT_TRUE(caption);
    EXPECT_EQ(Text(caption->gameObject()->GetComponent<UILabel>()), "关闭");
    page.SetEquipGhua(true);
    ASSERT_TRUE(Shown(page.SuccPanle));
    EXPECT_TRUE(UICamera::TapObject(close));
    EXPECT_FALSE(Shown(page.SuccPanle)) << "the tap hides the result panel";
    EXPECT_TRUE(page.CallMethod("CloseChildPanel", std::any(page.SuccPanle)));
    EXPECT_TRUE(Shown(page.SuccPanle)) << "a second flip shows it again";
    page.CloseChildPanel({});  // no object: nothing to flip
    EXPECT_TRUE(Shown(page.SuccPanle));
}

// The item view fills its slot's cell, so a finger on the slot lands on it: the cell's own
// action runs, a worn piece is selected and an empty slot tells it holds nothing.
TEST_F(GhuaPanelTest, ATapOnASlotsItemViewIsTheSlotsTap) {
    Wear(501, 2006, {{1, 5}});  // earrings, slot 7
    Wear(503, 2003);            // clothes, slot 2
    Open();
    rt.Frames(1);
    ASSERT_EQ(SelectedPos(), 2);
    auto tapItem = [this](int32_t pos) {
        engine::Ref<TempGEqpItem> cell = CellAt(pos);
        ASSERT_TRUE(cell && cell->ChildBagItem()) << pos;
        EXPECT_TRUE(UICamera::TapObject(cell->ChildBagItem()->gameObject())) << pos;
        rt.Frames(1);
    };
    tapItem(7);
    EXPECT_EQ(SelectedPos(), 7);
    ClearAll();
    tapItem(1);
    EXPECT_EQ(DialogTitle(), "bagpage.noEquip_1:{0}");
    EXPECT_EQ(SelectedPos(), 7);
}

}  // namespace
}  // namespace ghuatest
