#pragma once
// Handlers of the dice board's replies: each parses its message and hands it to the board data.
#include <span>

#include "net/IMessageHandler.h"
#include "net/MessageHandler.h"
#include "protocol/proto/hunt_roll.pb.h"

namespace NetSocket::Handler {

class SGetDragonData : public MessageHandlerOf<Com::Message::S_SHOW_DRAGON_HUNT_INFO> { public: void action() override; };
class SStartDragon : public MessageHandlerOf<Com::Message::S_START_DRAGON_HUNT> { public: void action() override; };
class SGetDragonReward : public MessageHandlerOf<Com::Message::S_GET_DRAGON_REWARD> { public: void action() override; };

// The registry entries of this family, for the compiled id-to-handler table.
std::span<const HandlerEntry> PlayCrapsHandlerEntries();

}  // namespace NetSocket::Handler
