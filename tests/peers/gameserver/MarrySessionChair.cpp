/*
 * Holds one chair in memory for the handler it installs and answers each readable request with the
 * chair's full values after that request. The earlier script for the frame runs first, so even a
 * request that fails to parse reaches it.
 */
#include "peers/gameserver/MarrySessionChair.h"

#include <memory>
#include <mutex>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/MarrySession.h"
#include "protocol/proto/marry.pb.h"

namespace peers {

namespace {

struct Chair {
    std::mutex lock;
    int32_t type = MarrySession::kChairType;
    int32_t stage = 1;
    int32_t exp = 0;
    int32_t playerExp = 0;
};

}  // namespace

void MarrySessionChair::Install(GameServerStandIn& server, ServerClock) {
    auto chair = std::make_shared<Chair>();
    GameServerStandIn::Script record = server.ScriptOf(kChair);
    server.OnFrame(kChair, [chair, record](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        if (record) record(s, f);
        Com::Message::C_MARRY_CHAIR req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_MARRY_CHAIR reply;
        {
            std::lock_guard<std::mutex> g(chair->lock);
            // A higher type only switches the chair: this request adds no experience, and the
            // player's share is kept. An equal or lower type counts as an ordinary inject.
            if (req.chairtype() > chair->type) {
                chair->type = req.chairtype();
                chair->stage = 1;
                chair->exp = 0;
            } else {
                chair->exp += kAddExp;
                chair->playerExp += kAddExp;
                // At 10 per inject the 30th reaches 300 and gives stage 2 with 0 experience.
                if (chair->exp >= kNeedExp && chair->stage < kTopStage) {
                    ++chair->stage;
                    chair->exp = 0;
                }
            }
            reply.set_type(req.type());
            reply.set_chairtype(chair->type);
            reply.set_chairstage(chair->stage);
            reply.set_chairexp(chair->exp);
            reply.set_playerchairexp(chair->playerExp);
            reply.set_matechairexp(0);
        }
        s.SendMessage(kChairReply, reply);
    });
}

}  // namespace peers
