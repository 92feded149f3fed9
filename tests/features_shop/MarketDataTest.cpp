// The market half of the shop data object driven by the market replies through their registered
// handlers: pages, the price reference, own listings and their state changes, what each reply
// posts and in which order, the red dot, the advert cool-down, the digest; the list request's
// frame as the game server receives it.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/MsgParams.h"
#include "common/CorvEventFrame/UIBase.h"
#include "config_tables/TableFixture.h"
#include "engine/object/RuntimeFixture.h"
#include "features/role/RoleInfo.h"
#include "features/shop/CservicesTradeMarket.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/panels/ShopPanelLinks.h"
#include "net/FrameFormat.h"
#include "protocol/proto/trade_market.pb.h"
#include "protocol_msgs/LoopbackFixture.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using Com::Message::TradeMarketMsg;
using TradeList = Pad_ShoppingMallData::TradeList;

// Feeds server replies by message number into the shop data object and checks two results: the
// fields it keeps and the messages it posts to the UI. Recorder subscribes to the market and
// main-screen ids and logs what arrives, in order, so a test can tell a refresh from a notice and
// see which came first. MarketData gives each test a fresh data object and a player whose id
// decides which listings are the player's own. The last test goes the other way and checks the
// bytes of an outgoing request.
constexpr uint16_t kMarketNotice = 39197, kCheckRed = 39206;

// Every market or main-screen message posted, with the trade ids of a posted list.
class Recorder : public CorvEventFrame::KrellBase {
public:
    // Subscribes with the same Ids() list that the destructor uses to unsubscribe, so no
    // registration is left pointing at a destroyed recorder.
    Recorder() { CorvEventFrame::UIBase::RegistSelf(this, Ids()); }
    ~Recorder() override { CorvEventFrame::UIBase::UnRegistSelf(this, Ids()); }
    // One entry goes into each of the three vectors per message, whatever it carries, so equal
    // positions describe the same message. A message without a list keeps an empty list and type
    // -1.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override {
        got.push_back(msg.msgId);
        lists.emplace_back();
        types.push_back(-1);
        // The cast depends on the exact template arguments. If a sender changes its payload types,
        // the message is still logged but its list stays empty and its type -1.
        if (auto* m = dynamic_cast<MsgParams<const TradeList*, int32_t>*>(&msg)) {
            for (const auto& e : *m->Data()) lists.back().push_back(e.tradeid());
            types.back() = m->DataTwo();
        } else if (auto* one = dynamic_cast<MsgParams<const TradeList*>*>(&msg)) {
            for (const auto& e : *one->Data()) lists.back().push_back(e.tradeid());
        }
    }
    // Fourteen ids: the two named above and the run from 39443 to 39454, both ends included. A
    // message outside this set is not recorded.
    static std::vector<uint16_t> Ids() {
        std::vector<uint16_t> ids{kMarketNotice, kCheckRed};
        for (uint16_t id = 39443; id <= 39454; ++id) ids.push_back(id);
        return ids;
    }
    // Tests often clear this vector alone; from then on positions no longer line up with lists and
    // types, but back() of each still belongs to the latest message.
    std::vector<uint16_t> got;
    std::vector<std::vector<int32_t>> lists;
    std::vector<int32_t> types;
};

uint16_t Id(PadMarketEvents e) { return uint16_t(e); }

// State 0 means on sale and 1 off sale; buyOrSell 0 is a sale and 1 a request to buy. Item and
// amount are fixed because no test here depends on them.
TradeMarketMsg Listing(int32_t tradeId, int32_t owner, int32_t state, int32_t buyOrSell = 0) {
    TradeMarketMsg m;
    m.set_tradeid(tradeId);
    m.set_state(state);
    m.set_buyorsell(buyOrSell);
    m.mutable_pbmsg()->set_playerid(owner);
    m.mutable_pbmsg()->set_itemid(1001);
    m.mutable_pbmsg()->set_num(3);
    return m;
}

class MarketData : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        // Drops data objects left by an earlier test, so pages and listings start empty; TearDown
        // does the same for the next one.
        PadDataManager::DisposAll();
        role_ = std::make_unique<RoleInfo>();
        role_->level = 20;
        // Listings built with owner 2001 are therefore the player's own; other owner ids stand for
        // other sellers.
        role_->playerid = 2001;
        // A plain pointer into role_, which is why TearDown nulls it before the fixture frees the
        // role.
        PlayerManager::characterInfo = role_.get();
        InstallShopLinks();
    }
    void TearDown() override {
        PlayerManager::characterInfo = nullptr;
        PadDataManager::DisposAll();
        StoredTables::TearDown();
    }
    Pad_ShoppingMallData& Shop() { return *Pad_ShoppingMallData::Instance(); }
    std::unique_ptr<RoleInfo> role_;
    Recorder rec;
};

