// The treasure-hunt shop over a small exchange-shop table: the shops by NPC with their first
// level limit, the offers and refreshes the server reports, a purchase through the exchange reply
// route (the good bought, its items in the hunt's clue bag) and the update message each posts.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <vector>

#include "LotteryFixture.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config/tables/T_base_exchange_shop.h"
#include "features/activity/TreasureHuntHandlers.h"
#include "features/lottery/PadTanBaoShopEvents.h"
#include "features/lottery/Pad_TanBaoData.h"
#include "features/lottery/Pad_TanBaoShopData.h"
#include "features/lottery/panels/LotteryPanelLinks.h"
#include "features/shop/Pad_ExchangeData.h"
#include "features/shop/ShopHandlers.h"
#include "hotfix/FillSlot.h"

namespace {

namespace M = Com::Message;

class ShopPanelStandIn : public CorvEventFrame::UIBase {
public:
    ShopPanelStandIn() { RegistMsgId({uint16_t(PadTanBaoShopEvents::UpdateInfo)}); }
    ~ShopPanelStandIn() override { HandleDisable(); }
    void ProcessEvent(CorvEventFrame::MsgBase&) override { ++updates; }
    int updates = 0;
};

class TanBaoShop : public lotterytest::LotteryFixture {
protected:
    void SetUp() override {
        LotteryFixture::SetUp();
        // NPC 7: five goods (row 15 gives no item), the first row's level 30 holds; NPC 8: one good.
        lotterytest::Store<T_base_exchange_shop>(
            "ExchangeShopContainer",
            "SHOP_ID,TYPE,TAG,CONDITION,COST_CURRENCY,GET_ITEM_INFO\n"
            "11,6,7,30,100,\"1,1001,2\"\n12,6,7,50,200,\"1,1002,1\"\n13,6,7,50,300,\"1,1003,1\"\n"
            "14,6,7,50,400,\"1,1004,1\"\n15,6,7,50,500,\"1,1005\"\n16,6,7,50,600,\"1,1006,3\"\n"
            "21,6,8,-1,50,\"1,1007,1\"\n31,1,7,0,10,\"1,1008,1\"\n");
        shop = Pad_TanBaoShopData::Get();
        ASSERT_NE(shop, nullptr);
        shop->InitData();
    }
    void TearDown() override {
        NetSocket::Handler::ShopLinks::TreasureExchange = nullptr;
        LotteryFixture::TearDown();
    }
    static M::tanbaoShopMsg* AddNpc(M::S_SHOW_TANBAO_SHOP& msg, int32_t npc, std::initializer_list<std::pair<int, int>> offer) {
        M::tanbaoShopMsg* m = msg.add_shopmsg();
        m->set_type(npc);
        m->set_refreshnum(2);
        for (auto [id, state] : offer) {
            auto* p = m->add_itemmsg();
            p->set_key(id);
            p->set_value(state);
        }
        return m;
    }
    static std::vector<int32_t> Offer(const Pad_TanBaoShopData::ShopData& s) {
        std::vector<int32_t> out;
        for (const auto* item : s.GetShopItems()) out.push_back(item->ShopID * 10 + item->State);
        return out;
    }
    template <class H>
    static void Deliver(H& h, const google::protobuf::Message& m, int32_t id) {
        const std::string body = m.SerializeAsString();
        h.buildMessage(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(body.data()), body.size()), id);
        h.action();
    }
    Pad_TanBaoShopData* shop = nullptr;
    ShopPanelStandIn panel;
};

TEST_F(TanBaoShop, ShopsComeFromTheTypeSixRowsAndOfferWhatTheServerNames) {
    ASSERT_EQ(shop->GetShopData().size(), 2u);
    const Pad_TanBaoShopData::ShopData* npc7 = shop->GetShopData(7);
    ASSERT_NE(npc7, nullptr);
    EXPECT_EQ(npc7->LimitLvl, 30);
    EXPECT_EQ(npc7->AllShopItems.size(), 5u);  // row 15 names no count
    EXPECT_TRUE(npc7->GetShopItems().empty());
    EXPECT_EQ(shop->GetShopData(9), nullptr);

    M::S_SHOW_TANBAO_SHOP report;
    AddNpc(report, 7, {{12, 0}, {16, 1}, {99, 0}});
    AddNpc(report, 5, {{11, 0}});
    NetSocket::Handler::SShowTanBaoShopHandler h;
    Deliver(h, report, 2301);
    EXPECT_EQ(Offer(*npc7), (std::vector<int32_t>{120, 161}));
    EXPECT_EQ(npc7->RefreshNum, 2);
    EXPECT_EQ(panel.updates, 1);

    // A refresh replaces the offer and the refresh number together; an unknown NPC still posts.
    M::S_REFRESH_TANBAO_ITEM refresh;
    refresh.set_npcid(7);
    refresh.set_refreshnum(3);
    auto* p = refresh.add_shopmsg();
    p->set_key(13);
    p->set_value(0);
    NetSocket::Handler::SRefreshTanBaoItemHandler r;
    Deliver(r, refresh, 2305);
    EXPECT_EQ(Offer(*npc7), std::vector<int32_t>{130});
    EXPECT_EQ(npc7->RefreshNum, 3);
    refresh.set_npcid(5);
    Deliver(r, refresh, 2305);
    EXPECT_EQ(panel.updates, 3);
}

