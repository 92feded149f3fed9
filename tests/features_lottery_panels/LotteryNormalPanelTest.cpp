// The server lottery panel opened from its packaged template over small lottery tables: every
// bound field's path, the wheel's landing steps and waits, the draw request sent at the first
// step at or after half the spin, the price sprites and the price check by the shown currency,
// the skip toggle's immediate draw with its reward pop-up, the count-reward rows and the shop,
// the time label ended from no second left on.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LotteryPanelFixture.h"
#include "ui/UIUtility.h"
#include "uikit/UIDragScrollView.h"

namespace {

using engine::Ref;

class LotteryNormalPanel : public lotterypanel::PanelFixture {
protected:
    Pad_LotteryNormal* Open() { return OpenPanel<Pad_LotteryNormal>("Pad_LotteryNormal", "ShowPad_LotteryNormal"); }
};

TEST_F(LotteryNormalPanel, TheTemplateBindsEveryField) {
    Pad_LotteryNormal* pad = Open();
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    const std::pair<std::string, std::string> bound[] = {
        {PathOf(pad->UpGrid, root), "Wheel/UpGrid"},
        {PathOf(pad->RightGrid, root), "Wheel/RightGrid"},
        {PathOf(pad->DownGrid, root), "Wheel/DownGrid"},
        {PathOf(pad->LeftGrid, root), "Wheel/LeftGrid"},
        {PathOf(pad->Select, root), "Wheel/Select"},
        {PathOf(pad->SelectEffect, root), "Wheel/Select/SelectEffect"},
        {PathOf(pad->TogCollider, root), "TogCollider"},
        {PathOf(pad->EffextFather, root), "Wheel/EffextFather"},
        {PathOf(pad->RankGrid, root), "Rank/RankGrid"},
        {PathOf(pad->RankCnt, root), "Rank/RankCnt"},
        {PathOf(pad->RankAwd, root), "Rank/RankAwd"},
        {PathOf(pad->HasLottyCnt, root), "Rank/HasLottyCnt"},
        {PathOf(pad->CostTypeSp, root), "Cost/CostTypeSp"},
        {PathOf(pad->CostHundredSp, root), "Cost/CostHundredSp"},
        {PathOf(pad->CostDecadeSp, root), "Cost/CostDecadeSp"},
        {PathOf(pad->CostNumSp, root), "Cost/CostNumSp"},
        {PathOf(pad->CloseAnimiTog, root), "Buttons/CloseAnimiTog"},
        {PathOf(pad->CloseAnimiLab, root), "Buttons/CloseAnimiTog/CloseAnimiLab"},
        {PathOf(pad->LotteryOneBtn, root), "Buttons/LotteryOneBtn"},
        {PathOf(pad->LotteryOneBtnLab, root), "Buttons/LotteryOneBtn/Label"},
        {PathOf(pad->LotteryTenBtn, root), "Buttons/LotteryTenBtn"},
        {PathOf(pad->LotteryTenBtnLab, root), "Buttons/LotteryTenBtn/Label"},
        {PathOf(pad->ShopBtn, root), "Buttons/ShopBtn"},
        {PathOf(pad->ShopBtnLab, root), "Buttons/ShopBtn/Label"},
        {PathOf(pad->OpenRankPanelBtn, root), "Buttons/OpenRankPanelBtn"},
        {PathOf(pad->OpenRankPanelBtnLab, root), "Buttons/OpenRankPanelBtn/Label"},
        {PathOf(pad->CloseBtn, root), "Buttons/CloseBtn"},
        {PathOf(pad->helpBtn, root), "Buttons/helpBtn"},
        {PathOf(pad->actEndTime, root), "actEndTime"},
        {PathOf(pad->SecondPanel, root), "SecondPanel"},
        {PathOf(pad->Red, root), "Buttons/LotteryOneBtn/Red"},
        {PathOf(pad->ShopPanel, root), "SecondPanel/ShopPanel"},
    };
    for (const auto& [got, want] : bound) EXPECT_EQ(got, want);
    EXPECT_FALSE(pad->AnimationCurves.empty());
    // 22 slot cells around the wheel, each an item cell, and a highlight per slot.
    ASSERT_EQ(pad->Awds.size(), 22u);
    for (size_t i = 0; i < pad->Awds.size(); ++i) {
        ASSERT_TRUE(pad->Awds[i]->GetComponent<GuiBagItem>()) << i;
        EXPECT_EQ(pad->Awds[i]->name(), std::to_string(i));
    }
    EXPECT_EQ(pad->Effects.size(), 22u);
    // The count-reward rows, one per reward, made from the row template.
    ASSERT_EQ(pad->RankObjs.size(), 2u);
    for (const Ref<LotteryCntRank>& row : pad->RankObjs) {
        // The server lottery's rows claim with its own request.
        EXPECT_NE(dynamic_cast<LotteryNormalCntRank*>(row.get()), nullptr);
        const Ref<engine::GameObject> r = row->gameObject();
        EXPECT_EQ(PathOf(row->CntLab, r), "CntLab");
        EXPECT_EQ(PathOf(row->Item, r), "Item");
        EXPECT_EQ(PathOf(row->Effect, r), "Effect");
        EXPECT_EQ(PathOf(row->Got, r), "Got");
        EXPECT_EQ(PathOf(row->Red, r), "Red");
        EXPECT_EQ(PathOf(row->GetBtn, r), "GetBtn");
        EXPECT_EQ(row->Father.get(), static_cast<PadBase*>(pad));
    }
}

TEST_F(LotteryNormalPanel, TheShopListsTheOffersAndBuysOne) {
    LoadTips();
    Pad_LotteryNormal* pad = Open();
    ASSERT_NE(pad, nullptr);
    Tap(pad->ShopBtn);
    auto* shop = dynamic_cast<LotteryNormalShop*>(pad->ShopPanel.get());
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Active(pad->SecondPanel));
    EXPECT_TRUE(shop->IsShow());
    const Ref<engine::GameObject> page = shop->gameObject();
    EXPECT_EQ(PathOf(shop->Father, pad->gameObject()), "SecondPanel");
    EXPECT_EQ(PathOf(shop->CloseBtn, page), "CloseBtn");
    EXPECT_EQ(PathOf(shop->BagHasLab, page), "BagHasLab");
    EXPECT_EQ(PathOf(shop->BagCnt, page), "BagCnt");
    EXPECT_EQ(PathOf(shop->Grid, page), "Scroll/Grid");
    EXPECT_EQ(PathOf(shop->scrollView, page), "Scroll");
    EXPECT_EQ(PathOf(shop->CionSp, page), "CionSp");
    ASSERT_EQ(shop->items.size(), 2u);
    for (const Ref<LotteyExchangeItem>& row : shop->items) {
        const Ref<engine::GameObject> r = row->gameObject();
        EXPECT_TRUE(Active(r));
        EXPECT_EQ(PathOf(row->Item, r), "Cell");
        EXPECT_EQ(PathOf(row->ItemName, r), "ItemName");
        EXPECT_EQ(PathOf(row->Limit, r), "Limit");
        EXPECT_EQ(PathOf(row->Price, r), "Price");
        EXPECT_EQ(PathOf(row->PriceSp, r), "PriceSp");
        EXPECT_EQ(PathOf(row->BuyBtn, r), "BuyBtn");
        EXPECT_EQ(PathOf(row->BuyBtnLab, r), "BuyBtn/Label");
        Ref<UIDragScrollView> drag = r->GetComponent<UIDragScrollView>();
        EXPECT_TRUE(drag && drag->scrollView == shop->scrollView) << "its drags move the shop's list";
    }
    EXPECT_EQ(shop->items[1]->Id, 8);
    EXPECT_EQ(shop->items[1]->Limit->text(), "LotteryTip.ExchangeCnt 3");
    EXPECT_EQ(shop->items[1]->Price->text(), "20");
    EXPECT_EQ(shop->BagHasLab->text(), "0");
    Tap(shop->items[1]->BuyBtn);
    Com::Message::C_DO_SERVER_LUCK_DRAW buy;
    buy.set_type(4);
    buy.set_cnt(1);
    buy.set_exchangeid(8);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], Tables::Frame(buy));
    // The answer: one left, the row redrawn; none left refuses the next purchase.
    Com::Message::S_DO_SERVER_LUCK_DRAW res;
    res.set_type(4);
    auto* ex = res.mutable_luckdrawexchange();
    ex->set_id(8);
    ex->set_leftcnt(0);
    ex->set_reward("1,1007,1");
    ex->set_costitem("2001,20");
    Data().GetLotteryRes(res);
    EXPECT_EQ(shop->items[1]->LeftCnt, 0);
    EXPECT_EQ(shop->items[1]->Limit->text(), "LotteryTip.ExchangeCnt 0");
    tables.sent.clear();
    Tap(shop->items[1]->BuyBtn);
    EXPECT_TRUE(tables.sent.empty());
    EXPECT_EQ(tips->lastPopTip, "LotteryTip.IsLimit");
    Tap(shop->CloseBtn);
    EXPECT_FALSE(Active(pad->SecondPanel));
}