TEST_F(MarketData, TheListReplySetsPagesAndTheCurrentListAndPostsItWithItsType) {
    struct Case {
        int32_t size, pages;
    };
    // Pages are the size divided by 20, rounded up: 0 gives 0, 20 gives 1, 21 gives 2. The reply
    // carries a single listing each time, so the count must come from size and not from the
    // listings. Page 3 is kept as sent, even beyond the total.
    for (const Case c : {Case{0, 0}, Case{20, 1}, Case{21, 2}}) {
        Com::Message::S_TRADE_MARKET_LIST msg;
        msg.set_size(c.size);
        msg.set_page(3);
        msg.set_type(1);
        *msg.add_trademarketmsg() = Listing(7, 9, 0);
        Apply(8502, msg);
        EXPECT_EQ(Shop().CurTotalPages, c.pages) << c.size;
        EXPECT_EQ(Shop().CurMarketPage, 3);
    }
    ASSERT_EQ(rec.got.back(), Id(PadMarketEvents::UpdateSellItemDetail));
    // Three replies each brought listing 7, yet the list holds it once: a reply replaces the
    // current list and doesn't add to it.
    EXPECT_EQ(rec.lists.back(), std::vector<int32_t>{7});
    EXPECT_EQ(rec.types.back(), 1);
}

// Both replies share number 8525 and usetype tells them apart. With 1, the player's own listing
// and the one off sale are filtered out, leaving 3. Without it the reply is a search, whose page
// count is 0 when empty and 1 otherwise.
TEST_F(MarketData, ThePriceReferenceKeepsOtherSellersOnSaleAndASearchSetsOnePage) {
    Com::Message::S_TRADE_MARKET_SEARCH ref;
    ref.set_usetype(1);
    *ref.add_trademarketmsg() = Listing(1, 2001, 0);  // the player's own, on sale
    *ref.add_trademarketmsg() = Listing(2, 3003, 1);  // off sale
    *ref.add_trademarketmsg() = Listing(3, 3003, 0);
    Apply(8525, ref);
    ASSERT_EQ(rec.got.back(), Id(PadMarketEvents::UpdateItemDetail));
    EXPECT_EQ(rec.lists.back(), std::vector<int32_t>{3});

    Com::Message::S_TRADE_MARKET_SEARCH none;
    Apply(8525, none);
    EXPECT_EQ(rec.got.back(), Id(PadMarketEvents::UpdateSearch));
    EXPECT_TRUE(rec.lists.back().empty());
    EXPECT_EQ(Shop().CurTotalPages, 0);
    *none.add_trademarketmsg() = Listing(4, 3003, 0);
    Apply(8525, none);
    EXPECT_EQ(Shop().CurTotalPages, 1);
}

TEST_F(MarketData, StateChangesRemoveOrMarkOwnListingsAndAType2UpdateNoticesAfterTheRefresh) {
    Com::Message::S_TRADE_MARKET_PLAYER_LIST own;
    *own.add_trademarketmsg() = Listing(10, 2001, 0);
    *own.add_trademarketmsg() = Listing(11, 2001, 0);
    *own.add_trademarketmsg() = Listing(12, 2001, 0, 1);
    *own.add_trademarketmsg() = Listing(13, 2001, 0, 5);  // neither kind: skipped
    // Listings 10 and 11 go to the sold data and 12 to the ask-to-buy data, hence the sizes 2 and
    // 1.
    Apply(8504, own);
    ASSERT_EQ(Shop().MarketSoldData.size(), 2u);
    ASSERT_EQ(Shop().MarketAskBuyData.size(), 1u);

    Com::Message::S_SYN_TRADE_MARKET_UPDATE up;
    up.set_buyorsell(0);
    // Type 2 adds a notice after the refresh. State 2 removes listing 10, while state 1 keeps 11
    // and marks it.
    up.set_type(2);
    auto* gone = up.add_updatemsg();
    gone->set_tradeid(10);
    gone->set_state(2);
    auto* off = up.add_updatemsg();
    off->set_tradeid(11);
    off->set_state(1);
    up.add_updatemsg()->set_tradeid(99);  // not held: skipped
    rec.got.clear();
    Apply(8514, up);
    EXPECT_FALSE(Shop().MarketSoldData.ContainsKey(10));
    ASSERT_TRUE(Shop().MarketSoldData.ContainsKey(11));
    EXPECT_EQ(Shop().MarketSoldData.Find(11)->state(), 1);
    EXPECT_EQ(rec.got, (std::vector<uint16_t>{Id(PadMarketEvents::UpdateSoldItem), kMarketNotice}));

    // The same update as type 1 still posts the refresh, although 10 is already gone, but no
    // notice.
    up.set_type(1);
    rec.got.clear();
    Apply(8514, up);
    EXPECT_EQ(rec.got, (std::vector<uint16_t>{Id(PadMarketEvents::UpdateSoldItem)}));
}

