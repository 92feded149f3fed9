#pragma once
// The mail data object: the client's copy of the server's inbox, downloaded page by page and kept in
// step with the server's change notices; the mail red dot and the operations of the mail page.
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/OrderedMap.h"
#include "engine/object/Ref.h"
#include "features/social/AwardRecords.h"
#include "protocol/proto/social.pb.h"
#include "ui/PadData_base.h"

namespace engine {
class GameObject;
}
class UIGrid;

// A mail of the older format; only the month card fills one.
struct mails {
    uint32_t id = 0;
    uint32_t tm = 0;  // server seconds
    std::string title;
    uint32_t frmcid = 0;
    uint32_t flag = 0;
    int32_t glbmail = 0;
    uint32_t itms_cnt = 0;
    uint32_t tp = 0;
    msg_tpawds itm;
    int32_t lvl = 0;
    int32_t acttm = 0;
    int32_t fintm = 0;
    std::string msg;
};

class MailData : public PadData_base {
public:
    MailData(std::string padName, std::string padMemu) : PadData_base(std::move(padName), std::move(padMemu)) {}

    bool CheckSingleRed() override;

    void setCurInboxPage(int32_t page);
    // The inbox newest first; equal send times keep their inbox order. The inbox is not reordered.
    common::OrderedMap<int32_t, Com::Message::MailInboxMsg> GetMailList() const;

    void WhenGetInboxPageList(const Com::Message::S_GET_INBOX_PAGE_LIST& msg);
    void WhenUpdateMail(const Com::Message::S_SYN_INBOX_UPDATE& msg);
    void WhenGetNewMail(const Com::Message::S_NOTICE_HAVE_NEW_MAIL& msg);
    void WhenDelInboxMailSuccess(const Com::Message::S_DELETE_MAIL_BY_IDS& msg);
    void WhenGetMailItem(int32_t mailId);

    // Some mail still carries an attachment or is unread.
    bool HaveUnreceive() const;
    void GetMailAttachment(int32_t mailId);
    void GetAllAttachment();
    void DelSingleMail(int32_t id);
    void DelAllMails();
    const Com::Message::MailInboxMsg* GetMailById(int32_t mailId) const;

    static Attachment GetAttachment(std::string_view data);
    // Draws an attachment text into a grid of item cells made from AwardTemp.
    static void AnalysisReward(const std::string& reward, engine::Ref<UIGrid> AwardGrid,
                               engine::Ref<engine::GameObject> AwardTemp);

    common::OrderedMap<int32_t, Com::Message::MailInboxMsg> mailInbox_List;
    int32_t _currentInboxPage = 0;
    int32_t _maxInboxPage = 0;
};
