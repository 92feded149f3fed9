/*
 * Answers the client's war band requests from a small in-memory model and pushes two messages on
 * demand. Install registers one handler for each request id; a handler first notes the raw frame
 * in the shared record, then builds its reply and sends it under the request's id plus one, the
 * invitation alone getting no reply. The handlers that need memory share one State under its own
 * mutex, so a band created, renamed or applied to shows in later answers. The two Push functions
 * neither read nor change that state.
 */
#include "peers/gameserver/WarBandSession.h"

#include <algorithm>
#include <string>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/war_band.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;
namespace M = Com::Message;

// A false result makes the handler return without a reply; the request has been noted by then.
template <class T>
bool Parse(T& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// Reads the id from the band, so set_warbandid must have run on it first. The career cycles
// through 1 to 3 with the player id: 5020 gives 1 + 5020 % 3 = 2.
void Member(M::WarBandMsg* band, int32_t id, const std::string& name, int32_t points) {
    M::WarBandPlayerMsg* m = band->add_warbandplayermsg();
    m->set_playerid(id);
    m->set_playername(name);
    m->set_warbandid(band->warbandid());
    m->set_warbandpoints(points);
    m->set_career(1 + id % 3);
    m->set_level(30);
}

// Band id, name, logo, power and member count (the first member leads).
M::WarBandMsg Band(int32_t id, const std::string& name, int32_t members) {
    M::WarBandMsg band;
    band.set_warbandid(id);
    band.set_name(name);
    band.set_logo("ticon_1");
    band.set_combat(10000 + id);
    // The leader is id * 10, the same id the loop below gives its first member (i = 0). Band 502
    // with two members is led by 5020 and holds 5020 and 5021, with 100 and 200 points.
    band.set_playerid(id * 10);
    for (int32_t i = 0; i < members; ++i) Member(&band, id * 10 + i, name + "成员" + std::to_string(i + 1), 100 * (i + 1));
    return band;
}

// What the session keeps between requests.
struct State {
    // Guards the fields below. It is separate from the record's lock, which a test takes to read
    // the requests.
    std::mutex lock;
    bool created = false;
    M::WarBandMsg own;
    std::vector<int32_t> applied;
    int32_t autoAgree = 1;
};

}  // namespace

