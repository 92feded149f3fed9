/*
 * Covers entering the guild's instance, dissolving the guild, and a one-member guild with the
 * player as its chief. Install and InstallMembership register separate sets of frames and do not
 * depend on each other. The membership part can also expel the player: the donation request arms a
 * shared cue, and the next heartbeat fires it.
 */
#include "peers/gameserver/GuildSession.h"

#include "peers/gameserver/GameServerStandIn.h"
#include <atomic>
#include <memory>

#include "protocol/proto/guild.pb.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/scene.pb.h"

namespace peers {

namespace {
constexpr int32_t kEnterInstance = 3211, kEnterMap = 2012, kDeleteGuild = 8127, kDeleteGuildReply = 8128;
}  // namespace

void GuildSession::Install(GameServerStandIn& server) {
    server.OnFrame(kEnterInstance, [](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_ENTER_INSTANCE req;
        // Unparsable requests and other instance ids get no reply here.
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size())) || req.instanceid() != kGuildInstanceId) return;
        Com::Message::S_ENTER_MAP enter;
        enter.set_mapid(kGuildMapId);
        enter.set_line(1);
        enter.set_posx(kSpawnX);
        enter.set_posy(kSpawnY);
        enter.set_instanceid(kGuildInstanceId);
        enter.set_battletype(kBattleType);
        s.SendMessage(kEnterMap, enter);
    });
    // The chief dissolves the guild: the server says it is gone, and the client drops its guild.
    server.OnFrame(kDeleteGuild, [](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        // Set before the reply is sent, so the flag already stands when the client hears of it.
        s.Shared<Dissolved>()->gone = true;
        s.SendMessage(kDeleteGuildReply, Com::Message::S_GUILD_DELETE_GUILD{});
    });
}

void GuildSession::InstallMembership(GameServerStandIn& server, Membership membership) {
    server.OnFrame(kGetInfo, [membership](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_GUILD_GET_INFO info;
        auto* guild = info.mutable_guild();
        guild->set_guildid(membership.guildId);
        guild->set_guildname(membership.guildName);
        guild->set_level(1);
        guild->set_populationnum(1);
        guild->set_populationmax(20);
        guild->set_chairmanid(int32_t(membership.playerId));
        auto* self = info.add_guildplayerlist();
        self->set_playerid(int32_t(membership.playerId));
        self->set_guildid(membership.guildId);
        self->set_position(1);
        *info.mutable_playermsg() = *self;
        s.SendMessage(kGetInfoReply, info);
    });
    // The task list is only recorded.
    server.OnFrame(kTaskGetList, [](GameServerStandIn&, const GameServerStandIn::Frame&) {});
    // The cue only moves forward: 0 idle, 1 armed, 2 expulsion sent.
    auto cued = std::make_shared<std::atomic<int>>(0);  // 1 once the donation information is asked for
    server.OnFrame(kDonateInfo, [cued](GameServerStandIn&, const GameServerStandIn::Frame&) {
        int idle = 0;
        // Only idle becomes armed, so asking again after the expulsion does not start another. The
        // local is fresh for each call because a failed exchange overwrites it with the current
        // value.
        cued->compare_exchange_strong(idle, 1);
    });
    // Without the expulsion the heartbeat script stays untouched, and arming the cue has no
    // effect.
    if (!membership.expelOnCue) return;
    GameServerStandIn::Script before = server.ScriptOf(kHeartBeat);
    server.OnFrame(kHeartBeat, [before, cued, membership](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        // The usual heartbeat handling comes first, so the expulsion follows whatever it sends.
        if (before) before(s, f);
        int armed = 1;
        // Moving from 1 to 2 succeeds once, so of all the heartbeats just one sends the expulsion.
        if (!cued->compare_exchange_strong(armed, 2)) return;
        Com::Message::S_GUILD_DELETE_MEMBER out;
        out.set_playerid(int32_t(membership.playerId));
        s.SendMessage(kDeleteMember, out);
    });
}

}  // namespace peers
