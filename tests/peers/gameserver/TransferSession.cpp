/*
 * Answers the job transfer requests from a small level and career count that starts from the given
 * Options. The next-transfer script raises that count, and a first transfer restarts it at level
 * 1. The login data is filled separately by FillLoginData, so a caller must pass it the same
 * Options as Install, or the client and this count start apart. Scripts for map entry and the
 * first transfer are chained onto earlier ones, so the sessions that answer those must be
 * installed before this one.
 */
#include "peers/gameserver/TransferSession.h"

#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/role.pb.h"
#include "protocol/proto/role_records.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// Shared by the two transfer scripts without a lock, which relies on frames being handled one at a
// time.
struct State {
    int32_t zzLevel = 0;
    int32_t zzCareer = 0;
};

template <class M>
bool Parse(M& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The frame goes to the script installed before (when there is one), then to more.
void Extend(GameServerStandIn& server, int32_t id, GameServerStandIn::Script more) {
    // Only a script already registered at this moment is chained; null means there was none.
    GameServerStandIn::Script before = server.ScriptOf(id);
    server.OnFrame(id, [before = std::move(before), more = std::move(more)](GameServerStandIn& s, const Frame& f) {
        if (before) before(s, f);
        more(s, f);
    });
}

}  // namespace

TransferSession::Options TransferSession::DemoStars() {
    Options o;
    o.zzLevel = 4;
    o.zzCareer = 11;
    o.stars = "41;1,2";
    return o;
}

void TransferSession::FillLoginData(Com::Message::PlayerPropertyMsg& property, const Options& options) {
    property.set_zzlevel(options.zzLevel);
    property.set_zzcareer(options.zzCareer);
}

void TransferSession::DemoRole(LoginRoleExtras& role) {
    role.level = kDemoRoleLevel;
    // The old filler is moved into the new closure before the assignment replaces it. It runs
    // first, so the transfer level and career set here win over any it wrote.
    role.fillProperty = [before = std::move(role.fillProperty)](Com::Message::PlayerPropertyMsg& property) {
        if (before) before(property);
        FillLoginData(property, DemoStars());
    };
}

std::shared_ptr<TransferSession::Record> TransferSession::Install(GameServerStandIn& server) {
    return Install(server, Options());
}

std::shared_ptr<TransferSession::Record> TransferSession::Install(GameServerStandIn& server, Options options) {
    auto record = std::make_shared<Record>();
    auto note = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<State>(State{options.zzLevel, options.zzCareer});

    // With no stars, map entry is left untouched and no property 408 is sent, rather than an empty
    // one.
    if (!options.stars.empty()) {
        Extend(server, kReqEnterMap, [stars = options.stars](GameServerStandIn& s, const Frame&) {
            Com::Message::S_SYN_PROPERTY_NEW sync;
            sync.set_login(1);
            auto* e = sync.add_propertylist();
            e->set_key(kStarKey);
            e->set_strvalue(stars);
            s.SendMessage(kSynPropertyNew, sync);
        });
    }
    // The flag is copied at installation and the request body is not parsed, so each check gets
    // the same answer.
    server.OnFrame(kCheckTransferFlag, [note, flag = options.transferFlag](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_CHECK_TRANSFER_FLAG reply;
        reply.set_flag(flag);
        s.SendMessage(kCheckTransferFlagReply, reply);
    });
    // Every asked star is granted: the server's own checks are not the client's to test here.
    server.OnFrame(kStar, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_TRANSFER_LEVEL_STAR ask;
        if (!Parse(ask, f)) return;
        Com::Message::S_TRANSFER_LEVEL_STAR reply;
        // All five fields are echoed, and the request changes no state, so asking for the same
        // star twice gives the same reply.
        reply.set_type(ask.type());
        reply.set_subtype(ask.subtype());
        reply.set_zzlevel(ask.zzlevel());
        reply.set_orderlevel(ask.orderlevel());
        reply.set_starlevel(ask.starlevel());
        s.SendMessage(kStarReply, reply);
    });
    server.OnFrame(kTransferLevel, [note, state](GameServerStandIn& s, const Frame& f) {
        note(f);
        // Raised before the reply is built, so it carries the new level: the demo role at level 4
        // of career 11 gets 5 and 11.
        ++state->zzLevel;
        Com::Message::S_TRANSFER_LEVEL reply;
        reply.set_zzlevel(state->zzLevel);
        reply.set_zzcareer(state->zzCareer);
        s.SendMessage(kTransferLevelReply, reply);
    });
    // A first transfer answered elsewhere starts this server's count in its career.
    Extend(server, kTransferFirst, [note, state](GameServerStandIn&, const Frame& f) {
        note(f);
        Com::Message::C_TRANSFER_FIRST ask;
        if (!Parse(ask, f)) return;
        // Sends nothing, as the reply belongs to the earlier script. The next kTransferLevel
        // request then answers level 2 in the chosen career; a malformed request leaves the count
        // as it was.
        state->zzLevel = 1;
        state->zzCareer = ask.zzcareer();
    });
    return record;
}

}  // namespace peers
