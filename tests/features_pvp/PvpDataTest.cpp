// The PvP data's operations over their config rows: stages and the stage-up show, seasons, rank
// lists, the counters of the role properties and daily data, box and merit rewards, shops,
// the ladder arena's replies, notice lines, the cross-server schedule and war bands.
#include <gtest/gtest.h>

#include "PvpFixture.h"
#include "config/tables/T_base_arena_pt.h"
#include "config/tables/T_base_common_constant.h"
#include "config/tables/T_base_common_constant_ext.h"
#include "config/tables/T_base_common_reward.h"
#include "config/tables/T_base_daily_activity.h"
#include "config/tables/T_base_exchange_shop.h"
#include "config/tables/T_base_rank_show.h"
#include "config/tables/T_base_scene_monster.h"
#include "config/tables/T_base_arena_monster.h"
#include "common/RewardCell.h"
#include "protocol/proto/role_records.pb.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/shop.pb.h"

namespace pvptest {
namespace {

namespace M = Com::Message;
using config_tables_test::Store;

// Type 1: 0-100, 101-200, 150-300 (overlapping the second), 301 and up; type 2 follows as id 5.
constexpr const char* kStages =
    "ID,TYPE,STAGE,STAR,REWARD,MIN_POINT,MAX_POINT\n"
    "1,1,1,1,0,0,100\n2,1,1,2,0,101,200\n3,1,2,1,0,150,300\n4,1,2,2,0,301,0\n5,2,1,1,0,0,0\n";

// Each test starts with the stage rows above in place; a test that needs other rows stores its own
// table before it calls the data.
class PvpDataTest : public PvpFixture {
protected:
    void SetUp() override {
        PvpFixture::SetUp();
        Store<T_base_rank_show>("RankShowContainer", kStages);
    }
    // The header is added here, so callers pass rows only, each ending in a newline. Values that
    // contain commas have to be quoted, or the CSV would split them into the next column.
    static void Ext(const std::string& rows) {
        Store<T_base_common_constant_ext>("CommonConstantExtContainer", "KEY,VALUE,DESC\n" + rows);
    }
    // The player id is 1000 + idx, so index 105 becomes player 1105: above 0, which makes the
    // record a player's and not an arena monster's.
    static M::PlayerArenaMessage Opponent(int32_t idx, int32_t id = 0) {
        M::PlayerArenaMessage m;
        m.set_arenarankidx(idx);
        m.set_id(id);
        m.set_playerid(1000 + idx);
        return m;
    }
    // maxIdx is the best ladder index held so far. A lower index is better, so a win counts as a
    // new best only when it goes below this value.
    static M::PlayerArenaInfoMessage Record(int32_t maxIdx, int32_t pt = 0) {
        M::PlayerArenaInfoMessage r;
        r.set_arenamaxidx(maxIdx);
        r.set_arenapt(pt);
        return r;
    }
    // Sends a type 1 reply, the one that creates PlayerAllPvpData. The opponents go out as 100,
    // 110, 105, in no order, so that any sorting done on arrival is visible in the result.
    void FullInfo(int32_t selfIdx, int32_t maxIdx) {
        M::S_PLAYER_ARENA_INFO info;
        info.set_type(1);
        info.set_selfidx(selfIdx);
        for (int32_t idx : {100, 110, 105}) *info.add_arenalist() = Opponent(idx);
        *info.mutable_playerarenainfo() = Record(maxIdx);
        Pvp().InitPvpRes(info);
    }
    // Reduces a list to its ladder indexes in their stored order, so one comparison checks both
    // content and sorting.
    static std::vector<int32_t> Indexes(const std::vector<PlayerArena>& list) {
        std::vector<int32_t> out;
        for (const PlayerArena& p : list) out.push_back(p.ArenaRankIdx);
        return out;
    }
};

TEST_F(PvpDataTest, StagesByPointsFirstRowWinsAndUnboundedLast) {
    struct Case {
        // The third number is the expected row ID, 0 for no row. 160 fits both row 2 (101-200) and
        // row 3 (150-300) and gets row 2, the earlier one; 250 fits row 3 only; 99999 lands in row
        // 4, whose maximum of 0 means no upper limit. Type 3 has no rows at all.
        int32_t type, point, stage;
    } cases[] = {{1, -5, 1}, {1, 0, 1}, {1, 100, 1}, {1, 160, 2}, {1, 250, 3}, {1, 99999, 4}, {2, 7, 5}, {3, 0, 0}};
    for (const Case& c : cases) {
        const T_base_rank_show* row = Pvp().GetStageData(c.type, c.point);
        EXPECT_EQ(row ? row->ID : 0, c.stage) << c.type << "/" << c.point;
    }
    ASSERT_NE(Pvp().GetNextStageData(1), nullptr);
    EXPECT_EQ(Pvp().GetNextStageData(1)->ID, 2);
    EXPECT_EQ(Pvp().GetNextStageData(4), nullptr) << "row 5 is another type's";
}

// The third argument marks a value that comes with the login: it sets the point and the stage to
// compare with later, but shows nothing itself.
TEST_F(PvpDataTest, OnlyARiseOfStageShowsOnceForTheNewStage) {
    Pvp().UpdatePvpPoint(1, 50, true);
    Pvp().UpdatePvpPoint(1, 90, false);   // same stage
    Pvp().UpdatePvpPoint(1, 20, false);   // lower
    EXPECT_TRUE(recorder->shows.empty());
    // 20 points are in row 1 and 350 in row 4, so rows 2 and 3 are passed over without a show of
    // their own.
    Pvp().UpdatePvpPoint(1, 350, false);  // over two stages: one show, the new one
    EXPECT_EQ(recorder->shows, (std::vector<std::pair<bool, int>>{{true, 4}}));
    Pvp().UpdatePvpPoint(1, 10, true);    // login values never show
    Pvp().UpdatePvpPoint(3, 500, false);  // no stage rows for type 3: nothing shown
    EXPECT_EQ(recorder->shows.size(), 1u);
    EXPECT_EQ(Pvp().GetPvpPoint(1), 10);
    EXPECT_EQ(Pvp().GetPvpPoint(3), 500);
    // Six updates, six posts: the rank message goes out for each update, whether or not the stage
    // changed or any stage exists for the type.
    EXPECT_EQ(posted.Count(PadPvpEvents::UpdatePvpRank), 6);
}

TEST_F(PvpDataTest, ReachingTheFirstStageFromBelowEveryStageIsARise) {
    // The type's only stage starts at 100 points, so 40 and 60 belong to no stage. The step to 120
    // goes from no row to row 7 and has to count as a rise even though there is no old stage to
    // compare with.
    Store<T_base_rank_show>("RankShowContainer", "ID,TYPE,STAGE,STAR,REWARD,MIN_POINT,MAX_POINT\n7,3,1,1,0,100,0\n");
    Pvp().UpdatePvpPoint(3, 40, true);
    Pvp().UpdatePvpPoint(3, 60, false);  // still below the first stage
    EXPECT_TRUE(recorder->shows.empty());
    Pvp().UpdatePvpPoint(3, 120, false);
    EXPECT_EQ(recorder->shows, (std::vector<std::pair<bool, int>>{{true, 7}}));
}

TEST_F(PvpDataTest, SeasonsCountWholeLengthsAndEndAtTheirLastSecond) {
    // T is the opening time of all three modes and L the length of one season in seconds, here a
    // day.
    constexpr int64_t T = 1700000000, L = 86400;
    LoginSession::SeasonOpenTime = {int32_t(T), int32_t(T), int32_t(T)};
    // The row lists one length per mode: mode 1 gets 86400, mode 2 gets 0 and mode 3 has no entry.
    Ext("76,\"86400,0\",\n");
    struct Case {
        int64_t now;
        // The season is the elapsed time divided by the length, rounded up: exactly L after the
        // opening is still season 1, one second more is season 2, and the opening second itself
        // gives 0.
        int32_t type, season;
    } cases[] = {{T + L, 1, 1}, {T + L + 1, 1, 2}, {T + 1, 1, 1}, {T, 1, 0},
                 // a length of 0, a missing length and a type outside the modes: season 1
                 {T + 5 * L, 2, 1}, {T + 5 * L, 3, 1}, {T + 5 * L, 4, 1}};
    for (const Case& c : cases) {
        ServerSeconds(c.now);
        EXPECT_EQ(Pvp().GetCurPvpSeason(c.type), c.season) << c.now - T << " type " << c.type;
    }
    // The season comes first here and the mode second, the reverse of what the call above might
    // suggest. Season 2 of mode 1 ends at T + 2 * L, which by the rounding above is the last
    // second still counted as season 2.
    EXPECT_EQ(Pvp().GetSeasonEndTime(2, 1), T + 2 * L);
    EXPECT_EQ(Pvp().GetSeasonEndTime(3, 2), T) << "no usable length: the open time";
}

TEST_F(PvpDataTest, ABandRankReplyFillsTheBandListAndTheOwnEntryOnly) {
    M::S_GET_PVP_RANK msg;
    // The message carries both kinds of rows, one player row and two band rows, so the checks can
    // tell which list each mode takes. For mode 2 the player row has to be ignored.
    msg.set_type(2);
    msg.add_ranklist()->set_value(1);
    msg.add_warbandranklist();
    msg.add_warbandranklist();
    msg.mutable_playerrankmsg()->set_value(7);
    Pvp().HandleGetPvpRank(msg);
    EXPECT_EQ(Pvp().GetPvpRankData(2), nullptr);
    ASSERT_NE(Pvp().GetPvpWarBanRankData(2), nullptr);
    EXPECT_EQ(Pvp().GetPvpWarBanRankData(2)->size(), 2u);
    ASSERT_NE(Pvp().GetSelfPvpData(2), nullptr);
    EXPECT_EQ(Pvp().GetSelfPvpData(2)->value(), 7);
    // The same message under mode 1 now fills the player list with its single row, since the mode
    // alone decides which list is read.
    msg.set_type(1);
    Pvp().HandleGetPvpRank(msg);
    ASSERT_NE(Pvp().GetPvpRankData(1), nullptr);
    EXPECT_EQ(Pvp().GetPvpRankData(1)->size(), 1u);
    // A later reply without the player's row: no own row for that mode, the other kept.
    msg.clear_playerrankmsg();
    Pvp().HandleGetPvpRank(msg);
    EXPECT_EQ(Pvp().GetSelfPvpData(1), nullptr);
    EXPECT_NE(Pvp().GetSelfPvpData(2), nullptr);
}

TEST_F(PvpDataTest, PropertyTextsAndDailyFlags) {
    PvpData& pvp = Pvp();
    // Pairs are split at semicolons and need both numbers, so the lone 3 at the end is dropped.
    // The next call shows that a new text replaces the whole map: mode 2's entry is gone.
    pvp.UpdateBuyPvpNum("1,3;2,5;3");
    EXPECT_EQ(pvp._pvpBuyNum, (std::map<int32_t, int32_t>{{1, 3}, {2, 5}}));
    pvp.UpdateBuyPvpNum("1,4");
    EXPECT_EQ(pvp._pvpBuyNum, (std::map<int32_t, int32_t>{{1, 4}}));
    pvp.UpdateReceivePvpReward("");
    EXPECT_EQ(pvp._pvpHaveReceive, std::vector<int32_t>{0});
    // Unlike the bought counts, merit rewards are appended to what is already there, and 6, sent
    // twice, is kept twice.
    pvp.UpdateReceiveGongxunReward("5,6");
    pvp.UpdateReceiveGongxunReward("6,7");
    EXPECT_EQ(pvp._receiveGongxunReward, (std::vector<int32_t>{5, 6, 6, 7}));
    // The claim is the bit worth 1024. 1023 has all lower bits but not this one, and 3072 is 2048
    // + 1024, so it counts. -1 would have the bit set in two's complement, yet a negative flag is
    // taken as not claimed.
    for (auto [flag, claimed] : std::vector<std::pair<int32_t, bool>>{{1024, true}, {1023, false}, {0, false},
                                                                     {-1, false}, {3072, true}}) {
        pvp.UpdateReceiveGongxunNumState(flag);
        EXPECT_EQ(pvp.HaveReceiveGongxunNum, claimed) << flag;
    }
    M::PlayerDailyDataMsg daily;
    // All three modes start at 9 so that an untouched count can be told from a written one. A -1
    // in the daily data leaves mode 1 at 9, while 0 is a real value and overwrites mode 3.
    pvp._pvpEnterNum = {{1, 9}, {2, 9}, {3, 9}};
    daily.set_hundunbattlenum(-1);
    daily.set_hzjjbattlenum(4);
    daily.set_ryjjbattlenum(0);
    pvp.ApplyDailyData(daily);
    EXPECT_EQ(pvp._pvpEnterNum, (std::map<int32_t, int32_t>{{1, 9}, {2, 4}, {3, 0}}));
}

TEST_F(PvpDataTest, BoxRewardsByGroupAndMissingRowsAreNeverReached) {
    // Row 55 holds the box ids, one group per mode separated by semicolons: mode 2 owns 21, 22 and
    // 23. Row 56 holds the free entries per mode: 2 for mode 1, 3 for mode 2, nothing for mode 3.
    Ext("55,\"11,12,13;21,22,23;31,32,33\",\n56,\"2,3\",\n");
    Store<T_base_common_reward>("CommonRewardContainer",
                                "REWARD_ID,REWARD_TYPE,REQUIREMENT\n21,1,3\n22,1,5\n23,1,8\n11,1,1\n");
    PvpData& pvp = Pvp();
    pvp._pvpEnterNum[2] = 5;
    pvp._pvpHaveReceive = {21};
    EXPECT_TRUE(pvp.PvpBoxRed(2));
    // With 5 entries, box 21 (needs 3) is reached but already claimed, 22 (needs 5) is reached
    // exactly and open, and 23 (needs 8) is out of reach. Only an open box gives true.
    EXPECT_EQ(pvp.GetPvpBoxRed(2), (std::vector<bool>{false, true, false}));
    // Mode 3's ids have no reward rows: not reached, and nothing fails.
    pvp._pvpEnterNum[3] = 99;
    EXPECT_FALSE(pvp.PvpBoxRed(3));
    // With two groups left, mode 3 has no group of its own; the lookup has to give an empty list
    // and not read past the last group.
    Ext("55,\"11;21\",\n");
    EXPECT_FALSE(pvp.PvpBoxRed(3));
    EXPECT_TRUE(pvp.GetPvpBoxRed(3).empty());
    // Entries left: free (row 56) + bought + extra - entered, not clamped.
    Ext("56,\"2,3\",\n");
    pvp._pvpBuyNum = {{2, 1}};
    pvp._pvpExtNum = {{2, 1}};
    // The terms are free, bought, extra and entered: 3 + 1 + 1 - 5 is 0. Mode 3 has no free,
    // bought or extra entries, so its 99 entries give -99.
    EXPECT_EQ(pvp.GetPvpLeftNum(2), 3 + 1 + 1 - 5);
    EXPECT_EQ(pvp.GetPvpLeftNum(3), 0 - 99);
}

// The box and merit dots keep their reward ids between passes: a reload of the constants must
// reach them.
TEST_F(PvpDataTest, BoxAndMeritDotsReadTheirIdsAgainAfterTheConstantsReload) {
    // One reward needs 1 and the other 50. With a count of 5, id 11 is always reached and id 12
    // never, so the expected dot depends only on which ids the constants name.
    Store<T_base_common_reward>("CommonRewardContainer", "REWARD_ID,REWARD_TYPE,REQUIREMENT\n11,1,1\n12,1,50\n");
    PvpData& pvp = Pvp();
    // The box dot of mode 1 measures entries, the merit dot of mode 3 measures points. Both are 5,
    // so one expected value serves both checks.
    pvp._pvpEnterNum[1] = 5;
    pvp._pvpPoint[3] = 5;
    struct Case {
        const char* ids;  // mode 1's box ids and mode 3's merit ids
        bool red;
    };
    // The cases change the ids back and forth, from reached to not reached and back again; ids
    // kept from the previous pass would give the previous answer.
    for (const Case& c : {Case{"11", true}, Case{"12", false}, Case{"12,11", true}, Case{"", false}}) {
        Ext(std::string("55,\"") + c.ids + "\",\n61,\"" + c.ids + "\",\n");
        EXPECT_EQ(pvp.PvpBoxRed(1), c.red) << c.ids;
        EXPECT_EQ(pvp.PvpRankRed(3), c.red) << c.ids;
    }
    Ext("55,\"12,11\",\n");
    // The flags follow the order of the ids in the constant, not their size: 12, which needs 50,
    // comes first and is false, then 11 is true.
    EXPECT_EQ(pvp.GetPvpBoxRed(1), (std::vector<bool>{false, true}));
}

TEST_F(PvpDataTest, ShopRowsFollowTheLevelTheyWereBuiltAt) {
    // Type 4 rows make up the arena shop and type 7 the multi-player one. A SHOW_LEVEL of -1 or 0
    // sets no limit; 41 needs level 30.
    Store<T_base_exchange_shop>("ExchangeShopContainer",
                                "SHOP_ID,TYPE,SHOW_LEVEL\n41,4,30\n42,4,-1\n43,4,0\n71,7,-1\n");
    PvpData& pvp = Pvp();
    // One level short of what row 41 asks for, so the list is built without it.
    role.level = 29;
    pvp.InitShopData();
    ASSERT_TRUE(pvp.PvpShopItems);
    EXPECT_EQ(pvp.PvpShopItems->Find(41), nullptr);
    EXPECT_NE(pvp.PvpShopItems->Find(42), nullptr);
    EXPECT_NE(pvp.PvpShopItems->Find(43), nullptr);
    M::S_SHOP_GET_EXCHANGE_LOG log;
    auto* bought = log.add_logmsg();
    bought->set_key(41);
    bought->set_value(2);
    // The last argument picks the shop: 0 is the arena shop, 1 the multi-player shop. The counts
    // go only to rows that are in the list at this moment.
    pvp.SetShopButInfo(log.logmsg(), 0);
    EXPECT_EQ(pvp.PvpShopItems->Find(41), nullptr) << "a row above the level is skipped";
    // Level 30 is enough for a limit of 30. The shop has to be built again for the row to appear,
    // and the purchase log applied after that, because the count is stored on the listed row.
    role.level = 30;
    pvp.InitShopData();
    ASSERT_NE(pvp.PvpShopItems->Find(41), nullptr);
    pvp.SetShopButInfo(log.logmsg(), 0);
    EXPECT_EQ(pvp.GetPvpShopBuyNum(41, 0), 2);
    // A refresh of another result keeps everything; result 1 rebuilds with counts at 0.
    M::S_RESET_SHOP_ARENA refresh;
    // A reply whose result is not 1 has to leave both the refresh count and the bought counts
    // alone, even though it carries a new count of 5.
    refresh.set_res(0);
    refresh.set_refreshnum(5);
    pvp.GetPvpShopRefrshRes(refresh);
    EXPECT_EQ(pvp.AreanRefreshCnt, 0);
    EXPECT_EQ(pvp.GetPvpShopBuyNum(41, 0), 2);
    refresh.set_res(1);
    pvp.GetPvpShopRefrshRes(refresh);
    EXPECT_EQ(pvp.AreanRefreshCnt, 5);
    EXPECT_EQ(pvp.GetPvpShopBuyNum(41, 0), 0);
    EXPECT_EQ(posted.Count(PadPvpEvents::RefreshShopItem), 1);
    M::S_SHOP_EXCHANGE buy;
    // Item 99 is in no shop, so the reply has no row to update.
    buy.set_shopid(99);
    buy.set_newnum(1);
    pvp.GetPvpShopBuyRes(buy);
    EXPECT_EQ(posted.Count(PadPvpEvents::RefreshShopItemRes), 0) << "not listed: nothing posted";
}

// The multi-player shop's refresh reply: only result 1 counts; an empty list the server gives
// empties a shop it chooses, while the login build (no list) lists the config's rows.
TEST_F(PvpDataTest, MultiPlayerShopRefreshReplies) {
    Store<T_base_exchange_shop>("ExchangeShopContainer",
                                "SHOP_ID,TYPE,SHOW_LEVEL\n41,4,-1\n71,7,-1\n72,7,-1\n73,7,-1\n");
    PvpData& pvp = Pvp();
    struct Case {
        const char* name;
        bool serverChooses;  // type 7 is among the server-chosen shops
        int32_t res;
        std::vector<int32_t> ids;
        std::vector<int32_t> want;  // the shop's ids afterwards
        int32_t refreshCnt;
        int32_t bought71;  // 71's count afterwards (a rebuild starts at 0)
        int posts;
    };
    // Result 1 alone replaces the count of 3 by the reply's 9, resets 71's purchases and posts
    // once. The ids of the reply are used only if type 7 is server-chosen, and then in the order
    // sent: 73 before 71. Otherwise the config's rows are listed again, in config order.
    const Case cases[] = {
        {"result 0", true, 0, {72}, {71, 72, 73}, 3, 2, 0},
        {"result 2", false, 2, {}, {71, 72, 73}, 3, 2, 0},
        {"server list", true, 1, {73, 71}, {73, 71}, 9, 0, 1},
        {"empty server list", true, 1, {}, {}, 9, 0, 1},
        {"not server-chosen: the config", false, 1, {72}, {71, 72, 73}, 9, 0, 1},
        {"not server-chosen, empty list", false, 1, {}, {71, 72, 73}, 9, 0, 1},
    };
    for (const Case& c : cases) {
        // The list names shop types. Type 4 is in it both times, so the only difference between
        // the cases is whether type 7 is chosen by the server.
        pvp.ServerRandomShop = c.serverChooses ? std::vector<int32_t>{4, 7} : std::vector<int32_t>{4};
        pvp.InitMuilityData();  // login: no list, the config's rows even when the server chooses
        ASSERT_TRUE(pvp.MultiplayerPvpShopItems) << c.name;
        ASSERT_EQ(pvp.MultiplayerPvpShopItems->Keys(), (std::vector<int32_t>{71, 72, 73})) << c.name;
        M::S_SHOP_GET_EXCHANGE_LOG log;
        auto* bought = log.add_logmsg();
        bought->set_key(71);
        bought->set_value(2);
        // Gives item 71 a count of 2 after the login build, so a rebuild shows up as 0 and an
        // ignored reply as 2.
        pvp.SetShopButInfo(log.logmsg(), 1);
        pvp.PvpRefreshCnt = 3;
        // The recorded posts pile up over the cases, so they are emptied just before the reply
        // under test.
        posted.ids.clear();
        M::S_RESET_SHOP_PVP refresh;
        refresh.set_res(c.res);
        refresh.set_refreshnum(9);
        for (int32_t id : c.ids) refresh.add_shopid(id);
        pvp.GetMuiltipShopRefrshRes(refresh);
        EXPECT_EQ(pvp.MultiplayerPvpShopItems->Keys(), c.want) << c.name;
        EXPECT_EQ(pvp.PvpRefreshCnt, c.refreshCnt) << c.name;
        EXPECT_EQ(pvp.GetPvpShopBuyNum(71, 1), c.bought71) << c.name;
        EXPECT_EQ(posted.Count(PadPvpEvents::RefreshShopItem), c.posts) << c.name;
    }
    pvp.ServerRandomShop.clear();
}

// A multi-player purchase reply sets the bought count of a listed item only.
TEST_F(PvpDataTest, MultiPlayerShopBuyResultsReachListedItemsOnly) {
    Store<T_base_exchange_shop>("ExchangeShopContainer", "SHOP_ID,TYPE,SHOW_LEVEL\n41,4,-1\n71,7,-1\n");
    PvpData& pvp = Pvp();
    M::S_SHOP_EXCHANGE buy;
    buy.set_newnum(4);
    buy.set_shopid(71);
    // Puts the data in the state before login has built the shop. A reply at that point must
    // neither create the shop nor post anything.
    pvp.MultiplayerPvpShopItems.reset();
    pvp.GetMuiltipPvpShopBuyRes(buy);  // before the shop was built
    EXPECT_FALSE(pvp.MultiplayerPvpShopItems);
    EXPECT_EQ(posted.Count(PadPvpEvents::RefreshShopItemRes), 0);
    // Builds both shops, so 41 exists in the arena shop while the reply looks only at the
    // multi-player one.
    pvp.InitArenaAndPvpShopInfo();
    for (int32_t id : {41, 99}) {  // the arena shop's item and an item of no shop
        buy.set_shopid(id);
        pvp.GetMuiltipPvpShopBuyRes(buy);
        EXPECT_EQ(posted.Count(PadPvpEvents::RefreshShopItemRes), 0) << id;
        EXPECT_EQ(pvp.MultiplayerPvpShopItems->Find(id), nullptr) << id;
    }
    EXPECT_EQ(pvp.GetPvpShopBuyNum(41, 0), 0) << "the arena shop is not touched";
    buy.set_shopid(71);
    pvp.GetMuiltipPvpShopBuyRes(buy);
    EXPECT_EQ(pvp.GetPvpShopBuyNum(71, 1), 4);
    EXPECT_EQ(posted.Count(PadPvpEvents::RefreshShopItemRes), 1);
}

// The reply's type tells what it carries: 1 is the full info, 2 new opponents, 3 bought
// challenges. Only type 1 creates PlayerAllPvpData, so the other two need to cope with its
// absence.
TEST_F(PvpDataTest, ArenaRepliesBeforeAndAfterTheFullInfo) {
    PvpData& pvp = Pvp();
    // Bought challenges and new opponents before any full info: nothing kept, still posted.
    M::S_PLAYER_ARENA_INFO early;
    early.set_type(3);
    early.set_cnt(2);
    pvp.InitPvpRes(early);
    early.set_type(2);
    pvp.InitPvpRes(early);
    EXPECT_FALSE(pvp.PlayerAllPvpData);
    EXPECT_EQ(posted.Count(PadPvpEvents::RefreshBuyCnt), 1);
    EXPECT_EQ(posted.Count(PadPvpEvents::RefreshChallengeCnt), 1);
    // Claiming an award before the full info is the same case: there are no awards to mark, but
    // the panel is still told.
    M::S_PLAYER_ARENA_PTAWD claimed;
    claimed.set_id(3);
    pvp.GetPvpPtAwdRes(claimed);
    EXPECT_EQ(posted.Count(PadPvpEvents::RefreshAwd), 1);

    // The player stands at 120 with a best of 50. The opponents sent as 100, 110, 105 are kept
    // from the highest index to the lowest.
    FullInfo(120, 50);
    ASSERT_TRUE(pvp.PlayerAllPvpData);
    EXPECT_EQ(Indexes(pvp.PlayerAllPvpData->ArenaList), (std::vector<int32_t>{110, 105, 100}));
    ASSERT_TRUE(pvp.DefensePet) << "the full info sets the defence";

    // A win at the best index already held: no history; a win above SelfIdx keeps SelfIdx.
    M::S_PLAYER_ARENA_WIN_OR_LOSE win;
    win.set_type(1);
    // 50 equals the best index and does not go below it, so there is no new record to show,
    // although SelfIdx itself improves from 120 to 50.
    win.set_selfidx(50);
    *win.add_arenalist() = Opponent(40);
    *win.mutable_playerarenainfo() = Record(50);
    pvp.ChallengingIdx = 105;
    pvp.OtherFithtId = "f1";
    pvp.GetPvpDoneRes(win);
    EXPECT_FALSE(pvp.ShowHistory);
    EXPECT_EQ(pvp.PlayerAllPvpData->SelfIdx, 50);
    // A win can only improve the place: 130 is worse than the 50 already held, so it is ignored.
    win.set_selfidx(130);
    pvp.GetPvpDoneRes(win);
    EXPECT_EQ(pvp.PlayerAllPvpData->SelfIdx, 50);
    // A new best: the history with its award; a missing kind 14 keeps the earlier amount.
    auto* gold = win.add_awdmap();
    gold->set_key(1);
    gold->set_value(300);
    auto* ingot = win.add_awdmap();
    ingot->set_key(14);
    ingot->set_value(20);
    // 30 goes below the best of 50, which makes this win a new record; LastSelfIndex keeps the 50
    // for the history to show beside it.
    win.set_selfidx(30);
    *win.mutable_playerarenainfo() = Record(30);
    pvp.GetPvpDoneRes(win);
    EXPECT_TRUE(pvp.ShowHistory);
    EXPECT_EQ(pvp.LastSelfIndex, 50);
    EXPECT_EQ(pvp.LastGetBndYb, 20);
    // Takes kind 14 out again and leaves the gold, so the next win checks that an amount without
    // an entry keeps its former value of 20.
    win.mutable_awdmap()->RemoveLast();
    win.set_selfidx(10);
    pvp.GetPvpDoneRes(win);
    EXPECT_EQ(pvp.LastGetGold, 300);
    EXPECT_EQ(pvp.LastGetBndYb, 20);

    // A loss keeps the opponents, replaces the record, sets no history and ends the challenge.
    M::S_PLAYER_ARENA_WIN_OR_LOSE loss;
    loss.set_type(2);
    // A loss must not move the player: the index 1 sent here is ignored and SelfIdx stays at 10
    // from the last win.
    loss.set_selfidx(1);
    *loss.mutable_playerarenainfo() = Record(10, 77);
    pvp.ChallengingIdx = 9;
    pvp.OtherFithtId = "f2";
    pvp.GetPvpDoneRes(loss);
    // 40 is the opponent that came with the wins; the loss sends no opponents, and the empty list
    // does not wipe the stored one.
    EXPECT_EQ(Indexes(pvp.PlayerAllPvpData->ArenaList), std::vector<int32_t>{40});
    EXPECT_EQ(pvp.PlayerAllPvpData->PlayerArenaInfo->ArenaPt, 77);
    EXPECT_FALSE(pvp.ShowHistory);
    EXPECT_EQ(pvp.ChallengingIdx, 0);
    EXPECT_EQ(pvp.OtherFithtId, "");
    EXPECT_EQ(pvp.PlayerAllPvpData->SelfIdx, 10);
}

// Opponents and logs naming an arena monster take its row; the player's own side the role's.
TEST_F(PvpDataTest, ArenaRecordsCompleteMonstersAndTheLocalSide) {
    Store<T_base_arena_monster>("PvpMonsterContainer",
                                "ARENA_MONSTER_ID,NAME,LEVEL,CAREER,SEX,EQUIPMENT_ID\n"
                                "31,  守卫 ,45,2,1,\"1101,1102,1103\"\n32,兵,10,1,0,\n");
    EXPECT_EQ(PlayerAllArena().SelfIdx, 3) << "until the first arena reply";
    struct Case {
        int32_t playerId, monsterId;
        std::string name;
        int32_t level;
        std::vector<int32_t> equips;
    } cases[] = {
        {0, 31, "守卫", 45, {1101, 1102, 1103}},  // blank-padded row name, three equipment ids
        {-1, 32, "兵", 10, {}},                    // an empty equipment text
        {55, 31, " sent\t", 3, {9}},              // both ids: a player, nothing completed
        {0, 99, " sent\t", 3, {9}},               // no row: the message's values stay
    };
    for (const Case& c : cases) {
        M::PlayerArenaMessage m;
        m.set_playerid(c.playerId);
        m.set_monsterid(c.monsterId);
        m.set_name(" sent\t");  // kept as sent: the opponent's card trims what it shows
        m.set_level(3);
        m.add_equipidlist(9);
        const PlayerArena a(m);
        EXPECT_EQ(a.Name, c.name) << c.monsterId << "/" << c.playerId;
        EXPECT_EQ(a.Level, c.level) << c.monsterId;
        EXPECT_EQ(a.EquipIdList, c.equips) << c.monsterId;
    }

    // The role's own id is 7, so attacker 7 is the local side; the defender has only a monster id.
    // Each side of the log is completed independently of the other.
    M::PlayerArenaLogMessage log;
    log.set_id(7);
    log.set_attackerid(7);
    log.set_attackername("old name");
    log.set_defendermonsterid(31);
    log.set_defendername("x");
    PlayerArenaLog mine(log);
    EXPECT_EQ(mine.AttackerName, "我") << "the local attacker takes the role's current name";
    EXPECT_EQ(mine.AttackerLevel, 30);
    EXPECT_EQ(mine.DefenderName, "守卫");
    EXPECT_EQ(mine.DefenderLevel, 45);
    // The log is changed in place and read again: the attacker is now player 12 and no longer the
    // local role, so its old name is shown as sent.
    log.set_defenderplayerid(12);  // a player defender keeps the server's texts
    log.set_attackerid(12);
    EXPECT_EQ(PlayerArenaLog(log).DefenderName, "x");
    EXPECT_EQ(PlayerArenaLog(log).AttackerName, "old name");
}

TEST_F(PvpDataTest, DefenceRepliesAndLadderPages) {
    PvpData& pvp = Pvp();
    // Type 1 sets the defence and creates it if needed. Type 2 only changes one that exists, but
    // posts the red-dot message either way.
    M::S_PLAYER_ARENA_PET pet;
    pet.set_type(2);
    pet.set_petcombatpowerdef(40);
    pet.set_arenapethide(1);
    pvp.PvpSetPetRes(pet);
    EXPECT_FALSE(pvp.DefensePet) << "type 2 does not create the defence";
    EXPECT_EQ(posted.Count(PadPvpEvents::RefreshRed), 1);
    pet.set_type(1);
    pet.set_petcombatpowerdef(55);
    pvp.PvpSetPetRes(pet);
    ASSERT_TRUE(pvp.DefensePet);
    EXPECT_EQ(pvp.DefensePet->PetCombatPower, 55);
    EXPECT_EQ(posted.Count(PadPvpEvents::RefreshRed), 1) << "type 1 posts nothing";
    pet.set_type(2);
    pet.set_petcombatpowerdef(70);
    pvp.PvpSetPetRes(pet);
    ASSERT_TRUE(pvp.DefensePet);
    EXPECT_EQ(pvp.DefensePet->PetCombatPower, 70) << "type 2 updates a known defence";

    M::S_PLAYER_ARENA_RANK page;
    page.set_playerrank(16);
    // The ladder arrives in pages, each unsorted in itself. The second page is added to the first
    // and the whole list sorted, which gives 1 to 5.
    for (int32_t id : {3, 1, 2}) *page.add_ranklist() = Opponent(id, id);
    pvp.GetPvpRankRes(page);
    page.clear_ranklist();
    for (int32_t id : {5, 4}) *page.add_ranklist() = Opponent(id, id);
    pvp.GetPvpRankRes(page);
    ASSERT_TRUE(pvp.PlayerPvpRank && pvp.PlayerPvpRank->RankList);
    EXPECT_EQ(Indexes(*pvp.PlayerPvpRank->RankList), (std::vector<int32_t>{1, 2, 3, 4, 5}));
    // With this flag set, the next page starts the list over, so only 4 and 5 of the last page
    // remain.
    pvp.ReSetRank = true;
    pvp.GetPvpRankRes(page);
    EXPECT_EQ(Indexes(*pvp.PlayerPvpRank->RankList), (std::vector<int32_t>{4, 5}));
}

TEST_F(PvpDataTest, PointAwardsReachClaimAndSortClaimableFirst) {
    // Rows of type 1 become point awards, the type 2 row the single rank award.
    Store<T_base_arena_pt>("PvpArenaPtContainer",
                           "PT_ID,TYPE,NEED_ARENA_PT\n1,1,100\n2,1,200\n3,1,300\n9,2,0\n");
    PvpData& pvp = Pvp();
    M::S_PLAYER_ARENA_INFO info;
    info.set_type(1);
    *info.mutable_playerarenainfo() = Record(100, 250);
    info.mutable_playerarenainfo()->add_arenaptawdflaglist(1);
    pvp.InitPvpRes(info);
    ASSERT_TRUE(pvp.PvpScorePtAwdData && pvp.PvpScoreRankAwdData);
    EXPECT_EQ(pvp.PvpScoreRankAwdData->size(), 1u);
    std::vector<int32_t> order;
    for (const PvpScorePtAwd& a : pvp.GetSortPvpScorePtAwdData()) order.push_back(a.PtAwdData->PT_ID);
    // Award 3 stands before award 1 although it cannot be claimed yet: a claimed award always goes
    // to the end, whatever its id.
    EXPECT_EQ(order, (std::vector<int32_t>{2, 3, 1})) << "claimable, unreached, claimed";
    pvp.CheckAllRed();
    EXPECT_TRUE(pvp.AwdFlag);
    M::S_PLAYER_ARENA_PTAWD claimed;
    claimed.set_id(2);
    pvp.GetPvpPtAwdRes(claimed);
    // After award 2 is claimed nothing is left to take: 1 and 2 are claimed and 3 is still 50
    // points away. CheckAllRed works the flag out again from that state.
    pvp.CheckAllRed();
    EXPECT_FALSE(pvp.AwdFlag);
}

TEST_F(PvpDataTest, NoticeLinesKeepTheLatestTwentyPerList) {
    PvpData& pvp = Pvp();
    // Twenty-one lines go into the player's own list, one more than it holds, so s1 drops out and
    // s2 becomes the first. The last argument chooses between the own and the general list, and
    // each has its own limit.
    for (int i = 1; i <= 21; ++i) pvp.AddPvpLog("s" + std::to_string(i), true);
    pvp.AddPvpLog("o1", false);
    ASSERT_EQ(pvp._selfPvpLog.size(), 20u);
    EXPECT_EQ(pvp._selfPvpLog.front().Cont, "s2");
    EXPECT_EQ(pvp._allPvpLog.size(), 1u);
    pvp._selfPvpLog[0].HaveShow = true;
    // The second argument says whether lines already shown are wanted. One of the 20 is marked as
    // shown, so 19 are left without them.
    EXPECT_EQ(pvp.GetPvpLog(true, false).size(), 19u);
    EXPECT_EQ(pvp.GetPvpLog(true, true).size(), 20u);
    // 21 own lines and one general line: a line that pushes out the oldest one posts like any
    // other.
    EXPECT_EQ(posted.Count(PadPvpEvents::AddFightLog), 22);
}

TEST_F(PvpDataTest, CrossRoomScheduleFromTheDailyActivity) {
    // Rooms are split at semicolons and waves at commas. Each number is the wait in milliseconds
    // after the wave before it, not a time since the start.
    Store<T_base_daily_activity>("DailyActivityContainer",
                                 "ACTIVITY_ID,SEQ_INIT_TIME,START_HOUR,START_MIN\n93,\"0,600000,1800000;300000;1999,1500\",0,0\n");
    // Rows 501 to 503 are the bosses of room 1, one per wave. Rows 504 and 505 are its portals,
    // and their positions have three and two numbers.
    Store<T_base_scene_monster>("SceneMonsterContainer",
                                "SCENE_MONSTER_ID,SCENE_TYPE,SCENE_ID,MONS_SEQ,MONSTER_TYPE,POS\n"
                                "501,30,1,1,8,\n502,30,1,2,8,\n503,30,1,3,8,\n504,30,1,1,22,\"10,20,30\"\n"
                                "505,0,1,1,22,\"10,20\"\n");
    PvpData& pvp = Pvp();
    pvp.InitCrossServerBossData();
    EXPECT_EQ(pvp.GetSeqNum(1), 3);
    EXPECT_EQ(pvp.GetSeqRefreshTime(1, 1), 0);
    EXPECT_EQ(pvp.GetSeqRefreshTime(1, 2), 600);
    // The waits add up: 0 + 600000 + 1800000 ms gives 2400 seconds.
    EXPECT_EQ(pvp.GetSeqRefreshTime(1, 3), 2400);
    EXPECT_EQ(pvp.GetSeqRefreshTime(2, 1), 300);
    EXPECT_EQ(pvp.GetSeqRefreshTime(3, 1), 1);
    // The sum is made in milliseconds and cut to whole seconds at the end: 1999 + 1500 is 3499 ms,
    // which gives 3. Cutting each wait first would give 1 + 1 = 2.
    EXPECT_EQ(pvp.GetSeqRefreshTime(3, 2), 3);
    // Waves count from 1, so 0 is as invalid as wave 4 of three, and there is no room 4. All of
    // them give 0 and do not fail.
    for (auto [room, seq] : std::vector<std::pair<int, int>>{{1, 0}, {1, 4}, {4, 1}})
        EXPECT_EQ(pvp.GetSeqRefreshTime(room, seq), 0) << room << "/" << seq;
    EXPECT_EQ(pvp.GetRefreshBoss(1, 1).size(), 1u) << "a portal is no boss";
    // The door lookups take no room, so the current one is set first. Both give the first two
    // numbers of a position; the 30 in row 504 is not part of the pair.
    pvp.CrossRoomID = 1;
    EXPECT_EQ(pvp.GetTransDoorPos(), (std::pair<float, float>{10.f, 20.f}));
    EXPECT_EQ(pvp.GetCurTransferPo(), (std::pair<float, float>{10.f, 20.f}));
    // Long past today's start every countdown is 0, never negative.
    const auto& rooms = pvp.GetRoomData(1);
    ASSERT_EQ(rooms.size(), 3u);
    for (const auto& [id, left] : rooms) EXPECT_GE(left, 0) << id;
    // Ownership comes with a hit that names a guild; an empty name keeps the owner.
    M::S_RELEASE_SKILL hit;
    hit.mutable_skillresult()->add_skilleffect()->set_targetfighterid("b1");
    hit.mutable_skillresult()->set_guildname("天");
    pvp.HandleBossBelong(hit);
    hit.mutable_skillresult()->set_guildname("");
    pvp.HandleBossBelong(hit);
    EXPECT_EQ(pvp.GetBossBelong("b1"), "天");
    // The cross shop: an offer at 0 stays 0 and the purchase still counts.
    pvp._crossShopLeft = {{1, 0}};
    pvp.BuyCrossShop(1);
    pvp.BuyCrossShop(2);
    EXPECT_EQ(pvp._crossShopLeft, (std::map<int32_t, int32_t>{{1, 0}}));
    EXPECT_EQ(pvp.GetCrossShopBuyNum(1), 1);
    EXPECT_EQ(pvp.GetCrossShopBuyNum(2), 1);
}

TEST_F(PvpDataTest, CrossBossesInListOrderWithTheirThreeRewardLists) {
    // Row 46 lists the bosses, and a row keyed by a boss's id holds its rewards: lists are split
    // at slashes, entries at semicolons, fields at commas. Boss 502 has two lists of the three, so
    // RareRwd stays empty. Boss 501 has no reward row and is listed all the same.
    Ext("46,\"502,501,502\",\n502,\"1,1001,5;1,1002,1/1,1005,2\",\n");
    // The services are shared by the whole program, so they are saved before the fake goes in and
    // put back as soon as the boss data has been built.
    const RewardCell::Services saved = RewardCell::services();
    RewardCell::Services fake = saved;
    // Every entry's fields kept: the id and count the maker was given.
    fake.makeItem = [](const std::vector<std::string>& f, bool) -> std::optional<RewardItem> {
        if (f.size() != 3) return std::nullopt;
        // Only the second and third fields are kept, so the entry 1,1005,2 becomes id 1005 with a
        // count of 2.
        return RewardItem{std::stoi(f[1]), std::stoll(f[2])};
    };
    RewardCell::SetServices(fake);
    PvpData& pvp = Pvp();
    pvp.InitCrossServerBossData();
    RewardCell::SetServices(saved);
    std::vector<int32_t> ids;
    for (const CrossServerBossData* b : pvp.GetCrossBossList()) ids.push_back(b->SceneMonID);
    EXPECT_EQ(ids, (std::vector<int32_t>{502, 501})) << "a repeated id keeps its first place";
    const CrossServerBossData* boss = pvp.GetCrossBossData(502);
    ASSERT_NE(boss, nullptr);
    ASSERT_EQ(boss->SpecialRwd.size(), 2u);
    EXPECT_EQ(boss->SpecialRwd[1].id, 1002);
    ASSERT_EQ(boss->DropRwd.size(), 1u);
    EXPECT_EQ(boss->DropRwd[0].count, 2);
    EXPECT_TRUE(boss->RareRwd.empty());
    EXPECT_EQ(boss->MonName, "crossserver.bossname_502|{0}|{1}");
    EXPECT_EQ(pvp.GetCrossBossData(9), nullptr);
}

TEST_F(PvpDataTest, WarBandsOrderApplicationsAndInvitations) {
    PvpData& pvp = Pvp();
    M::S_GET_ALL_WAR_BAND_LIST list;
    // Adds a band with the given number of empty member records, since the number of members is
    // what the list looks at and not who they are.
    auto band = [&list](int32_t id, int members, int32_t combat) {
        M::WarBandMsg* b = list.add_warbandlist();
        b->set_warbandid(id);
        b->set_combat(combat);
        for (int i = 0; i < members; ++i) b->add_warbandplayermsg();
    };
    band(1, 2, 500);
    band(2, 1, 300);
    band(3, 1, 900);
    pvp.UpdateWarBandList(list);
    std::vector<int32_t> ids;
    for (const auto& b : pvp._allWarBand) ids.push_back(b.warbandid());
    // The order is not by combat alone: band 1 with 500 comes after band 2 with 300. Band 1 is
    // also the only one with two members.
    EXPECT_EQ(ids, (std::vector<int32_t>{3, 2, 1}));

    // Auto-agree on: no dialog, still the red message; off: the dialog answers the applicant.
    M::S_SOME_BODY_APPLY_JOIN_WAR_BAND apply;
    apply.set_applyplayerid(55);
    apply.set_playername("甲");
    pvp.UpdateSomeBodyApplyJoinWar(apply);
    EXPECT_TRUE(dialogs[2]->shown.empty());
    EXPECT_EQ(posted.Count(PadPvpEvents::UpdatePvpRed), 1);
    // Turns auto-agree off; it was on in the first call. The same application now opens a dialog.
    pvp._checkBoxInvStatus = false;
    pvp.UpdateSomeBodyApplyJoinWar(apply);
    ASSERT_EQ(dialogs[2]->shown.size(), 1u);
    EXPECT_EQ(dialogs[2]->shown[0].title, "teaminfo.someBodyApplyWar|甲|{1}");
    // Cancelling is an answer too: it sends a refusal, flag 2, for applicant 55.
    dialogs[2]->shown[0].cancel();
    EXPECT_EQ(sent.back(), "C_WAR_BAND_DEAL_APP PlayerID: 55 Flag: 2");

    // Two invitations: the answer goes to the second inviter.
    M::S_SOME_BODY_INVITE_JOIN_WAR_BAND invite;
    invite.set_inviteplayerid(61);
    pvp.UpdateInviteJoinWar(invite);
    invite.set_inviteplayerid(62);
    pvp.UpdateInviteJoinWar(invite);
    ASSERT_EQ(dialogs[0]->shown.size(), 2u);
    // This is the first dialog, opened for inviter 61, yet the answer names 62: the inviter is
    // looked up when the button is pressed, and a later invitation has replaced the earlier one.
    dialogs[0]->shown[0].sure();
    EXPECT_EQ(sent.back(), "C_AGREE_INVITE_WAR_BAND InvitePlayerID: 62");

    // The red dot: only the leader with applications.
    M::S_GET_WAR_BAND own;
    own.mutable_warbandmsg()->set_warbandid(3);
    // The band's player id is its leader. The local player is 7, so with leader 8 the waiting
    // application is none of his business and the dot stays off.
    own.mutable_warbandmsg()->set_playerid(8);
    pvp.UpdateWarBandList(own);
    M::S_GET_WAR_BAND_APP_LIST apps;
    apps.add_appinvmsglist()->set_playerid(55);
    pvp.UpdateGetWarBandAppList(apps);
    EXPECT_FALSE(pvp.CheckWarBanRed()) << "a member who is not the leader";
    // Only the leader changes here. The application list is not sent again, so the update of the
    // own band has to leave it in place for the dot to appear.
    own.mutable_warbandmsg()->set_playerid(7);
    pvp.UpdateWarBandList(own);
    EXPECT_TRUE(pvp.CheckWarBanRed());
}

// The names of the requests sent since the mark.
std::vector<std::string> SentSince(const std::vector<std::string>& sent, size_t mark) {
    std::vector<std::string> out;
    for (size_t i = mark; i < sent.size(); ++i) out.push_back(sent[i].substr(0, sent[i].find(' ')));
    return out;
}

// An answer to an application, as each side sees it: the leader by the result, a member and
// the applicant by the leader's answer.
TEST_F(PvpDataTest, AnApplicationsAnswerByResultFlagAndWhoReceivesIt) {
    PvpData& pvp = Pvp();  // the player is 7
    struct Case {
        const char* name;
        int32_t player, flag, rlt, leader, band;
        const char* tip;  // "" none
        std::vector<std::string> requests;
        std::vector<int32_t> applying;  // bands still applied to, of {3, 4}
        int applyingPosts;
        std::vector<int32_t> applications;  // of {55, 56, 55}
        const char* playerName = "乙";
    };
    // Flag 1 is an agreement and 2 a refusal; result 3 means the band is full. Whoever answers,
    // the first application of that player is removed and no more: of 55, 56, 55 an answer for 55
    // leaves 56, 55. UpdateApplyingData is posted only if the band really was among those applied
    // to, so band 9 posts nothing.
    const Case cases[] = {
        // A nameless applicant leaves the name's place empty, never a raw placeholder.
        {"leader, accepted, nameless", 55, 1, 1, 7, 3, "PvpWarband.playerApplyJoin||{1}", {}, {3, 4}, 0, {56, 55}, ""},
        {"member, agreed, nameless", 55, 1, 1, 8, 3, "PvpWarband.playerApplyJoinSucc||{1}",
         {"C_GET_WAR_BAND", "C_GET_ALL_WAR_BAND_LIST"}, {3, 4}, 0, {56, 55}, ""},
        {"leader, accepted", 55, 1, 1, 7, 3, "PvpWarband.playerApplyJoin|乙|{1}", {}, {3, 4}, 0, {56, 55}},
        {"leader, band full", 55, 1, 3, 7, 3, "PvpWarband.teamPlayerMax|{0}|{1}", {}, {4}, 1, {56, 55}},
        {"leader, band full, not applied", 56, 1, 3, 7, 9, "PvpWarband.teamPlayerMax|{0}|{1}", {}, {3, 4}, 0,
         {55, 55}},
        {"member, agreed", 55, 1, 1, 8, 3, "PvpWarband.playerApplyJoinSucc|乙|{1}",
         {"C_GET_WAR_BAND", "C_GET_ALL_WAR_BAND_LIST"}, {3, 4}, 0, {56, 55}},
        {"applicant, refused", 7, 2, 0, 8, 3, "PvpWarband.playerApplyJoinJuJue|{0}|{1}", {}, {4}, 1, {55, 56, 55}},
        {"applicant, refused by a band not applied to", 7, 2, 0, 8, 9, "", {}, {3, 4}, 0, {55, 56, 55}},
        {"another's refusal", 55, 2, 0, 8, 3, "", {}, {3, 4}, 0, {56, 55}},
    };
    for (const Case& c : cases) {
        // Both lists are filled anew for each case, because the answer before has taken entries
        // out of them.
        M::S_GET_WAR_BAND_APP_LIST apps;
        for (int32_t id : {55, 56, 55}) apps.add_appinvmsglist()->set_playerid(id);
        pvp.UpdateGetWarBandAppList(apps);
        pvp._applyIngWarBandList = {3, 4};
        tips->lastPopTip.clear();
        posted.ids.clear();
        const size_t mark = sent.size();
        M::S_WAR_BAND_DEAL_APP msg;
        msg.set_playerid(c.player);
        msg.set_flag(c.flag);
        msg.set_rlt(c.rlt);
        msg.set_leaderplayerid(c.leader);
        msg.set_warbandid(c.band);
        msg.set_playername(c.playerName);
        pvp.UpdateWarBandDealApp(msg);
        EXPECT_EQ(tips->lastPopTip, c.tip) << c.name;
        EXPECT_EQ(SentSince(sent, mark), c.requests) << c.name;
        EXPECT_EQ(pvp._applyIngWarBandList, c.applying) << c.name;
        EXPECT_EQ(posted.Count(PadPvpEvents::UpdateApplyingData), c.applyingPosts) << c.name;
        std::vector<int32_t> left;
        for (const auto& a : pvp._applyWarBandList) left.push_back(a.playerid());
        EXPECT_EQ(left, c.applications) << c.name;
        EXPECT_EQ(posted.Count(PadPvpEvents::UpdatePvpRed), 1) << c.name;
        ASSERT_FALSE(posted.ids.empty());
        // The list message has to come last, after the data and the red dot are up to date.
        EXPECT_EQ(posted.ids.back(), PadPvpEvents::UpdateApplyListData) << c.name;
    }
}

// Leaving, being removed and the band's end: the own band is forgotten with its point, or a
// member's record goes; the list of all bands is asked for again.
TEST_F(PvpDataTest, LeavingRemovalAndDissolutionOfTheOwnBand) {
    PvpData& pvp = Pvp();  // the player is 7
    struct Case {
        const char* name;
        int kind;  // 0 quit, 1 removed, 2 dissolved
        int32_t player;
        bool forgotten;
        std::vector<int32_t> members;  // of {7, 8, 9} when kept
        const char* tip;
    };
    // The player's own departure and the band's end lead to the same state. If another member
    // goes, only his record is removed; player 42 is not in the band, so nothing is removed, but
    // the messages and the request are the same.
    const Case cases[] = {
        {"I quit", 0, 7, true, {}, ""},
        {"a member quits", 0, 9, false, {7, 8}, ""},
        {"I am removed", 1, 7, true, {}, ""},
        {"a member is removed", 1, 8, false, {7, 9}, ""},
        {"a member of no band is removed", 1, 42, false, {7, 8, 9}, ""},
        {"dissolved", 2, 0, true, {}, "PvpWarband.DeleteWar|{0}|{1}"},
    };
    for (const Case& c : cases) {
        M::S_GET_WAR_BAND own;
        M::WarBandMsg* band = own.mutable_warbandmsg();
        band->set_warbandid(3);
        band->set_playerid(8);
        // The band's total is also the player's point in mode 2, so it reads 250 as long as the
        // band is known and 0 once it is forgotten.
        band->set_totalpoint(250);
        for (int32_t id : {7, 8, 9}) band->add_warbandplayermsg()->set_playerid(id);
        pvp.UpdateWarBandList(own);
        M::S_GET_WAR_BAND_APP_LIST apps;
        apps.add_appinvmsglist()->set_playerid(55);
        pvp.UpdateGetWarBandAppList(apps);
        // An application to another band, so the check below can see that pending ones are dropped
        // along with the own band.
        pvp._applyIngWarBandList = {4};
        ASSERT_EQ(pvp.GetPvpPoint(2), 250) << c.name;
        tips->lastPopTip.clear();
        posted.ids.clear();
        const size_t mark = sent.size();
        if (c.kind == 0) {
            M::S_WAR_BAND_QUIT quit;
            quit.set_playerid(c.player);
            pvp.UpdateWarBandQuit(quit);
        } else if (c.kind == 1) {
            M::S_DELETE_WAR_BAND_PLAYER removed;
            removed.set_playerid(c.player);
            pvp.UpdateDeleteWarBandPlayer(removed);
        } else {
            pvp.UpdateDeleteWarBand(M::S_DELETE_WAR_BAND());
        }
        EXPECT_EQ(SentSince(sent, mark), (std::vector<std::string>{"C_GET_ALL_WAR_BAND_LIST"})) << c.name;
        EXPECT_EQ(posted.Count(PadPvpEvents::UpdateMyWarBand), 1) << c.name;
        // Only the dissolution posts the red-dot message; quitting and removal do not, even if it
        // is the player who goes.
        EXPECT_EQ(posted.Count(PadPvpEvents::UpdatePvpRed), c.kind == 2 ? 1 : 0) << c.name;
        EXPECT_EQ(tips->lastPopTip, c.tip) << c.name;
        if (c.forgotten) {
            EXPECT_FALSE(pvp.HaveWarBan()) << c.name;
            EXPECT_FALSE(pvp.MyWarBanInfo()) << c.name;
            EXPECT_TRUE(pvp._applyWarBandList.empty()) << c.name;
            EXPECT_TRUE(pvp._applyIngWarBandList.empty()) << c.name;
            EXPECT_EQ(pvp.GetPvpPoint(2), 0) << c.name;
            // The checks below read the own band, which no longer exists in these cases.
            continue;
        }
        EXPECT_EQ(pvp.MyWarBandId(), 3) << c.name;
        ASSERT_TRUE(pvp.MyWarBanInfo()) << c.name;
        std::vector<int32_t> members;
        for (const auto& m : pvp.MyWarBanInfo()->warbandplayermsg()) members.push_back(m.playerid());
        EXPECT_EQ(members, c.members) << c.name;
        EXPECT_EQ(pvp._applyWarBandList.size(), 1u) << c.name;
        EXPECT_EQ(pvp.GetPvpPoint(2), 250) << c.name;
    }
}

TEST_F(PvpDataTest, TransformLineUpCountsFilledSlots) {
    PvpData& pvp = Pvp();
    // A 0 is an empty slot, so three slots with 5, 0 and 7 count as 2.
    pvp.UpDataBianShenData({5, 0, 7});
    EXPECT_EQ(pvp.GetSetTransformNum(), 2);
    EXPECT_EQ(posted.Count(PadPvpEvents::SavePvpMultiplayerChange), 1);
    EXPECT_EQ(posted.Count(PadPvpEvents::UpdatePvpRed), 1);
    EXPECT_FALSE(pvp.CheckMultipplayerChangePvpRed()) << "no transformation owned";
    pvp.EndMultiplayerRes(2);
    // The time is written directly between the two results, so the check shows that a result
    // changes the type to 3 and keeps the time.
    pvp._startTime = 33;
    pvp.EndMultiplayerRes(3);
    EXPECT_EQ(pvp.StartTime(), 33);
    EXPECT_EQ(pvp.StartType(), 3);
}

TEST_F(PvpDataTest, MatchingWindowStatesAndTheirActions) {
    // The first row supplies the wait before cancelling, 10, and the second the countdown after a
    // match, 5.
    Store<T_base_common_constant>("CommonConstantContainer", "KEY,VALUE,DESC\n2429,10,\n2431,5,\n");
    PvpData& pvp = Pvp();
    M::S_SYN_MATE_SUCCESS made;
    made.set_type(2);
    made.set_opt(3);
    made.set_roomid(44);
    made.add_competitor()->set_playerid(9);
    pvp.HandleSynMateSuccess(made);
    M::S_HUNDUN_CLEAR_MATE cleared;
    pvp.HandleHundunClearMate(cleared);
    ASSERT_EQ(recorder->mates.size(), 2u);
    const auto& shown = recorder->mates[0];
    EXPECT_TRUE(shown.isshow);
    EXPECT_EQ(shown.counttype, 2);
    EXPECT_EQ(shown.cancelWait, 10);
    EXPECT_EQ(shown.sucCountDown, 5);
    EXPECT_EQ(shown.players.size(), 1u);
    // The window has been told to hide by now, yet the action still sends option 3 and room 44: it
    // uses the values of the match it was made for.
    shown.suc();
    EXPECT_EQ(sent.back(), "C_ENTER_HZJJ Opt: 3 RoomID: 44");
    const auto& hidden = recorder->mates[1];
    EXPECT_FALSE(hidden.isshow);
    // Hiding does not read the two rows: the window is given 15 and 3, not the configured 10 and
    // 5.
    EXPECT_EQ(hidden.cancelWait, 15);
    EXPECT_EQ(hidden.type, 1);
    EXPECT_EQ(hidden.sucCountDown, 3);
    // Mode 3's search empties the last fight's transformation records.
    pvp.Pvp3v3TransData = {{1, 2}};
    pvp.Pvp3v3TransDeadData = {2};
    pvp.HandleRyjjMate(M::S_RYJJ_MATE());
    EXPECT_TRUE(pvp.Pvp3v3TransData.empty() && pvp.Pvp3v3TransDeadData.empty());
}

}  // namespace
}  // namespace pvptest
