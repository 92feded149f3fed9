#pragma once
// The gift-code redemption's answer: its result shown by the card activities' data.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/welfare_gift.pb.h"

namespace NetSocket::Handler {

class SActCodeUseHandler : public MessageHandlerOf<Com::Message::S_ACT_CODE_USE> { public: void action() override; };

std::span<const HandlerEntry> CardDataHandlerEntries();

}  // namespace NetSocket::Handler
