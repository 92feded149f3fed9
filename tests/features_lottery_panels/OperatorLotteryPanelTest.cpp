// The operator lottery panel and its rank page from the packaged template, over a stand-in of the
// activity data object that offers the operator lottery's state: bound paths, the draws sent as
// the activity's requests, the ranking asked for on hide, the time left from the activity's end
// (ended only past its end second), a drag on a shop row passed to the shop's list,
// the rank rows with their bands and placeholders; the empty state while the activity data
// offers no lottery; the two handlers handing their messages over.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "LotteryPanelFixture.h"
#include "common/TimerManager.h"
#include "common/CorvEventFrame/PostUi.h"
#include "features/activity/BackStageAppData.h"
#include "features/activity/LotteryHandlers.h"
#include "features/lottery/OperatorAppCalls.h"
#include "features/lottery/PadLotteryEvents.h"
#include "features/lottery/panels/LotteryRankPanel.h"
#include "features/lottery/panels/Pad_Lottery.h"
#include "ui/PadDataManager.h"
#include "ui/UIUtility.h"
#include "uikit/EventDelegate.h"
#include "uikit/UIAtlas.h"
#include "uikit/UICamera.h"
#include "uikit/UIDragScrollView.h"

namespace {

using engine::Ref;

// The activity data object with the operator lottery's state set by the test; it keeps every
// message handed to it and every daily-open report.
class FakeApp : public BackStageAppData {
public:
    using BackStageAppData::BackStageAppData;
    void GetAppLuckDrawInfo(const Com::Message::S_GET_APP_LUCK_DRAW_INFO& msg) override { infos.push_back(msg); }
    void GetLotteryRes(const Com::Message::S_DO_LUCK_DRAW& msg) override { results.push_back(msg); }
    const std::map<int32_t, BagItemPtr>& GetLotteryAwdData() const override { return awds; }
    const std::vector<std::pair<int32_t, BagItemPtr>>& GetLotteryCntAwdData() const override { return cntAwds; }
    const std::map<int32_t, bool>& GetLotteryCntAwdState() const override { return states; }
    std::optional<std::map<int32_t, int32_t>> GetLotteryPos() const override { return pos; }
    void GetLotteryCost(int32_t& type, int32_t& cost) const override {
        type = costType;
        cost = price;
    }
    int64_t GetLotteryActEndTime() const override { return end; }
    int32_t GetShowRankCnt() override { return showRankCnt; }
    const std::vector<Com::Message::AppRankMsg>& LotteryAwdPlayerInfo() const override { return ranked; }
    const Com::Message::AppRankAwdMsg* GetPlayerAwd(int32_t idx) const override {
        for (const auto& b : bands)
            if (b.startidx() <= idx && idx <= b.endidx()) return &b;
        return nullptr;
    }
    int32_t GetMyRank() const override { return myRank; }
    const std::vector<Com::Message::LuckDrawExchangeMsg>& ExchangeItem() const override { return offers; }
    int32_t CionTpid() const override { return 2001; }
    void DailyFirstOpen(int32_t param) override { dailyOpens.push_back(param); }

