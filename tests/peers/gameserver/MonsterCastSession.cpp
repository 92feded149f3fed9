/*
 * Shows the client one monster and has it cast a skill once. The monster goes out through the
 * callback given to MapSession, and the first path frame from the player triggers the cast. The
 * returned record counts casts, so a test can tell whether it has happened.
 */
#include "peers/gameserver/MonsterCastSession.h"

#include <mutex>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/MapSession.h"
#include "protocol/proto/combat.pb.h"
#include "protocol/proto/scene.pb.h"

namespace peers {

namespace {

constexpr int32_t kSynPathUp = 2002, kAroundData = 2005, kSyncReleaseSkill = 3003;

// Kept alive by the handler that captures it; the record inside is the one Install returns.
struct State {
    std::mutex lock;
    std::shared_ptr<MonsterCastSession::Record> record = std::make_shared<MonsterCastSession::Record>();
};

void SendMonster(GameServerStandIn& s) {
    Com::Message::S_SYN_AROUND_DATA around;
    around.set_mapid(1);
    auto* m = around.add_monsterlist();
    // The cast names the same id as its attacker, which ties it to this monster.
    m->set_fighterid(MonsterCastSession::kMonster);
    m->set_objectid(MonsterCastSession::kScenePoint);
    m->set_monsterid(MonsterCastSession::kMonsterId);
    m->set_posx(MonsterCastSession::kPosX);
    m->set_posy(MonsterCastSession::kPosY);
    m->set_hp(100);
    s.SendMessage(kAroundData, around);
}

void SendCast(GameServerStandIn& s) {
    Com::Message::S_SYNC_RELEASE_SKILL cast;
    cast.set_attackid(MonsterCastSession::kMonster);
    cast.set_skillid(MonsterCastSession::kWarningSkill);
    cast.set_posx(MonsterCastSession::kTargetX);
    cast.set_posy(MonsterCastSession::kTargetY);
    // The target is sent twice, as the cast's own position and as the one entry of its position
    // list.
    auto* p = cast.add_position();
    p->set_posx(MonsterCastSession::kTargetX);
    p->set_posy(MonsterCastSession::kTargetY);
    s.SendMessage(kSyncReleaseSkill, cast);
}

}  // namespace

std::shared_ptr<MonsterCastSession::Record> MonsterCastSession::Install(GameServerStandIn& server) {
    auto state = std::make_shared<State>();
    MapSession::Install(server, [](GameServerStandIn& s) { SendMonster(s); });
    server.OnFrame(kSynPathUp, [state](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        {
            std::lock_guard<std::mutex> g(state->lock);
            // Checking and counting under one lock lets a single path frame through; later ones
            // are ignored. The lock is released before the cast is sent.
            if (state->record->casts > 0) return;
            ++state->record->casts;
        }
        SendCast(s);
    });
    return state->record;
}

}  // namespace peers
