/*
 * Answers the two line-up saves by copying the request's fields into the reply; nothing is kept
 * between requests. The arena pet handler wraps the script registered before it, while the
 * transformation order has a handler of its own.
 */
#include "peers/gameserver/PvpLineUpSession.h"

#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/arena.pb.h"
#include "protocol/proto/pvp.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;
namespace M = Com::Message;

template <class T>
bool Parse(T& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

}  // namespace

void PvpLineUpSession::Install(GameServerStandIn& server) {
    // Fetched before OnFrame registers the new handler under the same id, and at install time: a
    // script installed later would not be part of the chain.
    GameServerStandIn::Script before = server.ScriptOf(kArenaPet);
    server.OnFrame(kArenaPet, [before = std::move(before)](GameServerStandIn& s, const Frame& f) {
        // Runs before the parse, so a payload that cannot be parsed still reaches the earlier
        // script.
        if (before) before(s, f);
        M::C_PLAYER_ARENA_PET req;
        if (!Parse(req, f)) return;
        M::S_PLAYER_ARENA_PET reply;
        reply.set_type(req.type());
        reply.set_petcombatpower(req.petcombatpower());
        *reply.mutable_arenapetmap() = req.arenapetmap();
        reply.set_arenapethide(req.arenapethide());
        reply.set_petcombatpowerdef(req.petcombatpowerdef());
        *reply.mutable_arenapetdefmap() = req.arenapetdefmap();
        s.SendMessage(kArenaPet + 1, reply);
    });
    server.OnFrame(kSaveTransformOrder, [](GameServerStandIn& s, const Frame& f) {
        M::C_SAVE_RYJJ_BIANSHEN_ORDER req;
        if (!Parse(req, f)) return;
        M::S_SAVE_RYJJ_BIANSHEN_ORDER reply;
        *reply.mutable_idlist() = req.idlist();
        s.SendMessage(kSaveTransformOrder + 1, reply);
    });
}

}  // namespace peers
