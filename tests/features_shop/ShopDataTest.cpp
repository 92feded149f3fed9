// The shop data object over stored tables: the mall's tabs and sub-tabs, which row sells an item,
// the coupons by expiry, the pay text, privileges and VIP red dots; the shop handlers from their
// payloads (what each posts); the request frames as the game server receives them.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/TimerManager.h"
#include "config/DataBaseRecords.h"
#include "config/LoadConfigManager.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_shop.h"
#include "config/tables/T_base_trade_market.h"
#include "config/tables/T_base_vip.h"
#include "config_tables/TableFixture.h"
#include "core/data/GameDataManager.h"
#include "engine/io/Settings.h"
#include "features/role/PlayerFunData.h"
#include "features/role/RoleInfo.h"
#include "features/shop/CServicesShop.h"
#include "features/shop/CServicesVip.h"
#include "features/shop/Pad_ExchangeData.h"
#include "features/shop/Pad_ShoppingMallData.h"
#include "features/shop/ShopHandlers.h"
#include "features/shop/panels/ShopPanelHandlers.h"
#include "features/shop/panels/ShopPanelLinks.h"
#include "items/BagItem.h"
#include "session/GameServices.h"
#include "net/FrameFormat.h"
#include "protocol/proto/shop.pb.h"
#include "protocol_msgs/LoopbackFixture.h"
#include "ui/PadDataManager.h"
#include "world/entity/PlayerManager.h"

namespace {

using config_tables_test::Store;
using Links = NetSocket::Handler::ShopLinks;

// Every UI message id posted while it lives.
class Posted : public CorvEventFrame::KrellBase {
public:
    // Keeps its own copy of the ids because the destructor has to unregister the same list. Events
    // are delivered through the registered pointer, so the object has to stay where it was built
    // until then.
    explicit Posted(std::vector<uint16_t> ids) : ids_(std::move(ids)) { CorvEventFrame::UIBase::RegistSelf(this, ids_); }
    ~Posted() override { CorvEventFrame::UIBase::UnRegistSelf(this, ids_); }
    // Only the id is kept, in order of arrival and with repeats, so got.size() is the number of
    // posts and not the number of different ids.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { got.push_back(msg.msgId); }
    std::vector<uint16_t> got;

private:
    std::vector<uint16_t> ids_;
};

// Item 1001 is sold twice: row 101 on page 1 for bound diamonds with a limit of 5, and row 102 on
// page 0 for diamonds with LIMIT_NUM 0. Several tests depend on that pair, so changing either row
// changes their expected values.
constexpr char kShops[] =
    "SHOP_ID,PAGE,PAGING,TAG,BIND_DIAMOND,DIAMOND,LIMIT_NUM,ITEM_ID,SAVE_TYPE,SHOW,IS_DOUBLE\n"
    "101,1,0,1,20,0,5,1001,0,1,0\n"
    "102,0,0,2,0,80,0,1001,0,1,0\n"
    "103,0,1,0,0,30,0,1003,0,1,0\n"
    "104,2,0,0,0,10,0,1005,0,0,0\n";

// The shop code reads the player, the purchase counts, the links and the tables through statics.
// The fixture gives each test its own role and player data and clears them afterwards; a test that
// replaces a link puts it back itself.
class ShopData : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        StoredTables::SetUp();
        PadDataManager::DisposAll();
        role_ = std::make_unique<RoleInfo>();
        role_->level = 20;
        role_->cid = 12345;
        role_->name = "英雄";
        // A raw pointer: role_ keeps ownership, and a test changes what the shop sees by writing
        // to role_ directly.
        PlayerManager::characterInfo = role_.get();
        GameDataManager::playerFunData = std::make_shared<PlayerFunData>();
        InstallShopLinks();
        Store<T_base_shop>("ShopContainer", kShops);
        // The value under key 43 is the list of coupon item ids. InitData turns it into the keys
        // of _discountDic, and 1501 is repeated here to show that a duplicate adds no second key.
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE\n43,\"1501,1502,1501\"\n");
    }
    void TearDown() override {
        // Cleared while role_ is still alive, since the fixture's members are destroyed only after
        // TearDown; otherwise the static would point at a freed role.
        PlayerManager::characterInfo = nullptr;
        GameDataManager::playerFunData.reset();
        PadDataManager::DisposAll();
        StoredTables::TearDown();
    }
    Pad_ShoppingMallData& Shop() { return *Pad_ShoppingMallData::Instance(); }
    // Replaces the whole purchase record, so after the call this item is the only one with a
    // count. bndsell starts out without a value and has to be emplaced before it is indexed.
    void Bought(int32_t item, uint32_t count) {
        auto& fun = *GameDataManager::playerFunData;
        fun._itemCanBuyData = std::make_shared<item_can_buy>();
        fun._itemCanBuyData->bndsell.emplace();
        (*fun._itemCanBuyData->bndsell)[item] = {uint32_t(item), count};
    }
    std::unique_ptr<RoleInfo> role_;
};

