/*
 * Plays the chat server without keeping any state: a line the role sends comes back as the
 * server's copy, and a line starting with '#' is taken as a cue that makes the server push
 * prepared messages instead. SendCue picks those messages by the exact cue text and builds them
 * with FriendLine and QuestionEvent. Bubble changes and base player queries are answered straight
 * from the request and fixed values.
 */
#include "peers/gameserver/SocialSessionChat.h"

#include <string>

#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/player.pb.h"
#include "protocol/proto/player_records.pb.h"
#include "protocol/proto/social.pb.h"

namespace peers {

namespace {

// Chat types of the prepared lines; an echoed line keeps the type it was sent with.
constexpr int32_t kWorld = 1, kClan = 2, kHorn = 4;
// The login session's role name.
constexpr const char* kRoleName = "英雄";
// Event kinds of the quiz, carried in the sender type field of a clan line.
constexpr int32_t kQuestionOpen = 900, kQuestionEnd = 901, kQuestionSettled = 902;

template <class Req>
bool Parse(Req& req, const GameServerStandIn::Frame& f) {
    return req.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// A line spoken by the friend. Level 35, career 2, gender 1 and camp 1 are the values the base
// player query below also gives, so change them together.
Com::Message::S_SEND_CHAT FriendLine(int32_t type, const std::string& text) {
    Com::Message::S_SEND_CHAT line;
    line.set_chattype(type);
    line.set_content(text);
    line.set_sendplayerid(SocialSessionChat::kFriendId);
    line.set_playername(SocialSessionChat::kFriendName);
    line.set_playerlevel(35);
    line.set_carr(2);
    line.set_sex(1);
    line.set_camp(1);
    line.set_viplevel(3);
    return line;
}

// A quiz event travels as an ordinary clan chat message with its fields reused: the sender type
// holds the event kind and the camp holds the deadline, which is 0 for events without one.
Com::Message::S_SEND_CHAT QuestionEvent(int32_t kind, int32_t id, int32_t param, const std::string& name,
                                        const std::string& content, int32_t deadline) {
    Com::Message::S_SEND_CHAT e;
    e.set_chattype(kClan);
    e.set_sendplayertype(kind);
    e.set_messageid(id);
    e.set_messageparam(param);
    e.set_playername(name);
    e.set_content(content);
    e.set_camp(deadline);
    return e;
}

// The cue must match in full. An unknown one, such as "#" alone, sends nothing, and the caller
// does not echo it either.
void SendCue(GameServerStandIn& s, const std::string& cue) {
    if (cue == "#lines") {
        s.SendMessage(SocialSessionChat::kSendChatReply, FriendLine(kWorld, "大家晚上好"));
        s.SendMessage(SocialSessionChat::kSendChatReply, FriendLine(kWorld, "有人组队吗@ef001"));
        s.SendMessage(SocialSessionChat::kSendChatReply, FriendLine(kClan, "军团集合"));
    } else if (cue == "#notice") {
        Com::Message::S_WORLD_NOTICE_INFO notice;
        notice.set_id(103);
        // The notice data is positional: the first entry joins the friend's id and name with a
        // comma, the second is a bare number as text.
        notice.add_noticedata(std::to_string(SocialSessionChat::kFriendId) + "," + SocialSessionChat::kFriendName);
        notice.add_noticedata("2001");
        s.SendMessage(SocialSessionChat::kWorldNotice, notice);
    } else if (cue == "#links") {
        // Lines that carry text links: a world line whose link would leave the instance, a guild
        // line with a walk link to (45, 45) on map 1, and the world notice 103 with its links.
        s.SendMessage(SocialSessionChat::kSendChatReply, FriendLine(kWorld, "[url=LeaveCopyMap]离开副本[/url]"));
        // The link holds the map and then the position in finer units, 25 to a cell: 1125 / 25 =
        // 45.
        s.SendMessage(SocialSessionChat::kSendChatReply,
                      FriendLine(kClan, "[url=MoveToPos_1_1125_1125]来这里集合[/url]"));
        // Reuses the notice cue, which calls no further cue, so the recursion ends after one step.
        SendCue(s, "#notice");
    } else if (cue == "#horn") {
        Com::Message::S_SEND_CHAT horn = FriendLine(kHorn, SocialSessionChat::kHornText);
        // The horn's style travels in the chat id, which FriendLine leaves unset, so it is added
        // before sending.
        horn.set_chatid(SocialSessionChat::kHornStyle);
        s.SendMessage(SocialSessionChat::kSendChatReply, horn);
    } else if (cue == "#memes") {
        // Emoji set 1 for good (end time 0).
        Com::Message::S_ACTIVE_MEMES memes;
        memes.set_id(SocialSessionChat::kMemesSet);
        memes.set_endtime(0);
        s.SendMessage(SocialSessionChat::kActiveMemes, memes);
    } else if (cue == "#quiz") {
        // NowMs gives milliseconds, while the quiz deadline is worked out in seconds.
        const int64_t now = s.NowMs() / 1000;
        // The order tells the story of one quiz: question 1 opens with a deadline, is settled for
        // the friend, and then the whole quiz ends under id 0.
        s.SendMessage(SocialSessionChat::kSendChatReply,
                      QuestionEvent(kQuestionOpen, 1, 1, "", "", ProtocolEnd(now, now + SocialSessionChat::kQuizSeconds)));
        s.SendMessage(SocialSessionChat::kSendChatReply,
                      QuestionEvent(kQuestionSettled, 1, 10, SocialSessionChat::kFriendName, "", 0));
        s.SendMessage(SocialSessionChat::kSendChatReply,
                      QuestionEvent(kQuestionEnd, 0, 1, SocialSessionChat::kFriendName, "龙门,飞虎", 0));
    }
}

}  // namespace

void SocialSessionChat::Install(GameServerStandIn& server) {
    server.OnFrame(kSendChat, [](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_SEND_CHAT req;
        if (!Parse(req, f)) return;
        // The empty check has to come first, since only then is there a first character to look
        // at. A cue is handled on any chat type and is not echoed.
        if (!req.content().empty() && req.content()[0] == '#') {
            SendCue(s, req.content());
            return;
        }
        Com::Message::S_SEND_CHAT line;
        line.set_chattype(req.chattype());
        line.set_content(req.content());
        // The sender is always the login session's role at a fixed level 30; the request supplies
        // the type, text, receiver and link fields, which return unchanged.
        line.set_sendplayerid(int32_t(LoginSession::kPlayerId));
        line.set_playername(kRoleName);
        line.set_receiveplayerid(req.receiveplayerid());
        line.set_islink(req.islink());
        line.set_chatid(req.chatid());
        line.set_crosschat(req.crosschat());
        line.set_playerlevel(30);
        s.SendMessage(kSendChatReply, line);
    });
    server.OnFrame(kBubbleWear, [](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_BUBBLE_WEAR req;
        if (!Parse(req, f)) return;
        Com::Message::S_BUBBLE_WEAR reply;
        // The requested id goes into the reply twice, as the bubble id and as the key of the
        // single map entry, so the two agree.
        reply.set_bubbleid(req.prebubbleid());
        Com::Message::IntIntMapMsg* valid = reply.add_bubblemsg();
        valid->set_key(req.prebubbleid());
        valid->set_value(-1);
        s.SendMessage(kBubbleWearReply, reply);
    });
    server.OnFrame(kSelectBase, [](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_SELECT_BASE_PLAYER req;
        if (!Parse(req, f)) return;
        Com::Message::S_SELECT_BASE_PLAYER reply;
        reply.set_from(req.from());
        Com::Message::BasePlayerMsg* p = reply.mutable_playermsg();
        p->set_playerid(req.playerid());
        // Any id gets an answer, with a name made from it: 3000 becomes "玩家3000". Only the friend
        // has a name of its own; the remaining values are the same for everyone.
        p->set_name(req.playerid() == kFriendId ? kFriendName : "玩家" + std::to_string(req.playerid()));
        p->set_level(35);
        p->set_career(2);
        p->set_camp(1);
        p->set_gender(1);
        p->set_hp(800);
        p->set_maxhp(1000);
        p->set_online(1);
        p->set_mapid(LoginSession::kMapId);
        s.SendMessage(kSelectBaseReply, reply);
    });
}

}  // namespace peers
