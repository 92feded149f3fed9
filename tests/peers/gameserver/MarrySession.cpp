/*
 * Plays a game server's marriage side towards a client, with a mate who answers proposals, shows
 * herself in the world and can be steered by chat cues. Install registers the scripts: some take
 * over a request id outright, others wrap the script installed before and pass on what is not
 * about the mate. They share a State with the marriage and one-time flags, and a Record of
 * requests for the caller, each under its own lock. The around-data request has to come before the
 * automatic sweet message, which waits for a later move.
 */
#include "peers/gameserver/MarrySession.h"

#include <string>
#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/couple_instance.pb.h"
#include "protocol/proto/marry.pb.h"
#include "protocol/proto/partner.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/scene.pb.h"
#include "protocol/proto/social.pb.h"
#include "protocol/proto/team.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

constexpr int32_t kFemale = 1;
// Number of bookable schedule slots; their ids run from 100 to 102.
constexpr int32_t kSlots = 3;

// Shared by the scripts and kept alive by their captures. After Install, read and write it only
// under the lock, and release the lock before sending.
struct State {
    std::mutex lock;
    bool aroundSeen = false;
    bool sweetSent = false;
    bool married = true;
    // Set by the "#offline" cue and never cleared, so the mate stays offline for the rest of the
    // session.
    bool mateOffline = false;
};

