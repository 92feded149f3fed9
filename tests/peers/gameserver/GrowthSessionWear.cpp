/*
 * Plays the server for wings and fashion expiry: after a map entry it pushes three wing properties
 * and then the fashion list, and later it answers the list, expiry and wing requests. Levels,
 * blessings and expiry report counts live in one WearState shared by the handlers that need them,
 * so repeated requests build on each other. The fashion list keeps no state and is built again
 * from the constants and the server's clock for each send. Only the map entry script is chained
 * behind an earlier one.
 */
#include "peers/gameserver/GrowthSessionWear.h"

#include <map>
#include <mutex>
#include <string>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/fashion.pb.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/wing.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// What the session keeps between frames; the server thread runs one frame at a time.
struct WearState {
    int32_t wingLevel = GrowthWear::kWingLevel;
    std::map<int32_t, int32_t> ballLevel, ballBless;
    std::map<int32_t, int> dueReports;  // player fashion id to its expiry reports so far
};

// Sends a single property per message. A plain number travels in value with an empty text, while a
// list such as the orb levels travels in text with value 0.
void SendProperty(GameServerStandIn& s, int32_t key, int32_t value, const std::string& text) {
    Com::Message::S_SYN_PROPERTY_NEW sync;
    auto* e = sync.add_propertylist();
    e->set_key(key);
    e->set_value(value);
    e->set_strvalue(text);
    s.SendMessage(GrowthWear::kSynPropertyNew, sync);
}

void AddFashion(Com::Message::S_FASHION_GET_LIST& list, const GrowthWear::Fashion& f, int64_t nowMs) {
    auto* m = list.add_playerfashionmsg();
    m->set_playerfashionid(f.playerFashionId);
    m->set_fashionid(f.fashionId);
    m->set_level(f.level);
    m->set_state(f.state);
    m->set_avoidtime(GrowthWear::AvoidTime(f, nowMs));
}

void SendFashionList(GameServerStandIn& s, bool withExpired) {
    Com::Message::S_FASHION_GET_LIST list;
    // One clock reading serves the whole list, so its entries are all measured from the same
    // moment.
    const int64_t nowMs = s.NowMs();
    if (withExpired) AddFashion(list, GrowthWear::kExpired, nowMs);
    for (const GrowthWear::Fashion& f : GrowthWear::kFashions) AddFashion(list, f, nowMs);
    auto* slot = list.add_fashioncupboard();
    slot->set_key(GrowthWear::kWardrobeSlot);
    slot->set_value(GrowthWear::kWardrobeFashion);
    s.SendMessage(GrowthWear::kFashionGetListReply, list);
}

template <class M>
bool Parse(M& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The frame goes to the script installed before (when there is one), then to more.
void Extend(GameServerStandIn& server, int32_t id, GameServerStandIn::Script more) {
    // Read before OnFrame replaces it, so that the earlier script can still run first.
    GameServerStandIn::Script before = server.ScriptOf(id);
    server.OnFrame(id, [before = std::move(before), more = std::move(more)](GameServerStandIn& s, const Frame& f) {
        if (before) before(s, f);
        more(s, f);
    });
}

}  // namespace

// A fashion with runsFor 0 returns its fixed time; for the others the end moves along with the
// clock. At nowMs 1700000000500 the division drops the half second, giving now 1700000000, and
// seven years (220752000 s) put the end passed to ProtocolEnd at 1920752000.
int32_t GrowthWear::AvoidTime(const Fashion& f, int64_t nowMs) {
    if (f.runsFor == 0) return f.avoidTime;
    const int64_t now = nowMs / 1000;
    return ProtocolEnd(now, now + f.runsFor);
}

void GrowthWear::Install(GameServerStandIn& server, const std::shared_ptr<GrowthSession::Record>& record,
                         bool withExpired, int dueAnsweredAt) {
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<WearState>();
    // These start values have to agree with the kBallLevels and kBallBless texts pushed at map
    // entry, or the first upgrade reply would not follow on from what the client was told.
    for (int32_t id = 1; id <= 8; ++id) state->ballLevel[id] = 2;
    // Orbs 3 to 8 have no entry yet; the map creates them at 0 on first use.
    state->ballBless = {{1, 1}, {2, 1}};

    Extend(server, kReqEnterMap, [withExpired](GameServerStandIn& s, const Frame&) {
        SendProperty(s, kWingLevelKey, kWingLevel, "");
        SendProperty(s, kBallLevelKey, 0, kBallLevels);
        SendProperty(s, kBallBlessKey, 0, kBallBless);
        SendFashionList(s, withExpired);
    });
    server.OnFrame(kFashionGetList, [note, withExpired](GameServerStandIn& s, const Frame& f) {
        note(f);
        SendFashionList(s, withExpired);
    });
    server.OnFrame(kFashionDue, [note, state, dueAnsweredAt](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_FASHION_DUE req;
        if (!Parse(req, f)) return;
        Com::Message::S_FASHION_DUE reply;
        for (int32_t id : req.playerfashionid())
            if (++state->dueReports[id] == dueAnsweredAt) reply.add_playerfashionid(id);
        // When no fashion has reached its count, nothing is sent, not even an empty reply.
        if (reply.playerfashionid_size() > 0) s.SendMessage(kFashionDueReply, reply);
    });
    server.OnFrame(kWingUplevel, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_WING_UPLEVEL reply;
        // The request's bytes are not parsed; the first reply carries level 5, one above
        // kWingLevel.
        reply.set_level(++state->wingLevel);
        s.SendMessage(kWingUplevelReply, reply);
    });
    server.OnFrame(kWingBallUpgrade, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_WING_BOLL_UPGRADE req;
        // The range check also keeps operator[] from adding orbs outside 1 to 8.
        if (!Parse(req, f) || req.id() < 1 || req.id() > 8) return;
        Com::Message::S_WING_BOLL_UPGRADE reply;
        reply.set_id(req.id());
        reply.set_level(++state->ballLevel[req.id()]);
        s.SendMessage(kWingBallUpgradeReply, reply);
    });
    server.OnFrame(kWingBallBless, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_WING_BOLL_BLESS req;
        if (!Parse(req, f) || req.id() < 1 || req.id() > 8) return;
        Com::Message::S_WING_BOLL_BLESS reply;
        reply.set_id(req.id());
        // A protected blessing always rises; an unprotected one keeps its level (the fail tip).
        if (req.protect()) ++state->ballBless[req.id()];
        // A first protected blessing answers 2 for orb 1 but 1 for orb 3, which starts from 0.
        reply.set_level(state->ballBless[req.id()]);
        s.SendMessage(kWingBallBlessReply, reply);
    });
    server.OnFrame(kWingWear, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_WING_WEAR req;
        if (!Parse(req, f)) return;
        Com::Message::S_WING_WEAR reply;
        // The requested type is echoed back and not remembered.
        reply.set_wingtype(req.prewingtype());
        s.SendMessage(kWingWearReply, reply);
    });
}

}  // namespace peers
