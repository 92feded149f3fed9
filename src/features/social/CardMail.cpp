/*
 * Turns card-activity awards into mail records and connects that logic to the CardMailLinks
 * callbacks. An award is eligible when its window covers the given time and the card data reports
 * its tier as unfetched; queueing keeps a shared copy under the award's tp before the mail is
 * composed. The functions take the time as an argument, and the installed lambdas pass in the
 * server clock. The two record declarations at the top name the fields under which awards and
 * their equipment cross to the scripts.
 */
#include "features/social/CardMail.h"

#include <any>
#include <map>
#include <memory>

#include "common/TimerManager.h"
#include "features/haoli/CardData.h"
#include "hotfix/PlainRecord.h"

// Awards cross to and from the scripts, which queue their mails through the card data's door.
using hotfix::RecordField;
CORV_PLAIN_RECORD(msg_eqp, RecordField("id", &msg_eqp::id), RecordField("tpid", &msg_eqp::tpid),
                  RecordField("flvl", &msg_eqp::flvl), RecordField("exatt", &msg_eqp::exatt));
CORV_PLAIN_RECORD(msg_tpawds, RecordField("tp", &msg_tpawds::tp), RecordField("functp", &msg_tpawds::functp),
                  RecordField("uidbind", &msg_tpawds::uidbind), RecordField("lvl", &msg_tpawds::lvl),
                  RecordField("acttm", &msg_tpawds::acttm), RecordField("fintm", &msg_tpawds::fintm),
                  RecordField("name", &msg_tpawds::name), RecordField("gld", &msg_tpawds::gld),
                  RecordField("yb", &msg_tpawds::yb), RecordField("bndyb", &msg_tpawds::bndyb),
                  RecordField("itm", &msg_tpawds::itm), RecordField("eqp", &msg_tpawds::eqp),
                  RecordField("desc", &msg_tpawds::desc), RecordField("cardid", &msg_tpawds::cardid));

namespace CardMail {

bool canMail(const CardData& cards, const msg_tpawds& award, int64_t now) {
    return award.IsValidAt(now) && cards.is_card_fetched(award.tp) == 0;
}

std::optional<mails> addCardMail(CardData& cards, const msg_tpawds& award, int64_t now) {
    auto& queued = cards._compensateCards;
    // The duplicate test runs before the map is created, so a refused award changes nothing. Only
    // tp is compared: a second award with the same tp is refused even if its other fields differ.
    if (queued && queued->count(award.tp)) return std::nullopt;
    if (!queued) queued.emplace();
    (*queued)[award.tp] = std::make_shared<const msg_tpawds>(award);
    return setCardMail(award, now);
}

mails setCardMail(const msg_tpawds& award, int64_t now) {
    mails mail;
    mail.tp = award.tp;
    mail.flag = uint32_t(award.MailFlag());
    // Only flag 4 attaches the award itself; with another flag mail.itm keeps its default.
    if (mail.flag == 4) mail.itm = award;
    mail.acttm = int32_t(award.acttm);
    mail.fintm = int32_t(award.fintm);
    mail.lvl = int32_t(award.lvl);
    if (!award.desc.empty()) mail.msg = award.desc;
    mail.title = award.name;
    mail.frmcid = 0;
    mail.tm = uint32_t(now);
    return mail;
}

void InstallCardMailLinks() {
    auto& links = CardMailLinks::links();
    links.canMail = [](const CardData& cards, const msg_tpawds& award) {
        return canMail(cards, award, TimerManager::Main().GetServerSeconds());
    };
    // The composed mail is handed nowhere yet: only the queue is kept.
    links.addCardMail = [](CardData& cards, const msg_tpawds& award) {
        (void)addCardMail(cards, award, TimerManager::Main().GetServerSeconds());
    };
    // The pointer form of any_cast gives null for a value of another type instead of throwing. The
    // result points into the caller's std::any, so it must not outlive that value.
    links.awardOf = [](const std::any& value) { return std::any_cast<msg_tpawds>(&value); };
}

}  // namespace CardMail
