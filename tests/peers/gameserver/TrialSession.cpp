#include "peers/gameserver/TrialSession.h"

#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/achievement.pb.h"
#include "protocol/proto/babieta_tower.pb.h"
#include "protocol/proto/battle_result.pb.h"
#include "protocol/proto/boss_hall.pb.h"
#include "protocol/proto/challenge_tower.pb.h"
#include "protocol/proto/cross.pb.h"
#include "protocol/proto/guild_battle.pb.h"
#include "protocol/proto/guild_escort.pb.h"
#include "protocol/proto/hero_trial.pb.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/scene.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// What the server holds of the trials; the server thread runs one frame at a time.
struct TrialState {
    // `heroUsed` counts swept floors and `heroPoints` grows with exchanges; both last as long as
    // the installed scripts.
    int32_t heroBought = 0, heroUsed = 0, heroPoints = TrialSession::kHeroPoints;
    int32_t jctSweeps = 0, jctBought = 0;
    // The tower's next level is being entered: its map is loading.
    bool jctEntering = false;
    // In seconds. Entering the floor sets it, and bought time is added to the stored value.
    int32_t fuyinEnd = 0;
    std::vector<int32_t> feastSigned;
};

// The role property update and its bound-diamond key.
constexpr int32_t kSynProperty = 4002, kKeyBoundDiamonds = 14;

// The clock counts milliseconds, so 12999 gives 12; without a clock the time is 0.
int32_t NowS(const TrialSession::ServerClock& clock) { return int32_t((clock ? clock() : 0) / 1000); }

// Gives the message back by value whether or not the bytes parsed; fields that were not read hold
// their defaults.
template <class M>
M Parse(const Frame& f) {
    M m;
    m.ParseFromArray(f.payload.data(), int(f.payload.size()));
    return m;
}

// The player moves into a trial's battle map at its centre; the map session is told.
void EnterBattleMap(GameServerStandIn& s, int32_t mapId, int32_t battleType) {
    Com::Message::S_ENTER_MAP enter;
    enter.set_mapid(mapId);
    enter.set_line(1);
    enter.set_posx(500);
    enter.set_posy(500);
    enter.set_battletype(battleType);
    // The map session gets the same map and position as the message, before it is sent, so the two
    // agree on where the player stands.
    MapSession::Entered(s, mapId, 500, 500);
    s.SendMessage(TrialSession::kEnterMap, enter);
}

}  // namespace

