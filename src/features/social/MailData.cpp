/*
 * Keeps the client's copy of the inbox, keyed by mail id, and answers the mail page's reads and
 * operations from it. A page reply fills the map and requests the following page until the last
 * one has come in. A new-mail notice or a successful deletion sets the page back to 1 and
 * downloads the inbox again, while update notices edit held mails in place. Claiming and deleting
 * only send requests, so the map changes when the server answers. The two attachment parsers at
 * the end are static and work on text alone, without the inbox.
 */
#include "features/social/MailData.h"

#include <algorithm>
#include <charconv>

#include "common/CorvEventFrame/PostUi.h"
#include "common/ExtensionMethods.h"
#include "common/GameTexts.h"
#include "core/data/GameDataManager.h"
#include "engine/Log.h"
#include "engine/object/GameObject.h"
#include "ui/MainGuiEvents.h"
#include "ui/TipsIconType.h"
#include "features/social/CServicesMail.h"
#include "hotfix/Hook.h"
#include "items/GuiBagItem.h"
#include "ui/UIToolTipManager.h"
#include "ui/UIUtility.h"
#include "uikit/UIGrid.h"
#include "uikit/UITools.h"
#include "world/effects/audio/AudioManager.h"

namespace {

// Social panel messages of the mail page.
constexpr uint16_t kUpdateMail = 39304;
// Main screen messages.
constexpr auto kShowBottomTip = MainGuiEvents::ShowBottomTip;
constexpr auto kUpdateSocialBtnNotice = MainGuiEvents::UpdateSocialBtnNotice;
constexpr auto kShowMailNotice = MainGuiEvents::ShowMailNotice;
constexpr auto kCheckAllRed = MainGuiEvents::SendCheckRedMsg;

// A reply can arrive before the tips layer exists; the text then goes to the log.
void MidTip(const std::string& text) {
    if (UIToolTipManager* tips = UIToolTipManager::Instance())
        tips->ShowPopTipMessage(text, PopTipMsgType::SYSMSG_TYPE_MIDMSG, TipType::TYPE_NONE, 0);
    else
        engine::LogWarningF("mail tip before the tips layer: \"{}\"", text);
}

// Keeps empty fields: "6,,3" gives "6", "" and "3", and an empty text gives one empty piece. The
// result therefore has at least one element, which lets callers read the first without a check.
// The pieces are views into s, so the text must outlive them.
std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return out;
        start = at + 1;
    }
}

// A decimal field; a field that is not a number reads as 0 (the server writes plain decimals).
int32_t ToInt(std::string_view s) {
    // from_chars leaves v untouched when it finds no number or one too big for 32 bits, so the
    // starting 0 is the answer. It stops at the first other character: "12x" reads as 12.
    int32_t v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// Exact opposite of the test in HaveUnreceive: only a mail that passes here may be deleted.
bool Finished(const Com::Message::MailInboxMsg& m) { return m.state() != 0 && m.attachment().empty(); }

}  // namespace

bool MailData::CheckSingleRed() {
    CORV_HOTFIX_HOOK(bool, "__MailData__CheckSingleRed_Boolean__Delegate", this);
    // Asks the shared mail object rather than this one, and shows no red dot before that object
    // exists.
    return GameDataManager::mailData && GameDataManager::mailData->HaveUnreceive();
}

// Tells WhenGetInboxPageList which page the next reply holds. It must be back at 1 before a
// reload, or the reply would be added to the old inbox instead of replacing it.
void MailData::setCurInboxPage(int32_t page) {
    CORV_HOTFIX_HOOK(void, "__MailData__setCurInboxPage_Int32_Void__Delegate", this, page);
    _currentInboxPage = page;
}

common::OrderedMap<int32_t, Com::Message::MailInboxMsg> MailData::GetMailList() const {
    using Result = common::OrderedMap<int32_t, Com::Message::MailInboxMsg>;
    // The alias is needed because the comma between the map's template arguments would split the
    // macro's argument.
    CORV_HOTFIX_HOOK(Result, "__MailData__GetMailList_Dictionary__Delegate", this);
    // Sorts pointers, so that each mail is copied just once, straight into its final place.
    std::vector<const Com::Message::MailInboxMsg*> rows;
    rows.reserve(mailInbox_List.size());
    for (const auto& kv : mailInbox_List) rows.push_back(&kv.second);
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto* a, const auto* b) { return a->sendertime() > b->sendertime(); });
    common::OrderedMap<int32_t, Com::Message::MailInboxMsg> out;
    for (const auto* m : rows) out.Set(m->mailinboxid(), *m);
    return out;
}

