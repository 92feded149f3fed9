// Request senders fill exactly their fields: each call is captured where the link hands an
// unsent request back (no connection in this test).
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "../protocol_msgs/SentRequests.h"
#include "FamilyTestUtil.h"
#include "hotfix/ILHFieldDelegateName.h"
#include "features/activity/CServicesBackStageApp.h"
#include "features/lottery/CServicesLotteryNormal.h"
#include "features/activity/CServicesLuckyTreasury.h"
#include "features/activity/CServicesXxyj.h"
#include "features/activity/CservicesDailyActivity.h"
#include "features/campwar/CServicesCampWar.h"
#include "features/haoli/CServicesHaoli.h"
#include "features/marry/CServicesMarry.h"
#include "features/trade/CServicesDeal.h"
#include "hotfix/FillSlot.h"
#include "items/BagItem.h"
#include "features/pvp/CServicesCross.h"
#include "features/pvp/CServicesPvp.h"
#include "features/rank/CServicesRank.h"
#include "features/shop/CServicesShop.h"
#include "features/shop/CservicesTradeMarket.h"
#include "protocol/proto/map_records.pb.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"

using familytest::Bytes;

namespace {

using senders::SentCase;

// An empty fixture that gives these tests their own suite name. Run, inherited from SentRequests,
// takes a SentCase made of a label, a call, the expected message name and the expected payload
// bytes.
class Senders : public senders::SentRequests {};

}  // namespace

