// The guild shops: purchase logs, purchases, refreshes and the boss shop.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TopicsFixture.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/shop.pb.h"

namespace guildtest {
namespace {

using Calls = std::vector<std::string>;
namespace M = Com::Message;

// Checks how the guild shops' replies change the purchase log, refresh counts and boss shop data
// kept in clan, and which UI events follow. The contribution shop (type 1) and the interception
// shop (type 10) share one log, guildExchangeLog, so a reply for one displaces the entries of the
// other.
class GuildShop : public TopicsFixture {
protected:
    // Takes a list of pairs rather than a map, so that a test can send the same key twice.
    static M::S_SHOP_GET_EXCHANGE_LOG Log(int32_t type, std::vector<std::pair<int32_t, int32_t>> pairs) {
        M::S_SHOP_GET_EXCHANGE_LOG msg;
        msg.set_type(type);
        for (auto [k, v] : pairs) {
            auto* p = msg.add_logmsg();
            p->set_key(k);
            p->set_value(v);
        }
        return msg;
    }
};

TEST_F(GuildShop, TheLogOfTheShopShownLastIsTheOneKept) {
    struct Case {
        const char* what;
        M::S_SHOP_GET_EXCHANGE_LOG log;
        std::vector<int32_t> keys;
        Calls calls;
    };
    // The cases build on one another: the third expects 201 because the second stored it. That
    // second log sends key 201 twice, with 3 and then 4, and must end as one key.
    const Case cases[] = {
        {"the contribution shop", Log(1, {{101, 2}, {102, 1}}), {101, 102}, {"ui 39510 false"}},
        {"the interception shop replaces it", Log(10, {{201, 3}, {201, 4}}), {201}, {"ui 39511 false"}},
        {"another shop's log leaves it", Log(4, {{301, 1}}), {201}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Receive(8202, c.log);
        EXPECT_EQ(clan.guildExchangeLog.Keys(), c.keys);
        EXPECT_EQ(Take(), c.calls);
    }
    // Of the two values sent for 201 the later one stands.
    EXPECT_EQ(clan.guildExchangeLog.At(201), 4);

    M::S_SHOP_EXCHANGE bought;
    bought.set_shopid(205);
    bought.set_newnum(1);
    // Called directly, not through Receive. Shop id 205 isn't in the log yet, so the purchase has
    // to add it, and both shops' pages are told.
    clan.ExChangeResult(bought);
    EXPECT_EQ(clan.guildExchangeLog.At(205), 1);
    EXPECT_EQ(Take(), (Calls{"ui 39510 false", "ui 39511 false"}));
}

TEST_F(GuildShop, RefreshesSetTheirCountsAndOnlyTheContributionShopDropsItsLog) {
    Receive(8202, Log(1, {{101, 2}}));
    Take();
    M::S_RESET_SHOP_SHANGJIN jieBiao;
    jieBiao.set_refreshnum(3);
    Receive(8289, jieBiao);
    EXPECT_EQ(clan.GuildShopJieBiaoRefrshCount, 3);
    // The entry belongs to the contribution shop and survives the interception shop's refresh; the
    // contribution refresh below empties the log.
    EXPECT_EQ(clan.guildExchangeLog.size(), 1u);
    M::S_RESET_SHOP_GUILDCONTRIBUTION contribution;
    contribution.set_refreshnum(2);
    Receive(8287, contribution);
    EXPECT_EQ(clan.GuildShopRefrshCount, 2);
    EXPECT_TRUE(clan.guildExchangeLog.empty());
    // Refreshes send true with the event, where logs and purchases send false.
    EXPECT_EQ(Take(), (Calls{"ui 39511 true", "ui 39510 true"}));
}

TEST_F(GuildShop, BossShopEntriesPointsAndLogAreReplacedWhole) {
    M::S_GET_GUILD_SHOP_POINT points;
    points.add_guildshoppointmsglist()->set_shopid(1);
    points.add_guildshoppointmsglist()->set_shopid(2);
    points.set_slpoint(80);
    Receive(8283, points);
    // Clears the entries of the reused message, so the second reply carries shop 3 alone.
    // Appending to the stored entries would leave three instead of one.
    points.clear_guildshoppointmsglist();
    points.add_guildshoppointmsglist()->set_shopid(3);
    points.set_slpoint(60);
    Receive(8283, points);
    ASSERT_EQ(clan.BossShopDataInfo.size(), 1u);
    EXPECT_EQ(clan.BossShopDataInfo[0]->shopid(), 3);
    EXPECT_EQ(clan.BossShopScore, 60);

    M::S_GET_GUILD_SHOP_POINT_LOG log;
    log.add_guildshoppointloglist()->set_name("甲");
    Receive(8285, log);
    ASSERT_EQ(clan.GuildShopPointLogMsg.size(), 1u);
    EXPECT_EQ(Take(), (Calls{"ui 39522", "ui 39522", "ui 39523"}));
}

}  // namespace
}  // namespace guildtest
