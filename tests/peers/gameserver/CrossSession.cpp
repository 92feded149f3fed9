/*
 * Registers three frame handlers that share one note closure: each appends its frame to the record
 * under the record's lock, and the two query handlers then reply. The replies are built from the
 * header's constants alone, so the request's payload never changes an answer.
 */
#include "peers/gameserver/CrossSession.h"

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/cross.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;
namespace M = Com::Message;

}  // namespace

std::shared_ptr<CrossSession::Record> CrossSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    server.OnFrame(kEnter, [note](GameServerStandIn&, const Frame& f) { note(f); });
    server.OnFrame(kBossPlayerNum, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_CROSS_BOSS_GET_PLAYER_NUM reply;
        for (int32_t n : kRoomCounts) reply.add_numlist(n);
        s.SendMessage(kBossPlayerNumReply, reply);
    });
    server.OnFrame(kSingleFirst, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_GET_CROSS_SINGLE_FIRST reply;
        reply.set_playerid(kFirstPlayer);
        reply.set_name(kFirstName);
        reply.set_sex(1);
        reply.set_carr(1);
        // Calling the mutable accessor is enough to mark the submessage as present; its fields
        // keep their defaults.
        reply.mutable_facadeinfo();
        s.SendMessage(kSingleFirstReply, reply);
    });
    return record;
}

}  // namespace peers