TEST_F(Senders, RequestsCarryTheirFieldsOnly) {
    // Payloads are protobuf wire bytes: each field starts with a tag of field number times eight
    // plus wire type, and numbers are varints. The first row calls SendGetBattleValueRank(3, 2),
    // career before page, and expects 08 02 10 03, so page 2 goes into field 1 and career 3 into
    // field 2. In the charge rank row 130 becomes 82 01, which is 2 plus 1 times 128. Arguments of
    // zero leave no bytes, which is why several rows expect fewer fields than they pass. A null
    // message name means that no request may go out.
    const SentCase cases[] = {
        {"battle value page 2 career 3", [] { CServicesRank::SendGetBattleValueRank(3, 2); }, "C_GET_BATTLE_VALUE_RANK",
         {0x08, 0x02, 0x10, 0x03}},
        {"equipment rank files its type as career", [] { CServicesRank::SendGetEquipRank(4, 1); }, "C_GET_EQUIP_RANK",
         {0x08, 0x01, 0x10, 0x04}},
        {"pet rank page 0 career 0 is empty", [] { CServicesRank::SendGetPetRank(0, 0); }, "C_GET_PET_RANK", {}},
        {"women's charm rank", [] { CServicesRank::SendGetPlayerCharm(0, 1, 1); }, "C_GET_CHARM_RANK",
         {0x08, 0x01, 0x18, 0x01}},
        {"hp rank takes career then page", [] { CServicesRank::SendHpRank(2, 5); }, "C_GET_HP_RANK",
         {0x08, 0x05, 0x10, 0x02}},
        {"new-server charge rank without page", [] { CServicesRank::SendGetPayRank(130); }, "C_GET_RANK",
         {0x10, 0x82, 0x01}},
        {"fishing point rank with page only", [] { CServicesRank::SendGetFishingRank(2); }, "C_GET_FISHPT_RANK",
         {0x08, 0x02}},
        {"shared id 4386", [] { CServicesRank::SendGetShengZhuangRank(1); }, "C_GET_SHENGZHUANG_RANK", {0x08, 0x01}},
        {"camp war entry", [] { CServicesCampWar::SendEnterCampWar(); }, "C_ENTER_CAMP_WAR", {}},
        {"star ruins gold buy", [] { CServicesXxyj::SendGoldBuy(); }, "C_BUY_XINGXING_NUM", {0x08, 0x01, 0x10, 0x01}},
        {"star ruins money buy", [] { CServicesXxyj::SendMoneyBuy(); }, "C_BUY_XINGXING_NUM", {0x08, 0x02, 0x10, 0x01}},
        {"dice board state skips the zero pay type", [] { CServicesHaoli::SendGetPlayCrapsInfo(1, 0, 1); },
         "C_SHOW_DRAGON_HUNT_INFO", {0x08, 0x01, 0x18, 0x01}},
        {"trade request", [] { CServicesDeal::SendTradeRequest(300); }, "C_TRADE_REQUEST", {0x08, 0xAC, 0x02}},
        {"box opening stops by fighter id", [] { CservicesDailyActivity::SendStopOpenQzbgBox("b1"); },
         "C_STOP_OPEN_QZBG_BOX", {0x0A, 0x02, 0x62, 0x31}},
        {"event lottery exchange", [] { CServicesLotteryNormal::SendDoServerLuckDraw(4, 1, 7); }, "C_DO_SERVER_LUCK_DRAW",
         {0x08, 0x04, 0x10, 0x01, 0x18, 0x07}},
        {"war band created with name and logo", [] { CservicesDailyActivity::SendCreateWarBand("a", "b"); },
         "C_CREATE_WAR_BAND", {0x0A, 0x01, 0x61, 0x12, 0x01, 0x62}},
        {"luck draw of type 1 never hides the name", [] { CServicesBackStageApp::SendDoLuckDraw(1, 1, 0, false); },
         "C_DO_LUCK_DRAW", {0x08, 0x01, 0x10, 0x01}},
        {"luck draw of type 5 without the name", [] { CServicesBackStageApp::SendDoLuckDraw(5, 0, 0, false); },
         "C_DO_LUCK_DRAW", {0x08, 0x05, 0x20, 0x01}},
        {"luck draw of type 5 with the name", [] { CServicesBackStageApp::SendDoLuckDraw(5, 0, 0, true); },
         "C_DO_LUCK_DRAW", {0x08, 0x05}},
        {"golden eggs by index, packed",
         [] {
             // The index list travels as one packed field: 12 02 02 00 is field 2, two bytes long,
             // holding 2 and 0. The zero is included on purpose, because a zero inside a list must
             // be kept while a zero in a single field is left out.
             const int32_t idx[] = {2, 0};
             CServicesBackStageApp::SendDoGoldenEggs(1, idx, 1);
         },
         "C_DO_GOLDEN_EGGS", {0x08, 0x01, 0x12, 0x02, 0x02, 0x00, 0x18, 0x01}},
        {"proposal of type 1", [] { CServicesMarry::SendGetRequest(300, 1, 2); }, "C_MARRY_REQUEST",
         {0x08, 0xAC, 0x02, 0x10, 0x01, 0x18, 0x02}},
        {"wedding slot, type 0 not written", [] { CServicesMarry::SendDoMarrySchedule(4, 0); }, "C_DO_MARRY_SCHEDULE",
         {0x08, 0x04}},
        {"shop purchase without friend or coupon", [] { CServicesShop::SendShopBuy(5, 1, 15, 0, 0); }, "C_SHOP_BUY",
         {0x08, 0x05, 0x10, 0x01, 0x18, 0x0F}},
        {"purchase log is empty", [] { CServicesShop::SendShopBuyLog(); }, "C_SHOP_BUY_LOG", {}},
        {"arena info with a count to buy", [] { CServicesPvp::SendPlayerPvpInfoMsg(3, 2); }, "C_PLAYER_ARENA_INFO",
         {0x08, 0x03, 0x10, 0x02}},
        {"arena info never carries a count below one", [] { CServicesPvp::SendPlayerPvpInfoMsg(3, -1); },
         "C_PLAYER_ARENA_INFO", {0x08, 0x03}},
        {"arena give-up names the opponent", [] { CServicesPvp::SendGiveUpArena(3, "f9"); }, "C_PLAYER_LOSE_ARENA",
         {0x08, 0x03, 0x12, 0x02, 0x66, 0x39}},
        {"tower entry", [] { CServicesCross::SendCrossEnter(95, 1); }, "C_CROSS_ENTER", {0x08, 0x5F, 0x10, 0x01}},
        {"market page as the sale list asks it",
         [] { CservicesTradeMarket::SendTradeMarketList(0, 1, "1,9999", 0, 0, 0, 0, 2, 0, 2, 0); }, "C_TRADE_MARKET_LIST",
         {0x12, 0x06, 0x31, 0x2C, 0x39, 0x39, 0x39, 0x39, 0x20, 0x02, 0x38, 0x02, 0x48, 0x01}},
        {"market listing", [] { CservicesTradeMarket::SendTradeMarketSell(300, 2, 7, 0, 6); }, "C_TRADE_MARKET_SELL",
         {0x08, 0xAC, 0x02, 0x10, 0x06, 0x18, 0x07, 0x20, 0x02}},
        {"camp transfer", [] { CServicesCampWar::SendCampTransfer(); }, "C_CAMP_TRANSFER", {}},
        {"rich rank of type 1 never carries the flag", [] { CServicesBackStageApp::GetRichManInfo(1, false); },
         "C_GET_APP_RICHEST_WORLD_INFO", {0x08, 0x01}},
        {"rich rank name hidden", [] { CServicesBackStageApp::GetRichManInfo(3, false); },
         "C_GET_APP_RICHEST_WORLD_INFO", {0x08, 0x03, 0x10, 0x01}},
        {"rich rank name shown", [] { CServicesBackStageApp::GetRichManInfo(3, true); }, "C_GET_APP_RICHEST_WORLD_INFO",
         {0x08, 0x03}},
        {"lucky draw: times argument first, type field first",
         [] { CServicesLuckyTreasury::SendLuckyTreasuryLottery(10, 2); }, "C_LUCKY_TREASURY_LOTTERY",
         {0x08, 0x02, 0x10, 0x0A}},
        {"one-argument overload takes a storage item", [] { CServicesLuckyTreasury::SendLuckyTreasuryLottery(5); },
         "C_RECEIVE_LT_STORAGE_ITEM", {0x08, 0x05}},
        {"mode-1 match request is empty", [] { CservicesDailyActivity::SendHunDunMate(); }, "C_HUNDUN_MATE", {}},
        {"mode-3 enter carries the match's opt and room", [] { CservicesDailyActivity::SendEnterRyjj(1, 7); },
         "C_ENTER_RYJJ", {0x08, 0x01, 0x10, 0x07}},
        {"merit reward by reward id and mode", [] { CservicesDailyActivity::SendReceiveGongxunReward(4, 2); },
         "C_RECEIVE_GONGXUN_REWARD", {0x08, 0x04, 0x10, 0x02}},
        {"empty transformation order is empty", [] { CservicesDailyActivity::SendSaveRyjjBianShenOrder({}); },
         "C_SAVE_RYJJ_BIANSHEN_ORDER", {}},
        {"defence pets saved",
         [] {
             // The pet pair becomes a nested record, 32 04 08 03 10 32. The first 32 is the tag of
             // field 6 and the last is the value 50, so the two equal bytes mean different things.
             Com::Message::IntIntMapMsg pet;
             pet.set_key(3);
             pet.set_value(50);
             // The 2 and the 9 arrive as fields 1 and 5. The zeros and the empty list between them
             // leave no bytes, so the payload jumps from 08 02 straight to 28 09.
             CServicesPvp::SendPvpPetMsg(2, 0, {}, 0, 9, {pet});
         },
         "C_PLAYER_ARENA_PET", {0x08, 0x02, 0x28, 0x09, 0x32, 0x04, 0x08, 0x03, 0x10, 0x32}},
        {"trade money requests take no amount", [] { CServicesDeal::SendTradePutMoney(); }, "C_TRADE_PUT_MONEY", {}},
        {"trade put without a bag id sets no field", [] { CServicesDeal::SendTradePutItem(); }, "C_TRADE_PUT_ITEM", {}},
        {"trade put of bag id 300", [] { CServicesDeal::SendTradePutItem(300); }, "C_TRADE_PUT_ITEM", {0x08, 0xAC, 0x02}},
        {"market notice is the script's alone", [] { CservicesTradeMarket::SendTradeMarketNotice(nullptr, 2, 3, 4); }, nullptr,
         {}},
        {"guild shop exchange log by shop type", [] { CServicesShop::SendShopGetExchangeLog(2); },
         "C_SHOP_GET_EXCHANGE_LOG", {0x08, 0x02}},
        {"marriage shop purchase", [] { CServicesMarry::BuyMarryItem(12, 3); }, "C_MARRY_SHOP", {0x08, 0x0C, 0x10, 0x03}},
    };
    // All rows share one fixture object, since gtest builds it once per test, so a row must not
    // depend on state that an earlier row may have changed.
    for (const auto& c : cases) Run(c);
}