// The shop record's own steps carry their slots: a fix replaces each where the server's report,
// its refresh and a purchase reach it, and the offer stays as it was.
TEST_F(TanBaoShop, AFixReplacesEachStepOfTheShopRecordWhereTheServersMessagesReachIt) {
    M::S_SHOW_TANBAO_SHOP report;
    AddNpc(report, 7, {{12, 0}});
    shop->HandleShowTanBaoShop(report);
    const Pad_TanBaoShopData::ShopData* npc7 = shop->GetShopData(7);
    ASSERT_NE(npc7, nullptr);
    struct Case {
        const char* slot;
        int kind;  // 0: the report, 1: the refresh, 2: a purchase
    };
    for (const Case& c : {Case{"__Pad_TanBaoShopData_ShopData__UpdateShopData_tanbaoShopMsg_Void__Delegate", 0},
                          Case{"__Pad_TanBaoShopData_ShopData__UpdateShopItem_List_Void__Delegate", 1},
                          Case{"__Pad_TanBaoShopData_ShopData__UpdateShopItem_Int32_Void__Delegate", 2}}) {
        SCOPED_TRACE(c.slot);
        std::vector<const void*> callers;
        const auto record = [&callers](void* self) { callers.push_back(self); };
        const bool filled =
            c.kind == 0   ? hotfix::FillSlot<void(void*, const M::tanbaoShopMsg*)>(
                              c.slot, [&](void* self, const M::tanbaoShopMsg*) { record(self); })
            : c.kind == 1 ? hotfix::FillSlot<void(void*, const google::protobuf::RepeatedPtrField<M::IntIntMapMsg>*)>(
                                c.slot, [&](void* self, const google::protobuf::RepeatedPtrField<M::IntIntMapMsg>*) {
                                    record(self);
                                })
                          : hotfix::FillSlot<void(void*, int32_t)>(c.slot, [&](void* self, int32_t) { record(self); });
        ASSERT_TRUE(filled);
        if (c.kind == 0) {
            M::S_SHOW_TANBAO_SHOP again;
            AddNpc(again, 7, {{13, 0}});
            shop->HandleShowTanBaoShop(again);
        } else if (c.kind == 1) {
            M::S_REFRESH_TANBAO_ITEM refresh;
            refresh.set_npcid(7);
            auto* p = refresh.add_shopmsg();
            p->set_key(14);
            p->set_value(0);
            shop->HandleRefreshTanBaoItem(refresh);
        } else {
            M::S_SHOP_EXCHANGE bought;
            bought.set_shopid(12);
            shop->HandleBuyTanBaoItem(bought);
        }
        hotfix::ClearSlot(c.slot);
        EXPECT_EQ(callers, std::vector<const void*>{npc7});
        EXPECT_EQ(Offer(*npc7), std::vector<int32_t>{120}) << "the replaced step leaves the offer";
    }
}

TEST_F(TanBaoShop, APurchaseMarksTheGoodAndFillsTheClueBag) {
    InstallLotteryPanelLinks();
    ASSERT_TRUE(NetSocket::Handler::ShopLinks::TreasureExchange);
    auto* hunt = PadDataManager::Get<Pad_TanBaoData>("TanBaoData");
    ASSERT_NE(hunt, nullptr);
    hunt->UpdateCurBag({{1006, 4}});
    M::S_SHOW_TANBAO_SHOP report;
    AddNpc(report, 7, {{16, 0}});
    shop->HandleShowTanBaoShop(report);
    // Through the exchange data's route of type-6 rows.
    M::S_SHOP_EXCHANGE bought;
    bought.set_shopid(16);
    Pad_ExchangeData* exchange = Pad_ExchangeData::Get();
    ASSERT_NE(exchange, nullptr);
    exchange->ExChangeResult(bought);
    EXPECT_EQ(hunt->GetHaveNum(1006), 7);
    EXPECT_EQ(Offer(*shop->GetShopData(7)), std::vector<int32_t>{161});
    EXPECT_EQ(panel.updates, 2);
}

// The hunt's own purchase reply (2303) answers a request only the scripts send: without a
// script it changes neither the offer nor the clues held, and tells no panel.
TEST_F(TanBaoShop, TheHuntsOwnPurchaseReplyIsLeftToTheScripts) {
    ShopPanelStandIn panel;
    Pad_TanBaoData* hunt = Pad_TanBaoData::Get();
    ASSERT_NE(hunt, nullptr);
    hunt->_curTanBaoBag[1001] = 9;
    const auto before = Offer(*shop->GetShopData(7));
    M::S_BUY_TANBAO_ITEM reply;
    reply.set_npcid(7);
    auto* p = reply.add_shopmsg();
    p->set_key(11), p->set_value(1);
    auto* clue = reply.add_itemmsg();
    clue->set_key(1001), clue->set_value(2);
    lotterytest::Deliver<NetSocket::Handler::SBuyTanBaoItemHandler>(reply, 2303);
    EXPECT_EQ(Offer(*shop->GetShopData(7)), before);
    EXPECT_EQ(hunt->GetHaveNum(1001), 9);
    EXPECT_EQ(panel.updates, 0);
}

}  // namespace
