/*
 * Answers the couple box's buy and claim requests, keeping no state between them. Each handler
 * first runs the script registered earlier for its frame id, then builds its reply from the
 * request and the clock alone.
 */
#include "peers/gameserver/MarrySessionBox.h"

#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/marry.pb.h"

namespace peers {

void MarrySessionBox::Install(GameServerStandIn& server, ServerClock clock) {
    using Frame = GameServerStandIn::Frame;
    GameServerStandIn::Script buyBefore = server.ScriptOf(kBuyBox);
    server.OnFrame(kBuyBox, [buyBefore, clock](GameServerStandIn& s, const Frame& f) {
        if (buyBefore) buyBefore(s, f);
        Com::Message::S_BUY_MARRY_BOX reply;
        // The clock gives milliseconds and the box end is in seconds: a clock of 1000000 gives
        // 1000 + 7 * 86400 = 605800.
        reply.set_marryboxtime(int32_t(clock() / 1000) + kBoxDays * 86400);
        reply.set_flag(0);
        reply.set_getcnt(1);
        reply.set_playerid(int32_t(LoginSession::kPlayerId));
        s.SendMessage(kBuyBoxReply, reply);
    });
    GameServerStandIn::Script getBefore = server.ScriptOf(kGetBox);
    server.OnFrame(kGetBox, [getBefore](GameServerStandIn& s, const Frame& f) {
        if (getBefore) getBefore(s, f);
        Com::Message::C_GET_MARRY_BOX ask;
        if (!ask.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        if (ask.type() != 1 && ask.type() != 2) return;
        Com::Message::S_GET_MARRY_BOX reply;
        reply.set_type(ask.type());
        // A claim of type 2 gets flag 1 and one of type 1 gets flag 0.
        reply.set_flag(ask.type() == 2 ? 1 : 0);
        reply.set_getcnt(0);
        s.SendMessage(kGetBoxReply, reply);
    });
}

}  // namespace peers