// Install this after the sessions that answer the around-data, position, floor-entry and
// instance-entry requests, since their scripts are looked up here once and then wrapped. The
// returned record is shared with the scripts; hold its lock to read or change it.
std::shared_ptr<TrialSession::Record> TrialSession::Install(GameServerStandIn& server, ServerClock clock) {
    auto record = std::make_shared<Record>();
    auto state = std::make_shared<TrialState>();
    // Every handled frame is kept with its bytes before it is answered.
    auto on = [&server, record](int32_t id, GameServerStandIn::Script answer) {
        server.OnFrame(id, [record, answer = std::move(answer)](GameServerStandIn& s, const Frame& f) {
            {
                // The inner block frees the lock before `answer` runs. The hero scripts lock the
                // same mutex, which is not recursive, so holding it here would deadlock them.
                std::lock_guard<std::mutex> g(record->lock);
                record->requests.push_back({f.id, f.payload});
            }
            answer(s, f);
        });
    };

    // One hero type is reported, with its last floor and its starting points taken from the
    // constants.
    on(kInitHero, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_INIT_HERO_DATA reply;
        auto* floor = reply.add_herodatalist();
        floor->set_type(kHeroType);
        floor->set_lastfloor(kHeroLastFloor);
        auto* ach = reply.add_heroachievementlist();
        ach->set_type(kHeroType);
        ach->set_playerheroam(kHeroPoints);
        s.SendMessage(kInitHeroReply, reply);
    });
    on(kHeroRank, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_GET_HERO_RANK reply;
        auto* r = reply.add_herorank();
        r->set_type(kHeroType);
        r->set_selffloor(kHeroLastFloor);
        r->set_guildfloor(4);
        r->set_guildplayername("盟友");
        r->set_maxfloor(9);
        r->set_maxplayername("霸主");
        s.SendMessage(kHeroRankReply, reply);
    });
    // The count is raised first, so the reply holds the total including this purchase: 1, then 2.
    on(kBuyHero, [state](GameServerStandIn& s, const Frame&) {
        Com::Message::S_BUY_HERO_CNT reply;
        reply.set_cnt(++state->heroBought);
        s.SendMessage(kBuyHeroReply, reply);
    });
    on(kSweepHero, [state](GameServerStandIn& s, const Frame& f) {
        const auto req = Parse<Com::Message::C_SWEEP_HERO>(f);
        Com::Message::S_SWEEP_HERO reply;
        // One run for each listed floor, whatever its id, with a fixed gain. Three ids give three
        // runs of 100 money, 200 experience and two of item 1001.
        for (int32_t id : req.herobaseid()) {
            (void)id;
            ++state->heroUsed;
            auto* run = reply.add_herosweepinfo();
            run->set_money(100);
            run->set_exp(200);
            auto* drop = run->add_insdroplist();
            drop->set_itemid(1001);
            drop->set_num(2);
        }
        // The total over all sweeps so far, not this one's: three floors and then two give 5.
        reply.set_heroentercnt(state->heroUsed);
        s.SendMessage(kSweepHeroReply, reply);
    });
    // The floor's entry: its end, its waves, the first wave's kill count.
    auto heroEntry = [clock](GameServerStandIn& s, int32_t floor) {
        Com::Message::S_ENTER_HERO reply;
        reply.set_herobaseid(floor);
        reply.set_endtime(int32_t(clock() / 1000) + kFloorSeconds);
        reply.set_maxseq(kWaves);
        reply.set_monsseq(1);
        auto* kill = reply.add_killnummap();
        // The first wave opens with 0 of 5 monsters killed.
        kill->set_scenemonsterid(1);
        kill->set_killnum(0);
        kill->set_allnum(5);
        s.SendMessage(kEnterHeroReply, reply);
    };
    on(kEnterHero, [record, heroEntry](GameServerStandIn& s, const Frame& f) {
        const auto req = Parse<Com::Message::C_ENTER_HERO>(f);
        bool fought = false;
        {
            std::lock_guard<std::mutex> g(record->lock);
            // The record's flag picks the way in. Off, the entry is answered at once; on, the
            // player first moves into the floor's map and the entry waits for the around-data
            // request.
            fought = record->heroFights;
            if (fought) {
                record->heroFloor = req.herobaseid();
                record->heroEntering = true;
                // Resets what an earlier floor left behind, so the new one can be won again and
                // its cards turned afresh.
                record->heroInside = record->heroEnded = false;
                record->cardsTurned.clear();
            }
        }
        // Sending happens after the lock is released, on both ways in.
        if (!fought) return heroEntry(s, req.herobaseid());
        EnterBattleMap(s, kHeroMap, kHeroBattleType);
    });
    // The floor's map loaded: its entry follows the world's surroundings.
    GameServerStandIn::Script around = server.ScriptOf(kReqAroundData);
    // Registered on the server directly rather than through the helper, so these requests do not
    // enter the record.
    server.OnFrame(kReqAroundData, [record, around, heroEntry, state, clock](GameServerStandIn& s, const Frame& f) {
        // The earlier script runs first, which puts the map's surroundings ahead of the trial's
        // entry message.
        if (around) around(s, f);
        if (state->jctEntering) {
            // Cleared on first use, so later around-data requests do not send the tower entry
            // again.
            state->jctEntering = false;
            Com::Message::S_ENTER_JCT reply;
            reply.set_jctid(kJctNext);
            reply.set_endtime(int32_t(clock() / 1000) + kFloorSeconds);
            s.SendMessage(kEnterJctReply, reply);
        }
        int32_t floor = 0;
        {
            std::lock_guard<std::mutex> g(record->lock);
            if (!record->heroEntering) return;
            // The entry is sent once per floor, and from here on a position report can win it.
            record->heroEntering = false;
            record->heroInside = true;
            floor = record->heroFloor;
        }
        heroEntry(s, floor);
    });
    // Inside, the first position report fells the floor's keeper: the floor is won.
    GameServerStandIn::Script moved = server.ScriptOf(kSynPos);
    // Also registered without recording. The script found before handles every position report,
    // inside a trial or not.
    server.OnFrame(kSynPos, [record, moved](GameServerStandIn& s, const Frame& f) {
        if (moved) moved(s, f);
        {
            std::lock_guard<std::mutex> g(record->lock);
            // Setting `heroEnded` under the same lock lets only the first report inside the floor
            // send the result; later ones stop here.
            if (!record->heroInside || record->heroEnded) return;
            record->heroEnded = true;
        }
        Com::Message::S_BATTLE_RESULT msg;
        auto* r = msg.mutable_resultmsg();
        // The result is fixed: a win in 30 with 5 kills, a valuation of 3 and one drop entry.
        r->set_iswin(1);
        r->set_costtime(30);
        r->set_killnum(5);
        r->set_valuation(3);
        r->set_getexp(1200);
        r->set_getmoney(300);
        auto* drop = r->add_insdroplist();
        drop->set_itemid(kHeroDropItem);
        drop->set_num(kHeroDropNum);
        s.SendMessage(kBattleResult, msg);
    });
    // A card turned: the floor's card reward at its place; the second turn costs the price.
    on(kGetHeroCard, [record](GameServerStandIn& s, const Frame& f) {
        const auto req = Parse<Com::Message::C_GET_HERO_CARDREWARD>(f);
        // -1 means that nothing was charged. A paid turn can leave exactly 0, so the test further
        // down is for 0 and above.
        int64_t left = -1;
        {
            std::lock_guard<std::mutex> g(record->lock);
            // Cards open only once the floor is won; before that the request gets no reply.
            if (!record->heroEnded) return;
            for (int32_t turned : record->cardsTurned)
                if (turned == req.pos()) return;  // a card is turned once
            // Two turns per floor: the first is free, the second is charged, and a third gets no
            // reply.
            if (record->cardsTurned.size() >= 2) return;
            if (!record->cardsTurned.empty()) {
                // Too small a balance refuses the turn before it is noted, so the same card can be
                // asked for again once the balance is raised.
                if (record->boundDiamonds < kFlipPrice) return;
                record->boundDiamonds -= kFlipPrice;
                left = record->boundDiamonds;
            }
            record->cardsTurned.push_back(req.pos());
        }
        // The new balance goes out before the card's reward, and only for a paid turn.
        if (left >= 0) {
            Com::Message::S_SYN_PROPERTY paid;
            auto* e = paid.add_mapmsg();
            e->set_key(kKeyBoundDiamonds);
            e->set_intvalue(left);
            s.SendMessage(kSynProperty, paid);
        }
        Com::Message::S_GET_HERO_CARDREWARD reply;
        reply.set_itemid(kHeroCardItem);
        reply.set_itemnum(kHeroCardNum);
        reply.set_pos(req.pos());
        s.SendMessage(kGetHeroCardReply, reply);
    });
    on(kExchange, [state](GameServerStandIn& s, const Frame& f) {
        const auto req = Parse<Com::Message::C_EXCHANGE_HERO_ACHIEVEMENT>(f);
        // Each unit is worth 10 points whatever the item: values 2 and 3 add 50. The reply gives
        // the new total.
        for (const auto& item : req.items()) state->heroPoints += 10 * item.value();
        Com::Message::S_EXCHANGE_HERO_ACHIEVEMENT reply;
        reply.set_type(req.type());
        reply.set_playerheroam(state->heroPoints);
        s.SendMessage(kExchangeReply, reply);
    });
    // The asked achievement comes back with state 1; no points or earlier claims are checked.
    on(kHeroAwd, [](GameServerStandIn& s, const Frame& f) {
        const auto req = Parse<Com::Message::C_GET_HERO_ACHIEVEMENT_AWD>(f);
        Com::Message::S_GET_HERO_ACHIEVEMENT_AWD reply;
        reply.set_type(kHeroType);
        auto* e = reply.add_statemap();
        e->set_key(req.heroachievementid());
        e->set_value(1);
        s.SendMessage(kHeroAwdReply, reply);
    });

    // Names, times and levels are fixed, while the two counts come from the state and so show
    // earlier sweeps and purchases.
    on(kReqJct, [state](GameServerStandIn& s, const Frame&) {
        Com::Message::S_REQ_JCT_DATA reply;
        reply.set_finishjctid(1);
        reply.set_jctid(1);
        reply.set_nextjctid(2);
        reply.set_quickname("疾风");
        reply.set_usetime(65);
        reply.set_lastname("慢行");
        reply.set_lasttime(300);
        reply.set_fristname("先锋");
        reply.set_fristid(9001);
        reply.set_sdjctnum(state->jctSweeps);
        reply.set_buyjctnum(state->jctBought);
        s.SendMessage(kReqJctReply, reply);
    });
    // The tower's challenge moves the player into the next level's map (MAP_ID of its row), whose
    // around-data request gets the level's entry.
    on(kEnterJct, [state](GameServerStandIn& s, const Frame&) {
        // Set before the move so that the next around-data request, from the loading map, finds it
        // and sends the level's entry.
        state->jctEntering = true;
        EnterBattleMap(s, kJctMap, kJctBattleType);
    });
    // Sends both counts, though only the sweeps change; the purchase script below raises the other
    // one.
    on(kSdJct, [state](GameServerStandIn& s, const Frame&) {
        Com::Message::S_SD_JCT reply;
        reply.set_sdjctnum(++state->jctSweeps);
        reply.set_buyjctnum(state->jctBought);
        s.SendMessage(kSdJctReply, reply);
    });
    on(kBuyJct, [state](GameServerStandIn& s, const Frame&) {
        Com::Message::S_BUY_JCT_NUM reply;
        reply.set_buyjctnum(++state->jctBought);
        s.SendMessage(kBuyJctReply, reply);
    });

    // The rewarded floor is marked with 1, and the floor reached is the constant that the sweep's
    // reply also carries.
    on(kBbtInfo, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_GET_BBT_INS_INFO reply;
        reply.set_bbtinsfloor(kBbtFloor);
        auto* e = reply.add_bbtinsreceivemap();
        e->set_key(kBbtRewardFloor);
        e->set_value(1);
        s.SendMessage(kBbtInfoReply, reply);
    });
    on(kReceiveFloor, [](GameServerStandIn& s, const Frame& f) {
        const auto req = Parse<Com::Message::C_RECEIVE_INS_FLOOR>(f);
        Com::Message::S_RECEIVE_INS_FLOOR reply;
        reply.set_instanceid(req.instanceid());
        // The reply goes out under the request's own id; there is no separate reply id here.
        s.SendMessage(kReceiveFloor, reply);
    });
    on(kBbtSweep, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_BBT_INS_SWEEP reply;
        reply.set_bbtinsfloor(kBbtFloor);
        auto* item = reply.add_sweepitem();
        item->set_itemid(1001);
        item->set_itemnum(5);
        s.SendMessage(kBbtSweepReply, reply);
    });
    // Only the challenge id comes from the request; type and value are fixed at 2.
    on(kChallengeAwd, [](GameServerStandIn& s, const Frame& f) {
        const auto req = Parse<Com::Message::C_GET_CHALLENGE_AWD>(f);
        Com::Message::S_GET_CHALLENGE_AWD reply;
        reply.set_type(2);
        reply.set_challengeid(req.id());
        reply.set_value(2);
        s.SendMessage(kChallengeAwdReply, reply);
    });
    // Other floors keep the answer installed before this one.
    GameServerStandIn::Script otherFloor = server.ScriptOf(kEnterZldt);
    on(kEnterZldt, [clock, otherFloor, state](GameServerStandIn& s, const Frame& f) {
        const auto req = Parse<Com::Message::C_ENTER_ZLDT>(f);
        // A request for another floor has been recorded by now, even though the earlier script
        // answers it.
        if (req.zldtid() != kFuyinFloor) {
            if (otherFloor) otherFloor(s, f);
            return;
        }
        Com::Message::S_ENTER_ZLDT reply;
        reply.set_zldtid(kFuyinFloor);
        // Kept in the state as well as sent, because a time purchase extends this end rather than
        // counting from the current time.
        state->fuyinEnd = NowS(clock) + kFuyinStaySeconds;
        reply.set_endtime(state->fuyinEnd);
        for (int32_t boss : kFuyinBosses) reply.add_bossmsg()->set_bossid(boss);
        s.SendMessage(kEnterZldtReply, reply);
    });
    on(kZldtBuyTime, [state](GameServerStandIn& s, const Frame& f) {
        const auto req = Parse<Com::Message::C_ZLDT_BUY_TIME>(f);
        // Purchases add up: `times` 2 moves the end by twice kBoughtSecondsEach, and a later
        // purchase starts from that end.
        state->fuyinEnd += kBoughtSecondsEach * req.times();
        Com::Message::S_ZLDT_BUY_TIME reply;
        reply.set_zldtid(kFuyinFloor);
        reply.set_endtime(state->fuyinEnd);
        s.SendMessage(kZldtBuyTimeReply, reply);
    });

    // The goddess starts at full health in wave 1, and the damage ranking follows unasked right
    // after the entry.
    on(kEnterGoddess, [clock](GameServerStandIn& s, const Frame&) {
        Com::Message::S_ENTER_PROTECT_GODDESS reply;
        reply.set_starttime(NowS(clock));
        reply.set_endtime(NowS(clock) + kGoddessSeconds);
        reply.set_monsseq(1);
        reply.set_refreshmonsseq(1);
        reply.set_maxhp(kGoddessHp);
        reply.set_hp(kGoddessHp);
        s.SendMessage(kEnterGoddessReply, reply);
        Com::Message::S_REFRESH_PROTECT_GODDESS_DMG_RANK rank;
        const char* names[] = {"守护者", "盟友", "新人"};
        for (int32_t i = 0; i < 3; ++i) {
            auto* r = rank.add_rankmsg();
            r->set_rank(i + 1);
            r->set_playername(names[i]);
            // Falls with the rank: 3000, 2000 and 1000.
            r->set_dmg(3000 - 1000 * i);
        }
        s.SendMessage(kGoddessRank, rank);
    });
    on(kSubmitGoddess, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_SUBMIT_PROTECT_GODDESS_POINT reply;
        reply.set_protectgoddesspoint(kGoddessPoints);
        reply.set_totalprotectgoddesspoint(kGoddessGuildPoints);
        s.SendMessage(kSubmitGoddessReply, reply);
    });

    on(kEnterFief, [state](GameServerStandIn& s, const Frame&) {
        Com::Message::S_ENTER_GUILDFIEF reply;
        // Empty until the role signs; afterwards each entry lists the signed ids again.
        for (int32_t id : state->feastSigned) reply.add_playeridlist(id);
        s.SendMessage(kEnterFiefReply, reply);
        // The feast's gains are pushed after the entry without a request of their own.
        Com::Message::S_FRESH_GUILD_FIEF_REWARD gains;
        gains.set_exp(kFeastExp);
        gains.set_point(kFeastPoint);
        s.SendMessage(kFiefReward, gains);
    });
    on(kSignFief, [state](GameServerStandIn& s, const Frame&) {
        // The id joins the list that the fief's entry sends too, so the signature is still there
        // when the role enters again.
        state->feastSigned.push_back(int32_t(LoginSession::kPlayerId));
        Com::Message::S_SIGN_GUILD_FIEF reply;
        for (int32_t id : state->feastSigned) reply.add_playeridlist(id);
        s.SendMessage(kSignFiefReply, reply);
    });
    // The two guilds are listed from the higher value to the lower, 880 before 640; the order in
    // the message is the order of this array.
    on(kFiefRank, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_GET_GUILD_FIEF_RANK reply;
        const std::pair<const char*, int32_t> guilds[] = {{"龙腾", 880}, {"凤舞", 640}};
        for (const auto& [name, value] : guilds) {
            auto* r = reply.add_rank();
            r->mutable_basemsg()->set_guildname(name);
            r->set_value(value);
        }
        s.SendMessage(kFiefRankReply, reply);
    });

    GameServerStandIn::Script otherInstance = server.ScriptOf(kEnterInstance);
    on(kEnterInstance, [clock, otherInstance](GameServerStandIn& s, const Frame& f) {
        const auto req = Parse<Com::Message::C_ENTER_INSTANCE>(f);
        // Any other instance goes to the script that was installed before, if there is one.
        if (req.instanceid() != kTeamInstance) {
            if (otherInstance) otherInstance(s, f);
            return;
        }
        // Builds the same monster row for each message; only the number killed differs.
        auto wave = [](int32_t killed) {
            Com::Message::MonsterMsg m;
            m.set_scenemonsid(kTeamMonster);
            m.set_totalnum(kTeamMonsters);
            m.set_killnum(killed);
            return m;
        };
        // Three messages play the start in one go: wave 1 opens with no kills, all its monsters
        // are then reported killed, and wave 2 opens with its count back at 0. The order matters,
        // since each message builds on the wave announced before it.
        Com::Message::S_ENTER_INSTANCE entry;
        entry.set_instanceid(kTeamInstance);
        entry.set_starttime(NowS(clock));
        entry.set_maxseq(kTeamWaves);
        entry.set_monsseq(1);
        *entry.add_monstermsg() = wave(0);
        s.SendMessage(kEnterInstanceReply, entry);
        Com::Message::S_SYN_INS_MONS_KILL_NUM kills;
        kills.set_monseq(1);
        *kills.add_monstermsg() = wave(kTeamMonsters);
        // The total equals the wave's kill count because only the first wave has been fought.
        kills.set_killmonstotalnum(kTeamMonsters);
        kills.set_expnum(kTeamExp);
        s.SendMessage(kInsKillNum, kills);
        Com::Message::S_SYN_INS_MONS_SEQ next;
        next.set_monsseq(2);
        *next.add_monstermsg() = wave(0);
        s.SendMessage(kInsMonsSeq, next);
    });

    // Both players are level 60 and are sent in array order, without a rank number of their own.
    on(kCrossSingleRank, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_CROSS_SINGLE_GET_RANK reply;
        const std::pair<const char*, int32_t> players[] = {{"登顶者", 1200001}, {"攀登者", 1300002}};
        for (const auto& [name, id] : players) {
            auto* p = reply.add_rank();
            p->set_playerid(id);
            p->set_level(60);
            p->set_name(name);
        }
        s.SendMessage(kCrossSingleRankReply, reply);
    });
    return record;
}

// Sends a battle result on the caller's demand, with no request before it. It leaves the record
// alone, so it does not end a fought hero floor or open its cards. The experience and money are
// the same for a win and a loss, and an empty `passedFloors` leaves that list empty.
void TrialSession::PushResult(GameServerStandIn& server, bool win, int32_t bbtFloor,
                              const std::vector<int32_t>& passedFloors) {
    Com::Message::S_BATTLE_RESULT msg;
    auto* r = msg.mutable_resultmsg();
    r->set_iswin(win ? 1 : 0);
    r->set_getexp(1200);
    r->set_getmoney(300);
    r->set_bbtinsfloor(bbtFloor);
    for (int32_t f : passedFloors) r->add_continueinsfloor(f);
    server.SendMessage(kBattleResult, msg);
}

}  // namespace peers
