#include "peers/gameserver/RedPacketSession.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "peers/gameserver/GameServerStandIn.h"
#include "protocol/proto/lucky_treasury.pb.h"
#include "protocol/proto/red_packet.pb.h"

namespace peers {

namespace {

using Frame = GameServerStandIn::Frame;

// Every message that names the packet's sender is filled here, so the notice, the grab reply and
// the record show the same player.
void Sender(Com::Message::BasePlayerMsg& p) {
    p.set_playerid(RedPacketSession::kSenderId);
    p.set_name(RedPacketSession::kSender);
    p.set_level(35);
    p.set_career(2);
}

// The shares grabbed before the player's, then the player's 88.
void Grabs(Com::Message::redPacketMsg& packet, bool withOwn) {
    packet.set_packetid(RedPacketSession::kPacketKind);
    packet.set_packetnum(RedPacketSession::kLeft);
    // The list holds kShares - kLeft = 10 - 3 = 7 entries either way: 7 strangers before the
    // player's grab, or 6 strangers and the player after it. That keeps the entry count in step
    // with the fixed packetnum of 3.
    const int32_t others = RedPacketSession::kShares - RedPacketSession::kLeft - (withOwn ? 1 : 0);
    for (int32_t i = 0; i < others; ++i) {
        Com::Message::getPacketMsg* g = packet.add_getpacketlist();
        // Amounts run 10, 11, 12 and so on, so each entry can be told apart and none equals the
        // player's 88.
        g->set_getmoney(10 + i);
        g->mutable_playermsg()->set_name("抢包人" + std::to_string(i + 1));
        g->mutable_playermsg()->set_level(20 + i);
        // Careers cycle through 1, 2, 3.
        g->mutable_playermsg()->set_career(1 + i % 3);
    }
    if (withOwn) {
        Com::Message::getPacketMsg* own = packet.add_getpacketlist();
        own->set_getmoney(RedPacketSession::kMoney);
        own->mutable_playermsg()->set_name("英雄");
        own->mutable_playermsg()->set_level(20);
    }
}

}  // namespace

std::shared_ptr<RedPacketSession::Record> RedPacketSession::Install(GameServerStandIn& server,
                                                                    std::function<int64_t()> nowMs) {
    // An empty function would throw when called, so the default is filled in before any handler
    // copies the clock.
    if (!nowMs) nowMs = server.Clock();
    auto record = std::make_shared<Record>();
    auto note = [record](const Frame& f) {
        // Handlers run on the server's side while a test may read the record, so both must hold
        // this lock. The lambda owns a share of the record, which therefore lives as long as the
        // handlers do.
        std::lock_guard<std::mutex> g(record->lock);
        record->requests.push_back({f.id, f.payload});
    };
    // The announcement follows whatever answers the app request already.
    GameServerStandIn::Script before = server.ScriptOf(kGetAppTimes);
    // The flag lives on the heap so that copies of the handler share it; a captured plain bool
    // would be const here and separate in each copy.
    auto announced = std::make_shared<bool>(false);
    server.OnFrame(kGetAppTimes, [before, announced](GameServerStandIn& s, const Frame& f) {
        // There may have been no earlier script, and calling an empty one would throw.
        if (before) before(s, f);
        // The earlier script runs for every app request, but the notice goes out with the first
        // only.
        if (*announced) return;
        *announced = true;
        Com::Message::S_SEND_REDPACKET notice;
        notice.set_packetid(kPacketKind);
        notice.set_id(kPacketId);
        Sender(*notice.mutable_playermsg());
        s.SendMessage(kSendNotice, notice);
    });
    auto grabbed = std::make_shared<bool>(false);
    server.OnFrame(kShowInfo, [note, grabbed](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_SHOW_REDPACKET_INFO req;
        // A request that does not parse stays recorded but gets no reply.
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_SHOW_REDPACKET_INFO reply;
        reply.set_type(req.type());
        // Only type 4 lists the packet, under "got" or "not got" by the grabbed flag. Other types
        // get a reply that echoes the type and has both lists empty.
        if (req.type() == 4) {
            Com::Message::hongbaoInfoMsg* e = *grabbed ? reply.add_hongbaogot() : reply.add_hongbaonotgot();
            e->set_id(kPacketId);
            e->set_packetid(kPacketKind);
            e->set_boss(kSender);
        }
        s.SendMessage(kShowInfoReply, reply);
    });
    // Sending a packet is recorded and left unanswered.
    server.OnFrame(kSend, [note](GameServerStandIn&, const Frame& f) { note(f); });
    server.OnFrame(kGet, [note, grabbed](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_GET_REDPACKET req;
        // A grab of any id but 7 is recorded only and leaves the flag alone. A repeated grab of 7
        // is answered the same way again.
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size())) || req.id() != kPacketId) return;
        *grabbed = true;
        Com::Message::S_GET_REDPACKET reply;
        Grabs(*reply.mutable_redpacketinfo(), true);
        reply.set_getmoney(kMoney);
        Sender(*reply.mutable_playermsg());
        reply.set_packetallnum(kShares);
        s.SendMessage(kGetReply, reply);
    });
    // The requested id is echoed without being compared with kPacketId. Before the grab the reply
    // has 7 strangers and 0 money; after it, 6 strangers, the player's entry and 88.
    server.OnFrame(kShowSign, [note, grabbed](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_SHOW_SIGN_PACKET_INFO req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_SHOW_SIGN_PACKET_INFO reply;
        reply.set_id(req.id());
        Grabs(*reply.mutable_redpacketinfo(), *grabbed);
        Sender(*reply.mutable_playermsg());
        reply.set_allnum(kShares);
        reply.set_getmoney(*grabbed ? kMoney : 0);
        s.SendMessage(kShowSignReply, reply);
    });
    // This must come after the announcement's handler is set: it picks up the current app-times
    // script and wraps it, which puts the treasure report behind the notice.
    InstallWordsAndTreasure(server, note, nowMs);
    return record;
}

