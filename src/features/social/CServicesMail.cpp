/*
 * Packs mailbox requests into protobuf messages and hands each to the shared client handle; no
 * state is kept between calls and no reply is returned to the caller.
 */
#include "features/social/CServicesMail.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/social.pb.h"

// Ids are added in list order, repeats included; an empty list still sends a message, just without
// ids.
void CServicesMail::SendDeleteMailByIds(const std::vector<int32_t>& mailInboxIDs) {
    CORV_HOTFIX_HOOK(void, "__CServicesMail__SendDeleteMailByIds_List_Void__Delegate", nullptr, mailInboxIDs);
    Com::Message::C_DELETE_MAIL_BY_IDS msg;
    for (const auto& v : mailInboxIDs) msg.add_mailinboxids(v);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesMail::SendGetInboxPageList(int32_t page) {
    CORV_HOTFIX_HOOK(void, "__CServicesMail__SendGetInboxPageList_Int32_Void__Delegate", nullptr, page);
    Com::Message::C_GET_INBOX_PAGE_LIST msg;
    msg.set_page(page);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesMail::SendReadInboxMail(int32_t mailInboxID) {
    CORV_HOTFIX_HOOK(void, "__CServicesMail__SendReadInboxMail_Int32_Void__Delegate", nullptr, mailInboxID);
    Com::Message::C_READ_INBOX_MAIL msg;
    msg.set_mailinboxid(mailInboxID);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesMail::SendReceiveAttachemntByIds(const std::vector<int32_t>& mailInboxIDs) {
    CORV_HOTFIX_HOOK(void, "__CServicesMail__SendReceiveAttachemntByIds_List_Void__Delegate", nullptr, mailInboxIDs);
    Com::Message::C_RECEIVE_ATTACHMENT_BY_IDS msg;
    for (const auto& v : mailInboxIDs) msg.add_mailinboxids(v);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Uses the same message type as the list overload, so passing 7 sends what a list holding only 7
// would. The hook key spells out the parameter type, Int32 against List, which keeps the two
// overloads apart.
void CServicesMail::SendDeleteMailByIds(int32_t mailId) {
    CORV_HOTFIX_HOOK(void, "__CServicesMail__SendDeleteMailByIds_Int32_Void__Delegate", nullptr, mailId);
    Com::Message::C_DELETE_MAIL_BY_IDS msg;
    msg.add_mailinboxids(mailId);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

// Single-mail form of the list overload: one id in the same repeated field.
void CServicesMail::SendReceiveAttachemntByIds(int32_t mailInboxIDs) {
    CORV_HOTFIX_HOOK(void, "__CServicesMail__SendReceiveAttachemntByIds_Int32_Void__Delegate", nullptr, mailInboxIDs);
    Com::Message::C_RECEIVE_ATTACHMENT_BY_IDS msg;
    msg.add_mailinboxids(mailInboxIDs);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
