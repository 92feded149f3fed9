// The gem page's holes and views: the gem text drawn as holes with gems, open and locked holes,
// the hole count taken from the slot's row, the opening condition texts and the open request,
// the fitting bag gems and the inlay request, removal, red dots and the view after each event.
#include <gtest/gtest.h>

#include "ForgePagesFixture.h"
#include "features/equip/tempStoneItem.h"
#include "items/BagConst.h"
#include "ui/tips/UIToolDialogTip.h"

namespace forgepagestest {
namespace {

class InlayPage : public ForgePagesFixture {
protected:
    void SetUp() override {
        ForgePagesFixture::SetUp();
        Beset(100, 2);
        role.level = 40;
        role.ZzLevel = 3;
        role.yb = 1000;
    }
    // Slot 1 takes gems of sub types 301 and 302, three holes when the record gives none, level
    // 30 to open one; the cost and transfer level vary.
    void Beset(int32_t cost, int32_t zz) {
        config_tables_test::Store<T_base_beset>(
            "BesetContainer", "POS,GEM_SUBTYPE,MOST,LEVEL,COST_MONEY,ZZ_LEVEL\n1,\"301,302;303\",3,30," +
                                  std::to_string(cost) + "," + std::to_string(zz) + "\n");
    }
    void Show(const std::string& beset, int32_t holes, bool reset = true, int32_t item = 1002) {
        const int32_t pos = item == 1002 ? 1 : 2;
        inlay->SetCurrnEqpData(Worn(item), Stored(Record(pos, beset, holes)), reset);
    }
    engine::Ref<GuiBagItem> Hole(size_t i) const { return inlay->EqpGemList[i]; }
    void Tap(size_t hole) const {
        ASSERT_TRUE(Hole(hole)->ActionOnClick);
        Hole(hole)->ActionOnClick(*Hole(hole));
    }
    // Which view shows: default, bag gems, gem, locked.
    std::string View() const {
        std::string v;
        v += Shown(inlay->DefaulShow) ? "D" : "-";
        v += Shown(inlay->StoneShow) ? "B" : "-";
        v += Shown(inlay->InlayShow) ? "G" : "-";
        v += Shown(inlay->ClockObj) ? "L" : "-";
        return v;
    }
};

TEST_F(InlayPage, TheGemTextGivesAGemAnOpenHoleAndTwoLockedOnes) {
    Show("1001,0,0;0,0,0", 2);
    EXPECT_EQ(Hole(0)->bagItem()->ItemId, 1001);
    EXPECT_FALSE(Hole(0)->IsLock);
    EXPECT_FALSE(Hole(1)->IsLock);
    EXPECT_EQ(Hole(1)->bagItem()->ItemId, 0);
    EXPECT_TRUE(Hole(2)->IsLock);
    EXPECT_TRUE(Hole(3)->IsLock);
    // A player tells them apart: open holes show the hole, locked ones the lock.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(Hole(i)->BgSprite->spriteName(), i < 2 ? "宝石槽" : BagConst::BAGITEM_LOCK_BG_NAME) << i;
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Hole(i)->Index(), int32_t(i));
    EXPECT_EQ(Text(inlay->OpenCondition), "buildinlay.opencondition:[198F4E]30[-]");
    // The slot was picked: its first gem is selected.
    EXPECT_EQ(View(), "--G-");
    EXPECT_EQ(inlay->_stoneIndex, 0);
    EXPECT_TRUE(Hole(0)->IsSelected);
    // Each hole's tap opens its view.
    Tap(1);
    EXPECT_EQ(View(), "-B--");
    EXPECT_TRUE(Hole(1)->IsSelected);
    EXPECT_FALSE(Hole(0)->IsSelected);
    EXPECT_EQ(Text(inlay->TitleName), "buildinlay.titledes2:{0}");
    Tap(3);
    EXPECT_EQ(View(), "---L");
    EXPECT_TRUE(Shown(inlay->TitleObj));
    Tap(0);
    EXPECT_EQ(View(), "--G-");
    EXPECT_FALSE(Shown(inlay->TitleObj));
}

TEST_F(InlayPage, ARecordWithoutHolesTakesTheSlotsCount) {
    Show("", 0);
    EXPECT_EQ(inlay->_posinfo.holenum(), 3);
    EXPECT_EQ(Forge().GetPosInfo(1).holenum(), 3) << "the stored record changes too";
    for (size_t i = 0; i < 3; ++i) EXPECT_FALSE(Hole(i)->IsLock) << i;
    EXPECT_TRUE(Hole(3)->IsLock);
    EXPECT_EQ(View(), "D---") << "no gem: the default view";
}

TEST_F(InlayPage, TheOpeningTextFollowsCostAndTransferLevel) {
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) {
        const std::string key(k);
        if (key == "opencondition") return key + ":{0}|{1}|{2}";
        if (key == "opencondition3") return key + ":{0}|{1}";
        if (key.rfind("opencondition", 0) == 0) return key + ":{0}";
        return std::string(g) + "." + key + ":{0}";
    });
    role.level = 20;
    role.yb = 100;
    struct Case {
        int32_t cost, zz;
        const char* text;
    };
    const Case cases[] = {
        {100, 5, "opencondition:[E74444]30[-]|[E74444]5[-]|[198F4E]100[-]"},
        {0, 0, "opencondition3:[E74444]30[-]|[198F4E]0[-]"},
        {0, 5, "opencondition1:[E74444]30[-]"},
        {100, 0, "opencondition2:[E74444]30[-]"},
    };
    for (const Case& c : cases) {
        Beset(c.cost, c.zz);
        Show("", 1);
        EXPECT_EQ(Text(inlay->OpenCondition), c.text) << c.cost << "," << c.zz;
    }
}