std::vector<int32_t> Ids(const std::vector<const T_base_shop*>& rows) {
    std::vector<int32_t> out;
    for (const T_base_shop* r : rows) out.push_back(r->SHOP_ID);
    return out;
}

// The outer key is the row's PAGE. In these rows PAGING n lands under sub-tab n + 2, and TAG 1 and
// TAG 2 also land under 0 and 1. So 102 (PAGING 0, TAG 2) stands under 2 and 1, while 103 (PAGING
// 1, TAG 0) stands under 3.
TEST_F(ShopData, InitDataFillsTabsSubTabsAndCouponKinds) {
    Shop().InitData();
    const auto& tabs = Shop().ShopItems;
    ASSERT_EQ(tabs.count(2), 0u) << "a row with SHOW 0 is in no tab";
    // A hot row with PAGING 0 stands under key 0 and under key 2; every tab has keys 0 and 1.
    EXPECT_EQ(Ids(tabs.at(1).at(0)), std::vector<int32_t>{101});
    EXPECT_EQ(Ids(tabs.at(1).at(2)), std::vector<int32_t>{101});
    // at() throws on a missing key, so this checks that the sub-tab exists as well as that it is
    // empty.
    EXPECT_TRUE(tabs.at(1).at(1).empty());
    EXPECT_EQ(Ids(tabs.at(0).at(1)), std::vector<int32_t>{102});
    EXPECT_EQ(Ids(tabs.at(0).at(2)), std::vector<int32_t>{102});
    EXPECT_EQ(Ids(tabs.at(0).at(3)), std::vector<int32_t>{103});
    // Two equal coupon ids give one key.
    EXPECT_EQ(Shop()._discountDic.size(), 2u);
}

// The market's category tabs follow the table: types in the order they first appear, each
// type's rows in file order, whatever the type numbers.
TEST_F(ShopData, MarketCategoriesKeepTheOrderTheirTypesFirstAppear) {
    // The types read 3, 1, 3, 2, 1 down the file, so first appearance gives 3, 1, 2. A container
    // sorted by type would give 1, 2, 3 and fail the check.
    Store<T_base_trade_market>("TradeMarketContainer",
                               "ID,TYPE,SUBTYPE\n1,3,1\n2,1,1\n3,3,2\n4,2,1\n5,1,2\n");
    Shop().InitData();
    std::vector<int32_t> types;
    std::vector<std::vector<int32_t>> ids;
    for (const auto& [type, rows] : Shop().MarketTitle) {
        types.push_back(type);
        ids.emplace_back();
        for (const T_base_trade_market* r : rows) ids.back().push_back(r->ID);
    }
    EXPECT_EQ(types, (std::vector<int32_t>{3, 1, 2}));
    EXPECT_EQ(ids, (std::vector<std::vector<int32_t>>{{1, 3}, {2, 5}, {4}}));
    // Built again, the categories are replaced, not appended.
    Shop().InitData();
    EXPECT_EQ(Shop().MarketTitle.size(), 3u);
    // Type 3 has rows 1 and 3; had the second InitData appended to the first, there would be four
    // here.
    EXPECT_EQ(Shop().MarketTitle.Find(3)->size(), 2u);
}

// The named shop rows run 1001 to 1043 with no 1024.
template <class C>
concept Names1024 = requires { C::Shop_1024; };
TEST(ShopConstants, NamedRowsRunTo1043WithoutAGapBut1024) {
    // Checked at compile time. The lookup goes through the concept's template parameter, so a
    // missing member makes the concept false and does not stop the build.
    static_assert(!Names1024<ShopConstant>);
    EXPECT_EQ(ShopConstant::Shop_1006, 1006);
    EXPECT_EQ(ShopConstant::Shop_1023, 1023);
    EXPECT_EQ(ShopConstant::Shop_1025, 1025);
    EXPECT_EQ(ShopConstant::Shop_1043, 1043);
    EXPECT_EQ(ShopConstant::ShopExperiencePet, 202);
}