TEST_F(MarketData, ABuyReplyRemovesItsListingAndOneNotInTheListPostsNothing) {
    Com::Message::S_TRADE_MARKET_LIST list;
    list.set_size(2);
    *list.add_trademarketmsg() = Listing(77, 2002, 0);
    *list.add_trademarketmsg() = Listing(78, 2002, 0);
    Apply(8502, list);
    rec.got.clear();
    Com::Message::S_TRADE_MARKET_BUY other;
    other.set_tradeid(5);
    // Trade 5 is not in the current list, so nothing changes and no refresh goes out. The reply
    // for 77 then posts the remaining list, just 78.
    Apply(8510, other);
    EXPECT_TRUE(rec.got.empty());
    Com::Message::S_TRADE_MARKET_BUY bought;
    bought.set_tradeid(77);
    Apply(8510, bought);
    ASSERT_EQ(rec.got, std::vector<uint16_t>{Id(PadMarketEvents::UpdateSellItemDetail)});
    EXPECT_EQ(rec.lists.back(), std::vector<int32_t>{78});
    EXPECT_EQ(rec.types.back(), 0);
}

TEST_F(MarketData, TheRedDotNeedsLevel15AndAProfitAbove20AndTheProfitPushAsksForTheChecks) {
    struct Case {
        int32_t level, profit;
        bool red;
    };
    // Level 15 is enough but a profit of 20 is not: the level bound is inclusive and the profit
    // bound is strict.
    for (const Case c : {Case{14, 500, false}, Case{15, 20, false}, Case{15, 21, true}}) {
        role_->level = c.level;
        Com::Message::S_SYN_TRADE_MARKET_DIAMOND d;
        d.set_diamond(c.profit);
        rec.got.clear();
        Apply(8512, d);
        EXPECT_EQ(Shop().CheckMarketRed(), c.red) << c.level << " " << c.profit;
        // Both messages go out in the cases without a red dot too; the second asks for a check and
        // doesn't carry its result.
        EXPECT_EQ(rec.got, (std::vector<uint16_t>{Id(PadMarketEvents::UpdateProfit), kCheckRed}));
    }
}

TEST_F(MarketData, TheAdvertCoolDownCountsRealTimeAndTheDigestIsLowercaseMd5) {
    engine::testing::RuntimeFixture rt;
    Shop().InitSellTime();
    EXPECT_FLOAT_EQ(Shop().LeftAskSellTime, 30.0f);
    // The frame lasts 0.25 s, and each update call takes that much off, even with no new frame
    // between calls. Ten calls bring 30 down to 27.5.
    rt.Frames(1, 0.25f);
    for (int i = 0; i < 10; ++i) Shop().UpdateAskSellTime();
    EXPECT_FLOAT_EQ(Shop().LeftAskSellTime, 27.5f);
    // 110 more calls reach exactly 0, as 0.25 has no rounding error in a float; the other 90 must
    // leave it there.
    for (int i = 0; i < 200; ++i) Shop().UpdateAskSellTime();
    EXPECT_FLOAT_EQ(Shop().LeftAskSellTime, 0.0f) << "it stops once at or below 0";
    EXPECT_EQ(Pad_ShoppingMallData::Md532("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST_F(Loopback, TheListRequestWithoutSubCategoryForPage1) {
    CservicesTradeMarket::SendTradeMarketList(0, 1, "0", 0, 0, 0, 0, 2, 0, 2, 0);
    const auto f = Requests(1);
    // As it travels: the header, then the scrambled payload.
    std::vector<uint8_t> frame(NetSocket::FrameFormat::kHeaderSize);
    // The length counts the 4-byte message id and the payload but not itself: 9 payload bytes give
    // 13, the 0x0D below. The id that follows is 0x2135, or 8501.
    NetSocket::FrameFormat::PutInt32BE(frame.data(), int32_t(f[0].payload.size() + 4));
    NetSocket::FrameFormat::PutInt32BE(frame.data() + 4, f[0].id);
    frame.insert(frame.end(), f[0].payload.begin(), f[0].payload.end());
    // Only the payload is scrambled; the header stays readable. The data pointer is taken after
    // the insert, which may have moved the buffer.
    NetSocket::FrameFormat::Scramble(frame.data() + NetSocket::FrameFormat::kHeaderSize, f[0].payload.size());
    EXPECT_EQ(frame, (std::vector<uint8_t>{0x00, 0x00, 0x00, 0x0D, 0x00, 0x00, 0x21, 0x35, 0x12, 0xC7, 0x30, 0x20, 0x02,
                                           0x01, 0x02, 0x48, 0x01}));
}

}  // namespace
