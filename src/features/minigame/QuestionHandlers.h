#pragma once
// Handlers of the guild quiz's replies: each parses its message and hands it to the quiz data.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/guild_welfare.pb.h"

namespace NetSocket::Handler {

class SGetQuestionMsgHandler : public MessageHandlerOf<Com::Message::S_GET_GUILD_QUESTION> { public: void action() override; };
class SGiveQuestionHandler : public MessageHandlerOf<Com::Message::S_GIVE_QUESTION_ANSWER> { public: void action() override; };
class SGetQuestionRankHandler : public MessageHandlerOf<Com::Message::S_RANK_QUESTION_ANSWER> { public: void action() override; };
class SGetQuesitonAwdHandler : public MessageHandlerOf<Com::Message::S_QUESTION_ANSWER_AWD> { public: void action() override; };
// Registered under no id: it never runs unless a script registers it.
class SGiveQuestionAnswer : public MessageHandlerOf<Com::Message::S_GIVE_QUESTION_ANSWER> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> QuestionHandlerEntries();

}  // namespace NetSocket::Handler