TEST_F(InlayPage, OpeningAHoleThatCostsDiamondsAsksFirst) {
    Show("", 1);
    Tap(2);
    Clear();
    inlay->OnClickOpenHole();
    EXPECT_TRUE(Sends().empty());
    ASSERT_TRUE(tips->ToolDialogTip->gameObject()->activeSelf());
    EXPECT_EQ(Text(tips->ToolDialogTip->labTitle), "dialogtip.openhole:100");
    tips->ToolDialogTip->OnClickSure();
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_BLACKSMITH_OPEN_HOLE 18 01 20 02"});

    Beset(0, 0);
    Show("", 1);
    Tap(3);
    Clear();
    inlay->OnClickOpenHole();
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_BLACKSMITH_OPEN_HOLE 18 01 20 03"}) << "free: at once";
}

TEST_F(InlayPage, ASlotWithoutAGemSlotRowShowsNoOpenHole) {
    Show("1001,0,0;0,0,0", 2);
    ASSERT_NE(inlay->currnBesetCof, nullptr);
    engine::LogCapture log;
    Show("1001,0,0;0,0,0", 2, true, 1010);
    EXPECT_EQ(inlay->currnBesetCof, nullptr) << "not the previous slot's row";
    EXPECT_TRUE(log.ContainsAt(engine::LogLevel::Error, "slot 2 has no gem-slot row"));
    EXPECT_EQ(Hole(0)->bagItem()->ItemId, 1001);
    for (size_t i = 1; i < 4; ++i) EXPECT_TRUE(Hole(i)->IsLock) << i;
    EXPECT_EQ(Text(inlay->OpenCondition), "");
    EXPECT_EQ(View(), "D---");
}

TEST_F(InlayPage, PickingASlotSelectsItsFirstGemOrShowsTheDefault) {
    Show("0,0,0;0,0,0;1005,0,0", 3);
    EXPECT_EQ(inlay->_stoneIndex, 2);
    EXPECT_TRUE(Hole(2)->IsSelected);
    EXPECT_EQ(View(), "--G-");
    Show("0,0,0;0,0,0", 3);
    EXPECT_EQ(View(), "D---");
    EXPECT_EQ(Text(inlay->TitleName), "buildinlay.titledes:{0}");
    // A refresh after a reply keeps the view.
    Tap(1);
    Show("0,0,0;0,0,0", 3, false);
    EXPECT_EQ(View(), "-B--");
}

