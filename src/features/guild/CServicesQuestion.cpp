/*
 * Builds and sends the guild question requests: one for the question, one for an answer, one for
 * an award and one for a rank page. The methods are static and share no state, so this code
 * imposes no order between them. None of them checks its arguments or hands a result back to the
 * caller.
 */
#include "features/guild/CServicesQuestion.h"

#include "hotfix/Hook.h"
#include "net/NetworkManager.h"
#include "protocol/proto/guild_welfare.pb.h"

void CServicesQuestion::SendGetGuildQuestionMsg() {
    CORV_HOTFIX_HOOK(void, "__CServicesQuestion__SendGetGuildQuestionMsg_Void__Delegate", nullptr);
    Com::Message::C_GET_GUILD_QUESTION msg;
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesQuestion::SendGiveQuestionMsg(int32_t anID, int32_t choice, int32_t double_) {
    CORV_HOTFIX_HOOK(void, "__CServicesQuestion__SendGiveQuestionMsg_Int32_Int32_Int32_Void__Delegate", nullptr, anID, choice, double_);
    Com::Message::C_GIVE_QUESTION_ANSWER msg;
    msg.set_anid(anID);
    msg.set_choice(choice);
    // double is a C++ keyword, hence the trailing underscore in the names; the value itself is an
    // int32_t.
    msg.set_double_(double_);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesQuestion::SendGetQuestionAwdMsg(int32_t type) {
    CORV_HOTFIX_HOOK(void, "__CServicesQuestion__SendGetQuestionAwdMsg_Int32_Void__Delegate", nullptr, type);
    Com::Message::C_QUESTION_ANSWER_AWD msg;
    msg.set_type(type);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}

void CServicesQuestion::SendGetQuestionRankMsg(int32_t page) {
    CORV_HOTFIX_HOOK(void, "__CServicesQuestion__SendGetQuestionRankMsg_Int32_Void__Delegate", nullptr, page);
    Com::Message::C_RANK_QUESTION_ANSWER msg;
    msg.set_page(page);
    NetSocket::NetworkManager::ClientHandle().Send(msg);
}