// The two put-item overloads are patched apart: a script filling the empty one leaves the
// bag-id one sending.
TEST_F(Senders, TradePutItemOverloadsHaveTheirOwnSlots) {
    // Counts how often the script handler runs, which tells a replaced call apart from one that
    // merely sent nothing.
    int replaced = 0;
    // The slot name ends in _Void with no parameter types before it, which picks the overload
    // without arguments. The handler accordingly takes just the leading void pointer. A failed
    // fill ends the test here, since the checks below would mean nothing.
    ASSERT_TRUE(hotfix::FillSlot<void(void*)>("__CServicesDeal__SendTradePutItem_Void__Delegate",
                                              [&replaced](void*) { ++replaced; }));
    // The handler holds a reference to replaced, so the slot has to be emptied before that
    // variable goes away. Locals are destroyed in reverse order, and this guard is declared after
    // replaced, so its destructor runs first on every way out of the rest of the test.
    struct Unfill {
        ~Unfill() { hotfix::ClearSlot("__CServicesDeal__SendTradePutItem_Void__Delegate"); }
    } unfill;
    // With the slot filled, the call must reach the handler and no request may be handed back. The
    // count of 1 below shows that the handler really ran.
    Run({"replaced empty put sends nothing", [] { CServicesDeal::SendTradePutItem(); }, nullptr, {}});
    EXPECT_EQ(replaced, 1);
    // The bag id 7 is sent as field 1, 08 07, although the other overload is still replaced at
    // this point.
    Run({"bag-id put still sends", [] { CServicesDeal::SendTradePutItem(7); }, "C_TRADE_PUT_ITEM", {0x08, 0x07}});
    // A count still at 1 shows that the bag-id call did not pass through the slot of the empty
    // overload.
    EXPECT_EQ(replaced, 1);
}