// The shop as the template ships it, with more offers than its clip holds: a drag on a row moves
// every row and the clip still hides those below it.
TEST_F(LotteryNormalPanel, TheShopListScrollsItsRowsInsideItsClip) {
    std::string csv = "ID,EXCHANGE_ID,IDX,REWARD,COST_ITEM,CNT,BROAD_CAST\n";
    for (int i = 1; i <= 6; ++i)
        csv +=
            std::to_string(i) + "," + std::to_string(i) + "," + std::to_string(i) + ",\"1,1006,1\",\"2001,5\",10,0\n";
    lotterytest::Store<T_base_s_luck_draw_exchange>("LuckDrawExchangeContainer", csv);
    Data().InitExchange();
    ASSERT_EQ(Data().ExchangeItem().size(), 6u);
    Pad_LotteryNormal* pad = Open();
    ASSERT_NE(pad, nullptr);
    Tap(pad->ShopBtn);
    LotteryShop* shop = pad->ShopPanel.get();
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->items.size(), 6u);
    std::vector<Ref<engine::GameObject>> rows;
    for (const Ref<LotteyExchangeItem>& row : shop->items) rows.push_back(row->gameObject());
    ExpectDragScrollsClippedRows(shop->scrollView, rows, rows[0], rows[5]);
}

