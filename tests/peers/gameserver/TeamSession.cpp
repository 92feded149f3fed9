/*
 * Answers the client's team requests with canned data about one other player and records each of
 * those requests. Install gives the scripts a shared Record, which it returns to the caller, and a
 * State that stays private to them. Accepting the invitation sets joined, which opens the team
 * data and fills the team list; the first list after that also brings the call to follow. Leaving
 * clears both flags, so the cycle can run again. Install it after the session that answers map
 * entry, because the invitation is chained onto whatever script is present at that moment.
 */
#include "peers/gameserver/TeamSession.h"

#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "peers/gameserver/WorldSession.h"
#include "protocol/proto/team.pb.h"
#include "protocol/proto/team_match.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// A reply id is often the request id plus one (5201 and 5202), but not by rule: 5229 is answered
// with 5214, and 5252 with 5253 and then 5255. Each script therefore names its reply id instead of
// computing it.
enum : int32_t {
    kReqTeamData = 5201, kTeamData = 5202, kCreate = 5203, kCreated = 5204, kApply = 5205, kApplied = 5206,
    kLeave = 5207, kLeft = 5208, kJoined = 5214, kInvite = 5224, kAgreeInvite = 5229, kRefuseInvite = 5230,
    kCallFollow = 5237, kGetAllTeam = 5246, kAllTeams = 5247, kFollow = 5252, kFollowState = 5253,
    kLeaderPos = 5255, kEmploy = 5264, kEmployed = 5265, kAgreeInstance = 3205, kAgreedInstance = 3206,
    kOpenInstance = 3207, kOpenedInstance = 3208, kAutoAgreeJoin = 5222, kSomeBodyApply = 5223,
};

// False means the bytes do not form an M; callers then return without a reply, though the request
// has already been recorded.
template <class M>
bool Parse(M& msg, const Frame& f) {
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// Has no lock of its own, so the scripts must run one frame at a time. joined means membership of
// the other player's team 88 only; creating a team leaves it alone.
struct State {
    bool joined = false;
    bool called = false;  // the call to follow goes out once
};

// The inviter id sent here is the one the acceptance must carry back, or the kAgreeInvite script
// ignores it.
void SendInvite(GameServerStandIn& s) {
    Com::Message::S_SOME_BODY_INVITE_JOIN inv;
    inv.set_inviteplayerid(TeamSession::kLeaderId);
    inv.set_playername(TeamSession::kLeaderName);
    inv.set_relation(2);
    inv.set_srcid(TeamSession::kSrcId);
    s.SendMessage(kInvite, inv);
}

// A member's record carries his hit points as the world's record of him holds them.
void FillMember(Com::Message::TeamPlayerMsg& m, int32_t id, const char* fighter, const char* name, int32_t level,
                int32_t hp, int32_t maxHp) {
    m.set_fighterid(fighter);
    m.set_state(1);
    m.set_teamid(TeamSession::kTeamId);
    // The nested message is created on first access and stays owned by m, so there is nothing to
    // attach or free.
    auto* b = m.mutable_baseplayermsg();
    b->set_playerid(id);
    b->set_name(name);
    b->set_level(level);
    b->set_career(1);
    b->set_gender(1);
    b->set_camp(1);
    b->set_hp(hp);
    b->set_maxhp(maxHp);
}

// teamNum is the member count shown in the list; it has to agree with the number of members the
// kTeamData reply adds, which is two.
Com::Message::TeamLeaderMsg Leader(int32_t teamNum) {
    Com::Message::TeamLeaderMsg l;
    l.set_playerid(TeamSession::kLeaderId);
    l.set_playername(TeamSession::kLeaderName);
    l.set_teamnum(teamNum);
    l.set_level(TeamSession::kLeaderLevel);
    l.set_career(1);
    l.set_sex(1);
    return l;
}

// The frame goes to the script installed before (when there is one), then to more.
void Extend(GameServerStandIn& server, int32_t id, GameServerStandIn::Script more) {
    // Fetched before OnFrame registers the combined script, which would otherwise find itself as
    // its own predecessor. Repeated calls nest, so the oldest script still runs first.
    GameServerStandIn::Script before = server.ScriptOf(id);
    server.OnFrame(id, [before = std::move(before), more = std::move(more)](GameServerStandIn& s, const Frame& f) {
        if (before) before(s, f);
        more(s, f);
    });
}

}  // namespace

