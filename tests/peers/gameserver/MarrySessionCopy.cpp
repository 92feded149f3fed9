#include "peers/gameserver/MarrySessionCopy.h"

#include <atomic>
#include <memory>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/couple_instance.pb.h"

namespace peers {

void MarrySessionCopy::Install(GameServerStandIn& server, ServerClock clock) {
    (void)clock;  // purchases do not expire within a session
    auto bought = std::make_shared<std::atomic<int32_t>>(0);
    GameServerStandIn::Script before = server.ScriptOf(kInsBuy);
    server.OnFrame(kInsBuy, [before, bought](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        if (before) before(s, f);
        Com::Message::C_MARRY_INS_BUY req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size())) || req.type() != 1) return;
        Com::Message::S_MARRY_INS_BUY reply;
        reply.set_type(1);
        // The request says how many entries it buys; one that names none buys none.
        reply.set_marryinsbuycnt(*bought += req.cnt());
        s.SendMessage(kInsBuyReply, reply);
    });
}

}  // namespace peers