    std::vector<Com::Message::S_GET_APP_LUCK_DRAW_INFO> infos;
    std::vector<Com::Message::S_DO_LUCK_DRAW> results;
    std::map<int32_t, BagItemPtr> awds;
    std::vector<std::pair<int32_t, BagItemPtr>> cntAwds;
    std::map<int32_t, bool> states;
    std::optional<std::map<int32_t, int32_t>> pos;
    int32_t costType = 0, price = 0, showRankCnt = 10, myRank = -1;
    int64_t end = 0;
    std::vector<Com::Message::AppRankMsg> ranked;
    std::vector<Com::Message::AppRankAwdMsg> bands;
    std::vector<Com::Message::LuckDrawExchangeMsg> offers;
    std::vector<int32_t> dailyOpens;
};

BagItemPtr Item(int32_t id) {
    std::vector<BagItemPtr> items = UIUtility::GetRechargeInfo("1," + std::to_string(id) + ",1");
    return items.empty() ? nullptr : items[0];
}

class OperatorLotteryPanel : public lotterypanel::PanelFixture {
protected:
    void UseFake() {
        PadDataManager::Registration<FakeApp> fake("BackStageAppData");
        PadDataManager::DisposAll();
        app = PadDataManager::Get<FakeApp>("BackStageAppData");
        ASSERT_NE(app, nullptr);
        for (int32_t i = 0; i < 22; ++i) app->awds[i] = Item(1001 + i);
        app->cntAwds = {{10, Item(1005)}, {50, Item(142101)}};
        app->states = {{10, true}, {50, true}};
        app->pos = std::map<int32_t, int32_t>{{4, 1}, {9, 1}};
        app->LotteryCnt = 12;
        app->FreeLotteryTm = 0;
        app->costType = 1;
        app->price = 8;
        app->end = int64_t(TimerManager::Main().GetServerSeconds()) + 3 * 86400 + 60;
    }
    void TearDown() override {
        PadDataManager::Registration<BackStageAppData> real("BackStageAppData");
        PanelFixture::TearDown();
    }
    static void Build(NetSocket::IMessageHandler& h, const google::protobuf::Message& m, int32_t id) {
        const std::string bytes = m.SerializeAsString();
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), id);
    }
    Pad_Lottery* Open() { return OpenPanel<Pad_Lottery>("Pad_Lottery", "ShowPad_LotteryPanel"); }

    // The lottery's view of the stand-in (the activity object keeps a flag of the same name).
    OperatorLotteryCalls& Calls() { return *app; }
    FakeApp* app = nullptr;
};

TEST_F(OperatorLotteryPanel, TheTemplateBindsThePanelAndTheRankPage) {
    UseFake();
    Pad_Lottery* pad = Open();
    ASSERT_NE(pad, nullptr);
    const Ref<engine::GameObject> root = pad->gameObject();
    EXPECT_EQ(PathOf(pad->UpGrid, root), "Wheel/UpGrid");
    EXPECT_EQ(PathOf(pad->Select, root), "Wheel/Select");
    EXPECT_EQ(PathOf(pad->CloseAnimiTog, root), "Buttons/CloseAnimiTog");
    EXPECT_EQ(PathOf(pad->actEndTime, root), "actEndTime");
    EXPECT_EQ(PathOf(pad->Red, root), "Buttons/LotteryOneBtn/Red");
    EXPECT_EQ(PathOf(pad->ShopPanel, root), "SecondPanel/ShopPanel");
    EXPECT_EQ(PathOf(pad->RankPanel, root), "SecondPanel/RankPanel");
    // The operator lottery's own rows and shop, not the server lottery's.
    EXPECT_EQ(dynamic_cast<LotteryNormalShop*>(pad->ShopPanel.get()), nullptr);
    ASSERT_EQ(pad->Awds.size(), 22u);
    EXPECT_EQ(pad->Awds[3]->GetComponent<GuiBagItem>()->bagItem()->ItemId, 1004);
    ASSERT_EQ(pad->RankObjs.size(), 2u);
    for (const Ref<LotteryCntRank>& row : pad->RankObjs) {
        EXPECT_EQ(dynamic_cast<LotteryNormalCntRank*>(row.get()), nullptr);
        EXPECT_EQ(row->Father.get(), static_cast<PadBase*>(pad));
    }
    for (size_t i = 0; i < pad->Effects.size(); ++i) EXPECT_EQ(Active(pad->Effects[i]), i == 4 || i == 9) << i;

    Tap(pad->OpenRankPanelBtn);
    auto* rank = dynamic_cast<LotteryRankPanel*>(pad->RankPanel.get());
    ASSERT_NE(rank, nullptr);
    const Ref<engine::GameObject> page = rank->gameObject();
    EXPECT_EQ(PathOf(rank->Father, root), "SecondPanel");
    EXPECT_EQ(PathOf(rank->Grid, page), "Scroll/Grid");
    EXPECT_EQ(PathOf(rank->ScrollView, page), "Scroll");
    EXPECT_EQ(PathOf(rank->CloseBtn, page), "CloseBtn");
    EXPECT_EQ(PathOf(rank->MyRankLab, page), "MyRankLab");
    ASSERT_EQ(rank->Labs.size(), 4u);
    EXPECT_EQ(rank->Labs[2]->text(), "LotteryTip.RankTip2");
    ASSERT_EQ(rank->Childs.size(), 10u);
    const Ref<engine::GameObject> r = rank->Childs[0]->gameObject();
    EXPECT_EQ(PathOf(rank->Childs[0]->RankLabObj, r), "RankLabObj");
    EXPECT_EQ(PathOf(rank->Childs[0]->RankLab, r), "RankLabObj/RankLab");
    EXPECT_EQ(PathOf(rank->Childs[0]->RankSp, r), "RankSp");
    EXPECT_EQ(PathOf(rank->Childs[0]->PlayerName, r), "PlayerName");
    EXPECT_EQ(PathOf(rank->Childs[0]->PlayerArea, r), "PlayerArea");
    EXPECT_EQ(PathOf(rank->Childs[0]->Grid, r), "Items");
    ASSERT_EQ(rank->Childs[0]->Items.size(), 3u);
    EXPECT_EQ(PathOf(rank->Childs[0]->Items[2], r), "Items/2");
}

