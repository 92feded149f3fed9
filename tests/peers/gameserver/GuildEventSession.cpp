/*
 * Answers the entry requests of guild and timed event instances with fixed demo values, placing
 * their start and end times relative to the server clock passed to Install. All handlers are
 * registered through one wrapper that records the frame and then runs the answer. Nothing changes
 * between requests except the record and the clock, so entering again gives the same answer with
 * fresh times.
 */
#include "peers/gameserver/GuildEventSession.h"

#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/corps_battle.pb.h"
#include "protocol/proto/guild_battle.pb.h"
#include "protocol/proto/timed_instance.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// The clock gives milliseconds and the messages carry seconds. An empty clock function counts as
// time 0 instead of being called, which would throw.
int32_t EventNowS(const GuildEventSession::ServerClock& clock) { return int32_t((clock ? clock() : 0) / 1000); }

struct CorpsRow {
    const char* guild;
    int32_t rank, point;
    const char* logo;
};
// Sent out of rank order: the client sorts.
constexpr CorpsRow kCorpsRows[] = {{"青云", 2, 380, "gicon_2"}, {"龙门", 1, 520, "gicon_1"}, {"天策", 3, 150, "gicon_3"}};

}  // namespace

std::shared_ptr<GuildEventSession::Record> GuildEventSession::Install(GameServerStandIn& server, ServerClock clock) {
    auto record = std::make_shared<Record>();
    // Every handled frame is kept with its bytes before it is answered.
    auto on = [&server, record](int32_t id, GameServerStandIn::Script answer) {
        server.OnFrame(id, [record, answer = std::move(answer)](GameServerStandIn& s, const Frame& f) {
            {
                // The inner block releases the lock before the answer runs, so sending never
                // happens while the record is held.
                std::lock_guard<std::mutex> g(record->lock);
                record->requests.push_back({f.id, f.payload});
            }
            answer(s, f);
        });
    };

    // The fund boss's entry on the server clock (the guild boss session's own entry is not):
    // this answer takes the id over.
    on(kEnterFundBoss, [clock](GameServerStandIn& s, const Frame&) {
        const int32_t now = EventNowS(clock);
        Com::Message::S_ENTER_GUILD_BOSS_ONE reply;
        // At now 1000 the boss appears at 1030, the fight began at 600 and it ends at 1500, which
        // leaves 500 s.
        reply.set_bossrefreshtime(now + kFundBossSpawnIn);
        reply.set_starttime(now - kFundBossSpent);
        reply.set_endtime(now - kFundBossSpent + kFundBossSeconds);
        reply.set_bossid(kFundBossId);
        s.SendMessage(kEnterFundBossReply, reply);
    });
    on(kEnterYuanGu, [clock](GameServerStandIn& s, const Frame&) {
        Com::Message::S_ENTER_GUILD_BOSS_TWO reply;
        reply.set_endtime(EventNowS(clock) + kYuanGuSeconds);
        reply.set_yzid(kYuanGuRow);
        s.SendMessage(kEnterYuanGuReply, reply);
    });
    on(kEnterCorps, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_ENTER_CORPS_BATTLE entry;
        entry.set_roomid(1);
        entry.set_step(1);
        // The entry reply goes out before the ranking that belongs to it.
        s.SendMessage(kEnterCorpsReply, entry);
        Com::Message::S_REFRESH_CORPS_RANK rank;
        for (const CorpsRow& r : kCorpsRows) {
            auto* m = rank.add_rankmsg();
            m->set_guildname(r.guild);
            m->set_rank(r.rank);
            m->set_point(r.point);
            m->set_guildlogo(r.logo);
        }
        s.SendMessage(kCorpsRank, rank);
    });
    on(kEnterWaitRoom, [](GameServerStandIn& s, const Frame&) {
        Com::Message::S_ENTER_MSZC_WAIT_ROOM reply;
        reply.set_roomid(kWaitRoom);
        s.SendMessage(kEnterWaitRoomReply, reply);
    });
    on(kEnterRoom, [clock](GameServerStandIn& s, const Frame&) {
        Com::Message::S_ENTER_MSZC reply;
        reply.set_step(1);
        reply.set_nexttime(EventNowS(clock) + kStepSeconds);
        reply.set_roomid(kRoom);
        reply.set_monsternum(kRoomMonsters);
        reply.set_playernum(kRoomPlayers);
        s.SendMessage(kEnterRoomReply, reply);
    });
    // The handlers share ownership of this record, so it keeps filling after Install returns; take
    // its lock before reading the requests.
    return record;
}

}  // namespace peers