// The callers decide what a false result means: a wrapped request goes on to the earlier script,
// while one owned here gets no reply.
template <class M>
bool Parse(M& m, const Frame& f) {
    return m.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The chair's text form, marriage id and chair type joined by an underscore; with chair type 0 it
// ends in "_0".
std::string ChairText(int32_t chairType) {
    return std::to_string(MarrySession::kMarryId) + "_" + std::to_string(chairType);
}

// Takes the time in seconds. The wedding time is counted back from it, so the marriage has the
// same age at every query, whatever the clock says.
void FillMarriage(Com::Message::PlayerMarryMsg& m, int32_t nowS) {
    m.set_marryid(MarrySession::kMarryId);
    m.set_playerid(int32_t(LoginSession::kPlayerId));
    m.set_mateid(MarrySession::kMateId);
    m.set_step(4);
    m.set_marrytime(nowS - MarrySession::kMarriedAgo);
    m.set_marrychairtype(MarrySession::kChairType);
    m.set_marrychairstage(1);
    m.set_marryinscnt(1);
    // The couple's betrothal gift: gift row 1, the wedding kind of the booking page.
    m.set_betrothalgiftstype(1);
}

// Shared by the base record, the info page and the pushed record, so the three agree on her data;
// only the online flag varies.
void FillMate(Com::Message::BasePlayerMsg& p, bool offline = false) {
    p.set_playerid(MarrySession::kMateId);
    p.set_name(MarrySession::kMateName);
    p.set_level(11);
    p.set_career(1);
    p.set_gender(kFemale);
    p.set_camp(1);
    p.set_combat(11000);
    p.set_online(offline ? 0 : 1);
    p.set_mapid(LoginSession::kMapId);
}

// Takes the state's lock itself. The mutex is not recursive, so a caller must not already hold it.
bool MateOffline(State& st) {
    std::lock_guard<std::mutex> g(st.lock);
    return st.mateOffline;
}

// The mate's record of the married purpose, as the server pushes it when her state changes.
void SendMateRecord(GameServerStandIn& s, bool offline) {
    Com::Message::S_SELECT_BASE_PLAYER reply;
    // The same purpose number that the client's own query may carry, so the push looks like the
    // answer to such a query.
    reply.set_from(106);
    FillMate(*reply.mutable_playermsg(), offline);
    s.SendMessage(MarrySession::kSelectBaseReply, reply);
}

// Both members get the same level, camp and full health; only identity and gender differ.
void FillTeamMember(Com::Message::TeamPlayerMsg& m, int32_t id, const char* fighter, const char* name, int32_t gender) {
    m.set_fighterid(fighter);
    m.set_state(1);
    m.set_teamid(MarrySession::kTeamId);
    Com::Message::BasePlayerMsg* b = m.mutable_baseplayermsg();
    b->set_playerid(id);
    b->set_name(name);
    b->set_level(MarrySession::kTeamLevel);
    b->set_career(1);
    b->set_gender(gender);
    b->set_camp(1);
    b->set_hp(100);
    b->set_maxhp(100);
    b->set_online(1);
}

// The couple's team of two, led by the player or by the mate.
void SendCoupleTeam(GameServerStandIn& s, bool mateLeads) {
    Com::Message::S_REQ_TEAM_DATA data;
    // The lead is expressed by this fighter id alone; the member order stays player first, mate
    // second in both cases.
    data.set_fighterid(mateLeads ? MarrySession::kMateFighter : LoginSession::kFighterId);
    data.set_teamid(MarrySession::kTeamId);
    data.set_minlevel(1);
    data.set_maxlevel(100);
    FillTeamMember(*data.add_playermsg(), int32_t(LoginSession::kPlayerId), LoginSession::kFighterId, "英雄", 0);
    FillTeamMember(*data.add_playermsg(), MarrySession::kMateId, MarrySession::kMateFighter, MarrySession::kMateName,
                   kFemale);
    s.SendMessage(MarrySession::kTeamData, data);
}

// The mate as the world shows her: female, no chair.
void SendMateInView(GameServerStandIn& s) {
    Com::Message::S_SOME_BODY_ENTER_VIEW enter;
    Com::Message::PlayerDataMsg* p = enter.mutable_playermsg();
    p->set_fighterid(MarrySession::kMateFighter);
    p->set_playerid(MarrySession::kMateId);
    p->set_name(MarrySession::kMateName);
    p->set_career(1);
    p->set_gender(kFemale);
    p->set_posx(950);
    p->set_posy(1050);
    // The end of the move equals the position, so she stands still instead of walking off.
    p->set_moveendposx(950);
    p->set_moveendposy(1050);
    p->set_hp(100);
    p->set_maxhp(100);
    p->set_level(11);
    s.SendMessage(MarrySession::kEnterView, enter);
}

// Sends the player's own answer first and then the state of the couple with both fighters. Sitting
// down passes the chair type, flag 3 passes 0.
void SendSit(GameServerStandIn& s, int32_t flag, int32_t chairType) {
    Com::Message::S_DO_MARRY_SWEET reply;
    reply.set_flag(flag);
    s.SendMessage(MarrySession::kDoSweetReply, reply);
    Com::Message::S_SYN_MARRY_SWEET syn;
    syn.set_chairtype(ChairText(chairType));
    syn.add_fighterid(LoginSession::kFighterId);
    syn.add_fighterid(MarrySession::kMateFighter);
    s.SendMessage(MarrySession::kSynSweet, syn);
}

// The chat cues: the mate's asks, as the server hands them over.
bool SendCue(GameServerStandIn& s, State& st, const std::string& cue, int32_t nowS) {
    if (cue == "#offline") {
        {
            std::lock_guard<std::mutex> g(st.lock);
            // Stored as well as pushed, so that later queries for her record give the same state
            // as the push.
            st.mateOffline = true;
        }
        SendMateRecord(s, true);
    } else if (cue == "#team" || cue == "#teammate") {
        SendCoupleTeam(s, cue == "#teammate");
    } else if (cue == "#sweet") {
        // Leaves the one-time flag alone: the cue can be repeated and does not use up the
        // automatic message.
        MarrySession::SendSweet(s);
    } else if (cue == "#divorce") {
        s.SendMessage(MarrySession::kDivorceRequest, Com::Message::S_MARRY_DIVORCER_REQUEST{});
    } else if (cue == "#box") {
        Com::Message::S_BUY_MARRY_BOX box;
        // The box counts as bought at this moment, in seconds, with nothing taken out yet.
        box.set_marryboxtime(nowS);
        box.set_flag(1);
        box.set_getcnt(0);
        box.set_playerid(MarrySession::kMateId);
        s.SendMessage(MarrySession::kBuyBoxReply, box);
    } else if (cue == "#boxask") {
        Com::Message::S_GET_MARRY_BOX ask;
        ask.set_type(3);
        s.SendMessage(MarrySession::kGetBoxReply, ask);
    } else if (cue == "#entryask") {
        Com::Message::S_MARRY_INS_BUY ask;
        ask.set_type(2);
        s.SendMessage(MarrySession::kInsBuyReply, ask);
    } else {
        return false;
    }
    return true;
}

}  // namespace

// Needs no state, so a test can call it at any time in addition to the cue and the first move.
void MarrySession::SendSweet(GameServerStandIn& server) {
    Com::Message::S_MARRY_SWEET sweet;
    sweet.set_type(1);
    server.SendMessage(kSweetReply, sweet);
}

