// The card activities' award mail, made in the social layer from its award and mail records and
// reached from the recharge-welfare data through its links: the window and taken-code checks, the
// queue once per tier type, and the composed mail record.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "features/haoli/CardData.h"
#include "features/social/CardMail.h"

namespace {

constexpr int64_t kNow = 1767225600;

msg_tpawds Award(uint32_t tp, uint32_t acttm, uint32_t fintm) {
    msg_tpawds a;
    a.tp = tp;
    a.acttm = acttm;
    a.fintm = fintm;
    a.lvl = 30;
    a.name = "累充奖励";
    return a;
}

class CardMailTest : public ::testing::Test {
protected:
    void SetUp() override { saved = CardMailLinks::links(); }
    void TearDown() override { CardMailLinks::links() = saved; }
    CardMailLinks saved;
    CardData cards;
};

TEST_F(CardMailTest, MailableOnlyInsideTheWindowAndWhileTheCodeIsNotTaken) {
    cards._card.fetched_cards = std::vector<std::shared_ptr<msg_fetched_cards>>{
        std::make_shared<msg_fetched_cards>(msg_fetched_cards{7, 1767000000, "A1", nullptr})};
    struct Case {
        uint32_t tp, acttm, fintm;
        bool want;
    } cases[] = {
        {1, 0, 0, true},                          // open bounds
        {1, uint32_t(kNow), uint32_t(kNow), true},  // both bounds are inside
        {1, uint32_t(kNow + 1), 0, false},        // not started
        {1, 0, uint32_t(kNow - 1), false},        // ended
        {7, 0, 0, false},                         // its code was taken
        {8, 0, 0, true},                          // another tier's code was taken
    };
    for (const Case& c : cases)
        EXPECT_EQ(CardMail::canMail(cards, Award(c.tp, c.acttm, c.fintm), kNow), c.want)
            << "tp " << c.tp << " window " << c.acttm << "-" << c.fintm;
}

TEST_F(CardMailTest, AnAwardIsQueuedOncePerTypeAndItsMailComposed) {
    msg_tpawds gift = Award(3, 100, 200);
    gift.yb = 50;
    gift.desc = "活动奖励";
    const auto mail = CardMail::addCardMail(cards, gift, kNow);
    ASSERT_TRUE(mail);
    EXPECT_EQ(mail->tp, 3u);
    EXPECT_EQ(mail->flag, 4u);
    EXPECT_EQ(mail->itm.yb, 50u);
    EXPECT_EQ(mail->acttm, 100);
    EXPECT_EQ(mail->fintm, 200);
    EXPECT_EQ(mail->lvl, 30);
    EXPECT_EQ(mail->msg, "活动奖励");
    EXPECT_EQ(mail->title, "累充奖励");
    EXPECT_EQ(mail->frmcid, 0u);
    EXPECT_EQ(mail->tm, uint32_t(kNow));

    msg_tpawds again = Award(3, 0, 0);
    again.name = "second";
    EXPECT_FALSE(CardMail::addCardMail(cards, again, kNow)) << "a type already queued queues nothing";
    ASSERT_TRUE(cards._compensateCards);
    ASSERT_EQ(cards._compensateCards->size(), 1u);
    EXPECT_EQ(cards._compensateCards->at(3)->name, "累充奖励");

    // Nothing to hand out: a plain notice, its attachment and message left empty.
    const mails notice = CardMail::setCardMail(Award(4, 0, 0), kNow);
    EXPECT_EQ(notice.flag, 1u);
    EXPECT_EQ(notice.itm.tp, 0u);
    EXPECT_EQ(notice.msg, "");
}

TEST_F(CardMailTest, TheWelfareDataReachesTheMailOnlyThroughTheInstalledLinks) {
    CardMailLinks::links() = {};
    EXPECT_FALSE(cards.canMail(Award(1, 0, 0)));
    cards.addCardMail(Award(1, 0, 0));
    EXPECT_FALSE(cards._compensateCards) << "without the links nothing is queued";

    CardMail::InstallCardMailLinks();
    EXPECT_TRUE(cards.canMail(Award(1, 0, 0)));
    cards.addCardMail(Award(1, 0, 0));
    cards.addCardMail(Award(2, 0, 0));
    ASSERT_TRUE(cards._compensateCards);
    EXPECT_EQ(cards._compensateCards->size(), 2u);
}

}  // namespace
