// The inbox: paging from page 1, order newest first, change notices, the receive and delete rules,
// the new-mail and deletion roads, attachment entries, and the mail requests' payloads.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "common/CorvEventFrame/KrellBase.h"
#include "common/CorvEventFrame/MsgBase.h"
#include "common/CorvEventFrame/UIBase.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "features/social/CServicesMail.h"
#include "features/social/MailData.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/UIToolTipManager.h"

namespace {

using Com::Message::MailInboxMsg;

// Records the ids of the UI messages it is registered for.
class Listener : public CorvEventFrame::KrellBase {
public:
    // The list is moved into ids_ first, so the body registers from the member; the parameter is
    // already emptied by then.
    explicit Listener(std::vector<uint16_t> ids) : ids_(std::move(ids)) { CorvEventFrame::UIBase::RegistSelf(this, ids_); }
    // Unregisters with the very list used to register, so a Listener local to a test hears nothing
    // after that test's scope ends.
    ~Listener() override { CorvEventFrame::UIBase::UnRegistSelf(this, ids_); }
    // Ids are kept in arrival order with repeats, so comparing got with a vector checks both the
    // order and the number of notices.
    void ProcessEvent(CorvEventFrame::MsgBase& msg) override { got.push_back(msg.msgId); }
    std::vector<uint16_t> got;

private:
    std::vector<uint16_t> ids_;
};

// Each test runs against process-wide state: the text lookup, the send hook, the tooltip instance
// and GameDataManager::mailData. SetUp replaces all four. TearDown puts the hook and the mail data
// back and sets the other two to null.
class MailInbox : public ::testing::Test {
protected:
    void SetUp() override {
        // A lookup yields "group.key", so expected texts such as "mail.CantDel" need no language
        // table.
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        // Must be read before the hook is replaced below, since TearDown restores this value.
        savedSend_ = h.OnClientSendRpcData;
        // The lambda captures the fixture, so it may not stay installed once the fixture is gone.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            // A request is recorded as its type name, plus its fields when it serialises to more
            // than zero bytes. Page 2 gives "C_GET_INBOX_PAGE_LIST page: 2"; a message with
            // nothing set gives the bare name.
            sent.push_back(m.GetDescriptor()->name() + (m.ByteSizeLong() ? " " + m.ShortDebugString() : ""));
        };
        tipsGo_ = engine::GameObject::Create("ToolTipsManager");
        // tips is a plain pointer; tipsGo_ holds the object that carries the component for the
        // length of the test.
        tips = tipsGo_->AddComponent<UIToolTipManager>().get();
        UIToolTipManager::SetInstance(tips);
        saved_ = GameDataManager::mailData;
        // A new MailData per test keeps one test's inbox out of the next. The fixture and
        // GameDataManager share this one instance.
        mail = std::make_shared<MailData>("", "mail");
        GameDataManager::mailData = mail;
    }
    void TearDown() override {
        GameDataManager::mailData = saved_;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        UIToolTipManager::SetInstance(nullptr);
        common::GameTexts::SetLanguage(nullptr);
    }
    // The defaults describe an unread mail (state 0). The theme is built from the id, so Mail(7,
    // ...) is titled "t7".
    static MailInboxMsg Mail(int id, int64_t time, int state = 0, const std::string& attachment = "") {
        MailInboxMsg m;
        m.set_mailinboxid(id);
        m.set_sendertime(time);
        m.set_state(state);
        m.set_attachment(attachment);
        m.set_theme("t" + std::to_string(id));
        return m;
    }
    // Plays one server reply into the handler. total is the size of the whole inbox, not of this
    // page. The page number is not set here: call setCurInboxPage(1) first to start a new inbox,
    // or let the handler's own advance stand for later pages.
    void Page(std::vector<MailInboxMsg> mails, int total) {
        Com::Message::S_GET_INBOX_PAGE_LIST msg;
        for (auto& m : mails) *msg.add_inboxpagelist() = m;
        msg.set_inboxmailnum(total);
        mail->WhenGetInboxPageList(msg);
    }
    // Follows the iteration order of mailInbox_List, so comparing the result checks the inbox
    // order as well as its contents.
    std::vector<int> Ids() const {
        std::vector<int> out;
        for (const auto& kv : mail->mailInbox_List) out.push_back(kv.first);
        return out;
    }
    // Hands over the record and leaves it empty, so each check sees just the requests made since
    // the previous call.
    std::vector<std::string> TakeSent() { return std::exchange(sent, {}); }

    std::vector<std::string> sent;
    std::shared_ptr<MailData> mail;
    UIToolTipManager* tips = nullptr;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
    std::shared_ptr<MailData> saved_;
    engine::Ref<engine::GameObject> tipsGo_;
};