TEST_F(ShopData, ShopOfAnItemPrefersTheBoundPageUntilItsLimitIsSpent) {
    struct Case {
        const char* what;
        int32_t vip, privilege;
        uint32_t bought;
        int32_t item, expected;
    };
    const Case cases[] = {
        {"limit 5, none bought: the page-1 row", 0, 0, 0, 1001, 101},
        {"limit 5, 5 bought: the page-0 row", 0, 0, 5, 1001, 102},
        // 5 + 2 privilege, doubled above VIP 15: 14.
        {"VIP 16 with privilege 2: 13 bought still page 1", 16, 2, 13, 1001, 101},
        {"VIP 16 with privilege 2: 14 bought goes to page 0", 16, 2, 14, 1001, 102},
        {"only on page 0", 0, 0, 0, 1003, 103},
        {"on neither page", 0, 0, 0, 9999, 0},
    };
    // The cases share one shop object and one role, so each pass sets VIP level, privilege and
    // count again, zeros included; otherwise the privilege of 2 would carry over into the last two
    // cases. The count is entered for item 1001 even when the case asks about another item.
    for (const Case& c : cases) {
        role_->viplvl = c.vip;
        Shop().UpdatePrivilege(std::to_string(c.privilege));
        Bought(1001, c.bought);
        EXPECT_EQ(Pad_ShoppingMallData::GetShopIDByItemID(c.item), c.expected) << c.what;
    }
}

// The second text has two parts and so overwrites only the first two positions: 1,2,3,4,5 becomes
// 3,0,3,4,5.
TEST_F(ShopData, PrivilegesKeepPositionsBeyondTheText) {
    Shop().UpdatePrivilege("1,2,3,4,5");
    Shop().UpdatePrivilege("3,x");
    EXPECT_EQ(Shop().GetPrivilegeValue(Privilege::DAILY_EXT_INDEX_BND), 3);
    EXPECT_EQ(Shop().GetPrivilegeValue(Privilege::DAILY_EXT_INDEX_D), 0) << "not a number reads 0";
    EXPECT_EQ(Shop().GetPrivilegeValue(Privilege::DAILY_EXT_INDEX_RED), 3);
    EXPECT_EQ(Shop().GetPrivilegeValue(Privilege::DAILY_EXT_INDEX_INSDAILY), 5);
}

TEST_F(ShopData, CouponsExpiringThisSecondAreNotListed) {
    // Has to come first, because GetDiscountList sorts the pack into the coupon kinds that
    // InitData reads from the constant.
    Shop().InitData();
    const int32_t now = TimerManager::Main().GetServerSeconds();
    std::vector<BagItemPtr> pack;
    // The expiry must lie strictly after the current second: the piece with 0 seconds left drops
    // out, and those with 1 and 60 remain.
    for (int32_t left : {0, 1, 60}) {
        auto item = std::make_shared<BagItem>();
        item->ItemId = 1501;
        item->AvoidTime = now + left;
        pack.push_back(item);
    }
    // Unexpired but not a coupon id, so expiry alone does not put an item on the list.
    auto other = std::make_shared<BagItem>();
    other->ItemId = 1001;
    other->AvoidTime = now + 60;
    pack.push_back(other);
    // The lambda holds its own copy of the pack. The link is static and outlives the test, which
    // is why InstallShopLinks is called again at the end.
    Links::MainPack = [pack] { return pack; };
    const auto& coupons = Shop().GetDiscountList();
    ASSERT_EQ(coupons.at(1501).size(), 2u);
    EXPECT_EQ(coupons.at(1501)[0]->AvoidTime, now + 1);
    EXPECT_TRUE(coupons.at(1502).empty());
    EXPECT_TRUE(Shop().HaveDicount());
    InstallShopLinks();
}

