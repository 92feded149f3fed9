/*
 * Serves the guild temple and the fund boss, mostly from fixed tables. The floor list, the boss
 * entry and the drop log give the same answer to each request and need no lock. Opening the boss
 * is the one request with a memory: it works on the BossState that Install creates and its handler
 * keeps alive, and turns funds into an open boss once.
 */
#include "peers/gameserver/GuildSessionBoss.h"

#include <memory>
#include <mutex>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/guild_battle.pb.h"
#include "protocol/proto/guild_task.pb.h"

namespace peers {

namespace {

struct FloorRecord {
    int32_t floor, passes, playerId, career, gender;
    const char* name;
};
// Floors of the demo temple table (assets/config/t_base_guildboss.csv).
const FloorRecord kFloors[] = {
    {1, 6, 9001, 1, 1, "云中鹤"},
    {2, 4, 9002, 2, 0, "段小楼"},
    {3, 4, 9003, 1, 0, "林平"},
};

struct DropLine {
    const char* name;
    int32_t itemId, num;
};
const DropLine kDrops[] = {{"云中鹤", 1001, 2}, {"段小楼", 9101, 1}, {"林平", 140101, 1}};

// state is 0 while the boss is closed and 1 once it is open; no handler sets it back, so a server
// run sees at most one opening.
struct BossState {
    std::mutex lock;
    int32_t fund = GuildSessionBoss::kStartFund, weekNum = 0, state = 0;
};

}  // namespace

void GuildSessionBoss::Install(GameServerStandIn& server) {
    auto st = std::make_shared<BossState>();
    server.OnFrame(kFloorInfo, [](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GET_SHENDIAN_FLOOR_INFO reply;
        // The current floor is the last one cleared, while the list below goes one further: floor
        // 3 is sent with its passes although the value here is 2.
        reply.set_curfloor(kClearedFloor);
        for (const FloorRecord& f : kFloors) {
            Com::Message::FloorInfoMsg* m = reply.add_floorinfo();
            m->set_floor(f.floor);
            m->set_pastcount(f.passes);
            m->set_playerid(f.playerId);
            m->set_carr(f.career);
            m->set_gender(f.gender);
            m->set_playername(f.name);
        }
        s.SendMessage(kFloorInfoReply, reply);
    });
    server.OnFrame(kOpenChallenge, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_OPEN_CHALLENGE reply;
        std::lock_guard<std::mutex> g(st->lock);
        // The server checks the funds; a refusal reports the boss still closed.
        if (st->state == 0 && st->fund >= kOpenCost) {
            // Funds, week count and state change together under the lock, so a reply cannot show
            // half an opening. The first request takes 1500 down to 500 and sets week and state to
            // 1; a second finds state 1, spends nothing and reports the same 1, 500 and 1.
            st->fund -= kOpenCost;
            ++st->weekNum;
            st->state = 1;
        }
        reply.set_result(st->state);
        reply.set_fund(st->fund);
        reply.set_guildbossweeknum(st->weekNum);
        s.SendMessage(kOpenChallengeReply, reply);
    });
    // The entry does not look at BossState, so its answer is the same before and after an opening.
    server.OnFrame(kEnterBossOne, [](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_ENTER_GUILD_BOSS_ONE reply;
        reply.set_bossrefreshtime(30);
        reply.set_starttime(0);
        reply.set_endtime(1800);
        reply.set_bossid(9102);
        s.SendMessage(kEnterBossOneReply, reply);
    });
    server.OnFrame(kGetDropLog, [](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GET_GUILD_DROP_LOG reply;
        for (const DropLine& d : kDrops) {
            Com::Message::DropLogMsg* m = reply.add_droplogmsg();
            m->set_name(d.name);
            m->set_itemid(d.itemId);
            m->set_num(d.num);
        }
        s.SendMessage(kGetDropLogReply, reply);
    });
}

}  // namespace peers
