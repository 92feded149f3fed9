#include "peers/gameserver/BossSession.h"

#include <string>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/PrestigeSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/boss_auction.pb.h"
#include "protocol/proto/battle_result.pb.h"
#include "protocol/proto/boss_hall.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/scene.pb.h"
#include "protocol/proto/shop.pb.h"
#include "protocol/proto/combat_drop.pb.h"
#include "protocol/proto/world_boss.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;
namespace M = Com::Message;

// Ids of the messages that are pushed without a request. Reply ids are derived from the request id
// where they are sent.
constexpr int32_t kAuctionIdList = 3037, kAuctionBid = 3041, kAuctionState = 3042, kDmgRank = 3263,
                  kSynZldtBoss = 3346, kZldtBuyTime = 3256, kBattleResult = 3008;

// The item comes from the parent message's add_items(), so that message owns it and nothing is
// freed here.
void AddItem(M::AuctionItemMessage* item, int32_t id, int32_t cnt) {
    item->set_id(id);
    item->set_cnt(cnt);
}

}  // namespace

// The options are copied into the scripts, so changing them after the call has no effect. The
// clock must be callable: there is no fallback, and an empty std::function throws when a script
// first asks for the time.
std::shared_ptr<BossSession::Record> BossSession::Install(GameServerStandIn& server, std::function<int64_t()> nowMs,
                                                          Options options) {
    auto record = std::make_shared<Record>();
    // Holds its own reference to the record, so the record outlives the caller's pointer for as
    // long as a script remains. Whoever reads the list while the server runs needs the same lock,
    // since push_back may move the storage.
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    // Milliseconds are cut down to whole seconds: 5999 gives 5.
    auto nowS = [nowMs] { return int32_t(nowMs() / 1000); };
    server.OnFrame(kMonsterDeadTime, [record, note, nowS, options](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_MONSTER_DEAD_TIME reply;
        auto* dead = reply.add_bossdeadtimelist();
        dead->set_scenemonsterid(kWildBoss);
        // An absolute second, not an age: at second 10000 the boss died at 6400.
        dead->set_deadtime(nowS() - kWildBossDeadAgo);
        // The one reply here that is not the request id plus one: 3007 + 1 is 3008, which the
        // battle result uses.
        s.SendMessage(kMonsterDeadTime + 2, reply);
        bool cue = false;
        {
            // Testing and setting the flag under one lock lets a single frame win the cue, even if
            // two arrive together. The block ends before the pushes, so nothing is sent with the
            // lock held.
            std::lock_guard<std::mutex> g(record->lock);
            cue = !record->cued;
            record->cued = true;
        }
        // The cue belongs to the record and is spent by the first request, whether or not the
        // options push anything.
        if (!cue) return;
        if (!options.auctionIds.empty()) PushAuctionIds(s, options.auctionIds);
        if (options.pushRank) PushDamageRank(s);
    });
    // One auction a request, each naming the next of the batch (the last one 0).
    server.OnFrame(kGetAuction, [note, nowS, options](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_GET_AUCTION req;
        // The frame is already recorded at this point, so a payload that fails to parse shows up
        // in the record but gets no answer.
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        M::S_GET_AUCTION reply;
        reply.set_auctionid(req.auctionid());
        AddItem(reply.add_items(), 1001, 1);
        reply.set_state(1);
        reply.set_consigner(kWorldBoss);
        reply.set_bosskiller("猎手");
        reply.set_currenttime(nowS());
        // At 0 or below, the price, name and career stay unset, so the auction reads as having no
        // bid.
        if (options.standingBid > 0) {
            reply.set_currentprice(options.standingBid);
            reply.set_playername("路人甲");
            reply.set_playercarr(1);
        }
        const auto& ids = options.auctionIds;
        // With ids 7, 8, 9, asking for 7 names 8 as the next, while 9 leaves the field unset, as
        // does an id outside the batch. The size check keeps the last entry from reading past the
        // end. The loop does not stop at a match, so ids in a batch should be unique: in 7, 8, 7,
        // 9 the later 7 wins and names 9.
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == req.auctionid() && i + 1 < ids.size()) reply.set_nextauctionid(ids[i + 1]);
        s.SendMessage(kGetAuction + 1, reply);
    });
    server.OnFrame(kAuctionLast15, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_AUCTION_GET_LAST15 reply;
        // The price follows from the id, so the two logs can be told apart: 31 sold for 310 and 32
        // for 320.
        for (int32_t id : {31, 32}) {
            auto* log = reply.add_logs();
            log->set_auctionid(id);
            log->set_price(id * 10);
            AddItem(log->add_items(), 1001, 1);
            log->set_playername("买家" + std::to_string(id));
            log->set_consigner(kWorldBoss);
        }
        s.SendMessage(kAuctionLast15 + 1, reply);
    });
    server.OnFrame(kReqZldtData, [note, nowS](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_REQ_ZLDT_DATA req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        M::S_REQ_ZLDT_DATA reply;
        reply.set_type(req.type());
        // Other types are still answered, with their type echoed and no boss rows.
        if (req.type() == 13) {
            auto* boss = reply.add_bossmsg();
            boss->set_bossid(1501);
            boss->set_deadtime(nowS() - 600);
        }
        s.SendMessage(kReqZldtData + 1, reply);
    });
    server.OnFrame(kReqWorldBossData, [note, nowS](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_REQ_WORLD_BOSS_DATA req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        M::S_REQ_WORLD_BOSS_DATA reply;
        reply.set_mapid(req.mapid());
        if (req.mapid() == 1) {
            auto* boss = reply.add_bossmsg();
            boss->set_mapmonsterid(kWorldBoss);
            // Half an hour ahead; widened before the addition, so the sum is made in 64 bits.
            boss->set_revialtime(int64_t(nowS()) + 1800);
            boss->set_posx(1500);
            boss->set_posy(600);
            boss->set_bosslevel(30);
            boss->set_killname("猎手");
        }
        s.SendMessage(kReqWorldBossData + 1, reply);
    });
    server.OnFrame(kKillBossPlayers, [note, nowS](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_KILL_BOSS_PLAYERS reply;
        reply.set_playerid(2001);
        reply.set_playername("猎手");
        reply.set_killbosstime(nowS() - 60);
        const char* names[] = {"猎手", "游侠", "法师"};
        // Damage falls 90000, 70000, 50000 and the item count 3, 2, 1, so the rows are already in
        // rank order.
        for (int32_t i = 0; i < 3; ++i) {
            auto* row = reply.add_worldbossdmgrank();
            row->set_playername(names[i]);
            row->set_rank(i + 1);
            row->set_dmg(90000 - 20000 * i);
            row->set_career(1 + i);
            auto* item = row->add_iteminfo();
            item->set_key(1001);
            item->set_value(3 - i);
        }
        for (int32_t id : {1001, 1006}) {
            auto* drop = reply.add_dropreward();
            drop->set_key(id);
            drop->set_value(1);
        }
        s.SendMessage(kKillBossPlayers + 1, reply);
    });
    for (int32_t id : {kRefreshHuangye, kShowHuangye})
        server.OnFrame(id, [note, id](GameServerStandIn& s, const Frame& f) {
            note(f);
            M::S_SHOW_HUANGYE_BOSS reply;  // both answers carry the same fields
            auto* boss = reply.add_huangyebossinfo();
            boss->set_bossid(1701);
            boss->set_state(1);
            boss->set_mapid(1);
            // The differing count, 2 after a refresh and 3 after a show, tells the two answers
            // apart.
            reply.set_refreshnum(id == kRefreshHuangye ? 2 : 3);
            s.SendMessage(id + 1, reply);
        });
    server.OnFrame(kEnterZldt, [note, nowS, options](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_ENTER_ZLDT req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        M::S_ENTER_ZLDT reply;
        reply.set_zldtid(req.zldtid());
        reply.set_endtime(nowS() + kShenjiStaySeconds);
        // Any floor gets an end time, but only this one lists bosses.
        if (req.zldtid() == kShenjiFloor) {
            // A death time of 0 marks a living one. 1503 is alive here so that the push after the
            // entry can report its death.
            const std::pair<int32_t, int32_t> bosses[] = {{1501, nowS() - 600}, {1502, 0}, {1503, 0}};
            for (const auto& [id, dead] : bosses) {
                auto* boss = reply.add_bossmsg();
                boss->set_bossid(id);
                boss->set_deadtime(dead);
                boss->set_posx(1500);
                boss->set_posy(600);
            }
        }
        s.SendMessage(kEnterZldt + 1, reply);
        // The pushes come after the reply, so the client has the floor's rows and end time before
        // they change.
        if (!options.pushZldtAfterEntry) return;
        PushZldtBossDead(s, 1503, nowS());
        // The end moves from 600 to 900 seconds after the entry.
        PushZldtBuyTime(s, nowS() + kShenjiStaySeconds + 300);
        PushBattleResult(s, false);
    });
    server.OnFrame(kResetTransfer, [note, nowS](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_RESET_TRANSFER_TIME reply;
        reply.set_transfertime(nowS());
        s.SendMessage(kResetTransfer + 1, reply);
    });
    server.OnFrame(kSelectBasePlayer, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_SELECT_BASE_PLAYER req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        M::S_SELECT_BASE_PLAYER reply;
        // The players the demo world shows answer as themselves; any other id is the boss hunter.
        struct Known {
            int32_t id;
            const char* name;
            int32_t career, level;
        };
        constexpr Known kKnown[] = {{2002, WorldSession::kPlayer.name, WorldSession::kPlayer.career, 10},
                                    {PrestigeSession::kSleeperA, PrestigeSession::kSleeperAName, 1, 30},
                                    {PrestigeSession::kSleeperB, PrestigeSession::kSleeperBName, 2, 20}};
        // Starts as the fallback under the asked id, then a matching row replaces it whole. Id
        // 2002 becomes the world's player at level 10; id 5 stays 5 with the fallback's name and
        // level 30.
        Known who{req.playerid(), "猎手", 1, 30};
        for (const Known& k : kKnown)
            if (k.id == req.playerid()) who = k;
        auto* p = reply.mutable_playermsg();
        p->set_playerid(who.id);
        p->set_name(who.name);
        p->set_career(who.career);
        p->set_level(who.level);
        p->set_hp(100);
        p->set_maxhp(100);
        reply.set_from(req.from());
        s.SendMessage(kSelectBasePlayer + 1, reply);
    });
    // A server with the shop's session answers purchases in full (its item, its count, its
    // money); the plain answer is only for a server without one.
    GameServerStandIn::Script shop = server.ScriptOf(kShopBuy);
    // Holds the script found at install time; a shop script registered later is not picked up by
    // this one.
    server.OnFrame(kShopBuy, [note, shop](GameServerStandIn& s, const Frame& f) {
        note(f);
        // The request is recorded either way, then passed on unchanged. Returning here keeps the
        // purchase from being answered twice.
        if (shop) {
            shop(s, f);
            return;
        }
        M::C_SHOP_BUY req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        M::S_SHOP_BUY reply;
        reply.set_itemid(req.shopid());
        reply.set_newnum(req.num());
        reply.set_type(req.type());
        s.SendMessage(kShopBuy + 1, reply);
    });
    return record;
}

