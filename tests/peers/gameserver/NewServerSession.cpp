/*
 * Installs one frame script per new-server request, each answering under the request's id plus
 * one. Install copies the demo rows into a State that the activity-list and reward scripts share,
 * so a claimed row shows as claimed in the next list. The gift script keeps its own marks in the
 * same State. The scripts hold State and Record through shared pointers, so both outlive the
 * Install call. Only the Record is locked, because the caller gets it back.
 */
#include "peers/gameserver/NewServerSession.h"

#include <map>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/new_server.pb.h"
#include "protocol/proto/rank.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// One activity record as it goes on the wire. State 0 is not claimable yet, 1 is claimable and 2
// is claimed; value is the progress shown.
struct Row {
    int32_t id, state, value;
};
// The demo rows by (type, reward id), with the state and progress the server starts from.
const std::map<std::pair<int32_t, int32_t>, Row> kRows{
    {{1, 100}, {1, 0, 5}}, {{1, 101}, {2, 1, 30}}, {{1, 102}, {3, 2, 50}}, {{410, 1}, {21, 0, 0}},
    {{420, 1}, {31, 0, 0}}, {{500, 1}, {41, 1, 6000}}, {{500, 2}, {42, 0, 6000}}};

// The changing half of the data: kRows stays as it is and tells which activity id a (type, reward
// id) pair means, while records holds that id's current state. gifts maps a gift type to 1 once it
// is claimed.
struct State {
    std::map<int32_t, Row> records;  // by activity id
    std::map<int32_t, int32_t> gifts;
};

void Add(Com::Message::OpenActivityMsg* m, const Row& r) {
    m->set_openactivityid(r.id);
    m->set_state(r.state);
    m->set_value(r.value);
}

}  // namespace

std::shared_ptr<NewServerSession::Record> NewServerSession::Install(GameServerStandIn& server,
                                                                    std::function<int64_t()> nowMs) {
    auto record = std::make_shared<Record>();
    // Each script calls this with the raw frame. A test reading requests while the server runs
    // must take the same lock.
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<State>();
    for (const auto& [key, row] : kRows) state->records[row.id] = row;

    server.OnFrame(kGetUpLevel, [note, nowMs](GameServerStandIn& s, const Frame& f) {
        note(f);
        const int32_t now = int32_t(nowMs() / 1000);
        Com::Message::S_GET_UP_LEVEL reply;
        for (int32_t level = 1; level <= 12; ++level) {
            auto* l = reply.add_playeruplevelmsg();
            l->set_level(level);
            // Levels follow a minute apart: level 1 is at now - 3600 and level 12 at now - 3600 +
            // 660, so all of them lie in the past.
            l->set_leveltime(now - 3600 + (level - 1) * 60);
        }
        s.SendMessage(kGetUpLevel + 1, reply);
    });
    server.OnFrame(kGetOpenActData, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_GET_OPEN_ACT_DATA reply;
        // The map is ordered by activity id, so the list goes out as 1, 2, 3, 21, 31, 41, 42
        // whatever was claimed.
        for (const auto& [id, row] : state->records) Add(reply.add_openactivitymsg(), row);
        s.SendMessage(kGetOpenActData + 1, reply);
    });
    server.OnFrame(kGetRankData, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_GET_OPEN_ACT_RANK_DATA reply;
        auto* r = reply.add_openactrankdatamsg();
        r->set_type(100);
        r->set_myrank(3);
        r->mutable_firstmsg()->set_name("剑圣");
        r->mutable_firstmsg()->set_level(kFirstLevel);
        r->mutable_firstmsg()->set_career(1);
        s.SendMessage(kGetRankData + 1, reply);
    });
    // A recharge ranking of the asked type: two players ranked, the player itself unranked.
    server.OnFrame(kGetPayRank, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_GET_RANK req;
        // Bytes that do not parse stay recorded but get no reply.
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_GET_RANK reply;
        reply.set_type(req.type());
        const std::pair<const char*, int32_t> ranked[] = {{"剑圣", 6480}, {"月影", 3280}};
        // Places count from 1 while the array counts from 0; the bound must match the number of
        // ranked entries.
        for (int32_t place = 1; place <= 2; ++place) {
            auto* r = reply.add_ranklist();
            r->mutable_basemsg()->set_rank(place);
            r->mutable_basemsg()->set_playername(ranked[place - 1].first);
            r->set_value(ranked[place - 1].second);
        }
        reply.mutable_playerrankmsg()->set_value(648);
        s.SendMessage(kGetPayRank + 1, reply);
    });
    // Fetched before the new script is installed, so that it is the earlier answer and not this
    // one.
    const GameServerStandIn::Script before = server.ScriptOf(kReceiveReward);
    server.OnFrame(kReceiveReward, [note, state, before](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_RECEIVE_OPEN_ACT_REWARD req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        auto row = kRows.find({req.type(), req.rewardid()});
        // A pair outside kRows belongs to the earlier script, if there is one, and is not recorded
        // here.
        if (row == kRows.end()) {
            if (before) before(s, f);
            return;
        }
        note(f);
        // Every id in kRows was copied into records at install, so this lookup never creates an
        // empty row.
        Row& held = state->records[row->second.id];
        // Targets are claimed once reached; offers (no target) are bought once.
        const bool offer = req.type() == 410 || req.type() == 420;
        // Row (1, 101) starts at 1 and passes once; (1, 100) is at 0 and gets no reply; offer
        // (410, 1) is at 0 and still passes, then stops at 2.
        if (held.state == 2 || (!offer && held.state != 1)) return;
        held.state = 2;
        Com::Message::S_RECEIVE_OPEN_ACT_REWARD reply;
        reply.mutable_ylmsg()->set_key(req.type());
        reply.mutable_ylmsg()->set_value(req.rewardid());
        Add(reply.add_openactivitymsg(), held);
        s.SendMessage(kReceiveReward + 1, reply);
    });
    server.OnFrame(kReceiveGift, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_RECEIVE_GIFT req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        // A type seen for the first time starts at 0, so its first claim passes and later ones get
        // no reply.
        int32_t& gift = state->gifts[req.type()];
        if (gift != 0) return;
        gift = 1;
        Com::Message::S_RECEIVE_GIFT reply;
        reply.set_type(req.type());
        reply.set_state(1);
        s.SendMessage(kReceiveGift + 1, reply);
    });
    return record;
}

}  // namespace peers
