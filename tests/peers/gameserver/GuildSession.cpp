#include "peers/gameserver/GuildSession.h"

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/instance.pb.h"
#include "protocol/proto/scene.pb.h"

namespace peers {

namespace {
constexpr int32_t kEnterInstance = 3211, kEnterMap = 2012;
}  // namespace

void GuildSession::Install(GameServerStandIn& server) {
    server.OnFrame(kEnterInstance, [](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_ENTER_INSTANCE req;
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
}

}  // namespace peers