std::shared_ptr<TeamSession::Record> TeamSession::Install(GameServerStandIn& server) {
    auto record = std::make_shared<Record>();
    auto note = [record](const Frame& f) {
        // The frames arrive while a test may be reading the list, so readers of requests must take
        // the same lock.
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    auto state = std::make_shared<State>();
    // Records before running the script, so requests that are malformed or deliberately unanswered
    // still show up in the record. Map entry goes through Extend instead and is not recorded here.
    const auto on = [&server, note](int32_t id, GameServerStandIn::Script script) {
        server.OnFrame(id, [note, script = std::move(script)](GameServerStandIn& s, const Frame& f) {
            note(f);
            script(s, f);
        });
    };

    // After each map entry the other player invites while the player is in no team of his; a
    // refusal (or a time-out) is only passed on to him: it answers that invitation for good.
    Extend(server, kReqEnterMap, [state](GameServerStandIn& s, const Frame&) {
        if (!state->joined) SendInvite(s);
    });
    // The empty script is still needed: registering it is what gets the refusal recorded.
    on(kRefuseInvite, [](GameServerStandIn&, const Frame&) {});
    on(kAgreeInvite, [state](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_AGREE_INVITE_TEAM req;
        // A request without an inviter id reads as 0, which differs from 2002, so it does not join
        // the player either.
        if (!Parse(req, f) || req.inviteplayerid() != kLeaderId) return;
        state->joined = true;
        Com::Message::S_JOIN_TEAM join;
        join.set_teamid(kTeamId);
        s.SendMessage(kJoined, join);
    });
    on(kReqTeamData, [state](GameServerStandIn& s, const Frame&) {
        // Outside the team the request gets no reply at all, unlike the all-teams request, which
        // is answered with an empty list.
        if (!state->joined) return;
        Com::Message::S_REQ_TEAM_DATA data;
        data.set_fighterid(kLeaderFighter);
        data.set_teamid(kTeamId);
        data.set_srcid(kSrcId);
        data.set_minlevel(1);
        data.set_maxlevel(100);
        // The player first, the leader last: the client puts the leader first.
        FillMember(*data.add_playermsg(), int32_t(LoginSession::kPlayerId), LoginSession::kFighterId, "英雄", 12,
                   LoginSession::kMaxHp, LoginSession::kMaxHp);
        FillMember(*data.add_playermsg(), kLeaderId, kLeaderFighter, kLeaderName, kLeaderLevel,
                   WorldSession::kPlayer.hp, WorldSession::kPlayer.maxHp);
        s.SendMessage(kTeamData, data);
    });
    // The all-teams list (the team panel's opening) is the cue for the leader's call to follow.
    on(kGetAllTeam, [state](GameServerStandIn& s, const Frame&) {
        Com::Message::S_GET_ALL_TEAM all;
        if (state->joined) {
            // The repeated fields run in parallel: entry i of each describes the same team, so
            // another team needs one value added to all five.
            all.add_teamid(kTeamId);
            *all.add_leadermsg() = Leader(2);
            all.add_srcid(kSrcId);
            all.add_minlevel(1);
            all.add_maxlevel(100);
        }
        s.SendMessage(kAllTeams, all);
        // The list has gone out by now, so the client receives it ahead of the call. Later list
        // requests stop here until the player leaves and joins again.
        if (!state->joined || state->called) return;
        state->called = true;
        Com::Message::S_FOLLOW_TEAMLEADER call;
        call.add_playerid(int32_t(LoginSession::kPlayerId));
        call.set_state(1);
        s.SendMessage(kCallFollow, call);
    });
    // Following: the state, then the leader's position on map 1.
    on(kFollow, [](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_TEAM_FOLLOW req;
        if (!Parse(req, f)) return;
        Com::Message::S_TEAM_FOLLOW st;
        st.set_state(req.state());
        st.set_followid(int32_t(LoginSession::kPlayerId));
        s.SendMessage(kFollowState, st);
        // State 1 gets two messages, the state and then the position; any other state, such as 0,
        // gets only the echoed state.
        if (req.state() != 1) return;
        Com::Message::S_TEAMLEADER_POSITION_INFO pos;
        pos.set_mapid(kMapId);
        pos.set_posx(kLeaderPosX);
        pos.set_posy(kLeaderPosY);
        s.SendMessage(kLeaderPos, pos);
    });
    on(kCreate, [state](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_CREATE_TEAM req;
        if (!Parse(req, f)) return;
        Com::Message::S_CREATE_TEAM created;
        // Gives 89, which keeps the created team distinct from the other player's team 88.
        created.set_teamid(kTeamId + 1);
        created.set_type(req.type());
        created.set_systemtype(req.systemtype());
        s.SendMessage(kCreated, created);
    });
    on(kLeave, [state](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_LEAVE_TEAM req;
        if (!Parse(req, f)) return;
        state->joined = false;
        // Without this reset, a player who leaves and accepts a new invitation would not be called
        // to follow again.
        state->called = false;
        Com::Message::S_LEAVE_TEAM left;
        left.set_flag(req.flag());
        s.SendMessage(kLeft, left);
    });
    on(kApply, [](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_APPLY_JOIN_TEAM req;
        if (!Parse(req, f)) return;
        Com::Message::S_APPLY_JOIN_TEAM applied;
        applied.set_targetplayerid(req.targetplayerid());
        s.SendMessage(kApplied, applied);
    });
    // The ready check: the leader's start opens it for two, and each answer is echoed as the player's.
    on(kOpenInstance, [](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_OPEN_INSTANCE req;
        if (!Parse(req, f)) return;
        Com::Message::S_OPEN_INSTANCE open;
        open.set_instanceid(req.instanceid());
        // Must match the number of player ids added below.
        open.set_num(2);
        open.add_playerid(kLeaderId);
        open.add_playerid(int32_t(LoginSession::kPlayerId));
        open.set_time(20);
        s.SendMessage(kOpenedInstance, open);
    });
    on(kAgreeInstance, [](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_AGREE_JOIN_INSTANCE req;
        if (!Parse(req, f)) return;
        Com::Message::S_AGREE_JOIN_INSTANCE agreed;
        agreed.set_playerid(int32_t(LoginSession::kPlayerId));
        agreed.set_state(req.state());
        agreed.set_num(1);
        s.SendMessage(kAgreedInstance, agreed);
    });
    // Switching automatic agreement off (type 2: ask the leader) brings the waiting application.
    on(kAutoAgreeJoin, [](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_AUTO_AGREE_JOIN_TEAM req;
        // Other types are recorded but get no reply.
        if (!Parse(req, f) || req.type() != 2) return;
        Com::Message::S_SOME_BODY_APPLY_JOIN apply;
        apply.set_applyplayerid(kApplicantId);
        apply.set_playername(kApplicantName);
        s.SendMessage(kSomeBodyApply, apply);
    });
    on(kEmploy, [](GameServerStandIn& s, const Frame& f) {
        Com::Message::C_EMPLOY_ROBOT req;
        if (!Parse(req, f)) return;
        Com::Message::S_EMPLOY_ROBOT hired;
        // Every requested robot is hired: ids 7 and 8 come back as 7 and 8 with count 2, and an
        // empty list is answered with count 0.
        for (int32_t id : req.playeridlist()) hired.add_employeeidlist(id);
        hired.set_employcount(req.playeridlist_size());
        s.SendMessage(kEmployed, hired);
    });
    // The scripts hold their own references to the record, so it outlives whichever side lets go
    // first.
    return record;
}

}  // namespace peers