void MailData::WhenGetInboxPageList(const Com::Message::S_GET_INBOX_PAGE_LIST& msg) {
    CORV_HOTFIX_HOOK(void, "__MailData__WhenGetInboxPageList_S_GET_INBOX_PAGE_LIST_Void__Delegate", this, msg);
    // The start-up request asks for page 1 without setting the page: its answer is page 1's.
    if (_currentInboxPage < 1) _currentInboxPage = 1;
    // Only the answer to page 1 starts the inbox anew: later pages add to it, so a paged inbox keeps
    // every page and not just the last one.
    if (_currentInboxPage <= 1) {
        mailInbox_List.Clear();
        const int32_t onPage = msg.inboxpagelist_size();
        if (onPage > 0) {
            // The row count of page 1 serves as the page size, and the division is rounded up: 45
            // mails with 20 on the page give 2, and as 2 * 20 is below 45, the result is 3 pages.
            _maxInboxPage = msg.inboxmailnum() / onPage;
            if (_maxInboxPage * onPage < msg.inboxmailnum()) ++_maxInboxPage;
        } else {
            // An empty first page counts as the last one. This avoids a division by zero and ends
            // the download.
            _maxInboxPage = 1;
        }
    }
    for (const auto& m : msg.inboxpagelist()) mailInbox_List.Set(m.mailinboxid(), m);
    // The page number moves on before the request because the next call takes it as the number of
    // the page it receives. With 3 pages, replies 1 and 2 request pages 2 and 3, and reply 3 ends
    // the chain, leaving the number at 3.
    if (_currentInboxPage < _maxInboxPage) {
        ++_currentInboxPage;
        CServicesMail::SendGetInboxPageList(_currentInboxPage);
    }
    // Posted after each page, so the mail page can show what has arrived while later pages are
    // still on their way.
    PostUi(kUpdateMail);
    PostUi(kCheckAllRed);
}

void MailData::WhenUpdateMail(const Com::Message::S_SYN_INBOX_UPDATE& msg) {
    CORV_HOTFIX_HOOK(void, "__MailData__WhenUpdateMail_S_SYN_INBOX_UPDATE_Void__Delegate", this, msg);
    // Updates for mails not held here are skipped; this notice never adds a mail.
    for (const auto& u : msg.updaemsglist())
        if (Com::Message::MailInboxMsg* m = mailInbox_List.Find(u.mailinboxid())) {
            m->set_state(u.state());
            m->set_remainday(u.remainday());
            m->set_attachment(u.attachment());
        }
    PostUi(kUpdateMail);
}

void MailData::WhenGetNewMail(const Com::Message::S_NOTICE_HAVE_NEW_MAIL& msg) {
    CORV_HOTFIX_HOOK(void, "__MailData__WhenGetNewMail_S_NOTICE_HAVE_NEW_MAIL_Void__Delegate", this, msg);
    // Page 1 is set before the request so that its answer clears the old inbox.
    setCurInboxPage(1);
    CServicesMail::SendGetInboxPageList(1);
    PostUi(kShowBottomTip, TipsIconType::Mail, int32_t{0});
    PostUi(kUpdateSocialBtnNotice, int32_t{2});
    PostUi(kShowMailNotice, true);
    if (Audio::AudioManager* audio = Audio::AudioManager::Instance()) audio->PlayAndCacheSoundWithName("notice");
}

// The reply's content is not read. The inbox is downloaded again, which is what takes the deleted
// mails out of the map.
void MailData::WhenDelInboxMailSuccess(const Com::Message::S_DELETE_MAIL_BY_IDS& msg) {
    CORV_HOTFIX_HOOK(void, "__MailData__WhenDelInboxMailSuccess_S_DELETE_MAIL_BY_IDS_Void__Delegate", this, msg);
    MidTip("您删除了邮件");
    setCurInboxPage(1);
    CServicesMail::SendGetInboxPageList(1);
}

void MailData::WhenGetMailItem(int32_t mailId) {
    // Left to the downloaded scripts.
    CORV_HOTFIX_HOOK(void, "__MailData__WhenGetMailItem_Int32_Void__Delegate", this, mailId);
}

// A mail that was read still counts while it carries an attachment. An empty inbox gives false.
bool MailData::HaveUnreceive() const {
    CORV_HOTFIX_HOOK(bool, "__MailData__HaveUnreceive_Boolean__Delegate", this);
    for (const auto& kv : mailInbox_List)
        if (!kv.second.attachment().empty() || kv.second.state() == 0) return true;
    return false;
}

void MailData::GetMailAttachment(int32_t mailId) {
    CORV_HOTFIX_HOOK(void, "__MailData__GetMailAttachment_Int32_Void__Delegate", this, mailId);
    const Com::Message::MailInboxMsg* m = mailInbox_List.Find(mailId);
    if (m && !m->attachment().empty()) CServicesMail::SendReceiveAttachemntByIds(mailId);
}

void MailData::GetAllAttachment() {
    CORV_HOTFIX_HOOK(void, "__MailData__GetAllAttachment_Void__Delegate", this);
    if (!HaveUnreceive()) return;
    // HaveUnreceive is also true for unread mails without an attachment, so this list can still
    // end up empty and is tested again before sending.
    std::vector<int32_t> ids;
    for (const auto& kv : mailInbox_List)
        if (kv.second.state() != 1 && !kv.second.attachment().empty()) ids.push_back(kv.first);
    if (!ids.empty()) CServicesMail::SendReceiveAttachemntByIds(ids);
}

