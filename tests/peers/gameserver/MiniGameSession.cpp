/*
 * Plays the server for three mini-games: fishing, a dice board and a guild quiz. Each handler
 * stores the raw request in the shared record first, then parses it where it needs the fields, and
 * answers with fixed or computed values. Only the dice board carries progress from one request to
 * the next; fishing and quiz replies depend on the request and the clock. The fishing event is
 * pushed separately, when the caller asks for it.
 */
#include "peers/gameserver/MiniGameSession.h"

#include <utility>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/guild_welfare.pb.h"
#include "protocol/proto/hunt_roll.pb.h"
#include "protocol/proto/small_event.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

template <class M>
bool Parse(M& msg, const Frame& f) {
    // False for bytes that don't parse; the handlers then return without a reply, though the
    // request is already recorded.
    return msg.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The dice board's progress, shared by the info, throw and claim handlers through one pointer.
// Each Install makes a new one, so a session starts on cell 1 with nothing claimed.
struct Board {
    std::mutex lock;
    int32_t pos = 1, left = MiniGameSession::kBoughtThrows;
    std::vector<int32_t> claimed;
};

}  // namespace

std::shared_ptr<MiniGameSession::Record> MiniGameSession::Install(GameServerStandIn& server, ServerClock clock) {
    auto record = std::make_shared<Record>();
    auto board = std::make_shared<Board>();
    auto keep = [record](const Frame& f) {
        // The caller of Install holds the same record, so whoever reads the requests while the
        // server runs must take this lock too.
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    server.OnFrame(kDoFishing, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_DO_FISHING req;
        if (!Parse(req, f)) return;
        Com::Message::S_DO_FISHING reply;
        reply.set_fishing(req.fishing());
        reply.set_fighterid(LoginSession::kFighterId);
        // Only value 2 is a catch and carries reward rows; other values are echoed back without
        // them.
        if (req.fishing() == 2) {
            reply.set_rewardid(kCatchReward);
            reply.set_doublerewardid(kCatchDouble);
        }
        s.SendMessage(kDoFishingReply, reply);
    });
    server.OnFrame(kFishEventAwd, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_GET_FISH_EVENT_AWD req;
        if (!Parse(req, f)) return;
        Com::Message::S_GET_FISH_EVENT_AWD reply;
        reply.set_fisheventid(req.fisheventid());
        s.SendMessage(kFishEventAwdReply, reply);
    });
    // Fills the reply from the board without locking, so the caller must already hold the board's
    // lock.
    const auto state = [board](Com::Message::S_SHOW_DRAGON_HUNT_INFO& info, int32_t type) {
        info.set_type(type);
        info.set_pos(board->pos);
        info.set_dragoncnt(board->left);
        info.set_dragongroup(kDragonGroup);
        for (int32_t id : board->claimed) info.add_groupawd(id);
    };
    server.OnFrame(kDragonInfo, [keep, board, state](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_SHOW_DRAGON_HUNT_INFO req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(board->lock);
        // The purchase is added before the reply is filled, so the count sent includes it: 3
        // throws left and a purchase of 2 give 5.
        if (req.type() == 2) board->left += req.cnt();
        Com::Message::S_SHOW_DRAGON_HUNT_INFO reply;
        state(reply, req.type() == 2 ? 2 : 1);
        s.SendMessage(kDragonInfoReply, reply);
    });
    server.OnFrame(kDragonStart, [keep, board](GameServerStandIn& s, const Frame& f) {
        keep(f);
        std::lock_guard<std::mutex> g(board->lock);
        // Three throws walk from cell 1 to 4, 7 and 10. A further one leaves the cell at 10 and
        // the count at 0 but is still answered.
        if (board->left > 0) {
            --board->left;
            board->pos += kThrow;
        }
        Com::Message::S_START_DRAGON_HUNT reply;
        reply.set_pos(board->pos);
        reply.set_dragoncnt(board->left);
        reply.set_randomnum(kThrow);
        reply.set_dragongroup(kDragonGroup);
        s.SendMessage(kDragonStartReply, reply);
    });
    server.OnFrame(kDragonReward, [keep, board](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_GET_DRAGON_REWARD req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(board->lock);
        // Group and level are packed into one id: group 1 level 1 gives 11, the form kDragonGroup
        // uses. Ids stay distinct while levels are 0 to 9.
        board->claimed.push_back(req.groupid() * 10 + req.grouplevel());
        Com::Message::S_GET_DRAGON_REWARD reply;
        for (int32_t id : board->claimed) reply.add_groupawd(id);
        s.SendMessage(kDragonRewardReply, reply);
    });
    server.OnFrame(kQuestion, [keep, clock](GameServerStandIn& s, const Frame& f) {
        keep(f);
        const int32_t now = int32_t(clock() / 1000);
        Com::Message::S_GET_GUILD_QUESTION reply;
        // Listed out of order: the client orders them by start.
        const int32_t start = now - kQuestionLead;
        auto* second = reply.add_questionmsgmap();
        second->set_id(1);
        second->set_anid(kSecondQuestion);
        // The second question starts the moment the first ends. With the clock at 1000 s and a
        // lead of 0, the first runs from 1000 to 1025 and this one from 1025 to 1050. Each request
        // places both anew from the current time.
        second->set_starttm(start + kQuestionLength);
        second->set_endtm(start + 2 * kQuestionLength);
        auto* first = reply.add_questionmsgmap();
        first->set_id(0);
        first->set_anid(kFirstQuestion);
        first->set_starttm(start);
        first->set_endtm(start + kQuestionLength);
        s.SendMessage(kQuestionReply, reply);
    });
    server.OnFrame(kQuestionRank, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::S_RANK_QUESTION_ANSWER reply;
        auto* row = reply.add_ranklist();
        // The single row is the player's own, with the same 10 points as the reply's total below.
        row->set_playerid(int32_t(LoginSession::kPlayerId));
        row->set_name("英雄");
        row->set_pt(10);
        reply.set_playerrank(0);
        reply.set_awdflag(1);
        reply.set_pt(10);
        s.SendMessage(kQuestionRankReply, reply);
    });
    server.OnFrame(kGiveAnswer, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_GIVE_QUESTION_ANSWER req;
        if (!Parse(req, f)) return;
        Com::Message::S_GIVE_QUESTION_ANSWER reply;
        reply.set_anid(req.anid());
        // Only choice 1 on the first question is right; any answer to the second counts as wrong.
        reply.set_succ(req.anid() == kFirstQuestion && req.choice() == 1 ? 1 : 0);
        // A right answer gives 20 points and a wrong one 10, the total the rank list shows.
        // Nothing is added up, so repeating an answer gives the same number.
        reply.set_pt(reply.succ() ? 20 : 10);
        s.SendMessage(kGiveAnswerReply, reply);
    });
    server.OnFrame(kQuestionAwd, [keep](GameServerStandIn& s, const Frame& f) {
        keep(f);
        Com::Message::C_QUESTION_ANSWER_AWD req;
        if (!Parse(req, f)) return;
        Com::Message::S_QUESTION_ANSWER_AWD reply;
        reply.set_type(req.type());
        reply.set_succ(1);
        s.SendMessage(kQuestionAwdReply, reply);
    });
    return record;
}

// Sends the event unprompted and records nothing; the player's choice comes back later as a
// kFishEventAwd request, handled above.
void MiniGameSession::PushFishEvent(GameServerStandIn& server, int32_t eventId) {
    Com::Message::S_FISHING_EVENT msg;
    msg.set_fisheventid(eventId);
    server.SendMessage(kFishEvent, msg);
}

}  // namespace peers