TEST_F(LotteryNormalPanel, TheEventCountsAsEndedWithNoSecondLeft) {
    Pad_LotteryNormal* pad = Open();
    ASSERT_NE(pad, nullptr);
    struct Case {
        int64_t left;
        std::string label;
    };
    for (const Case& c : {Case{-1, "RichmanTip.ActiveEnd"}, Case{0, "RichmanTip.ActiveEnd"},
                          Case{1, "LuckyEgg.ActTime " + UIUtility::FormatTotalSeconds3(1)}}) {
        pad->endSpan = c.left;
        pad->SetActEndTime();
        EXPECT_EQ(pad->actEndTime->text(), c.label) << c.left;
    }
}

TEST_F(LotteryNormalPanel, FirstShowFillsTheWheelAndTheRows) {
    Pad_LotteryNormal* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->Awds[0]->GetComponent<GuiBagItem>()->bagItem()->ItemId, 1001);
    // Highlights 3 and 17 of "3,1;x,1;10;17,1;".
    for (size_t i = 0; i < pad->Effects.size(); ++i) {
        EXPECT_EQ(Active(pad->Effects[i]), i == 3 || i == 17) << i;
        if (i == 3) EXPECT_EQ(pad->Effects[i]->namePrefix(), "02_0");
    }
    EXPECT_EQ(pad->HasLottyCnt->text(), "LotteryTip.LotteryCnt12");
    EXPECT_EQ(pad->LotteryOneBtnLab->text(), "LotteryTip.LotteryFree");
    EXPECT_TRUE(Active(pad->Red));
    EXPECT_FALSE(Data().FirstLoginLotteryRed);
    EXPECT_TRUE(Data().IsOpenLottery);
    // Count 10 reached and unclaimed: claimable with its red dot; 50 neither.
    EXPECT_EQ(pad->RankObjs[0]->Cnt, 10);
    EXPECT_TRUE(pad->RankObjs[0]->State);
    EXPECT_TRUE(Active(pad->RankObjs[0]->Red));
    EXPECT_FALSE(pad->RankObjs[1]->State);
    EXPECT_FALSE(Active(pad->RankObjs[1]->Got));
    Tap(pad->RankObjs[0]->GetBtn->gameObject());
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], (std::vector<uint8_t>{0, 0, 0, 8, 0, 0, 0x0C, 0xC8, 0x08, 0x03, 0x10, 0x0A}));
    pad->ShowPad(false);
    EXPECT_FALSE(Data().IsOpenLottery);
}