TEST_F(ShopData, PayTextIsOneEscapedObjectOfFifteenStrings) {
    Rechargeinfo product;
    product.gid = "g.60";
    // Holds a quote and a backslash, the two characters that would break the JSON text if they
    // were written unescaped.
    product.ProductName = "60\"钻\\石";
    product.Price = 6;
    product.moneyType = "CNY";
    product.chargeType = "0";
    role_->name = "a\"b";
    const std::string text = Pad_ShoppingMallData::PayJson(product);
    // The product has no description, and the key is still written, with an empty string.
    EXPECT_NE(text.find("\"productDesc\":\"\""), std::string::npos) << text;
    // The expected tail is 17 characters long; it fixes chargetype as the last key and allows no
    // spaces around the colon.
    EXPECT_EQ(text.substr(text.size() - 17), "\"chargetype\":\"0\"}") << text;
    // ordered_json keeps the keys in the order of the text; plain nlohmann::json would sort them,
    // and the comparison with keys[] by position would fail.
    const nlohmann::ordered_json j = nlohmann::ordered_json::parse(text);
    ASSERT_EQ(j.size(), 15u);
    const char* keys[] = {"ServerName", "ServerID",    "uid",         "roleID", "roleName",
                          "roleLevel",  "vipLevel",    "coinNum",     "productId", "productName",
                          "productDesc", "price",      "buyNum",      "currency", "chargetype"};
    size_t i = 0;
    for (auto it = j.begin(); it != j.end(); ++it, ++i) {
        EXPECT_EQ(it.key(), keys[i]);
        // Price and level are numbers in the source objects but have to arrive as JSON strings
        // too.
        EXPECT_TRUE(it.value().is_string()) << it.key();
    }
    EXPECT_EQ(j["productName"], "60\"钻\\石");
    EXPECT_EQ(j["roleName"], "a\"b");
    EXPECT_EQ(j["roleID"], "12345");
}

// Without a platform connector no purchase starts, so none is marked as under way.
TEST_F(ShopData, AChargeWithoutAConnectorMarksNoPurchaseUnderWay) {
    // The flag is static, so it is set here to keep a value left by an earlier test from deciding
    // the result.
    GameServices::IsExchangeGoods = false;
    Rechargeinfo product;
    product.gid = "g.60";
    Shop().Charge(product);
    EXPECT_FALSE(GameServices::IsExchangeGoods);
}

TEST_F(ShopData, VipRedDotNeedsTheLevelTheBoxAndTheDiamonds) {
    // Each BOX_ID leads to a reward row whose REQUIREMENT is the price in diamonds: 10 for level 1
    // and 20 for level 2. Level 3 names box 9103, which has no reward row.
    Store<T_base_vip>("VipContainer", "VIP_LEVEL,VIP_EXP,BOX_ID\n1,60,9101\n2,300,9102\n3,0,9103\n");
    Store<T_base_common_reward>("CommonRewardContainer", "REWARD_ID,REQUIREMENT,REWARD\n9101,10,\"1,1001,1\"\n9102,20,\n");
    role_->viplvl = 3;
    role_->yb = 15;
    // rfind with position 0 matches only at the start, so this is a prefix test; the rest of the
    // key is left open.
    EXPECT_EQ(Pad_ShoppingMallData::VipClickedRedKey().rfind("vipClickedRed_", 0), 0u);
    EXPECT_TRUE(Shop().CheckVipRed(1));
    EXPECT_FALSE(Shop().CheckVipRed(2)) << "15 diamonds, box of 20";
    EXPECT_FALSE(Shop().CheckVipRed(3)) << "no box row";
    Shop().UpdateHaveBuyVipReward({1});
    EXPECT_FALSE(Shop().CheckVipRed(1)) << "bought";
    // Passes an empty list so that the next false can come only from the seen mark, not from the
    // purchase.
    Shop().UpdateHaveBuyVipReward({});
    Shop().SetClickedVipRed(1);
    EXPECT_FALSE(Shop().CheckVipRed(1)) << "seen today";
    EXPECT_EQ(engine::Settings::GetString(Pad_ShoppingMallData::VipClickedRedKey()), "1");
    role_->level = 14;
    // 100 diamonds cover both boxes, and level 2 is neither bought nor seen, so the role's level
    // is the one condition left that can hold the dot back.
    role_->yb = 100;
    EXPECT_FALSE(Shop().CheckSingleRed()) << "level 14 never gets the dot";
}

TEST_F(ShopData, BuyLogWithOnlyDiamondEntriesPostsTwiceAndFillsTheDiamondStore) {
    Posted posted({uint16_t(PadShopEvents::UpdateShopItem)});
    Com::Message::S_SHOP_BUY_LOG msg;
    auto* e = msg.add_diamandshopmsg();
    e->set_key(1001);
    e->set_value(2);
    NetSocket::Handler::SShopBuyLogHandler::ApplyBuyLog(*GameDataManager::playerFunData, msg);
    EXPECT_EQ(posted.got.size(), 2u);
    PlayerFunData& fun = *GameDataManager::playerFunData;
    // The message has no bound-diamond entries, yet bndsell must hold an empty map, since it is
    // dereferenced here without a check.
    EXPECT_TRUE(fun._itemCanBuyData->bndsell->empty());
    // With second argument 1 the call returns the logged value, 2, from the diamond entries; with
    // 0 the same item gives 0.
    EXPECT_EQ(fun.GetItemLeftCanBuyCnt(1001, 1), 2);
    EXPECT_EQ(fun.GetItemLeftCanBuyCnt(1001, 0), 0);
}

