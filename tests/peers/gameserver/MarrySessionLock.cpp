/*
 * Runs the couple lock as a small state machine: the handler passes the request's type to a
 * function that changes the shared state, then replies with the resulting stage, level and
 * experience. A request that changes nothing is still answered, with the current values.
 */
#include "peers/gameserver/MarrySessionLock.h"

#include <algorithm>
#include <memory>
#include <mutex>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/marry.pb.h"

namespace peers {

namespace {

struct LockState {
    std::mutex lock;
    int32_t stage = 0, level = 0, exp = 0;
};

// The lock after one request of that type; unknown types change nothing.
void Apply(LockState& st, int32_t type) {
    switch (type) {
        case 1:
            // Activation works only from the initial state, so a repeated one keeps the progress
            // made.
            if (st.stage == 0 && st.level == 0) {
                st.stage = 1;
                st.level = 1;
                st.exp = 0;
            }
            return;
        case 2:
            if (st.stage == 0) return;
            // A full level moves on with the next upgrade, whose experience already counts there.
            // From level 1 with 0, three upgrades give 10, 20, then level 2 with 10. On level 3
            // the cap below holds it at 20.
            if (st.exp >= MarrySessionLock::kNeedExp && st.level < MarrySessionLock::kLevelsPerStage) {
                ++st.level;
                st.exp = 0;
            }
            st.exp = std::min(st.exp + MarrySessionLock::kExpPerUp, MarrySessionLock::kNeedExp);
            return;
        case 3:
            if (st.stage == 0) return;
            ++st.stage;
            st.level = 1;
            st.exp = 0;
            return;
        default:
            return;
    }
}

}  // namespace

void MarrySessionLock::Install(GameServerStandIn& server, ServerClock) {
    auto st = std::make_shared<LockState>();
    GameServerStandIn::Script before = server.ScriptOf(kUp);
    server.OnFrame(kUp, [before, st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        if (before) before(s, f);
        Com::Message::C_MARRY_UP req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_MARRY_UP reply;
        {
            // Held over both the change and the copy, so the reply shows one request's result.
            std::lock_guard<std::mutex> g(st->lock);
            Apply(*st, req.type());
            reply.set_type(req.type());
            reply.set_marryupstage(st->stage);
            reply.set_marryuplevel(st->level);
            reply.set_marryupexp(st->exp);
        }
        reply.set_playerid(int32_t(LoginSession::kPlayerId));
        reply.set_usetype(req.usetype());
        s.SendMessage(kUpReply, reply);
    });
}

}  // namespace peers