TEST_F(LotteryNormalPanel, LandingStepsAndWaits) {
    struct Case {
        int cur, idx, steps;
    };
    for (const Case& c : {Case{5, 6, 22}, Case{21, 1, 1}, Case{0, 3, 2}, Case{10, 5, 16}})
        EXPECT_EQ(LotteryWheelPanel::LandingSteps(c.cur, c.idx - 1), c.steps) << c.cur << " " << c.idx;
    EXPECT_FLOAT_EQ(LotteryWheelPanel::StepWait(0, 10, false), 0.25f);
    EXPECT_FLOAT_EQ(LotteryWheelPanel::StepWait(5, 10, false), 0.525f);
    EXPECT_LT(LotteryWheelPanel::StepWait(9, 10, false), 0.8f);
    EXPECT_GT(LotteryWheelPanel::StepWait(9, 10, false), LotteryWheelPanel::StepWait(8, 10, false));
    EXPECT_FLOAT_EQ(LotteryWheelPanel::StepWait(7, 10, true), 0.06f);
}

TEST_F(LotteryNormalPanel, ASpinSendsAtTheFirstStepFromHalfTimeAndLandsOnTheQueue) {
    Pad_LotteryNormal* pad = Open();
    ASSERT_NE(pad, nullptr);
    // One flat curve: the gauge gains 0.3 a frame, a step every seventh frame of 0.1 s.
    pad->AnimationCurves = {engine::AnimationCurve::Constant(0, 1, 1.0f)};
    pad->_curIndex = 21;
    int actedAt = -1, finished = 0, frame = 0;
    std::vector<int> steps;
    pad->StartSpin(4.0f, [&] { actedAt = frame; }, [&] { ++finished; }, false);
    EXPECT_TRUE(pad->_spinning);
    EXPECT_EQ(pad->_curIndex, 0);  // one step at once, wrapping 21 to 0
    EXPECT_TRUE(Active(pad->TogCollider));
    for (int last = pad->_curIndex; frame < 40; ++frame) {
        rt.Frames(1, 0.1f);
        if (pad->_curIndex != last) steps.push_back(frame);
        last = pad->_curIndex;
    }
    // Steps in frames 6, 13, 20, ...: the one in frame 20 is the first at 2 s of spin or later
    // (2.02 s), and it sends; the one in frame 13 (1.32 s) did not.
    ASSERT_GE(steps.size(), 3u);
    EXPECT_EQ(steps[0], 6);
    EXPECT_EQ(steps[2], 20);
    EXPECT_EQ(actedAt, steps[2]);
    pad->_purposeList.push_back(pad->_curIndex);  // the same slot: a full turn
    const int before = pad->_curIndex;
    rt.Frames(40, 0.1f);
    EXPECT_EQ(finished, 0);
    rt.Frames(200, 0.1f);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(pad->_curIndex, before);
    EXPECT_FALSE(pad->_spinning);
    EXPECT_FALSE(Active(pad->TogCollider));
}

