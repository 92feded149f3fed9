#pragma once
// Handlers of the couple and team instances replies and pushes. Each parses its message;
// the feature's data object applies it (until then the action is the patch slot alone).
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/couple_instance.pb.h"

namespace NetSocket::Handler {

class SMarryInsInfoHandler : public MessageHandlerOf<Com::Message::S_MARRY_INS_INFO> { public: void action() override; };
class SMarrySynInsTimesHandler : public MessageHandlerOf<Com::Message::S_MARRY_SYN_INS_TIMES> { public: void action() override; };
class SMarryEnterInsHandler : public MessageHandlerOf<Com::Message::S_MARRY_ENTER_INS> { public: void action() override; };
class SMarrySynBossHpHandler : public MessageHandlerOf<Com::Message::S_MARRY_SYN_BOSS_HP> { public: void action() override; };
class SMarryInsSeqHandler : public MessageHandlerOf<Com::Message::S_MARRY_INS_SEQ> { public: void action() override; };
class SMarryInstanceAwdStarHandler : public MessageHandlerOf<Com::Message::S_MARRY_INSTANCE_SP_AWD> { public: void action() override; };
class SMarrySelectAwdHandler : public MessageHandlerOf<Com::Message::S_GET_MARRY_INSTANCE_SP_AWD> { public: void action() override; };
class SCopyMapCntHandler : public MessageHandlerOf<Com::Message::S_MARRY_INS_BUY> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> CoupleInstanceHandlerEntries();

}  // namespace NetSocket::Handler
