/*
 * Registers one frame handler for each mail, flower and bottle request, and answers from an inbox
 * built once at install time. The mail handlers share a MailState through a shared pointer and
 * take its lock before they touch it. Receiving a mail pays its attachment out through BagSession
 * first, then empties the stored attachment and reports the change. That emptied attachment, with
 * a non-zero state, is what later lets the mail be deleted. The flower and bottle handlers keep no
 * state.
 */
#include "peers/gameserver/SocialSessionMail.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>

#include "peers/gameserver/BagSession.h"
#include "peers/gameserver/GameServerStandIn.h"
#include "peers/gameserver/LoginSession.h"
#include "protocol/proto/map_records.pb.h"
#include "protocol/proto/small_event.pb.h"
#include "protocol/proto/social.pb.h"

namespace peers {

namespace {

constexpr int32_t kSynPos = 2004;

// Owned jointly by the handlers that capture it, so it lives as long as they do; lock guards both
// other members.
struct MailState {
    std::mutex lock;
    // Goes true at the first position report and is not reset, so the new-mail notice goes out
    // once per Install.
    bool cued = false;
    // The order here is the paging order; erasing a mail moves the later ones forward, possibly
    // onto an earlier page.
    std::vector<Com::Message::MailInboxMsg> inbox;
};

template <class Req>
bool Parse(Req& req, const GameServerStandIn::Frame& f) {
    // False means the bytes did not decode; the handlers then return without an answer.
    return req.ParseFromArray(f.payload.data(), int(f.payload.size()));
}

// The pointer leads into the inbox vector, so it holds only while the caller keeps the lock and
// nothing is erased. Null means no mail has that id.
Com::Message::MailInboxMsg* Find(MailState& st, int32_t id) {
    for (auto& m : st.inbox)
        if (m.mailinboxid() == id) return &m;
    return nullptr;
}

// The pointers lead into the inbox, so callers hold its lock across this call. Only the fields
// that can change or matter to the list go out, not the whole mail.
void SendUpdate(GameServerStandIn& s, const std::vector<const Com::Message::MailInboxMsg*>& changed) {
    Com::Message::S_SYN_INBOX_UPDATE upd;
    for (const auto* m : changed) {
        auto* u = upd.add_updaemsglist();
        u->set_mailinboxid(m->mailinboxid());
        u->set_state(m->state());
        u->set_remainday(m->remainday());
        u->set_attachment(m->attachment());
    }
    s.SendMessage(SocialSessionMail::kInboxUpdate, upd);
}

// What an attachment carries goes to the role: items into the bag (the gain the client shows),
// gold and diamonds onto its money. Entries "kind,amount" for money (1 gold, 14 bound diamonds,
// 15 diamonds), "kind,item,count[,bound]" for items (6, 7, 8, 17). Experience (kind 2) is the
// fight session's to keep and is not moved here.
void Deliver(GameServerStandIn& s, const std::string& attachment) {
    // Entries split at ';', fields at ','. For "6,260301,5,1;1,500;2,300" the first entry puts 5
    // of item 260301 into the bag, the second credits 500 of kind 1, and the third matches neither
    // branch and is skipped.
    std::stringstream entries(attachment);
    std::string entry;
    while (std::getline(entries, entry, ';')) {
        std::vector<int64_t> f;
        std::stringstream fields(entry);
        std::string field;
        while (std::getline(fields, field, ',')) f.push_back(std::atoll(field.c_str()));
        // The size tests come first so that the field reads stay in range; an empty entry has no
        // fields and falls through. Text that is no number becomes 0 through atoll, which the
        // amount and count tests reject.
        if (f.size() >= 2 && (f[0] == BagSession::kKeyGold || f[0] == BagSession::kKeyBound ||
                              f[0] == BagSession::kKeyDiamonds) && f[1] > 0)
            BagSession::Credit(s, int32_t(f[0]), f[1]);
        else if (f.size() >= 3 && (f[0] == 6 || f[0] == 7 || f[0] == 8 || f[0] == 17) && f[2] > 0)
            BagSession::Receive(s, int32_t(f[1]), int32_t(f[2]), 0);
    }
}

}  // namespace

void SocialSessionMail::Install(GameServerStandIn& server, ServerClock clock) {
    auto st = std::make_shared<MailState>();
    // The clock gives milliseconds while the send time is in seconds. It is read once, so a mail
    // with agoSeconds 3600 stays stamped one hour before the install.
    const int64_t nowS = clock() / 1000;
    for (const Mail& m : kInbox) {
        Com::Message::MailInboxMsg msg;
        msg.set_mailinboxid(m.id);
        msg.set_sendername(m.sender);
        msg.set_receiverid(int32_t(LoginSession::kPlayerId));
        msg.set_theme(m.theme);
        msg.set_content(m.content);
        msg.set_attachment(m.attachment);
        msg.set_state(m.state);
        msg.set_remainday(7);
        msg.set_sendertime(nowS - m.agoSeconds);
        st->inbox.push_back(msg);
    }
    // The world session counts the position reports too: it keeps running first.
    GameServerStandIn::Script before = server.ScriptOf(kSynPos);
    // The script registered earlier is fetched before this one is set and is called on every
    // report, also after the cue; it can be empty, hence the test.
    server.OnFrame(kSynPos, [st, before](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        if (before) before(s, f);
        {
            // Testing and setting the flag under one lock lets a single report win; the scope ends
            // before the notice is sent.
            std::lock_guard<std::mutex> g(st->lock);
            if (st->cued) return;
            st->cued = true;
        }
        Com::Message::S_NOTICE_HAVE_NEW_MAIL notice;
        notice.set_mailinboxid(kInbox[1].id);
        s.SendMessage(kNewMail, notice);
    });
    server.OnFrame(kGetPage, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_GET_INBOX_PAGE_LIST req;
        if (!Parse(req, f)) return;
        Com::Message::S_GET_INBOX_PAGE_LIST reply;
        std::lock_guard<std::mutex> g(st->lock);
        // Pages count from 1; a page of zero or below is read as the first.
        const int page = std::max(1, req.page());
        // With three mails and pages of two, page 2 covers indexes 2 and 3 and stops after index
        // 2. A page past the end gives an empty list, still with the full mail count.
        for (size_t i = size_t(page - 1) * kPageSize; i < st->inbox.size() && i < size_t(page) * kPageSize; ++i)
            *reply.add_inboxpagelist() = st->inbox[i];
        reply.set_inboxmailnum(int32_t(st->inbox.size()));
        s.SendMessage(kPageReply, reply);
    });
    server.OnFrame(kReadMail, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_READ_INBOX_MAIL req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        Com::Message::MailInboxMsg* m = Find(*st, req.mailinboxid());
        if (!m) return;
        // Only an unread mail changes state, but the update goes out on a repeated read too.
        if (m->state() == 0) m->set_state(1);
        SendUpdate(s, {m});
    });
    server.OnFrame(kReceive, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_RECEIVE_ATTACHMENT_BY_IDS req;
        if (!Parse(req, f)) return;
        std::lock_guard<std::mutex> g(st->lock);
        std::vector<const Com::Message::MailInboxMsg*> changed;
        for (int32_t id : req.mailinboxids())
            if (Com::Message::MailInboxMsg* m = Find(*st, id)) {
                if (m->attachment().empty()) continue;  // nothing left to take
                // The delivery reads the stored attachment by reference, so it has to run before
                // the text is cleared.
                Deliver(s, m->attachment());
                // Clearing it keeps a second request, or the same id twice in one request, from
                // paying out again.
                m->set_attachment("");
                m->set_state(1);
                changed.push_back(m);
            }
        if (!changed.empty()) SendUpdate(s, changed);
    });
    server.OnFrame(kDelete, [st](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_DELETE_MAIL_BY_IDS req;
        if (!Parse(req, f)) return;
        int32_t removed = 0;
        {
            std::lock_guard<std::mutex> g(st->lock);
            for (int32_t id : req.mailinboxids()) {
                // A mail goes only when it has been read and carries nothing. At the start that
                // holds for mail 1 alone; mail 3 must be read first and mail 2 received.
                auto it = std::find_if(st->inbox.begin(), st->inbox.end(), [id](const auto& m) {
                    return m.mailinboxid() == id && m.state() != 0 && m.attachment().empty();
                });
                if (it == st->inbox.end()) continue;
                // The erase invalidates the iterator, so each id searches afresh; a repeated id
                // finds nothing the second time.
                st->inbox.erase(it);
                ++removed;
            }
        }
        Com::Message::S_DELETE_MAIL_BY_IDS reply;
        // One removed mail is enough for result 1, even if other ids were skipped; with none
        // removed the reply still goes out, with 0.
        reply.set_result(removed > 0 ? 1 : 0);
        s.SendMessage(kDeleteReply, reply);
    });
    // A gift: intimacy +10 per flower from 100, charm +2 per flower.
    server.OnFrame(kGiveFlowers, [](GameServerStandIn& s, const GameServerStandIn::Frame& f) {
        Com::Message::C_RELATION_LOVE req;
        if (!Parse(req, f)) return;
        Com::Message::S_RELATION_LOVE reply;
        reply.set_playerid(int32_t(LoginSession::kPlayerId));
        reply.set_targetid(req.targetid());
        reply.set_totalnum(req.totalnum());
        reply.set_itemid(req.itemid());
        reply.set_loveadd(10 * req.totalnum());
        reply.set_charmadd(2 * req.totalnum());
        // Three flowers give 30 added and 130 in total, and 6 charm added for 56. The totals start
        // from the same base for each gift, so gifts do not add up.
        reply.set_love(100 + 10 * req.totalnum());
        reply.set_charm(50 + 2 * req.totalnum());
        s.SendMessage(kGiveFlowersReply, reply);
    });
    // The bottle: two items, 300 experience and a lucky item.
    server.OnFrame(kOpenFloater, [](GameServerStandIn& s, const GameServerStandIn::Frame&) {
        Com::Message::S_OPEN_FLOATER reply;
        auto add = [](auto* list, int32_t k, int32_t v) {
            Com::Message::IntIntMapMsg* p = list->Add();
            p->set_key(k);
            p->set_value(v);
        };
        add(reply.mutable_itemlist(), 1001, 2);
        add(reply.mutable_itemlist(), 260301, 5);
        reply.set_exp(300);
        add(reply.mutable_luckyitemlist(), 260302, 1);
        s.SendMessage(kOpenFloaterReply, reply);
    });
}

}  // namespace peers