std::shared_ptr<WarBandSession::Record> WarBandSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    // Kept alive by the handlers that capture it, so it outlasts this call. A further Install
    // starts from a fresh state.
    auto state = std::make_shared<State>();
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    server.OnFrame(kGetWarBand, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_GET_WAR_BAND reply;
        {
            std::lock_guard<std::mutex> g(state->lock);
            // Without a band the field stays unset, which is how the reply says there is none. The
            // band is copied, so the reply can be sent after the lock is released.
            if (state->created) *reply.mutable_warbandmsg() = state->own;
        }
        s.SendMessage(kGetWarBand + 1, reply);
    });
    server.OnFrame(kCreate, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_CREATE_WAR_BAND req;
        if (!Parse(req, f)) return;
        M::S_CREATE_WAR_BAND reply;
        {
            std::lock_guard<std::mutex> g(state->lock);
            state->created = true;
            // Starts from an empty message, so a second creation again leaves one member instead
            // of adding to the old list.
            state->own = M::WarBandMsg();
            state->own.set_warbandid(kOwnBand);
            state->own.set_name(req.name());
            state->own.set_logo(req.logo());
            state->own.set_playerid(int32_t(LoginSession::kPlayerId));
            state->own.set_combat(5000);
            Member(&state->own, int32_t(LoginSession::kPlayerId), "我", 0);
            *reply.mutable_warbandmsg() = state->own;
        }
        s.SendMessage(kCreate + 1, reply);
    });
    server.OnFrame(kAllList, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_GET_ALL_WAR_BAND_LIST reply;
        *reply.add_warbandlist() = Band(kBands[0], "雷霆", 1);
        *reply.add_warbandlist() = Band(kBands[1], "风暴", 2);
        *reply.add_warbandlist() = Band(kBands[2], "满员", 3);
        reply.set_size(3);
        std::lock_guard<std::mutex> g(state->lock);
        // Band ids in the order they were first applied to, filled by the kJoin handler.
        for (int32_t id : state->applied) reply.add_applywarbandid(id);
        s.SendMessage(kAllList + 1, reply);
    });
    server.OnFrame(kJoin, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_WAR_BAND_JOIN req;
        if (!Parse(req, f)) return;
        M::S_WAR_BAND_JOIN reply;
        reply.set_rlt(0);  // pending: the band's leader decides
        reply.set_warbandid(req.warbandid());
        {
            std::lock_guard<std::mutex> g(state->lock);
            // Applying to the same band twice lists it once; the reply is the same both times.
            if (std::find(state->applied.begin(), state->applied.end(), req.warbandid()) == state->applied.end())
                state->applied.push_back(req.warbandid());
        }
        s.SendMessage(kJoin + 1, reply);
    });
    server.OnFrame(kAppList, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_GET_WAR_BAND_APP_LIST reply;
        // Built afresh for each request, so the list holds this one applicant even after a deal or
        // a clear.
        M::WarBandPlayerAppInvMsg* app = reply.add_appinvmsglist();
        app->set_playerid(kApplicant);
        app->set_playername("申请者");
        app->set_career(2);
        app->set_playerlevel(35);
        app->set_combat(8800);
        s.SendMessage(kAppList + 1, reply);
    });
    server.OnFrame(kDealApp, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_WAR_BAND_DEAL_APP req;
        if (!Parse(req, f)) return;
        M::S_WAR_BAND_DEAL_APP reply;
        reply.set_playerid(req.playerid());
        reply.set_flag(req.flag());
        // The leader's decision comes back both as the flag and as the result. The stored band is
        // not touched, so its member list stays as it was.
        reply.set_rlt(req.flag());
        reply.set_playername("申请者");
        reply.set_leaderplayerid(int32_t(LoginSession::kPlayerId));
        reply.set_warbandid(kOwnBand);
        s.SendMessage(kDealApp + 1, reply);
    });
    server.OnFrame(kAutoAgree, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::S_WAR_BAND_AUTO_AGREE reply;
        {
            std::lock_guard<std::mutex> g(state->lock);
            // Each request flips the switch, which starts at 1: the first answer is 0, the second
            // 1.
            state->autoAgree = state->autoAgree == 1 ? 0 : 1;
            reply.set_result(state->autoAgree);
        }
        s.SendMessage(kAutoAgree + 1, reply);
    });
    server.OnFrame(kClear, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        s.SendMessage(kClear + 1, M::S_CLEAR_APPLY_WAR_BAND_LIST());
    });
    server.OnFrame(kUpdateInfo, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        M::C_UPDATE_WAR_BAND_INFO req;
        if (!Parse(req, f)) return;
        {
            std::lock_guard<std::mutex> g(state->lock);
            // Changes the stored band, so the next kGetWarBand shows the new name and logo once a
            // band has been created.
            state->own.set_name(req.name());
            state->own.set_logo(req.logo());
        }
        M::S_UPDATE_WAR_BAND_INFO reply;
        reply.set_name(req.name());
        reply.set_logo(req.logo());
        s.SendMessage(kUpdateInfo + 1, reply);
    });
    // Recorded only: the client gets no reply to an invitation it sends.
    server.OnFrame(kInvite, [note](GameServerStandIn&, const Frame& f) { note(f); });
    return record;
}

void WarBandSession::PushApplication(GameServerStandIn& server) {
    M::S_SOME_BODY_APPLY_JOIN_WAR_BAND push;
    // The same id and name as the entry of the kAppList reply, so the push and the list agree on
    // who applied.
    push.set_applyplayerid(kApplicant);
    push.set_playername("申请者");
    server.SendMessage(kSomeBodyApply, push);
}

void WarBandSession::PushInvitation(GameServerStandIn& server) {
    M::S_SOME_BODY_INVITE_JOIN_WAR_BAND push;
    push.set_inviteplayerid(kInviter);
    push.set_playername("邀请者");
    // The name the band list gives kBands[1], so the invitation points to a band the client can
    // also see there.
    push.set_warbandname("风暴");
    server.SendMessage(kSomeBodyInvite, push);
}

}  // namespace peers