void MailData::DelSingleMail(int32_t id) {
    CORV_HOTFIX_HOOK(void, "__MailData__DelSingleMail_Int32_Void__Delegate", this, id);
    // A mail no longer in the inbox (a stale selection) is refused like an unfinished one.
    const Com::Message::MailInboxMsg* m = mailInbox_List.Find(id);
    if (m && Finished(*m))
        CServicesMail::SendDeleteMailByIds(id);
    else
        MidTip(common::GameTexts::Language("mail", "CantDel"));
}

void MailData::DelAllMails() {
    CORV_HOTFIX_HOOK(void, "__MailData__DelAllMails_Void__Delegate", this);
    // The ids go out in one request and the map stays as it is; the reload in
    // WhenDelInboxMailSuccess removes the mails.
    std::vector<int32_t> ids;
    for (const auto& kv : mailInbox_List)
        if (Finished(kv.second)) ids.push_back(kv.first);
    if (!ids.empty()) CServicesMail::SendDeleteMailByIds(ids);
}

// The pointer leads into the inbox map, so it must not be kept across a page 1 reply, which clears
// that map.
const Com::Message::MailInboxMsg* MailData::GetMailById(int32_t mailId) const {
    CORV_HOTFIX_HOOK(const Com::Message::MailInboxMsg*, "__MailData__GetMailById_Int32_MailInboxMsg__Delegate", this,
                     mailId);
    return mailInbox_List.Find(mailId);
}

// Reads one entry whose first field is its kind. "1,500" gives the special id of kind 1 with count
// 500, and "6,30001,2,1" gives id 30001, count 2 and last value 1. Only kind 6 takes that last
// value from the text; the others pass 1.
Attachment MailData::GetAttachment(std::string_view data) {
    CORV_HOTFIX_HOOK(Attachment, "__MailData__GetAttachment_String_Attachment__Delegate", nullptr, data);
    const std::vector<std::string_view> f = Split(data, ',');
    // Fields a short entry lacks read as 0.
    auto field = [&](size_t i) { return i < f.size() ? ToInt(f[i]) : 0; };
    // Only logs a short entry; the parsing goes on with zeros for the fields it lacks.
    auto need = [&](size_t n) {
        if (f.size() < n) engine::LogWarningF("mail attachment entry \"{}\" has {} of its {} fields", data, f.size(), n);
    };
    const std::string_view kind = f[0];
    if (kind == "1" || kind == "2" || kind == "14" || kind == "15") {
        need(2);
        return Attachment(ExtensionMethods::GetSpecialId(kind), field(1), 1);
    }
    if (kind == "6" || kind == "7" || kind == "8" || kind == "17") {
        need(kind == "6" ? 4 : 3);
        return Attachment(field(1), field(2), kind == "6" ? field(3) : 1);
    }
    engine::LogErrorF("未知的邮件附件类型----{}", data);
    return Attachment(0, 0, 1);
}

void MailData::AnalysisReward(const std::string& reward, engine::Ref<UIGrid> AwardGrid,
                              engine::Ref<engine::GameObject> AwardTemp) {
    CORV_HOTFIX_HOOK(void, "__MailData__AnalysisReward_String_UIGrid_GameObject_Void__Delegate", nullptr, reward,
                     AwardGrid, AwardTemp);
    if (!AwardGrid) {
        engine::LogError("mail attachment drawn without its grid");
        return;
    }
    const std::vector<std::string_view> entries = Split(reward, ';');
    engine::Ref<engine::Transform> gridT = AwardGrid->gameObject()->transform();
    while (AwardTemp && gridT->childCount() < int(entries.size())) UITools::AddChild(AwardGrid->gameObject(), AwardTemp);
    // Cells are reused between mails: surplus ones are hidden rather than destroyed, and hidden
    // ones are shown again when needed.
    for (int i = 0; i < gridT->childCount(); ++i) gridT->GetChild(i)->gameObject()->SetActive(i < int(entries.size()));
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::vector<std::string_view> f = Split(entries[i], ',');
        // Without a template the grid cannot grow, so an entry's index may lie past the last cell.
        if (f.size() < 2 || int(i) >= gridT->childCount()) return;
        engine::Ref<engine::GameObject> cellObj = gridT->GetChild(int(i))->gameObject();
        GuiBagItem* cell = cellObj->GetComponent<GuiBagItem>().get();
        const bool item = f.size() >= 3 && f[0] == "6";
        const int32_t id = item ? ToInt(f[1]) : ExtensionMethods::GetSpecialId(f[0]);
        const int32_t count = item ? ToInt(f[2]) : ToInt(f[1]);
        if (cell) {
            cell->SetValue(GuiBagItem::Value(id), false);
            cell->SetCountLabel(UIUtility::GetSuitBagItemNum(count));
            // Written for each entry, also when false, because a reused cell may still be locked
            // from the mail drawn before.
            cell->IsLock = item && f.size() >= 4 && f[3] == "1";
        }
        if (count < 1) cellObj->SetActive(false);
    }
    AwardGrid->Reposition();
}