// The blocker as the template ships it lies over every control: no close, shop, rank, draw or
// skip tap gets through while the marker runs.
TEST_F(LotteryNormalPanel, TheBlockerTakesEveryFingerWhileTheMarkerRuns) {
    UseFingers();
    ExpectTheBlockerTakesFingersDuringASpin(Open());
}

TEST_F(LotteryNormalPanel, PriceSpritesAndTheCheckOfTheShownCurrency) {
    struct Digits {
        int32_t cost;
        std::vector<std::string> sprites;
    };
    for (const Digits& d : {Digits{7, {"7"}}, Digits{45, {"4", "5"}}, Digits{123, {"1", "2", "3"}}})
        EXPECT_EQ(Pad_LotteryNormal::CostDigits(d.cost), d.sprites) << d.cost;
    LoadTips();
    Pad_LotteryNormal* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->CostHundredSp->spriteName(), "4");
    EXPECT_EQ(pad->CostDecadeSp->spriteName(), "5");
    EXPECT_FALSE(Active(pad->CostNumSp));
    EXPECT_EQ(pad->CostTypeSp->spriteName(), "新钻石（小）");
    Data().FreeLotteryTm = 1;
    // Diamonds shown, none held (the bound ones do not count).
    Tap(pad->LotteryOneBtn);
    EXPECT_EQ(tips->lastPopTip, "shop.nodiamond");
    // Bound diamonds shown and held, no diamonds: still refused, the check reads the diamonds.
    config_tables_test::Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2457,2,\n2458,45,\n");
    pad->ShowPad(true);
    EXPECT_EQ(pad->CostTypeSp->spriteName(), "新绑钻（小）");
    tips->lastPopTip.clear();
    Tap(pad->LotteryOneBtn);
    EXPECT_EQ(tips->lastPopTip, "shop.nodiamond");
    // Diamonds held under the bound-diamond icon: the confirmation.
    role.yb = 45;
    tips->lastPopTip.clear();
    Tap(pad->LotteryOneBtn);
    EXPECT_TRUE(tips->lastPopTip.empty());
    ASSERT_TRUE(tips->ToolDialogTip);
    EXPECT_TRUE(Active(tips->ToolDialogTip));
    EXPECT_TRUE(tables.sent.empty());
}

TEST_F(LotteryNormalPanel, SkipToggleDrawsAtOnceAndShowsTheReward) {
    LoadTips();
    Pad_LotteryNormal* pad = Open();
    ASSERT_NE(pad, nullptr);
    pad->CloseAnimiTog->Set(true);
    EXPECT_EQ(engine::Settings::GetInt(Pad_LotteryNormal::kSkipKey, 0), 1);
    Tap(pad->LotteryOneBtn);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], (std::vector<uint8_t>{0, 0, 0, 6, 0, 0, 0x0C, 0xC8, 0x08, 0x06}));
    EXPECT_FALSE(Active(pad->Red));
    EXPECT_FALSE(pad->_spinning);
    Com::Message::S_DO_SERVER_LUCK_DRAW res;
    res.set_type(6);
    res.set_allluckdrawcnt(13);
    res.set_luckdrawfree(1);
    auto* r = res.add_luckdrawmsgarray();
    r->set_idx(1);
    r->set_item("1,1001,2");
    Data().GetLotteryRes(res);
    ASSERT_TRUE(tips->ToolShowReward);
    EXPECT_TRUE(Active(tips->ToolShowReward));
    std::vector<int32_t> shown;
    for (const Ref<GuiBagItem>& c : tips->ToolShowReward->Grid->gameObject()->GetComponentsInChildren<GuiBagItem>(false))
        if (c->bagItem()) shown.push_back(c->bagItem()->ItemId);
    EXPECT_EQ(shown, std::vector<int32_t>{1001});
    EXPECT_EQ(pad->LotteryOneBtnLab->text(), "LotteryTip.LotteryADrow");
    EXPECT_EQ(pad->HasLottyCnt->text(), "LotteryTip.LotteryCnt13");
    EXPECT_TRUE(pad->_purposeList.empty());
}

}  // namespace