TEST_F(InlayPage, AnEmptyOpenHoleListsTheFittingBagGemsAndATapInlaysOne) {
    Gems({{7, 1005, 3}, {8, 142001, 2}, {9, 1007, 1}});
    Show("1001,0,0;0,0,0", 2);
    Tap(1);
    EXPECT_EQ(Text(inlay->InlayDes), "buildinlay.inlayTips_1:{0}");
    ASSERT_EQ(inlay->_gemRows.size(), 2u);
    EXPECT_FALSE(Shown(inlay->NoGemLab));
    EXPECT_EQ(inlay->_gemRows[0]->_gemid, 1005);
    EXPECT_EQ(inlay->_gemRows[1]->_gemid, 1007);
    EXPECT_TRUE(inlay->_gemRows[1]->gameObject()->activeSelf());
    Clear();
    inlay->_gemRows[0]->OnClick();
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_BLACKSMITH_BESET 08 01 10 01 18 07"});

    // Without fitting gems the rows hide and the no-gem label shows.
    Bag().SetComBagItem({}, false);
    BagPacks::Renew();
    Tap(1);
    EXPECT_TRUE(Shown(inlay->NoGemLab));
    for (const auto& row : inlay->_gemRows) EXPECT_FALSE(row->gameObject()->activeSelf());
}

TEST_F(InlayPage, RemovingAGemAndTheViewsAfterTheReplies) {
    Show("1001,0,0;0,0,0", 2);
    Clear();
    inlay->OnClickBesetClear();
    EXPECT_EQ(Sends(), std::vector<std::string>{"send C_BLACK_SMITH_BESET_CLEAR 18 01"}) << "slot 1, hole 0, no bag id";
    EXPECT_EQ(sounds, 1);
    // The removal reply: the record has no gem there, the panel refreshes, then the hole lists gems.
    Show("0,0,0;0,0,0", 2, false);
    inlay->SetBesetState(false);
    EXPECT_EQ(View(), "-B--");
    EXPECT_TRUE(Hole(0)->IsSelected);
    // The inlay reply: the hole shows its gem.
    Show("1005,0,0;0,0,0", 2, false);
    inlay->SetBesetState(true);
    EXPECT_EQ(View(), "--G-");
    EXPECT_EQ(Text(inlay->SelectStoneName), "ItemName.1005:{0}");
}

TEST_F(InlayPage, RedDotsOfTheHolesTabsAndRemoveButton) {
    Forge().EquipRed = std::make_shared<BuildEquipRed>();
    BuildItemRed& red = Forge().EquipRed->InlayRed.Items.GetOrAdd(1);
    red.CanOpenBox = true;
    red.CanRemoveStone = true;
    red.Hole(0).CanUpLevelStone = true;
    red.Hole(1).CanInlayStone = true;
    Show("1001,0,0;0,0,0", 2);
    auto dot = [&](size_t i) { return Hole(i)->Red && Hole(i)->Red->activeSelf(); };
    EXPECT_TRUE(dot(0));
    EXPECT_TRUE(dot(1));
    EXPECT_FALSE(dot(2));
    EXPECT_TRUE(dot(3)) << "the next hole can be opened";
    EXPECT_TRUE(Shown(inlay->UpLevelTogRedObj));
    EXPECT_FALSE(Shown(inlay->CuiQuTogRedObj));
    EXPECT_TRUE(Shown(inlay->RemoveStonBtnRed));
    // With all four holes open the fourth hole's dot is its own.
    Show("1001,0,0;0,0,0;0,0,0;0,0,0", 4);
    EXPECT_FALSE(dot(3));
    // Another slot without an entry: every dot off.
    Show("1001,0,0", 2, true, 1010);
    for (size_t i = 0; i < 4; ++i) EXPECT_FALSE(dot(i)) << i;
    EXPECT_FALSE(Shown(inlay->RemoveStonBtnRed));
}

TEST_F(InlayPage, TheSuccessEffectReplaysOnTheSelectedHoleAfter300ms) {
    Show("1001,0,0;0,0,0", 2);
    auto eff = engine::GameObject::Create("eff");
    inlay->_effObj = eff;
    Tap(1);
    inlay->SetBesetState(false);
    Show("1001,0,0;1005,0,0", 2, false);
    inlay->SetBesetState(true);
    inlay->PlaySuccEff();
    EXPECT_EQ(eff->transform()->parent().get(), Hole(1)->transform().get());
    EXPECT_FALSE(eff->activeSelf());
    Pump(10);
    EXPECT_FALSE(eff->activeSelf()) << "200 ms";
    Pump(6);
    EXPECT_TRUE(eff->activeSelf()) << "320 ms";
    inlay->SetActive(false);
    EXPECT_FALSE(eff->activeSelf());
}

}  // namespace
}  // namespace forgepagestest