// The market notice's script gets the backpack item itself, with the count, price and trade id.
TEST_F(Senders, TheMarketNoticesScriptGetsTheBackpackItem) {
    // The name spells out the parameter types in order, a BagItem and three Int32. The function
    // type given to FillSlot below follows the same order after its leading void pointer.
    constexpr const char* kSlot = "__CservicesTradeMarket__SendTradeMarketNotice_BagItem_Int32_Int32_Int32_Void__Delegate";
    std::vector<std::string> got;
    // The extra parentheses keep the commas of the template argument list from being read as
    // separate macro arguments.
    ASSERT_TRUE((hotfix::FillSlot<void(void*, BagItemPtr, int32_t, int32_t, int32_t)>(
        kSlot, [&got](void*, BagItemPtr item, int32_t num, int32_t price, int32_t trade) {
            // Each call is stored as one line of item id, count, price and trade id. A null item
            // is written as -1 instead of being dereferenced, so a lost item would show up as a
            // failed comparison and not as a crash.
            got.push_back(std::to_string(item ? item->ItemId : -1) + " " + std::to_string(num) + " " + std::to_string(price) + " " +
                          std::to_string(trade));
        })));
    // The item is held here for the whole test, so the lambda below can capture it by reference.
    auto item = std::make_shared<BagItem>();
    item->ItemId = 5010;
    // The count 2, price 30 and trade id 9 all differ, so a swapped pair would change the recorded
    // text. The null message name states that the notice itself puts no request on the link, even
    // with its slot filled.
    Run({"the notice as the script sends it", [&item] { CservicesTradeMarket::SendTradeMarketNotice(item, 2, 30, 9); }, nullptr, {}});
    // The handler refers to got, so the slot is emptied while that vector still exists.
    hotfix::ClearSlot(kSlot);
    // Comparing the whole vector checks the number of calls as well as the values: exactly one
    // call, with 5010, 2, 30 and 9 in that order.
    EXPECT_EQ(got, std::vector<std::string>{"5010 2 30 9"});
}

// The purchase, market-list and market-sale requests have no patch slot; their neighbours do.
TEST_F(Senders, ThePurchaseAndMarketListAndSaleRequestsHaveNoPatchSlot) {
    // Find answers null for a name it does not know. The adjacent string literals of the market
    // list join into one name, so they must meet without a gap or a comma.
    for (const char* name : {"__CServicesShop__SendShopBuy_Int32_Int32_Int32_Int32_Int32_Void__Delegate",
                             "__CservicesTradeMarket__SendTradeMarketList_Int32_Int32_String_Int32_Int32_Int32_Int32_"
                             "Int32_Int32_Int32_Int32_Void__Delegate",
                             "__CservicesTradeMarket__SendTradeMarketSell_Int32_Int32_Int32_Int32_Int32_Void__Delegate"})
        EXPECT_EQ(hotfix::ILHFieldDelegateName::Find(name), nullptr) << name;
    // These lookups are the counter-check: names built in the same way for neighbouring requests
    // must be found, so the nulls above cannot come from a lookup that finds nothing at all.
    EXPECT_NE(hotfix::ILHFieldDelegateName::Find("__CServicesShop__SendShopBuyLog_Void__Delegate"), nullptr);
    EXPECT_NE(hotfix::ILHFieldDelegateName::Find("__CservicesTradeMarket__SendTradeMarketSellAgain_Int32_Void__Delegate"),
              nullptr);
}