TEST_F(OperatorLotteryPanel, TheBlockerTakesEveryFingerWhileTheMarkerRuns) {
    UseFake();
    UseFingers();
    ExpectTheBlockerTakesFingersDuringASpin(Open());
}

TEST_F(OperatorLotteryPanel, ShowReadsTheActivityAndDrawsGoOutAsItsRequests) {
    UseFake();
    LoadTips();
    Pad_Lottery* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_TRUE(Calls().IsOpenLottery);
    EXPECT_FALSE(app->FirstLoginLotteryRed);
    EXPECT_EQ(app->dailyOpens, std::vector<int32_t>{1});
    EXPECT_EQ(pad->HasLottyCnt->text(), "LotteryTip.LotteryCnt12");
    EXPECT_EQ(pad->LotteryOneBtnLab->text(), "LotteryTip.LotteryFree");
    EXPECT_TRUE(Active(pad->Red));
    EXPECT_EQ(pad->CostHundredSp->spriteName(), "8");
    EXPECT_TRUE(pad->CostHundredSp->atlas() && pad->CostHundredSp->atlas()->GetSprite(pad->CostHundredSp->spriteName()))
        << (pad->CostHundredSp->atlas() ? pad->CostHundredSp->atlas()->name() : std::string("no atlas")) << " lacks " << pad->CostHundredSp->spriteName();
    EXPECT_FALSE(Active(pad->CostDecadeSp));
    EXPECT_EQ(pad->CostTypeSp->spriteName(), "新钻石（小）");
    // The time left is the activity's end less the server time: 3 days and a minute.
    EXPECT_EQ(pad->actEndTime->text(), "LuckyEgg.ActTime " + UIUtility::FormatTotalSeconds3(3 * 86400 + 60));
    EXPECT_TRUE(pad->RankObjs[0]->State);
    EXPECT_FALSE(pad->RankObjs[1]->State);
    // A tap on a reward of a reached count claims it (type 3 with that count); one not reached
    // shows its tip and claims nothing.
    tables.sent.clear();
    pad->RankObjs[1]->Item->OnClickItem();
    EXPECT_TRUE(tables.sent.empty());
    pad->RankObjs[0]->Item->OnClickItem();
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0][9], 0x03) << "the count claim";
    tables.sent.clear();

    // Skip on: the free draw goes out at once as the activity's draw, type 6.
    pad->CloseAnimiTog->Set(true);
    Tap(pad->LotteryOneBtn);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], (std::vector<uint8_t>{0, 0, 0, 6, 0, 0, 0x0C, 0x08, 0x08, 0x06}));
    EXPECT_FALSE(Active(pad->Red));
    // Its result, posted by the activity data, shows the reward at once.
    Com::Message::S_DO_LUCK_DRAW res;
    auto* r = res.add_luckdrawmsgarray();
    r->set_idx(2);
    r->set_item("1,1002,1");
    app->FreeLotteryTm = 1;
    PostUi<const LuckDrawList*>(PadLotteryEvents::LotteryRes, &res.luckdrawmsgarray());
    ASSERT_TRUE(tips->ToolShowReward);
    EXPECT_TRUE(Active(tips->ToolShowReward));
    ASSERT_EQ(pad->lotteryItems.size(), 1u);
    EXPECT_EQ(pad->lotteryItems[0]->ItemId, 1002);
    EXPECT_EQ(pad->LotteryOneBtnLab->text(), "LotteryTip.LotteryADrow");

    // Ten paid draws: the price times ten against the diamonds shown; held, the dialog names 80.
    tables.sent.clear();
    role.yb = 79;
    Tap(pad->LotteryTenBtn);
    EXPECT_EQ(tips->lastPopTip, "shop.nodiamond");
    role.yb = 80;
    Tap(pad->LotteryTenBtn);
    EXPECT_EQ(DialogText(), "LotteryTip.CostYbOne 80");
    EXPECT_TRUE(tables.sent.empty());

    // Hiding asks for the ranking (type 3, page 0 not written).
    pad->ShowPad(false);
    EXPECT_FALSE(Calls().IsOpenLottery);
    ASSERT_EQ(tables.sent.size(), 1u);
    EXPECT_EQ(tables.sent[0], (std::vector<uint8_t>{0, 0, 0, 6, 0, 0, 0x0C, 0x06, 0x08, 0x03}));
}