TEST_F(MailInbox, PagesAreAskedInTurnAndLaterPagesAddToTheInbox) {
    Listener ui({39304, 39206});
    // An empty page 1: one page, nothing more asked, the mail page and the red dots still told.
    mail->setCurInboxPage(1);
    Page({}, 0);
    // A total of 0 would divide into no pages, but the page count does not drop below 1.
    EXPECT_EQ(mail->_maxInboxPage, 1);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(ui.got, (std::vector<uint16_t>{39304, 39206}));

    // 25 mails, 10 on page 1: three pages, 2 and 3 asked one after each reply, none after 3.
    mail->setCurInboxPage(1);
    std::vector<MailInboxMsg> first;
    for (int i = 1; i <= 10; ++i) first.push_back(Mail(i, 100 + i));
    Page(first, 25);
    // 25 mails at 10 a page fill two pages and leave 5 over, which rounds up to 3.
    EXPECT_EQ(mail->_maxInboxPage, 3);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"C_GET_INBOX_PAGE_LIST page: 2"});
    // Just two mails arrive for page 2, one of them a repeat. Page 3 is still asked, because the
    // next request follows the page count and not the number of mails held; at the end 12 are held
    // of the 25 announced.
    Page({Mail(11, 50), Mail(3, 999, 1)}, 25);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"C_GET_INBOX_PAGE_LIST page: 3"});
    Page({Mail(12, 60)}, 25);
    EXPECT_TRUE(TakeSent().empty());
    // Every page is kept; a repeated id is overwritten in place.
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(mail->GetMailById(3)->state(), 1);

    // A new page 1 starts the inbox anew.
    mail->setCurInboxPage(1);
    Page({Mail(20, 1)}, 1);
    EXPECT_EQ(Ids(), std::vector<int>{20});
}

TEST_F(MailInbox, TheListIsNewestFirstWithEqualTimesInInboxOrder) {
    mail->setCurInboxPage(1);
    // Mails 2 and 4 tie at 300, so the sort has to be stable: 2 stays ahead of 4, then 3 at 200
    // and 1 at 100.
    Page({Mail(1, 100), Mail(2, 300), Mail(3, 200), Mail(4, 300)}, 4);
    std::vector<int> order;
    for (const auto& kv : mail->GetMailList()) order.push_back(kv.first);
    EXPECT_EQ(order, (std::vector<int>{2, 4, 3, 1}));
    EXPECT_EQ(Ids(), (std::vector<int>{1, 2, 3, 4}));  // the inbox itself keeps its order
}

TEST_F(MailInbox, ChangeNoticesPatchKnownMailsOnly) {
    mail->setCurInboxPage(1);
    Page({Mail(1, 100, 0, "6,1001,5,1")}, 1);
    // Created after the page has loaded, so the notices of that load are not counted in got.
    Listener ui({39304});
    Com::Message::S_SYN_INBOX_UPDATE upd;
    // No attachment is set on this entry, yet the mail's "6,1001,5,1" is gone afterwards: the
    // patch does not keep the old attachment when the entry brings none.
    auto* u = upd.add_updaemsglist();
    u->set_mailinboxid(1);
    u->set_state(1);
    u->set_remainday(6);
    auto* unknown = upd.add_updaemsglist();
    unknown->set_mailinboxid(99);
    unknown->set_state(1);
    mail->WhenUpdateMail(upd);
    EXPECT_EQ(mail->GetMailById(1)->state(), 1);
    EXPECT_EQ(mail->GetMailById(1)->remainday(), 6);
    EXPECT_EQ(mail->GetMailById(1)->attachment(), "");
    EXPECT_EQ(mail->GetMailById(99), nullptr);
    // Two entries in one update raise a single notice.
    EXPECT_EQ(ui.got, std::vector<uint16_t>{39304});
    EXPECT_FALSE(mail->HaveUnreceive());
    EXPECT_FALSE(mail->CheckSingleRed());
}

