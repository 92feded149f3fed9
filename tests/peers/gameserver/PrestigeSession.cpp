/*
 * Plays the server's part for the role's realm, beds, daily reward and offline sleepers.
 * FillLoginData puts the starting values into the login data, and Install starts its PrestigeState
 * from the same constants, so the two agree when a session begins. The handlers share that state
 * and a Record; each notes its frame before anything else, so refused requests are recorded too.
 * The caller gets the Record back and can read the requests by id.
 */
#include "peers/gameserver/PrestigeSession.h"

#include <map>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/role_records.pb.h"
#include "protocol/proto/welfare_hall.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// The demo's bed groups: group -> its beds by level (the rows of t_base_bed).
const std::map<int32_t, std::vector<int32_t>>& BedGroups() {
    static const std::map<int32_t, std::vector<int32_t>> groups = {{1, {1, 2}}, {2, {3, 4}}};
    return groups;
}

// What the server holds of the role; the server thread runs one frame at a time.
struct PrestigeState {
    int32_t realm = PrestigeSession::kRealmId;
    int32_t realmExp = PrestigeSession::kRealmExp;
    // Bed group to the bed owned in it; a group without an entry has no bed yet.
    std::map<int32_t, int32_t> beds = {{PrestigeSession::kBedGroup, PrestigeSession::kBedId}};
    int32_t dailyFlag = 0;
};

template <class M>
M Parse(const Frame& f) {
    M m;
    m.ParseFromArray(f.payload.data(), int(f.payload.size()));
    return m;
}

void AddSleeper(Com::Message::S_OFFLINE_BED& reply, int32_t id, int64_t time, const char* name, int32_t career,
                int32_t bed) {
    auto* s = reply.add_offlinebedmsg();
    s->set_playerid(id);
    s->set_offlineguajitime(time);
    s->set_playername(name);
    s->set_career(career);
    s->set_gender(0);
    s->set_camp(1);
    s->set_bedid(bed);
}

}  // namespace

// Returns a wrapper that runs the earlier fill first, so single fields set here win over its
// values. An empty before is allowed and skipped.
PrestigeSession::PropertyFill PrestigeSession::FillLoginData(PropertyFill before) {
    return [before = std::move(before)](Com::Message::PlayerPropertyMsg& p) {
        if (before) before(p);
        p.set_wuxunid(kRealmId);
        p.set_realmexp(kRealmExp);
        p.set_wuxun(kPrestige);
        auto* bed = p.add_bedidmap();
        bed->set_key(kBedGroup);
        bed->set_value(kBedId);
        p.set_usebedid(kBedId);
    };
}

std::shared_ptr<PrestigeSession::Record> PrestigeSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    auto note = [record](const Frame& f) {
        // Takes the same lock as Record::Of, so requests can be read while the handlers are still
        // adding to them.
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<PrestigeState>();

    server.OnFrame(kWuxunUplevel, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        // At kTopRealm the realm stays as it is, but the reply is still sent with the unchanged
        // number. The realm experience is not spent.
        if (state->realm < kTopRealm) ++state->realm;
        Com::Message::S_WUXUN_UPLEVEL reply;
        reply.set_wuxunid(state->realm);
        reply.set_realmexp(state->realmExp);
        s.SendMessage(kWuxunUplevelReply, reply);
    });
    server.OnFrame(kBedUplevel, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        const auto req = Parse<Com::Message::C_BED_UPLEVEL>(f);
        const auto group = BedGroups().find(req.subtype());
        if (group == BedGroups().end()) return;  // refused: no answer
        const std::vector<int32_t>& beds = group->second;
        const auto owned = state->beds.find(req.subtype());
        // The answer for a group in which the role owns nothing: group 2 starts with bed 3.
        int32_t next = beds.front();
        if (owned != state->beds.end()) {
            size_t i = 0;
            while (i < beds.size() && beds[i] != owned->second) ++i;
            // Owning bed 1 of group 1 stops the search at i = 0 and leads to bed 2; owning bed 2
            // stops at i = 1 and returns. An owned bed not found in the list leaves i at the size
            // and returns as well.
            if (i + 1 >= beds.size()) return;  // the group's top bed
            next = beds[i + 1];
        }
        state->beds[req.subtype()] = next;
        Com::Message::S_BED_UPLEVEL reply;
        reply.set_bedid(next);
        reply.set_type(req.type());
        reply.set_subtype(req.subtype());
        s.SendMessage(kBedUplevelReply, reply);
    });
    server.OnFrame(kBedUsed, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_BED_USED reply;
        // The chosen bed is echoed without being stored or compared with the owned ones.
        reply.set_bedid(Parse<Com::Message::C_BED_USED>(f).bedid());
        s.SendMessage(kBedUsedReply, reply);
    });
    server.OnFrame(kDailyReward, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        // Setting the bit again changes nothing, so a repeated request gets the same flag word
        // back.
        state->dailyFlag |= kDailyRewardFlag;
        Com::Message::S_GET_SHENGWANG_DAILYREWARD reply;
        reply.set_flag(state->dailyFlag);
        s.SendMessage(kDailyRewardReply, reply);
    });
    server.OnFrame(kOfflineBed, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_OFFLINE_BED reply;
        // The arguments after the id are the offline time, the name, the career and the bed id;
        // the second sleeper is sent with bed id 0.
        AddSleeper(reply, kSleeperA, 30, kSleeperAName, 1, 1);
        AddSleeper(reply, kSleeperB, 10, kSleeperBName, 2, 0);
        s.SendMessage(kOfflineBedReply, reply);
    });
    return record;
}

}  // namespace peers