void RedPacketSession::InstallWordsAndTreasure(GameServerStandIn& server, std::function<void(const Frame&)> note,
                                               std::function<int64_t()> nowMs) {
    auto shakes = std::make_shared<int32_t>(kShakes);
    server.OnFrame(kYaoWord, [note, shakes](GameServerStandIn& s, const Frame& f) {
        note(f);
        // With kShakes = 2 the replies count 1, then 0, and stay at 0; the count never goes
        // negative.
        if (*shakes > 0) --*shakes;
        Com::Message::S_YAOWORD reply;
        reply.set_yaowordtimes(*shakes);
        reply.set_itemid(kShakenItem);
        s.SendMessage(kYaoWordReply, reply);
    });
    server.OnFrame(kCollectWord, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_COLLECT_WORD req;
        // The parse serves only as a check of the payload; the counts in the reply are constants.
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_COLLECT_WORD reply;
        Com::Message::IntIntMapMsg* e = reply.add_itemlist();
        e->set_key(kShakenItem);
        e->set_value(kTeamWordCount);
        s.SendMessage(kCollectWordReply, reply);
    });
    server.OnFrame(kDivineAwd, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::S_GET_DIVINATION_AWD reply;
        reply.set_divinationstate(1);
        s.SendMessage(kDivineAwdReply, reply);
    });
    // The clock is read on each report, not at installation, so the act ends three days after the
    // moment it is reported. At 1,700,000,000,000 ms the end is 1,700,000,000 + 3 * 86,400 =
    // 1,700,259,200 s.
    auto report = [nowMs](GameServerStandIn& s) {
        Com::Message::S_GET_PLAYER_SECRET_TREASURE reply;
        Com::Message::PlayerSecretTreasureMsg* act = reply.add_playersecrettreasure();
        act->set_id(kActId), act->set_secrettreasuretype(kActType), act->set_secrettreasureidx(1);
        act->set_starttime(kActStart);
        // The wire's end is 32-bit: an end past its last second is sent as that second, never wrapped.
        const int64_t end = nowMs() / 1000 + int64_t(kActDays) * 86400;
        act->set_endtime(int32_t(std::min<int64_t>(end, std::numeric_limits<int32_t>::max())));
        for (int32_t id = 1; id <= 7; ++id) {
            Com::Message::PlayerSecretTreasureInfoMsg* i = reply.add_playersecrettreasureinfo();
            i->set_id(id);
            i->set_secrettreasureid(id);
            // Treasure 1 carries 30, treasures 2 to 7 carry 0. The claim handler does not change
            // these values, so later reports repeat them.
            i->set_secrettreasurepar(id == 1 ? 30 : 0);
        }
        s.SendMessage(kTreasureReply, reply);
    };
    server.OnFrame(kTreasure, [note, report](GameServerStandIn& s, const Frame& f) {
        note(f);
        report(s);
    });
    // The act is also reported once after the map entry, as the server does for a role that
    // reaches the treasure's level while playing.
    GameServerStandIn::Script before = server.ScriptOf(kGetAppTimes);
    auto reported = std::make_shared<bool>(false);
    server.OnFrame(kGetAppTimes, [before, reported, report](GameServerStandIn& s, const Frame& f) {
        // This earlier script is the announcing one from Install(), which in turn calls whatever
        // was there before it.
        if (before) before(s, f);
        if (*reported) return;
        *reported = true;
        report(s);
    });
    server.OnFrame(kTreasureAwd, [note](GameServerStandIn& s, const Frame& f) {
        note(f);
        Com::Message::C_GET_PLAYER_SECRET_TREASURE_AWD req;
        if (!req.ParseFromArray(f.payload.data(), int(f.payload.size()))) return;
        Com::Message::S_GET_PLAYER_SECRET_TREASURE_AWD reply;
        // The claim's three fields are echoed with flag 1, whichever treasure is named.
        reply.set_tp(req.tp()), reply.set_id(req.id()), reply.set_type(req.type()), reply.set_flag(1);
        s.SendMessage(kTreasureAwdReply, reply);
    });
}

}  // namespace peers