TEST_F(ShopData, BoughtConstantOfTheTailPostsThreeEventsOthersTwo) {
    for (const auto& [type, count] : {std::pair{11, 3u}, std::pair{4, 2u}}) {
        // Built anew in each pass, so the count starts at zero and the previous listener is
        // already unregistered.
        Posted posted({39754, 40263, 40324});
        Com::Message::S_BUY_CONSTANT msg;
        msg.set_type(type);
        NetSocket::Handler::SBuyConstantHandler h;
        const std::string bytes = msg.SerializeAsString();
        // The span only views the bytes string, which therefore has to outlive the call.
        // buildMessage comes before action, which works on the message built from it.
        h.buildMessage(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()), 7558);
        h.action();
        EXPECT_EQ(posted.got.size(), count) << type;
    }
}

TEST_F(ShopData, ExchangeRepliesGoToTheirShopsByRowType) {
    Store<T_base_exchange_shop>("ExchangeShopContainer",
                                "SHOP_ID,TYPE,TAG,LIMIT_NUM\n1,1,1,5\n2001,8,3001,3\n4001,4,1,5\n2101,11,1,2\n3,2,1,1\n");
    std::vector<std::pair<std::string, int32_t>> got;
    // The lambdas refer to the local vector got, so the links must be reinstalled before the test
    // returns, or a later reply would write into a dead vector.
    auto to = [&got](const char* shop) {
        return [&got, shop](const Com::Message::S_SHOP_EXCHANGE& m) { got.emplace_back(shop, m.shopid()); };
    };
    Links::GuildExchange = to("guild");
    Links::ArenaExchange = to("arena");
    Links::CrossExchange = to("cross");
    Pad_ExchangeData& exchange = *Pad_ExchangeData::Get();
    // The rows have types 1, 8, 4, 11 and 2, and 77 has no row. Types 1, 4 and 11 reach a link;
    // 2001 (type 8) is counted in the exchange data itself, and 3 and 77 reach none of the three
    // links.
    for (int32_t id : {1, 2001, 4001, 2101, 3, 77}) {
        Com::Message::S_SHOP_EXCHANGE msg;
        msg.set_shopid(id);
        msg.set_newnum(2);
        exchange.ExChangeResult(msg);
    }
    const std::vector<std::pair<std::string, int32_t>> expected = {{"guild", 1}, {"arena", 4001}, {"cross", 2101}};
    EXPECT_EQ(got, expected);
    // The count equals the reply's newnum.
    EXPECT_EQ(exchange.BoughtNum(2001), 2) << "the NPC shop's own count";
    InstallShopLinks();
}

using Bytes = std::vector<uint8_t>;

// Rebuilds the wire form from a received id and payload: two big-endian integers, then the
// payload. The length counts the id's 4 bytes but not its own, so a 2-byte payload gives 6.
Bytes FrameOf(const peers::GameServerStandIn::Frame& f) {
    Bytes frame(NetSocket::FrameFormat::kHeaderSize);
    NetSocket::FrameFormat::PutInt32BE(frame.data(), int32_t(f.payload.size() + 4));
    NetSocket::FrameFormat::PutInt32BE(frame.data() + 4, f.id);
    frame.insert(frame.end(), f.payload.begin(), f.payload.end());
    return frame;
}

TEST_F(Loopback, VipBoxAndExchangeFramesAsTheServerReceivesThem) {
    CServicesVip::SendBuyVipBox(5);
    CServicesShop::SendShopExchange(2001, 1);
    const auto f = Requests(2);
    EXPECT_EQ(FrameOf(f[0]), (Bytes{0x00, 0x00, 0x00, 0x06, 0x00, 0x00, 0x22, 0x9D, 0x08, 0x05}));
    // The payload is protobuf: 08 and 10 are the tags of varint fields 1 and 2. D1 0F decodes to
    // 0x51 + (0x0F << 7) = 81 + 1920 = 2001, and five payload bytes plus 4 give the length 9.
    EXPECT_EQ(FrameOf(f[1]), (Bytes{0x00, 0x00, 0x00, 0x09, 0x00, 0x00, 0x20, 0x44, 0x08, 0xD1, 0x0F, 0x10, 0x01}));
}

}  // namespace
