#pragma once
// Handlers of the golden eggs and fireworks replies and pushes. Each parses its message;
// the activity data object applies it on the main thread.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/golden_egg.pb.h"

namespace NetSocket::Handler {

class SGetGoldenEggsInfoHandler : public MessageHandlerOf<Com::Message::S_GET_APP_GOLDEN_EGGS_INFO> { public: void action() override; };
class SDoGoldenEggsHandler : public MessageHandlerOf<Com::Message::S_DO_GOLDEN_EGGS> { public: void action() override; };
class SGetAppFireworksInfoHandler : public MessageHandlerOf<Com::Message::S_GET_APP_FIREWORKS_INFO> { public: void action() override; };
class SDoFireworksHandler : public MessageHandlerOf<Com::Message::S_DO_FIREWORKS> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> GoldenEggHandlerEntries();

}  // namespace NetSocket::Handler