TEST_F(OperatorLotteryPanel, TheActivityCountsAsEndedOnlyPastItsEndSecond) {
    UseFake();
    constexpr int64_t kNow = 1767614400;
    TimerManager::Main().SetServerTime(kNow * 1000);
    Pad_Lottery* pad = Open();
    ASSERT_NE(pad, nullptr);
    struct Case {
        int64_t endLessNow;
        std::string label;
    };
    for (const Case& c : {Case{-1, "RichmanTip.ActiveEnd"}, Case{0, "LuckyEgg.ActTime " + UIUtility::FormatTotalSeconds3(0)},
                          Case{1, "LuckyEgg.ActTime " + UIUtility::FormatTotalSeconds3(1)}}) {
        ASSERT_EQ(TimerManager::Main().GetServerSeconds(), kNow) << "the clock stands still between frames";
        app->end = kNow + c.endLessNow;
        pad->SetActEndTime();
        EXPECT_EQ(pad->actEndTime->text(), c.label) << c.endLessNow;
    }
}

TEST_F(OperatorLotteryPanel, ADragOnAShopRowDragsTheShopsList) {
    UseFake();
    for (int32_t id : {7, 8}) {
        Com::Message::LuckDrawExchangeMsg& m = app->offers.emplace_back();
        m.set_id(id);
        m.set_reward("1,1007,1");
        m.set_costitem("2001,20");
        m.set_leftcnt(3);
    }
    Pad_Lottery* pad = Open();
    ASSERT_NE(pad, nullptr);
    Tap(pad->ShopBtn);
    LotteryShop* shop = pad->ShopPanel.get();
    ASSERT_TRUE(shop && shop->scrollView);
    ASSERT_EQ(shop->items.size(), 2u);
    int started = 0;
    EventDelegate::Add(shop->scrollView->onDragStarted, EventDelegate([&] { ++started; }));
    for (const Ref<LotteyExchangeItem>& row : shop->items) {
        Ref<UIDragScrollView> drag = row->gameObject()->GetComponent<UIDragScrollView>();
        ASSERT_TRUE(drag);
        EXPECT_EQ(drag->scrollView, shop->scrollView);
    }
    ASSERT_TRUE(UICamera::DragObject(shop->items[1]->gameObject(), {0, 120}, 6));
    EXPECT_EQ(started, 1);
}

