// The mail page of the social panel from its template: every bound path, the rows newest first, the
// empty inbox, the selected mail's text, date and cells, and the rows' days-ago text and looks.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <google/protobuf/message.h>

#include "../config_tables/TableFixture.h"
#include "common/DateTime.h"
#include "common/GameTexts.h"
#include "common/TimerManager.h"
#include "core/data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/RuntimeFixture.h"
#include "engine/object/Transform.h"
#include "engine/template/Template.h"
#include "features/social/MailData.h"
#include "features/social/panels/MailItem.h"
#include "features/social/panels/SocialMailPage.h"
#include "items/GuiBagItem.h"
#include "net/ClientHandler.h"
#include "net/NetworkManager.h"
#include "ui/UIToolTipManager.h"
#include "uikit/UIButton.h"
#include "uikit/UIGrid.h"
#include "uikit/UILabel.h"
#include "uikit/UIScrollView.h"
#include "uikit/UISprite.h"

namespace {

using engine::Ref;

// Paths are taken from CORV_SOURCE_DIR, or from the working directory when the variable is unset,
// so without it the tests must be started at the source root.
std::filesystem::path Source(const char* rel) {
    const char* src = std::getenv("CORV_SOURCE_DIR");
    return std::filesystem::path(src ? src : ".") / rel;
}

// Adds a mail inbox, a recording send hook and a fixed clock to the stored tables of the base
// fixture. The globals replaced in SetUp are restored or cleared in TearDown.
class MailPage : public config_tables_test::StoredTables {
protected:
    void SetUp() override {
        // The base goes first here and last in TearDown, so the tables are there for as long as
        // this fixture's own setup is in place.
        StoredTables::SetUp();
        common::GameTexts::SetLanguage(
            [](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
        NetSocket::ClientHandler::InitMsgIdMaps();
        auto& h = NetSocket::NetworkManager::ClientHandle();
        savedSend_ = h.OnClientSendRpcData;
        // Captures the fixture, so TearDown has to put the saved hook back before the fixture is
        // destroyed.
        h.OnClientSendRpcData = [this](const google::protobuf::Message& m) {
            sent.push_back(m.GetDescriptor()->name() + (m.ByteSizeLong() ? " " + m.ShortDebugString() : ""));
        };
        tipsGo_ = engine::GameObject::Create("ToolTipsManager");
        UIToolTipManager::SetInstance(tipsGo_->AddComponent<UIToolTipManager>().get());
        saved_ = GameDataManager::mailData;
        mail = std::make_shared<MailData>("", "mail");
        GameDataManager::mailData = mail;
        // The timer takes milliseconds, while kNow and the mails' sender times are in seconds.
        TimerManager::Main().SetServerTime(kNow * 1000);
    }
    void TearDown() override {
        GameDataManager::mailData = saved_;
        NetSocket::NetworkManager::ClientHandle().OnClientSendRpcData = savedSend_;
        UIToolTipManager::SetInstance(nullptr);
        common::GameTexts::SetLanguage(nullptr);
        StoredTables::TearDown();
    }
    // Builds the panel as the game shows it: the panel is activated, a frame runs, then the mail
    // tab is switched on and another frame runs before a test looks at the page. It has to return
    // void, because the ASSERT macros leave with a plain return.
    void Open() {
        auto t = engine::Template::Load(Source("src/features/social/ui/Pad_SocialInfo.json"));
        ASSERT_TRUE(t);
        go = t->Instantiate();
        go->SetActive(true);
        Ref<engine::Transform> host = go->transform()->Find("MailPage");
        ASSERT_TRUE(host);
        rt.Frames(1);
        host->gameObject()->SetActive(true);  // the mail tab
        page = host->gameObject()->GetComponent<SocialMailPage>();
        ASSERT_TRUE(page);
        rt.Frames(1);
    }
    // Delivers the whole inbox as one page: the total equals the number of mails given. The page
    // number is set to 1 beforehand so that the handler starts the inbox anew and does not add to
    // the previous one.
    void Inbox(std::vector<Com::Message::MailInboxMsg> mails) {
        Com::Message::S_GET_INBOX_PAGE_LIST msg;
        for (auto& m : mails) *msg.add_inboxpagelist() = m;
        msg.set_inboxmailnum(int(mails.size()));
        mail->setCurInboxPage(1);
        mail->WhenGetInboxPageList(msg);
    }
    static Com::Message::MailInboxMsg Mail(int id, int64_t time, int state, const std::string& att) {
        Com::Message::MailInboxMsg m;
        m.set_mailinboxid(id);
        m.set_sendertime(time);
        m.set_state(state);
        m.set_attachment(att);
        m.set_theme("title" + std::to_string(id));
        m.set_sendername("sender" + std::to_string(id));
        m.set_content("body" + std::to_string(id));
        return m;
    }
    // MailList is a pool whose unused rows are inactive, so its size says nothing about the inbox.
    // The active rows are returned in pool order, which is the order the tests compare.
    std::vector<Ref<MailItem>> Shown() const {
        std::vector<Ref<MailItem>> out;
        for (const auto& r : page->MailList)
            if (r && r->gameObject()->activeSelf()) out.push_back(r);
        return out;
    }
    static std::string Text(const Ref<UILabel>& l) { return l ? l->text() : "<none>"; }

    static constexpr int64_t kNow = 1709600000;  // early March 2024
    // Declared ahead of go and page, so the runtime is built before these references and destroyed
    // after them.
    engine::testing::RuntimeFixture rt;
    std::shared_ptr<MailData> mail;
    std::vector<std::string> sent;
    Ref<engine::GameObject> go;
    Ref<SocialMailPage> page;

private:
    std::function<void(const google::protobuf::Message&)> savedSend_;
    std::shared_ptr<MailData> saved_;
    Ref<engine::GameObject> tipsGo_;
};

TEST_F(MailPage, TheTemplateBindsEveryPathThePageAndItsRowsRead) {
    Open();
    EXPECT_TRUE(page->MailGrid && page->MailItemTemp && page->MailScroll && page->MailListRoot && page->NoMailHint &&
                page->MailRed && page->SelectMarker && page->MailInfo && page->MailText && page->TextScroll &&
                page->MailSender && page->MailDate && page->AwardGrid && page->AwardTemp && page->GetRewardBtn &&
                page->GetRewardLab && page->DeleteBtn && page->BatchGetBtn && page->BatchDeleteBtn);
    // The row and the cell are checked on the page's own template objects, so no mail is needed to
    // test their bindings.
    Ref<MailItem> row = page->MailItemTemp->GetComponent<MailItem>();
    ASSERT_TRUE(row);
    EXPECT_TRUE(row->Icon && row->Title && row->LeftTime && row->RedPoint && row->Sender && row->Bg);
    Ref<GuiBagItem> cell = page->AwardTemp->GetComponent<GuiBagItem>();
    ASSERT_TRUE(cell);
    EXPECT_TRUE(cell->CountLabel);
}

TEST_F(MailPage, AnEmptyInboxShowsTheHintAndClearsTheDot) {
    Open();
    Inbox({});
    EXPECT_FALSE(page->MailListRoot->activeSelf());
    EXPECT_TRUE(page->NoMailHint->activeSelf());
    EXPECT_FALSE(page->MailRed->activeSelf());
    // No other mail dot of the panel shows beside the tab's.
    std::vector<std::string> dots;
    // A std::function because the lambda calls itself by name. It goes down through inactive
    // children too, but records just the dots that are active in the hierarchy; the paths are kept
    // for the failure message.
    std::function<void(const Ref<engine::Transform>&, const std::string&)> walk =
        [&](const Ref<engine::Transform>& t, const std::string& path) {
            for (int i = 0; i < t->childCount(); ++i) {
                Ref<engine::Transform> c = t->GetChild(i);
                const std::string here = path + "/" + c->gameObject()->name();
                if (c->gameObject()->name() == "MailRed" && c->gameObject()->activeInHierarchy()) dots.push_back(here);
                walk(c, here);
            }
        };
    walk(go->transform(), "");
    EXPECT_TRUE(dots.empty()) << testing::PrintToString(dots);
    EXPECT_FALSE(page->MailInfo->activeSelf());  // the right side stays as it was
    // The rows are pooled up front: even with no mail the list has its full kPoolSize entries.
    EXPECT_EQ(page->MailList.size(), size_t(SocialMailPage::kPoolSize));
}

TEST_F(MailPage, RowsAreNewestFirstAndATapShowsTheMailAndReadsItOnce) {
    Open();
    // The sender times are chosen around the one-day limit: mail 1 is exactly 86,400 s old, mail 3
    // one second less, mail 2 ten seconds. Newest first gives 2, 3, 1.
    Inbox({Mail(1, kNow - 86400, 1, ""), Mail(2, kNow - 10, 0, "6,1001,5,1;2,300"), Mail(3, kNow - 86399, 1, "")});
    const auto rows = Shown();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Text(rows[0]->Title), "title2");
    EXPECT_EQ(Text(rows[1]->Title), "title3");
    EXPECT_EQ(Text(rows[2]->Title), "title1");
    // A day is counted as a full 24 hours since sending, not by calendar date.
    EXPECT_EQ(Text(rows[1]->LeftTime), "social.today");  // 86,399 s ago
    EXPECT_EQ(Text(rows[2]->LeftTime), "1social.todaybefore");  // 86,400 s ago
    // Finished row against a waiting one.
    EXPECT_EQ(rows[2]->Bg->spriteName(), "侧标签_灰化");
    EXPECT_FALSE(rows[2]->RedPoint->activeSelf());
    EXPECT_EQ(rows[0]->Bg->spriteName(), "侧标签_未选中");
    EXPECT_TRUE(rows[0]->RedPoint->activeSelf());
    EXPECT_TRUE(page->MailRed->activeSelf());

    // Drops whatever opening and filling the page sent, so that just the taps are measured.
    sent.clear();
    rows[0]->OnClickMail();
    // No server update arrives between the taps, so the client itself has to remember that the
    // read request went out.
    rows[0]->OnClickMail();
    EXPECT_EQ(sent, std::vector<std::string>{"C_READ_INBOX_MAIL mailInboxID: 2"});
    EXPECT_EQ(page->CurSelectMail(), rows[0].get());
    EXPECT_TRUE(page->MailInfo->activeSelf());
    EXPECT_EQ(Text(page->MailText), "[407FDC]body2");
    EXPECT_EQ(Text(page->MailSender), "mail.Sendersender2");
    // Two cells: the bound item with 5, the kind-2 reward with 300.
    Ref<engine::Transform> cells = page->AwardGrid->gameObject()->transform();
    // The attachment "6,1001,5,1;2,300" splits at the semicolon into two entries, one cell each.
    // The count is asserted first because the children are indexed below.
    ASSERT_EQ(cells->childCount(), 2);
    auto c0 = cells->GetChild(0)->gameObject()->GetComponent<GuiBagItem>();
    auto c1 = cells->GetChild(1)->gameObject()->GetComponent<GuiBagItem>();
    EXPECT_TRUE(c0->gameObject()->activeSelf() && c1->gameObject()->activeSelf());
    EXPECT_TRUE(c0->IsLock);
    // MailData::GetAttachment reports isbind 1 for kind 2 as well, yet this cell is unlocked:
    // IsLock is not a plain copy of isbind.
    EXPECT_FALSE(c1->IsLock);
    EXPECT_EQ(Text(c0->CountLabel), "5");
    EXPECT_EQ(Text(c1->CountLabel), "300");

    // Receive takes the selected mail; delete refuses it while the attachment waits.
    sent.clear();
    page->OnClickGetReward();
    page->OnClickDeleteMail();
    // One request for two clicks: the delete ends in the tip checked next and sends nothing.
    EXPECT_EQ(sent, std::vector<std::string>{"C_RECEIVE_ATTACHMENT_BY_IDS mailInboxIDs: 2"});
    EXPECT_EQ(UIToolTipManager::Instance()->lastPopTip, "mail.CantDel");

    // The update clears the attachment: the button greys on the next show, the count-0 cell hides.
    Com::Message::S_SYN_INBOX_UPDATE upd;
    // The entry carries state 1 and no attachment, which is how a received mail comes back.
    auto* u = upd.add_updaemsglist();
    u->set_mailinboxid(2);
    u->set_state(1);
    mail->WhenUpdateMail(upd);
    // The selection survives the update, so the same mail's text is still on show.
    EXPECT_EQ(Text(page->MailText), "[407FDC]body2");
    EXPECT_FALSE(cells->GetChild(0)->gameObject()->activeSelf());
    sent.clear();
    // The click handler is called directly, so it is the handler itself that declines to send once
    // nothing is left to take.
    page->OnClickGetReward();
    EXPECT_TRUE(sent.empty());
}

// Behind the Friend tab the mail page hears nothing itself: the panel hands the inbox on, so the
// mail tab's dot follows new mail and a tap's selection is kept for when the tab shows.
TEST_F(MailPage, BehindTheFriendTabTheDotAndTheSelectionStayCurrent) {
    Open();
    // Hidden after Open has run its frames, so the page has been set up once before it goes
    // inactive.
    page->gameObject()->SetActive(false);  // the Friend tab
    rt.Frames(1);
    Inbox({Mail(4, kNow - 10, 0, "")});
    // The flag of the dot itself is read; the dot has to be switched on although the page
    // component is inactive.
    EXPECT_TRUE(page->MailRed->activeSelf());
    ASSERT_FALSE(page->MailList.empty());
    Ref<MailItem> row = page->MailList[0];
    row->OnClickMail();  // as the panel's first-mail pick taps it while the tab is hidden
    EXPECT_EQ(page->CurSelectMail(), row.get());
}

TEST_F(MailPage, ACountOfZeroHidesItsCell) {
    Open();
    // The first entry has id 1001 with count 0, the second is kind 2 with count 7.
    Inbox({Mail(1, kNow, 0, "6,1001,0;2,7")});
    ASSERT_EQ(Shown().size(), 1u);
    Shown()[0]->OnClickMail();
    Ref<engine::Transform> cells = page->AwardGrid->gameObject()->transform();
    // The hidden cell still counts as a child, so the cell of the second entry stays at index 1.
    ASSERT_EQ(cells->childCount(), 2);
    EXPECT_FALSE(cells->GetChild(0)->gameObject()->activeSelf());
    EXPECT_TRUE(cells->GetChild(1)->gameObject()->activeSelf());
}

// Runs without the MailPage fixture, so it installs the text lookup itself and has to clear it at
// the end.
TEST(MailRowTexts, DaysAgoAndTheDate) {
    common::GameTexts::SetLanguage([](std::string_view g, std::string_view k) { return std::string(g) + "." + std::string(k); });
    // The arguments are the sender time and the current time, both in seconds. 86,399 s holds no
    // whole day and reads as today; 86,400 s is one day.
    EXPECT_EQ(MailItem::LeftTimeText(1000, 1000 + 86399), "social.today");
    EXPECT_EQ(MailItem::LeftTimeText(1000, 1000 + 86400), "1social.todaybefore");
    // The difference is -86,400 s, that is -1 day. Only a day count of 0 gives the today text, so
    // the negative number is printed as it is.
    EXPECT_EQ(MailItem::LeftTimeText(1000 + 86400, 1000), "-1social.todaybefore");  // sent a day ahead
    // 5 March 2024 local time, with no leading zeros and no separators.
    engine::testing::RuntimeFixture rt;
    const auto local = common::DateTime::FromCivil(2024, 3, 5, 9, 30);
    ASSERT_TRUE(local);
    // The row is made without the template, so it has no child objects to show anything in;
    // SetInfo still has to fill SendTime.
    Ref<MailItem> row = engine::GameObject::Create("row")->AddComponent<MailItem>();
    Com::Message::MailInboxMsg m;
    // The civil time is turned into UTC seconds here and SetInfo turns it back into local time, so
    // the expected date holds in whatever time zone the test runs.
    m.set_sendertime(local->LocalToUtcMillis() / 1000);
    m.set_state(1);
    row->SetInfo(m);
    EXPECT_EQ(SocialMailPage::DateText(row->SendTime.Year(), row->SendTime.Month(), row->SendTime.Day()),
              "2024common.Year3common.Month5common.Day2");
    // The lookup is global and would otherwise stay in place for the tests that follow.
    common::GameTexts::SetLanguage(nullptr);
}

}  // namespace