TEST_F(MailInbox, ReceiveAndDeleteTakeOnlyTheMailsTheirRulesAllow) {
    mail->setCurInboxPage(1);
    // 1 unread bare, 2 read with attachment, 3 finished, 4 state 1 but still an attachment, 5 finished.
    Page({Mail(1, 5), Mail(2, 4, 2, "1,100"), Mail(3, 3, 1), Mail(4, 2, 1, "2,5"), Mail(5, 1, 3)}, 5);
    EXPECT_TRUE(mail->HaveUnreceive());
    mail->GetAllAttachment();
    // Mail 4 also holds an attachment, but its state of 1 keeps it out of receive-all.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"C_RECEIVE_ATTACHMENT_BY_IDS mailInboxIDs: 2"});
    mail->DelAllMails();
    // Mail 1 is unread, and 2 and 4 still hold attachments. The remaining ids, 3 and 5, travel in
    // one request.
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"C_DELETE_MAIL_BY_IDS mailInboxIDs: 3 mailInboxIDs: 5"});

    mail->DelSingleMail(1);  // unread
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(tips->lastPopTip, "mail.CantDel");
    // Emptied before the next attempt, otherwise the following check would pass on the tip left by
    // this one.
    tips->lastPopTip.clear();
    mail->DelSingleMail(2);  // attachment waiting
    EXPECT_EQ(tips->lastPopTip, "mail.CantDel");
    tips->lastPopTip.clear();
    mail->DelSingleMail(77);  // unknown: refused, nothing sent
    EXPECT_EQ(tips->lastPopTip, "mail.CantDel");
    tips->lastPopTip.clear();
    mail->GetMailAttachment(77);
    // Unlike a refused delete, a receive with nothing to take raises no tip.
    mail->GetMailAttachment(3);  // nothing to take
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(tips->lastPopTip, "");
    // Mail 3 was already named in the delete-all request above and is still found here: sending a
    // request does not remove the mail locally.
    mail->DelSingleMail(3);
    // Taking a single mail looks at its attachment and not at its state, so mail 4 is accepted
    // here although receive-all passed over it.
    mail->GetMailAttachment(4);
    EXPECT_EQ(TakeSent(), (std::vector<std::string>{"C_DELETE_MAIL_BY_IDS mailInboxIDs: 3",
                                                    "C_RECEIVE_ATTACHMENT_BY_IDS mailInboxIDs: 4"}));

    // Only mails of state 1 with attachments, or nothing at all: receive-all sends nothing.
    mail->setCurInboxPage(1);
    Page({Mail(6, 1, 1, "1,5"), Mail(7, 1, 1)}, 2);
    mail->GetAllAttachment();
    mail->setCurInboxPage(1);
    Page({}, 0);
    mail->GetAllAttachment();
    mail->DelAllMails();
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(MailInbox, NewMailAsksForPageOneAndLightsTheMainScreen) {
    Listener ui({39139, 39190, 39223});
    // Starting from page 3 makes the return to page 1 visible.
    mail->setCurInboxPage(3);
    Com::Message::S_NOTICE_HAVE_NEW_MAIL notice;
    notice.set_mailinboxid(42);
    mail->WhenGetNewMail(notice);
    EXPECT_EQ(mail->_currentInboxPage, 1);
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"C_GET_INBOX_PAGE_LIST page: 1"});
    EXPECT_EQ(ui.got, (std::vector<uint16_t>{39139, 39190, 39223}));

    mail->setCurInboxPage(2);
    mail->WhenDelInboxMailSuccess(Com::Message::S_DELETE_MAIL_BY_IDS());
    // This tip is a literal: a text from the lookup would have the "group.key" form.
    EXPECT_EQ(tips->lastPopTip, "您删除了邮件");
    EXPECT_EQ(TakeSent(), std::vector<std::string>{"C_GET_INBOX_PAGE_LIST page: 1"});
}

TEST_F(MailInbox, OneIdAndAOneElementListMakeTheSamePayload) {
    CServicesMail::SendReceiveAttachemntByIds(7);
    CServicesMail::SendReceiveAttachemntByIds(std::vector<int32_t>{7});
    CServicesMail::SendDeleteMailByIds(8);
    CServicesMail::SendDeleteMailByIds(std::vector<int32_t>{8});
    const auto s = TakeSent();
    // An ASSERT, because the lines below index up to s[3] and must not run on a shorter list.
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0], s[1]);
    EXPECT_EQ(s[2], s[3]);
}

TEST(MailAttachment, EntriesByKind) {
    struct Case {
        const char* entry;
        int id, num, bind;
    };
    // The first field is the kind and decides how the rest is read. Kinds 1, 2 and 15 carry just a
    // count, and their id comes from GetSpecialId. Kinds 6, 7 and 17 carry id, then count. Kind 6
    // alone takes the bind flag from a fourth field; the others report 1.
    const Case cases[] = {
        {"1,500", ExtensionMethods::GetSpecialId("1"), 500, 1},
        {"15,3", ExtensionMethods::GetSpecialId("15"), 3, 1},
        {"6,1001,5,0", 1001, 5, 0},
        {"6,1001,5,1", 1001, 5, 1},
        {"7,1002,3", 1002, 3, 1},
        {"17,1003,2", 1003, 2, 1},
        {"6,1001", 1001, 0, 0},  // shorter than its kind: the missing fields read as 0
        {"2", ExtensionMethods::GetSpecialId("2"), 0, 1},
        {"99,1", 0, 0, 1},  // unknown kind
        {"", 0, 0, 1},
    };
    for (const Case& c : cases) {
        const Attachment a = MailData::GetAttachment(c.entry);
        // The entry is streamed into each check so that a failure names the table row it came
        // from.
        EXPECT_EQ(a.goodsId, c.id) << c.entry;
        EXPECT_EQ(a.goodsNum, c.num) << c.entry;
        EXPECT_EQ(a.isbind, c.bind) << c.entry;
    }
}

}  // namespace