// Both lists as the template ships them: more rows than the clip holds, a drag on a row moves
// them all and the clip still hides those below it.
TEST_F(OperatorLotteryPanel, TheShopAndRankListsScrollTheirRowsInsideTheirClip) {
    UseFake();
    for (int32_t id = 1; id <= 6; ++id) {
        Com::Message::LuckDrawExchangeMsg& m = app->offers.emplace_back();
        m.set_id(id);
        m.set_reward("1,1007,1");
        m.set_costitem("2001,20");
        m.set_leftcnt(3);
    }
    Pad_Lottery* pad = Open();
    ASSERT_NE(pad, nullptr);
    Tap(pad->ShopBtn);
    LotteryShop* shop = pad->ShopPanel.get();
    ASSERT_TRUE(shop);
    ASSERT_EQ(shop->items.size(), 6u);
    std::vector<Ref<engine::GameObject>> rows;
    for (const Ref<LotteyExchangeItem>& row : shop->items) rows.push_back(row->gameObject());
    ExpectDragScrollsClippedRows(shop->scrollView, rows, rows[1], rows[5]);
    Tap(shop->CloseBtn);

    Tap(pad->OpenRankPanelBtn);
    auto* rank = dynamic_cast<LotteryRankPanel*>(pad->RankPanel.get());
    ASSERT_NE(rank, nullptr);
    ASSERT_EQ(rank->Childs.size(), 10u);
    rows.clear();
    for (const Ref<LotteryRankInfo>& row : rank->Childs) rows.push_back(row->gameObject());
    ExpectDragScrollsClippedRows(rank->ScrollView, rows, rows[2], rows[9]);
    // Showing the page again puts its list back at the start.
    rank->ShowPage(true);
    rt.Frames(1);
    EXPECT_TRUE(rank->ScrollView->panel()->IsVisible(*rows[0]->GetComponent<UIWidget>()));
}

