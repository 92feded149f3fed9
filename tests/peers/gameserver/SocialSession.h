#pragma once
// The game server's side of the relations for the end-to-end tests and the demo. The relation
// list names friend 2002 "路人甲" (online, account "acc2002", last contact at the session's start,
// so also a recent contact) and a friend request from 2003 "过客乙". Adds, deletes and batch adds
// come back as the server's 8707/8706; the recommendation request lists 2004 and 2005; a search
// lists the known players whose name holds the text; every private line comes back as the
// server's copy 8713 from the role; a contact delete comes back as 8718; a player query (4013)
// about a known player comes back with that player's own level and online state. Every request
// on the relation ids is kept in the record, in order.
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace Com::Message {
class BasePlayerMsg;
}  // namespace Com::Message

namespace peers {

class GameServerStandIn;

class SocialSession {
public:
    static constexpr int32_t kGetList = 8701, kGetListReply = 8702, kAdd = 8703, kAddFriend = 8704, kDelete = 8705,
                             kDeleteReply = 8706, kSynAdd = 8707, kRecommend = 8708, kRecommendReply = 8709,
                             kAddBatch = 8710, kChat = 8712, kChatReply = 8713, kSearch = 8714,
                             kSearchReply = 8715, kRefuse = 8716, kDeleteContact = 8717, kDeleteContactReply = 8718;
    static constexpr int32_t kFriendId = 2002, kRequestId = 2003;
    static constexpr const char* kFriendName = "路人甲";
    static constexpr const char* kFriendAccount = "acc2002";

    struct Request {
        int32_t id = 0;
        std::string text;  // the request's text dump
    };
    struct Record {
        std::mutex lock;
        std::vector<Request> requests;
    };

    using ServerClock = std::function<int64_t()>;  // milliseconds since the epoch
    static std::shared_ptr<Record> Install(GameServerStandIn& server, ServerClock clock);
    // A player query about a player the relation records know is answered with that player's own
    // level and online state; any other id keeps the answer installed before. Install calls it; a
    // server that installs another query answer later calls it again after that one.
    static void AnswerPlayerQueries(GameServerStandIn& server);
    // A known player's base record as the relation records give it (level, career, combat
    // power...); false, and nothing filled, for another id.
    static bool Describe(int32_t playerId, Com::Message::BasePlayerMsg& player);
};

}  // namespace peers
