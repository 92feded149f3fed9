/*
 * Answers relation requests from a fixed table of players plus one list of relations kept in
 * memory. Install wraps each relation handler the same way: parse the frame, append it to the
 * shared record, then run the reply code. The list, friend, batch and delete handlers share the
 * relation list, so an add or a delete shows in the next list answer. The base player query is
 * hooked apart from that wrapper, is not recorded, and falls back to the handler that was there
 * before it.
 */
#include "peers/gameserver/SocialSession.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/social.pb.h"

namespace peers {

namespace {

// One row of fixed player data. Names point at string literals and the rows are constants with
// static lifetime, so pointers to rows of kPlayers may be kept for as long as the server runs.
struct Known {
    int32_t id;
    const char* name;
    int32_t level, career, gender;
};
// The players this server knows besides the role: the friend, the requester, two recommended.
constexpr Known kPlayers[] = {{SocialSession::kFriendId, SocialSession::kFriendName, 11, 1, 0},
                              {SocialSession::kRequestId, "过客乙", 15, 2, 1},
                              {2004, "侠客丙", 20, 3, 0},
                              {2005, "游侠丁", 22, 4, 1}};
// The role stands outside kPlayers, so Find, the name search and the player queries do not know
// it; only the private chat copy uses this row.
constexpr Known kRole{int32_t(LoginSession::kPlayerId), "英雄", 12, 1, 0};

// Returns a pointer into kPlayers, never to a copy, which is what lets a relation store it. An id
// without a row, the role's own included, gives null.
const Known* Find(int32_t id) {
    for (const Known& k : kPlayers)
        if (k.id == id) return &k;
    return nullptr;
}

// Camp and online state are the same for everyone, and combat power follows the level: the friend
// at level 11 gets 11000.
void Fill(Com::Message::BasePlayerMsg& p, const Known& k) {
    p.set_playerid(k.id);
    p.set_name(k.name);
    p.set_level(k.level);
    p.set_career(k.career);
    p.set_gender(k.gender);
    p.set_camp(1);
    p.set_combat(1000 * k.level);
    p.set_online(1);
}

// Builds one relation record around the player's base record. Here now is the session's start, not
// the moment of the reply, so repeated list answers carry equal times.
void FillRelation(Com::Message::PlayerRelationMsg& r, const Known& k, int32_t type, int32_t contact, int32_t now) {
    Fill(*r.mutable_playermsg(), k);
    r.set_type(type);
    r.set_online(1);
    r.set_contact(contact);
    // The relation is dated three days (259200 seconds) before the start, also for one added
    // during the session.
    r.set_addrelationtime(now - 3 * 86400);
    // Only type 1 carries a love value and the flag; the seeded type 5 relation, for example, gets
    // 0 for both.
    r.set_love(type == 1 ? 30 : 0);
    r.set_flag(type == 1 ? 1 : 0);
    // The account text goes under key 1 and only into the friend's record; other players' records
    // have an empty map.
    if (k.id == SocialSession::kFriendId) {
        Com::Message::ExtralDataMapMsg* e = r.add_extraldatamap();
        e->set_key(1);
        e->set_strvalue(SocialSession::kFriendAccount);
    }
}

template <class Req>
bool Parse(Req& req, const GameServerStandIn::Frame& f) {
    // An empty payload is a valid protobuf message with default fields, so a request without a
    // body still passes; false means the bytes are malformed.
    return req.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

}  // namespace

std::shared_ptr<SocialSession::Record> SocialSession::Install(GameServerStandIn& server, ServerClock clock) {
    auto record = std::make_shared<Record>();
    // The clock gives milliseconds and the records hold seconds. It is read once, and the handlers
    // copy the value.
    const int32_t start = int32_t(clock() / 1000);
    // Each request is parsed, kept in the record and answered.
    auto on = [&server, record]<class Req>(int32_t id, std::function<void(GameServerStandIn&, const Req&)> reply) {
        // The handler outlives Install, so it holds the record, the id and the reply by value; the
        // server reference is used only while registering.
        server.OnFrame(id, [record, id, reply](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
            Req req;
            // A malformed frame is neither recorded nor answered.
            if (!Parse(req, f)) return;
            {
                // The lock covers only the append and is released before the reply is sent, so a
                // test reading the record does not wait for the reply code.
                std::lock_guard<std::mutex> g(record->lock);
                record->requests.push_back({id, req.ShortDebugString()});
            }
            reply(s, req);
        });
    };
    // The role's relations as the server keeps them (player, type): a delete takes one away for
    // good, the list answers with those left. The server thread runs one frame at a time.
    struct Relation {
        // Points at a row of kPlayers and does not own it.
        const Known* player;
        int32_t type, contact;
    };
    // Shared ownership keeps the list alive in the handlers after Install returns. It starts with
    // the friend as type 1, last contact at the start, and the requester as type 5 with no contact
    // time.
    auto relations = std::make_shared<std::vector<Relation>>(
        std::vector<Relation>{{&kPlayers[0], 1, start}, {&kPlayers[1], 5, 0}});
    // A relation the server grants is kept (once per player and type).
    auto keep = [relations](const Known& k, int32_t type) {
        // The key is player and type together, so one player may hold type 1 and type 2 at once.
        // The address of k is stored, so callers must pass a row of kPlayers, not a local copy.
        if (std::none_of(relations->begin(), relations->end(),
                         [&](const Relation& r) { return r.player->id == k.id && r.type == type; }))
            relations->push_back({&k, type, 0});
    };
    // Req appears in no argument type that it could be deduced from, so the message class has to
    // be named through operator().
    on.operator()<Com::Message::C_RELATION_GET_LIST>(
        kGetList, [start, relations](GameServerStandIn& s, const Com::Message::C_RELATION_GET_LIST&) {
            Com::Message::S_RELATION_GET_LIST reply;
            for (const Relation& r : *relations) FillRelation(*reply.add_msglist(), *r.player, r.type, r.contact, start);
            s.SendMessage(kGetListReply, reply);
        });
    // Type 1, 2 and 4 requests about a known player come back as that relation; the role's own
    // id with type 4 asks for recommendations.
    on.operator()<Com::Message::C_RELATION_ADD>(
        kAdd, [start, keep](GameServerStandIn& s, const Com::Message::C_RELATION_ADD& req) {
            const Known* k = Find(req.playerid());
            // A request about an unknown id or with another type stays in the record but changes
            // nothing and gets no reply.
            if (!k || (req.type() != 1 && req.type() != 2 && req.type() != 4)) return;
            // Adding a relation already held leaves the list as it is, yet the reply below is
            // still sent.
            keep(*k, req.type());
            Com::Message::S_RELATION_SYN_ADD reply;
            FillRelation(*reply.add_playerrelationlist(), *k, req.type(), 0, start);
            s.SendMessage(kSynAdd, reply);
        });
    on.operator()<Com::Message::C_RELATION_ADD_FRIEND>(
        kAddFriend, [start, keep](GameServerStandIn& s, const Com::Message::C_RELATION_ADD_FRIEND& req) {
            for (const Known& k : kPlayers)
                if (req.name() == k.name) {
                    keep(k, 1);
                    Com::Message::S_RELATION_SYN_ADD reply;
                    FillRelation(*reply.add_playerrelationlist(), k, 1, 0, start);
                    s.SendMessage(kSynAdd, reply);
                    return;
                }
        });
    on.operator()<Com::Message::C_RELATION_ADD_BATCH>(
        kAddBatch, [start, keep](GameServerStandIn& s, const Com::Message::C_RELATION_ADD_BATCH& req) {
            Com::Message::S_RELATION_SYN_ADD reply;
            for (int32_t id : req.idlist())
                if (const Known* k = Find(id)) {
                    // Unknown ids are skipped one by one: a batch of 2004 and 9999 adds and
                    // reports only 2004.
                    keep(*k, 1);
                    FillRelation(*reply.add_playerrelationlist(), *k, 1, 0, start);
                }
            // With no known id in the batch nothing is sent, not even an empty reply.
            if (reply.playerrelationlist_size() > 0) s.SendMessage(kSynAdd, reply);
        });
    on.operator()<Com::Message::C_RELATION_DELETE>(
        kDelete, [relations](GameServerStandIn& s, const Com::Message::C_RELATION_DELETE& req) {
            // Only the relation of the asked type goes; the same player's other types stay. The
            // reply is sent even if nothing matched.
            std::erase_if(*relations, [&](const Relation& r) {
                return r.player->id == req.playerid() && r.type == req.type();
            });
            Com::Message::S_RELATION_DELETE reply;
            reply.set_type(req.type());
            reply.set_playerid(req.playerid());
            s.SendMessage(kDeleteReply, reply);
        });
    on.operator()<Com::Message::C_RELATION_RECOMMEND_FRIEND>(
        kRecommend, [](GameServerStandIn& s, const Com::Message::C_RELATION_RECOMMEND_FRIEND&) {
            Com::Message::S_RELATION_RECOMMEND_FRIEND reply;
            // The recommended players are picked by position, so a row inserted earlier in
            // kPlayers changes who is offered. Nothing is added to the relations.
            Fill(*reply.add_playermsglist(), kPlayers[2]);
            Fill(*reply.add_playermsglist(), kPlayers[3]);
            s.SendMessage(kRecommendReply, reply);
        });
    on.operator()<Com::Message::C_RELATION_FRIEND_SEARCH>(
        kSearch, [](GameServerStandIn& s, const Com::Message::C_RELATION_FRIEND_SEARCH& req) {
            Com::Message::S_RELATION_FRIEND_SEARCH reply;
            for (const Known& k : kPlayers)
                if (!req.playername().empty() && std::string(k.name).find(req.playername()) != std::string::npos) {
                    Fill(*reply.add_playermsg(), k);
                    // The type list runs parallel to the player list, so each player added needs
                    // one entry here.
                    reply.add_type(0);
                }
            s.SendMessage(kSearchReply, reply);
        });
    // The server's copy of the role's own line, as it reaches the receiver too.
    on.operator()<Com::Message::C_RELATION_CHAT>(kChat, [](GameServerStandIn& s, const Com::Message::C_RELATION_CHAT& req) {
        Com::Message::S_RELATION_CHAT reply;
        reply.set_content(req.content());
        reply.set_sendplayerid(kRole.id);
        reply.set_receiveplayerid(req.receiveplayerid());
        reply.set_islink(req.islink());
        Fill(*reply.mutable_playermsg(), kRole);
        reply.set_online(1);
        s.SendMessage(kChatReply, reply);
    });
    // The empty handler still matters: the wrapper records the refusal, while the relation list
    // stays unchanged and no answer goes out.
    on.operator()<Com::Message::C_REFUSE_FRIEND_APPLY>(kRefuse,
                                                       [](GameServerStandIn&, const Com::Message::C_REFUSE_FRIEND_APPLY&) {});
    on.operator()<Com::Message::C_DELETE_CONTACT>(
        kDeleteContact, [](GameServerStandIn& s, const Com::Message::C_DELETE_CONTACT& req) {
            Com::Message::S_DELETE_CONTACT reply;
            reply.set_playerid(req.playerid());
            s.SendMessage(kDeleteContactReply, reply);
        });
    // Wraps whatever query handler is installed at this moment, so one that should serve as the
    // fallback has to be installed before this.
    AnswerPlayerQueries(server);
    return record;
}

bool SocialSession::Describe(int32_t playerId, Com::Message::BasePlayerMsg& player) {
    const Known* k = Find(playerId);
    if (k) Fill(player, *k);
    return k != nullptr;
}

void SocialSession::AnswerPlayerQueries(GameServerStandIn& server) {
    // A player query about a player this server knows is answered with that player's own state
    // (the level and the online state its relation record gives); any other id keeps the answer
    // installed before.
    constexpr int32_t kSelectBase = 4013, kSelectBaseReply = 4014;
    // The earlier handler must be fetched before OnFrame installs the new one, because the lambda
    // keeps it as its fallback.
    GameServerStandIn::Script selectBefore = server.ScriptOf(kSelectBase);
    server.OnFrame(kSelectBase, [selectBefore](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_SELECT_BASE_PLAYER req;
        // A malformed query is treated like an unknown id and goes on to the earlier handler with
        // its frame untouched; if there is none, it stays unanswered.
        const Known* k = Parse(req, f) ? Find(req.playerid()) : nullptr;
        if (!k) {
            if (selectBefore) selectBefore(s, f);
            return;
        }
        Com::Message::S_SELECT_BASE_PLAYER reply;
        reply.set_from(req.from());
        Fill(*reply.mutable_playermsg(), *k);
        s.SendMessage(kSelectBaseReply, reply);
    });
}

}  // namespace peers