// The floor is fixed and the boss id is not checked against its rows. Each mutable_bossmsg() call
// returns the same submessage, so the fields end up in one boss.
void BossSession::PushZldtBossDead(GameServerStandIn& server, int32_t bossId, int32_t nowS) {
    M::S_SYN_ZLDT_BOSS_DATA msg;
    msg.set_zldtid(kShenjiFloor);
    msg.mutable_bossmsg()->set_bossid(bossId);
    msg.mutable_bossmsg()->set_deadtime(nowS);
    msg.mutable_bossmsg()->set_killname("猎手");
    server.SendMessage(kSynZldtBoss, msg);
}

// Takes the new end as an absolute second, not the seconds bought.
void BossSession::PushZldtBuyTime(GameServerStandIn& server, int32_t endTime) {
    M::S_ZLDT_BUY_TIME msg;
    msg.set_zldtid(kShenjiFloor);
    msg.set_endtime(endTime);
    server.SendMessage(kZldtBuyTime, msg);
}

void BossSession::PushBattleResult(GameServerStandIn& server, bool win) {
    M::S_BATTLE_RESULT msg;
    msg.mutable_resultmsg()->set_iswin(win ? 1 : 0);
    server.SendMessage(kBattleResult, msg);
}

// Sends an empty list as it is; the cue checks for that before calling. Ids that were not in the
// options can still be fetched, but their answers name no next auction.
void BossSession::PushAuctionIds(GameServerStandIn& server, const std::vector<int32_t>& ids) {
    M::S_BOSS_AUCTIONID_LIST list;
    for (int32_t id : ids) list.add_auctionid(id);
    server.SendMessage(kAuctionIdList, list);
}

