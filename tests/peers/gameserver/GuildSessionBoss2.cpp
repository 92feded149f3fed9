/*
 * Serves the ancient bosses and the boss shop's purchase log. The boss list and the revive share
 * one Boss2State behind a lock, so a revive shows in the next list. The shop log is built anew for
 * each request from the clock and a fixed pattern, and touches no shared state.
 */
#include "peers/gameserver/GuildSessionBoss2.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/guild_battle.pb.h"
#include "protocol/proto/guild_welfare.pb.h"

namespace peers {

namespace {

// hp is what the list reports; fullHp stays on the server's side as the value a revive restores.
struct Boss {
    int32_t yzId, sceneMonster, hp, fullHp;
};

// The demo's ancient boss rows and their scene monsters (assets/config t_base_yuanzheng.csv).
struct Boss2State {
    std::mutex lock;
    std::vector<Boss> bosses{{1, 720101, 1234567, 20000000}, {2, 720102, 0, 30000000}, {3, 720103, 40000000, 40000000}};
};

// Reads the bosses without locking, so the caller must hold st.lock.
void SendBosses(GameServerStandIn& s, const Boss2State& st) {
    Com::Message::S_GET_GUILD_BOSS_INFO reply;
    for (const Boss& b : st.bosses) {
        Com::Message::MonsterInfoMsg* m = reply.add_guildbosshpinfo();
        m->set_yzid(b.yzId);
        m->set_monsterid(b.sceneMonster);
        m->set_hp(b.hp);
    }
    s.SendMessage(GuildSessionBoss2::kBossInfoReply, reply);
}

}  // namespace

void GuildSessionBoss2::Install(GameServerStandIn& server, ServerClock clock) {
    auto st = std::make_shared<Boss2State>();
    server.OnFrame(kBossInfo, [st](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        std::lock_guard<std::mutex> g(st->lock);
        SendBosses(s, *st);
    });
    server.OnFrame(kRevive, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_RELIVE_MONSTER req;
        // A payload that does not parse gets no reply and leaves the bosses as they were.
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_RELIVE_MONSTER reply;
        reply.set_yzid(req.yzid());
        std::lock_guard<std::mutex> g(st->lock);
        for (Boss& b : st->bosses)
            if (b.yzId == req.yzid() && b.hp < 1) {
                // Reached just for a killed boss. Boss 2 goes from 0 to 30000000 with state 1 in
                // the reply; asked again, or for boss 1 with hit points left, the reply still goes
                // out with the requested id but its state stays unset.
                b.hp = b.fullHp;
                reply.set_state(1);
            }
        s.SendMessage(kReviveReply, reply);
    });
    server.OnFrame(kShopLog, [clock](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        static const char* const kNames[] = {"云中鹤", "段小楼", "林平"};
        // Without a clock the time counts as 0 and the entries get negative times.
        const int32_t now = clock ? int32_t(clock() / 1000) : 0;
        Com::Message::S_GET_GUILD_SHOP_POINT_LOG reply;
        for (int i = 0; i < 12; ++i) {
            Com::Message::GuildShopPointLogMsg* m = reply.add_guildshoppointloglist();
            m->set_shopid(9001 + i % 3);
            m->set_num(1);
            m->set_name(kNames[i % 3]);
            // Entries run from newest to oldest, ten minutes apart: the first is at now - 600, the
            // twelfth at now - 7200. Shop ids and names cycle together in threes, so 9001 goes
            // with the first name each time.
            m->set_time(now - 600 * (i + 1));
        }
        s.SendMessage(kShopLogReply, reply);
    });
}

}  // namespace peers