// Same as the full form with every option at its default.
std::shared_ptr<MarrySession::Record> MarrySession::Install(GameServerStandIn& server, ServerClock clock) {
    return Install(server, std::move(clock), Options{});
}

// Call it after the sessions that answer base records, player info, around data, moves and chat.
// Their scripts are fetched here once, and a script registered for the same id afterwards is not
// part of the chain.
std::shared_ptr<MarrySession::Record> MarrySession::Install(GameServerStandIn& server, ServerClock clock,
                                                            Options options) {
    auto record = std::make_shared<Record>();
    auto st = std::make_shared<State>();
    st->married = options.married;
    auto keep = [record](const Frame& f) {
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    // The clock is read in milliseconds and cut to whole seconds: 5999 becomes 5. It is called
    // anew for each use, so a test that moves its clock sees the change.
    auto nowS = [clock] { return int32_t(clock() / 1000); };

    server.OnFrame(kGetInfo, [keep, st, nowS](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::S_MARRY_GET_INFO reply;
        bool married;
        {
            std::lock_guard<std::mutex> g(st->lock);
            married = st->married;
        }
        // For an unmarried player the marriage field stays unset, and the reply still goes out so
        // that the client is not left waiting.
        if (married) FillMarriage(*reply.mutable_marrymsg(), nowS());
        s.SendMessage(kGetInfoReply, reply);
    });
    // The mate's base record for the marriage purposes; other purposes and players go on.
    {
        GameServerStandIn::Script before = server.ScriptOf(kSelectBase);
        server.OnFrame(kSelectBase, [keep, before, st](GameServerStandIn& s, const Frame& f) {
            Com::Message::C_SELECT_BASE_PLAYER req;
            // Only the mate's record for these two purposes is answered and recorded here.
            // Anything else, an unparsable payload included, falls through to the earlier script.
            if (Parse(req, f) && req.playerid() == kMateId && (req.from() == 105 || req.from() == 106)) {
                keep(f);
                Com::Message::S_SELECT_BASE_PLAYER reply;
                // The purpose is echoed so that the client can match the reply to the query it
                // made.
                reply.set_from(req.from());
                FillMate(*reply.mutable_playermsg(), MateOffline(*st));
                s.SendMessage(kSelectBaseReply, reply);
                return;
            }
            if (before) before(s, f);
        });
    }
    {
        GameServerStandIn::Script before = server.ScriptOf(kShowInfo);
        server.OnFrame(kShowInfo, [keep, before, st](GameServerStandIn& s, const Frame& f) {
            Com::Message::C_SHOW_PLAYER_INFO req;
            // The same split as for the base record: both the player and the show type must match,
            // or the earlier script answers.
            if (Parse(req, f) && req.playerid() == kMateId && req.showtype() == kShowType) {
                keep(f);
                Com::Message::S_SHOW_PLAYER_INFO reply;
                FillMate(*reply.mutable_playermsg(), MateOffline(*st));
                reply.set_showtype(kShowType);
                reply.set_matename("英雄");
                reply.set_battlevalue(11000);
                s.SendMessage(kShowInfoReply, reply);
                return;
            }
            if (before) before(s, f);
        });
    }
    // After the world's own surroundings, the mate is shown again as she is.
    {
        GameServerStandIn::Script before = server.ScriptOf(kReqAround);
        server.OnFrame(kReqAround, [before, st](GameServerStandIn& s, const Frame& f) {
            // The earlier script goes first so that its surroundings are sent before the mate.
            if (before) before(s, f);
            {
                std::lock_guard<std::mutex> g(st->lock);
                // She is sent at the first request only; the flag also tells the move script that
                // the world has been loaded.
                if (st->aroundSeen) return;
                st->aroundSeen = true;
            }
            SendMateInView(s);
        });
    }
    if (options.sweetOnFirstMove) {
        GameServerStandIn::Script before = server.ScriptOf(kSynPos);
        server.OnFrame(kSynPos, [before, st](GameServerStandIn& s, const Frame& f) {
            if (before) before(s, f);
            {
                std::lock_guard<std::mutex> g(st->lock);
                // A move that fails one of these tests does not use the message up: an unmarried
                // player who marries later gets it at his next move.
                if (!st->aroundSeen || st->sweetSent || !st->married) return;
                // Set before sending and under the same lock as the test, so two moves cannot both
                // pass.
                st->sweetSent = true;
            }
            SendSweet(s);
        });
    }
    {
        GameServerStandIn::Script before = server.ScriptOf(kSendChat);
        server.OnFrame(kSendChat, [before, nowS, st](GameServerStandIn& s, const Frame& f) {
            Com::Message::C_SEND_CHAT req;
            // A recognised cue ends here and is neither recorded nor passed on. Other chat and
            // unparsable payloads reach the earlier script unchanged.
            if (Parse(req, f) && SendCue(s, *st, req.content(), nowS())) return;
            if (before) before(s, f);
        });
    }
    server.OnFrame(kDoSweet, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_DO_MARRY_SWEET req;
        if (!Parse(req, f)) return;
        // Flags 1 and 3 are answered; any other is only recorded.
        if (req.flag() == 1) SendSit(s, 1, kChairType);
        if (req.flag() == 3) SendSit(s, 3, 0);
    });
    // A proposal is accepted by the mate at once; the accepter's own answer is type 3.
    server.OnFrame(kRequest, [keep, st](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_MARRY_REQUEST req;
        // A proposal to somebody else is recorded but gets no answer and leaves the marriage state
        // alone.
        if (!Parse(req, f) || req.mateid() != kMateId) return;
        {
            std::lock_guard<std::mutex> g(st->lock);
            // Changed before the answer goes out, so an info query that follows the answer already
            // finds the marriage.
            st->married = true;
        }
        Com::Message::S_MARRY_HANDLE_REQUEST answer;
        answer.set_type(1);
        s.SendMessage(kHandleRequest, answer);
    });
    server.OnFrame(kAccept, [keep, st](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_MARRY_ACCEPT req;
        if (!Parse(req, f)) return;
        Com::Message::S_MARRY_HANDLE_REQUEST answer;
        // Type 1 in the request is a yes and comes back as 3; every other type comes back as 2 and
        // leaves the marriage state as it was.
        answer.set_type(req.type() == 1 ? 3 : 2);
        if (req.type() == 1) {
            std::lock_guard<std::mutex> g(st->lock);
            st->married = true;
        }
        s.SendMessage(kHandleRequest, answer);
    });
    server.OnFrame(kGetSchedule, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::S_GET_MARRY_SCHEDULE reply;
        // Slot n gets schedule id 100 + n and time id n, with no couple set. The list is the same
        // at every request, as bookings are not stored.
        for (int32_t slot = 0; slot < kSlots; ++slot) {
            Com::Message::MarryScheduleMsg* m = reply.add_marryschedulelist();
            m->set_marryscheduleid(100 + slot);
            m->set_marryscheduletimeid(slot);
            m->set_scheduleid(1);
        }
        s.SendMessage(kGetScheduleReply, reply);
    });
    server.OnFrame(kDoSchedule, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_DO_MARRY_SCHEDULE req;
        if (!Parse(req, f)) return;
        Com::Message::S_DO_MARRY_SCHEDULE reply;
        Com::Message::MarryScheduleMsg* m = reply.mutable_marryschedule();
        m->set_marryscheduleid(req.marryscheduleid());
        // The inverse of the numbering in the schedule list: booking id 101 gives time id 1. The
        // id is not checked against the list, so only 100 to 102 give a listed slot.
        m->set_marryscheduletimeid(req.marryscheduleid() - 100);
        m->set_marryid(kMarryId);
        m->set_playerid(int32_t(LoginSession::kPlayerId));
        m->set_mateid(kMateId);
        m->set_scheduleid(1);
        m->set_schedulestep(1);
        s.SendMessage(kDoScheduleReply, reply);
    });
    // One partner, the same at each request, marked with fight status 1.
    server.OnFrame(kPartnerInfo, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::S_PARTNER_INFO reply;
        Com::Message::PlayerPartnerMessage* p = reply.add_playerpartnerlist();
        p->set_partnerid(kPartnerId);
        p->set_playerid(int32_t(LoginSession::kPlayerId));
        p->set_playerpartnerid(kPartnerConfigId);
        p->set_partnerlevel(kPartnerLevel);
        p->set_partnerfightstatus(1);
        s.SendMessage(kPartnerInfoReply, reply);
    });
    // The rest is only recorded.
    for (int32_t id : {kDivorcer, kDivorcerHandle, kInvitation, kSweet, kUp, kChair, kChairCall, kBuyBox, kGetBox,
                       kSelectAwd, kInsBuy, kShop})
        server.OnFrame(id, [keep](GameServerStandIn&, const Frame& f) { keep(f); });
    // The scripts hold the record too, so it keeps filling after this returns; lock it before
    // reading.
    return record;
}

}  // namespace peers