void BossSession::PushDamageRank(GameServerStandIn& server) {
    M::S_REFRESH_BOSS_DMG_RANK rank;
    const std::pair<int32_t, const char*> rows[] = {{600, "狂战"}, {1, "路人"}};
    // Ranks come from the position in the table, so rows must be listed from first place down.
    for (int32_t i = 0; i < 2; ++i) {
        auto* row = rank.add_rankmsg();
        row->set_rank(i + 1);
        row->set_dmg(rows[i].first);
        row->set_playername(rows[i].second);
    }
    rank.set_myrank(3);
    rank.set_mydmg(5);
    rank.set_monsterid(kWorldBoss);
    server.SendMessage(kDmgRank, rank);
}

// Only announces the bid: nothing is stored or compared, so a later fetch of the auction still
// shows the standing bid from the options.
void BossSession::PushAuctionBid(GameServerStandIn& server, int32_t auctionId, int32_t price, int32_t biderId,
                                 int32_t nowS) {
    M::S_AUCTION_BID bid;
    bid.set_auctionid(auctionId);
    bid.set_price(price);
    bid.set_biderid(biderId);
    bid.set_bidername("游侠");
    bid.set_bidercarr(2);
    bid.set_currenttime(nowS);
    server.SendMessage(kAuctionBid, bid);
}

// The state is passed through unchecked and not kept; fetching the auction afterwards still
// answers state 1.
void BossSession::PushAuctionState(GameServerStandIn& server, int32_t auctionId, int32_t state, int32_t nowS) {
    M::S_AUCTION_STATE st;
    st.set_auctionid(auctionId);
    st.set_state(state);
    st.set_currenttime(nowS);
    server.SendMessage(kAuctionState, st);
}

}  // namespace peers