TEST_F(OperatorLotteryPanel, RankRowsShowBandsAndPlaceholders) {
    UseFake();
    for (int32_t i = 1; i <= 3; ++i) {
        Com::Message::AppRankMsg& m = app->ranked.emplace_back();
        m.set_idx(i);
        m.set_name("p" + std::to_string(i));
        m.set_servername("s1");
    }
    // Ranks 1 to 5 and 7 to 10 have bands; 6 has none.
    auto band = [&](int32_t a, int32_t b, const char* reward) {
        Com::Message::AppRankAwdMsg& m = app->bands.emplace_back();
        m.set_startidx(a);
        m.set_endidx(b);
        m.set_reward(reward);
    };
    band(1, 1, "1,1001,1;1,1002,1");
    band(2, 5, "1,1003,1");
    band(7, 10, "1,1004,1");
    Pad_Lottery* pad = Open();
    ASSERT_NE(pad, nullptr);
    Tap(pad->OpenRankPanelBtn);
    auto* rank = dynamic_cast<LotteryRankPanel*>(pad->RankPanel.get());
    ASSERT_NE(rank, nullptr);
    ASSERT_EQ(rank->Childs.size(), 10u);
    auto shown = [](const LotteryRankInfo& row) {
        std::vector<int32_t> ids;
        for (const Ref<GuiBagItem>& c : row.Items)
            if (c && c->gameObject()->activeSelf() && c->bagItem()) ids.push_back(c->bagItem()->ItemId);
        return ids;
    };
    struct Row {
        size_t i;
        bool sprite;
        std::string rank, name;
        std::vector<int32_t> items;
    };
    for (const Row& w : {Row{0, true, "1", "p1", {1001, 1002}}, Row{2, true, "3", "p3", {1003}},
                         Row{3, false, "4", "PvpWarband.noPlayer", {1003}}, Row{5, false, "6", "PvpWarband.noPlayer", {}},
                         Row{9, false, "10", "PvpWarband.noPlayer", {1004}}}) {
        const LotteryRankInfo& row = *rank->Childs[w.i];
        EXPECT_EQ(Active(row.RankSp), w.sprite) << w.i;
        EXPECT_EQ(Active(row.RankLabObj), !w.sprite) << w.i;
        EXPECT_EQ(w.sprite ? row.RankSp->spriteName() : row.RankLab->text(), w.rank) << w.i;
        if (w.sprite) {
    EXPECT_TRUE(row.RankSp->atlas() && row.RankSp->atlas()->GetSprite(row.RankSp->spriteName()))
        << (row.RankSp->atlas() ? row.RankSp->atlas()->name() : std::string("no atlas")) << " lacks " << row.RankSp->spriteName();
        }
        EXPECT_EQ(row.PlayerName->text(), w.name) << w.i;
        EXPECT_EQ(shown(row), w.items) << w.i;
    }
    EXPECT_EQ(rank->Childs[3]->PlayerArea->text(), "PvpWarband.noPlayer");
    EXPECT_EQ(rank->MyRankLab->text(), "LotteryTip.MyRankTip LotteryTip.NoRank");
    app->myRank = 2;
    rank->ShowPage(true);
    EXPECT_EQ(rank->MyRankLab->text(), "LotteryTip.MyRankTip 2");
    Tap(rank->CloseBtn);
    EXPECT_FALSE(Active(pad->SecondPanel));
}

// The client's own activity data before any list or wheel reply: the panel shows the ended
// state, no ranks and no effects; the free-draw caption and red dot follow the data's starting
// free time (0: the first draw is free until the wheel's reply says otherwise).
TEST_F(OperatorLotteryPanel, BeforeTheActivityRepliesThePanelShowsItsEmptyState) {
    ASSERT_NE(OperatorAppCalls::Lottery(), nullptr);
    EXPECT_EQ(dynamic_cast<BackStageAppData*>(OperatorAppCalls::Lottery()), BackStageAppData::Get())
        << "the registered activity data answers the panel";
    TimerManager::Main().SetServerTime(1767614400LL * 1000);  // a server clock, as in the client: end 0 lies behind it
    Pad_Lottery* pad = Open();
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->actEndTime->text(), "RichmanTip.ActiveEnd");
    for (const Ref<LotteryCntRank>& row : pad->RankObjs) EXPECT_FALSE(Active(row->gameObject()));
    for (const Ref<UISpriteAnimation>& e : pad->Effects) EXPECT_FALSE(Active(e));
    EXPECT_EQ(pad->LotteryOneBtnLab->text(), "LotteryTip.LotteryFree");
    EXPECT_TRUE(Active(pad->Red));
}

TEST_F(OperatorLotteryPanel, TheHandlersHandTheirMessagesToTheActivityState) {
    UseFake();
    NetSocket::Handler::SGetDrawHandler draw;
    Com::Message::S_DO_LUCK_DRAW res;
    res.set_type(2);
    res.set_allluckdrawcnt(22);
    Build(draw, res, 3081);
    draw.action();
    NetSocket::Handler::SGetDrawInfoHandler info;
    Com::Message::S_GET_APP_LUCK_DRAW_INFO msg;
    msg.set_type(3);
    msg.set_isshow(1);
    Build(info, msg, 3079);
    info.action();
    ASSERT_EQ(app->results.size(), 1u);
    EXPECT_EQ(app->results[0].allluckdrawcnt(), 22);
    ASSERT_EQ(app->infos.size(), 1u);
    EXPECT_EQ(app->infos[0].isshow(), 1);
}

}  // namespace
