/*
 * Passes the guild quiz's server replies to QuestionData, one data method for each registered
 * handler. Those actions drop their reply when the message or the data object is missing. The
 * entry table pairs message ids with factories and serves both the static registration at the end
 * and QuestionHandlerEntries.
 */
#include "features/minigame/QuestionHandlers.h"

#include "features/minigame/QuestionData.h"
#include "hotfix/Hook.h"

namespace NetSocket::Handler {

void SGetQuestionMsgHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetQuestionMsgHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (QuestionData* data = QuestionData::Get()) data->GetQuestionInfosRes(*_msg);
}

void SGiveQuestionHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGiveQuestionHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (QuestionData* data = QuestionData::Get()) data->GetGiveAnswerRes(*_msg);
}

void SGetQuestionRankHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetQuestionRankHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (QuestionData* data = QuestionData::Get()) data->GetQuestionRankListRes(*_msg);
}

void SGetQuesitonAwdHandler::action() {
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGetQuesitonAwdHandler__action_Void__Delegate", this);
    if (!_msg) return;
    if (QuestionData* data = QuestionData::Get()) data->GetAwdRes(*_msg);
}

void SGiveQuestionAnswer::action() {
    // Empty body: answer replies reach the data through SGiveQuestionHandler, which takes the same
    // message type.
    CORV_HOTFIX_HOOK(void, "__NetSocket_Handler_SGiveQuestionAnswer__action_Void__Delegate", this);
}

namespace {

// A handler missing from this table gets no id here, as with SGiveQuestionAnswer.
constexpr HandlerEntry kQuizEntries[] = {
    {8183, "SGetQuestionMsgHandler", &MakeHandler<SGetQuestionMsgHandler>},
    {8185, "SGiveQuestionHandler", &MakeHandler<SGiveQuestionHandler>},
    {8206, "SGetQuestionRankHandler", &MakeHandler<SGetQuestionRankHandler>},
    {8208, "SGetQuesitonAwdHandler", &MakeHandler<SGetQuesitonAwdHandler>},
};

}  // namespace

std::span<const HandlerEntry> QuestionHandlerEntries() { return kQuizEntries; }

namespace {
// Constructing this object at start-up does the registering.
const HandlerEntryList kQuizRegistered{kQuizEntries};
}  // namespace

}  // namespace NetSocket::Handler
